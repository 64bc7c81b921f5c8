#include <fstream>

#include "download_engine/core/boot_identity.h"

namespace transfer {

// The kernel draws this number afresh at every start.
std::string ThisBootIdentity() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string identity;
  std::getline(file, identity);
  return identity;
}

}  // namespace transfer
