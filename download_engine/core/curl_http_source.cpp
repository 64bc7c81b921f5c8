/*
 * Runs one HTTP GET through a curl easy handle that is reused between fetches. Header lines are
 * collected into HttpHeadLines. The parsed head goes to the receiver once, just before the first
 * body bytes or at the end of a body-less response, and then body chunks follow. The receiver can
 * stop the transfer by returning false or through ShouldStop, which the progress callback polls.
 * EndOf turns curl's result and that state into a FetchEnd.
 */
#include "download_engine/core/curl_http_source.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "download_engine/core/http_head_lines.h"

namespace transfer {
namespace {

constexpr long kReceiveBufferBytes = 512 * 1024;

// The state of one fetch, shared with curl's callbacks.
struct FetchCall {
  HttpReceiver& receiver;
  HttpHeadLines lines{};
  bool head_given = false;
  bool receiver_ended = false;

  // The head is given only once; later calls just report whether the receiver still wants data.
  bool GiveHead() {
    if (head_given) return !receiver_ended;
    head_given = true;
    receiver_ended = !receiver.OnHead(lines.head());
    return !receiver_ended;
  }
};

// curl aborts the transfer unless the full byte count is returned.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
  static_cast<FetchCall*>(user)->lines.AddLine(std::string_view(data, size * count));
  return size * count;
}

size_t OnBodyBytes(char* data, size_t size, size_t count, void* user) {
  auto& call = *static_cast<FetchCall*>(user);
  // Returning 0 makes curl abort with a write error. receiver_ended lets EndOf report this as the
  // receiver's choice rather than a network fault.
  if (!call.GiveHead()) return 0;
  call.receiver_ended = !call.receiver.OnBody(std::span<const char>(data, size * count));
  return call.receiver_ended ? 0 : size * count;
}

// A nonzero return aborts the transfer, so a stop request ends even a stalled fetch.
int OnTransferTick(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& call = *static_cast<FetchCall*>(user);
  if (call.receiver.ShouldStop()) call.receiver_ended = true;
  return call.receiver_ended ? 1 : 0;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  // curl_global_init must run once before any handle is made, and it is not thread-safe, so
  // call_once guards it.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FetchEnd EndOf(CURLcode code, FetchCall& call) {
  // This is checked first because an abort made by a callback comes back from curl as an error
  // code.
  if (call.receiver_ended) return FetchEnd::kReceiverEnded;
  if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) return FetchEnd::kBadAddress;
  if (code != CURLE_OK) return FetchEnd::kNetworkError;
  // For a response with no body, the receiver only sees the head here.
  return call.GiveHead() ? FetchEnd::kComplete : FetchEnd::kReceiverEnded;
}

}  // namespace

CurlHttpSource::CurlHttpSource(HttpLimits limits) : limits_(limits) {
  InitialiseCurlOnce();
  curl_ = curl_easy_init();
}

CurlHttpSource::~CurlHttpSource() {
  curl_easy_cleanup(static_cast<CURL*>(curl_));
}

FetchEnd CurlHttpSource::Fetch(const HttpRequest& request, HttpReceiver& receiver) {
  CURL* curl = static_cast<CURL*>(curl_);
  if (curl == nullptr) return FetchEnd::kNetworkError;
  // Clears the previous fetch's options while keeping the handle's open connections.
  curl_easy_reset(curl);
  FetchCall call{.receiver = receiver};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  // Keeps curl from using signals for timeouts, which is needed when fetches run on several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits_.connect_seconds));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Aborts when under 1 byte per second arrives for stall_seconds.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stall_seconds));
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeaderLine);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &call);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBodyBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &call);
  // Without this, curl never calls the progress callback, and ShouldStop would go unpolled.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnTransferTick);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &call);
  // The string must outlive curl_easy_perform, since curl may keep only the pointer. For example,
  // first_byte 1000 gives "1000-".
  const std::string range = std::to_string(request.first_byte) + "-";
  if (request.first_byte > 0) curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
  curl_slist* headers = nullptr;
  // If-Range only makes sense alongside a Range, so it is sent only when resuming.
  if (request.first_byte > 0 && !request.if_range.empty()) {
    headers = curl_slist_append(headers, ("If-Range: " + request.if_range).c_str());
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  const CURLcode code = curl_easy_perform(curl);
  curl_slist_free_all(headers);
  return EndOf(code, call);
}

}  // namespace transfer
