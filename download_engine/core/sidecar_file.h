// The sidecar of a running download, kept open: written whole when what the partial file holds
// changes (another version, a total learnt), and otherwise only its count of bytes done is
// updated in place. It is never left empty or half written.
#pragma once

#include <filesystem>

#include "download_engine/core/disk_file.h"
#include "download_engine/core/part_meta.h"

namespace transfer {

class SidecarFile {
 public:
  explicit SidecarFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Replaces the sidecar with meta (see WritePartMeta) and keeps it open for UpdateDone.
  bool Save(const PartMeta& meta);
  // Puts done in place of the saved count, with one write of fixed width.
  bool UpdateDone(std::int64_t done);
  bool IsOpen() const { return file_.IsOpen(); }
  void Close() { file_.Close(); }

 private:
  const std::filesystem::path path_;
  DiskFile file_;
};

}  // namespace transfer
