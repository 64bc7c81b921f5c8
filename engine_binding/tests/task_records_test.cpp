/*
 * Checks the byte layout DownloadEngine writes into the TaskParams record and reads from the
 * TaskInfo record. The fixture installs the fake engine, so XL_CreateTask and XL_DelTempFile calls
 * leave a copy of the record they received. Query tests preset info_record, which the fake copies
 * over the engine's record. Expected records are built with RecordWith as zero bytes plus fields
 * at their offsets, so any stray byte anywhere fails the comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "common/embedded.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "engine_binding/download_engine.h"
#include "engine_binding/engine_binding.h"
#include "engine_binding/tests/fake_engine.h"
#include "engine_binding/tests/record_bytes.h"

namespace {

using record_bytes::LittleEndian;
using record_bytes::RecordWith;
using record_bytes::Utf16Le;

// The full widths of the two records in bytes; every expected record is built at exactly this
// size.
constexpr std::size_t kParamsSize = 34756;
constexpr std::size_t kInfoSize = 1688;

class TaskRecords : public ::testing::Test {
 protected:
  void SetUp() override { fake_engine::Install(); }

  EngineBinding binding_{kEngineLibraryPath, EmbeddedFile("engine/xldl.dll")};
  DownloadEngine engine_{binding_};
};

TEST_F(TaskRecords, ImageDownloadTaskFillsAddressNameFolderAndFlags) {
  const std::int32_t handle = engine_.CreateTask(
      "http://dl.example.cn/img/win7.gho", Gbk("系统.gho"), "D:\\dmrv", DownloadEngine::kNoReferer,
      DownloadEngine::kNoCookies, DownloadEngine::kResume, DownloadEngine::kOriginOnly);

  // The handle is whatever the engine's create function returned, which is the fake's result of 7.
  EXPECT_EQ(handle, 7);
  EXPECT_EQ(fake_engine::TheCalls().names, std::vector<std::string>{"XL_CreateTask"});
  // Resume sets the field at 18356 to 1 and origin only sets 18368 to 1; the field at 18360 holds
  // 10 in every call shown.
  EXPECT_EQ(fake_engine::TheCalls().params_record,
            RecordWith(kParamsSize, {{4, Utf16Le(u"http://dl.example.cn/img/win7.gho")},
                                     {16532, Utf16Le(u"系统.gho")},
                                     {17572, Utf16Le(u"D:\\dmrv")},
                                     {18356, LittleEndian<std::int32_t>(1)},
                                     {18360, LittleEndian<std::int32_t>(10)},
                                     {18368, LittleEndian<std::int32_t>(1)}}));
}

TEST_F(TaskRecords, EveryTextAndFlagGoesToItsOwnField) {
  engine_.CreateTask("http://a/b.gho", "b.gho", "E:\\dmrv", "http://a/", "sid=1",
                     DownloadEngine::kStartAfresh, DownloadEngine::kAnySource, DownloadEngine::kNoAutoRename);

  // Starting afresh and any source leave 18356 and 18368 at zero, while no auto rename sets 18364
  // to 1.
  EXPECT_EQ(fake_engine::TheCalls().params_record,
            RecordWith(kParamsSize, {{4, Utf16Le(u"http://a/b.gho")},
                                     {4172, Utf16Le(u"http://a/")},
                                     {8340, Utf16Le(u"sid=1")},
                                     {16532, Utf16Le(u"b.gho")},
                                     {17572, Utf16Le(u"E:\\dmrv")},
                                     {18360, LittleEndian<std::int32_t>(10)},
                                     {18364, LittleEndian<std::int32_t>(1)}}));
}

enum Argument { kUrl, kFileName, kSaveDir, kReferer, kCookies };
struct FieldLimit {
  const char* name;
  Argument argument;
  std::size_t units;  // the field's width, its NUL included
};
// Widths are in UTF-16 units. The URL's 2084 units take 4168 bytes, so the referer starts at 4 +
// 4168 = 4172 and cookies at 4172 + 4168 = 8340.
const FieldLimit kFieldLimits[] = {{"Url", kUrl, 2084},
                                   {"Referer", kReferer, 2084},
                                   {"Cookies", kCookies, 4096},
                                   {"FileName", kFileName, 260},
                                   {"SaveDir", kSaveDir, 260}};
// Where the field of each argument begins, in the order of Argument.
constexpr std::array<std::size_t, 5> kOffsets = {4, 16532, 17572, 4172, 8340};

// A text's length, from its field's width.
using TextLength = NamedValue<std::size_t (*)(std::size_t units)>;
// Each row turns a field width into a text length: one short of it, equal to it, or 1000 over.
const TextLength kTextLengths[] = {{"filling the field", [](std::size_t units) { return units - 1; }},
                                   {"one unit over", [](std::size_t units) { return units; }},
                                   {"far over", [](std::size_t units) { return units + 1000; }}};

class TextWithinItsField : public TaskRecords,
                           public ::testing::WithParamInterface<RowPair<FieldLimit, TextLength>> {};

// A text fills its field up to the last unit, which stays its NUL; a longer text is cut there and
// the fields after it keep their own content.
TEST_P(TextWithinItsField, IsKeptWithinIt) {
  const FieldLimit& limit = *GetParam().first;
  const std::size_t length = GetParam().second->value(limit.units);
  // The other four arguments stay one-letter texts, so an overrun into a neighbouring field would
  // show in its bytes.
  std::array<std::string, 5> texts = {"u", "f", "d", "r", "c"};
  texts[limit.argument] = std::string(length, 'x');
  engine_.CreateTask(texts[kUrl], texts[kFileName], texts[kSaveDir], texts[kReferer], texts[kCookies]);

  std::array<std::u16string, 5> kept = {u"u", u"f", u"d", u"r", u"c"};
  // The kept length is capped at units − 1. For the 260-unit file name, a 1260-character text
  // keeps 259 characters and the last unit stays NUL.
  kept[limit.argument] = std::u16string(std::min(length, limit.units - 1), u'x');
  std::string expected = RecordWith(kParamsSize, {{18360, LittleEndian<std::int32_t>(10)}});
  for (std::size_t i = 0; i < kept.size(); ++i) {
    expected.replace(kOffsets[i], 2 * kept[i].size(), Utf16Le(kept[i]));
  }
  EXPECT_EQ(fake_engine::TheCalls().params_record, expected)
      << "argument " << limit.argument << ", " << length;
}

INSTANTIATE_TEST_SUITE_P(FieldsAndLengths, TextWithinItsField,
                         ::testing::ValuesIn(EveryPair(kFieldLimits, kTextLengths)), RowName());

TEST_F(TaskRecords, TemporaryFileDeletionCarriesNameAndFolderOnly) {
  // Only the file name and folder fields are set; every other byte of the record stays zero.
  EXPECT_EQ(engine_.DelTempFile("win7.gho", "D:\\dmrv"), 7);

  EXPECT_EQ(fake_engine::TheCalls().names, std::vector<std::string>{"XL_DelTempFile"});
  EXPECT_EQ(fake_engine::TheCalls().params_record,
            RecordWith(kParamsSize, {{16532, Utf16Le(u"win7.gho")}, {17572, Utf16Le(u"D:\\dmrv")}}));
}

// Every counter at its own offset with its own value; the reserved parts hold bytes that must not
// show up anywhere.
std::string FilledInfoRecord() {
  // This filler sits in the reserved gaps, so any output that reads a wrong offset picks it up and
  // fails.
  const std::string noise(520, '\x5A');
  return RecordWith(kInfoSize, {{0, LittleEndian<std::int32_t>(4)},
                                {4, LittleEndian<std::int32_t>(43)},
                                {8, Utf16Le(u"系统.gho")},
                                {528, noise},
                                {1048, LittleEndian<std::int64_t>(1610612736)},
                                {1056, LittleEndian<std::int64_t>(1048577)},
                                {1064, LittleEndian<float>(0.5f)},
                                {1068, noise.substr(0, 4)},
                                {1072, LittleEndian<std::int32_t>(12)},
                                {1076, LittleEndian<std::int32_t>(5)},
                                {1080, noise.substr(0, 24)},
                                {1104, LittleEndian<std::int64_t>(1073741825)},
                                {1112, noise.substr(0, 8)},
                                {1120, LittleEndian<std::int64_t>(5000)},
                                {1128, LittleEndian<std::int64_t>(128)},
                                {1136, noise.substr(0, 16)},
                                {1152, LittleEndian<std::int32_t>(1536)},
                                {1156, LittleEndian<std::int32_t>(1048577)},
                                {1160, LittleEndian<std::int32_t>(2147483647)},
                                {1164, LittleEndian<std::int32_t>(1)},
                                {1168, noise.substr(0, 4)},
                                {1172, LittleEndian<std::int32_t>(2)},
                                {1176, noise.substr(0, 512)}});
}

TEST_F(TaskRecords, QueryReadsEveryOutputFromItsField) {
  fake_engine::TheCalls().info_record = FilledInfoRecord();
  TaskInfoOutputs outputs;
  // Remaining time is (1610612736 − 1048577) / 1536 = 1047893 seconds, which is 291 hours, 4
  // minutes and 53 seconds. Size texts drop trailing zeros ("1.5GB", "1MB") while speed texts keep
  // two decimals ("1.50KB/S").
  engine_.QueryTaskInfo(31, outputs);

  TaskInfoOutputs expected;
  expected.status_text = Gbk("完成");
  expected.error_text = Gbk("TaskId 非法");
  expected.file_name = Gbk("系统.gho");
  expected.total_text = "1.5GB";
  expected.downloaded_text = "1MB";
  expected.percent = 50.0f;
  expected.source_count = 12;
  expected.usable_source_count = 5;
  expected.origin_bytes_text = "4.88KB";
  expected.peer_bytes_text = "1GB";
  expected.mirror_bytes_text = "0.13KB";
  expected.speed_text = "1.50KB/S";
  expected.peer_speed_text = "2.00GB/S";
  expected.mirror_speed_text = "1.00MB/S";
  expected.creating_file = 2;
  expected.origin_usable = 1;
  expected.remaining_time = "291" + Gbk("：") + "4" + Gbk("：") + "53";
  EXPECT_EQ(outputs, expected);
  EXPECT_EQ(fake_engine::TheCalls().handles, std::vector<std::int32_t>{31});
}

TEST_F(TaskRecords, FailedQueryLeavesEveryOutputAsItWas) {
  fake_engine::TheCalls().info_record = FilledInfoRecord();
  // With result 0 the fake leaves the record alone, and every output must keep the value it had
  // before the call.
  fake_engine::TheCalls().result = 0;
  TaskInfoOutputs outputs;
  outputs.status_text = "before";
  outputs.percent = 12.5f;
  outputs.remaining_time = "x";
  outputs.origin_usable = -1;
  const TaskInfoOutputs before = outputs;

  engine_.QueryTaskInfo(0, outputs);

  EXPECT_EQ(outputs, before);
  EXPECT_EQ(fake_engine::TheCalls().handles, std::vector<std::int32_t>{0});
}

struct PercentCase {
  const char* name;
  float progress;
  float percent;
};

class Percent : public TaskRecords, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(Percent, IsProgressTimesHundred) {
  const PercentCase& c = GetParam();
  // Only the progress float is set; the percent is that value times 100, and each row is exact in
  // binary floating point.
  fake_engine::TheCalls().info_record = RecordWith(kInfoSize, {{1064, LittleEndian<float>(c.progress)}});
  TaskInfoOutputs outputs;
  engine_.QueryTaskInfo(1, outputs);
  EXPECT_EQ(outputs.percent, c.percent) << c.progress;
}

INSTANTIATE_TEST_SUITE_P(Progress, Percent,
                         ::testing::Values(PercentCase{"None", 0.0f, 0.0f}, PercentCase{"Half", 0.5f, 50.0f},
                                           PercentCase{"Whole", 1.0f, 100.0f},
                                           PercentCase{"three eighths", 0.375f, 37.5f}),
                         RowName());

TEST_F(TaskRecords, FileNameFillingItsWholeFieldEndsAtTheField) {
  // The 260 units fill the name field with no NUL, so the name must stop at the field's end and
  // not pick up "after" from offset 528.
  fake_engine::TheCalls().info_record =
      RecordWith(kInfoSize, {{8, Utf16Le(std::u16string(260, u'n'))}, {528, Utf16Le(u"after")}});
  TaskInfoOutputs outputs;
  engine_.QueryTaskInfo(1, outputs);
  EXPECT_EQ(outputs.file_name, std::string(260, 'n'));
}

}  // namespace
