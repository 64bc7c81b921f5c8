// The full path of every file below a folder, breadth first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/platform/folder_identity.h"

// What a listing is told and what it found beside the files.
struct FileListing {
  // A folder never entered, however a link leads to it (the data folder, whose backup tree
  // must not be copied into itself).
  std::optional<platform::FolderIdentity> excluded;
  // Folders below the start that exist but could not be listed, and folders whose name holds
  // characters the code page lacks (listed with "?", so they cannot be opened by that name).
  std::vector<std::string> unlisted;
  std::vector<std::string> names_lost;
};

// Appends to files the full path of every file below folder: first the folder's own files,
// then those of each sub-folder in the order they were found, then the next level down, and so
// on. Hidden, system and read-only entries count like any other; folders themselves are never
// listed. Junctions and symbolic links are followed, but a folder is entered once only, however
// many ways lead to it, so a link back into the walk ends. A folder that cannot be read adds
// nothing (and is reported in the listing, when one is given). The list is only appended to.
void ListFilesRecursive(const std::string& folder, std::vector<std::string>& files,
                        FileListing* listing = nullptr);
