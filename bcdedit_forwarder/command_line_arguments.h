// The arguments part of a Windows command line, kept exactly as it was written.
#pragma once

// What follows the program name (quoted or not) in the command line, starting with the blank
// that separates them; an empty text when there are no arguments.
const wchar_t* ArgumentsAfterProgramName(const wchar_t* command_line);
