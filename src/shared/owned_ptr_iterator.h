#pragma once
// Walks a run of owning pointers as plain pointers, for the lists that keep
// their items in a vector of unique_ptr but count their own items: their end
// is a place in the run, not the vector's end.
#include <cstddef>
#include <iterator>
#include <memory>

namespace kivu {

template <class T>
class TOwnedPtrIterator {
public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T*;
  using difference_type = std::ptrdiff_t;
  using pointer = T* const*;
  using reference = T*;
  TOwnedPtrIterator() = default;
  explicit TOwnedPtrIterator(const std::unique_ptr<T>* aIt) : FIt(aIt) {}
  T* operator*() const { return FIt->get(); }
  TOwnedPtrIterator& operator++() {
    ++FIt;
    return *this;
  }
  TOwnedPtrIterator operator++(int) {
    TOwnedPtrIterator old = *this;
    ++FIt;
    return old;
  }
  friend bool operator==(const TOwnedPtrIterator& a, const TOwnedPtrIterator& b) { return a.FIt == b.FIt; }

private:
  const std::unique_ptr<T>* FIt = nullptr;
};

}  // namespace kivu
