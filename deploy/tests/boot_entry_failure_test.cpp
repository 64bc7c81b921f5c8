// Boot entries that could not be added: an editor command that does not start or fails, and
// boot.ini that cannot be backed up or edited. The deploy then asks for no restart, deletes
// the entry it created or armed and says so in one message; a boot.bak is kept only from an
// earlier deploy of this program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/processes.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "deploy/deploy_sequence.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

// The ghostwj.bat line the fixture's defaults produce: data folder D:\dmrv and key win7.
constexpr char kReinstallLine[] =
    "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\win7.gho:1,dst=1:1 -fx -sure -rb";
// The one message expected whenever an editor command other than /create fails.
constexpr char kEditorFailedText[] = "bcdedit 命令执行失败，未添加启动项，不会重启。";

// The editor's option in a "cmd /c bcdedit ..." command line, such as "/create".
std::string EditorOption(const std::string& command_line) {
  // Takes the text after the first "bcdedit " (8 characters) up to the next space. For example,
  // "cmd /c bcdedit /set {id} device ..." gives "/set".
  const std::string after = command_line.substr(command_line.find("bcdedit ") + 8);
  return after.substr(0, after.find(' '));
}

// Options of all recorded runs, in order. A table row can then state exactly which commands ran,
// including a trailing /delete.
std::vector<std::string> EditorOptionsRun() {
  std::vector<std::string> options;
  for (const sim::ProgramRun& run : sim::ProgramRuns()) options.push_back(EditorOption(run.command_line));
  return options;
}

// kRefusesToStart makes the start hook return false, so the command never runs and, as the rows
// show, is not recorded. kExitsWithOne lets it start, then ends it with exit code 1.
enum class Failure { kRefusesToStart, kExitsWithOne };

// One row: the option that fails and how, the options expected to run, the restart count and the
// message texts.
struct EditorCase {
  const char* name;
  const char* failing_option;
  Failure failure;
  std::vector<std::string> options_run;
  int restarts;
  std::vector<std::string> messages;
};

class EditorCommandFailureTest : public DeployTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EditorCommandFailureTest, RunsDeletesAndRestartsAsExpected) {
  const EditorCase& c = GetParam();
  const std::string failing = c.failing_option;
  // The start hook returns false only for the failing option in a refusing row. Every other
  // program starts.
  sim::OnProgramStart([&](const sim::ProgramRun& run) {
    return !(c.failure == Failure::kRefusesToStart && EditorOption(run.command_line) == failing);
  });
  // "/set" matches both set commands. Only the first one runs, though, because the deploy stops
  // after a failed /set.
  sim::OnProgramRun([&](const sim::ProgramRun& run) {
    if (c.failure == Failure::kExitsWithOne && EditorOption(run.command_line) == failing) {
      platform::OpenAndTerminateProcess(run.process_id, 1);
    }
  });
  // The lambdas capture c and failing by reference. They are only called inside DeployAndReboot,
  // while both still exist.
  DeployAndReboot();
  EXPECT_EQ(EditorOptionsRun(), c.options_run);
  EXPECT_EQ(sim::RestartRequests(), c.restarts);
  EXPECT_EQ(MessageBoxTexts(), c.messages);
  // The boot files stay as written: what a failed deploy leaves is whole.
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"), kReinstallLine);
  EXPECT_EQ(FileOnPc("C:\\grldr"), FixtureBytes("grldr"));
}

// The full sequence of a deploy with no failure.
const std::vector<std::string> kSix = {"/create",       "/set",          "/set",
                                       "/displayorder", "/bootsequence", "/timeout"};

// A failing /create, whether it exits 1 or never starts, does not stop the deploy: the rest run
// and one restart follows. A failure at any later option stops the sequence, runs /delete, asks
// for no restart and shows one message. A command that never started is missing from its row, so
// /delete follows the command before it.
INSTANTIATE_TEST_SUITE_P(
    Table, EditorCommandFailureTest,
    ::testing::Values(EditorCase{"CreateFindsTheEntryThere", "/create", Failure::kExitsWithOne, kSix, 1, {}},
                      EditorCase{"CreateDoesNotStart",
                                 "/create",
                                 Failure::kRefusesToStart,
                                 {"/set", "/set", "/displayorder", "/bootsequence", "/timeout"},
                                 1,
                                 {}},
                      EditorCase{"SetFails",
                                 "/set",
                                 Failure::kExitsWithOne,
                                 {"/create", "/set", "/delete"},
                                 0,
                                 {kEditorFailedText}},
                      EditorCase{"SetDoesNotStart",
                                 "/set",
                                 Failure::kRefusesToStart,
                                 {"/create", "/delete"},
                                 0,
                                 {kEditorFailedText}},
                      EditorCase{"DisplayOrderFails",
                                 "/displayorder",
                                 Failure::kExitsWithOne,
                                 {"/create", "/set", "/set", "/displayorder", "/delete"},
                                 0,
                                 {kEditorFailedText}},
                      EditorCase{"BootSequenceDoesNotStart",
                                 "/bootsequence",
                                 Failure::kRefusesToStart,
                                 {"/create", "/set", "/set", "/displayorder", "/delete"},
                                 0,
                                 {kEditorFailedText}},
                      EditorCase{"BootSequenceFails",
                                 "/bootsequence",
                                 Failure::kExitsWithOne,
                                 {"/create", "/set", "/set", "/displayorder", "/bootsequence", "/delete"},
                                 0,
                                 {kEditorFailedText}},
                      EditorCase{"TimeoutFails",
                                 "/timeout",
                                 Failure::kExitsWithOne,
                                 {"/create", "/set", "/set", "/displayorder", "/bootsequence", "/timeout",
                                  "/delete"},
                                 0,
                                 {kEditorFailedText}}),
    RowName());

// An entry left by an earlier deploy is not this deploy's to delete.
TEST_F(DeployTest, AFailureAfterCreateFoundTheEntryDeletesNothing) {
  // /create exits 1 and /bootsequence fails afterwards. Unlike SetFails, where /create succeeded,
  // no /delete follows.
  sim::OnProgramRun([](const sim::ProgramRun& run) {
    const std::string option = EditorOption(run.command_line);
    if (option == "/create" || option == "/bootsequence")
      platform::OpenAndTerminateProcess(run.process_id, 1);
  });
  DeployAndReboot();
  EXPECT_EQ(EditorOptionsRun(),
            (std::vector<std::string>{"/create", "/set", "/set", "/displayorder", "/bootsequence"}));
  EXPECT_EQ(sim::RestartRequests(), 0);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{kEditorFailedText});
}

// A failure after the entry was armed: the delete takes it out again, or the user is told that
// the deploy still runs at the next start.
struct UndoCase {
  // Row name for the test instance.
  const char* name;
  // Every option listed here is ended with exit code 1, /delete included.
  std::vector<std::string> failing_options;
  // Expected options in run order, as EditorOptionsRun returns them.
  std::vector<std::string> options_run;
  // The single message text expected.
  const char* message;
  // Compared with the value DeployAndReboot returns.
  bool entry_in_place;
};

class UndoAfterFailureTest : public DeployTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoAfterFailureTest, DeletesTheArmedEntryOrSaysItStays) {
  const UndoCase& c = GetParam();
  sim::OnProgramRun([&](const sim::ProgramRun& run) {
    for (const std::string& option : c.failing_options) {
      if (EditorOption(run.command_line) == option) platform::OpenAndTerminateProcess(run.process_id, 1);
    }
  });
  // The return value is checked here because it must follow whether the armed entry was left in
  // place.
  EXPECT_EQ(DeployAndReboot(), c.entry_in_place);
  EXPECT_EQ(EditorOptionsRun(), c.options_run);
  EXPECT_EQ(sim::RestartRequests(), 0);
  // Exactly one message box is expected, with the row's text.
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{c.message});
}

constexpr char kEntryLeftText[] =
    "bcdedit 命令执行失败，不会重启。已设为下次启动的启动项未能删除，下次重启电脑时仍会自动执行本次操作。";
const std::vector<std::string> kSixAndDelete = {"/create",       "/set",     "/set",   "/displayorder",
                                                "/bootsequence", "/timeout", "/delete"};

// The first three rows fail at /timeout, after /bootsequence succeeded, so /delete runs. Its
// failure gives kEntryLeftText and true, and this holds even when /create had found the entry
// already there. A failure at /displayorder comes before arming, so a failing /delete there still
// gives the plain message and false.
INSTANTIATE_TEST_SUITE_P(Table, UndoAfterFailureTest,
                         ::testing::Values(UndoCase{"ArmedEntryWhoseDeleteFailsStillStartsNext",
                                                    {"/timeout", "/delete"},
                                                    kSixAndDelete,
                                                    kEntryLeftText,
                                                    true},
                                           UndoCase{"EntryFoundThereAndArmedIsDeleted",
                                                    {"/create", "/timeout"},
                                                    kSixAndDelete,
                                                    kEditorFailedText,
                                                    false},
                                           UndoCase{"EntryFoundThereAndArmedWhoseDeleteFails",
                                                    {"/create", "/timeout", "/delete"},
                                                    kSixAndDelete,
                                                    kEntryLeftText,
                                                    true},
                                           UndoCase{"UnarmedEntryWhoseDeleteFailsDoesNotStartNext",
                                                    {"/displayorder", "/delete"},
                                                    {"/create", "/set", "/set", "/displayorder", "/delete"},
                                                    kEditorFailedText,
                                                    false}),
                         RowName());

// The seventh run is the /delete. It goes through cmd.exe and names the same entry id as the
// /create line in BcdCommands.
TEST_F(DeployTest, TheDeleteNamesTheEntry) {
  sim::OnProgramRun([](const sim::ProgramRun& run) {
    if (EditorOption(run.command_line) == "/timeout") platform::OpenAndTerminateProcess(run.process_id, 1);
  });
  DeployAndReboot();
  ASSERT_EQ(sim::ProgramRuns().size(), 7u);
  EXPECT_EQ(sim::ProgramRuns()[6].command_line,
            "cmd /c bcdedit /delete {ffffffff-8d96-11de-8e71-ffffffffffff}");
  EXPECT_EQ(sim::ProgramRuns()[6].application, "C:\\Windows\\system32\\cmd.exe");
}

// A boot.ini as Windows leaves it, with no loader entry.
constexpr char kWindowsBootIni[] =
    "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
    "[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"XP\"\r\n";
// A boot.ini already edited by a deploy: default=C:\grldr and an appended C:\grldr line.
constexpr char kDeployedBootIni[] =
    "[boot loader]\r\ntimeout=5\r\ndefault=C:\\grldr\r\n[operating systems]\r\n"
    "multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"XP\"\r\nC:\\grldr=\"x\"\r\n";
// A boot.bak that is neither of the two boot.ini states above.
constexpr char kOtherToolsBak[] = "[boot loader]\r\ntimeout=3\r\ndefault=C:\\other\r\n";

struct BootIniCase {
  const char* name;
  const char* boot_ini;  // before the deploy; nullptr: none
  const char* boot_bak;  // before the deploy; nullptr: none
  const char* locked;    // a file in use by another program; nullptr: none
  // Expected boot.bak after the deploy; nullptr means it must be absent.
  const char* expected_boot_bak;
  // Judged by whether boot.ini holds "default=C:\grldr".
  bool boot_ini_edited;
  int restarts;
  std::vector<std::string> messages;
};

class BootIniTest : public DeployTest, public ::testing::WithParamInterface<BootIniCase> {};

TEST_P(BootIniTest, KeepsTheRightBackupAndStopsOnAFailedWrite) {
  const BootIniCase& c = GetParam();
  sim::SetWindowsVersion(kWindowsXp);
  if (c.boot_ini) sim::PutFile("C:\\boot.ini", c.boot_ini);
  if (c.boot_bak) sim::PutFile("C:\\boot.bak", c.boot_bak);
  // The files are created first and then locked, so a locked file keeps its content.
  if (c.locked) sim::SetFileLocked(c.locked, true);
  DeployAndReboot();
  EXPECT_EQ(FileOnPc("C:\\boot.bak"), c.expected_boot_bak ? c.expected_boot_bak : "<missing>");
  const std::string boot_ini = FileOnPc("C:\\boot.ini");
  EXPECT_EQ(boot_ini.find("default=C:\\grldr") != std::string::npos, c.boot_ini_edited) << boot_ini;
  // An unedited boot.ini must keep its exact bytes. The check is skipped when none existed before
  // the deploy.
  if (!c.boot_ini_edited && c.boot_ini) {
    EXPECT_EQ(boot_ini, c.boot_ini);
  }
  EXPECT_EQ(sim::RestartRequests(), c.restarts);
  EXPECT_EQ(MessageBoxTexts(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BootIniTest,
    ::testing::Values(
        BootIniCase{
            "FirstDeployTakesABackup", kWindowsBootIni, nullptr, nullptr, kWindowsBootIni, true, 1, {}},
        BootIniCase{"StaleBackupOfAnotherToolIsReplaced",
                    kWindowsBootIni,
                    kOtherToolsBak,
                    nullptr,
                    kWindowsBootIni,
                    true,
                    1,
                    {}},
        BootIniCase{"BackupOfAnEarlierDeployIsKept",
                    kDeployedBootIni,
                    kWindowsBootIni,
                    nullptr,
                    kWindowsBootIni,
                    true,
                    1,
                    {}},
        BootIniCase{"EditedBootIniWithoutBackupIsBackedUp",
                    kDeployedBootIni,
                    nullptr,
                    nullptr,
                    kDeployedBootIni,
                    true,
                    1,
                    {}},
        BootIniCase{"StaleBackupInUseStopsTheDeploy",
                    kWindowsBootIni,
                    kOtherToolsBak,
                    "C:\\boot.bak",
                    kOtherToolsBak,
                    false,
                    0,
                    {"无法备份 boot.ini，未修改启动项，不会重启。"}},
        BootIniCase{"BootIniInUseStopsTheDeploy",
                    kWindowsBootIni,
                    nullptr,
                    "C:\\boot.ini",
                    kWindowsBootIni,
                    false,
                    0,
                    {"无法修改 boot.ini，未添加启动项，不会重启。"}},
        BootIniCase{"NoBootIniGetsOneWithTheLoader", nullptr, nullptr, nullptr, nullptr, true, 1, {}}),
    RowName());

}  // namespace
