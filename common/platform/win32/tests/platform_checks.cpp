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
#include "common/process_helpers.h"
#include "common/platform/win32/tests/limit_checks.h"

namespace {

int passed = 0;
int failed = 0;

void Check(const std::string& name, bool ok) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", name.c_str());
  (ok ? passed : failed)++;
}

// GBK texts written as bytes: 备份资料, 澜石, 資料 (資 is outside GB2312), and a name whose
// second byte is "\".
const std::string kGbkBackup = "\xB1\xB8\xB7\xDD\xD7\xCA\xC1\xCF";
const std::string kGbkLanshi = "\xC0\xBD\xCA\xAF";
const std::string kGbkOnlyName = "\xD9\x59\xC1\xCF";
const std::string kGbkBackslashTrail = "\x95\x5C";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Every name a search gives, from the pattern to its end.
std::set<std::string> FindAll(const std::string& pattern, std::uint32_t mask, bool files_only) {
  FindSearch search;
  std::set<std::string> names;
  for (std::string name = FindFiles(pattern, mask, files_only, search); !name.empty();
       name = FindFiles("", mask, files_only, search)) {
    names.insert(name);
  }
  return names;
}

char AbsentDriveLetter() {
  for (char letter = 'Z'; letter > 'C'; --letter) {
    if (GetDriveTypeOf(std::string(1, letter) + ":\\") == DriveType::kNoRootDir) return letter;
  }
  return 0;
}

// The pieces FileReadChunks hands over; nothing when it fails.
std::optional<std::vector<std::string>> Chunks(const std::string& path, std::size_t chunk_size) {
  std::vector<std::string> chunks;
  const bool read =
      FileReadChunks(path, chunk_size, [&chunks](std::string_view chunk) { chunks.emplace_back(chunk); });
  return read ? std::optional(chunks) : std::nullopt;
}

void CheckFileChunks(const std::string& work) {
  using Pieces = std::vector<std::string>;
  const std::string file = work + "\\chunks.bin";
  FileWriteBytes(file, "abcdefghij");
  Check("a file reads in pieces of the chunk size", Chunks(file, 4) == Pieces{"abcd", "efgh", "ij"});
  Check("a file that fits one chunk reads as one piece", Chunks(file, 64) == Pieces{"abcdefghij"});
  FileWriteBytes(file, "");
  Check("an empty file reads as no pieces", Chunks(file, 4) == Pieces{});
  Check("a missing file cannot be read in pieces", !Chunks(work + "\\missing.bin", 4).has_value());
  Check("a folder cannot be read in pieces", !Chunks(work, 4).has_value());
}

void CheckFileContents(const std::string& work) {
  const std::string file = work + "\\a.bin";
  const std::string bytes("abc\0def", 7);
  Check("write then read keeps every byte", FileWriteBytes(file, bytes) && FileReadBytes(file) == bytes);
  Check("a second write cuts the file first", FileWriteBytes(file, "xy") && FileReadBytes(file) == "xy");
  Check("an empty file reads as empty", FileWriteBytes(file, "") && FileReadBytes(file) == "");
  Check("a missing file cannot be read", !FileReadBytes(work + "\\missing.bin").has_value());
  Check("a folder cannot be read as a file", !FileReadBytes(work).has_value());
  Check("no write into a missing folder", !FileWriteBytes(work + "\\nowhere\\x.txt", "x"));
  Check("exists: file, folder, missing",
        FileExists(file) && FileExists(work) && !FileExists(work + "\\missing.bin"));
}

void CheckCopyAndAttributes(const std::string& work) {
  const std::string from = work + "\\from.txt";
  const std::string to = work + "\\to.txt";
  FileWriteBytes(from, "original");
  Check("copy makes the target", FileCopy(from, to) && FileReadBytes(to) == "original");
  FileWriteBytes(from, "changed");
  Check("copy with fail_if_exists refuses an existing target",
        !FileCopy(from, to, kFailIfExists) && FileReadBytes(to) == "original");
  Check("copy replaces an existing target", FileCopy(from, to) && FileReadBytes(to) == "changed");
  // Under Wine run as root only the read-only bit is kept, and it does not stop a write.
  Check("the read-only bit is set and read back",
        FileSetAttributes(to, kAttrReadOnly) && (FileGetAttributes(to) & kAttrReadOnly) != 0);
  Check("a read-only file is not deleted", !FileDelete(to) && FileExists(to));
  Check("delete after clearing read-only",
        FileSetAttributes(to, kAttrArchive) && FileDelete(to) && !FileExists(to));
  Check("attributes of a missing path", FileGetAttributes(to) == kInvalidAttributes);
  Check("folder attribute", (FileGetAttributes(work) & kAttrDirectory) != 0);
}

void CheckCreateDirectoryLevel(const std::string& work) {
  const std::string folder = work + "\\level";
  Check("create one level", CreateDirectoryLevel(folder) && (FileGetAttributes(folder) & kAttrDirectory));
  Check("an existing folder is not created again", !CreateDirectoryLevel(folder));
  Check("a level under a missing parent is not created", !CreateDirectoryLevel(work + "\\no\\level"));
  Check("a GBK folder name",
        CreateDirectoryLevel(work + "\\" + kGbkBackup) && FileExists(work + "\\" + kGbkBackup));
}

void CheckFolderIdentity(const std::string& work) {
  const std::string folder = work + "\\identity";
  CreateDirectoryLevel(folder);
  const std::optional<FolderIdentity> identity = FolderIdentityOf(folder);
  Check("a folder has an identity", identity.has_value());
  Check("another spelling of the folder has the same identity",
        identity.has_value() && FolderIdentityOf(work + "\\IDENTITY\\") == identity);
  Check("the parent folder has another identity", FolderIdentityOf(work) != identity);
  FileWriteBytes(folder + "\\file.txt", "x");
  Check("a file has no folder identity", !FolderIdentityOf(folder + "\\file.txt").has_value());
  Check("a missing folder has no identity", !FolderIdentityOf(work + "\\missing").has_value());
}

void BuildTree(const std::string& tree) {
  CreateDirectoryLevel(tree);
  CreateDirectoryLevel(tree + "\\sub");
  CreateDirectoryLevel(tree + "\\sub\\deep");
  CreateDirectoryLevel(tree + "\\locked");
  FileWriteBytes(tree + "\\top.txt", "1");
  FileWriteBytes(tree + "\\sub\\deep\\leaf.txt", "2");
  FileSetAttributes(tree + "\\top.txt", kAttrReadOnly | kAttrHidden | kAttrSystem);
  FileSetAttributes(tree + "\\sub\\deep\\leaf.txt", kAttrReadOnly);
  FileSetAttributes(tree + "\\locked", kAttrDirectory | kAttrReadOnly);
}

void CheckDeleteDirectoryTree(const std::string& work) {
  const std::string windows_folder = GetSpecialFolder(kFolderWindows);
  const std::string drive = windows_folder.substr(0, 2);
  for (const std::string& refused : {std::string(), drive, drive + "\\", drive + "\\\\"}) {
    Check("refuses \"" + refused + "\"", !DeleteDirectoryTree(refused) && FileExists(windows_folder));
  }
  const std::string file = work + "\\keep.txt";
  FileWriteBytes(file, "keep");
  Check("a file path deletes nothing", !DeleteDirectoryTree(file) && FileExists(file));
  Check("a missing folder gives false", !DeleteDirectoryTree(work + "\\missing"));
  const std::string tree = work + "\\tree";
  BuildTree(tree);
  Check("a tree with read-only entries is deleted", DeleteDirectoryTree(tree + "\\") && !FileExists(tree));
  const std::string gbk_tree = work + "\\" + kGbkBackslashTrail;
  BuildTree(gbk_tree);
  Check("a folder whose name ends in a \\ trail byte is deleted",
        FileExists(gbk_tree + "\\top.txt") && DeleteDirectoryTree(gbk_tree) && !FileExists(gbk_tree));
}

void CheckFindFiles(const std::string& work) {
  const std::string folder = work + "\\find";
  CreateDirectoryLevel(folder);
  CreateDirectoryLevel(folder + "\\sub");
  FileWriteBytes(folder + "\\a.txt", "a");
  FileWriteBytes(folder + "\\" + kGbkLanshi + ".dat", "b");
  FileSetAttributes(folder + "\\" + kGbkLanshi + ".dat", kAttrHidden | kAttrSystem);
  Check("mask 16 gives the folders with . and ..",
        FindAll(folder + "\\*.*", kAttrDirectory, false) == std::set<std::string>{".", "..", "sub"});
  Check("files-only gives every file, hidden ones and GBK names included",
        FindAll(folder + "\\*.*", 0, true) == std::set<std::string>{"a.txt", kGbkLanshi + ".dat"});
  Check("a folder path with mask 16 finds that folder",
        FindAll(folder + "\\sub", kAttrDirectory, false) == std::set<std::string>{"sub"});
  Check("a folder path in files-only mode finds nothing", FindAll(folder + "\\sub", 0, true).empty());
  Check("mask 0 without files-only mode finds nothing", FindAll(folder + "\\*.*", 0, false).empty());
  Check("a pattern matching nothing", FindAll(folder + "\\*.none", 0, true).empty());
  FindSearch search;
  FindFiles(folder + "\\*.*", kAttrDirectory, kMatchByMask, search);
  const std::string restarted = FindFiles(folder + "\\a.txt", kNoMask, kFilesOnly, search);
  Check("a new pattern starts a new search",
        restarted == "a.txt" && FindFiles("", kNoMask, kFilesOnly, search).empty());
  Check("the search is closed at its end",
        search.handle == nullptr && FindFiles("", kNoMask, kFilesOnly, search).empty());
  const std::string gbk_only = work + "\\find-gbk";
  CreateDirectoryLevel(gbk_only);
  FileWriteBytes(gbk_only + "\\" + kGbkOnlyName + ".txt", "c");
  Check("a name with a character outside GB2312 is listed",
        FindAll(gbk_only + "\\*.*", 0, true) == std::set<std::string>{kGbkOnlyName + ".txt"});
}

void CheckIni(const std::string& work) {
  const std::string ini = work + "\\settings.ini";
  Check("a write creates the file", WriteIniValue(ini, "Main", "Key", "one") && FileExists(ini));
  Check("names compare without case", ReadIniValue(ini, "MAIN", "key") == "one");
  Check("a missing key gives \"\"", ReadIniValue(ini, "Main", "other").empty());
  Check("a missing key gives the fallback", ReadIniValue(ini, "Main", "other", "dflt") == "dflt");
  Check("a missing file gives \"\"", ReadIniValue(work + "\\none.ini", "Main", "Key").empty());
  Check("a write replaces the value",
        WriteIniValue(ini, "main", "KEY", "two") && ReadIniValue(ini, "Main", "Key") == "two");
  Check("a write adds a section",
        WriteIniValue(ini, "Second", "k", kGbkLanshi) && ReadIniValue(ini, "second", "K") == kGbkLanshi);
  Check("the first section keeps its value", ReadIniValue(ini, "Main", "Key") == "two");
}

void CheckProcesses(const std::string& work) {
  std::vector<ProcessEntry> processes;
  bool found_self = false;
  if (SnapshotProcesses(processes)) {
    for (const ProcessEntry& entry : processes) {
      found_self |=
          entry.process_id == CurrentProcessId() && Lower(entry.exe_file) == Lower(ProgramFileName());
    }
  }
  Check("the snapshot holds this program by id and file name", found_self);
  Check("the program's process id is Windows' own",
        lanshi::GetCurrentProcessId() == static_cast<int>(::GetCurrentProcessId()));
  Check("process id 0 cannot be ended", !OpenAndTerminateProcess(0, 0));
  const std::string marker = work + "\\ran.txt";
  const std::string command_interpreter = GetSpecialFolder(kFolderSystem) + "cmd.exe";
  Check("a hidden command runs in the given folder and is waited for",
        RunProgramHidden(command_interpreter, "cmd /c echo done> ran.txt", work) == 0u && FileExists(marker));
  Check("a hidden command's exit code comes back",
        RunProgramHidden(command_interpreter, "cmd /c exit 7", work) == 7u);
  Check("a missing program does not start",
        !RunProgramHidden(work + "\\no_such_program_here.exe", "no_such_program_here.exe", work));
}

void CheckDrives() {
  const std::string windows_folder = GetSpecialFolder(kFolderWindows);
  const std::string root = windows_folder.substr(0, 3);
  const char absent = AbsentDriveLetter();
  Check("free space of the system drive", DiskFreeSpace(root[0]) >= 0);
  Check("free space of a missing drive is -1", absent != 0 && DiskFreeSpace(absent) == -1);
  Check("the system drive is fixed", GetDriveTypeOf(root) == DriveType::kFixed);
  std::string file_system;
  Check("the system drive's file system", GetVolumeFileSystemName(root, file_system) && !file_system.empty());
  StorageDeviceNumber number;
  // Opening a volume for reading takes administrator rights, as the program has.
  Check("the system drive's device number",
        QueryStorageDeviceNumber("\\\\.\\" + root.substr(0, 2), number) && number.partition_number >= 1);
  Check("a missing volume has no device number",
        !QueryStorageDeviceNumber(std::string("\\\\.\\") + absent + ":", number));
}

void CheckSpecialFolders() {
  for (int folder : {kFolderMyDocuments, kFolderFavorites, kFolderDesktop, kFolderWindows, kFolderSystem}) {
    const std::string path = GetSpecialFolder(folder);
    Check("special folder " + std::to_string(folder) + " \"" + path + "\" ends in \\ and exists",
          EndsWith(path, "\\") && FileExists(path));
  }
  Check("an unknown special folder is \"\"", GetSpecialFolder(4).empty());
  const std::string directory = ProgramDirectory();
  Check("program directory and file name", !EndsWith(directory, "\\") &&
                                               EndsWith(Lower(ProgramFileName()), ".exe") &&
                                               FileExists(directory + "\\" + ProgramFileName()));
}

bool Runs64BitWindows() {
  SYSTEM_INFO native{};
  GetNativeSystemInfo(&native);
  return native.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
}

void CheckSystemInfo() {
  const std::uint32_t version = GetWindowsVersion();
  const unsigned major = version & 0xFF;
  const unsigned minor = (version >> 8) & 0xFF;
  SystemInfo info;
  ReadSystemInfo(info);
  Check("GetVersion and the record agree on " + info.os_version,
        info.os_version == std::to_string(major) + "." + std::to_string(minor));
  const bool named = major * 10 + minor < 62;
  Check("product name \"" + info.os_name + "\" present only before 6.2", named != info.os_name.empty());
  Check("computer name, processors, memory",
        !info.computer_name.empty() && info.cpu_count >= 1 && info.memory_mb > 0);
  Check("the record's Windows folder", info.windows_folder + "\\" == GetSpecialFolder(kFolderWindows));
  Check("WOW64 exactly for a 32-bit program on 64-bit Windows",
        IsWow64() == (sizeof(void*) == 4 && Runs64BitWindows()));
  const std::uint64_t first = Uptime();
  Check("uptime is running", first > 0 && Uptime() >= first);
}

void CheckLibraries(const std::string& work) {
  LibraryHandle kernel = LoadLibraryAt(GetSpecialFolder(kFolderSystem) + "kernel32.dll");
  Check("a system library loads by absolute path", kernel != nullptr);
  Check("an export is found", FindLibraryFunction(kernel, "GetTickCount") != nullptr);
  Check("a missing export is nullptr", FindLibraryFunction(kernel, "NoSuchExportAtAll") == nullptr);
  Check("a missing library is nullptr", LoadLibraryAt(work + "\\missing.dll") == nullptr);
}

void CheckShortcut(const std::string& work) {
  const std::string link = work + "\\" + kGbkLanshi;
  const std::string target = ProgramDirectory() + "\\" + ProgramFileName();
  Check("a shortcut with a GBK name is written", CreateShortcut(link, target) && FileExists(link + ".lnk"));
  Check("an existing shortcut is replaced", CreateShortcut(link, target));
  // The link header keeps the show command at byte 0x3C.
  const std::string bytes = FileReadBytes(link + ".lnk").value_or("");
  Check("the shortcut's show command is 5", bytes.size() > 0x40 && bytes[0x3C] == 5 && bytes[0x3D] == 0);
}

void CheckPing(const char* answering_host) {
  Check("an unresolvable host gives -1", PingHost("no-such-host.invalid", 500) == -1);
  if (answering_host != nullptr) {
    Check("an answering host gives its round trip", PingHost(answering_host, 2000) >= 0);
  }
}

std::string ReadBody(InetHandle request) {
  std::string body;
  char buffer[2048];
  std::uint32_t read = 0;
  while (InetReadFile(request, buffer, sizeof(buffer), read) && read > 0) body.append(buffer, read);
  return body;
}

void CheckHttp(int port) {
  InetHandle session = InetOpen("lanshi-checks", kInetOpenTypeDirect, kNoProxy, kNoProxyBypass, kNoInetFlags);
  InetHandle connection = InetConnect(session, "127.0.0.1", port, kInetServiceHttp);
  InetHandle request = InetOpenRequest(connection, "GET", "/hello.txt", "HTTP/1.1", kNoReferrer, 0x80004010);
  Check("session, connection and request open", session != 0 && connection != 0 && request != 0);
  Check("the request is sent", InetSendRequest(request, "Accept-Language: zh-cn\r\n", kNoBody));
  Check("the body is read whole", ReadBody(request) == "hello from the server");
  std::string headers;
  Check("raw headers with the status line",
        InetQueryInfo(request, kHttpQueryRawHeadersCrlf, 2048, headers) && headers.rfind("HTTP/1.", 0) == 0 &&
            headers.find(" 200 ") != std::string::npos && EndsWith(headers, "\r\n\r\n"));
  std::string small;
  Check("headers that do not fit fail", !InetQueryInfo(request, kHttpQueryRawHeadersCrlf, 8, small));
  Check("a cookie is stored", InetSetCookie("http://127.0.0.1/", "a", "1; path=/"));
  InetCloseHandle(request);
  InetCloseHandle(connection);
  InetCloseHandle(session);
}

// The limits the simulated PC is held to as well, over the real Windows functions.
void CheckLimits(const std::string& work) {
  const char* small_drive = std::getenv("LANSHI_SMALL_DRIVE");
  LimitCheckPlatform platform;
  platform.work = work;
  platform.small_drive = small_drive != nullptr ? small_drive[0] : 0;
  platform.open_without_sharing = [](const std::string& path) -> std::function<void()> {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return [file] {
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    };
  };
  platform.put_foreign_name = [](const std::string& folder, const std::string& utf8_name) {
    const std::string path = folder + "\\" + utf8_name;
    std::wstring wide(path.size() + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size()))));
    HANDLE file =
        CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  };
  for (const LimitCheck& check : LimitChecks()) {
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
  CheckPing(argc > 3 ? argv[3] : nullptr);
  if (argc > 2) CheckHttp(std::stoi(argv[2]));
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
