// The simulated PC behind the platform layer on Linux. Tests set a PC up in a few lines, drive
// the program, then read what it did. Every platform call of common/platform answers from here.
//
// Files and folders live in a temporary host folder: drive X: is <root>/X, and each GBK name is
// stored under its UTF-8 form; a name too long for that (over 255 bytes) is stored under a host
// name of its own ("\" and a number), and HostPath gives that one. Names are matched without
// regard to ASCII case, as on Windows.
// Paths without a drive are taken from the current folder, which is the program's folder.
//
// The calls answer as Windows does, refusals included: a path of more than 260 UTF-16 units is
// refused by every call (the ANSI calls' MAX_PATH), and so is a name of more than 255 units
// wherever a file or folder gets it; a name outside GBK is listed with "?" in
// place of each character GBK lacks; a file is replaced (FileWriteBytes)
// only when it is not read-only, hidden, system or locked; CopyFileA refuses read-only and
// hidden targets; DeleteFileA refuses read-only files; DeleteDirectoryTree leaves read-only
// and locked files (and the folders holding them) in place; a program runs only when the
// executable named as its application exists at that path (nothing is looked for along a search
// path) and its current folder exists; a restart is refused until the shutdown privilege has
// been enabled. Every call is safe from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/drives.h"

namespace sim {

// A fresh PC: drive C: (fixed, NTFS, 50 GiB free, disk 0 partition 1) with C:\Windows and
// C:\Windows\system32, the special folders under C:\Documents and Settings\user\ (created),
// Windows 6.1 build 7601 (GetVersion 0x1DB10106), 32-bit (no WOW64), administrator, product
// name "Windows 7 Ultimate", the program at C:\Program Files\lanshi\LanshiReinstall.exe,
// C:\Windows\system32\cmd.exe, no processes but the program's own, no network, the virtual
// clock at 0. The PC of a test process starts like this; its host folder goes at exit.
void ResetPc();

// Drives. free_kb -1 makes the drive unqueryable (no free space, no volume information); a
// drive's folder is created on the host. Writes of the platform calls use the free space up
// (each file takes its size in whole KB) and are cut short when it runs out, as on a full disk;
// deleting or replacing a file gives its room back. The test shortcuts (PutFile) never run out
// of room.
void AddDrive(char letter, platform::DriveType type, std::int64_t free_kb,
              const std::string& file_system = "NTFS", std::uint32_t device_number = 0,
              std::uint32_t partition_number = 1);
void RemoveDrive(char letter);
void SetFreeSpace(char letter, std::int64_t free_kb);
// A volume whose device path cannot be opened or queried.
void SetVolumeUnqueryable(char letter, bool unqueryable);

// System.
void SetWindowsVersion(std::uint32_t get_version_value);
void SetWow64(bool wow64);
void SetAdmin(bool admin);
void SetSpecialFolder(int folder, const std::string& path);                       // "" makes it unknown
void SetProgramPath(const std::string& directory, const std::string& file_name);  // creates nothing
void SetProductName(const std::string& name);  // GBK; what ReadSystemInfo gives as os_name

// Files. The host path of a Windows path (whether or not it exists yet); "" when its drive is
// missing.
std::string HostPath(const std::string& windows_path);
// A file that cannot be opened for writing or deleted (in use by another process).
void SetFileLocked(const std::string& windows_path, bool locked);
// A file open in another process that shares nothing: it can be neither read, written nor
// deleted, nor held.
void SetFileOpenWithoutSharing(const std::string& windows_path, bool open);
// A folder whose listing is denied to the program: FindFiles finds nothing in it.
void SetFolderUnreadable(const std::string& windows_path, bool unreadable);
// True when MakeAdminOnlyFolder gave the folder its rules.
bool IsAdminOnlyFolder(const std::string& windows_path);
// A folder whose rules cannot be set (made by another user, denying the administrators), as if
// it were there; the folder is not created.
void RefuseFolderRules(const std::string& windows_path);
// Test shortcuts for the file system (no platform semantics; a path on a missing drive throws
// std::invalid_argument).
void PutFile(const std::string& windows_path, const std::string& bytes);  // creates folders
std::optional<std::string> GetFile(const std::string& windows_path);
void PutFolder(const std::string& windows_path);  // creates the whole path
// A junction at link_path (its parent must exist) that leads to the folder target_path, which
// need not exist yet. Listings show it as a folder with the reparse-point attribute.
void PutJunction(const std::string& link_path, const std::string& target_path);
// Every successful write (FileWriteBytes, FileCopy target, INI write), in order, each path as
// the program gave it.
std::vector<std::string> FileWrites();

// Processes.
std::uint32_t AddProcess(const std::string& exe_file);
bool ProcessRunning(std::uint32_t process_id);
std::optional<std::uint32_t> ProcessExitCode(std::uint32_t process_id);
void SetSnapshotFails(bool fails);
std::uint32_t ProgramProcessId();

struct ProgramRun {
  std::string application;  // the executable's path as the program named it
  std::string command_line;
  std::string folder;
  std::int64_t at_ms = 0;
  std::uint32_t process_id = 0;
};
std::vector<ProgramRun> ProgramRuns();
// Called for each run (before it is recorded as finished), on the calling thread and without
// the PC's lock; lets a test act as the program. While it runs, the program is in the process
// snapshot under its executable's file name; it ends with exit code 0 unless the behaviour ends
// it otherwise (OpenAndTerminateProcess(run.process_id, code)).
void OnProgramRun(std::function<void(const ProgramRun&)> behaviour);
// Asked before each start that would succeed (process_id and at_ms not yet set); false makes
// the start fail as CreateProcess does, with nothing run or recorded.
void OnProgramStart(std::function<bool(const ProgramRun&)> allows);

// Shell.
std::vector<std::string> OpenedUrls();
std::vector<std::string> OpenedFolders();
struct Shortcut {
  std::string target;
  int show_command = 0;
};
std::optional<Shortcut> ShortcutAt(const std::string& link_path);  // the .lnk path

// Power.
bool ShutdownPrivilegeEnabled();
int RestartRequests();  // the restart requests that were accepted
void RefuseRestarts();  // ExitWindowsEx refuses every restart from now on

// Network: ping replies by host name, without regard to case (no entry: the name does not
// resolve). A ping takes no virtual time.
void SetPingReply(const std::string& host, int reply_ms);  // -1: no reply within the time-out
// One request as the program made it: InternetOpenA's agent, access type and proxy text
// (access_type_proxy; empty for a direct session), the connection's host, port and service, the
// request's verb, object, version, referrer and flags, and what HttpSendRequestA was given.
struct HttpRequestSeen {
  std::string agent, access_type_proxy, host, verb, object, version, referrer, headers, body;
  int port = 0;
  std::uint32_t flags = 0;
  bool sent = false;
  std::uint32_t access_type = 0;
  std::uint32_t service = 0;
};
struct HttpResponse {
  bool connect_fails = false;  // no server answers: HttpSendRequestA fails
  std::string raw_headers;     // status line and headers, CR LF each, blank line at the end
  std::string body;
  std::int64_t delay_ms = 0;  // virtual time the exchange takes
};
// The scripted server: called once per HttpSendRequestA, on the sending thread and without the
// PC's lock. Without a handler nothing answers and every send fails. A response with a delay
// holds the send until the virtual clock has advanced by it (AdvanceClock, from another
// thread); closing the request handle meanwhile makes the send fail.
void SetHttpHandler(std::function<HttpResponse(const HttpRequestSeen&)> handler);
// The run time that moves the virtual clock learns through this hook which thread waits for it:
// a send held by a delay calls it on the sending thread with the virtual time it waits for, and
// with -1 once the wait is over. It is called with the PC's lock held and must not call back
// into the simulated PC. A reset of the PC keeps it.
void SetClockWaitHook(std::function<void(std::int64_t due_ms)> hook);
std::vector<HttpRequestSeen> HttpRequests();      // every request opened, sent or not
std::map<std::string, std::string> CookiesSet();  // url + "|" + name -> data
// Makes every later call of one WinINet function give no handle (kNone: none fails).
enum class InetCall { kNone, kOpen, kConnect, kOpenRequest };
void SetInetCallFails(InetCall call);
// Internet handles given out and not closed yet.
int OpenInetHandles();

// Dynamic libraries: a library at that path with these exports (in-process functions). It
// loads only while a file exists at that path.
void RegisterLibrary(const std::string& windows_path, std::map<std::string, void*> exports);
int LibraryLoads(const std::string& windows_path);
// True once the program has made Windows take libraries from the System folder only.
bool LibrariesComeFromSystemFolderOnly();
// The loads made while the file was held unchangeable (HoldFile).
int LibraryLoadsWhileHeld(const std::string& windows_path);

// The virtual clock, in ms; the headless run time advances it.
std::int64_t VirtualNow();
void AdvanceClock(std::int64_t ms);

}  // namespace sim
