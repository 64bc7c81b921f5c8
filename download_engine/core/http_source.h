// The small HTTP interface that the transfer core downloads through. A backend sends one GET
// (optionally a range from a given byte, with an If-Range validator) and hands the response's
// head and body to a receiver as they arrive.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace transfer {

struct HttpRequest {
  std::string url{};
  std::int64_t first_byte = 0;  // 0 asks for the whole resource; above 0 sends "Range: bytes=N-"
  std::string if_range{};       // sent as "If-Range" with a range request when not empty
};

// The head of the final response (after redirects).
struct HttpHead {
  int status = 0;
  std::int64_t content_length = -1;  // -1 when the server did not say
  std::string etag{};
  std::string last_modified{};
  std::string content_range{};
};

class HttpReceiver {
 public:
  virtual ~HttpReceiver() = default;
  // Called once before any body byte (also for an empty body). False ends the transfer.
  virtual bool OnHead(const HttpHead& head) = 0;
  // Called for each piece of the body in order. False ends the transfer.
  virtual bool OnBody(std::span<const char> bytes) = 0;
  // Polled while the backend waits for the network; true ends the transfer.
  virtual bool ShouldStop() const = 0;
};

enum class FetchEnd {
  kComplete,       // the whole response arrived as the server framed it
  kNetworkError,   // connection failed, dropped, stalled or timed out: worth another try
  kBadAddress,     // the address cannot be fetched at all (malformed, unsupported scheme)
  kReceiverEnded,  // the receiver returned false or asked to stop
};

class HttpSource {
 public:
  virtual ~HttpSource() = default;
  virtual FetchEnd Fetch(const HttpRequest& request, HttpReceiver& receiver) = 0;
};

// Time limits that every backend keeps.
struct HttpLimits {
  int connect_seconds = 30;
  int stall_seconds = 30;  // a response that delivers nothing for this long counts as dropped
};

}  // namespace transfer
