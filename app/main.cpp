// The Windows program's entry. The process ends through EndProgram: the exit routines run once
// and the process ends at once. Worker threads that are never waited for (the engine-file
// writer, the copy workers, the catalogue loader) may still run while the exit routines do;
// FreeGlobals releases only what none of them can hold (see app/state/program_state.h).
#include "app/program_entry.h"
#include "common/gui/runtime.h"

int main() {
  gui::EndProgram(ProgramEntry());
}
