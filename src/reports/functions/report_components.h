#pragma once
// The objects of a report as report code sees them: each has a class name
// and a user name, children (a report's bands, a band's objects, a
// sub-report's own report) and, for sub-reports, a column set-up.
#include <memory>
#include <string>
#include <vector>

#include "reports/functions/report_columns.h"

namespace kivu {

class TReportComponent {
public:
  TReportComponent(std::string aClassName, std::string aUserName)
      : FClassName(std::move(aClassName)), FUserName(std::move(aUserName)) {}
  const std::string& ClassName() const { return FClassName; }
  const std::string& UserName() const { return FUserName; }
  TReportComponent* Parent() const { return FParent; }
  const std::vector<std::unique_ptr<TReportComponent>>& Children() const { return FChildren; }
  TReportComponent& Add(std::string aClassName, std::string aUserName);
  TReportColumns& Columns() { return FColumns; }
  const TReportColumns& Columns() const { return FColumns; }

private:
  std::string FClassName;
  std::string FUserName;
  TReportComponent* FParent = nullptr;
  std::vector<std::unique_ptr<TReportComponent>> FChildren;
  TReportColumns FColumns;
};

// The object of that user name (case ignored) anywhere below aReport, depth
// first; null when none.
TReportComponent* FindReportComponent(TReportComponent* aReport, const std::string& aName);
// The band's own objects whose class name is aClassName (case ignored).
int GetClassCount(const TReportComponent* aBand, const std::string& aClassName);
// The aIndex-th (from 0) of those objects, or null.
TReportComponent* GetObjectByClassAndIndex(const TReportComponent* aParent, const std::string& aClassName, int aIndex);
// The named sub-report below aReport gets aColumnCount columns of aWidth
// (cut to 4 decimals) and margins 0; nothing happens when it is not found.
void ConfigBPReportColumns(TReportComponent* aReport, const std::string& aSubReportName, int aColumnCount,
                           double aWidth);

}  // namespace kivu
