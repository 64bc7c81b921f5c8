// The image file's check against the catalogue: a section may carry the file's SHA-256 digest
// as the key sha256 (64 hexadecimal digits); catalogues without it, or with a value of any other
// form, are taken as they are.
#pragma once

#include <string>

// True when the image's section has no sha256 digest or the file's digest matches it. On a
// mismatch (or a file that cannot be read) the file is deleted and the user told so. The window
// keeps answering while a large file is hashed; false, deleting nothing, when MainWindow has
// closed meanwhile.
bool ImageFileMatchesCatalogue(const std::string& key, const std::string& path);
