// A list of texts that the window thread and worker threads share: readers take a snapshot (their
// own reference to the list as it is), writers put a whole new list in its place. A list is never
// changed in place, so a snapshot stays valid and unchanged however long its holder keeps it,
// even after the program's end has released the list.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SharedTexts {
 public:
  using List = std::vector<std::string>;
  using Snapshot = std::shared_ptr<const List>;

  SharedTexts();
  // The list as it is now.
  Snapshot Read() const;
  // Puts the texts in place of the list, whole.
  void Replace(List texts);

 private:
  mutable std::mutex lock_;
  Snapshot texts_;
};
