/*
 * Loads test inputs by name from the artwork and fixture folders, whose paths the build supplies
 * as string literals joined with "/".
 */
#include "common/picture/tests/test_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Throwing fails only the test that asked for the unreadable file.
  if (!file) throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string ReadArtwork(std::string_view name) {
  return ReadWholeFile(std::string(PICTURE_ARTWORK_DIR "/") + std::string(name));
}

std::string ReadFixture(std::string_view name) {
  return ReadWholeFile(std::string(PICTURE_FIXTURE_DIR "/") + std::string(name));
}
