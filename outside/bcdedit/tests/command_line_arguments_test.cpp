/*
 * Checks that ArgumentsAfterProgramName returns everything after the program name unchanged,
 * keeping blanks, tabs and quotes.
 */
#include "outside/bcdedit/command_line_arguments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ArgumentsCase {
  const wchar_t* command_line;
  const wchar_t* arguments;
};

TEST(CommandLineArgumentsTest, KeepsWhatFollowsTheProgramNameExactly) {
  // A quoted name ends at its closing quote, even with no blank after it. An unclosed quote, a
  // bare name or an empty line leaves nothing.
  const ArgumentsCase cases[] = {
      {L"bcdedit /set  {id}  path  \\grldr.mbr", L" /set  {id}  path  \\grldr.mbr"},
      {L"\"C:\\Program Files\\Lanshi\\bcdedit.exe\" /timeout 5", L" /timeout 5"},
      {L"\"C:\\Program Files\\Lanshi\\bcdedit.exe\"/timeout 5", L"/timeout 5"},
      {L"bcdedit\t/d \"a b\"", L"\t/d \"a b\""},
      {L"bcdedit", L""},
      {L"\"bcdedit", L""},
      {L"", L""},
  };
  for (const ArgumentsCase& c : cases) {
    EXPECT_EQ(std::wstring(ArgumentsAfterProgramName(c.command_line)), c.arguments);
  }
}

}  // namespace
