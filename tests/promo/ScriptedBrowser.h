#pragma once
// A stand-in for the browser control: records what the routines ask of it, in order, and
// answers from a script (a value, or a failure where the script holds none).
#include "platform/Browser.h"
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace promo::testing {

inline constexpr const char* TestHost = "http://127.0.0.1:8765";

class ScriptedBrowser : public platform::Browser {
public:
  // The script.
  bool RefuseNavigate = false;
  std::optional<bool> Document = true;                     // nullopt: reading it fails
  std::optional<std::wstring> Location = L"";              // nullopt: reading it fails
  std::optional<std::wstring> BodyHtml = L"<body></body>"; // nullopt: reading it fails

  // What happened.
  std::vector<std::string> Navigations; // accepted requests
  std::vector<std::string> Calls;       // every call, e.g. "LocationURL", "Left=-4"

  void Navigate(const std::string& url) override {
    Calls.push_back("Navigate " + url);
    if (RefuseNavigate) throw std::runtime_error("refused");
    Navigations.push_back(url);
  }
  bool HasDocument() override {
    Calls.push_back("Document");
    if (!Document) throw std::runtime_error("no Document property");
    return *Document;
  }
  std::wstring LocationURL() override {
    Calls.push_back("LocationURL");
    if (!Location) throw std::runtime_error("no LocationURL property");
    return *Location;
  }
  std::wstring BodyOuterHTML() override {
    Calls.push_back("BodyOuterHTML");
    if (!BodyHtml) throw std::runtime_error("no body");
    return *BodyHtml;
  }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetLeft(int v) override { Record("Left", left_, v); }
  void SetTop(int v) override { Record("Top", top_, v); }
  void SetWidth(int v) override { Record("Width", width_, v); }
  void SetHeight(int v) override { Record("Height", height_, v); }

  // Only the placement calls, in order.
  std::vector<std::string> Placements() const {
    std::vector<std::string> p;
    for (const auto& c : Calls)
      if (c.find('=') != std::string::npos) p.push_back(c);
    return p;
  }
  struct Placement {
    int Left, Top, Width, Height;
    bool operator==(const Placement&) const = default;
  };
  Placement Where() const { return {left_, top_, width_, height_}; }

private:
  void Record(const char* what, int& field, int v) {
    Calls.push_back(std::string(what) + "=" + std::to_string(v));
    field = v;
  }
  // The layout's start placement, out of the strip.
  int left_ = -1000, top_ = -1000, width_ = 300, height_ = 150;
};

inline std::ostream& operator<<(std::ostream& os, const ScriptedBrowser::Placement& p) {
  return os << "(" << p.Left << ", " << p.Top << ", " << p.Width << " x " << p.Height << ")";
}

} // namespace promo::testing
