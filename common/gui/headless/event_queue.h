// Virtual time on the window thread: the queue of actions, the timers and the turns of the
// workers, run in time order as pauses and loops advance the clock.
#pragma once

#include <cstdint>
#include <functional>

#include "common/gui/headless/runtime_state.h"

// Queues the action for the window thread at that virtual time (any thread).
void QueueAction(std::int64_t at_ms, std::function<void()> action);

// Queues the action for the window thread at the current virtual time (any thread).
void PostToWindowThread(std::function<void()> action);

// Moves virtual time (and the simulated PC's clock) on to to_ms. Call with the lock held.
void MoveClock(RuntimeData& data, std::int64_t to_ms);

// Starts the control's timer afresh from now with that period; a period of 0 or less stops it.
// Call with the lock held.
void StartTimer(RuntimeData& data, ControlModel& timer, std::int64_t period_ms);

// Window thread: runs every action, tick and worker turn due up to target_ms in time order, then
// leaves virtual time at target_ms or later (a handler that paused may have gone past it). When
// the program ends meanwhile inside a pause or modal loop, headless::ProgramExit unwinds it.
void AdvanceTo(std::int64_t target_ms);

// Window thread: runs actions and ticks in time order until done (called with the lock held)
// holds or the program has ended; true then. False when nothing is left that could run: no
// action, no timer and no worker thread, or only timers and worker turns for a whole virtual day.
bool RunEventsUntil(const std::function<bool(RuntimeData&)>& done);
