#pragma once
// Running out of memory on purpose: while an object of this class lives, every allocation through
// operator new fails with std::bad_alloc, so that the failure paths it takes can be tested.
namespace coretest {

class FailingAllocations {
public:
  FailingAllocations();
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

} // namespace coretest
