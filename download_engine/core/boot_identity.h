// Which start of the system this is. While the system runs on, the bytes a killed download had
// written are still in its file (the system keeps them until they reach the disk); after a restart
// or a power loss, only the bytes that were on the disk are sure to be.
#pragma once

#include <string>

namespace transfer {

// The same text for every call until the system starts again, and another text after. Empty when
// the system does not tell: then no run counts as one of this start.
std::string ThisBootIdentity();

}  // namespace transfer
