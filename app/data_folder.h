// The data folder: dmrv at the root of one of the drives D: to Z:, found again by name at
// every start, or created on the first drive with enough free space.
#pragma once

#include <string>

// Always a text of the form letter + ":\dmrv", without a trailing backslash.
std::string ChooseDataFolder();
