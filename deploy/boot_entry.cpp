#include "deploy/boot_entry.h"

#include <cstdint>
#include <optional>
#include <span>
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

// How the editor commands are started: the System folder's cmd.exe by its full path (a cmd.exe
// in the program's folder, a download folder say, would come first in the search order), in
// the program's folder, where "bcdedit" is the copy written there.
struct EditorRun {
  std::string command_interpreter;
  std::string folder;
};

// True when the command started and ended with exit code 0. A command is not run at all when a
// bcdedit.com has appeared beside the forwarder: the command interpreter would run it instead.
bool RunEditorCommand(const EditorRun& run, const std::string& command) {
  if (BcdeditIsShadowed()) return false;
  const std::optional<std::uint32_t> exit_code =
      platform::RunProgramHidden(run.command_interpreter, command, run.folder);
  return exit_code == 0u;
}

// Takes the entry out of the boot configuration again, display order and boot sequence
// included; true when the delete ended with exit code 0. When a bcdedit.com has appeared, the
// held forwarder is started by its full name instead, so nothing can run in its place.
bool DeleteEntry(const EditorRun& run) {
  const std::string arguments = std::string(" /delete ") + kEntryId;
  if (BcdeditIsShadowed()) {
    return platform::RunProgramHidden(run.folder + "\\bcdedit.exe", "bcdedit.exe" + arguments, run.folder) ==
           0u;
  }
  return RunEditorCommand(run, "cmd /c bcdedit" + arguments);
}

// What a failed command leaves. The entry is deleted when this run created it, or set it to
// start next ("armed"), so that the PC starts Windows again; an entry that an earlier deploy
// left and this run did not arm is not this run's to delete. An armed entry whose delete failed
// still runs the deploy at the next start.
BootEntryFault UndoAfterFailure(const EditorRun& run, bool created, bool armed) {
  if (!created && !armed) return BootEntryFault::kEditorCommandFailed;
  const bool deleted = DeleteEntry(run);
  return deleted || !armed ? BootEntryFault::kEditorCommandFailed : BootEntryFault::kEntryLeftArmed;
}

// Runs the commands in order, the first being "/create". Its failure is allowed: the entry may
// be there from an earlier deploy, and the commands after it set that one. The first failure
// of any later command stops the run. The command at arming_command sets the entry to start
// next.
BootEntryFault RunEditorCommands(const EditorRun& run, std::span<const std::string> commands,
                                 std::size_t arming_command) {
  const bool created = RunEditorCommand(run, commands[0]);
  bool armed = false;
  gui::ProcessPendingEvents();
  for (std::size_t i = 1; i < commands.size(); ++i) {
    if (!RunEditorCommand(run, commands[i])) return UndoAfterFailure(run, created, armed);
    armed = armed || i == arming_command;
    // The last command is followed by the restart request at once.
    if (i + 1 < commands.size()) gui::ProcessPendingEvents();
  }
  return BootEntryFault::kNone;
}

// True when boot.ini lists the loader: an earlier deploy has edited it.
bool NamesLoader(const std::string& boot_ini, const std::string& loader) {
  return !platform::ReadIniValue(boot_ini, "operating systems", loader).empty();
}

// Keeps the boot.ini as it is now as boot.bak, which the DOS system puts back after the
// restart. False when boot.ini is there and no copy of it from before any edit is kept.
bool BackUpBootIni(const std::string& boot_ini, const std::string& backup, const std::string& loader) {
  if (!platform::FileExists(boot_ini)) return true;
  if (NamesLoader(boot_ini, loader) && platform::FileExists(backup)) return true;
  return platform::FileCopy(boot_ini, backup, platform::kReplaceExisting);
}

// The three writes that make grldr the default entry, default last: a failure before it
// leaves the Windows entry the one that starts.
bool WriteLoaderEntry(const std::string& boot_ini, const std::string& loader) {
  if (!platform::WriteIniValue(boot_ini, "boot loader", "timeout", "5")) return false;
  gui::ProcessPendingEvents();
  if (!platform::WriteIniValue(boot_ini, "operating systems", loader, Quoted(State().product_name)))
    return false;
  gui::ProcessPendingEvents();
  return platform::WriteIniValue(boot_ini, "boot loader", "default", loader);
}

}  // namespace

BootEntryFault AddBcdBootEntry() {
  const EditorRun run{platform::GetSpecialFolder(platform::kFolderSystem) + "cmd.exe",
                      platform::ProgramDirectory()};
  // Held unchangeable until the last command has ended.
  const BcdeditForwarder forwarder(run.folder);
  gui::ProcessPendingEvents();
  if (!forwarder.Held()) return BootEntryFault::kEditorNotWritten;
  const std::string id = kEntryId;
  const std::string commands[] = {
      "cmd /c bcdedit /create  " + id + " /d " + Quoted(State().product_name) + " /application BOOTSECTOR",
      "cmd /c bcdedit /set " + id +
          " device partition=" + platform::GetSpecialFolder(platform::kFolderSystem).substr(0, 2),
      "cmd /c bcdedit /set  " + id + "  path  \\grldr.mbr",
      "cmd /c bcdedit /displayorder " + id + " /addlast",
      "cmd /c bcdedit /bootsequence " + id,
      "cmd /c bcdedit /timeout 5",
  };
  constexpr std::size_t kBootSequenceCommand = 4;
  return RunEditorCommands(run, commands, kBootSequenceCommand);
}

bool BcdeditIsShadowed() {
  return platform::FileExists(platform::ProgramDirectory() + "\\bcdedit.com");
}

BootEntryFault AddBootIniEntry() {
  const std::string root = SystemDriveRoot();
  const std::string boot_ini = root + "boot.ini";
  const std::string loader = root + "grldr";
  platform::FileSetAttributes(boot_ini, platform::kAttrArchive);
  gui::ProcessPendingEvents();
  const bool backed_up = BackUpBootIni(boot_ini, root + "boot.bak", loader);
  gui::ProcessPendingEvents();
  if (!backed_up) return BootEntryFault::kBootIniNotBackedUp;
  return WriteLoaderEntry(boot_ini, loader) ? BootEntryFault::kNone : BootEntryFault::kBootIniNotWritten;
}

BootEntryFault AddBootEntry() {
  return UsesBootConfigurationData(OsVersionCode()) ? AddBcdBootEntry() : AddBootIniEntry();
}
