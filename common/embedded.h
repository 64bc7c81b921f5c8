// Files carried inside the program (pictures, window layouts, the files it writes to disk).
#pragma once

#include <cstddef>
#include <string_view>

struct EmbeddedEntry {
  std::string_view name;
  std::string_view bytes;
};

// Called by the generated tables at start-up; returns true so it can initialise a constant.
bool RegisterEmbeddedFiles(const EmbeddedEntry* entries, std::size_t count);

// The bytes of the embedded file of that name; an empty view when there is none.
std::string_view EmbeddedFile(std::string_view name);

// True when a file of that name is embedded (an embedded file may be empty).
bool HasEmbeddedFile(std::string_view name);
