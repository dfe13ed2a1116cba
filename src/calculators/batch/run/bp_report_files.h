#pragma once
// How a batch run spreads its printed reports over files: which printed
// report starts a file and which ends it, and the numbered names of the
// files after the first. Rows that fail to load print nothing and so count
// for nothing here.
#include <string>

#include "calculators/batch/model/bp_layout_config.h"

namespace kivu {

class TBPReportFileGrouping {
public:
  TBPReportFileGrouping(TBPReportOutputConfig aMethod, int aReportsPerFile)
      : FMethod(aMethod), FReportsPerFile(aReportsPerFile) {}
  // aPrinted: the number of this report among the printed ones, from 1.
  bool IsFirstReportInFile(int aPrinted) const;
  // aPrintable: the rows the run may print at most.
  bool IsLastReportInFile(int aPrinted, int aPrintable) const;
  // The file the report goes to, from 1.
  int FileNumber(int aPrinted) const;

private:
  TBPReportOutputConfig FMethod;
  int FReportsPerFile;
};

// The first file keeps aBaseName; file k above 1 is the base name's folder
// and file name without its extension, followed by "_k".
std::string NumberedReportFileName(const std::string& aBaseName, int aFileNumber);

}  // namespace kivu
