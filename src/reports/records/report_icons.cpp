#include "reports/records/report_icons.h"

#include <algorithm>

#include "reports/pipeline/pdf_file_kind.h"

namespace kivu {

int TKIVUReportIcons::Add(std::unique_ptr<TKIVUReportIcon> aItem) {
  const int index = Count();
  TOwnedList::Add(std::move(aItem));
  Sort([](const TKIVUReportIcon& a, const TKIVUReportIcon& b) { return a.ReportID < b.ReportID; });
  return index;
}

TKIVUReportIcon* TKIVUReportIcons::Add(const std::string& aID, const std::string* aStream, int aOrientation) {
  if (TKIVUReportIcon* icon = GetByID(aID)) {
    icon->IconStream() = aStream ? *aStream : std::string();
    return icon;
  }
  auto icon = std::make_unique<TKIVUReportIcon>(trisDB, aOrientation);
  icon->ReportID = aID;
  if (aStream) icon->IconStream() = *aStream;
  TKIVUReportIcon* added = icon.get();
  Add(std::move(icon));
  return added;
}

TKIVUReportIcon* TKIVUReportIcons::Add(const std::string& aID, const std::string& aReportFileName,
                                       const std::string& aIconFileName, const std::string* aStream,
                                       int aOrientation) {
  TKIVUReportIcon* icon = GetByID(aID);
  if (!icon) {
    auto made = std::make_unique<TKIVUReportIcon>(trisFile, aOrientation);
    made->ReportID = aID;
    icon = made.get();
    Add(std::move(made));
  }
  icon->ReportFileName = aReportFileName;
  icon->IconFileName = aIconFileName;
  icon->IconStream() = aStream ? *aStream : std::string();
  return icon;
}

int TKIVUReportIcons::IndexByID(const std::string& aID) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->ReportID == aID) return i;
  return -1;
}

TKIVUReportIcon* TKIVUReportIcons::GetByID(const std::string& aID) const {
  const int i = IndexByID(aID);
  return i < 0 ? nullptr : Items(i);
}

std::string GetPDFFileFilter() {
  const std::string description = report::kPdfDeviceDescription;
  const std::string extension = report::kPdfDefaultExtension;
  return description + " (*." + extension + ")|*." + extension + "|";
}

}  // namespace kivu
