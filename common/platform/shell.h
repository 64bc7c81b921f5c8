// The shell: opening addresses and folders, writing shortcuts.
#pragma once

#include <string>

namespace platform {

// ShellExecuteA "open" on a web address; no result.
void OpenUrl(const std::string& url);

// ShellExecuteA "open" on a folder; no result.
void OpenFolder(const std::string& path);

// Writes link_name + ".lnk", replacing one that exists, pointing at target with the show
// command 5 and nothing else set.
bool CreateShortcut(const std::string& link_name, const std::string& target);

}  // namespace platform
