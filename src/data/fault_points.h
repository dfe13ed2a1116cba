#pragma once
// Named points where a test stops a backup or restore run as a crash or a
// power cut would. KIVU_FAULT=<point>[:n] kills the process with SIGKILL the
// n-th time <point> is reached (the first time without n);
// KIVU_FAULT_TRACE=<file> appends the name of every point reached, so a
// harness can learn the points of a run. With neither variable set a point
// costs the test of one flag read once.
namespace kivu {

void FaultPoint(const char* aPoint);

}  // namespace kivu
