// The simulated PC's state, shared by the files that implement the platform calls. Every
// access goes through LockedPc, which holds the PC's one lock for as long as it lives: the
// platform calls come from the window thread and from worker threads at the same time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/platform/network.h"
#include "common/platform/sim/sim_pc.h"

namespace sim::internal {

struct DriveState {
  platform::DriveType type = platform::DriveType::kFixed;
  std::int64_t free_kb = 0;
  std::string file_system;
  std::uint32_t device_number = 0;
  std::uint32_t partition_number = 1;
  bool volume_unqueryable = false;
};

struct SystemState {
  std::uint32_t version = 0;
  bool wow64 = false;
  bool admin = true;
  std::map<int, std::string> special_folders;
  std::string program_directory;
  std::string program_file_name;
  std::string current_folder;  // relative paths start here
  std::string product_name;
};

// One open FindFiles search: the matching entry names (GBK), taken when it started.
struct SearchState {
  std::vector<std::string> names;
  std::size_t next = 0;
};

struct ProcessState {
  std::uint32_t id = 0;
  std::string exe_file;
  std::optional<std::uint32_t> exit_code;  // set once the process is gone
};

enum class InetKind { kSession, kConnection, kRequest };

struct InetObject {
  InetKind kind = InetKind::kSession;
  platform::InetHandle parent = 0;       // the session of a connection, the connection of a request
  HttpRequestSeen seen;                  // what is known of the request so far
  std::size_t request_index = 0;         // requests: their record in http_requests
  std::optional<HttpResponse> response;  // requests, once the send succeeded
  std::size_t body_read = 0;
};

struct LibraryState {
  std::string key;  // identity of the file (see PathKey)
  std::map<std::string, void*> exports;
  int loads = 0;
  int loads_while_held = 0;  // loads while the file was held (HoldFile)
};

struct PcState {
  std::filesystem::path root;  // the host folder that holds the drives
  std::map<char, DriveState> drives;
  SystemState system;

  // Files, by identity key: attribute bits other than the directory bit, and locked files.
  std::map<std::string, std::uint32_t> attributes;
  std::set<std::string> locked;
  std::set<std::string> unshared;                  // open elsewhere without read sharing: no access at all
  std::multiset<std::string> held;                 // open for reading, writing and deletion denied (HoldFile)
  std::set<std::string> admin_only_folders;        // given rules that let only administrators change them
  std::set<std::string> unsettable_rules_folders;  // whose rules MakeAdminOnlyFolder cannot set
  std::set<std::string> unreadable_folders;        // their entries cannot be listed (access denied)
  // The real names of entries stored under host names of their own (see HostEntry::long_names).
  std::map<std::string, std::string> long_names;
  std::vector<std::string> file_writes;
  std::map<std::uintptr_t, SearchState> searches;
  std::uintptr_t next_search = 1;

  std::vector<ProcessState> processes;
  std::uint32_t next_process_id = 3000;
  std::uint32_t program_process_id = 0;
  bool snapshot_fails = false;
  std::vector<ProgramRun> runs;
  std::function<void(const ProgramRun&)> run_behaviour;
  std::function<bool(const ProgramRun&)> start_check;

  std::vector<std::string> opened_urls;
  std::vector<std::string> opened_folders;

  bool shutdown_privilege = false;
  int restart_requests = 0;
  bool restart_under_way = false;
  bool restarts_refused = false;

  std::map<std::string, int> ping_replies;  // by lower-case host name
  std::function<HttpResponse(const HttpRequestSeen&)> http_handler;
  std::vector<HttpRequestSeen> http_requests;
  std::map<std::string, std::string> cookies;
  std::map<platform::InetHandle, InetObject> inet_objects;
  platform::InetHandle next_inet_handle = 0xCC0004;
  InetCall failing_inet_call = InetCall::kNone;

  std::vector<LibraryState> libraries;
  bool libraries_from_system_folder_only = false;  // LoadLibrariesFromSystemFolderOnly ran

  std::int64_t now_ms = 0;
  std::uint64_t generation = 0;  // counts resets, so that waits across a reset end
};

// Holds the PC's lock while it lives.
class LockedPc {
 public:
  LockedPc();
  PcState& operator*() { return *pc_; }
  PcState* operator->() { return pc_; }
  // Waits (lock released meanwhile) until the PC changes: the clock moves, a handle closes,
  // the PC is reset.
  void WaitForChange();

 private:
  std::unique_lock<std::mutex> lock_;
  PcState* pc_;
};

// Wakes every WaitForChange; called with the lock held.
void NotifyPcChanged();

// Makes the state an empty PC with an empty host folder (lock held).
void ClearPc(PcState& pc);

// Makes the state the fresh PC that ResetPc describes (lock held).
void BuildFreshPc(PcState& pc);

}  // namespace sim::internal
