// What the user is told at the end of a copy run in which files were not copied.
#pragma once

#include <string>

#include "userdata/copy_instances.h"
#include "userdata/copy_tally.h"

// The report (GBK): how many files were copied and how many were not, by cause, the room a
// refused category needed, and the first few files not copied.
std::string CopyFailureReport(const CopyTally& tally, CopyDirection direction);
