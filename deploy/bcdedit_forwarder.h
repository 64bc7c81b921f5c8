// The bcdedit.exe forwarder that the boot-entry commands run from the program's folder, a folder
// other programs of the user may write to.
#pragma once

#include <optional>
#include <string>

#include "common/platform/held_file.h"

class BcdeditForwarder {
 public:
  // Writes bcdedit.exe into the folder and holds it open: while this object lives no one can
  // write, replace or delete it.
  explicit BcdeditForwarder(const std::string& folder);
  ~BcdeditForwarder();
  BcdeditForwarder(const BcdeditForwarder&) = delete;
  BcdeditForwarder& operator=(const BcdeditForwarder&) = delete;

  // True when the file was written and what is held is exactly what was written.
  bool Held() const { return held_.has_value(); }

 private:
  std::optional<platform::HeldFile> held_;
};
