// The three option toggles (picking, colour prefix, always on top) and the two panels that
// share the top left of the window.
#include "picker/Tinzora.h"
#include "platform/Resources.h"
#include <windows.h>

namespace picker {

void LoadBitmapResource(platform::Bitmap& bitmap, const std::string& name, const std::string& type) {
  try {
    // Decoded into a bitmap of its own first, so that a bad resource leaves the face as it was.
    platform::Bitmap loaded;
    loaded.LoadFromBmp(platform::ResourceBytes(name, type));
    bitmap.Assign(loaded);
  } catch (...) {
  }
}

namespace {

void LoadFace(platform::SpeedButton& button, const char* resource) {
  LoadBitmapResource(button.Glyph, resource, "bmp");
  button.Invalidate();
}

} // namespace

void TFrmTinzora::SetStartGetColor(bool on) {
  try {
    BtnStartGetColor.Tag = on ? 1 : 0;
    LoadFace(BtnStartGetColor, on ? "cStartGetColor" : "ncStartGetColor");
  } catch (...) {
  }
}

void TFrmTinzora::ShowZoomPanel() {
  try {
    PnlColorPlatte.Hide();
    PnlZoom.Show();
  } catch (...) {
  }
}

void TFrmTinzora::ShowPalettePanel() {
  try {
    PnlColorPlatte.Show();
    PnlZoom.Hide();
  } catch (...) {
  }
}

bool TFrmTinzora::StartPickingTimers() {
  try {
    TimerGetColor.SetIdle(false);
    TimerShowZoom.SetEnabled(true);
    TimerGetColor.SetEnabled(true);
    return true;
  } catch (...) {
    return false;
  }
}

void TFrmTinzora::StopPickingTimers() {
  try {
    TimerShowZoom.SetEnabled(false);
    // While picking is off, ticks after the first do nothing: the system need not wake the
    // program for them. The timer keeps its count, so picking on again ticks in the same rhythm.
    TimerGetColor.SetIdle(!FFirstTick);
    // Keeps ticking while picking is off, and restarts a timer that a failed tick stopped.
    TimerGetColor.SetEnabled(true);
  } catch (...) {
  }
}

void TFrmTinzora::BtnStartGetColorClick() {
  // The timers first: a switch on that the system refuses leaves picking off, face and panel too.
  const bool on = BtnStartGetColor.Tag == 0 && StartPickingTimers();
  if (!on) StopPickingTimers();
  SetStartGetColor(on);
  if (on)
    ShowZoomPanel();
  else
    ShowPalettePanel();
}

void TFrmTinzora::BtnColorPreClick() {
  try {
    if (BtnColorPre.Tag == 1) {
      BtnColorPre.Tag = 0;
      LoadFace(BtnColorPre, "ccolorpre");
    } else {
      BtnColorPre.Tag = 1;
      LoadFace(BtnColorPre, "nccolorpre");
    }
  } catch (...) {
  }
}

void TFrmTinzora::BtnAlwaysOnTopClick() {
  try {
    // The window is given its own bounds, so it neither moves nor changes size.
    if (BtnAlwaysOnTop.Tag == 0) {
      BtnAlwaysOnTop.Tag = 1;
      LoadFace(BtnAlwaysOnTop, "cAlwaysOnTop");
      SetWindowPos(Handle(), HWND_TOPMOST, Left(), Top(), Width(), Height(), 0);
    } else {
      BtnAlwaysOnTop.Tag = 0;
      LoadFace(BtnAlwaysOnTop, "ncAlwaysOnTop");
      SetWindowPos(Handle(), HWND_NOTOPMOST, Left(), Top(), Width(), Height(), 0);
    }
  } catch (...) {
  }
}

void TFrmTinzora::SwitchPicking(bool on) {
  // The click handler flips the tag, so it is set to the opposite of the wanted state first.
  BtnStartGetColor.Tag = on ? 0 : 1;
  BtnStartGetColor.Click();
}

} // namespace picker
