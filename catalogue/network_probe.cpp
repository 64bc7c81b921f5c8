/*
 * Pings the probe host from the settings after dispatching pending GUI events.
 */
#include "catalogue/network_probe.h"

#include "common/gui/runtime.h"
#include "common/platform/network.h"
#include "settings.h"

bool IsNetworkUp(int timeout_ms) {
  gui::ProcessPendingEvents();
  return platform::PingHost(settings::kProbeHost, timeout_ms) > 0;
}
