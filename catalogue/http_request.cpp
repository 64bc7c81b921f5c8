/*
 * Runs one HTTP request on a worker thread and waits for it while dispatching the caller's pending
 * events. HttpRequest writes the request slots into an exchange that it shares with the worker,
 * then waits up to the time-out. If the worker is late, its internet handles are closed and the
 * time-out text is returned unread. Otherwise the answer slots are read back and decoded.
 */
#include "catalogue/http_request.h"

#include <memory>

#include "catalogue/http_request_slots.h"
#include "catalogue/http_worker.h"
#include "common/gui/runtime.h"
#include "common/gui/worker_wait.h"
#include "common/platform/clock.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "common/text/response_decoding.h"

namespace {

constexpr std::int64_t kDefaultTimeoutMs = 60000;

HttpRequestSlots RequestSlots(const std::string& address, int method, const std::string& proxy,
                              const std::string& extra_headers, const std::string& post_data,
                              const std::string& send_cookies, bool allow_redirect) {
  return {address,      method == 1 ? "POST" : "GET",     proxy, extra_headers, post_data,
          send_cookies, Gbk(allow_redirect ? "真" : "假")};
}

// Closes the worker's thread handle however the wait ends.
class ThreadHandleCloser {
 public:
  explicit ThreadHandleCloser(gui::WorkerThreadHandle thread) : thread_(thread) {}
  ~ThreadHandleCloser() { gui::CloseWorkerThreadHandle(thread_); }
  ThreadHandleCloser(const ThreadHandleCloser&) = delete;
  ThreadHandleCloser& operator=(const ThreadHandleCloser&) = delete;

 private:
  gui::WorkerThreadHandle thread_;
};

// Starts the worker, which shares the exchange with the caller.
gui::WorkerThreadHandle StartWorker(const std::shared_ptr<HttpExchange>& exchange) {
  // The worker receives a heap copy of the shared pointer. That copy passes to the thread only
  // when the thread started; otherwise the unique_ptr frees it here.
  auto parameter = std::make_unique<std::shared_ptr<HttpExchange>>(exchange);
  const gui::WorkerThreadHandle thread = gui::CreateWorkerThread(HttpThreadEntry, parameter.get());
  if (thread != 0) parameter.release();
  return thread;
}

// True when the worker ended within timeout_ms; messages are dispatched after every wake-up.
bool WaitForWorker(gui::WorkerThreadHandle thread, std::int64_t timeout_ms) {
  const auto start = static_cast<double>(platform::Uptime());
  // A negative time-out becomes a zero wait, and the elapsed check below then ends the loop on its
  // first pass.
  const auto wait_ms = static_cast<std::uint32_t>(timeout_ms < 0 ? 0 : timeout_ms);
  while (true) {
    // Without a thread there is nothing to wait on, so each pass counts as failed until the
    // elapsed check reports a time-out.
    int result = thread == 0 ? gui::kWorkerWaitFailed : gui::WaitForWorkerOrInput(thread, wait_ms);
    const double elapsed = static_cast<double>(platform::Uptime()) - start;
    // The elapsed time decides, whatever the wait returned. Once it reaches timeout_ms, even a
    // worker that has just ended counts as timed out, and the small tolerance lets an exact match
    // count.
    if (elapsed - static_cast<double>(timeout_ms) >= -0.0000001) result = gui::kWorkerWaitTimeout;
    gui::ProcessPendingEvents();
    if (result == gui::kWorkerEnded) return true;
    if (result == gui::kWorkerWaitTimeout) return false;
  }
}

std::string DecodedBody(const std::string& body, int result_mode) {
  // Modes 1 and 2 cut the body at its first NUL before converting it; any other mode keeps every
  // received byte.
  if (result_mode == 1) return Utf8ToGbk(SlotText(body));
  if (result_mode == 2) return Big5ToSimplified(SlotText(body));
  return body;
}

}  // namespace

const std::string& HttpTimeOutText() {
  static const std::string text =
      Gbk("超时返回，指定网站不能访问，或者你的网络出现问题，你可以把参数中的＂超时返回＂的值设置长一些。");
  return text;
}

std::string HttpRequest(std::string& address, int method, const std::string& proxy,
                        const std::string& extra_headers, const std::string& post_data,
                        const std::string& send_cookies, std::optional<double> timeout_seconds,
                        std::string* response_headers, int result_mode, std::string* received_cookies,
                        bool allow_redirect) {
  // A blank address returns empty, starts no worker and leaves address unchanged.
  if (TrimText(address).empty()) return std::string();
  if (!address.starts_with("http://") && !address.starts_with("https://")) address = "http://" + address;
  auto exchange = std::make_shared<HttpExchange>();
  WriteSlots(*exchange,
             RequestSlots(address, method, proxy, extra_headers, post_data, send_cookies, allow_redirect));
  const std::int64_t timeout_ms =
      timeout_seconds ? static_cast<std::int64_t>(*timeout_seconds * 1000.0) : kDefaultTimeoutMs;
  bool ended = false;
  {
    const gui::WorkerThreadHandle thread = StartWorker(exchange);
    const ThreadHandleCloser closer(thread);
    ended = WaitForWorker(thread, timeout_ms);
  }
  // A late worker keeps its own share of the exchange; this side never reads it again, and
  // closing the worker's handles ends what it is still waiting for or reading.
  if (!ended) {
    exchange->handles.CloseAll();
    return HttpTimeOutText();
  }
  const HttpRequestSlots answer = ReadSlots(*exchange);
  if (response_headers != nullptr) *response_headers = SlotText(answer[5]);
  if (received_cookies != nullptr) *received_cookies = SlotText(answer[1]);
  return DecodedBody(answer[0], result_mode);
}
