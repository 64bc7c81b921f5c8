// What a download task fetches and where it puts it.
#pragma once

#include <filesystem>
#include <string>

namespace transfer {

struct TaskRequest {
  std::string url;
  std::filesystem::path save_dir;
  std::filesystem::path file_name;  // a plain name inside save_dir
  bool resume = false;              // go on from a partial file of an earlier run when it matches
};

// The names a task writes beside each other in its save folder.
struct TaskPaths {
  explicit TaskPaths(const TaskRequest& request)
      : target(request.save_dir / request.file_name),
        part(std::filesystem::path(target) += ".part"),
        meta(std::filesystem::path(target) += ".part.meta") {}

  std::filesystem::path target;  // appears only when the download is complete
  std::filesystem::path part;    // the bytes received so far
  std::filesystem::path meta;    // the sidecar describing part
};

}  // namespace transfer
