#pragma once
// Makes the next allocation through the global operator new (plain or
// aligned) on this thread
// throw std::bad_alloc, as when memory runs out, for tests of what a failed
// allocation leaves behind. Test hook: the model tests' operator new reads it.

namespace kivu::test {

class TFailNextAllocation {
public:
  TFailNextAllocation();
  ~TFailNextAllocation();
  TFailNextAllocation(const TFailNextAllocation&) = delete;
  TFailNextAllocation& operator=(const TFailNextAllocation&) = delete;
  // Whether an allocation has failed since it was armed.
  bool Failed() const;
};

}  // namespace kivu::test
