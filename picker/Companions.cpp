// The buttons that open the companion windows: each window is made on first use with the main
// window as owner, kept in its global and reused.
#include "picker/Tinzora.h"
#include "platform/Application.h"
#include "windows/RadomColor.h"
#include "windows/aboutus.h"
#include "windows/helpdoc.h"
#include <memory>

namespace picker {

namespace {

// The application frees the window before the main window (forms go in reverse order of
// creation). The global is set only once the window is made, so a failed construction is tried
// again at the next press.
template <class T, class... A> T& CompanionForm(T*& variable, A&&... args) {
  if (!variable) {
    auto form = std::make_unique<T>(std::forward<A>(args)...);
    form->DoCreate();
    T* made = form.get();
    platform::App().AdoptForm(std::move(form));
    variable = made;
  }
  return *variable;
}

} // namespace

void TFrmTinzora::BtnRadomColorClick() {
  try {
    SwitchPicking(false);
    auto& form = CompanionForm(companion::RndLabColForm, this);
    form.FChosen = false;
    // Every way of closing gives the same modal result; FChosen tells them apart.
    form.ShowModal();
    if (form.FChosen) {
      ShowCurrentColor(form.LblColor.Color());
      BtnCopyClick();
    }
  } catch (...) {
  }
}

void TFrmTinzora::BtnHelpClick() {
  try {
    CompanionForm(companion::FrmHelp, this, std::string(PromotionHost)).Show();
  } catch (...) {
  }
}

void TFrmTinzora::BtnAboutUsClick() {
  try {
    CompanionForm(companion::FrmVersion, this, std::string(PromotionHost)).Show();
  } catch (...) {
  }
}

} // namespace picker
