// The WinINet calls on the simulated PC: handles for sessions, connections and requests, and a
// scripted server (the test's handler) that answers each sent request.
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

#include "common/platform/network.h"
#include "common/platform/sim/sim_state.h"
#include "common/text/gbk_text.h"

using sim::HttpRequestSeen;
using sim::HttpResponse;
using sim::internal::InetKind;
using sim::internal::InetObject;
using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

// Looks a handle up in the PC's object table. A handle that exists but is of another kind counts
// as not found, so passing a session handle to InetReadFile fails just as a closed handle would.
InetObject* FindObject(PcState& pc, platform::InetHandle handle, InetKind kind) {
  const auto found = pc.inet_objects.find(handle);
  return found == pc.inet_objects.end() || found->second.kind != kind ? nullptr : &found->second;
}

// Handles come from a counter that advances by 4 on each call, so two objects made one after
// another never share a handle; the object is moved into the table under the new handle.
platform::InetHandle AddObject(PcState& pc, InetObject object) {
  const platform::InetHandle handle = pc.next_inet_handle;
  pc.next_inet_handle += 4;
  pc.inet_objects[handle] = std::move(object);
  return handle;
}

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLowerCase(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

// The server's answer to a request; no handler means no network, so nothing answers.
HttpResponse Answer(const std::function<HttpResponse(const HttpRequestSeen&)>& handler,
                    const HttpRequestSeen& request) {
  if (handler) return handler(request);
  // The default response only sets connect_fails, which makes InetSendRequest return false.
  HttpResponse none;
  none.connect_fails = true;
  return none;
}

// Kept apart from the PC's state, which a reset clears; used with the PC's lock held.
std::function<void(std::int64_t)>& ClockWaitHook() {
  // A function-local static, so there is one hook for the whole process; SetClockWaitHook sets it,
  // and resetting the PC's state leaves it in place.
  static std::function<void(std::int64_t)> hook;
  return hook;
}

// Tells the hook the time a sender is waiting for, or -1 once it stops waiting; without a hook
// nothing happens.
void TellClockWait(std::int64_t due_ms) {
  if (ClockWaitHook()) ClockWaitHook()(due_ms);
}

// Waits until the virtual clock reaches due_ms. False when the request handle was closed or
// the PC reset meanwhile.
bool WaitForExchange(LockedPc& pc, platform::InetHandle request, std::uint64_t generation,
                     std::int64_t due_ms) {
  // Checked on every wake-up: a reset changes pc->generation and InetCloseHandle erases the
  // request, and either ends the wait with false. For example, a request sent at 1000 with a delay
  // of 500 waits until now_ms reaches 1500.
  while (true) {
    if (pc->generation != generation || FindObject(*pc, request, InetKind::kRequest) == nullptr) break;
    if (pc->now_ms >= due_ms) {
      TellClockWait(-1);
      return true;
    }
    // The hook learns the due time before the wait begins, so a test that drives the clock can
    // advance it to exactly that time.
    TellClockWait(due_ms);
    pc.WaitForChange();
  }
  TellClockWait(-1);
  return false;
}

// The value of the first header line of that name (lower case), as WinINet gives one header.
std::optional<std::string> HeaderValue(std::string_view raw_headers, std::string_view name) {
  // Splits the headers on CRLF. The last line may lack one, in which case find gives npos and min
  // clamps end to the text's size.
  while (!raw_headers.empty()) {
    const std::size_t end = std::min(raw_headers.find("\r\n"), raw_headers.size());
    const std::string_view line = raw_headers.substr(0, end);
    const std::size_t colon = line.find(':');
    // Only the field name is lower-cased, so name must be passed in lower case; the value is
    // trimmed, so "Content-Length:  42 " gives "42".
    if (colon != std::string_view::npos && ToLowerCase(line.substr(0, colon)) == name) {
      return TrimText(line.substr(colon + 1));
    }
    // Skips the line and its CRLF; min keeps remove_prefix in range on the last line, which
    // empties the text and ends the loop.
    raw_headers.remove_prefix(std::min(end + 2, raw_headers.size()));
  }
  return std::nullopt;
}

// Closing a handle closes the handles opened under it.
void CloseWithChildren(PcState& pc, platform::InetHandle handle) {
  // Erasing first means a handle that is already gone returns at once, which also ends the
  // recursion.
  if (pc.inet_objects.erase(handle) == 0) return;
  // Children are collected before recursing, because each recursive call erases entries from the
  // map being walked.
  std::vector<platform::InetHandle> children;
  for (const auto& [child, object] : pc.inet_objects) {
    if (object.parent == handle) children.push_back(child);
  }
  for (platform::InetHandle child : children) CloseWithChildren(pc, child);
}

}  // namespace

platform::InetHandle platform::InetOpen(const std::string& agent, std::uint32_t access_type,
                                        const std::string& proxy, const std::string& /*bypass*/,
                                        std::uint32_t /*flags*/) {
  LockedPc pc;
  // A test can make this step fail through SetInetCallFails; 0 is the failure handle here and in
  // the other open calls.
  if (pc->failing_inet_call == sim::InetCall::kOpen) return 0;
  InetObject session;
  session.seen.agent = agent;
  session.seen.access_type = access_type;
  // The proxy is recorded only for proxy access; for any other access type it is recorded as
  // empty.
  session.seen.access_type_proxy = access_type == platform::kInetOpenTypeProxy ? proxy : "";
  return AddObject(*pc, std::move(session));
}

platform::InetHandle platform::InetConnect(platform::InetHandle session, const std::string& host, int port,
                                           std::uint32_t service) {
  LockedPc pc;
  const InetObject* parent = FindObject(*pc, session, InetKind::kSession);
  if (parent == nullptr || pc->failing_inet_call == sim::InetCall::kConnect) return 0;
  InetObject connection;
  connection.kind = InetKind::kConnection;
  connection.parent = session;
  // Each level copies its parent's recorded fields, so a request's record carries the session's
  // and connection's values too.
  connection.seen = parent->seen;
  connection.seen.host = host;
  connection.seen.port = port;
  connection.seen.service = service;
  return AddObject(*pc, std::move(connection));
}

platform::InetHandle platform::InetOpenRequest(platform::InetHandle connection, const std::string& verb,
                                               const std::string& object, const std::string& version,
                                               const std::string& referrer, std::uint32_t flags) {
  LockedPc pc;
  const InetObject* parent = FindObject(*pc, connection, InetKind::kConnection);
  if (parent == nullptr || pc->failing_inet_call == sim::InetCall::kOpenRequest) return 0;
  InetObject request;
  request.kind = InetKind::kRequest;
  request.parent = connection;
  request.seen = parent->seen;
  request.seen.verb = verb;
  request.seen.object = object;
  request.seen.version = version;
  request.seen.referrer = referrer;
  request.seen.flags = flags;
  // The request is recorded in http_requests when it is opened, with sent still false.
  // request_index ties the object to that record, so InetSendRequest can overwrite the record in
  // place.
  request.request_index = pc->http_requests.size();
  pc->http_requests.push_back(request.seen);
  return AddObject(*pc, std::move(request));
}

bool platform::InetSendRequest(platform::InetHandle request, const std::string& headers,
                               const std::string& body) {
  // What the send needs is copied out under the lock, which is released before the handler runs,
  // so the handler runs without the PC's lock held.
  HttpRequestSeen seen;
  std::function<HttpResponse(const HttpRequestSeen&)> handler;
  std::uint64_t generation = 0;
  std::int64_t sent_ms = 0;
  {
    LockedPc pc;
    InetObject* object = FindObject(*pc, request, InetKind::kRequest);
    if (object == nullptr) return false;
    object->seen.headers = headers;
    object->seen.body = body;
    object->seen.sent = true;
    pc->http_requests[object->request_index] = object->seen;
    seen = object->seen;
    handler = pc->http_handler;
    generation = pc->generation;
    sent_ms = pc->now_ms;
  }
  const HttpResponse response = Answer(handler, seen);
  // The delay runs from the send, not from when the handler returned: another thread may move
  // the clock as soon as it sees the request sent.
  const std::int64_t due_ms = sent_ms + response.delay_ms;
  LockedPc pc;
  // A connect failure still waits out the delay before returning false. A request closed, or a PC
  // reset, during the wait also gives false, and the object is left untouched.
  if (!WaitForExchange(pc, request, generation, due_ms) || response.connect_fails) return false;
  // WaitForExchange has just found the request under this same lock, so the lookup finds it here.
  FindObject(*pc, request, InetKind::kRequest)->response = response;
  return true;
}

bool platform::InetReadFile(platform::InetHandle request, char* buffer, std::uint32_t buffer_size,
                            std::uint32_t& bytes_read) {
  LockedPc pc;
  // bytes_read is zeroed first, so every failure reports 0 bytes.
  bytes_read = 0;
  InetObject* object = FindObject(*pc, request, InetKind::kRequest);
  if (object == nullptr || !object->response) return false;
  const std::string& body = object->response->body;
  // Copies at most buffer_size bytes from the read offset. At the end count is 0 and the call
  // still returns true with 0 bytes. For example, a 10-byte body read with a 4-byte buffer gives
  // 4, 4, 2 and then 0.
  const std::size_t count = std::min<std::size_t>(buffer_size, body.size() - object->body_read);
  std::memcpy(buffer, body.data() + object->body_read, count);
  object->body_read += count;
  bytes_read = static_cast<std::uint32_t>(count);
  return true;
}

bool platform::InetQueryInfo(platform::InetHandle request, std::uint32_t level, std::uint32_t buffer_size,
                             std::string& text) {
  LockedPc pc;
  const InetObject* object = FindObject(*pc, request, InetKind::kRequest);
  if (object == nullptr || !object->response) return false;
  std::optional<std::string> answer;
  // Only these two levels are answered; any other level leaves answer empty, and the call returns
  // false.
  if (level == platform::kHttpQueryRawHeadersCrlf) answer = object->response->raw_headers;
  if (level == platform::kHttpQueryContentLength)
    answer = HeaderValue(object->response->raw_headers, "content-length");
  // The text and its terminating NUL must fit.
  if (!answer || answer->size() >= buffer_size) return false;
  // For example, with buffer_size 3, "42" fits, but "100" fails because it leaves no room for the
  // NUL.
  text = *answer;
  return true;
}

bool platform::InetSetCookie(const std::string& url, const std::string& name, const std::string& data) {
  if (!IsWebAddress(url)) return false;
  // The key joins the url and name with "|", so setting the same pair again replaces its data.
  LockedPc()->cookies[url + "|" + name] = data;
  return true;
}

void platform::InetCloseHandle(platform::InetHandle handle) {
  LockedPc pc;
  CloseWithChildren(*pc, handle);
  // Announces the change so that a send waiting in WaitForExchange wakes and finds that its
  // request is gone.
  sim::internal::NotifyPcChanged();
}

namespace sim {

void SetClockWaitHook(std::function<void(std::int64_t due_ms)> hook) {
  // The hook is set under the PC's lock because WaitForExchange calls it with that lock held.
  LockedPc pc;
  ClockWaitHook() = std::move(hook);
}

void SetHttpHandler(std::function<HttpResponse(const HttpRequestSeen&)> handler) {
  LockedPc()->http_handler = std::move(handler);
}

std::vector<HttpRequestSeen> HttpRequests() {
  return LockedPc()->http_requests;
}

std::map<std::string, std::string> CookiesSet() {
  return LockedPc()->cookies;
}

void SetInetCallFails(InetCall call) {
  LockedPc()->failing_inet_call = call;
}

int OpenInetHandles() {
  // Counts objects of every kind, child handles included, so a test can check that everything was
  // closed.
  return static_cast<int>(LockedPc()->inet_objects.size());
}

}  // namespace sim
