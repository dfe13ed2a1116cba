#include "reports/functions/report_components.h"

#include "shared/text_utils.h"

namespace kivu {

TReportComponent& TReportComponent::Add(std::string aClassName, std::string aUserName) {
  FChildren.push_back(std::make_unique<TReportComponent>(std::move(aClassName), std::move(aUserName)));
  FChildren.back()->FParent = this;
  return *FChildren.back();
}

TReportComponent* FindReportComponent(TReportComponent* aReport, const std::string& aName) {
  if (!aReport) return nullptr;
  for (const auto& child : aReport->Children()) {
    if (SameText(child->UserName(), aName)) return child.get();
    if (TReportComponent* found = FindReportComponent(child.get(), aName)) return found;
  }
  return nullptr;
}

int GetClassCount(const TReportComponent* aBand, const std::string& aClassName) {
  if (!aBand) return 0;
  int count = 0;
  for (const auto& child : aBand->Children())
    if (SameText(child->ClassName(), aClassName)) ++count;
  return count;
}

TReportComponent* GetObjectByClassAndIndex(const TReportComponent* aParent, const std::string& aClassName, int aIndex) {
  if (!aParent || aIndex < 0) return nullptr;
  for (const auto& child : aParent->Children())
    if (SameText(child->ClassName(), aClassName) && aIndex-- == 0) return child.get();
  return nullptr;
}

void ConfigBPReportColumns(TReportComponent* aReport, const std::string& aSubReportName, int aColumnCount,
                           double aWidth) {
  if (TReportComponent* sub = FindReportComponent(aReport, aSubReportName))
    ConfigColumns(sub->Columns(), aColumnCount, aWidth);
}

}  // namespace kivu
