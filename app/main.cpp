// The Windows program's entry. The process ends through EndProgram: the exit routines run once
// and the process ends at once, so worker threads that are never waited for (the engine-file
// writer, the copy workers) cannot meet the program's objects being torn down.
#include "app/program_entry.h"
#include "common/gui/runtime.h"

int main() { EndProgram(ProgramEntry()); }
