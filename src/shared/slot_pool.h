#pragma once
// Memory for objects of one size that are made by the thousand and kept
// from run to run, such as the projection's month rows and period entries.
// The blocks are cut one after the other from large chunks, so the objects
// one month of a run makes lie side by side: a walk over them reads whole
// cache lines, with no allocator headers or alignment gaps between them,
// in an order the hardware can fetch ahead. A freed block waits for the
// next object of its size; the chunks stay for the life of the program.
#include <cstddef>
#include <new>

namespace kivu {

// One pool of blocks of one size and alignment (defined out of line, so
// that the objects' headers stay light).
class TSlotPool;
TSlotPool& NewSlotPool(std::size_t aSlotSize, std::size_t aAlign);
void* AllocateSlot(TSlotPool& aPool);
void ReleaseSlot(TSlotPool& aPool, void* aSlot) noexcept;

// Gives T (which derives from TPooled<T>) its memory from one pool of
// blocks of sizeof(T). A class derived from T of another size takes the
// ordinary allocator: the size the deleting destructor passes tells which.
template <class T>
class TPooled {
public:
  static void* operator new(std::size_t aSize) {
    return aSize == sizeof(T) ? AllocateSlot(Pool()) : ::operator new(aSize);
  }
  static void* operator new(std::size_t aSize, std::align_val_t aAlign) {
    return aSize == sizeof(T) ? AllocateSlot(Pool()) : ::operator new(aSize, aAlign);
  }
  static void operator delete(void* aPtr, std::size_t aSize) noexcept {
    if (aSize == sizeof(T))
      ReleaseSlot(Pool(), aPtr);
    else
      ::operator delete(aPtr);  // the unsized form: every compiler declares it
  }
  static void operator delete(void* aPtr, std::size_t aSize, std::align_val_t aAlign) noexcept {
    if (aSize == sizeof(T))
      ReleaseSlot(Pool(), aPtr);
    else
      ::operator delete(aPtr, aAlign);
  }

private:
  // Never destroyed: an object freed while the program ends still finds it.
  static TSlotPool& Pool() {
    static TSlotPool& pool = NewSlotPool(sizeof(T), alignof(T));
    return pool;
  }
};

}  // namespace kivu
