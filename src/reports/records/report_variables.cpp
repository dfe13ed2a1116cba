#include "reports/records/report_variables.h"

namespace kivu {

TKIVUReportVariable* TKIVUReportVariables::GetByName(const std::string& aName) {
  if (TKIVUReportVariable* found = TOwnedList::ByName(aName)) return found;
  return Add(aName);
}

TKIVUReportVariables& GetKIVUReportVariables() {
  static TKIVUReportVariables variables;
  return variables;
}

}  // namespace kivu
