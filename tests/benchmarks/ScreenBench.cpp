// What one magnifier tick asks of the system, one call at a time: the pointer, the display's size,
// a device context of the screen with the copy of the source, and an empty message pump.
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Screen.h"
#include <benchmark/benchmark.h>
#include <windows.h>

namespace {

void BM_CursorPos(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::CursorPos());
}
BENCHMARK(BM_CursorPos);

void BM_ScreenSize(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::ScreenWidth() + platform::ScreenHeight());
}
BENCHMARK(BM_ScreenSize);

// The first level's source, 118 x 54, copied unchanged through a DC of the screen got for the copy.
void BM_ReadScreenSource(benchmark::State& state) {
  platform::Bitmap into;
  into.SetSize(118, 54);
  HDC target = into.GetCanvas().Handle();
  for (auto _ : state) {
    HWND desktop = GetDesktopWindow();
    HDC screen = GetDC(desktop);
    BitBlt(target, 0, 0, 118, 54, screen, 741, 573, SRCCOPY);
    ReleaseDC(desktop, screen);
  }
}
BENCHMARK(BM_ReadScreenSource);

void BM_ProcessMessagesEmpty(benchmark::State& state) {
  for (auto _ : state)
    platform::App().ProcessMessages();
}
BENCHMARK(BM_ProcessMessagesEmpty);

} // namespace
