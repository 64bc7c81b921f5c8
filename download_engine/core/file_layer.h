// The system calls a download writes its files through. Tests put a layer of their own in place
// of the system's to make writes fail part-way.
#pragma once

#include <cstddef>
#include <cstdint>

namespace transfer {

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // Writes up to count bytes at offset without moving any file position; the number written, or
  // -1 on failure (the bytes before the failure may have been written).
  virtual std::int64_t WriteAt(std::intptr_t handle, const char* bytes, std::size_t count,
                               std::int64_t offset) const = 0;
};

// The system's own positioned write (pwrite, or WriteFile with an OVERLAPPED offset).
const FileLayer& SystemFileLayer();

}  // namespace transfer
