/*
 * Turns a filled task record into the query's outputs. Status and error codes become names through
 * the name tables, and byte counts and speeds become size and speed texts. The file name is
 * decoded from its fixed UTF-16 field, and the remaining time is worked out from total, downloaded
 * and speed.
 */
#include "engine_binding/task_info.h"

#include <span>

#include "engine_binding/amount_texts.h"
#include "engine_binding/engine_text.h"
#include "engine_binding/remaining_time.h"
#include "engine_binding/task_names.h"

namespace engine {

TaskInfoOutputs ReadTaskInfo(const TaskInfo& info) {
  TaskInfoOutputs out;
  out.status_text = TaskStatusName(info.task_status);
  out.error_text = TaskErrorName(info.error_code);
  // The whole 260-unit field is passed as bytes. Decoding stops at its first NUL, or reads all 520
  // bytes when the name fills the field.
  out.file_name = FromEngineBytes(ArrayToBytes(std::as_bytes(std::span(info.info_file_name))));
  out.total_text = SizeText(info.total_size);
  out.downloaded_text = SizeText(info.downloaded);
  // progress runs from 0 to 1, so 0.5 becomes a percent of 50.
  out.percent = static_cast<float>(static_cast<double>(info.progress) * 100.0);
  out.source_count = info.source_count;
  out.usable_source_count = info.usable_source_count;
  out.origin_bytes_text = SizeText(info.origin_bytes);
  out.peer_bytes_text = SizeText(info.peer_bytes);
  out.mirror_bytes_text = SizeText(info.mirror_bytes);
  out.speed_text = SpeedText(info.speed);
  out.peer_speed_text = SpeedText(info.peer_speed);
  out.mirror_speed_text = SpeedText(info.mirror_speed);
  out.creating_file = info.creating_file;
  out.origin_usable = info.origin_usable;
  out.remaining_time = RemainingTimeText(info.total_size, info.downloaded, info.speed);
  return out;
}

}  // namespace engine
