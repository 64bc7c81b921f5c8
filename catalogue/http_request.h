// One HTTP request through WinINet on a worker thread of its own, waited for while the calling
// thread dispatches its window messages. Callable from the window thread and from workers.
#pragma once

#include <optional>
#include <string>

// The answer that stands for a request that did not end in time (GBK, 94 bytes).
const std::string& HttpTimeOutText();

// address is normalised in place ("http://" put in front unless it begins with "http://" or
// "https://"). method 1 sends POST, anything else GET. timeout_seconds absent means 60 s.
// response_headers and received_cookies are written when given and the worker answered in
// time. result_mode 1 decodes the body from UTF-8, 2 from Big5 into simplified characters,
// anything else returns it as received. The result is the body, empty when the request failed
// or address is blank, or the time-out text.
std::string HttpRequest(std::string& address, int method = 0, const std::string& proxy = "",
                        const std::string& extra_headers = "", const std::string& post_data = "",
                        const std::string& send_cookies = "",
                        std::optional<double> timeout_seconds = std::nullopt,
                        std::string* response_headers = nullptr, int result_mode = 0,
                        std::string* received_cookies = nullptr, bool allow_redirect = true);
