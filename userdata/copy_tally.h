// What a copy run did: how many files arrived, and every file it could not copy, by cause.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Why a file was not copied.
enum class CopyFailure {
  kUnreadable,   // the source cannot be opened for reading (in use, access denied)
  kNoRoom,       // the destination drive has no room for it
  kUnwritable,   // the target or its folder cannot be written
  kUnlisted,     // it sits in a folder that cannot be listed
  kNameLost,     // its name holds characters the program's code page lacks
  kPathTooLong,  // its source or target path is longer than Windows takes
};
inline constexpr std::size_t kCopyFailureKinds = 6;

// How many names of files not copied a run keeps for its message.
inline constexpr std::size_t kNamesKept = 5;

class CopyTally {
 public:
  void CountCopied() { ++copied_; }
  // A file (or a folder that could not be listed) that was not copied.
  void CountFailed(CopyFailure cause, const std::string& path);
  // A whole category refused before its first byte because its files cannot fit.
  void CountRefused(const std::vector<std::string>& files, std::int64_t needed_kb, std::int64_t free_kb);

  bool AnyFailed() const { return failed_ > 0; }
  std::int64_t Copied() const { return copied_; }
  std::int64_t Failed() const { return failed_; }
  std::int64_t FailedBy(CopyFailure cause) const { return by_cause_[static_cast<std::size_t>(cause)]; }
  const std::vector<std::string>& FirstNames() const { return first_names_; }
  // The largest room asked for and the free room found, for categories refused as too big.
  std::int64_t RefusedNeedKb() const { return refused_need_kb_; }
  std::int64_t RefusedFreeKb() const { return refused_free_kb_; }

 private:
  std::int64_t copied_ = 0;
  std::int64_t failed_ = 0;
  std::array<std::int64_t, kCopyFailureKinds> by_cause_{};
  std::vector<std::string> first_names_;
  std::int64_t refused_need_kb_ = 0;
  std::int64_t refused_free_kb_ = 0;
};
