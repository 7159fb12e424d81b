#include "CoreTestSupport.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::App;
using platform::Timer;

namespace {

TEST(CoreTimer, EnabledAtCreationStartsCounting) {
  Timer t("t", 1000, true);
  EXPECT_TRUE(t.Enabled());
  EXPECT_TRUE(t.Running());
  EXPECT_EQ(t.Starts(), 1u);
}

TEST(CoreTimer, EnablingARunningTimerDoesNotRestartIt) {
  Timer t("t", 1000, true);
  t.SetEnabled(true);
  t.SetEnabled(true);
  EXPECT_EQ(t.Starts(), 1u);
  EXPECT_TRUE(t.Running());
}

TEST(CoreTimer, EnablingAStoppedTimerStartsAFullInterval) {
  Timer t("t", 1000, false);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(t.Starts(), 0u);
  t.SetEnabled(true);
  EXPECT_EQ(t.Starts(), 1u);
  t.SetEnabled(false);
  EXPECT_FALSE(t.Running());
  t.SetEnabled(true);
  EXPECT_EQ(t.Starts(), 2u);
}

TEST(CoreTimer, TheIntervalItHasChangesNothing) {
  Timer t("t", 1000, true);
  t.SetInterval(1000);
  EXPECT_EQ(t.Starts(), 1u);
  t.SetInterval(500); // a new interval counts from now
  EXPECT_EQ(t.Starts(), 2u);
  EXPECT_EQ(t.Interval(), 500u);
}

TEST(CoreTimer, ANewIntervalDoesNotStartADisabledTimer) {
  Timer t("t", 1000, false);
  t.SetInterval(200);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(t.Starts(), 0u);
}

TEST(CoreTimer, ZeroIntervalNeverCounts) {
  Timer t("t", 0, true);
  EXPECT_TRUE(t.Enabled());
  EXPECT_FALSE(t.Running());
}

TEST(CoreTimer, TicksArriveThroughTheMessageLoopAndFailuresGoToTheApplication) {
  int ticks = 0, reported = 0;
  App().OnException = [&](std::exception_ptr) { ++reported; };
  Timer t("t", 1, true);
  t.OnTimer = [&] {
    ++ticks;
    throw std::runtime_error("tick failed");
  };
  const bool done = coretest::PumpUntil([&] { return ticks >= 2; });
  App().OnException = nullptr;
  EXPECT_TRUE(done);
  EXPECT_EQ(reported, ticks);
  EXPECT_TRUE(t.Running()); // a failed tick does not stop the timer
}

TEST(CoreTimer, NoTicksOnceDisabled) {
  int ticks = 0;
  Timer t("t", 1, true);
  t.OnTimer = [&] { ++ticks; };
  ASSERT_TRUE(coretest::PumpUntil([&] { return ticks >= 1; }));
  t.SetEnabled(false);
  const int before = ticks;
  // A running 1 ms timer would tick while a second one reaches its first tick.
  int other = 0;
  Timer probe("probe", 1, true);
  probe.OnTimer = [&] { ++other; };
  ASSERT_TRUE(coretest::PumpUntil([&] { return other >= 3; }));
  EXPECT_EQ(ticks, before);
}

TEST(CoreTimer, ARetiredTimerNeverCountsAgain) {
  Timer t("t", 1, true);
  t.Retire();
  EXPECT_FALSE(t.Running());
  t.SetEnabled(true);
  t.SetInterval(5);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(t.Starts(), 1u);
}

} // namespace
