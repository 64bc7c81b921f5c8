// Downloads ADDRESS into FOLDER as image.gho, going on from the partial file an earlier run left.
// The randomized kill test ends it at random moments. Exits with 0 once the file is complete.
#include <cstdio>
#include <memory>

#include "download_engine/core/curl_http_source.h"
#include "download_engine/core/download_task.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  transfer::DownloadTask task(transfer::TaskRequest{argv[1], argv[2], "image.gho", true}, [] {
    return std::make_unique<transfer::CurlHttpSource>(transfer::HttpLimits{5, 5});
  });
  if (!task.Start()) return 1;
  while (!task.WaitUntilIdle(std::chrono::seconds(1))) {
  }
  const transfer::TaskSnapshot end = task.Snapshot();
  if (end.status == transfer::TaskStatus::kDone) return 0;
  std::fprintf(stderr, "transfer_kill_child: status %d error %d\n", static_cast<int>(end.status),
               static_cast<int>(end.error));
  return 1;
}
