// The HTTP source over libcurl (Linux builds).
#pragma once

#include "download_engine/core/http_source.h"

namespace transfer {

class CurlHttpSource : public HttpSource {
 public:
  explicit CurlHttpSource(HttpLimits limits = {});
  ~CurlHttpSource() override;
  CurlHttpSource(const CurlHttpSource&) = delete;
  CurlHttpSource& operator=(const CurlHttpSource&) = delete;

  FetchEnd Fetch(const HttpRequest& request, HttpReceiver& receiver) override;

 private:
  const HttpLimits limits_;
  void* curl_;  // one handle, reused so that its connection can be kept
};

}  // namespace transfer
