#include "reports/store/child_report_items.h"

#include "shared/text_utils.h"

namespace kivu {

namespace {

bool AsNumber(const Variant& aValue, double& aNumber) {
  if (aValue.IsNumeric()) {
    aNumber = aValue.ToDouble();
    return true;
  }
  if (aValue.Kind() != Variant::vkString) return false;
  const std::string text = Trim(aValue.AsString());
  if (text.empty()) return false;
  constexpr double kNotANumber = -1.0e300;
  aNumber = VarToFloatDef(Variant(text), kNotANumber);
  return aNumber != kNotANumber;
}

}  // namespace

bool SameReportIDValue(const Variant& aLeft, const Variant& aRight) {
  if (aLeft.IsNull() || aRight.IsNull() || aLeft.IsEmpty() || aRight.IsEmpty())
    return aLeft.Kind() == aRight.Kind();
  double left = 0, right = 0;
  const bool leftNumber = AsNumber(aLeft, left);
  const bool rightNumber = AsNumber(aRight, right);
  if (leftNumber && rightNumber) return left == right;
  return aLeft.ToString() == aRight.ToString();
}

TChildReportItem::TChildReportItem(Variant aReportID, bool aIncludeInTOC, const report::Template* aChildReport,
                                   std::string aReportName, std::string aCategory)
    : FReportID(std::move(aReportID)),
      FCategory(std::move(aCategory)),
      FReportName(std::move(aReportName)),
      FChildReport(aChildReport),
      FIncludeInTOC(aIncludeInTOC) {}

std::string TChildReportItem::PageDescrip() const {
  if (FStartPage < 1) return "pending";
  if (FStartPage >= FEndPage) return std::to_string(FStartPage);
  return std::to_string(FStartPage) + " - " + std::to_string(FEndPage);
}

void TChildReportItem::UpdatePages(int aPageNo) {
  if (FStartPage < 1) {
    FStartPage = aPageNo;
    FEndPage = aPageNo;
    return;
  }
  if (aPageNo < FStartPage) FStartPage = aPageNo;
  if (aPageNo > FEndPage) FEndPage = aPageNo;
}

TChildReportItem* TChildReportItems::Add(const Variant& aReportID, bool aIncludeInTOC,
                                         const report::Template* aChildReport, const std::string& aReportName,
                                         const std::string& aCategory) {
  return AddNew(aReportID, aIncludeInTOC, aChildReport, aReportName, aCategory);
}

int TChildReportItems::IndexOfReportID(const Variant& aReportID) const {
  for (int i = 0; i < Count(); ++i)
    if (SameReportIDValue(Items(i)->ReportID(), aReportID)) return i;
  return -1;
}

int TChildReportItems::TOCCount() const {
  int count = 0;
  for (const TChildReportItem* item : *this) count += item->IncludeInTOC() ? 1 : 0;
  return count;
}

TChildReportItem* TChildReportItems::TOCItems(int aIndex) const {
  if (aIndex < 0) return nullptr;
  for (TChildReportItem* item : *this) {
    if (!item->IncludeInTOC()) continue;
    if (aIndex-- == 0) return item;
  }
  return nullptr;
}

}  // namespace kivu
