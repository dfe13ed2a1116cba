#include "gap/windows/gap_report_enable.h"

#include <algorithm>

#include "shared/text_utils.h"

namespace kivu {

bool HasPropertyWord(const std::vector<std::string>& aProperties, const std::string& aWord) {
  return std::any_of(aProperties.begin(), aProperties.end(),
                     [&](const std::string& aLine) { return SameText(Trim(aLine), aWord); });
}

namespace {
bool KindInUse(const TGapReportFacts& aFacts, TPensionPlanType aKind) {
  return std::find(aFacts.PlanKinds.begin(), aFacts.PlanKinds.end(), aKind) != aFacts.PlanKinds.end();
}

bool PropertiesEmpty(const std::vector<std::string>& aProperties) {
  return std::all_of(aProperties.begin(), aProperties.end(),
                     [](const std::string& aLine) { return Trim(aLine).empty(); });
}

TKIVUReportEnabled Answer(bool aEnabled) { return aEnabled ? treTrue : treFalse; }
}  // namespace

TKIVUReportEnabled GapReportEnabled(const std::string& aReportType, const std::vector<std::string>& aProperties,
                                    const TGapReportFacts& aFacts) {
  if (!SameText(aReportType, "PENSION") || !aFacts.CalcPageActive) return treUnassigned;
  static const std::pair<const char*, TPensionPlanType> kPlanWords[] = {
      {"None", pptNone}, {"DB", pptDB}, {"DC", pptDC}};
  for (const auto& [word, kind] : kPlanWords)
    if (HasPropertyWord(aProperties, word)) return Answer(KindInUse(aFacts, kind));
  if (HasPropertyWord(aProperties, "DBPlanReport")) {
    const int accounts = aFacts.FillDBPlanReports ? aFacts.FillDBPlanReports(KindInUse(aFacts, pptDB)) : 0;
    return Answer(accounts > 0);
  }
  if (HasPropertyWord(aProperties, "OtherAccounts")) return Answer(aFacts.OtherAccountCount > 0);
  if (PropertiesEmpty(aProperties)) return treTrue;
  return Answer(aFacts.CalcPageEnablesReport && aFacts.CalcPageEnablesReport());
}

}  // namespace kivu
