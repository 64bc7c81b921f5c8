// Downloads one address with the transfer core (curl backend) and prints what it took:
//   engine_bench URL OUTPUT_FILE
// prints "bytes=N seconds=S peak_rss_kib=K cpu_seconds=C status=T error=E" (the task's ending)
// and ends with 0 when the download completed.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "download_engine/core/curl_http_source.h"
#include "download_engine/core/download_task.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: engine_bench URL OUTPUT_FILE\n");
    return 2;
  }
  const std::filesystem::path output = std::filesystem::absolute(argv[2]);
  transfer::DownloadTask task({argv[1], output.parent_path(), output.filename(), false},
                              [] { return std::make_unique<transfer::CurlHttpSource>(); });
  const auto start = std::chrono::steady_clock::now();
  task.Start();
  task.WaitUntilIdle(std::chrono::hours(1));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const transfer::TaskSnapshot end = task.Snapshot();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                             static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::printf("bytes=%lld seconds=%.3f peak_rss_kib=%ld cpu_seconds=%.2f status=%d error=%d\n",
              static_cast<long long>(end.done), seconds, usage.ru_maxrss, cpu_seconds,
              static_cast<int>(end.status), static_cast<int>(end.error));
  return end.status == transfer::TaskStatus::kDone ? 0 : 1;
}
