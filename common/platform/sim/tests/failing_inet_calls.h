// The three handle calls of the simulated Internet functions that a test can make fail, by name.
#pragma once

#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"

using FailingCall = NamedValue<sim::InetCall>;

inline const FailingCall kFailingInetCalls[] = {{"Open", sim::InetCall::kOpen},
                                                {"Connect", sim::InetCall::kConnect},
                                                {"OpenRequest", sim::InetCall::kOpenRequest}};
