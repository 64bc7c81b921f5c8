#include "common/platform/admin_folder.h"

#include <windows.h>
// clang-format off
#include <aclapi.h>
#include <sddl.h>
// clang-format on

#include "common/platform/win32/scoped_handle.h"

namespace {

// Owned by the administrators; full control for them and SYSTEM, read and run for the users,
// inherited by files and folders inside; nothing inherited from above.
constexpr char kRules[] = "O:BAD:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;GRGX;;;BU)";

// Any of these lets the holder change the folder, what it holds, or its rules.
constexpr ACCESS_MASK kChangeRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA |
                                      FILE_WRITE_ATTRIBUTES | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                      WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED;

class LocalMemory {
 public:
  LocalMemory() = default;
  LocalMemory(const LocalMemory&) = delete;
  LocalMemory& operator=(const LocalMemory&) = delete;
  ~LocalMemory() { LocalFree(memory_); }
  PSECURITY_DESCRIPTOR* Out() { return &memory_; }
  PSECURITY_DESCRIPTOR get() const { return memory_; }

 private:
  PSECURITY_DESCRIPTOR memory_ = nullptr;
};

bool IsSid(PSID sid, WELL_KNOWN_SID_TYPE type) {
  return sid != nullptr && IsWellKnownSid(sid, type);
}

bool IsAdministratorOrSystem(PSID sid) {
  return IsSid(sid, WinBuiltinAdministratorsSid) || IsSid(sid, WinLocalSystemSid);
}

// An allowing entry for anyone else may only read and run; denying entries only take away.
bool EntryLetsOnlyAdministratorsChange(const ACE_HEADER* header) {
  if (header->AceType == ACCESS_DENIED_ACE_TYPE) return true;
  if (header->AceType != ACCESS_ALLOWED_ACE_TYPE) return false;
  const auto* entry = reinterpret_cast<const ACCESS_ALLOWED_ACE*>(header);
  const PSID sid = const_cast<DWORD*>(&entry->SidStart);
  return (entry->Mask & kChangeRights) == 0 || IsAdministratorOrSystem(sid);
}

// Owned by the administrators, nothing inherited from above, and no entry lets anyone else
// change anything.
bool RulesAreAdminOnly(PSECURITY_DESCRIPTOR descriptor, PSID owner, PACL rules) {
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  if (!GetSecurityDescriptorControl(descriptor, &control, &revision) || (control & SE_DACL_PROTECTED) == 0 ||
      !IsSid(owner, WinBuiltinAdministratorsSid) || rules == nullptr) {
    return false;
  }
  for (DWORD i = 0; i < rules->AceCount; ++i) {
    void* header = nullptr;
    if (!GetAce(rules, i, &header) || !EntryLetsOnlyAdministratorsChange(static_cast<ACE_HEADER*>(header))) {
      return false;
    }
  }
  return true;
}

// The folder itself, never what a junction or link leads to; INVALID_HANDLE_VALUE for anything
// but a plain folder.
HANDLE OpenFolderNotFollowingLinks(const std::string& path) {
  const HANDLE folder =
      CreateFileA(path.c_str(), READ_CONTROL | WRITE_DAC | WRITE_OWNER,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return folder;
  BY_HANDLE_FILE_INFORMATION information{};
  const DWORD plain_folder = FILE_ATTRIBUTE_DIRECTORY;
  if (GetFileInformationByHandle(folder, &information) &&
      (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
          plain_folder) {
    return folder;
  }
  CloseHandle(folder);
  return INVALID_HANDLE_VALUE;
}

bool SetRules(HANDLE folder, PSECURITY_DESCRIPTOR descriptor) {
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL rules = nullptr;
  PSID owner = nullptr;
  if (!GetSecurityDescriptorDacl(descriptor, &present, &rules, &defaulted) ||
      !GetSecurityDescriptorOwner(descriptor, &owner, &defaulted)) {
    return false;
  }
  const SECURITY_INFORMATION what =
      OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION;
  return SetSecurityInfo(folder, SE_FILE_OBJECT, what, owner, nullptr, rules, nullptr) == ERROR_SUCCESS;
}

bool ReadBackIsAdminOnly(HANDLE folder) {
  LocalMemory descriptor;
  PSID owner = nullptr;
  PACL rules = nullptr;
  return GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                         &owner, nullptr, &rules, nullptr, descriptor.Out()) == ERROR_SUCCESS &&
         RulesAreAdminOnly(descriptor.get(), owner, rules);
}

// Wine keeps no access rules on files: whatever was set, it reports rules made from the Unix
// mode bits. There rules set without an error are all that can be had.
bool AccessRulesAreKept() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
}

}  // namespace

bool platform::MakeAdminOnlyFolder(const std::string& path) {
  LocalMemory descriptor;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(kRules, SDDL_REVISION_1, descriptor.Out(),
                                                            nullptr)) {
    return false;
  }
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
  if (!CreateDirectoryA(path.c_str(), &attributes) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  // A folder made a moment ago is set again too: someone may have made it first.
  const ScopedHandle folder(OpenFolderNotFollowingLinks(path));
  return folder && SetRules(folder.get(), descriptor.get()) &&
         (!AccessRulesAreKept() || ReadBackIsAdminOnly(folder.get()));
}
