#pragma once
// Code-built phrase books: sentences that need logic (long dates, years and
// months, employer contributions), chosen by name and following the active
// report language. Each area registers its book classes through
// RegisterCustomBooks; the shared list holds one instance of each.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "shared/owned_list.h"

namespace kivu {

class TCustomBook {
public:
  virtual ~TCustomBook() = default;
  // The book's lookup name.
  virtual std::string Name() const = 0;
  int Language() const { return FLanguage; }
  void SetLanguage(int aLanguage) { FLanguage = aLanguage; }

private:
  int FLanguage = 0;
};

// A custom-book class: makes one instance.
using TCustomBookClass = std::unique_ptr<TCustomBook> (*)();

template <class T>
std::unique_ptr<TCustomBook> CreateCustomBook() {
  return std::make_unique<T>();
}

// Appends the classes to the registry; a class already there is not added
// twice.
void RegisterCustomBooks(std::initializer_list<TCustomBookClass> aClasses);
const std::vector<TCustomBookClass>& CustomBookClasses();

class TCustomBooks : public TOwnedList<TCustomBook> {
public:
  // The book whose name equals aName ignoring case, or null.
  TCustomBook* FindBook(const std::string& aName) const;
};

// The shared instances, one per registered class in registry order, made on
// first use (and completed for classes registered later); kept until
// FreeCustomBooks.
TCustomBooks& CustomBooks();
void FreeCustomBooks();

}  // namespace kivu
