/*
 * Performs one HTTP GET through WinHTTP and streams the answer into a receiver. The source opens
 * one session when it is built, and sets that session's TLS versions and timeouts. Each Fetch
 * splits the address into host, port and path, connects, and sends the request with Range and
 * If-Range headers when resuming. It then passes the parsed status and headers to OnHead and reads
 * the body in chunks into OnBody. Reading ends when the body ends, the network fails or the
 * receiver declines. The connection and request handles close when Fetch returns, through the
 * unique_ptr deleter.
 */
#include "download_engine/core/winhttp_source.h"

#include <windows.h>
#include <winhttp.h>

#include <memory>
#include <string>
#include <vector>

namespace transfer {
namespace {

// This is the most each WinHttpReadData call may return; a read often returns less.
constexpr DWORD kReadBytes = 512 * 1024;

struct InternetCloser {
  void operator()(void* handle) const { WinHttpCloseHandle(handle); }
};
using InternetHandle = std::unique_ptr<void, InternetCloser>;

// The first call only measures the UTF-16 length and the second fills the string; an empty input
// gives a length of 0 and an empty result.
std::wstring Wide(const std::string& utf8) {
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
  return wide;
}

// Each UTF-16 unit becomes one char, so the text comes through unchanged only for ASCII.
std::string Narrow(const std::wstring& wide) {
  return std::string(wide.begin(), wide.end());  // header values are ASCII
}

// A response header's text, "" when absent.
std::wstring HeaderText(HINTERNET request, DWORD which) {
  // The first query passes no buffer, so it fails with ERROR_INSUFFICIENT_BUFFER and reports the
  // size needed in bytes. Any other error, such as an absent header, gives "".
  DWORD bytes = 0;
  WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &bytes,
                      WINHTTP_NO_HEADER_INDEX);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytes == 0) return L"";
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  if (!WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &bytes,
                           WINHTTP_NO_HEADER_INDEX)) {
    return L"";
  }
  // On success, bytes excludes the terminating null, so this trims the string to the header text
  // alone.
  text.resize(bytes / sizeof(wchar_t));
  return text;
}

HttpHead ReadHead(HINTERNET request) {
  HttpHead head;
  DWORD status = 0;
  DWORD size = sizeof status;
  WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                      WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
  // If the status query failed, status is still 0 here.
  head.status = static_cast<int>(status);
  const std::wstring length = HeaderText(request, WINHTTP_QUERY_CONTENT_LENGTH);
  // _wtoi64 yields 0 for text that is not a number.
  if (!length.empty()) head.content_length = _wtoi64(length.c_str());
  head.etag = Narrow(HeaderText(request, WINHTTP_QUERY_ETAG));
  head.last_modified = Narrow(HeaderText(request, WINHTTP_QUERY_LAST_MODIFIED));
  head.content_range = Narrow(HeaderText(request, WINHTTP_QUERY_CONTENT_RANGE));
  return head;
}

struct Target {
  std::wstring host;
  std::wstring path;
  INTERNET_PORT port = 0;
  bool secure = false;
};

// Lengths of -1 make WinHttpCrackUrl point into url instead of copying. The query part is appended
// to the path, and an empty path becomes "/". Any scheme other than http or https fails, and so
// does an empty host.
bool CrackUrl(const std::wstring& url, Target& target) {
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) return false;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return false;
  target.host.assign(parts.lpszHostName, parts.dwHostNameLength);
  target.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  target.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (target.path.empty()) target.path = L"/";
  target.port = parts.nPort;
  target.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  return !target.host.empty();
}

std::wstring RequestHeaders(const HttpRequest& request) {
  // Headers are sent only when resuming. A first_byte of 1000 gives "Range: bytes=1000-".
  // If-Range, when given, tells the server to send the whole resource if its validator no longer
  // matches.
  if (request.first_byte <= 0) return L"";
  std::wstring headers = L"Range: bytes=" + std::to_wstring(request.first_byte) + L"-\r\n";
  if (!request.if_range.empty()) headers += L"If-Range: " + Wide(request.if_range) + L"\r\n";
  return headers;
}

FetchEnd ReadBody(HINTERNET request, HttpReceiver& receiver) {
  std::vector<char> buffer(kReadBytes);
  while (true) {
    // Stop is checked between reads, so it takes effect once the current chunk has been handed
    // over.
    if (receiver.ShouldStop()) return FetchEnd::kReceiverEnded;
    DWORD got = 0;
    if (!WinHttpReadData(request, buffer.data(), kReadBytes, &got)) return FetchEnd::kNetworkError;
    if (got == 0) return FetchEnd::kComplete;
    if (!receiver.OnBody(std::span<const char>(buffer.data(), got))) return FetchEnd::kReceiverEnded;
  }
}

// Older systems offer only old TLS versions unless asked; systems that do not know TLS 1.3
// refuse a list that holds it, and are then given the list without it.
void AllowCurrentTls(HINTERNET session) {
  DWORD protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1 |
                    WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
  DWORD with_tls13 = protocols | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
  if (!WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &with_tls13, sizeof with_tls13)) {
    WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols);
  }
}

}  // namespace

WinHttpSource::WinHttpSource(HttpLimits limits) {
  // If the session cannot be opened, session_ stays null and every Fetch with a valid address
  // reports a network error. In WinHttpSetTimeouts, a resolve timeout of 0 means no limit, and the
  // send and receive timeouts both use the stall limit.
  session_ = WinHttpOpen(L"LanshiEngine/1.0", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                         WINHTTP_NO_PROXY_BYPASS, 0);
  if (session_ != nullptr) {
    AllowCurrentTls(session_);
    WinHttpSetTimeouts(session_, 0, limits.connect_seconds * 1000, limits.stall_seconds * 1000,
                       limits.stall_seconds * 1000);
  }
}

WinHttpSource::~WinHttpSource() {
  if (session_ != nullptr) WinHttpCloseHandle(session_);
}

FetchEnd WinHttpSource::Fetch(const HttpRequest& request, HttpReceiver& receiver) {
  Target target;
  // The address is checked first, so a bad address is reported as such even without a session.
  if (!CrackUrl(Wide(request.url), target)) return FetchEnd::kBadAddress;
  if (session_ == nullptr) return FetchEnd::kNetworkError;
  const InternetHandle connection(WinHttpConnect(session_, target.host.c_str(), target.port, 0));
  if (!connection) return FetchEnd::kNetworkError;
  const InternetHandle call(WinHttpOpenRequest(connection.get(), L"GET", target.path.c_str(), nullptr,
                                               WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                               target.secure ? WINHTTP_FLAG_SECURE : 0));
  if (!call) return FetchEnd::kNetworkError;
  const std::wstring headers = RequestHeaders(request);
  const bool sent =
      WinHttpSendRequest(call.get(), headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                         static_cast<DWORD>(headers.size()), WINHTTP_NO_REQUEST_DATA, 0, 0, 0) &&
      WinHttpReceiveResponse(call.get(), nullptr);
  if (!sent) return FetchEnd::kNetworkError;
  // A false from OnHead ends the fetch before any body is read.
  if (!receiver.OnHead(ReadHead(call.get()))) return FetchEnd::kReceiverEnded;
  return ReadBody(call.get(), receiver);
}

}  // namespace transfer
