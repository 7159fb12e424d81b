#pragma once
// Marks a handler as running for as long as the mark lives. A handler that pumps messages can be
// handed its own next event inside itself; the inner run finds the mark set and returns at once,
// so the nesting cannot grow however slow the outer run is.
namespace platform {

class RunningMark {
public:
  explicit RunningMark(bool& running) : running_(running), nested_(running) { running_ = true; }
  ~RunningMark() {
    if (!nested_) running_ = false;
  }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
  bool Nested() const { return nested_; }

private:
  bool& running_;
  bool nested_;
};

} // namespace platform
