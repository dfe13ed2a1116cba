#include "languages/custom_books.h"

#include <algorithm>

#include "shared/text_utils.h"

namespace kivu {

namespace {

std::vector<TCustomBookClass>& Registry() {
  static std::vector<TCustomBookClass> registry;
  return registry;
}

struct TSharedBooks {
  std::unique_ptr<TCustomBooks> Books;
  std::size_t Made = 0;  // registry entries with an instance
};

TSharedBooks& Shared() {
  static TSharedBooks shared;
  return shared;
}

}  // namespace

void RegisterCustomBooks(std::initializer_list<TCustomBookClass> aClasses) {
  auto& registry = Registry();
  for (TCustomBookClass cls : aClasses)
    if (cls && std::find(registry.begin(), registry.end(), cls) == registry.end()) registry.push_back(cls);
}

const std::vector<TCustomBookClass>& CustomBookClasses() { return Registry(); }

TCustomBook* TCustomBooks::FindBook(const std::string& aName) const {
  for (TCustomBook* book : *this)
    if (SameText(book->Name(), aName)) return book;
  return nullptr;
}

TCustomBooks& CustomBooks() {
  TSharedBooks& shared = Shared();
  if (!shared.Books) {
    shared.Books = std::make_unique<TCustomBooks>();
    shared.Made = 0;
  }
  const auto& registry = Registry();
  for (; shared.Made < registry.size(); ++shared.Made) shared.Books->Add(registry[shared.Made]());
  return *shared.Books;
}

void FreeCustomBooks() {
  Shared().Books.reset();
  Shared().Made = 0;
}

}  // namespace kivu
