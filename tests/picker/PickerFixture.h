#pragma once
// Runs the main window as the program makes it, in a program folder of its own for each test:
// files may be written there first, and Destroy() ends the window as the program's end does
// (its destroy handler writes the settings and list files).
#include "picker/Tinzora.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Strings.h"
#include "promo/ExitPage.h"
#include "tests/ExceptionText.h"
#include "windows/RadomColor.h"
#include "windows/aboutus.h"
#include "windows/helpdoc.h"
#include <exception>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace picker_test {

class PickerFixture : public ::testing::Test {
protected:
  using Files = std::initializer_list<std::pair<std::string, std::string>>;

  void SetUp() override {
    wchar_t temp[MAX_PATH + 1] = {};
    ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
    folder_ = std::filesystem::path(temp) / (L"zevpicker-test-" + std::to_wstring(GetCurrentProcessId()) +
                                             L"-" + std::to_wstring(GetTickCount64()));
    std::filesystem::remove_all(folder_);
    ASSERT_TRUE(std::filesystem::create_directories(folder_));
    platform::SetProgramFolderForTests(Folder());
    // The exit page is recorded instead of opened in a browser.
    promo::SetExitPageHooksForTests(
        [this](void*, const std::string& address) { openedPages.push_back(address); }, [](unsigned) {});
  }

  void TearDown() override {
    if (form) Destroy();
    promo::SetExitPageHooksForTests(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The program's folder, UTF-8, with its final separator.
  std::string Folder() const { return platform::Narrow(folder_.wstring()) + "\\"; }
  std::string PathOf(const std::string& name) const { return Folder() + name; }
  std::filesystem::path FsPath(const std::string& name) const { return folder_ / platform::Widen(name); }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(FsPath(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << name;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(FsPath(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(FsPath(name)); }

  // Writes the files, then makes the main window: layout, handlers, creation handler.
  picker::TFrmTinzora& Create(Files files = {}) {
    for (const auto& [name, bytes] : files)
      WriteFile(name, bytes);
    platform::App().CreateForm(picker::FrmTinzora);
    form = picker::FrmTinzora;
    ReportEscapes();
    return *form;
  }

  // What escapes a handler still reaches the program's exception handler, which drops it as the
  // program must; a test that does not expect it fails.
  void ReportEscapes() {
    auto program = platform::App().OnException;
    platform::App().OnException = [this, program](std::exception_ptr e) {
      ++escaped;
      if (!expectEscapes) ADD_FAILURE() << "escaped a handler: " << test_support::ExceptionText(e);
      if (program) program(e);
    };
  }

  // Frees the window as the end of the program does; its destroy handler runs.
  void Destroy() {
    platform::App().DestroyForms();
    form = nullptr;
    picker::FrmTinzora = nullptr;
    // The companion windows went with it; the next test's window makes its own.
    companion::RndLabColForm = nullptr;
    companion::FrmHelp = nullptr;
    companion::FrmVersion = nullptr;
  }

  picker::TFrmTinzora* form = nullptr;
  std::vector<std::string> openedPages; // addresses the exit page routine opened
  bool expectEscapes = false;           // the test makes a handler fail on purpose
  int escaped = 0;                      // exceptions that reached the exception handler

private:
  std::filesystem::path folder_;
};

// Whether the bitmap holds exactly the picture of the named "bmp" resource (a toggle face).
inline ::testing::AssertionResult ShowsFace(const platform::Bitmap& bitmap, const std::string& resource) {
  platform::Bitmap face;
  face.LoadFromBmp(platform::ResourceBytes(resource, "bmp"));
  if (bitmap.Empty()) return ::testing::AssertionFailure() << "no picture, expected " << resource;
  if (bitmap.Width() != face.Width() || bitmap.Height() != face.Height())
    return ::testing::AssertionFailure() << bitmap.Width() << "x" << bitmap.Height() << ", expected "
                                         << resource << " " << face.Width() << "x" << face.Height();
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x)
      if (bitmap.Pixel(x, y) != face.Pixel(x, y))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs from " << resource;
  return ::testing::AssertionSuccess();
}

inline bool IsTopmost(HWND window) {
  return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

} // namespace picker_test
