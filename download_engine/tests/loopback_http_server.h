// A small HTTP/1.1 server on 127.0.0.1 for the transfer tests. It serves one resource and can
// misbehave on purpose: drop the connection or stall after some bytes, ignore ranges, ignore
// If-Range, answer with a fixed status, frame bodies without a length, or change the resource
// between requests.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace transfer_test {

enum class Framing {
  kLength,   // Content-Length
  kClose,    // no length: the body ends where the connection closes
  kChunked,  // Transfer-Encoding: chunked
};

struct Misbehaviour {
  int fixed_status = 0;          // answer every request with this status and no body
  bool ignore_ranges = false;    // always answer 200 with the whole body
  bool ignore_if_range = false;  // serve the range even when the validator does not match
  std::int64_t cut_after = -1;   // end the body after this many bytes ...
  bool cut_by_stalling = false;  // ... by going silent instead of closing
  bool cut_cleanly = false;      // ... ending a chunked body with its last chunk all the same
  int cut_responses = 0;         // ... for this many responses
  Framing framing = Framing::kLength;
  std::string changed_body{};  // when set, served (with ETag "v2") once the cut responses are over
  bool keep_etag = false;      // ... with the ETag kept and only Last-Modified changed
  bool no_validators = false;  // send neither ETag nor Last-Modified
};

struct ServedRequest {
  std::int64_t range_start = -1;  // -1 without a Range header
  std::string if_range{};
  int status = 0;
  std::int64_t body_bytes_sent = 0;
};

class LoopbackHttpServer {
 public:
  // An empty etag serves the resource with its Last-Modified date alone.
  explicit LoopbackHttpServer(std::string body, std::string etag = "\"v1\"");
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url() const;
  void Misbehave(const Misbehaviour& misbehaviour);
  // The requests served so far; waits for the answer in progress, if any, to be complete.
  std::vector<ServedRequest> Requests() const;

 private:
  void Serve();
  void Answer(int client);
  void SendBody(int client, const std::string& body, std::int64_t first, const Misbehaviour& misbehaviour,
                std::int64_t& sent);
  void StallUntilClosed(int client);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> running_{true};
  std::atomic<bool> answering_{false};  // from accepting a connection until its request is logged
  mutable std::mutex lock_;
  std::string body_;
  std::string etag_;
  std::string last_modified_;
  Misbehaviour misbehaviour_;
  std::vector<ServedRequest> requests_;
  std::thread thread_;
};

}  // namespace transfer_test
