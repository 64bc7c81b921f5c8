/*
 * Converts between engine records and the transfer core. A parameter record's UTF-16 address
 * becomes a UTF-8 URL, and its folder and name become paths. A task snapshot fills an information
 * record.
 */
#include "download_engine/service/task_records.h"

#include <algorithm>
#include <limits>
#include <string>

#include "download_engine/service/utf16_field.h"

namespace engine_service {

transfer::TaskRequest TaskRequestFromParams(const TaskParams& params) {
  transfer::TaskRequest request;
  request.url = Utf16ToUtf8(FieldText(params.task_url));
  request.save_dir = std::filesystem::path(std::u16string(FieldText(params.save_dir)));
  request.file_name = std::filesystem::path(std::u16string(FieldText(params.task_file_name)));
  request.resume = params.resume != 0;
  return request;
}

void FillTaskInfo(const transfer::TaskSnapshot& snapshot, std::u16string_view file_name, TaskInfo& info) {
  const bool downloading = snapshot.status == transfer::TaskStatus::kDownloading;
  info.task_status = static_cast<std::int32_t>(snapshot.status);
  info.error_code = static_cast<std::int32_t>(snapshot.error);
  engine::PutFieldText(info.info_file_name, file_name);
  // A negative total is reported as 0.
  info.total_size = std::max<std::int64_t>(snapshot.total, 0);
  info.downloaded = snapshot.done;
  info.progress = snapshot.progress;
  info.source_count = 1;
  // The count of sources is fixed at 1, and that one source counts as usable only while
  // downloading.
  info.usable_source_count = downloading ? 1 : 0;
  info.origin_bytes = snapshot.received;
  // Speeds above the 32-bit field's maximum are capped rather than wrapped, so 3,000,000,000 bytes
  // per second is reported as 2,147,483,647.
  const std::int64_t speed =
      std::min<std::int64_t>(snapshot.bytes_per_second, std::numeric_limits<std::int32_t>::max());
  info.speed = static_cast<std::int32_t>(speed);
  info.origin_usable = downloading ? 1 : 0;
  info.creating_file = snapshot.creating_file ? 1 : 0;
}

}  // namespace engine_service
