#include "download_engine/core/sidecar_file.h"

#include <limits>

namespace transfer {

bool SidecarFile::Save(const PartMeta& meta) {
  file_.Close();  // the sidecar is replaced by a move, which an open handle would hinder
  return WritePartMeta(path_, meta) && file_.Open(path_, std::numeric_limits<std::int64_t>::max());
}

bool SidecarFile::UpdateDone(std::int64_t done) {
  const std::string digits = DoneDigits(done);
  return file_.IsOpen() && file_.WriteAt(kDoneOffset, digits.data(), digits.size());
}

}  // namespace transfer
