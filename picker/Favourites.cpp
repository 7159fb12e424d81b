// The favourites: adding the current colour, taking one, deleting the selected ones.
#include "picker/Tinzora.h"
#include "picker/ValueLists.h"

namespace picker {

void TFrmTinzora::BtnAddFavClick() {
  try {
    LbFavColor.Items().Insert(0, LblCurVal.Text());
    Existing(FFavValues).Insert(0, color::IntToStr(LblCurVal.Color()));
  } catch (...) {
  }
}

void TFrmTinzora::LbFavColorClick() {
  try {
    SwitchPicking(false);
    const platform::StringList& values = Existing(FFavValues);
    const int focused = LbFavColor.ItemIndex();
    if (focused < 0) return; // no row to take
    // The colour is shown in the notation chosen now, not in the row's text.
    if (focused < values.Count())
      ShowCurrentColorText(values.Get(focused));
    else
      ShowCurrentColor(platform::clWhite);
    FillSwatch();
    UpdateRGBScrollBars();
    CopyCurrentColor();
  } catch (...) {
  }
}

void TFrmTinzora::BtnClearFavClick() {
  try {
    platform::StringList& values = Existing(FFavValues);
    const int rows = LbFavColor.Items().Count();
    const int stored = values.Count();
    // Rows beyond the value list have nothing to delete there; each deleted line moves the
    // later ones up by one.
    int deleted = 0;
    for (int i = 0; i < rows; ++i) {
      if (LbFavColor.Selected(i) && i < stored) {
        values.Delete(i - deleted);
        ++deleted;
      }
    }
    LbFavColor.DeleteSelected();
  } catch (...) {
  }
}

void TFrmTinzora::LbFavColorKeyDown(WORD& Key, platform::ShiftState /*Shift*/) {
  try {
    if (Key == VK_DELETE) BtnClearFavClick();
  } catch (...) {
  }
}

} // namespace picker
