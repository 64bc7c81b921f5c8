#include "app/system_info_labels.h"

#include "app/main_window.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/os_bitness.h"
#include "common/platform/drives.h"
#include "common/platform/shell.h"
#include "common/text/encoding.h"
#include "deploy/drive_numbers.h"

namespace {

constexpr std::size_t kVolumeNameBuffer = 255;

// The labels of one page, in the order they are written.
struct SystemInfoLabels {
  const char* product;
  const char* language;
  const char* system_drive;
  const char* file_system;
  const char* data_folder;
};

constexpr SystemInfoLabels kReinstallLabels{"标签EX4", "标签EX6", "标签EX5", "标签EX7", "标签EX8"};
constexpr SystemInfoLabels kToolsLabels{"标签EX30", "标签EX31", "标签EX32", "标签EX33", "标签EX34"};

void SetLabel(const char* label, const std::string& text) {
  WriteControlProperty(kMainWindow, label, Prop::kCaption, text);
}

void FillSystemInfo(const SystemInfoLabels& labels) {
  const ProgramState& state = State();
  SetLabel(labels.product, state.system_info->os_name + " (" + std::to_string(OsBitness()) + Gbk("位)"));
  SetLabel(labels.language, Gbk(kLanguageText));
  SetLabel(labels.system_drive, SystemDriveRoot());
  SetLabel(labels.file_system, VolumeFileSystemName(SystemDriveRoot()));
  SetLabel(labels.data_folder, state.data_dir);
}

}  // namespace

std::string VolumeFileSystemName(const std::string& root) {
  std::string file_system;
  if (!GetVolumeFileSystemName(root, file_system)) return std::string(kVolumeNameBuffer, ' ');
  return file_system;
}

void FillReinstallSystemInfo() {
  FillSystemInfo(kReinstallLabels);
}

void FillToolsSystemInfo() {
  FillSystemInfo(kToolsLabels);
}

void ReinstallSystemInfoThread() {
  FillReinstallSystemInfo();
}

void ToolsSystemInfoThread() {
  FillToolsSystemInfo();
}

void OnDataFolderLabelClicked() {
  OpenFolder(State().data_dir);
}
