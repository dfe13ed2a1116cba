// The risk-profile rows. They add no rows yet; the print run already calls
// them at their place.
#include "reports/gap_data/db_calcs_dm.h"

namespace kivu {

void TdmDBCalcs::UpdateRiskProfileData() { FPrintData->RiskProfileData.Clear(); }
// Needs the risk questionnaire of the projection, which comes with the risk-profile rows.
bool TdmDBCalcs::IsFelnhartPlanAdvisory() const { return false; }

}  // namespace kivu
