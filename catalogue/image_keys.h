// The catalogue's image keys: which keys are let in, and the one place that replaces and reads
// image_keys, so that the cell-click handler never reads the array while a load replaces it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Image keys become file names, engine file names and part of the imaging command: only plain
// file names pass (letters, digits, "-", "_" and "."; not "." or ".."; 1 to 64 bytes; no device
// name such as CON or nul.txt).
bool IsPlainImageKey(std::string_view key);

// The keys that pass, in their order.
std::vector<std::string> PlainImageKeys(const std::vector<std::string>& keys);

// Replaces image_keys as a whole.
void ReplaceImageKeys(std::vector<std::string> keys);
// Element row (from 1) of image_keys; nothing when there is no such element.
std::optional<std::string> ImageKeyAt(int row);
