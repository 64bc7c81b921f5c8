// Collects the head of an HTTP response from its raw header lines, as they arrive; a new status
// line (after a redirect or an interim response) starts a new head.
#pragma once

#include <string_view>

#include "download_engine/core/http_source.h"

namespace transfer {

class HttpHeadLines {
 public:
  void AddLine(std::string_view line);
  const HttpHead& head() const { return head_; }

 private:
  HttpHead head_;
};

}  // namespace transfer
