/*
 * Serves one in-memory resource over HTTP/1.1 on a background thread, one connection at a time.
 * For each connection it reads the request head, picks out the Range start and If-Range, copies
 * the resource and the misbehaviour under the lock, then builds the reply head and sends the body
 * in 64 KiB pieces. After the body it logs the request. Requests waits on the answering_ flag, so
 * an answer in progress appears in the log before the copy is taken. The destructor clears
 * running_, which every loop checks, and joins the thread.
 */
#include "download_engine/tests/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace transfer_test {
namespace {

// The two dates differ, so an If-Range carrying the first date stops matching once the resource
// changes.
constexpr char kLastModified[] = "Mon, 07 Dec 2026 10:00:00 GMT";
constexpr char kChangedLastModified[] = "Tue, 08 Dec 2026 10:00:00 GMT";

// True only when poll reports the socket readable within the timeout; a timeout and an error both
// give false.
bool WaitReadable(int socket, int milliseconds) {
  pollfd entry{socket, POLLIN, 0};
  return ::poll(&entry, 1, milliseconds) > 0;
}

// Reads until the blank line ending the head, 64 KiB, two seconds of silence, or a close or error,
// and returns whatever arrived, which may be a partial head.
std::string ReadRequestHead(int client) {
  std::string head;
  char piece[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    if (!WaitReadable(client, 2000)) break;
    const ssize_t got = ::recv(client, piece, sizeof piece, 0);
    if (got <= 0) break;
    head.append(piece, static_cast<std::size_t>(got));
  }
  return head;
}

// The value of a header in a request head ("" when absent); names are matched as written.
std::string HeaderValue(const std::string& head, const std::string& name) {
  // The leading "\r\n" stops the request line from matching and makes the name start a line;
  // matching is case-sensitive and expects exactly one space after the colon. The +4 skips "\r\n"
  // and ": ". Example: for "Range" found at p, the value starts at p+9.
  const auto at = head.find("\r\n" + name + ": ");
  if (at == std::string::npos) return "";
  const auto start = at + name.size() + 4;
  return head.substr(start, head.find("\r\n", start) - start);
}

bool SendAll(int client, const char* bytes, std::size_t count) {
  while (count > 0) {
    // send may take fewer bytes than offered, hence the loop; MSG_NOSIGNAL turns a closed peer
    // into an error return instead of SIGPIPE.
    const ssize_t sent = ::send(client, bytes, count, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes += sent;
    count -= static_cast<std::size_t>(sent);
  }
  return true;
}

std::string StatusText(int status) {
  switch (status) {
    case 200: return "200 OK";
    case 206: return "206 Partial Content";
    case 404: return "404 Not Found";
    case 416: return "416 Range Not Satisfiable";
    default: return std::to_string(status) + " Other";
  }
}

// Lowercase hex with no prefix, as chunk sizes are written: 65536 becomes "10000".
std::string Hex(std::int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

// The zeroed address leaves port 0, so the kernel picks a free port, which getsockname reads back.
LoopbackHttpServer::LoopbackHttpServer(std::string body, std::string etag)
    : body_(std::move(body)), etag_(std::move(etag)), last_modified_(kLastModified) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("loopback server: cannot listen");
  }
  port_ = ntohs(address.sin_port);
  // The thread starts last, once the listener and port_ are ready.
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  running_ = false;
  thread_.join();
  ::close(listener_);
}

std::string LoopbackHttpServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/file.bin";
}

void LoopbackHttpServer::Misbehave(const Misbehaviour& misbehaviour) {
  std::lock_guard guard(lock_);
  misbehaviour_ = misbehaviour;
}

std::vector<ServedRequest> LoopbackHttpServer::Requests() const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits at most five seconds for an answer in progress, then returns a copy of the log.
  while (answering_ && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::lock_guard guard(lock_);
  return requests_;
}

void LoopbackHttpServer::Serve() {
  while (running_) {
    if (!WaitReadable(listener_, 20)) continue;
    answering_ = true;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client >= 0) Answer(client);
    // Closing the connection is what ends a body framed by close.
    if (client >= 0) ::close(client);
    answering_ = false;
  }
}

void LoopbackHttpServer::Answer(int client) {
  const std::string head = ReadRequestHead(client);
  ServedRequest request;
  const std::string range = HeaderValue(head, "Range");
  // Only the start of the range is read, since atoll stops at the '-': "bytes=1048576-" gives
  // 1048576. Any other form leaves -1.
  if (range.starts_with("bytes=")) request.range_start = std::atoll(range.c_str() + 6);
  request.if_range = HeaderValue(head, "If-Range");

  // The copies taken under the lock make this whole answer use one state, even if Misbehave is
  // called meanwhile.
  std::unique_lock guard(lock_);
  const std::string body = body_;
  const std::string etag = etag_;
  const std::string last_modified = last_modified_;
  const Misbehaviour misbehaviour = misbehaviour_;
  // Each answer counts down cut_responses. The answer that brings it to zero is still served from
  // the copies, cut and with the old body. The switch, with ETag "v2" unless keep_etag and the new
  // date, applies from the next request.
  if (misbehaviour_.cut_responses > 0 && --misbehaviour_.cut_responses == 0 &&
      !misbehaviour_.changed_body.empty()) {
    body_ = misbehaviour_.changed_body;
    if (!misbehaviour_.keep_etag) etag_ = "\"v2\"";
    last_modified_ = kChangedLastModified;
  }
  guard.unlock();

  const auto size = static_cast<std::int64_t>(body.size());
  // If-Range holds an ETag or a Last-Modified date; either must be the resource's own.
  const bool validator_matches = request.if_range.empty() || (!etag.empty() && request.if_range == etag) ||
                                 request.if_range == last_modified || misbehaviour.ignore_if_range;
  // A range is served only when asked for, not ignored, and validated; otherwise the reply is a
  // 200 from byte zero.
  const bool serve_range = request.range_start >= 0 && !misbehaviour.ignore_ranges && validator_matches;
  std::int64_t first = serve_range ? request.range_start : 0;
  request.status = misbehaviour.fixed_status ? misbehaviour.fixed_status : serve_range ? 206 : 200;
  // A range starting at or past the end gets 416 with no body.
  if (request.status == 206 && first >= size) request.status = 416;

  std::string reply = "HTTP/1.1 " + StatusText(request.status) + "\r\nConnection: close\r\n";
  if (!misbehaviour.no_validators) {
    if (!etag.empty()) reply += "ETag: " + etag + "\r\n";
    reply += "Last-Modified: " + last_modified + "\r\n";
  }
  if (request.status == 206) {
    reply += "Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(size - 1) + "/" +
             std::to_string(size) + "\r\n";
  }
  if (request.status == 416) reply += "Content-Range: bytes */" + std::to_string(size) + "\r\n";
  const bool has_body = request.status == 200 || request.status == 206;
  // Content-Length goes out when there is no body (as 0) or with length framing. Example: a 206
  // from 1048576 of 3 MiB gives 2097152. Close framing sends no length header at all.
  if (!has_body || misbehaviour.framing == Framing::kLength) {
    reply += "Content-Length: " + std::to_string(has_body ? size - first : 0) + "\r\n";
  } else if (misbehaviour.framing == Framing::kChunked) {
    reply += "Transfer-Encoding: chunked\r\n";
  }
  reply += "\r\n";
  // The body follows only when the whole head was sent and the status is 200 or 206.
  if (SendAll(client, reply.data(), reply.size()) && has_body) {
    SendBody(client, body, first, misbehaviour, request.body_bytes_sent);
  }
  // The request is logged only after its body is finished, which is what Requests waits for.
  guard.lock();
  requests_.push_back(request);
}

void LoopbackHttpServer::SendBody(int client, const std::string& body, std::int64_t first,
                                  const Misbehaviour& misbehaviour, std::int64_t& sent) {
  const auto size = static_cast<std::int64_t>(body.size());
  // The copy still counts this response, since the countdown changed only the member. Example:
  // first 1 MiB and cut 1 MiB in a 3 MiB body give end 2 MiB.
  const std::int64_t cut = misbehaviour.cut_responses > 0 ? misbehaviour.cut_after : -1;
  const std::int64_t end = cut >= 0 ? std::min(size, first + cut) : size;
  const bool chunked = misbehaviour.framing == Framing::kChunked;
  // Each 64 KiB piece is its own chunk when chunked; sending stops early when the server is
  // shutting down.
  for (std::int64_t at = first; at < end && running_;) {
    const std::int64_t piece = std::min<std::int64_t>(65536, end - at);
    const std::string chunk_head = chunked ? Hex(piece) + "\r\n" : "";
    const std::string chunk_tail = chunked ? "\r\n" : "";
    if (!SendAll(client, chunk_head.data(), chunk_head.size()) ||
        !SendAll(client, body.data() + at, static_cast<std::size_t>(piece)) ||
        !SendAll(client, chunk_tail.data(), chunk_tail.size())) {
      // A failed send ends the body at once, with no last chunk and no stall.
      return;
    }
    at += piece;
    // Counts body bytes only, never chunk framing.
    sent += piece;
  }
  const bool cut_short = end < size;
  // The last chunk is sent for a whole body, or for a cut one when cut_cleanly is set, so the cut
  // looks like a complete body.
  if (chunked && (!cut_short || misbehaviour.cut_cleanly)) SendAll(client, "0\r\n\r\n", 5);
  if (cut_short && misbehaviour.cut_by_stalling) StallUntilClosed(client);
}

// Returns when the client closes, at shutdown, or after 30 seconds; any bytes read are thrown
// away.
void LoopbackHttpServer::StallUntilClosed(int client) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  char piece[256];
  while (running_ && std::chrono::steady_clock::now() < until) {
    if (WaitReadable(client, 20) && ::recv(client, piece, sizeof piece, 0) <= 0) return;
  }
}

}  // namespace transfer_test
