/*
 * Checks a timer's state through its queries and its ticks through the message loop. Three states
 * are kept apart: Enabled is what the caller asked for, Running says that an interval is being
 * counted, and Armed drops to false while an idle timer goes on counting. Starts tells a count
 * that continues from one that began again. Ticks need a pumped loop, so tests that wait for them,
 * or for their absence, pump until a condition holds.
 */
#include "CoreTestSupport.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using platform::App;
using platform::Timer;

namespace {

// Runs the message loop while a second 1 ms timer ticks three times: a running 1 ms timer would
// tick meanwhile.
void PumpWhileAProbeTicksThrice() {
  int other = 0;
  Timer probe("probe", 1, true);
  probe.OnTimer = [&] { ++other; };
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(coretest::PumpUntil([&] { return other >= 3; }));
}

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
  // Enabled keeps the caller's wish even though a zero interval gives nothing to count.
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
  // The count goes up before the throw, so each tick must give exactly one report.
  EXPECT_EQ(reported, ticks);
  EXPECT_TRUE(t.Running()); // a failed tick does not stop the timer
}

TEST(CoreTimer, NoTicksOnceDisabled) {
  int ticks = 0;
  Timer t("t", 1, true);
  t.OnTimer = [&] { ++ticks; };
  ASSERT_TRUE(coretest::PumpUntil([&] { return ticks >= 1; }));
  t.SetEnabled(false);
  // More than one tick may have arrived by now, so the count is noted instead of being taken as 1.
  const int before = ticks;
  PumpWhileAProbeTicksThrice();
  EXPECT_EQ(ticks, before);
}

TEST(CoreTimer, AnIdleTimerKeepsItsCountWithoutBeingArmed) {
  Timer t("t", 1000, true);
  t.SetIdle(true);
  EXPECT_TRUE(t.Enabled());
  EXPECT_TRUE(t.Running());
  EXPECT_FALSE(t.Armed());
  t.SetEnabled(true); // still the same count
  EXPECT_FALSE(t.Armed());
  t.SetIdle(false);
  EXPECT_TRUE(t.Armed());
  EXPECT_EQ(t.Starts(), 1u);
}

TEST(CoreTimer, IdleWhileStoppedStaysUnarmedOnceStarted) {
  Timer t("t", 1000, false);
  t.SetIdle(true);
  t.SetEnabled(true);
  EXPECT_TRUE(t.Running());
  EXPECT_FALSE(t.Armed());
  EXPECT_EQ(t.Starts(), 1u);
  t.SetEnabled(false);
  // Leaving idle arms a timer only if it is running; this one was disabled first.
  t.SetIdle(false);
  EXPECT_FALSE(t.Armed());
  EXPECT_FALSE(t.Running());
}

TEST(CoreTimer, NoTicksWhileIdleAndTicksAgainAfter) {
  int ticks = 0;
  Timer t("t", 1, true);
  t.OnTimer = [&] { ++ticks; };
  ASSERT_TRUE(coretest::PumpUntil([&] { return ticks >= 1; }));
  t.SetIdle(true);
  const int before = ticks;
  PumpWhileAProbeTicksThrice();
  EXPECT_EQ(ticks, before);
  t.SetIdle(false);
  EXPECT_TRUE(coretest::PumpUntil([&] { return ticks > before; }));
}

// Leaving idle, the next tick comes when it is due in the timer's own rhythm, not a whole
// interval later; after it, whole intervals again.
TEST(CoreTimer, LeavingIdleKeepsTheRhythm) {
  constexpr unsigned interval = 1000;
  std::vector<ULONGLONG> at;
  Timer t("t", interval, true);
  const ULONGLONG start = GetTickCount64();
  t.OnTimer = [&] { at.push_back(GetTickCount64()); };
  t.SetIdle(true);
  ASSERT_TRUE(coretest::PumpUntil([&] { return GetTickCount64() - start >= 700; }));
  const ULONGLONG resumed = GetTickCount64();
  t.SetIdle(false);
  // Two ticks are needed: the first ends the interval that was under way, the second shows the
  // length of the next one.
  ASSERT_TRUE(coretest::PumpUntil([&] { return at.size() >= 2; }));
  // Due at 1000 ms from the start, about 300 ms after leaving idle; a new count would take 1000 ms.
  EXPECT_LT(at[0] - resumed, interval - 200) << "tick " << at[0] - start << " ms after the start";
  // Catches a timer that goes on repeating the shortened wait: about 300 ms is below the bound of
  // 500, a whole interval is well above it.
  EXPECT_GT(at[1] - at[0], interval / 2);
}

TEST(CoreTimer, ARetiredTimerNeverCountsAgain) {
  Timer t("t", 1, true);
  t.Retire();
  EXPECT_FALSE(t.Running());
  // On an ordinary stopped timer this call would begin a new count and raise Starts to 2.
  t.SetEnabled(true);
  t.SetInterval(5);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(t.Starts(), 1u);
}

} // namespace
