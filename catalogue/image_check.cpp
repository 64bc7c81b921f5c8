#include "catalogue/image_check.h"

#include <algorithm>
#include <optional>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/platform/ini.h"
#include "common/sha256.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "layout_names/MainWindow.h"

namespace {

constexpr std::size_t kReadChunk = 1 << 20;
constexpr std::size_t kDigestLength = 64;

// 64 hexadecimal digits; any other value names no digest and is not checked against.
bool IsDigestText(const std::string& text) {
  return text.size() == kDigestLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
         });
}

// Hashes the file piece by piece, dispatching the window's messages between the pieces, so a
// large image keeps the window answering while the page says that it is being checked; the
// percentage comes back afterwards.
std::optional<std::string> FileDigestText(const std::string& path) {
  const std::string percent =
      gui::ReadTextProperty(main_window::kWindow, main_window::kDownloadPercentLabel, gui::Prop::kCaption);
  gui::WriteControlProperty(main_window::kWindow, main_window::kDownloadPercentLabel, gui::Prop::kCaption,
                            Gbk("正在校验…"));
  Sha256Stream stream;
  const bool read = platform::FileReadChunks(path, kReadChunk, [&stream](std::string_view chunk) {
    stream.Add(chunk);
    gui::ProcessPendingEvents();
  });
  if (gui::IsWindowLoaded(main_window::kWindow))
    gui::WriteControlProperty(main_window::kWindow, main_window::kDownloadPercentLabel, gui::Prop::kCaption,
                              percent);
  if (!read) return std::nullopt;
  return Sha256Hex(stream.Finish());
}

// The file's digest, hashed while busy_state keeps the branch buttons from starting anything.
std::optional<std::string> DigestWhileBusy(const std::string& path) {
  const int busy_before = State().busy_state.exchange(kChecking);
  const std::optional<std::string> digest = FileDigestText(path);
  State().busy_state = busy_before;
  return digest;
}

}  // namespace

bool ImageFileMatchesCatalogue(const std::string& key, const std::string& path) {
  const std::string expected =
      TrimText(platform::ReadIniValue(State().data_dir + "\\config.ini", key, "sha256"));
  if (!IsDigestText(expected)) return true;
  const std::optional<std::string> digest = DigestWhileBusy(path);
  // MainWindow closed while the file was hashed: the program ends; nothing is deleted.
  if (!gui::IsWindowLoaded(main_window::kWindow)) return false;
  if (digest && CompareText(*digest, expected, kIgnoreCase) == 0) return true;
  platform::FileDelete(path);
  gui::ShowMessageBox(Gbk("系统镜像校验失败，文件已删除！请重新下载。"));
  return false;
}
