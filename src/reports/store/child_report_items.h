#pragma once
// The table-of-contents entries of a merged report: one per child report,
// with the pages it printed on once the run reports them.
#include <string>

#include "shared/owned_list.h"
#include "shared/variant.h"

namespace kivu {

namespace report { class Template; }

class TChildReportItem {
public:
  TChildReportItem(Variant aReportID, bool aIncludeInTOC, const report::Template* aChildReport,
                   std::string aReportName, std::string aCategory);
  const Variant& ReportID() const { return FReportID; }
  const std::string& Category() const { return FCategory; }
  const std::string& ReportName() const { return FReportName; }
  // The section of the merged report that prints it; not owned.
  const report::Template* ChildReport() const { return FChildReport; }
  int StartPage() const { return FStartPage; }
  int EndPage() const { return FEndPage; }
  bool IncludeInTOC() const { return FIncludeInTOC; }
  bool HasCategory() const { return !FCategory.empty(); }
  // "pending" until a page is known, "7" for one page, "7 - 9" for a range.
  std::string PageDescrip() const;
  // The first page sets start and end; later pages widen the range.
  void UpdatePages(int aPageNo);

private:
  Variant FReportID;
  std::string FCategory;
  std::string FReportName;
  const report::Template* FChildReport;
  int FStartPage = 0;
  int FEndPage = 0;
  bool FIncludeInTOC;
};

struct TChildReportItemKeys {};

class TChildReportItems : public TOwnedList<TChildReportItem, TChildReportItemKeys> {
public:
  using TOwnedList::Add;
  TChildReportItem* Add(const Variant& aReportID, bool aIncludeInTOC, const report::Template* aChildReport,
                        const std::string& aReportName, const std::string& aCategory);
  // The first entry whose ID has the same value ("12" finds 12); -1 when none.
  int IndexOfReportID(const Variant& aReportID) const;
  // Entries listed in the table of contents, and the index-th of them.
  int TOCCount() const;
  TChildReportItem* TOCItems(int aIndex) const;
};

// Report IDs compared as values: numbers by number (a text that reads as a
// number included), other values by their text.
bool SameReportIDValue(const Variant& aLeft, const Variant& aRight);

}  // namespace kivu
