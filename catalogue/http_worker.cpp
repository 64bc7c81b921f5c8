/*
 * Carries out the request on the worker thread and writes the answer back into the exchange.
 * HttpThreadEntry takes over the heap-held shared pointer, so the exchange outlives the worker's
 * use of it. Perform opens the session, connection and request handles in that order, keeping each
 * in the exchange's handles so that a timed-out caller can close them. It then sends the request
 * with default headers added and reads the body and raw headers. Cookies from the headers are
 * stored only after every handle is closed, and the body, cookies and headers replace answer slots
 * 0, 1 and 5.
 */
#include "catalogue/http_worker.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/network.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "common/text/text_markers.h"
#include "common/text/url_parts.h"

namespace {

constexpr char kDefaultAgent[] =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
    ".NET "
    "CLR 3.5.21022)";
constexpr char kAcceptText[] =
    "Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";
constexpr char kSetCookie[] = "Set-Cookie: ";
// Must equal the length of kSetCookie with its trailing blank: 12 characters.
constexpr int kSetCookieLength = 12;
constexpr std::uint32_t kChunkSize = 2048;
constexpr std::uint32_t kHeaderBufferSize = 2048;
constexpr std::uint32_t kLengthBufferSize = 32;

bool Contains(std::string_view text, std::string_view marker) {
  return FindText(text, marker, kFromTheStart, kIgnoreCase) != -1;
}

struct WorkerRequest {
  std::string address, method, proxy, headers, data, cookies;
  bool redirects_allowed = true;
};

WorkerRequest RequestFrom(const HttpRequestSlots& slots) {
  WorkerRequest request;
  request.address = SlotText(slots[0]);
  request.method = SlotText(slots[1]);
  request.proxy = SlotText(slots[2]);
  request.headers = SlotText(slots[3]);
  // Post data keeps every byte, NULs included; every other slot is cut at its first NUL.
  request.data = slots[4];
  request.cookies = SlotText(slots[5]);
  // Redirects stay allowed only when slot 6 is exactly the GBK text the caller writes for true;
  // any other text turns them off.
  request.redirects_allowed = SlotText(slots[6]) == Gbk("真");
  return request;
}

std::string UserAgent(const std::string& headers) {
  if (!Contains(headers, "User-Agent:")) return kDefaultAgent;
  // The agent is the caller's User-Agent value up to the end of its line, trimmed.
  return TrimText(TextBetween(headers, "User-Agent:", "\r\n"));
}

std::uint32_t RequestFlags(const WorkerRequest& request, bool secure) {
  std::uint32_t flags = kFlagReload | kFlagNeedFile;
  // When cookies are given, they go out as a Cookie line added in Send.
  if (!TrimText(request.cookies).empty()) flags |= kFlagNoCookies;
  if (!request.redirects_allowed) flags |= kFlagNoAutoRedirect;
  // A secure request reloads from the server too: a refresh never gets WinINet's cached copy.
  if (secure) return kFlagSecure | kFlagReload;
  return flags | kFlagIgnoreRedirectToHttps;
}

// The caller's headers with the default Accept, Referer and Accept-Language lines.
std::string WithDefaultHeaders(std::string headers, const std::string& address) {
  // Contains ignores case and position, so a caller's Accept-Language line also counts as an
  // Accept line and keeps the default Accept line out.
  if (!Contains(headers, "Accept")) headers += kAcceptText;
  // A RefererNo marker is removed and no Referer is added; with neither marker nor Referer, the
  // request's own address becomes the Referer.
  if (Contains(headers, "RefererNo")) {
    headers = ReplaceSubText(headers, "RefererNo", "");
  } else if (!Contains(headers, "Referer")) {
    headers += "Referer: " + address + "\r\n";
  }
  if (!Contains(headers, "Accept-Language")) headers += "Accept-Language: zh-cn\r\n";
  return headers;
}

void AppendCookieLine(std::string& headers, const std::string& cookies) {
  // The cookie line also ends the header block with an empty line.
  if (!cookies.empty()) headers += "Cookie: " + cookies + "\r\n\r\n";
}

void Send(platform::InetHandle request, const WorkerRequest& worker_request, std::string headers) {
  // Only GET and POST are sent; any other method text leaves the request unsent, and the read that
  // follows finds no body.
  if (worker_request.method == "GET") {
    AppendCookieLine(headers, worker_request.cookies);
    platform::InetSendRequest(request, headers, platform::kNoBody);
  } else if (worker_request.method == "POST") {
    const std::string& data = worker_request.data;
    if (!data.empty() && !Contains(headers, "Content-Type")) {
      headers += "Content-Type: application/x-www-form-urlencoded\r\n";
    }
    if (!data.empty() && !Contains(headers, "Content-Length")) {
      // For example, 27 bytes of data add "Content-Length: 27". Both defaults apply only when
      // there is data and the caller set no such header.
      headers += "Content-Length: " + ToText(static_cast<int>(data.size())) + "\r\n";
    }
    AppendCookieLine(headers, worker_request.cookies);
    platform::InetSendRequest(request, headers, data);
  }
}

// The body up to its end, or nothing once it runs past kMaxBodyBytes (reading stops there) or
// the caller has given up and closed the handles.
std::optional<std::string> ReadBody(platform::InetHandle request, WorkerInetHandles& handles) {
  std::string body;
  std::vector<char> chunk(kChunkSize, '\0');
  while (true) {
    // Checked before every read, so a caller that has timed out stops the loop within one chunk.
    if (handles.Closed()) return std::nullopt;
    std::uint32_t read = 0;
    platform::InetReadFile(request, chunk.data(), kChunkSize, read);
    // read starts at 0 on each pass, so a call that fails without setting it ends the body just as
    // the body's end does.
    if (read == 0) return body;
    // Written as a subtraction so that it cannot overflow; body.size() never exceeds kMaxBodyBytes
    // at this point.
    if (read > kMaxBodyBytes - body.size()) return std::nullopt;
    body.append(chunk.data(), read);
  }
}

// The length the server announced (Content-Length), when it announced one.
std::optional<std::uint64_t> AnnouncedLength(platform::InetHandle request) {
  std::string text;
  if (!platform::InetQueryInfo(request, platform::kHttpQueryContentLength, kLengthBufferSize, text))
    return std::nullopt;
  text = TrimText(SlotText(text));
  // Only plain digits count after trimming: " 512" gives 512, while "-1" or "12a" count as no
  // announcement.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // A number too large for 64 bits gives the largest value, which no body can match.
  return std::strtoull(text.c_str(), nullptr, 10);
}

// The body when it came whole: within the cap and, where the server announced its length, of
// that length; empty otherwise, as when nothing came (a connection that closed early ends the
// read as the end of the body does).
std::string WholeBody(platform::InetHandle request, WorkerInetHandles& handles) {
  const std::optional<std::string> body = ReadBody(request, handles);
  // Handles closed after the last read mean the caller gave up, so the body is dropped in that
  // case too.
  if (!body || handles.Closed()) return std::string();
  const std::optional<std::uint64_t> announced = AnnouncedLength(request);
  // For example, an announced 1000 with 640 bytes read gives an empty body; with no announcement,
  // any length within the cap is kept.
  return announced && *announced != body->size() ? std::string() : *body;
}

std::string RawHeaders(platform::InetHandle request) {
  std::string text;
  if (!platform::InetQueryInfo(request, platform::kHttpQueryRawHeadersCrlf, kHeaderBufferSize, text))
    return "";
  return SlotText(text);
}

std::vector<std::string> HeaderLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    // Splits on LF and drops a trailing CR; a text that ends in LF adds no empty last line, but an
    // empty line inside it is kept.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Hands every cookie of the response to the cookie store; the name=value pairs, each followed
// by ";".
std::string StoreReceivedCookies(const std::string& raw_headers, const std::string& host) {
  std::string received;
  if (!Contains(raw_headers, kSetCookie)) return received;
  for (const std::string& header_line : HeaderLines(raw_headers)) {
    if (!Contains(header_line, kSetCookie)) continue;
    // Drops the first kSetCookieLength characters, which are the header name when the line starts
    // with it.
    const std::string line = header_line.substr(std::min<std::size_t>(kSetCookieLength, header_line.size()));
    // Only the part before the first ';' is returned: "sid=42; path=/" adds "sid=42;".
    received += TextBefore(line, ";") + ";";
    const int equals = FindText(line, "=");
    const std::string name = equals <= 1 ? std::string() : LeftText(line, equals - 1);
    const std::string data = RightText(line, TextLength(line) - equals);
    platform::InetSetCookie("http://" + host, name, data);
  }
  return received;
}

struct WorkerAnswer {
  std::string body, received_cookies, raw_headers;
};

// Closes the worker's handles when it leaves, the last opened first.
class HandlesCloser {
 public:
  explicit HandlesCloser(WorkerInetHandles& handles) : handles_(handles) {}
  ~HandlesCloser() { handles_.CloseAll(); }
  HandlesCloser(const HandlesCloser&) = delete;
  HandlesCloser& operator=(const HandlesCloser&) = delete;

 private:
  WorkerInetHandles& handles_;
};

WorkerAnswer Perform(const WorkerRequest& request, WorkerInetHandles& handles) {
  const bool secure = Contains(ToLowerCase(request.address), "https://");
  const std::string host = UrlHost(request.address);
  WorkerAnswer answer;
  {
    // The closer's scope ends before cookies are stored, so every handle is closed by then, also
    // after each early return.
    const HandlesCloser closer(handles);
    const std::string agent = UserAgent(request.headers);
    const platform::InetHandle session =
        handles.Keep(request.proxy.empty()
                         ? platform::InetOpen(agent, platform::kInetOpenTypeDirect, platform::kNoProxy,
                                              platform::kNoProxyBypass, platform::kNoInetFlags)
                         : platform::InetOpen(agent, platform::kInetOpenTypeProxy, "http=" + request.proxy,
                                              platform::kNoProxyBypass, platform::kNoInetFlags));
    // An early return leaves every answer field empty; HttpWorker still writes the answer back, so
    // the caller gets an empty body.
    if (session == 0) return answer;
    const int port = secure ? 443 : UrlPort(request.address);
    const platform::InetHandle connection =
        handles.Keep(platform::InetConnect(session, host, port, platform::kInetServiceHttp));
    if (connection == 0) return answer;
    const platform::InetHandle http = handles.Keep(
        platform::InetOpenRequest(connection, request.method, UrlPath(request.address), "HTTP/1.1",
                                  platform::kNoReferrer, RequestFlags(request, secure)));
    if (http == 0) return answer;
    Send(http, request, WithDefaultHeaders(request.headers, request.address));
    answer.body = WholeBody(http, handles);
    // Raw headers are read only while the caller is still waiting.
    if (!handles.Closed()) answer.raw_headers = RawHeaders(http);
  }
  answer.received_cookies = StoreReceivedCookies(answer.raw_headers, host);
  return answer;
}

}  // namespace

void HttpThreadEntry(void* parameter) {
  // Takes ownership of the pointer that StartWorker released, so this copy of the shared pointer
  // is freed when the thread ends.
  const std::unique_ptr<std::shared_ptr<HttpExchange>> exchange(
      static_cast<std::shared_ptr<HttpExchange>*>(parameter));
  HttpWorker(**exchange);
}

void HttpWorker(HttpExchange& exchange) {
  HttpRequestSlots slots = ReadSlots(exchange);
  WorkerAnswer answer = Perform(RequestFrom(slots), exchange.handles);
  // WriteSlots only grows the bytes, so a shorter answer leaves old request bytes after its
  // seventh record, where ReadSlots never looks.
  slots[0] = std::move(answer.body);
  slots[1] = std::move(answer.received_cookies);
  slots[5] = std::move(answer.raw_headers);
  WriteSlots(exchange, slots);
}
