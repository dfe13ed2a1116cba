#include "reports/store/report_count_log.h"

#include "shared/text_utils.h"

namespace kivu {

TKIVUReportTypeReportCounts::TKIVUReportTypeReportCounts(std::string aReportType, const std::string& aReportID,
                                                         std::string aCoverID)
    : FReportType(std::move(aReportType)), FCoverID(std::move(aCoverID)) {
  if (!aReportID.empty()) Add(aReportID);
}

TKIVUPrintReportCount* TKIVUReportTypeReportCounts::Add(const std::string& aReportID) {
  if (TKIVUPrintReportCount* count = FindByReportID(aReportID)) {
    count->IncCount();
    return count;
  }
  return AddNew(aReportID);
}

TKIVUPrintReportCount* TKIVUReportTypeReportCounts::FindByReportID(const std::string& aReportID) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (SameText(Items(i)->ReportID(), aReportID)) return Items(i);
  return nullptr;
}

TKIVUReportTypeReportCounts* TKIVUCalculatorREportCountLog::Add(const std::string& aReportType,
                                                                 const std::string& aCoverID,
                                                                 const std::string& aReportID) {
  if (TKIVUReportTypeReportCounts* entry = FindByReportType(aReportType, aCoverID)) {
    if (!aReportID.empty()) entry->Add(aReportID);
    return entry;
  }
  return AddNew(aReportType, aReportID, aCoverID);
}

void TKIVUCalculatorREportCountLog::Add(const TKIVUCalculatorREportCountLog& aOther) {
  for (const TKIVUReportTypeReportCounts* other : aOther) {
    if (other->IsEmpty()) continue;
    TKIVUReportTypeReportCounts* entry = FindByReportType(other->ReportType(), other->CoverID());
    if (!entry) entry = AddNew(other->ReportType(), std::string(), other->CoverID());
    for (const TKIVUPrintReportCount* count : *other) entry->Add(count->ReportID());
  }
}

TKIVUReportTypeReportCounts* TKIVUCalculatorREportCountLog::FindByReportType(const std::string& aReportType,
                                                                             const std::string& aCoverID) const {
  for (int i = Count() - 1; i >= 0; --i) {
    TKIVUReportTypeReportCounts* entry = Items(i);
    if (SameText(entry->ReportType(), aReportType) && SameText(entry->CoverID(), aCoverID)) return entry;
  }
  return nullptr;
}

}  // namespace kivu
