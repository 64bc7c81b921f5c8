/*
 * Runs IsDeviceName over a table of file names, each row holding the expected answer. The rows
 * expect reserved names in any letter case to count, with COM and LPT taking one digit from 1 to
 * 9. Such a name counts even with extensions, trailing blanks or dots, or a blank before the dot.
 * Longer words, a device name used only as an extension, empty text and GBK bytes do not count.
 */
#include "common/text/device_names.h"

#include <gtest/gtest.h>

#include <string>

#include "common/tests/test_rows.h"

namespace {

// name labels the row through RowName, file_name is the input and device the expected answer.
struct NameCase {
  const char* name;
  std::string file_name;
  bool device;
};

class DeviceNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DeviceNameTest, TellsDevicesFromFiles) {
  EXPECT_EQ(IsDeviceName(GetParam().file_name), GetParam().device) << GetParam().file_name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, DeviceNameTest,
    ::testing::Values(NameCase{"con", "CON", true}, NameCase{"nul_lower_case", "nul", true},
                      NameCase{"aux_with_extension", "aux.gho", true},
                      NameCase{"prn_mixed_case", "PrN", true}, NameCase{"com1", "COM1", true},
                      NameCase{"lpt9_two_extensions", "lpt9.a.b", true}, NameCase{"nul_txt", "nul.txt", true},
                      NameCase{"trailing_blanks", "com5  ", true}, NameCase{"trailing_dots", "con..", true},
                      NameCase{"blank_before_dot", "Prn . gho", true}, NameCase{"console", "CONSOLE", false},
                      NameCase{"com10", "COM10", false}, NameCase{"lpt0", "LPT0", false},
                      NameCase{"com_without_digit", "COM", false},
                      NameCase{"nul_prefix", "nul_image.gho", false},
                      NameCase{"device_as_extension", "a.con", false}, NameCase{"empty", "", false},
                      NameCase{"gbk_text", "\xCF\xB5\xCD\xB3", false}),
    RowName());

}  // namespace
