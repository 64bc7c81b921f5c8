/*
 * Drives TaskTable through its handle-based calls against a loopback HTTP server. A task is built
 * from a raw TaskParams record, started, polled with Query, stopped and resumed, throttled,
 * deleted, and finally reached through the encoded request path of AnswerRequest. The status
 * numbers these tests expect are 2 after Stop, 3 while downloading and 4 once complete.
 */
#include "download_engine/service/task_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "common/tests/test_rows.h"
#include "download_engine/core/curl_http_source.h"
#include "download_engine/service/engine_requests.h"
#include "download_engine/service/engine_wire.h"
#include "download_engine/service/utf16_field.h"
#include "download_engine/tests/loopback_http_server.h"
#include "download_engine/tests/transfer_fixture.h"

namespace transfer_test {
namespace {

using engine_service::EngineCall;
using engine_service::TaskTable;

// Each char is widened on its own, so only ASCII text converts unchanged.
std::u16string Utf16Of(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

class TaskTableTest : public TransferTest {
 protected:
  // Each task the table creates gets a new curl source with a 30-second stall limit. The retry
  // policy uses millisecond delays, so failing runs end quickly.
  TaskTableTest()
      : tasks_(
            [] {
              return std::make_unique<transfer::CurlHttpSource>(transfer::HttpLimits{5, 30});
            },
            transfer::RetryPolicy{3, std::chrono::milliseconds(10), std::chrono::milliseconds(20)}) {}

  // Builds a zeroed record that points at the scratch folder, with origin_only and resume set. The
  // record is heap-allocated and returned by pointer; callers dereference it.
  std::unique_ptr<TaskParams> Params(const std::string& url, const std::string& name = "image.gho") const {
    auto params = std::make_unique<TaskParams>();
    std::memset(params.get(), 0, sizeof(TaskParams));
    engine::PutFieldText(params->task_url, Utf16Of(url));
    engine::PutFieldText(params->save_dir, Utf16Of(dir_.string()));
    engine::PutFieldText(params->task_file_name, Utf16Of(name));
    params->reserved_count = 10;
    params->origin_only = 1;
    params->resume = 1;
    return params;
  }

  // Queries until the status is no longer "downloading" (or the condition holds).
  TaskInfo QueryUntil(std::uint32_t handle, bool (*done)(const TaskInfo&)) {
    // The loop polls up to 3000 times at 10 ms intervals, about 30 seconds. If the condition never
    // holds, it returns the last info instead of hanging, so the caller's expectations fail.
    TaskInfo info{};
    for (int i = 0; i < 3000; ++i) {
      // A fresh zeroed TaskInfo for each query keeps fields from an earlier answer from lingering.
      info = TaskInfo{};
      EXPECT_EQ(tasks_.Query(handle, info), 1);
      if (done(info)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return info;
  }
  // Any status other than 3 (downloading) counts as ended, whether the task finished, stopped or
  // failed.
  static bool Ended(const TaskInfo& info) { return info.task_status != 3; }

  TaskTable tasks_;
};

// The body is 2 << 20 = 2097152 bytes. total_size, downloaded and origin_bytes must all equal it,
// and progress must be 1.0.
TEST_F(TaskTableTest, DownloadsATaskMadeFromItsRecord) {
  const std::string body = MakeBody(2 << 20);
  LoopbackHttpServer server(body);
  const std::uint32_t handle = tasks_.Create(*Params(server.Url()));
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(tasks_.Start(handle), 1);
  const TaskInfo info = QueryUntil(handle, Ended);
  EXPECT_EQ(info.task_status, 4);
  EXPECT_EQ(info.error_code, 0);
  EXPECT_EQ(engine_service::FieldText(info.info_file_name), u"image.gho");
  EXPECT_EQ(info.total_size, 2 << 20);
  EXPECT_EQ(info.downloaded, 2 << 20);
  EXPECT_EQ(info.origin_bytes, 2 << 20);
  EXPECT_FLOAT_EQ(info.progress, 1.0f);
  EXPECT_EQ(ReadWholeFile(Target()), body);
  EXPECT_EQ(tasks_.Start(handle), 0);  // a finished task does not start again
}

using Handle = NamedValue<std::uint32_t>;

class TaskTableHandleTest : public TaskTableTest, public ::testing::WithParamInterface<Handle> {};

// A fresh table holds no tasks, so 0, 1, 77 and 0xFFFFFFFF are all unknown. Every call returns 0,
// and Query leaves the zeroed info as it was.
TEST_P(TaskTableHandleTest, IsRefusedHarmlessly) {
  const std::uint32_t handle = GetParam().value;
  TaskInfo info{};
  EXPECT_EQ(tasks_.Start(handle), 0);
  EXPECT_EQ(tasks_.Stop(handle), 0);
  EXPECT_EQ(tasks_.ForceStop(handle), 0);
  EXPECT_EQ(tasks_.Delete(handle), 0);
  EXPECT_EQ(tasks_.Query(handle, info), 0);
  EXPECT_EQ(info.task_status, 0);
  EXPECT_EQ(info.total_size, 0);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndUnknown, TaskTableHandleTest,
                         ::testing::Values(Handle{"Zero", 0u}, Handle{"One", 1u}, Handle{"Unknown", 77u},
                                           Handle{"Largest", 0xFFFFFFFFu}),
                         RowName());

TEST_F(TaskTableTest, StoppedTaskContinuesWhereItStopped) {
  const std::string body = MakeBody(3 << 20);
  LoopbackHttpServer server(body);
  // The server stalls its first response after 1 MiB, so the first run cannot finish on its own.
  server.Misbehave({.cut_after = 1 << 20, .cut_by_stalling = true, .cut_responses = 1});
  const std::uint32_t handle = tasks_.Create(*Params(server.Url()));
  ASSERT_EQ(tasks_.Start(handle), 1);
  QueryUntil(handle, [](const TaskInfo& info) { return info.downloaded >= (1 << 20); });
  // While the download is unfinished only the .part file exists, and the target name appears only
  // once it is complete.
  EXPECT_FALSE(std::filesystem::exists(Target()));

  EXPECT_EQ(tasks_.Stop(handle), 1);
  TaskInfo info{};
  ASSERT_EQ(tasks_.Query(handle, info), 1);
  EXPECT_EQ(info.task_status, 2);
  EXPECT_EQ(info.speed, 0);

  EXPECT_EQ(tasks_.Start(handle), 1);
  EXPECT_EQ(QueryUntil(handle, Ended).task_status, 4);
  EXPECT_EQ(ReadWholeFile(Target()), body);
  // The resumed run asks for the range starting at 1 << 20 = 1048576, the byte where the first run
  // stopped.
  EXPECT_EQ(server.Requests().back().range_start, 1 << 20);
}

TEST_F(TaskTableTest, SpeedLimitHoldsTheDownloadBackUntilLifted) {
  const std::string body = MakeBody(3 << 20);
  LoopbackHttpServer server(body);
  // The limit is set before the task exists, so it holds from the task's first byte.
  EXPECT_EQ(tasks_.SetSpeedLimit(100), 1);
  const std::uint32_t handle = tasks_.Create(*Params(server.Url()));
  ASSERT_EQ(tasks_.Start(handle), 1);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  TaskInfo info{};
  ASSERT_EQ(tasks_.Query(handle, info), 1);
  EXPECT_EQ(info.task_status, 3);
  EXPECT_LT(info.downloaded, 1 << 20);  // at 100 KB/s at most one receive buffer plus 100 KB
  // A limit of 0 lifts the throttle, and the running task must then finish without being
  // restarted.
  EXPECT_EQ(tasks_.SetSpeedLimit(0), 1);
  EXPECT_EQ(QueryUntil(handle, Ended).task_status, 4);
}

TEST_F(TaskTableTest, DeleteTempFileRemovesThePartialFileAndItsSidecar) {
  std::ofstream(Part()) << "partial";
  std::ofstream(Sidecar()) << "meta";
  std::ofstream(Target()) << "complete";
  // Only the .part file and its .part.meta sidecar go; the completed target stays.
  EXPECT_EQ(tasks_.DeleteTempFile(*Params("http://127.0.0.1:1/x")), 1);
  EXPECT_FALSE(std::filesystem::exists(Part()));
  EXPECT_FALSE(std::filesystem::exists(Sidecar()));
  EXPECT_TRUE(std::filesystem::exists(Target()));
  // A file name that climbs out of the save folder with "../" is refused with 0.
  EXPECT_EQ(tasks_.DeleteTempFile(*Params("http://127.0.0.1:1/x", "../image.gho")), 0);
}

TEST_F(TaskTableTest, DeletedTaskIsForgotten) {
  LoopbackHttpServer server(MakeBody(1000));
  const std::uint32_t first = tasks_.Create(*Params(server.Url()));
  const std::uint32_t second = tasks_.Create(*Params(server.Url(), "other.gho"));
  // Two tasks for the same URL but different names get distinct handles, and deleting one leaves
  // the other queryable.
  EXPECT_NE(first, second);
  EXPECT_EQ(tasks_.Delete(first), 1);
  TaskInfo info{};
  EXPECT_EQ(tasks_.Query(first, info), 0);
  EXPECT_EQ(tasks_.Query(second, info), 1);
}

// The host's side of the messages: requests in, replies out.
TEST_F(TaskTableTest, AnswersEncodedRequests) {
  const auto params = Params("http://127.0.0.1:1/x");
  // The request payload is the raw bytes of the whole TaskParams record.
  const std::string record(reinterpret_cast<const char*>(params.get()), sizeof(TaskParams));
  // ask encodes a request, has the same table answer it and decodes the reply, as the host does
  // for a pipe client.
  auto ask = [this](const engine_service::EngineRequest& request) {
    return engine_service::DecodeReply(
        engine_service::AnswerRequest(tasks_, engine_service::EncodeRequest(request)));
  };
  const auto created = ask({EngineCall::kCreateTask, 0, 0, record});
  ASSERT_TRUE(created.has_value());
  EXPECT_NE(created->result, 0);
  // The create reply's result is the new task's handle.
  const auto queried = ask({EngineCall::kQueryTaskInfo, static_cast<std::uint32_t>(created->result)});
  ASSERT_TRUE(queried.has_value());
  EXPECT_EQ(queried->result, 1);
  ASSERT_EQ(queried->record.size(), sizeof(TaskInfo));
  // An unknown handle still gets a decodable reply, but its record is empty.
  EXPECT_EQ(ask({EngineCall::kQueryTaskInfo, 999})->record.size(), 0u);
  // A record one byte short of sizeof(TaskParams) is refused with result 0.
  EXPECT_EQ(ask({EngineCall::kCreateTask, 0, 0, record.substr(1)})->result, 0);
  EXPECT_EQ(ask({EngineCall::kPing})->result, 1);
  // Hand-written raw requests not produced by EncodeRequest still get a decodable reply with
  // result 0.
  EXPECT_EQ(engine_service::DecodeReply(engine_service::AnswerRequest(tasks_, "\x63\0\0\0\0\0\0\0\0\0\0\0"))
                ->result,
            0);
  EXPECT_EQ(engine_service::DecodeReply(engine_service::AnswerRequest(tasks_, "\1\0"))->result, 0);
}

}  // namespace
}  // namespace transfer_test
