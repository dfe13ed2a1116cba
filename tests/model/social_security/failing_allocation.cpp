#include "model/social_security/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace kivu::test {
namespace {

// Per thread: a test arms it only around its own calls.
thread_local bool tArmed = false;
thread_local bool tFailed = false;

}  // namespace

TFailNextAllocation::TFailNextAllocation() {
  tArmed = true;
  tFailed = false;
}

TFailNextAllocation::~TFailNextAllocation() { tArmed = false; }

bool TFailNextAllocation::Failed() const { return tFailed; }

void FailIfArmed() {
  if (!tArmed) return;
  tArmed = false;
  tFailed = true;
  throw std::bad_alloc();
}

void* AllocateOrFail(std::size_t aSize) {
  FailIfArmed();
  if (void* p = std::malloc(aSize ? aSize : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAlignedOrFail(std::size_t aSize, std::align_val_t aAlign) {
  FailIfArmed();
  const std::size_t align = static_cast<std::size_t>(aAlign);
  if (void* p = std::aligned_alloc(align, (aSize + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}

}  // namespace kivu::test

void* operator new(std::size_t aSize) { return kivu::test::AllocateOrFail(aSize); }
void* operator new[](std::size_t aSize) { return kivu::test::AllocateOrFail(aSize); }
void* operator new(std::size_t aSize, std::align_val_t aAlign) {
  return kivu::test::AllocateAlignedOrFail(aSize, aAlign);
}
void* operator new[](std::size_t aSize, std::align_val_t aAlign) {
  return kivu::test::AllocateAlignedOrFail(aSize, aAlign);
}
// The library asks for some memory without exceptions (a stable sort's
// buffer): those forms must come from the same allocator the deletes free to.
void* operator new(std::size_t aSize, const std::nothrow_t&) noexcept {
  try {
    return kivu::test::AllocateOrFail(aSize);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t aSize, const std::nothrow_t&) noexcept {
  try {
    return kivu::test::AllocateOrFail(aSize);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new(std::size_t aSize, std::align_val_t aAlign, const std::nothrow_t&) noexcept {
  try {
    return kivu::test::AllocateAlignedOrFail(aSize, aAlign);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t aSize, std::align_val_t aAlign, const std::nothrow_t&) noexcept {
  try {
    return kivu::test::AllocateAlignedOrFail(aSize, aAlign);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* aPointer, const std::nothrow_t&) noexcept { std::free(aPointer); }
void operator delete[](void* aPointer, const std::nothrow_t&) noexcept { std::free(aPointer); }
void operator delete(void* aPointer, std::align_val_t, const std::nothrow_t&) noexcept { std::free(aPointer); }
void operator delete[](void* aPointer, std::align_val_t, const std::nothrow_t&) noexcept { std::free(aPointer); }
void operator delete(void* aPointer, std::align_val_t) noexcept { std::free(aPointer); }
void operator delete(void* aPointer, std::size_t, std::align_val_t) noexcept { std::free(aPointer); }
void operator delete[](void* aPointer, std::align_val_t) noexcept { std::free(aPointer); }
void operator delete[](void* aPointer, std::size_t, std::align_val_t) noexcept { std::free(aPointer); }
void operator delete(void* aPointer) noexcept { std::free(aPointer); }
void operator delete(void* aPointer, std::size_t) noexcept { std::free(aPointer); }
void operator delete[](void* aPointer) noexcept { std::free(aPointer); }
void operator delete[](void* aPointer, std::size_t) noexcept { std::free(aPointer); }
