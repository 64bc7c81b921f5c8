// The WinINet side of one HTTP request, run on a thread of its own: reads the request from the
// exchange, makes it, and writes the answer back into the exchange.
#pragma once

#include <cstddef>
#include <cstdint>

#include "catalogue/http_request_slots.h"

// Request flags.
inline constexpr std::uint32_t kFlagReload = 0x80000000;
inline constexpr std::uint32_t kFlagNeedFile = 0x00000010;
inline constexpr std::uint32_t kFlagNoCookies = 0x00080000;
inline constexpr std::uint32_t kFlagNoAutoRedirect = 0x00200000;
inline constexpr std::uint32_t kFlagSecure = 0x00800000;
inline constexpr std::uint32_t kFlagIgnoreRedirectToHttps = 0x00004000;

// The most body bytes a request keeps: the texts fetched are kilobytes. A body that runs past
// it is not read further and comes back empty, as a failed request does.
inline constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

// The thread routine: parameter is a heap-held std::shared_ptr<HttpExchange>, which the routine
// takes over and releases when it is done.
void HttpThreadEntry(void* parameter);

void HttpWorker(HttpExchange& exchange);
