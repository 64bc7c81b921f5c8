/*
 * Runs download tasks against a loopback HTTP server that can cut, stall, ignore ranges or change
 * its body. Each test checks the files left in the fixture's folder and the requests the server
 * saw. Cut and stopped transfers must resume through a Range request guarded by If-Range, or start
 * over when the server's version has changed. A sidecar beside the partial file records what an
 * earlier run had. Refused file names, addresses and error statuses must end the task with a
 * specific error and leave the folder empty.
 */
#include "download_engine/core/download_task.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "common/tests/test_rows.h"
#include "download_engine/core/boot_identity.h"
#include "download_engine/core/file_name_check.h"
#include "download_engine/core/part_meta.h"
#include "download_engine/tests/loopback_http_server.h"
#include "download_engine/tests/transfer_fixture.h"

namespace transfer_test {
namespace {

using transfer::TaskError;
using transfer::TaskStatus;

// The size is 3 MiB plus 123 bytes (3145851) and the cut comes after 1 MiB plus 7 bytes (1048583),
// so neither is a whole number of MiB.
constexpr std::size_t kSize = (3 << 20) + 123;
constexpr std::int64_t kCut = (1 << 20) + 7;

// Sums the body bytes of every response; a resume that fetched each byte once gives exactly kSize.
std::int64_t BytesSent(const std::vector<ServedRequest>& requests) {
  std::int64_t sent = 0;
  for (const auto& request : requests) sent += request.body_bytes_sent;
  return sent;
}

TEST_F(TransferTest, DownloadsTheWholeResourceAndLeavesOnlyTheTarget) {
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  auto task = MakeTask(Request(server.Url()));
  const auto end = RunToEnd(*task);
  EXPECT_EQ(end.status, TaskStatus::kDone);
  EXPECT_EQ(end.total, static_cast<std::int64_t>(kSize));
  EXPECT_EQ(end.done, static_cast<std::int64_t>(kSize));
  EXPECT_FLOAT_EQ(end.progress, 1.0f);
  EXPECT_EQ(ReadWholeFile(Target()), body);
  EXPECT_FALSE(std::filesystem::exists(Part()));
  EXPECT_FALSE(std::filesystem::exists(Sidecar()));
  // A single request: the whole body came in one response with no retry.
  EXPECT_EQ(server.Requests().size(), 1u);
}

// A transfer cut short by the server, and what the next request must look like.
struct CutCase {
  const char* name;
  Misbehaviour misbehaviour;
  std::vector<int> statuses;     // of every request, in order
  bool resumed;                  // the second request continued from the cut with If-Range
  bool serves_changed_resource;  // the file ends up as the new version
};

class CutTransferTest : public TransferTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutTransferTest, EndsWithTheServedVersionComplete) {
  const CutCase& test = GetParam();
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  Misbehaviour misbehaviour = test.misbehaviour;
  // The changed version is 1000 bytes shorter and filled with 'b', so the target shows which
  // version was kept.
  if (test.serves_changed_resource) misbehaviour.changed_body = MakeBody(kSize - 1000, 'b');
  server.Misbehave(misbehaviour);
  auto task = MakeTask(Request(server.Url()));

  const auto end = RunToEnd(*task);

  ASSERT_EQ(end.status, TaskStatus::kDone);
  EXPECT_EQ(ReadWholeFile(Target()), test.serves_changed_resource ? misbehaviour.changed_body : body);
  const auto requests = server.Requests();
  std::vector<int> statuses;
  for (const auto& request : requests) statuses.push_back(request.status);
  EXPECT_EQ(statuses, test.statuses);
  if (test.resumed) {
    EXPECT_EQ(requests[1].range_start, kCut);
    EXPECT_EQ(requests[1].if_range, "\"v1\"");
    // Only the bytes after the cut were sent again: 1048583 before it plus 2097268 after it.
    EXPECT_EQ(BytesSent(requests), static_cast<std::int64_t>(kSize));
  }
}

// One response is cut after kCut bytes, either by dropping the connection or, with stall, by
// sending nothing more.
Misbehaviour CutOnce(bool stall = false) {
  return {.cut_after = kCut, .cut_by_stalling = stall, .cut_responses = 1};
}
Misbehaviour With(Misbehaviour m, bool ignore_ranges, bool ignore_if_range) {
  m.ignore_ranges = ignore_ranges;
  m.ignore_if_range = ignore_if_range;
  return m;
}

// IgnoredRangeRestarts and ChangedEtagRestarts get a full 200 on the second request.
// PartOfChangedVersionRefused gets a 206 of the changed version despite If-Range, which the task
// must reject before fetching again from the start.
INSTANTIATE_TEST_SUITE_P(
    Cuts, CutTransferTest,
    ::testing::Values(
        CutCase{"DropResumes", CutOnce(), {200, 206}, true, false},
        CutCase{"StallResumes", CutOnce(true), {200, 206}, true, false},
        CutCase{"IgnoredRangeRestarts", With(CutOnce(), true, false), {200, 200}, false, false},
        CutCase{"ChangedEtagRestarts", CutOnce(), {200, 200}, false, true},
        CutCase{"PartOfChangedVersionRefused", With(CutOnce(), false, true), {200, 206, 200}, false, true}),
    RowName());

// A resource without an ETag is resumed by its Last-Modified date.
TEST_F(TransferTest, CutResourceWithOnlyADateResumesWithTheDate) {
  const std::string body = MakeBody(kSize);
  // The empty second argument leaves out the ETag, so If-Range must carry the Last-Modified text
  // that the sidecar holds.
  LoopbackHttpServer server(body, "");
  server.Misbehave(CutOnce());
  auto task = MakeTask(Request(server.Url()));

  ASSERT_EQ(RunToEnd(*task).status, TaskStatus::kDone);
  EXPECT_EQ(ReadWholeFile(Target()), body);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].status, 206);
  EXPECT_EQ(requests[1].range_start, kCut);
  EXPECT_EQ(requests[1].if_range, "Mon, 07 Dec 2026 10:00:00 GMT");
  EXPECT_EQ(BytesSent(requests), static_cast<std::int64_t>(kSize));
}

TEST_F(TransferTest, StopKeepsThePartialFileAndALaterTaskResumesFromIt) {
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  server.Misbehave(CutOnce(true));
  auto first = MakeTask(Request(server.Url()), 30);
  ASSERT_TRUE(first->Start());
  while (first->Snapshot().done < kCut) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The server stalls after kCut, so after the wait above the task is still downloading and stays
  // that way until it is stopped.
  EXPECT_EQ(first->Snapshot().status, TaskStatus::kDownloading);
  EXPECT_FALSE(std::filesystem::exists(Target()));
  EXPECT_TRUE(std::filesystem::exists(Part()));

  first->RequestStop();
  ASSERT_TRUE(first->WaitUntilIdle(std::chrono::seconds(5)));
  EXPECT_EQ(first->Snapshot().status, TaskStatus::kStopped);
  EXPECT_FALSE(std::filesystem::exists(Target()));
  const auto meta = transfer::ReadPartMeta(Sidecar());
  ASSERT_TRUE(meta.has_value());
  // The sidecar records the address, ETag, date, total, the bytes done at the cut and this boot's
  // identity.
  EXPECT_EQ(*meta,
            (transfer::PartMeta{server.Url(), "\"v1\"", "Mon, 07 Dec 2026 10:00:00 GMT",
                                static_cast<std::int64_t>(kSize), kCut, transfer::ThisBootIdentity()}));

  // Same address with resume asked, so the second task continues from kCut rather than from 0.
  auto second = MakeTask(Request(server.Url(), true));
  EXPECT_EQ(RunToEnd(*second).status, TaskStatus::kDone);
  EXPECT_EQ(ReadWholeFile(Target()), body);
  EXPECT_EQ(server.Requests().back().range_start, kCut);
  // received counts only this task's bytes: 3145851 - 1048583 = 2097268.
  EXPECT_EQ(second->Snapshot().received, static_cast<std::int64_t>(kSize) - kCut);
}

// A server that stops sending validators: the partial file is started over with its bytes, which
// nothing could resume, so the sidecar of the version before does not stay to count them.
TEST_F(TransferTest, NoSidecarIsLeftForAVersionWithoutValidators) {
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  // A sidecar of an older version "v0", with kCut bytes of 'x' in the partial file; the first
  // request must be answered with a full 200 rather than resuming from it.
  const transfer::PartMeta before{server.Url(), "\"v0\"", "", static_cast<std::int64_t>(kSize), kCut};
  ASSERT_TRUE(transfer::WritePartMeta(Sidecar(), before));
  std::ofstream(Part(), std::ios::binary) << std::string(kCut, 'x');
  Misbehaviour misbehaviour = CutOnce(true);
  misbehaviour.cut_after = kCut + 1000;
  misbehaviour.no_validators = true;
  server.Misbehave(misbehaviour);

  auto task = MakeTask(Request(server.Url(), true), 30);
  ASSERT_TRUE(task->Start());
  while (task->Snapshot().done < kCut + 1000) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Stopping after kCut + 1000 bytes of the new body leaves a partial file whose bytes the old
  // sidecar must not describe.
  task->RequestStop();
  ASSERT_TRUE(task->WaitUntilIdle(std::chrono::seconds(5)));
  EXPECT_EQ(server.Requests().front().status, 200);
  EXPECT_FALSE(std::filesystem::exists(Sidecar()));
}

// A partial file left by an earlier run, and the first request a resuming task makes.
struct EarlierPartCase {
  const char* name;
  transfer::PartMeta meta;  // url "" stands for the server's address, boot "this" for this start
  bool resume;
  std::vector<std::int64_t> range_starts;
  std::int64_t written_beyond_count = 0;  // the partial file holds these bytes more than meta.done
};

class EarlierPartTest : public TransferTest, public ::testing::WithParamInterface<EarlierPartCase> {};

TEST_P(EarlierPartTest, IsUsedOnlyWhenItMatches) {
  const EarlierPartCase& test = GetParam();
  const std::string body = MakeBody(kSize);
  LoopbackHttpServer server(body);
  transfer::PartMeta meta = test.meta;
  // An empty url or a boot of "this" in a row is filled in here, because neither value is known
  // when the rows are built.
  if (meta.url.empty()) meta.url = server.Url();
  if (meta.boot == "this") {
    meta.boot = transfer::ThisBootIdentity();
    if (meta.boot.empty()) GTEST_SKIP() << "this system does not tell its start";
  }
  ASSERT_TRUE(transfer::WritePartMeta(Sidecar(), meta));
  // The partial file holds meta.done plus written_beyond_count bytes of the real body; for
  // PastTheEnd, where that exceeds the body, the rest is padded with 'x'.
  const auto written = static_cast<std::size_t>(meta.done + test.written_beyond_count);
  std::string earlier = body.substr(0, written);
  if (earlier.size() < written) earlier.resize(written, 'x');
  std::ofstream(Part(), std::ios::binary) << earlier;

  auto task = MakeTask(Request(server.Url(), test.resume));
  ASSERT_EQ(RunToEnd(*task).status, TaskStatus::kDone);
  EXPECT_EQ(ReadWholeFile(Target()), body);
  std::vector<std::int64_t> starts;
  for (const auto& request : server.Requests()) starts.push_back(request.range_start);
  EXPECT_EQ(starts, test.range_starts);
}

const std::int64_t kTotal = static_cast<std::int64_t>(kSize);
// -1 appears where the task fetches from the start, as when resume is not asked. ThisStart resumes
// at 5000 + 4000 = 9000, and ThisStartWholeFile already holds every byte, so it makes no request.
// PastTheEnd first asks from kTotal + 10 and then starts over.
INSTANTIATE_TEST_SUITE_P(
    Parts, EarlierPartTest,
    ::testing::Values(
        EarlierPartCase{"Matching", {"", "\"v1\"", "", kTotal, 5000}, true, {5000}},
        EarlierPartCase{"ResumeNotAsked", {"", "\"v1\"", "", kTotal, 5000}, false, {-1}},
        EarlierPartCase{"OtherAddress", {"http://127.0.0.1:1/x", "\"v1\"", "", kTotal, 5000}, true, {-1}},
        EarlierPartCase{"NoValidator", {"", "", "", kTotal, 5000}, true, {-1}},
        EarlierPartCase{
            "PastTheEnd", {"", "\"v1\"", "", kTotal + 5000, kTotal + 10}, true, {kTotal + 10, -1}},
        // Bytes a run killed in this start of the system wrote beyond its count are kept; those
        // of another start, or of a sidecar that does not tell, are fetched again.
        EarlierPartCase{"ThisStart", {"", "\"v1\"", "", kTotal, 5000, "this"}, true, {9000}, 4000},
        EarlierPartCase{
            "ThisStartWholeFile", {"", "\"v1\"", "", kTotal, 5000, "this"}, true, {}, kTotal - 5000},
        EarlierPartCase{"AnotherStart", {"", "\"v1\"", "", kTotal, 5000, "another"}, true, {5000}, 4000},
        EarlierPartCase{"StartNotKept", {"", "\"v1\"", "", kTotal, 5000}, true, {5000}, 4000}),
    RowName());

TEST_F(TransferTest, MissingResourceIsAnErrorWithoutRetriesOrFiles) {
  LoopbackHttpServer server(MakeBody(1000));
  // A 404 must end the task at once as a bad address, with no retry and nothing created in the
  // folder.
  server.Misbehave({.fixed_status = 404});
  auto task = MakeTask(Request(server.Url()));
  const auto end = RunToEnd(*task);
  EXPECT_EQ(end.status, TaskStatus::kError);
  EXPECT_EQ(end.error, TaskError::kBadAddress);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(TransferTest, ServerErrorsAreRetriedThenReported) {
  LoopbackHttpServer server(MakeBody(1000));
  server.Misbehave({.fixed_status = 503});
  auto task = MakeTask(Request(server.Url()));
  const auto end = RunToEnd(*task);
  EXPECT_EQ(end.status, TaskStatus::kError);
  EXPECT_EQ(end.error, TaskError::kTimedOut);
  // Four requests: the first one plus the retries allowed to the task, after which the 503 is
  // reported as timed out.
  EXPECT_EQ(server.Requests().size(), 4u);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

using FileNameRow = NamedValue<const char*>;

class RefusedFileNameTest : public TransferTest, public ::testing::WithParamInterface<FileNameRow> {};

TEST_P(RefusedFileNameTest, IsOutsideTheSaveFolder) {
  LoopbackHttpServer server(MakeBody(1000));
  auto task = MakeTask(Request(server.Url(), false, GetParam().value));
  const auto end = RunToEnd(*task);
  EXPECT_EQ(end.status, TaskStatus::kError);
  EXPECT_EQ(end.error, TaskError::kCreateFile);
  // The name is refused before any request is made, so the server sees none and the folder stays
  // empty.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// Device names are refused with any extension, trailing dots or blanks, and so are names with a
// folder part or a drive prefix.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedFileNameTest,
    ::testing::Values(
        FileNameRow{"Empty", ""}, FileNameRow{"Dot", "."}, FileNameRow{"TwoDots", ".."},
        FileNameRow{"ParentFolder", "../x.gho"}, FileNameRow{"SubFolderBySlash", "sub/x.gho"},
        FileNameRow{"SubFolderByBackslash", "sub\\x.gho"}, FileNameRow{"DriveRelative", "C:x.gho"},
        FileNameRow{"FullPath", "D:\\x.gho"}, FileNameRow{"ConWithExtension", "CON.gho"},
        FileNameRow{"Nul", "nul"}, FileNameRow{"Com1WithTwoExtensions", "COM1.gho.part"},
        FileNameRow{"AuxWithBlankBeforeExtension", "aux .gho"},
        FileNameRow{"Lpt9WithTwoExtensions", "LPT9.a.b"}, FileNameRow{"ConWithTrailingDots", "con.."},
        FileNameRow{"PrnWithBlanksAroundDot", "Prn . gho"}, FileNameRow{"Com5WithTrailingBlank", "com5 "}),
    RowName());

class PlainFileNameTest : public ::testing::TestWithParam<FileNameRow> {};

TEST_P(PlainFileNameTest, IsAcceptedThoughItBeginsLikeADevice) {
  EXPECT_TRUE(transfer::IsPlainFileName(GetParam().value)) << GetParam().value;
}

// Only the exact device names are reserved: CONSOLE, COM10 and LPT0 are other names, and a device
// name used as an extension is allowed.
INSTANTIATE_TEST_SUITE_P(Names, PlainFileNameTest,
                         ::testing::Values(FileNameRow{"Plain", "image.gho"},
                                           FileNameRow{"ConsoleWithExtension", "CONSOLE.gho"},
                                           FileNameRow{"Com10WithExtension", "COM10.gho"},
                                           FileNameRow{"Lpt0WithExtension", "LPT0.gho"},
                                           FileNameRow{"NulPrefix", "nul_image.gho"},
                                           FileNameRow{"DeviceAsExtension", "a.con"}),
                         RowName());

using AddressRow = NamedValue<const char*>;

class UnfetchableAddressTest : public TransferTest, public ::testing::WithParamInterface<AddressRow> {};

TEST_P(UnfetchableAddressTest, IsRefused) {
  auto task = MakeTask(Request(GetParam().value));
  const auto end = RunToEnd(*task);
  EXPECT_EQ(end.status, TaskStatus::kError);
  EXPECT_EQ(end.error, TaskError::kBadAddress);
}

INSTANTIATE_TEST_SUITE_P(Addresses, UnfetchableAddressTest,
                         ::testing::Values(AddressRow{"Empty", ""}, AddressRow{"Ftp", "ftp://127.0.0.1/x"},
                                           AddressRow{"NoHost", "http://"},
                                           AddressRow{"EmptyHost", "http:///x"},
                                           AddressRow{"BlankInPath", "http://host/a b"}),
                         RowName());

}  // namespace
}  // namespace transfer_test
