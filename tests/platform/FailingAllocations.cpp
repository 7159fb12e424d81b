// The replaceable global allocation functions of the test program, with a switch that makes
// them fail. Array and sized forms reach these through their library definitions.
#include "FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> failing{false};
} // namespace

void* operator new(std::size_t size) {
  if (failing.load()) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace coretest {

FailingAllocations::FailingAllocations() {
  failing = true;
}
FailingAllocations::~FailingAllocations() {
  failing = false;
}

} // namespace coretest
