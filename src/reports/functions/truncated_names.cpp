#include "reports/functions/truncated_names.h"

#include <algorithm>

#include "shared/text_utils.h"

namespace kivu {

int TTruncatedNames::IndexOfNames(const std::string& aOriginalName, const std::string& aNewName) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (SameText(FItems[i]->OriginalName(), aOriginalName) && SameText(FItems[i]->NewName(), aNewName))
      return static_cast<int>(i);
  return -1;
}

void TTruncatedNames::Add(const std::string& aOriginalName, const std::string& aNewName) {
  if (IndexOfNames(aOriginalName, aNewName) < 0) FItems.push_back(std::make_unique<TTruncatedName>(aOriginalName, aNewName));
}

TTruncatedName* TTruncatedNames::FindByOriginalName(const std::string& aOriginalName) const {
  for (const auto& item : FItems)
    if (item->OriginalName() == aOriginalName) return item.get();
  return nullptr;
}

void TTruncatedNames::Delete(TTruncatedName* aItem) {
  auto found = std::find_if(FItems.begin(), FItems.end(), [aItem](const auto& item) { return item.get() == aItem; });
  if (found != FItems.end()) FItems.erase(found);
}

bool TTruncatedNames::AltTextExists(const std::string& aAltText) const {
  return std::any_of(FItems.begin(), FItems.end(), [&](const auto& item) { return SameText(item->NewName(), aAltText); });
}

std::string TTruncatedNames::CommaText() const {
  std::string text;
  for (const auto& item : FItems) text += "  " + item->OriginalName() + ": " + item->NewName() + "\r\n";
  return text;
}

std::string TTruncatedNames::RenamedText() const {
  std::string text;
  for (const auto& item : FItems) text += "; \"" + item->OriginalName() + "\" is \"" + item->NewName() + "\"";
  return text.empty() ? text : text.substr(2);
}

std::string TNamedTruncatedNames::CommaText() const {
  return FName + "\r\n---------------------------\r\n" + FTruncatedNames.CommaText();
}

TNamedTruncatedNames* TNamedTruncatedNamesList::Add(const std::string& aName) {
  if (TNamedTruncatedNames* found = GetByName(aName)) return found;
  FItems.push_back(std::make_unique<TNamedTruncatedNames>(aName));
  return FItems.back().get();
}

TNamedTruncatedNames* TNamedTruncatedNamesList::GetByName(const std::string& aName) const {
  for (const auto& item : FItems)
    if (SameText(item->Name(), aName)) return item.get();
  return nullptr;
}

std::string TNamedTruncatedNamesList::CommaText() const {
  std::string text;
  for (const auto& item : FItems) text += item->CommaText();
  return text;
}

TTruncatedNames& UnnamedTruncatedNames() {
  static TTruncatedNames names;
  return names;
}

TNamedTruncatedNamesList& NamedTruncatedNamesList() {
  static TNamedTruncatedNamesList lists;
  return lists;
}

}  // namespace kivu
