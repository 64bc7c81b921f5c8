// Runs the shared case tables against this build (on Windows: the Win32 code-page conversions
// and the C run-time's number formatting) and prints "text_check: N passed, N failed".
#include <cstdio>
#include <string>

#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "common/text/tests/encoding_cases.h"
#include "common/text/tests/number_cases.h"

namespace {

using namespace encoding_cases;
using namespace number_cases;

int passed = 0;
int failed = 0;

std::string Shown(const std::string& bytes) {
  std::string hex;
  for (unsigned char byte : bytes) hex += FormatText("%02x", byte);
  return hex;
}

std::string Shown(const std::u16string& units) {
  std::string hex;
  for (char16_t unit : units) hex += FormatText("%04x ", static_cast<unsigned>(unit));
  return hex;
}

std::string Shown(double value) {
  return FormatText("%.17g", value);
}

template <typename Value>
void Check(const char* what, const Value& actual, const Value& expected) {
  if (actual == expected) {
    ++passed;
    return;
  }
  ++failed;
  std::printf("FAILED %s: got %s, expected %s\n", what, Shown(actual).c_str(), Shown(expected).c_str());
}

void CheckEncodings() {
  for (const ProgramTextCase& c : kProgramTexts) Check("Gbk", Gbk(c.utf8), c.gbk);
  for (const Utf16Case& c : kUtf16RoundTrips) {
    Check("GbkToUtf16", GbkToUtf16(c.gbk), c.utf16);
    Check("Utf16ToGbk", Utf16ToGbk(c.utf16), c.gbk);
  }
  for (const Utf16Case& c : kGbkToUtf16Replacing) Check("GbkToUtf16 replacing", GbkToUtf16(c.gbk), c.utf16);
  for (const Utf16Case& c : kUtf16ToGbkReplacing) Check("Utf16ToGbk replacing", Utf16ToGbk(c.utf16), c.gbk);
  for (const ConvertCase& c : kConvertEncodingCases) {
    Check("ConvertEncoding", ConvertEncoding(c.bytes, c.from, c.to), c.expected);
  }
}

void CheckNumbers() {
  for (const RealTextCase& c : kRealTexts) Check("ToText", ToText(c.value), c.text);
  for (const FormatNumberCase& c : kFormatNumberCases) {
    Check("FormatNumber", FormatNumber(c.value, c.places, c.thousands_separators), c.text);
  }
  for (const ToNumberCase& c : kToNumberCases) Check("ToNumber", ToNumber(c.text), c.value);
}

}  // namespace

int main() {
  CheckEncodings();
  CheckNumbers();
  std::printf("text_check: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
