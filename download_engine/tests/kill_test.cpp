// A download killed again and again at random moments: every run goes on from what the killed
// ones left, and the file finally named holds exactly the served bytes. LANSHI_KILL_ROUNDS sets
// the number of kills (scripts/bench-engine runs many).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

#include "common/sha256.h"
#include "download_engine/core/boot_identity.h"
#include "download_engine/tests/loopback_http_server.h"
#include "download_engine/tests/transfer_fixture.h"

namespace transfer_test {
namespace {

constexpr std::size_t kSize = 32 << 20;
// The system runs on after a kill, so every byte the killed run wrote is still in the file and the
// next run keeps them all, also those its count had not reached yet. (What the sockets held when
// the run was killed was never written, so it is not counted: loopback buffers can be larger than
// the whole file.) A system that does not tell its start gets only the count kept, which lags the
// writes by up to 67 MiB: more than this whole file.
std::int64_t MostWrittenTwicePerKill() {
  return transfer::ThisBootIdentity().empty() ? std::int64_t{67} << 20 : 0;
}
constexpr auto kKillingTime = std::chrono::seconds(120);

int KillRounds() {
  const char* rounds = std::getenv("LANSHI_KILL_ROUNDS");
  return rounds != nullptr ? std::atoi(rounds) : 6;
}

pid_t StartChild(const std::string& url, const std::filesystem::path& dir) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(LANSHI_KILL_CHILD, LANSHI_KILL_CHILD, url.c_str(), dir.c_str(), nullptr);
    ::_exit(127);
  }
  return pid;
}

// A moment to kill a run: once the partial file has grown past bytes, and then after a pause.
struct KillMoment {
  std::int64_t bytes;
  std::chrono::microseconds pause;
};

// The child's exit code; -1 when it was killed. Without a moment it runs to its end.
int EndChild(pid_t pid, const std::filesystem::path& part, std::optional<KillMoment> moment) {
  int status = 0;
  bool ended = false;
  while (moment && !ended) {
    std::error_code absent;
    const auto size = std::filesystem::file_size(part, absent);
    if (!absent && static_cast<std::int64_t>(size) >= moment->bytes) break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
  }
  if (moment && !ended) {
    std::this_thread::sleep_for(moment->pause);
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) ::kill(pid, SIGKILL);
  }
  if (!ended) ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using KillTest = TransferTest;

std::int64_t PartSize(const std::filesystem::path& part) {
  std::error_code absent;
  const auto size = std::filesystem::file_size(part, absent);
  return absent ? 0 : static_cast<std::int64_t>(size);
}

// A size between the partial file's and the whole.
std::int64_t RandomBytesAhead(const std::filesystem::path& part, std::mt19937& random) {
  return std::uniform_int_distribution<std::int64_t>(PartSize(part),
                                                     static_cast<std::int64_t>(kSize))(random);
}

// What the run after a kill asks for again of what the killed run had written.
std::int64_t WrittenTwice(std::int64_t written_at_kill, const ServedRequest& next_request) {
  const std::int64_t resumed_at = std::max<std::int64_t>(next_request.range_start, 0);
  return std::max<std::int64_t>(written_at_kill - resumed_at, 0);
}

// Kills runs of the download until it is complete; then the file starts over, until enough kills.
TEST_F(KillTest, EveryKilledRunGoesOnAndTheFileEndsIdentical) {
  const std::string body = MakeBody(kSize);
  const Sha256Digest digest = Sha256(body);
  LoopbackHttpServer server(body);
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pause_us(0, 20000);
  int kills = 0;
  int downloads = 0;
  const auto until = std::chrono::steady_clock::now() + kKillingTime;
  bool killing = true;
  std::int64_t written_at_kill = -1;  // the partial file's size when the run before was killed; -1 when not
  std::int64_t written_twice = 0;
  while (killing || std::filesystem::exists(Part())) {
    killing = kills < KillRounds() && std::chrono::steady_clock::now() < until;
    std::optional<KillMoment> kill_at;
    if (killing)
      kill_at = KillMoment{RandomBytesAhead(Part(), random), std::chrono::microseconds(pause_us(random))};
    const std::size_t first_request = server.Requests().size();
    const int exit = EndChild(StartChild(server.Url(), dir_), Part(), kill_at);
    if (written_at_kill >= 0 && server.Requests().size() > first_request) {
      const std::int64_t twice = WrittenTwice(written_at_kill, server.Requests()[first_request]);
      EXPECT_LE(twice, MostWrittenTwicePerKill()) << "seed " << seed;
      written_twice += twice;
    }
    written_at_kill = -1;
    if (exit == -1) {
      ++kills;
      written_at_kill = PartSize(Part());
      continue;
    }
    ASSERT_EQ(exit, 0) << "seed " << seed;
    ASSERT_TRUE(Sha256(ReadWholeFile(Target())) == digest) << "seed " << seed;
    std::filesystem::remove(Target());
    ++downloads;
  }
  std::printf("%d kills over %d downloads, %.2f MiB written twice per kill\n", kills, downloads,
              kills > 0 ? static_cast<double>(written_twice) / kills / 1048576 : 0.0);
}

}  // namespace
}  // namespace transfer_test
