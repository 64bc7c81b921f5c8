// What the copy workers share with the window thread and the program's end. A worker takes
// its own copy of the data folder when its run starts and works on a file list of its own; the
// program-wide list is only ever replaced whole (see app/state/program_state.h).
#pragma once

#include <string>
#include <vector>

#include "userdata/copy_instances.h"

// data_dir as it is now, as a copy of its own.
std::string CurrentDataDir();

// busy_state := value.
void SetBusyState(int value);

// The worker's program-wide file list := files.
void PublishFileList(WorkerFileList list, std::vector<std::string> files);
