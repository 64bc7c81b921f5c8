// Names of the engine's task status and task error codes, as the download page shows them.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The status name ("完成" for a finished task); the empty text for a code without a name.
std::string TaskStatusName(std::int32_t code);

// The error name; the empty text for a code without a name.
std::string TaskErrorName(std::int32_t code);

}  // namespace engine
