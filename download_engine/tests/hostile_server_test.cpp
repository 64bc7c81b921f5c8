// The transfer against a server that misbehaves, a disk that writes short and a second task on the
// same target: the target name holds exactly the served bytes or does not exist, and the bytes
// written so far are kept for the next run.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "common/tests/test_rows.h"
#include "download_engine/core/download_task.h"
#include "download_engine/core/part_meta.h"
#include "download_engine/tests/loopback_http_server.h"
#include "download_engine/tests/transfer_fixture.h"

namespace transfer_test {
namespace {

using transfer::TaskError;
using transfer::TaskStatus;

// kCut is at most how many body bytes a cut response carries, counted from where its range starts:
// a third of the 3 MiB body when the range starts at zero.
constexpr std::size_t kSize = 3 << 20;
constexpr std::int64_t kCut = 1 << 20;

// Each row pairs one way of misbehaving with whether the body the target must end up holding is
// the changed one.
struct HostileCase {
  const char* name;
  Misbehaviour misbehaviour;
  bool serves_changed_resource;  // the resource changes (same size) once the cut responses are over
};

class HostileServerTest : public TransferTest, public ::testing::WithParamInterface<HostileCase> {};

// The target must hold one whole version of the resource: for a changed resource, all of the
// second body, never the old body's first MiB followed by the rest of the new one.
TEST_P(HostileServerTest, TargetHoldsExactlyTheServedBytes) {
  const HostileCase& test = GetParam();
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  Misbehaviour misbehaviour = test.misbehaviour;
  // The changed body is set on this local copy before it is handed over, so the check below can
  // compare against it; the server switches to it once its count of cut responses reaches zero.
  if (test.serves_changed_resource) misbehaviour.changed_body = MakeBody(kSize, 'b');
  server.Misbehave(misbehaviour);
  auto task = MakeTask(Request(server.Url()));

  const auto end = RunToEnd(*task);

  EXPECT_EQ(end.status, TaskStatus::kDone);
  ASSERT_TRUE(std::filesystem::exists(Target()));
  EXPECT_TRUE(ReadWholeFile(Target()) == (test.serves_changed_resource ? misbehaviour.changed_body : body));
  // The total must be the full size, also for the rows framed without a Content-Length.
  EXPECT_EQ(end.total, static_cast<std::int64_t>(kSize));
}

// The first responses answers stop after kCut body bytes. cleanly matters only for chunked
// framing: the last chunk is still sent, so the cut body looks complete.
Misbehaviour Cut(Framing framing, int responses, bool cleanly = false) {
  return {.cut_after = kCut, .cut_cleanly = cleanly, .cut_responses = responses, .framing = framing};
}

// Only the last row keeps Content-Length framing; its single cut response is followed by a body
// whose ETag stays "v1" while only Last-Modified moves.
INSTANTIATE_TEST_SUITE_P(
    Misbehaviours, HostileServerTest,
    ::testing::Values(HostileCase{"NoLengthThenShortRange", Cut(Framing::kClose, 2), false},
                      HostileCase{"NoLengthAtAll", {.framing = Framing::kClose}, false},
                      HostileCase{"ChunkedBodyCut", Cut(Framing::kChunked, 2), false},
                      HostileCase{"ChunkedBodyEndedEarly", Cut(Framing::kChunked, 2, true), false},
                      HostileCase{"LastModifiedChangedBehindKeptEtag",
                                  {.cut_after = kCut, .cut_responses = 1, .keep_etag = true},
                                  true}),
    RowName());

// A body of unknown length that nothing can confirm: the server ignores the range asked for the
// bytes after it, or gives no validator to ask with. The task fails and names no file.
using UnconfirmableCase = NamedValue<Misbehaviour>;

class UnconfirmableLengthTest : public TransferTest,
                                public ::testing::WithParamInterface<UnconfirmableCase> {};

// Neither row cuts the body, so every response carries all kSize bytes; the failure cannot come
// from bytes the server withheld.
TEST_P(UnconfirmableLengthTest, FailsWithoutNamingTheFile) {
  LoopbackHttpServer server(MakeBody(kSize));
  server.Misbehave(GetParam().value);
  auto task = MakeTask(Request(server.Url()));
  const auto end = RunToEnd(*task);
  EXPECT_EQ(end.status, TaskStatus::kError);
  EXPECT_EQ(end.error, TaskError::kTimedOut);
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

INSTANTIATE_TEST_SUITE_P(
    Misbehaviours, UnconfirmableLengthTest,
    ::testing::Values(UnconfirmableCase{"RangeIgnored", {.ignore_ranges = true, .framing = Framing::kClose}},
                      UnconfirmableCase{"NoValidators", {.framing = Framing::kClose, .no_validators = true}}),
    RowName());

// A disk that writes only half of one buffer and then reports failure.
class ShortWriteOnce : public transfer::FileLayer {
 public:
  // Writes below kCut pass straight through. The first write at or past kCut puts half its bytes
  // on disk and reports failure. Example: 65536 bytes at offset kCut leave 32768 bytes written and
  // return -1. Every later call passes through, because exchange has already set the flag.
  std::int64_t WriteAt(std::intptr_t handle, const char* bytes, std::size_t count,
                       std::int64_t offset) const override {
    const auto& system = transfer::SystemFileLayer();
    if (offset < kCut || failed_.exchange(true)) return system.WriteAt(handle, bytes, count, offset);
    system.WriteAt(handle, bytes, count / 2, offset);
    return -1;
  }

 private:
  // Mutable so the const WriteAt can flip it; the atomic exchange lets exactly one call see false.
  mutable std::atomic<bool> failed_{false};
};

TEST_F(TransferTest, ShortWriteFailsTheRunAndTheNextRunCompletesTheSameBytes) {
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  const ShortWriteOnce disk;
  const transfer::RetryPolicy quick{4, std::chrono::milliseconds(10), std::chrono::milliseconds(40)};
  transfer::DownloadTask task(
      Request(server.Url()), [] { return MakeCurlSource(1); }, quick, nullptr, disk);

  const auto failed = RunToEnd(task);
  EXPECT_EQ(failed.status, TaskStatus::kError);
  EXPECT_EQ(failed.error, TaskError::kWriteFile);
  EXPECT_FALSE(std::filesystem::exists(Target()));
  // The sidecar outlives the failed run, and done reaches at least kCut because every write below
  // kCut succeeded.
  const auto meta = transfer::ReadPartMeta(Sidecar());
  ASSERT_TRUE(meta.has_value());
  EXPECT_GE(meta->done, kCut);  // the bytes before the failure are kept

  // The same task object runs again. It must ask from meta->done, rewriting the half buffer the
  // failed write left behind, and still produce the exact body.
  EXPECT_EQ(RunToEnd(task).status, TaskStatus::kDone);
  EXPECT_TRUE(ReadWholeFile(Target()) == body);
  EXPECT_EQ(server.Requests().back().range_start, meta->done);
}

TEST_F(TransferTest, SecondTaskOnATargetInUseIsRefusedAndLeavesTheFirstOnesFiles) {
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  // Stalling keeps the first task's connection open with no more bytes, so that task holds the
  // target without ending or passing kCut until it is stopped.
  server.Misbehave({.cut_after = kCut, .cut_by_stalling = true, .cut_responses = 1});
  auto first = MakeTask(Request(server.Url()), 30);
  ASSERT_TRUE(first->Start());
  while (first->Snapshot().done < kCut) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  auto second = MakeTask(Request(server.Url(), true));
  const auto refused = RunToEnd(*second);
  EXPECT_EQ(refused.status, TaskStatus::kError);
  EXPECT_EQ(refused.error, TaskError::kCreateFile);
  EXPECT_TRUE(std::filesystem::exists(Part()));
  EXPECT_TRUE(std::filesystem::exists(Sidecar()));

  first->RequestStop();
  // If the first task never goes idle, the test stops here rather than starting a third task on a
  // target still in use.
  ASSERT_TRUE(first->WaitUntilIdle(std::chrono::seconds(5)));
  auto third = MakeTask(Request(server.Url(), true));
  EXPECT_EQ(RunToEnd(*third).status, TaskStatus::kDone);
  EXPECT_TRUE(ReadWholeFile(Target()) == body);
  // The third task resuming at kCut shows that the refused second task left the first one's
  // partial bytes intact.
  EXPECT_EQ(server.Requests().back().range_start, kCut);
}

TEST_F(TransferTest, SidecarLeftHalfSavedByAKillDoesNotCostTheProgress) {
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  // The ETag kept here is the server's default, so a ranged request validated with it gets a 206.
  const transfer::PartMeta meta{server.Url(), "\"v1\"", "", static_cast<std::int64_t>(kSize), kCut};
  ASSERT_TRUE(transfer::WritePartMeta(Sidecar(), meta));
  const std::string text = transfer::PartMetaText(meta);
  // A half-written ".new" sidecar beside the complete one mimics a kill in the middle of replacing
  // it; the part file holds exactly the kCut bytes the complete sidecar records.
  std::ofstream(std::filesystem::path(Sidecar()) += ".new", std::ios::binary)
      << text.substr(0, text.size() / 2);
  std::ofstream(Part(), std::ios::binary) << body.substr(0, kCut);

  auto task = MakeTask(Request(server.Url(), true));
  EXPECT_EQ(RunToEnd(*task).status, TaskStatus::kDone);
  EXPECT_TRUE(ReadWholeFile(Target()) == body);
  // front() is the very first request, so the task resumed from the valid sidecar without fetching
  // the body from zero.
  EXPECT_EQ(server.Requests().front().range_start, kCut);
}

}  // namespace
}  // namespace transfer_test
