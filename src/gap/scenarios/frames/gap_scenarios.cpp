#include "gap/scenarios/frames/gap_scenarios.h"

namespace kivu {

TfrmGapScenarios::TfrmGapScenarios(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
    : QWidget(aOwner), FRetireCalcs(aRetireCalcs), FPenData(aPenData) {
  setObjectName(QStringLiteral("frmGapScenarios"));
}

void TfrmGapScenarios::SetActiveScenarioID(int aValue) {
  if (aValue == FActiveScenarioID) return;
  FActiveScenarioID = aValue;
  if (OnScenarioChanged) OnScenarioChanged(this, false);
}

}  // namespace kivu
