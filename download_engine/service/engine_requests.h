// The host's answer to a request from the front library.
#pragma once

#include <string>
#include <string_view>

#include "download_engine/service/task_table.h"

namespace engine_service {

// The encoded reply to the encoded request. A request that cannot be read, or whose record has
// the wrong size, gets the result 0.
std::string AnswerRequest(TaskTable& tasks, std::string_view request_bytes);

}  // namespace engine_service
