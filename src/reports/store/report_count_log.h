#pragma once
// The count log of printed and previewed reports: per (report type, cover
// ID) pair the number of times each report was put out. Names compare
// without regard to case.
#include <string>

#include "shared/owned_list.h"

namespace kivu {

class TKIVUPrintReportCount {
public:
  explicit TKIVUPrintReportCount(std::string aReportID) : FReportID(std::move(aReportID)) {}
  const std::string& ReportID() const { return FReportID; }
  int PrintCount() const { return FPrintCount; }
  void IncCount() { ++FPrintCount; }

private:
  std::string FReportID;
  int FPrintCount = 1;
};

struct TKIVUPrintReportCountKeys {};

class TKIVUReportTypeReportCounts : public TOwnedList<TKIVUPrintReportCount, TKIVUPrintReportCountKeys> {
public:
  // Holds aReportID counted once unless it is empty.
  TKIVUReportTypeReportCounts(std::string aReportType, const std::string& aReportID, std::string aCoverID);
  const std::string& ReportType() const { return FReportType; }
  const std::string& CoverID() const { return FCoverID; }
  using TOwnedList::Add;
  // Counts the report once more, or adds it with a count of 1.
  TKIVUPrintReportCount* Add(const std::string& aReportID);
  // From the last entry to the first; none when absent.
  TKIVUPrintReportCount* FindByReportID(const std::string& aReportID) const;

private:
  std::string FReportType;
  std::string FCoverID;
};

struct TKIVUReportTypeReportCountsKeys {};

// Spelled as its callers know it.
class TKIVUCalculatorREportCountLog
    : public TOwnedList<TKIVUReportTypeReportCounts, TKIVUReportTypeReportCountsKeys> {
public:
  using TOwnedList::Add;
  // Counts the report under the pair, adding the pair when missing.
  TKIVUReportTypeReportCounts* Add(const std::string& aReportType, const std::string& aCoverID,
                                   const std::string& aReportID);
  // Merges another log: each report of each non-empty pair counts one more
  // print here, whatever its count there.
  void Add(const TKIVUCalculatorREportCountLog& aOther);
  // Both names must match; searched from the last entry to the first.
  TKIVUReportTypeReportCounts* FindByReportType(const std::string& aReportType, const std::string& aCoverID) const;
};

}  // namespace kivu
