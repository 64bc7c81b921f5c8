/*
 * Implements the shared fixture. Each test gets its own scratch folder from mkdtemp, removed with
 * everything in it when the test ends. MakeBody gives reproducible content, and MakeTask builds
 * DownloadTasks over curl with a quick retry policy. RunToEnd starts a task and waits up to 60
 * seconds for it.
 */
#include "download_engine/tests/transfer_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "download_engine/core/curl_http_source.h"

namespace transfer_test {

// The state is seeded from the version byte and advanced by one linear congruential step per byte;
// each byte is the state's top 8 bits. The same size and version always give the same body, while
// 'a' and 'b' give different seeds and so different bytes.
std::string MakeBody(std::size_t size, char version) {
  std::string body(size, '\0');
  std::uint32_t state = 2166136261u ^ static_cast<unsigned char>(version);
  for (char& c : body) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  return body;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that cannot be opened gives an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

std::unique_ptr<transfer::HttpSource> MakeCurlSource(int stall_seconds) {
  return std::make_unique<transfer::CurlHttpSource>(transfer::HttpLimits{5, stall_seconds});
}

TransferTest::TransferTest() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lanshi-transfer-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place in the buffer. Throwing stops the test before it can run
  // without a folder.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  dir_ = pattern;
}

TransferTest::~TransferTest() {
  std::filesystem::remove_all(dir_);
}

transfer::TaskRequest TransferTest::Request(const std::string& url, bool resume, std::string name) const {
  return transfer::TaskRequest{url, dir_, std::move(name), resume};
}

std::unique_ptr<transfer::DownloadTask> TransferTest::MakeTask(const transfer::TaskRequest& request,
                                                               int stall_seconds) const {
  // Four attempts with delays of tens of milliseconds.
  const transfer::RetryPolicy quick{4, std::chrono::milliseconds(10), std::chrono::milliseconds(40)};
  auto make_source = [stall_seconds] { return MakeCurlSource(stall_seconds); };
  return std::make_unique<transfer::DownloadTask>(request, make_source, quick);
}

transfer::TaskSnapshot TransferTest::RunToEnd(transfer::DownloadTask& task) const {
  EXPECT_TRUE(task.Start());
  // EXPECT instead of ASSERT: the snapshot is still returned when the wait times out, and the test
  // reports the timeout.
  EXPECT_TRUE(task.WaitUntilIdle(std::chrono::seconds(60)));
  return task.Snapshot();
}

}  // namespace transfer_test
