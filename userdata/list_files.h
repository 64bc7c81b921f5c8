// The full path of every file below a folder, breadth first.
#pragma once

#include <string>
#include <vector>

// Appends to files the full path of every file below folder: first the folder's own files,
// then those of each sub-folder in the order they were found, then the next level down, and so
// on. Hidden, system and read-only entries count like any other; folders themselves are never
// listed. Junctions and symbolic links are followed, but a folder is entered once only, however
// many ways lead to it, so a link back into the walk ends. A folder that cannot be read adds
// nothing. The list is only appended to.
void ListFilesRecursive(const std::string& folder, std::vector<std::string>& files);
