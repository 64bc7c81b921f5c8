// The connectivity probe: one ICMP echo to the public host of the settings.
#pragma once

// Dispatches pending messages, then pings; true when a reply came after more than 0 ms. The
// echo holds the calling thread for up to timeout_ms.
bool IsNetworkUp(int timeout_ms = 2000);
