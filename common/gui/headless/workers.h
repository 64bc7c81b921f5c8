// Worker threads on the virtual clock: one thread runs at a time, the window thread or the worker
// whose turn it is (see WorkerThread in runtime_state.h). The window thread hands out turns as
// due events of its loops, so workers and the window thread interleave in a fixed order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "common/gui/headless/runtime_state.h"

// Window thread: gives the worker its turn and waits until the worker pauses, sends work to the
// window thread or ends; one that holds its turn too long in real time runs free from then on.
void RunWorkerTurn(std::size_t index);

// True on a worker started with StartThread that still runs on the virtual clock.
bool OnScheduledWorker();

// Worker: ends its turn for ms of virtual time.
void PauseWorker(std::int64_t ms);

// Runs the work on the window thread. A scheduled worker waits until it has run, as a sent
// message does; other threads and free workers leave it queued and return at once.
void SendToWindowThread(std::function<void()> work);

// From now on every worker runs free and its pauses return at once. Call with the lock held.
void ReleaseWorkers(RuntimeData& data);

// Workers that have not ended; with counting_free false, only those on the virtual clock.
inline constexpr bool kCountingFree = true;
inline constexpr bool kOnTheClockOnly = false;
bool AnyWorkerRunning(const RuntimeData& data, bool counting_free);

// Lets every worker run free and waits (in real time) until all have ended.
void ReleaseAndJoinWorkers();

// Waits (in real time, a short while at most for each) for the waited-for worker threads
// (CreateWorkerThread) that can end without more virtual time: those not waiting for a
// scripted server's delay still to come. A request that gave up on its worker leaves it running.
void SettleWaitedForWorkers();
