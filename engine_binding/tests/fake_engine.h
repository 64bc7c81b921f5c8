// A stand-in for the engine's front library on the simulated PC: C:\8888\xldl.dll holds the
// program's carried copy and exports functions that record what they were given.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fake_engine {

// What the exported functions saw and answer; reset by Install.
struct Calls {
  std::vector<std::string> names;         // each function called, in order
  std::vector<std::int32_t> handles;      // handle arguments, in order
  std::string params_record;              // the bytes of the last TaskParams record
  std::vector<std::u16string> url_texts;  // XL_CreateTaskByURL's texts; "<null>" for a null address
  std::int32_t url_flag = 0;              // and its flag
  std::vector<std::int32_t> limits;       // the speed-limit arguments
  std::string parse_input;                // XL_ParseThunderPrivateUrl's input text as UTF-8
  std::int32_t parse_length = 0;
  std::u16string parse_output;  // written into its buffer (nothing when empty)
  std::string info_record;      // written over the TaskInfo record when querying
  std::int32_t result = 7;      // what every function returns
};

Calls& TheCalls();

// The export table, every function of the engine present.
std::map<std::string, void*> AllExports();

// A fresh simulated PC with the carried front library at C:\8888\xldl.dll, registered with these
// exports.
void Install(std::map<std::string, void*> exports = AllExports());

}  // namespace fake_engine
