// Windows' limits that the program meets when it copies user data, as rows that hold on real
// Windows (run under Wine by the platform checks) and on the simulated PC (run by its tests)
// alike. Each platform gives the few things the platform layer itself cannot do.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct LimitCheckPlatform {
  std::string work;      // an empty folder the rows may fill, such as "C:\lanshi-work"
  char small_drive = 0;  // an empty drive of 1 MB; 0 when there is none
  // Opens the file as another program would, sharing nothing; the result closes it again.
  std::function<std::function<void()>(const std::string& path)> open_without_sharing;
  // Writes a file whose name is the UTF-8 name, which the code page cannot hold, into the folder.
  std::function<void(const std::string& folder, const std::string& utf8_name)> put_foreign_name;
};

struct LimitCheck {
  const char* name;
  bool (*passes)(const LimitCheckPlatform& platform);
  bool needs_small_drive = false;
};

const std::vector<LimitCheck>& LimitChecks();
