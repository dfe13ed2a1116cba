#pragma once
// Watches the largest single allocation this test program makes while a
// probe is alive (the global operator new of the web tests reports to it).
#include <atomic>
#include <cstddef>

namespace kivu::testing {

class TAllocationProbe {
public:
  TAllocationProbe();
  ~TAllocationProbe();
  TAllocationProbe(const TAllocationProbe&) = delete;
  TAllocationProbe& operator=(const TAllocationProbe&) = delete;
  std::size_t Largest() const;
};

}  // namespace kivu::testing
