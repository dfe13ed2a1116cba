#pragma once
// Raises a nesting count for a scope and lowers it again on every way out,
// exceptions included: a window tells the changes it makes itself while
// loading from the user's.
namespace kivu {

struct TLoading {
  int& Count;
  explicit TLoading(int& aCount) : Count(aCount) { ++Count; }
  ~TLoading() { --Count; }
};

}  // namespace kivu
