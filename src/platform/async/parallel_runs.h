#pragma once
// Works the indexes [0, aCount) in short runs on a pool's threads, the
// calling thread among them. Each thread claims the next run from one shared
// counter (from the end towards 0), so a slow run never keeps the others
// waiting and a run costs one atomic step rather than a task of its own.
// Runs are at most aRunLength long; once little is left they shrink to a
// share of the rest, so that the threads finish together.
//
// A pool of N threads puts N + 1 threads to work: its own and the caller,
// which would otherwise only wait; for N threads in all, give it a pool of
// N - 1 (a pool thread left idle would only poll the queue and, once every
// processor is busy, take one from the threads at work). The caller does not
// wait for pool threads that are slow to wake: once every run is claimed,
// tasks that have not started are cancelled and only runs already under way
// are waited for.
// The first exception of any run stops the claiming of further runs and is
// raised to the caller after every run under way has ended.
#include <functional>

namespace kivu::async {

class ThreadPool;

// aBody(first, last) works the indexes [first, last). Without a pool, or with
// fewer than two indexes, the caller works them all as one run.
void ParallelRuns(ThreadPool* aPool, int aCount, int aRunLength,
                  const std::function<void(int aFirst, int aLast)>& aBody);

// A run length that gives each of aThreads threads (the caller among them)
// about sixteen runs.
int ParallelRunLength(int aCount, unsigned aThreads);

}  // namespace kivu::async
