#pragma once
// What a test reports of an exception that escaped a handler.
#include <exception>
#include <string>

namespace test_support {

inline std::string ExceptionText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return x.what();
  } catch (...) {
    return "unknown exception";
  }
}

} // namespace test_support
