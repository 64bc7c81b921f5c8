/*
 * Looks up a boot-chain file among the embedded files under the "outside/" prefix.
 */
#include "deploy/outside_files.h"

#include <string>

#include "common/embedded.h"

std::string_view OutsideFile(std::string_view file_name) {
  return EmbeddedFile("outside/" + std::string(file_name));
}
