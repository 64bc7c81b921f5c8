// The life of one run of a copy instance: started by its start control's click, ended by its
// worker.
#pragma once

#include "userdata/copy_instances.h"

// The start control's click (window thread): unless a run of the instance is still going on,
// disables the start control and starts the worker thread, so a second click cannot start a
// second worker on the same list.
void StartCopyRun(const CopyInstance& instance, void (*worker_thread)());

// The worker's first step: the start control is disabled.
void BeginCopyRun(const CopyInstance& instance);

// The worker's last word on the run: a new run of the instance may start.
void FinishCopyRun(const CopyInstance& instance);

// The start control is enabled again.
void EnableStartControl(const CopyInstance& instance);
