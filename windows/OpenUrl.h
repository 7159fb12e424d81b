#pragma once
// Opens an address in the user's default web browser through the shell.
#include <string>

namespace companion {

// The address as it goes to the shell: "http://" in front when it contains "://" nowhere.
std::string WithDefaultScheme(const std::string& Url);

// Shell "open" with the main window as parent; the result is ignored and nothing is shown.
void OpenUrl(const std::string& Url);

} // namespace companion
