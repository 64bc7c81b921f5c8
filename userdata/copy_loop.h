// The copy loop the three user-data workers share: for each ticked category, list its source
// files, then show and copy them one by one with a 50 ms pause after each.
#pragma once

#include <string>

#include "userdata/copy_instances.h"
#include "userdata/copy_tally.h"

// Categories 1, 2 and 3 in turn, each read from its check box when the loop reaches it. A
// category whose user folder is unknown, or a run without a data folder, copies nothing. A
// backup never enters the data folder. A category whose files cannot fit on the destination's
// drive is refused whole before its first byte. Every file copied and not copied is counted in
// tally. The loop stops before the next file once the program's end has begun. True when the
// run went through every category; false when the program's end cut it off.
bool CopyTickedCategories(const CopyInstance& instance, const std::string& data_dir, CopyTally& tally);
