#pragma once
// The program's strings are UTF-8; Windows gets UTF-16, files and the "A" calls get the ANSI code page.
#include <string>
#include <string_view>

namespace platform {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);    // to UTF-8
std::string Utf8ToAnsi(std::string_view utf8); // to the system's ANSI code page (936 on the users' machines)
std::string AnsiToUtf8(std::string_view ansi);
std::wstring AnsiToWide(std::string_view ansi);
std::string WideToAnsi(std::wstring_view wide);

} // namespace platform
