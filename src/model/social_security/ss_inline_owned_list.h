#pragma once
// An owning list of a few items in order (a person's claiming actions): the
// first N are kept in place, so that the thousands of scenarios a generator
// makes allocate no list of their own and a calculation reads the items'
// addresses beside their owner. More move to the heap together.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kivu {

template <class T, std::size_t N>
class TSSInlineOwnedList {
public:
  using Slot = std::unique_ptr<T>;

  TSSInlineOwnedList() = default;
  TSSInlineOwnedList(const TSSInlineOwnedList&) = delete;
  TSSInlineOwnedList& operator=(const TSSInlineOwnedList&) = delete;

  std::size_t size() const { return FSize; }
  bool empty() const { return FSize == 0; }
  Slot* begin() { return Data(); }
  Slot* end() { return Data() + FSize; }
  const Slot* begin() const { return Data(); }
  const Slot* end() const { return Data() + FSize; }
  Slot& operator[](std::size_t aIndex) { return Data()[aIndex]; }
  const Slot& operator[](std::size_t aIndex) const { return Data()[aIndex]; }
  const Slot& at(std::size_t aIndex) const {
    if (aIndex >= FSize) throw std::out_of_range("TSSInlineOwnedList::at");
    return Data()[aIndex];
  }
  const Slot& front() const { return Data()[0]; }
  const Slot& back() const { return Data()[FSize - 1]; }

  void push_back(Slot aItem) {
    if (!FOnHeap && FSize == kInline) {
      FHeap.reserve(2 * kInline);
      for (Slot& s : FInline) FHeap.push_back(std::move(s));
      FOnHeap = true;
    }
    if (FOnHeap)
      FHeap.push_back(std::move(aItem));
    else
      FInline[FSize] = std::move(aItem);
    ++FSize;
  }
  // Room for aCount items, so that adding up to that many allocates nothing.
  void reserve(std::size_t aCount) {
    if (aCount <= kInline && !FOnHeap) return;
    if (!FOnHeap) {
      FHeap.reserve(aCount);
      for (std::size_t i = 0; i < FSize; ++i) FHeap.push_back(std::move(FInline[i]));
      FOnHeap = true;
      return;
    }
    FHeap.reserve(aCount);
  }
  // Removes and frees the item at aIndex (which must exist).
  void erase(std::size_t aIndex) {
    Slot* data = Data();
    for (std::size_t i = aIndex; i + 1 < FSize; ++i) data[i] = std::move(data[i + 1]);
    --FSize;
    if (FOnHeap)
      FHeap.pop_back();
    else
      FInline[FSize].reset();
  }
  void clear() {
    for (Slot& s : FInline) s.reset();
    FHeap.clear();
    FOnHeap = false;
    FSize = 0;
  }

private:
  static constexpr std::size_t kInline = N;
  Slot* Data() { return FOnHeap ? FHeap.data() : FInline; }
  const Slot* Data() const { return FOnHeap ? FHeap.data() : FInline; }

  // The items in place and their count first: a calculation reads only
  // these, and they share a cache line with the owner's other hot fields.
  Slot FInline[kInline];
  std::uint32_t FSize = 0;
  bool FOnHeap = false;
  std::vector<Slot> FHeap;
};

}  // namespace kivu
