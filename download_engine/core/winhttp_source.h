// The HTTP source over the Windows HTTP stack (WinHTTP), for the engine's host process.
#pragma once

#include "download_engine/core/http_source.h"

namespace transfer {

class WinHttpSource : public HttpSource {
 public:
  explicit WinHttpSource(HttpLimits limits = {});
  ~WinHttpSource() override;
  WinHttpSource(const WinHttpSource&) = delete;
  WinHttpSource& operator=(const WinHttpSource&) = delete;

  FetchEnd Fetch(const HttpRequest& request, HttpReceiver& receiver) override;

 private:
  void* session_;
};

}  // namespace transfer
