#include "deploy/boot_entry.h"

#include <iterator>
#include <string>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/platform/ini.h"
#include "common/platform/processes.h"
#include "common/platform/system.h"
#include "deploy/bcdedit_forwarder.h"
#include "deploy/drive_numbers.h"
#include "deploy/os_version_code.h"

namespace {

constexpr char kEntryId[] = "{ffffffff-8d96-11de-8e71-ffffffffffff}";

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

bool AddBcdBootEntry() {
  const std::string folder = ProgramDirectory();
  // Held unchangeable until the last command has ended.
  const BcdeditForwarder forwarder(folder);
  ProcessPendingEvents();
  if (!forwarder.Held()) return false;
  // Named by its full path: a cmd.exe in the program's folder (a download folder, say) would
  // come first in the search order.
  const std::string command_interpreter = GetSpecialFolder(kFolderSystem) + "cmd.exe";
  const std::string id = kEntryId;
  const std::string commands[] = {
      "cmd /c bcdedit /create  " + id + " /d " + Quoted(State().product_name) + " /application BOOTSECTOR",
      "cmd /c bcdedit /set " + id + " device partition=" + GetSpecialFolder(kFolderSystem).substr(0, 2),
      "cmd /c bcdedit /set  " + id + "  path  \\grldr.mbr",
      "cmd /c bcdedit /displayorder " + id + " /addlast",
      "cmd /c bcdedit /bootsequence " + id,
      "cmd /c bcdedit /timeout 5",
  };
  for (std::size_t i = 0; i < std::size(commands); ++i) {
    // Before each command: a bcdedit.com put there meanwhile would run in its place.
    if (BcdeditIsShadowed()) return false;
    RunProgramHidden(command_interpreter, commands[i], folder);
    // The last command is followed by the restart request at once.
    if (i + 1 < std::size(commands)) ProcessPendingEvents();
  }
  return true;
}

bool BcdeditIsShadowed() {
  return FileExists(ProgramDirectory() + "\\bcdedit.com");
}

void AddBootIniEntry() {
  const std::string root = SystemDriveRoot();
  const std::string boot_ini = root + "boot.ini";
  const std::string loader = root + "grldr";
  FileSetAttributes(boot_ini, kAttrArchive);
  ProcessPendingEvents();
  // Only when there is none: a boot.bak left by an earlier deploy is the copy from before
  // boot.ini named grldr, which the DOS system puts back.
  FileCopy(boot_ini, root + "boot.bak", true);
  ProcessPendingEvents();
  WriteIniValue(boot_ini, "boot loader", "timeout", "5");
  ProcessPendingEvents();
  WriteIniValue(boot_ini, "operating systems", loader, Quoted(State().product_name));
  ProcessPendingEvents();
  WriteIniValue(boot_ini, "boot loader", "default", loader);
}

bool AddBootEntry() {
  if (UsesBootConfigurationData(OsVersionCode())) return AddBcdBootEntry();
  AddBootIniEntry();
  return true;
}
