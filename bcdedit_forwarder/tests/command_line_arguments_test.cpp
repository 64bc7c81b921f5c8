/*
 * Checks ArgumentsAfterProgramName against a table of command lines, one parameterised case per
 * row, and compares the whole returned text. The rows cover a bare name, a quoted name with and
 * without a blank after it, a tab separator, a name alone, an unclosed quote and an empty line.
 * Doubled inner blanks and quotes in the arguments must come back exactly as written.
 */
#include "bcdedit_forwarder/command_line_arguments.h"

#include <gtest/gtest.h>

#include <string>

#include "common/tests/test_rows.h"

namespace {

struct ArgumentsCase {
  const char* name;
  const wchar_t* command_line;
  const wchar_t* arguments;
};

const ArgumentsCase kArgumentsCases[] = {
    {"bare program name", L"bcdedit /set  {id}  path  \\grldr.mbr", L" /set  {id}  path  \\grldr.mbr"},
    {"quoted path with a blank", L"\"C:\\Program Files\\Lanshi\\bcdedit.exe\" /timeout 5", L" /timeout 5"},
    {"quoted path without a blank after it", L"\"C:\\Program Files\\Lanshi\\bcdedit.exe\"/timeout 5",
     L"/timeout 5"},
    {"tab after the program name", L"bcdedit\t/d \"a b\"", L"\t/d \"a b\""},
    {"program name only", L"bcdedit", L""},
    {"unclosed quote", L"\"bcdedit", L""},
    {"empty", L"", L""},
};

class CommandLineArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineArgumentsTest, KeepsWhatFollowsTheProgramNameExactly) {
  EXPECT_EQ(std::wstring(ArgumentsAfterProgramName(GetParam().command_line)), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, CommandLineArgumentsTest, ::testing::ValuesIn(kArgumentsCases),
                         RowName());

}  // namespace
