// Checks of the Windows platform layer against the real Windows functions.
//
//   lanshi_platform_checks.exe WORK_FOLDER [HTTP_PORT [PING_HOST]]
//
// WORK_FOLDER is an empty folder the checks may fill; the environment's LANSHI_SMALL_DRIVE
// names an empty drive of 1 MB (the limit checks shared with the simulated PC); HTTP_PORT, when given, is a
// local web server that answers GET /hello.txt with the body "hello from the server"; PING_HOST, when given,
// is a host that answers an ICMP echo. Prints one line per check and "N passed, N failed"; the exit code is 1
// when a check failed.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/platform/clock.h"
#include "common/platform/drives.h"
#include "common/platform/dylib.h"
#include "common/platform/files.h"
#include "common/platform/folder_identity.h"
#include "common/platform/ini.h"
#include "common/platform/network.h"
#include "common/platform/processes.h"
#include "common/platform/shell.h"
#include "common/platform/system.h"
#include "common/platform/win32/tests/limit_checks.h"
#include "common/process_helpers.h"

namespace {

// Totals that Check adds to and main prints at the end; a nonzero failed count makes the exit code
// 1.
int passed = 0;
int failed = 0;

// Prints "ok  " or "FAIL", both four characters wide so the names line up, then counts the result.
// A failure never stops the run, so every later check still runs.
void Check(const std::string& name, bool ok) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", name.c_str());
  (ok ? passed : failed)++;
}

// GBK texts written as bytes: 备份资料, 澜石, 資料 (資 is outside GB2312), and a name whose
// second byte is "\".
const std::string kGbkBackup = "\xB1\xB8\xB7\xDD\xD7\xCA\xC1\xCF";
const std::string kGbkLanshi = "\xC0\xBD\xCA\xAF";
const std::string kGbkOnlyName = "\xD9\x59\xC1\xCF";
// CheckDeleteDirectoryTree uses this as a folder name, so the folder's last byte equals the path
// separator.
const std::string kGbkBackslashTrail = "\x95\x5C";

// The size test comes first, so compare is never given a start past the text. An empty end always
// matches.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Lowers only ASCII A–Z and leaves every other byte unchanged, so GBK lead and trail bytes pass
// through as they are.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Every name a search gives, from the pattern to its end.
std::set<std::string> FindAll(const std::string& pattern, std::uint32_t mask, bool files_only) {
  // The first call starts the search with the pattern; later calls pass "" to continue the same
  // FindSearch, and an empty name ends the loop. The set makes the result independent of the order
  // in which names come back.
  platform::FindSearch search;
  std::set<std::string> names;
  for (std::string name = platform::FindFiles(pattern, mask, files_only, search); !name.empty();
       name = platform::FindFiles("", mask, files_only, search)) {
    names.insert(name);
  }
  return names;
}

// Tries the letters from Z down to D and returns the first one whose root reports no root
// directory. It returns 0 when every letter from D to Z is in use; A to C are never tried.
char AbsentDriveLetter() {
  for (char letter = 'Z'; letter > 'C'; --letter) {
    if (platform::GetDriveTypeOf(std::string(1, letter) + ":\\") == platform::DriveType::kNoRootDir)
      return letter;
  }
  return 0;
}

// The pieces FileReadChunks hands over; nothing when it fails.
std::optional<std::vector<std::string>> Chunks(const std::string& path, std::size_t chunk_size) {
  // Each piece is copied into its own string, so the result does not depend on the reader's buffer
  // outliving the callback.
  std::vector<std::string> chunks;
  const bool read = platform::FileReadChunks(
      path, chunk_size, [&chunks](std::string_view chunk) { chunks.emplace_back(chunk); });
  // A failed read gives nullopt even if some pieces were collected, so a partial read never
  // compares equal to a full one.
  return read ? std::optional(chunks) : std::nullopt;
}

void CheckFileChunks(const std::string& work) {
  using Pieces = std::vector<std::string>;
  const std::string file = work + "\\chunks.bin";
  // Ten bytes read with chunk size 4 give 4 + 4 + 2, so the last piece is the short remainder.
  platform::FileWriteBytes(file, "abcdefghij");
  Check("a file reads in pieces of the chunk size", Chunks(file, 4) == Pieces{"abcd", "efgh", "ij"});
  Check("a file that fits one chunk reads as one piece", Chunks(file, 64) == Pieces{"abcdefghij"});
  // The same file is emptied, and the check expects no pieces at all rather than one empty piece.
  platform::FileWriteBytes(file, "");
  Check("an empty file reads as no pieces", Chunks(file, 4) == Pieces{});
  Check("a missing file cannot be read in pieces", !Chunks(work + "\\missing.bin", 4).has_value());
  Check("a folder cannot be read in pieces", !Chunks(work, 4).has_value());
}

void CheckFileContents(const std::string& work) {
  const std::string file = work + "\\a.bin";
  // The length is given so the NUL in the middle is kept; a plain literal would stop there, and
  // bytes after a zero would go untested.
  const std::string bytes("abc\0def", 7);
  Check("write then read keeps every byte",
        platform::FileWriteBytes(file, bytes) && platform::FileReadBytes(file) == bytes);
  // "xy" is shorter than the seven bytes before it, so reading back exactly "xy" shows the old
  // tail was removed.
  Check("a second write cuts the file first",
        platform::FileWriteBytes(file, "xy") && platform::FileReadBytes(file) == "xy");
  Check("an empty file reads as empty",
        platform::FileWriteBytes(file, "") && platform::FileReadBytes(file) == "");
  Check("a missing file cannot be read", !platform::FileReadBytes(work + "\\missing.bin").has_value());
  Check("a folder cannot be read as a file", !platform::FileReadBytes(work).has_value());
  Check("no write into a missing folder", !platform::FileWriteBytes(work + "\\nowhere\\x.txt", "x"));
  Check("exists: file, folder, missing", platform::FileExists(file) && platform::FileExists(work) &&
                                             !platform::FileExists(work + "\\missing.bin"));
}

void CheckCopyAndAttributes(const std::string& work) {
  const std::string from = work + "\\from.txt";
  const std::string to = work + "\\to.txt";
  platform::FileWriteBytes(from, "original");
  Check("copy makes the target", platform::FileCopy(from, to) && platform::FileReadBytes(to) == "original");
  // The source changes before the next copies, so the target's contents show which copy took
  // effect. With kFailIfExists it must still read "original".
  platform::FileWriteBytes(from, "changed");
  Check("copy with fail_if_exists refuses an existing target",
        !platform::FileCopy(from, to, platform::kFailIfExists) && platform::FileReadBytes(to) == "original");
  Check("copy replaces an existing target",
        platform::FileCopy(from, to) && platform::FileReadBytes(to) == "changed");
  // Under Wine run as root only the read-only bit is kept, and it does not stop a write.
  Check("the read-only bit is set and read back",
        platform::FileSetAttributes(to, platform::kAttrReadOnly) &&
            (platform::FileGetAttributes(to) & platform::kAttrReadOnly) != 0);
  // A read-only file must survive a delete. Setting kAttrArchive alone then replaces the whole
  // attribute set, which clears the read-only bit so the delete can go through.
  Check("a read-only file is not deleted", !platform::FileDelete(to) && platform::FileExists(to));
  Check("delete after clearing read-only", platform::FileSetAttributes(to, platform::kAttrArchive) &&
                                               platform::FileDelete(to) && !platform::FileExists(to));
  // The file was just deleted, so its attributes must be the invalid value.
  Check("attributes of a missing path", platform::FileGetAttributes(to) == platform::kInvalidAttributes);
  Check("folder attribute", (platform::FileGetAttributes(work) & platform::kAttrDirectory) != 0);
}

void CheckCreateDirectoryLevel(const std::string& work) {
  const std::string folder = work + "\\level";
  // Both the result and the directory bit are tested, so a call that made a file, or nothing,
  // fails.
  Check("create one level", platform::CreateDirectoryLevel(folder) &&
                                (platform::FileGetAttributes(folder) & platform::kAttrDirectory));
  // False also comes back for a folder that already exists, so false alone does not mean the
  // folder is absent.
  Check("an existing folder is not created again", !platform::CreateDirectoryLevel(folder));
  // Only one level is made; a missing parent is not created along the way.
  Check("a level under a missing parent is not created",
        !platform::CreateDirectoryLevel(work + "\\no\\level"));
  // A folder named in GBK bytes must be created and then found under the same bytes.
  Check("a GBK folder name", platform::CreateDirectoryLevel(work + "\\" + kGbkBackup) &&
                                 platform::FileExists(work + "\\" + kGbkBackup));
}

void CheckFolderIdentity(const std::string& work) {
  const std::string folder = work + "\\identity";
  platform::CreateDirectoryLevel(folder);
  const std::optional<platform::FolderIdentity> identity = platform::FolderIdentityOf(folder);
  Check("a folder has an identity", identity.has_value());
  // Upper case and a trailing backslash name the same folder, so the identity must not depend on
  // spelling. Comparing the optionals also fails if the second lookup gives nothing.
  Check("another spelling of the folder has the same identity",
        identity.has_value() && platform::FolderIdentityOf(work + "\\IDENTITY\\") == identity);
  // Whole optionals are compared, so if both lookups failed they would be equal and the check
  // would fail.
  Check("the parent folder has another identity", platform::FolderIdentityOf(work) != identity);
  platform::FileWriteBytes(folder + "\\file.txt", "x");
  // Only folders have an identity; a file path gives nullopt.
  Check("a file has no folder identity", !platform::FolderIdentityOf(folder + "\\file.txt").has_value());
  Check("a missing folder has no identity", !platform::FolderIdentityOf(work + "\\missing").has_value());
}

// Builds a tree with entries a plain delete refuses: a read-only, hidden, system file at the top,
// a read-only file two levels down, and a read-only folder. The tree is deleted only if
// DeleteDirectoryTree copes with these attributes.
void BuildTree(const std::string& tree) {
  platform::CreateDirectoryLevel(tree);
  platform::CreateDirectoryLevel(tree + "\\sub");
  platform::CreateDirectoryLevel(tree + "\\sub\\deep");
  platform::CreateDirectoryLevel(tree + "\\locked");
  platform::FileWriteBytes(tree + "\\top.txt", "1");
  platform::FileWriteBytes(tree + "\\sub\\deep\\leaf.txt", "2");
  platform::FileSetAttributes(tree + "\\top.txt",
                              platform::kAttrReadOnly | platform::kAttrHidden | platform::kAttrSystem);
  platform::FileSetAttributes(tree + "\\sub\\deep\\leaf.txt", platform::kAttrReadOnly);
  platform::FileSetAttributes(tree + "\\locked", platform::kAttrDirectory | platform::kAttrReadOnly);
}

void CheckDeleteDirectoryTree(const std::string& work) {
  const std::string windows_folder = platform::GetSpecialFolder(platform::kFolderWindows);
  const std::string drive = windows_folder.substr(0, 2);
  // Checks an empty path, the bare system drive such as "C:", its root, and the root with a
  // doubled backslash. Each case also confirms the Windows folder still exists, so a refusal that
  // deleted anything shows up.
  for (const std::string& refused : {std::string(), drive, drive + "\\", drive + "\\\\"}) {
    Check("refuses \"" + refused + "\"",
          !platform::DeleteDirectoryTree(refused) && platform::FileExists(windows_folder));
  }
  const std::string file = work + "\\keep.txt";
  platform::FileWriteBytes(file, "keep");
  // A file is not a folder tree: the call gives false and the file stays.
  Check("a file path deletes nothing", !platform::DeleteDirectoryTree(file) && platform::FileExists(file));
  Check("a missing folder gives false", !platform::DeleteDirectoryTree(work + "\\missing"));
  const std::string tree = work + "\\tree";
  BuildTree(tree);
  // The trailing backslash on the path must be accepted, and the whole tree removed.
  Check("a tree with read-only entries is deleted",
        platform::DeleteDirectoryTree(tree + "\\") && !platform::FileExists(tree));
  const std::string gbk_tree = work + "\\" + kGbkBackslashTrail;
  BuildTree(gbk_tree);
  // First confirms that BuildTree really made the tree under the trail-byte name, so a deletion
  // cannot pass just because the folder never existed.
  Check("a folder whose name ends in a \\ trail byte is deleted",
        platform::FileExists(gbk_tree + "\\top.txt") && platform::DeleteDirectoryTree(gbk_tree) &&
            !platform::FileExists(gbk_tree));
}

void CheckFindFiles(const std::string& work) {
  const std::string folder = work + "\\find";
  platform::CreateDirectoryLevel(folder);
  platform::CreateDirectoryLevel(folder + "\\sub");
  platform::FileWriteBytes(folder + "\\a.txt", "a");
  platform::FileWriteBytes(folder + "\\" + kGbkLanshi + ".dat", "b");
  platform::FileSetAttributes(folder + "\\" + kGbkLanshi + ".dat",
                              platform::kAttrHidden | platform::kAttrSystem);
  // Mask 16 is kAttrDirectory. Without files-only mode, only entries carrying that bit come back,
  // "." and ".." included.
  Check("mask 16 gives the folders with . and ..", FindAll(folder + "\\*.*", platform::kAttrDirectory,
                                                           false) == std::set<std::string>{".", "..", "sub"});
  // Files-only mode returns files whatever their attributes, so the hidden, system GBK .dat file
  // must be listed, while the sub folder is left out.
  Check("files-only gives every file, hidden ones and GBK names included",
        FindAll(folder + "\\*.*", 0, true) == std::set<std::string>{"a.txt", kGbkLanshi + ".dat"});
  // A pattern without wildcards that names a folder finds just that entry.
  Check("a folder path with mask 16 finds that folder",
        FindAll(folder + "\\sub", platform::kAttrDirectory, false) == std::set<std::string>{"sub"});
  Check("a folder path in files-only mode finds nothing", FindAll(folder + "\\sub", 0, true).empty());
  // With mask 0 and not files-only, no entry qualifies, so nothing comes back even though the
  // folder holds files.
  Check("mask 0 without files-only mode finds nothing", FindAll(folder + "\\*.*", 0, false).empty());
  Check("a pattern matching nothing", FindAll(folder + "\\*.none", 0, true).empty());
  platform::FindSearch search;
  // Leaves a search open partway. The next call with a non-empty pattern must drop it and start
  // over, giving a.txt and then the end.
  platform::FindFiles(folder + "\\*.*", platform::kAttrDirectory, platform::kMatchByMask, search);
  const std::string restarted =
      platform::FindFiles(folder + "\\a.txt", platform::kNoMask, platform::kFilesOnly, search);
  Check("a new pattern starts a new search",
        restarted == "a.txt" &&
            platform::FindFiles("", platform::kNoMask, platform::kFilesOnly, search).empty());
  // At the end of a search the layer has closed and cleared the handle, and a further call with ""
  // still gives nothing.
  Check("the search is closed at its end",
        search.handle == nullptr &&
            platform::FindFiles("", platform::kNoMask, platform::kFilesOnly, search).empty());
  const std::string gbk_only = work + "\\find-gbk";
  platform::CreateDirectoryLevel(gbk_only);
  platform::FileWriteBytes(gbk_only + "\\" + kGbkOnlyName + ".txt", "c");
  Check("a name with a character outside GB2312 is listed",
        FindAll(gbk_only + "\\*.*", 0, true) == std::set<std::string>{kGbkOnlyName + ".txt"});
}

void CheckIni(const std::string& work) {
  // Writing to a file that does not exist yet must create it.
  const std::string ini = work + "\\settings.ini";
  Check("a write creates the file",
        platform::WriteIniValue(ini, "Main", "Key", "one") && platform::FileExists(ini));
  // Names written as Main and Key are read back as MAIN and key.
  Check("names compare without case", platform::ReadIniValue(ini, "MAIN", "key") == "one");
  Check("a missing key gives \"\"", platform::ReadIniValue(ini, "Main", "other").empty());
  Check("a missing key gives the fallback", platform::ReadIniValue(ini, "Main", "other", "dflt") == "dflt");
  Check("a missing file gives \"\"", platform::ReadIniValue(work + "\\none.ini", "Main", "Key").empty());
  // A write with different case must replace the existing value, not add a second key.
  Check("a write replaces the value", platform::WriteIniValue(ini, "main", "KEY", "two") &&
                                          platform::ReadIniValue(ini, "Main", "Key") == "two");
  // A GBK value in a new section must read back byte for byte.
  Check("a write adds a section", platform::WriteIniValue(ini, "Second", "k", kGbkLanshi) &&
                                      platform::ReadIniValue(ini, "second", "K") == kGbkLanshi);
  // Adding the second section must leave the first one as it was.
  Check("the first section keeps its value", platform::ReadIniValue(ini, "Main", "Key") == "two");
}

void CheckProcesses(const std::string& work) {
  std::vector<platform::ProcessEntry> processes;
  bool found_self = false;
  if (platform::SnapshotProcesses(processes)) {
    for (const platform::ProcessEntry& entry : processes) {
      // An entry must match both this process's id and the program's file name without case; |=
      // keeps true once any entry matched. A failed snapshot leaves found_self false.
      found_self |= entry.process_id == platform::CurrentProcessId() &&
                    Lower(entry.exe_file) == Lower(platform::ProgramFileName());
    }
  }
  Check("the snapshot holds this program by id and file name", found_self);
  // The :: prefix picks the Windows function, so the two ids must agree.
  Check("the program's process id is Windows' own",
        lanshi::GetCurrentProcessId() == static_cast<int>(::GetCurrentProcessId()));
  Check("process id 0 cannot be ended", !platform::OpenAndTerminateProcess(0, 0));
  const std::string marker = work + "\\ran.txt";
  // Special folders end in a backslash, as CheckSpecialFolders checks, so the file name is
  // appended directly.
  const std::string command_interpreter = platform::GetSpecialFolder(platform::kFolderSystem) + "cmd.exe";
  // The command writes ran.txt by a relative name, so the marker appears in work only if the
  // program ran in that folder. The exit code comes back only after the program has ended.
  Check("a hidden command runs in the given folder and is waited for",
        platform::RunProgramHidden(command_interpreter, "cmd /c echo done> ran.txt", work) == 0u &&
            platform::FileExists(marker));
  Check("a hidden command's exit code comes back",
        platform::RunProgramHidden(command_interpreter, "cmd /c exit 7", work) == 7u);
  Check("a missing program does not start",
        !platform::RunProgramHidden(work + "\\no_such_program_here.exe", "no_such_program_here.exe", work));
}

void CheckDrives() {
  const std::string windows_folder = platform::GetSpecialFolder(platform::kFolderWindows);
  // The first three characters of the Windows folder, such as "C:\", are the system drive's root.
  const std::string root = windows_folder.substr(0, 3);
  const char absent = AbsentDriveLetter();
  Check("free space of the system drive", platform::DiskFreeSpace(root[0]) >= 0);
  // This needs a free letter; when every letter from D to Z is in use, absent is 0 and the check
  // fails.
  Check("free space of a missing drive is -1", absent != 0 && platform::DiskFreeSpace(absent) == -1);
  Check("the system drive is fixed", platform::GetDriveTypeOf(root) == platform::DriveType::kFixed);
  std::string file_system;
  Check("the system drive's file system",
        platform::GetVolumeFileSystemName(root, file_system) && !file_system.empty());
  platform::StorageDeviceNumber number;
  // Opening a volume for reading takes administrator rights, as the program has.
  Check("the system drive's device number",
        platform::QueryStorageDeviceNumber("\\\\.\\" + root.substr(0, 2), number) &&
            number.partition_number >= 1);
  Check("a missing volume has no device number",
        !platform::QueryStorageDeviceNumber(std::string("\\\\.\\") + absent + ":", number));
}

void CheckSpecialFolders() {
  // Each of these five folders must end in a backslash and exist.
  for (int folder : {platform::kFolderMyDocuments, platform::kFolderFavorites, platform::kFolderDesktop,
                     platform::kFolderWindows, platform::kFolderSystem}) {
    const std::string path = platform::GetSpecialFolder(folder);
    Check("special folder " + std::to_string(folder) + " \"" + path + "\" ends in \\ and exists",
          EndsWith(path, "\\") && platform::FileExists(path));
  }
  Check("an unknown special folder is \"\"", platform::GetSpecialFolder(4).empty());
  // ProgramDirectory has no trailing backslash, unlike the special folders, so a separator is
  // added before the file name.
  const std::string directory = platform::ProgramDirectory();
  Check("program directory and file name",
        !EndsWith(directory, "\\") && EndsWith(Lower(platform::ProgramFileName()), ".exe") &&
            platform::FileExists(directory + "\\" + platform::ProgramFileName()));
}

// GetNativeSystemInfo reports the machine's real architecture even to a 32-bit program running
// under WOW64.
bool Runs64BitWindows() {
  SYSTEM_INFO native{};
  GetNativeSystemInfo(&native);
  return native.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
}

void CheckSystemInfo() {
  const std::uint32_t version = platform::GetWindowsVersion();
  // The low byte is the major version and the next byte the minor, so a value with low byte 6 and
  // next byte 1 must match os_version "6.1".
  const unsigned major = version & 0xFF;
  const unsigned minor = (version >> 8) & 0xFF;
  platform::SystemInfo info;
  platform::ReadSystemInfo(info);
  Check("GetVersion and the record agree on " + info.os_version,
        info.os_version == std::to_string(major) + "." + std::to_string(minor));
  // 6.1 gives 61 and must have a product name; 6.2 gives 62 and must have an empty os_name.
  const bool named = major * 10 + minor < 62;
  Check("product name \"" + info.os_name + "\" present only before 6.2", named != info.os_name.empty());
  Check("computer name, processors, memory",
        !info.computer_name.empty() && info.cpu_count >= 1 && info.memory_mb > 0);
  // The record's folder has no trailing backslash, while the special folder has one.
  Check("the record's Windows folder",
        info.windows_folder + "\\" == platform::GetSpecialFolder(platform::kFolderWindows));
  // WOW64 is expected only when pointers are 4 bytes and the native architecture is AMD64.
  Check("WOW64 exactly for a 32-bit program on 64-bit Windows",
        platform::IsWow64() == (sizeof(void*) == 4 && Runs64BitWindows()));
  const std::uint64_t first = platform::Uptime();
  // A second reading must not be less than the first.
  Check("uptime is running", first > 0 && platform::Uptime() >= first);
}

void CheckLibraries(const std::string& work) {
  // The library is loaded by an absolute path built from the system folder, not by a bare name.
  platform::LibraryHandle kernel =
      platform::LoadLibraryAt(platform::GetSpecialFolder(platform::kFolderSystem) + "kernel32.dll");
  Check("a system library loads by absolute path", kernel != nullptr);
  Check("an export is found", platform::FindLibraryFunction(kernel, "GetTickCount") != nullptr);
  Check("a missing export is nullptr", platform::FindLibraryFunction(kernel, "NoSuchExportAtAll") == nullptr);
  Check("a missing library is nullptr", platform::LoadLibraryAt(work + "\\missing.dll") == nullptr);
}

void CheckShortcut(const std::string& work) {
  // The link is named without .lnk, and CreateShortcut adds it, as the FileExists check on link +
  // ".lnk" shows.
  const std::string link = work + "\\" + kGbkLanshi;
  const std::string target = platform::ProgramDirectory() + "\\" + platform::ProgramFileName();
  Check("a shortcut with a GBK name is written",
        platform::CreateShortcut(link, target) && platform::FileExists(link + ".lnk"));
  // A second call over the existing link must also succeed.
  Check("an existing shortcut is replaced", platform::CreateShortcut(link, target));
  // The link header keeps the show command at byte 0x3C.
  const std::string bytes = platform::FileReadBytes(link + ".lnk").value_or("");
  // The size test keeps both index reads inside the file; the show command must read as the two
  // bytes 5 and 0.
  Check("the shortcut's show command is 5", bytes.size() > 0x40 && bytes[0x3C] == 5 && bytes[0x3D] == 0);
}

void CheckPing(const char* answering_host) {
  // .invalid is a reserved top-level domain that never resolves.
  Check("an unresolvable host gives -1", platform::PingHost("no-such-host.invalid", 500) == -1);
  if (answering_host != nullptr) {
    Check("an answering host gives its round trip", platform::PingHost(answering_host, 2000) >= 0);
  }
}

std::string ReadBody(platform::InetHandle request) {
  std::string body;
  char buffer[2048];
  std::uint32_t read = 0;
  while (platform::InetReadFile(request, buffer, sizeof(buffer), read) && read > 0) body.append(buffer, read);
  return body;
}

void CheckHttp(int port) {
  platform::InetHandle session =
      platform::InetOpen("lanshi-checks", platform::kInetOpenTypeDirect, platform::kNoProxy,
                         platform::kNoProxyBypass, platform::kNoInetFlags);
  platform::InetHandle connection =
      platform::InetConnect(session, "127.0.0.1", port, platform::kInetServiceHttp);
  platform::InetHandle request = platform::InetOpenRequest(connection, "GET", "/hello.txt", "HTTP/1.1",
                                                           platform::kNoReferrer, 0x80004010);
  // A failed open gives 0, so all three handles are tested together.
  Check("session, connection and request open", session != 0 && connection != 0 && request != 0);
  Check("the request is sent",
        platform::InetSendRequest(request, "Accept-Language: zh-cn\r\n", platform::kNoBody));
  Check("the body is read whole", ReadBody(request) == "hello from the server");
  std::string headers;
  Check("raw headers with the status line",
        platform::InetQueryInfo(request, platform::kHttpQueryRawHeadersCrlf, 2048, headers) &&
            headers.rfind("HTTP/1.", 0) == 0 && headers.find(" 200 ") != std::string::npos &&
            EndsWith(headers, "\r\n\r\n"));
  std::string small;
  // A limit of 8 is far below the size of the headers, so the query must fail rather than return
  // them cut short.
  Check("headers that do not fit fail",
        !platform::InetQueryInfo(request, platform::kHttpQueryRawHeadersCrlf, 8, small));
  Check("a cookie is stored", platform::InetSetCookie("http://127.0.0.1/", "a", "1; path=/"));
  // Handles close in the reverse order of opening: request, then connection, then session.
  platform::InetCloseHandle(request);
  platform::InetCloseHandle(connection);
  platform::InetCloseHandle(session);
}

// The limits the simulated PC is held to as well, over the real Windows functions.
void CheckLimits(const std::string& work) {
  const char* small_drive = std::getenv("LANSHI_SMALL_DRIVE");
  LimitCheckPlatform platform;
  platform.work = work;
  // Only the first character of LANSHI_SMALL_DRIVE is used, as the drive letter; when the variable
  // is unset, small_drive stays 0.
  platform.small_drive = small_drive != nullptr ? small_drive[0] : 0;
  // Share mode 0 makes other opens of the file fail while it is held. The returned function closes
  // the handle, and does nothing when the open failed.
  platform.open_without_sharing = [](const std::string& path) -> std::function<void()> {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return [file] {
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    };
  };
  platform.put_foreign_name = [](const std::string& folder, const std::string& utf8_name) {
    const std::string path = folder + "\\" + utf8_name;
    // Each UTF-16 unit comes from at least one UTF-8 byte, so path.size() + 1 units hold the
    // converted path and its NUL. A failed conversion gives 0 and an empty path.
    std::wstring wide(path.size() + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size()))));
    // CREATE_ALWAYS creates the file or empties one of that name, so only its name matters.
    HANDLE file =
        CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  };
  for (const LimitCheck& check : LimitChecks()) {
    // A check that needs the small drive is counted as failed under a marked name rather than
    // skipped, so a missing drive shows in the totals.
    if (check.needs_small_drive && platform.small_drive == 0) {
      Check(std::string(check.name) + " (no small drive given)", false);
      continue;
    }
    Check(check.name, check.passes(platform));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: lanshi_platform_checks WORK_FOLDER [HTTP_PORT [PING_HOST]]\n");
    return 2;
  }
  // Every group writes under this one folder, which is expected to start empty.
  const std::string work = argv[1];
  CheckFileContents(work);
  CheckFileChunks(work);
  CheckCopyAndAttributes(work);
  CheckCreateDirectoryLevel(work);
  CheckFolderIdentity(work);
  CheckDeleteDirectoryTree(work);
  CheckFindFiles(work);
  CheckLimits(work);
  CheckIni(work);
  CheckProcesses(work);
  CheckDrives();
  CheckSpecialFolders();
  CheckSystemInfo();
  CheckLibraries(work);
  CheckShortcut(work);
  // The unresolvable host is always tried; an answering host is checked only when a third argument
  // is given.
  CheckPing(argc > 3 ? argv[3] : nullptr);
  // std::stoi throws when the port is not a number, which ends the run.
  if (argc > 2) CheckHttp(std::stoi(argv[2]));
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
