#include "catalogue/image_check.h"

#include <optional>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/platform/ini.h"
#include "common/sha256.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"

namespace {

constexpr std::size_t kReadChunk = 1 << 20;

std::optional<std::string> FileDigestText(const std::string& path) {
  Sha256Stream stream;
  if (!FileReadChunks(path, kReadChunk, [&stream](std::string_view chunk) { stream.Add(chunk); })) {
    return std::nullopt;
  }
  return Sha256Hex(stream.Finish());
}

}  // namespace

bool ImageFileMatchesCatalogue(const std::string& key, const std::string& path) {
  const std::string expected = TrimText(ReadIniValue(State().data_dir + "\\config.ini", key, "sha256", ""));
  if (expected.empty()) return true;
  const std::optional<std::string> digest = FileDigestText(path);
  if (digest && CompareText(*digest, expected, true) == 0) return true;
  FileDelete(path);
  ShowMessageBox(Gbk("系统镜像校验失败，文件已删除！请重新下载。"));
  return false;
}
