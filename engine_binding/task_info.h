// The task information record that the engine's task query fills: 1688 bytes, little-endian,
// fields back to back. The counters are the engine's; the program passes them on.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

struct TaskInfo {
  std::int32_t task_status;
  std::int32_t error_code;
  std::array<char16_t, 260> info_file_name;  // NUL-terminated, or filling the field
  std::array<std::uint8_t, 520> info_reserved_name;
  std::int64_t total_size;
  std::int64_t downloaded;
  float progress;  // 0 to 1
  std::int32_t reserved_after_progress;
  std::int32_t source_count;
  std::int32_t usable_source_count;
  std::array<std::int32_t, 4> reserved_counts;
  std::int64_t reserved_before_peer_bytes;
  std::int64_t peer_bytes;
  std::int64_t reserved_after_peer_bytes;
  std::int64_t origin_bytes;
  std::int64_t mirror_bytes;
  std::array<std::int64_t, 2> reserved_byte_counts;
  std::int32_t speed;  // bytes per second
  std::int32_t mirror_speed;
  std::int32_t peer_speed;
  std::int32_t origin_usable;
  std::int32_t reserved_flag;
  std::int32_t creating_file;
  std::array<std::int32_t, 128> reserved_block;
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(float) == 4);
static_assert(sizeof(TaskInfo) == 1688);
static_assert(offsetof(TaskInfo, error_code) == 4);
static_assert(offsetof(TaskInfo, info_file_name) == 8);
static_assert(offsetof(TaskInfo, info_reserved_name) == 528);
static_assert(offsetof(TaskInfo, total_size) == 1048);
static_assert(offsetof(TaskInfo, downloaded) == 1056);
static_assert(offsetof(TaskInfo, progress) == 1064);
static_assert(offsetof(TaskInfo, source_count) == 1072);
static_assert(offsetof(TaskInfo, usable_source_count) == 1076);
static_assert(offsetof(TaskInfo, reserved_counts) == 1080);
static_assert(offsetof(TaskInfo, reserved_before_peer_bytes) == 1096);
static_assert(offsetof(TaskInfo, peer_bytes) == 1104);
static_assert(offsetof(TaskInfo, origin_bytes) == 1120);
static_assert(offsetof(TaskInfo, mirror_bytes) == 1128);
static_assert(offsetof(TaskInfo, reserved_byte_counts) == 1136);
static_assert(offsetof(TaskInfo, speed) == 1152);
static_assert(offsetof(TaskInfo, mirror_speed) == 1156);
static_assert(offsetof(TaskInfo, peer_speed) == 1160);
static_assert(offsetof(TaskInfo, origin_usable) == 1164);
static_assert(offsetof(TaskInfo, creating_file) == 1172);
static_assert(offsetof(TaskInfo, reserved_block) == 1176);

// What a task query hands out, in the order of the query's outputs: texts ready for the
// download page and the counters passed on as they are.
struct TaskInfoOutputs {
  std::string status_text;
  std::string error_text;
  std::string file_name;
  std::string total_text;
  std::string downloaded_text;
  float percent = 0;
  std::int32_t source_count = 0;
  std::int32_t usable_source_count = 0;
  std::string origin_bytes_text;
  std::string peer_bytes_text;
  std::string mirror_bytes_text;
  std::string speed_text;
  std::string peer_speed_text;
  std::string mirror_speed_text;
  std::int32_t creating_file = 0;
  std::int32_t origin_usable = 0;
  std::string remaining_time;

  bool operator==(const TaskInfoOutputs&) const = default;
};

namespace engine {

// The outputs that a filled record gives.
TaskInfoOutputs ReadTaskInfo(const TaskInfo& info);

}  // namespace engine
