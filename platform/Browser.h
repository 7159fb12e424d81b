#pragma once
// What the program asks of an embedded web browser, behind a small interface so that the
// banner and exit-page routines can be driven by a scripted stand-in in tests.
#include <functional>
#include <string>

namespace platform {

class Browser {
public:
  virtual ~Browser() = default;
  // Starts loading; returns at once. Throws when the control refuses the request.
  virtual void Navigate(const std::string& url) = 0;
  // The Document property (dispatch 203): whether there is one; throws when it cannot be read.
  virtual bool HasDocument() = 0;
  // The LocationURL property (dispatch 211), wide text; throws when it cannot be read.
  virtual std::wstring LocationURL() = 0;
  // Document.Body.OuterHTML by late binding; throws when any step fails (no document, no body).
  virtual std::wstring BodyOuterHTML() = 0;
  // Placement inside the parent.
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetLeft(int v) = 0;
  virtual void SetTop(int v) = 0;
  virtual void SetWidth(int v) = 0;
  virtual void SetHeight(int v) = 0;
  // Every NavigateComplete2, of the page and of each of its frames.
  std::function<void()> OnNavigateComplete2;
};

} // namespace platform
