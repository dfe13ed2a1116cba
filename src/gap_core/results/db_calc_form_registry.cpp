#include "gap_core/results/db_calc_form_registry.h"

#include <algorithm>

#include "shared/text_utils.h"

namespace kivu {

std::string TDBCalcFormClass::ClassPageDisplayName() const {
  const std::string name = ClassPageName();
  const auto bar = name.find('|');
  return bar == std::string::npos ? name : name.substr(bar + 1);
}

std::string TDBCalcFormClass::ImageName(TCalcImageSize aImageSize) const {
  static const char* const kSuffix[] = {"_16", "_32", "_48", "_128"};
  const int index = std::clamp(static_cast<int>(aImageSize), 0, 3);
  return ImageBaseName(aImageSize) + kSuffix[index];
}

void TDBCalcFormClasses::Add(const TDBCalcFormClass& aClass) {
  if (std::find(FItems.begin(), FItems.end(), &aClass) == FItems.end()) FItems.push_back(&aClass);
  // Classes of equal order stand by class name, so the order does not depend
  // on which module registered first.
  std::stable_sort(FItems.begin(), FItems.end(), [](const TDBCalcFormClass* a, const TDBCalcFormClass* b) {
    if (a->ClassPageOrder() != b->ClassPageOrder()) return a->ClassPageOrder() < b->ClassPageOrder();
    return CompareText(a->ClassName(), b->ClassName()) < 0;
  });
}

const TDBCalcFormClass* TDBCalcFormClasses::GetByPageName(const std::string& aPageName) const {
  for (const TDBCalcFormClass* c : FItems)
    if (SameText(c->ClassPageDisplayName(), aPageName)) return c;
  return nullptr;
}

const TDBCalcFormClass* TDBCalcFormClasses::GetByClassName(const std::string& aClassName) const {
  for (const TDBCalcFormClass* c : FItems)
    if (SameText(c->ClassName(), aClassName)) return c;
  return nullptr;
}

int TDBCalcFormClasses::IndexByClass(const TDBCalcFormClass* aClass) const {
  const auto it = std::find(FItems.begin(), FItems.end(), aClass);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TDBCalcFormClasses::ApplySavedOrder(const std::vector<std::string>& aClassNames) {
  size_t placed = 0;
  for (const std::string& name : aClassNames) {
    const auto it = std::find_if(FItems.begin() + static_cast<std::ptrdiff_t>(placed), FItems.end(),
                                 [&](const TDBCalcFormClass* c) { return SameText(c->ClassName(), name); });
    if (it == FItems.end()) continue;
    std::rotate(FItems.begin() + static_cast<std::ptrdiff_t>(placed), it, it + 1);
    ++placed;
  }
}

TDBCalcFormClasses& DBCalcFormClasses() {
  static TDBCalcFormClasses registry;
  return registry;
}

void RegisterDBCalcForm(const TDBCalcFormClass& aClass) { DBCalcFormClasses().Add(aClass); }

void ClearDBCalcFormRegistry() { DBCalcFormClasses().Clear(); }

}  // namespace kivu
