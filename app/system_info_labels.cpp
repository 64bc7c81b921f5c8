/*
 * Writes five system facts into the captions of either check page. FillSystemInfo takes a table of
 * label names and sets each caption in the table's order, reading the product name and data folder
 * from the program state. The page functions and their thread bodies differ only in the table they
 * pass. The label-click handler opens the same state's data folder.
 */
#include "app/system_info_labels.h"

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/os_bitness.h"
#include "common/platform/drives.h"
#include "common/platform/shell.h"
#include "common/text/encoding.h"
#include "deploy/drive_numbers.h"
#include "layout_names/MainWindow.h"

namespace {

// Width of the fallback VolumeFileSystemName returns when the query fails: that many spaces.
constexpr std::size_t kVolumeNameBuffer = 255;

// The labels of one page, in the order they are written.
struct SystemInfoLabels {
  const char* product;
  const char* language;
  const char* system_drive;
  const char* file_system;
  const char* data_folder;
};

constexpr SystemInfoLabels kReinstallLabels{
    main_window::kReinstallProductLabel, main_window::kReinstallLanguageLabel,
    main_window::kReinstallSystemDriveLabel, main_window::kReinstallFileSystemLabel,
    main_window::kReinstallDataFolderLabel};
constexpr SystemInfoLabels kToolsLabels{
    main_window::kToolsProductLabel, main_window::kToolsLanguageLabel, main_window::kToolsSystemDriveLabel,
    main_window::kToolsFileSystemLabel, main_window::kToolsDataFolderLabel};

void SetLabel(const char* label, const std::string& text) {
  gui::WriteControlProperty(main_window::kWindow, label, gui::Prop::kCaption, text);
}

void FillSystemInfo(const SystemInfoLabels& labels) {
  const ProgramState& state = State();
  // The bitness goes between the OS name and the GBK-encoded closing text; with OsBitness() at 64
  // the caption ends in "(64位)".
  SetLabel(labels.product, state.system_info->os_name + " (" + std::to_string(OsBitness()) + Gbk("位)"));
  SetLabel(labels.language, Gbk(kLanguageText));
  SetLabel(labels.system_drive, SystemDriveRoot());
  SetLabel(labels.file_system, VolumeFileSystemName(SystemDriveRoot()));
  SetLabel(labels.data_folder, state.data_dir);
}

}  // namespace

std::string VolumeFileSystemName(const std::string& root) {
  std::string file_system;
  // A failed query yields 255 blanks rather than an empty string, so the label is still
  // overwritten.
  if (!platform::GetVolumeFileSystemName(root, file_system)) return std::string(kVolumeNameBuffer, ' ');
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
  platform::OpenFolder(State().data_dir);
}
