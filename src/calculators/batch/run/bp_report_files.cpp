#include "calculators/batch/run/bp_report_files.h"

namespace kivu {

bool TBPReportFileGrouping::IsFirstReportInFile(int aPrinted) const {
  return FMethod == bprocOnePerFile || FReportsPerFile < 2 || aPrinted == 1 || aPrinted % FReportsPerFile == 1;
}

bool TBPReportFileGrouping::IsLastReportInFile(int aPrinted, int aPrintable) const {
  return FMethod == bprocOnePerFile || FReportsPerFile <= 1 || aPrinted % FReportsPerFile == 0 ||
         aPrinted == aPrintable;
}

int TBPReportFileGrouping::FileNumber(int aPrinted) const {
  if (FMethod == bprocOnePerFile || FReportsPerFile < 1) return aPrinted;
  return (aPrinted - 1) / FReportsPerFile + 1;
}

std::string NumberedReportFileName(const std::string& aBaseName, int aFileNumber) {
  if (aFileNumber <= 1) return aBaseName;
  const std::size_t slash = aBaseName.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : aBaseName.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? aBaseName : aBaseName.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return folder + name + "_" + std::to_string(aFileNumber);
}

}  // namespace kivu
