// Between the engine's task records and the transfer core: a task parameter record gives the
// task to run, and a task's state fills a task information record.
#pragma once

#include <string_view>

#include "download_engine/core/download_task.h"
#include "engine_binding/task_info.h"
#include "engine_binding/task_params.h"

namespace engine_service {

// The address, folder, file name and resume flag of the record; the other fields are not used
// (every task fetches from its address alone and keeps its file name).
transfer::TaskRequest TaskRequestFromParams(const TaskParams& params);

// Fills a zeroed record from the task's state: status and error codes, the file name, sizes,
// progress, the origin's byte count and speed, and the file-creation flag.
void FillTaskInfo(const transfer::TaskSnapshot& snapshot, std::u16string_view file_name, TaskInfo& info);

}  // namespace engine_service
