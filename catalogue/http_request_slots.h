// The seven byte strings that carry one HTTP request to its worker and the answer back, and the
// exchange they travel in: the slots back to back from offset 0, each a 4-byte little-endian
// signed length followed by its bytes, with nothing before, between or after them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "catalogue/worker_inet_handles.h"

// Request: 0 address, 1 method text, 2 proxy, 3 extra headers, 4 post data, 5 cookies to send,
// 6 the redirect switch ("真" or "假" in GBK). Answer: 0 body, 1 received cookies, 5 raw
// response headers; the others as they came.
using HttpRequestSlots = std::array<std::string, 7>;

// The in-memory file both sides read and write from offset 0, and the worker's internet
// handles. Each side holds it through a shared pointer, so a worker that answers after its
// caller has gone still writes into live memory.
struct HttpExchange {
  std::string bytes;
  WorkerInetHandles handles;
};

// Writes the seven records at offset 0 over what is there, without truncating.
void WriteSlots(HttpExchange& exchange, const HttpRequestSlots& slots);
// Reads the seven records from offset 0; a record cut short reads as the bytes that are there.
HttpRequestSlots ReadSlots(const HttpExchange& exchange);

// A slot read as text: its bytes up to the first NUL.
std::string SlotText(std::string_view slot);
