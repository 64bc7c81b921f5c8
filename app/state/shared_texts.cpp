/*
 * Keeps one list pointer behind a mutex. Read copies the pointer under the lock. Replace builds
 * the new list outside the lock and swaps it in.
 */
#include "app/state/shared_texts.h"

#include <utility>

SharedTexts::SharedTexts() : texts_(std::make_shared<const List>()) {}

SharedTexts::Snapshot SharedTexts::Read() const {
  std::lock_guard<std::mutex> guard(lock_);
  return texts_;
}

void SharedTexts::Replace(List texts) {
  Snapshot replacement = std::make_shared<const List>(std::move(texts));
  std::lock_guard<std::mutex> guard(lock_);
  texts_.swap(replacement);
}
