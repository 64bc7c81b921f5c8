// The ICMP echo on the simulated PC: replies come from the table the test sets up.
#include "common/platform/network.h"
#include "common/platform/sim/sim_state.h"
#include "common/text/gbk_text.h"

using sim::internal::LockedPc;

int platform::PingHost(const std::string& host, int timeout_ms) {
  LockedPc pc;
  const auto reply = pc->ping_replies.find(ToLowerCase(host));
  if (reply == pc->ping_replies.end() || reply->second < 0 || reply->second > timeout_ms) return -1;
  return reply->second;
}

namespace sim {

void SetPingReply(const std::string& host, int reply_ms) {
  LockedPc()->ping_replies[ToLowerCase(host)] = reply_ms;
}

}  // namespace sim
