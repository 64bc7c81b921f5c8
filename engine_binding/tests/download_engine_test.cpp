/*
 * Drives DownloadEngine against a fake engine installed before each test. Through the calls the
 * fake records, it checks that each method calls the expected export and passes handles, limits
 * and texts in the expected order and form. It also checks that the engine's results come back
 * unchanged. A second group checks the static text conversions and the unsigned widening of typed
 * values.
 */
#include "engine_binding/download_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/embedded.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "engine_binding/engine_binding.h"
#include "engine_binding/tests/fake_engine.h"

namespace {

// The binding is built with the fixture, before SetUp installs the fake. This works because the
// binding loads its library only at the first export lookup. Each test has its own binding, so
// cached exports do not carry over between tests.
class DownloadEngineCalls : public ::testing::Test {
 protected:
  void SetUp() override { fake_engine::Install(); }

  EngineBinding binding_{kEngineLibraryPath, EmbeddedFile("engine/xldl.dll")};
  DownloadEngine engine_{binding_};
};

// Each engine call by the name the engine exports it under.
using EngineCall = NamedValue<int (DownloadEngine::*)()>;
using TaskCall = NamedValue<int (DownloadEngine::*)(std::int32_t)>;
using Number = NamedValue<std::int32_t>;

const EngineCall kEngineCalls[] = {{"XL_Init", &DownloadEngine::Init},
                                   {"XL_InitAsyn", &DownloadEngine::InitAsyn},
                                   {"XL_UnInit", &DownloadEngine::UnInit}};
const TaskCall kTaskCalls[] = {{"XL_StartTask", &DownloadEngine::StartTask},
                               {"XL_StopTask", &DownloadEngine::StopTask},
                               {"XL_ForceStopTask", &DownloadEngine::ForceStopTask},
                               {"XL_DeleteTask", &DownloadEngine::DeleteTask}};
// Zero and negative values are included to show that none is altered on the way.
const Number kResults[] = {{"zero", 0}, {"one", 1}, {"minus five", -5}};
const Number kHandles[] = {{"no handle", 0}, {"large handle", 123456789}, {"negative handle", -2}};

class EngineResult : public DownloadEngineCalls,
                     public ::testing::WithParamInterface<RowPair<EngineCall, Number>> {};

// Each call-and-result pair from EveryPair runs once. The fake must record exactly one call, under
// that call's export name.
TEST_P(EngineResult, ComesBackUnchanged) {
  const EngineCall& call = *GetParam().first;
  const std::int32_t result = GetParam().second->value;
  fake_engine::TheCalls().result = result;
  EXPECT_EQ((engine_.*call.value)(), result);
  EXPECT_EQ(fake_engine::TheCalls().names, std::vector<std::string>{call.name});
}

INSTANTIATE_TEST_SUITE_P(CallsAndResults, EngineResult,
                         ::testing::ValuesIn(EveryPair(kEngineCalls, kResults)), RowName());

class TaskCallHandle : public DownloadEngineCalls,
                       public ::testing::WithParamInterface<RowPair<TaskCall, Number>> {};

TEST_P(TaskCallHandle, IsPassedOnAsItIs) {
  const TaskCall& call = *GetParam().first;
  const std::int32_t handle = GetParam().second->value;
  // The fake returns 0 for the zero handle and 9 otherwise, so the test can tell the engine's
  // result apart from the handle.
  fake_engine::TheCalls().result = handle == 0 ? 0 : 9;
  EXPECT_EQ((engine_.*call.value)(handle), handle == 0 ? 0 : 9);
  EXPECT_EQ(fake_engine::TheCalls().names, std::vector<std::string>{call.name});
  EXPECT_EQ(fake_engine::TheCalls().handles, std::vector<std::int32_t>{handle});
}

INSTANTIATE_TEST_SUITE_P(CallsAndHandles, TaskCallHandle,
                         ::testing::ValuesIn(EveryPair(kTaskCalls, kHandles)), RowName());

// The method takes the file name before the folder, yet the engine receives address, folder, then
// file name as UTF-16. kResume arrives as flag 1, and the fake's 7 comes back.
TEST_F(DownloadEngineCalls, TaskByAddressGivesFolderBeforeFileName) {
  EXPECT_EQ(engine_.CreateTaskByURL("http://a/b.gho", Gbk("系统.gho"), "D:\\dmrv", DownloadEngine::kResume),
            7);
  EXPECT_EQ(fake_engine::TheCalls().url_texts,
            (std::vector<std::u16string>{u"http://a/b.gho", u"D:\\dmrv", u"系统.gho"}));
  EXPECT_EQ(fake_engine::TheCalls().url_flag, 1);
}

// An empty file name and an empty folder are handed over as null addresses, which the fake records
// as "<null>".
TEST_F(DownloadEngineCalls, TaskByAddressHandsEmptyTextsAsNullAddresses) {
  engine_.CreateTaskByURL("http://a/b.gho", "", "", DownloadEngine::kStartAfresh);
  EXPECT_EQ(fake_engine::TheCalls().url_texts,
            (std::vector<std::u16string>{u"http://a/b.gho", u"<null>", u"<null>"}));
}

TEST_F(DownloadEngineCalls, SpeedLimitsArePassedInOrder) {
  engine_.SetSpeedLimit(300);
  engine_.SetUploadSpeedLimit(10, 20);
  EXPECT_EQ(fake_engine::TheCalls().names,
            (std::vector<std::string>{"XL_SetSpeedLimit", "XL_SetUploadSpeedLimit"}));
  // All three limits are recorded in call order: the download limit, then both upload values.
  EXPECT_EQ(fake_engine::TheCalls().limits, (std::vector<std::int32_t>{300, 10, 20}));
}

// The input is passed on as it is, along with a length of 256. The UTF-16 that the engine writes
// comes back as GBK.
TEST_F(DownloadEngineCalls, PrivateAddressComesBackAsText) {
  fake_engine::TheCalls().parse_output = u"http://a/系统.gho";
  EXPECT_EQ(engine_.ParsePrivateUrl("pa://QUFodHRwOi8v"), Gbk("http://a/系统.gho"));
  EXPECT_EQ(fake_engine::TheCalls().parse_input, "pa://QUFodHRwOi8v");
  EXPECT_EQ(fake_engine::TheCalls().parse_length, 256);
}

TEST_F(DownloadEngineCalls, PrivateAddressIsEmptyWhenTheEngineWritesNothing) {
  EXPECT_EQ(engine_.ParsePrivateUrl(""), "");
  // The empty input is handed over as a null address.
  EXPECT_EQ(fake_engine::TheCalls().parse_input, "<null>");
}

TEST_F(DownloadEngineCalls, PrivateAddressFillingTheWholeBufferIsReadToItsEnd) {
  fake_engine::TheCalls().parse_output = std::u16string(256, u'z');
  // An output with no NUL within its 256 units is read up to the end of the buffer and no further.
  EXPECT_EQ(engine_.ParsePrivateUrl("pa://x"), std::string(256, 'z'));
}

TEST_F(DownloadEngineCalls, CopiesCallTheSameEngine) {
  // A copy made by Copy calls through the same binding and the same fake.
  DownloadEngine copy = engine_.Copy();
  EXPECT_EQ(copy.Init(), 7);
  EXPECT_EQ(fake_engine::TheCalls().names, std::vector<std::string>{"XL_Init"});
}

TEST(DownloadEngineTexts, TextsBecomeNulTerminatedUtf16LittleEndian) {
  // 中 is U+4E2D, so its unit is written low byte first as 2D 4E, followed by 'a' and the two-byte
  // NUL. The empty text gives no bytes, not a lone NUL.
  EXPECT_EQ(DownloadEngine::TextToUtf16(Gbk("中a")), std::string("\x2D\x4E"
                                                                 "a\0\0\0",
                                                                 6));
  EXPECT_EQ(DownloadEngine::TextToUtf16(""), "");
}

struct EngineTextCase {
  const char* name;
  std::string utf16;
  std::string text;
};

class EngineTextsEnd : public ::testing::TestWithParam<EngineTextCase> {};

TEST_P(EngineTextsEnd, AtTheirFirstNul) {
  const EngineTextCase& c = GetParam();
  EXPECT_EQ(DownloadEngine::Utf16ToText(c.utf16), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    DownloadEngineTexts, EngineTextsEnd,
    ::testing::Values(EngineTextCase{"text before a NUL unit",
                                     std::string("\x2D\x4E"
                                                 "a\0\0\0b\0",
                                                 8),
                                     Gbk("中a")},
                      EngineTextCase{"text filling the buffer", std::string("a\0b\0", 4), "ab"},
                      EngineTextCase{"an odd last byte is no unit", std::string("a\0b", 3), "a"},
                      EngineTextCase{"Empty", "", ""}),
    RowName());

struct TypedValueCase {
  const char* name;
  std::int32_t value;
  std::int64_t widened;
};

class TypedValue : public ::testing::TestWithParam<TypedValueCase> {};

// ReadTypedValue reads the 32 bits as unsigned: -1 gives 4294967295 and INT32_MIN gives
// 2147483648.
TEST_P(TypedValue, IsTheUnsignedWidening) {
  const TypedValueCase& c = GetParam();
  EXPECT_EQ(DownloadEngine::ReadTypedValue(c.value), c.widened) << c.value;
}

INSTANTIATE_TEST_SUITE_P(DownloadEngineTexts, TypedValue,
                         ::testing::Values(TypedValueCase{"Zero", 0, 0}, TypedValueCase{"One", 1, 1},
                                           TypedValueCase{"minus one", -1, 4294967295},
                                           TypedValueCase{"Lowest", INT32_MIN, 2147483648},
                                           TypedValueCase{"Highest", INT32_MAX, 2147483647}),
                         RowName());

}  // namespace
