// The row groups of the plan, investment, income-need, calculation and
// risk-profile sections. They add no rows yet; the print run already calls
// each at its place.
#include "reports/gap_data/db_calcs_dm.h"

namespace kivu {

void TdmDBCalcs::AddRetirePlanInfo(int) {}
void TdmDBCalcs::AddRetireIncomeInfo() {}
void TdmDBCalcs::AddRetireInvestments(bool) {}
void TdmDBCalcs::UpdateRiskProfileData() { FPrintData->RiskProfileData.Clear(); }
void TdmDBCalcs::AddCalcInfo() {}
// Needs the risk questionnaire of the projection, which comes with the risk-profile rows.
bool TdmDBCalcs::IsFelnhartPlanAdvisory() const { return false; }

}  // namespace kivu
