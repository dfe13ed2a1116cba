#pragma once
// Which reports of the report store the Quick Gap window offers. Its rules
// are the gap analysis's (plan kinds, the plan report, other accounts, the
// pages' own words), with the federal words never offered, since the Quick
// Gap holds no federal plan, and the risk-profile reports offered by the
// gap setting's report type in plan-and-savings mode.
#include <functional>
#include <string>
#include <vector>

#include "gap_core/settings/gap_settings_enums.h"
#include "gap/windows/gap_report_enable.h"

namespace kivu {

struct TQuickGapReportFacts {
  std::vector<TPensionPlanType> PlanKinds;
  int OtherAccountCount = 0;
  std::function<int(bool aDefinedBenefitInUse)> FillDBPlanReports;
  bool PlanAndSavingsMode = false;
  TRiskProfileReportType ReportType = rprtRetail;
  // The created result pages' answer for the words of a page report.
  std::function<bool()> PagesEnableReport;
};

TKIVUReportEnabled QuickGapReportEnabled(const std::string& aReportType, const std::vector<std::string>& aProperties,
                                         const TQuickGapReportFacts& aFacts);

// The store word of a risk-profile report type.
const char* RiskProfileReportWord(TRiskProfileReportType aType);

// The custom retirement-years grid and the built-in report 1364 are chosen
// together: the partner of a chosen report, or empty when it has none.
std::string PairedReportID(const std::string& aReportID);

}  // namespace kivu
