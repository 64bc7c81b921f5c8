/*
 * Tests the mapping between the service's fixed-size UTF-16 records and the transfer types.
 * TaskRequestFromParams turns record text fields into UTF-8 strings and paths. FillTaskInfo fits a
 * TaskSnapshot into an information record, clamping or truncating values that do not fit.
 */
#include "download_engine/service/task_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

#include "download_engine/service/utf16_field.h"

namespace engine_service {
namespace {

// Zeroing the whole record makes every text field start with NUL, so any field a test does not set
// reads as empty.
std::unique_ptr<TaskParams> ZeroParams() {
  auto params = std::make_unique<TaskParams>();
  std::memset(params.get(), 0, sizeof(TaskParams));
  return params;
}

TEST(TaskRecordsTest, ReadsTheTextsOfAParameterRecord) {
  auto params = ZeroParams();
  engine::PutFieldText(params->task_url, u"http://镜像.example/系统.gho?\U0001F600");
  engine::PutFieldText(params->save_dir, u"/tmp/澜石");
  engine::PutFieldText(params->task_file_name, u"win7.gho");
  params->resume = 1;
  const transfer::TaskRequest request = TaskRequestFromParams(*params);
  EXPECT_EQ(request.url, "http://镜像.example/系统.gho?\xF0\x9F\x98\x80");
  EXPECT_EQ(request.save_dir.string(), "/tmp/澜石");  // UTF-8 on Linux
  EXPECT_EQ(request.file_name.string(), "win7.gho");
  EXPECT_TRUE(request.resume);
}

// Filling task_file_name completely leaves no NUL, so it is read to the array's end, giving 260
// characters. The lone surrogate 0xD800 becomes the UTF-8 replacement character between 'h' and
// 'x'.
TEST(TaskRecordsTest, ReadsAFieldWithoutNulToItsEndAndReplacesLoneSurrogates) {
  auto params = ZeroParams();
  params->task_file_name.fill(u'a');
  params->task_url[0] = u'h';
  params->task_url[1] = char16_t(0xD800);
  params->task_url[2] = u'x';
  const transfer::TaskRequest request = TaskRequestFromParams(*params);
  EXPECT_EQ(request.file_name.string(), std::string(260, 'a'));
  EXPECT_EQ(request.url, "h\xEF\xBF\xBDx");
}

// The snapshot values are chosen to overflow the record. A total of -1 is reported as 0, 1 << 40
// bytes per second clamps to INT32_MAX, and the 300-unit name is cut to 259 units so a NUL still
// fits. kDownloading maps to status 3.
TEST(TaskRecordsTest, FillsAnInformationRecordWithinItsFields) {
  transfer::TaskSnapshot snapshot;
  snapshot.status = transfer::TaskStatus::kDownloading;
  snapshot.total = -1;
  snapshot.done = 5000;
  snapshot.received = 7000;
  snapshot.bytes_per_second = std::int64_t{1} << 40;
  snapshot.creating_file = true;
  TaskInfo info{};
  // The block is prefilled with 7 so the test can show FillTaskInfo leaves it untouched.
  info.reserved_block.fill(7);
  FillTaskInfo(snapshot, std::u16string(300, u'n'), info);
  EXPECT_EQ(info.task_status, 3);
  EXPECT_EQ(info.total_size, 0);
  EXPECT_EQ(info.downloaded, 5000);
  EXPECT_EQ(info.origin_bytes, 7000);
  EXPECT_EQ(info.speed, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(info.usable_source_count, 1);
  EXPECT_EQ(info.origin_usable, 1);
  EXPECT_EQ(info.creating_file, 1);
  EXPECT_EQ(FieldText(info.info_file_name), std::u16string(259, u'n'));
  EXPECT_EQ(info.info_reserved_name[0], 0);
  EXPECT_EQ(info.reserved_block[0], 7);
}

}  // namespace
}  // namespace engine_service
