#include "gap/entry/frames/other_acts_frame.h"

namespace kivu {

TframeOtherActs::TframeOtherActs(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData,
                                 bool aFullAnalysis)
    : TKIVUBaseFrame(aOwner), FRetireCalcs(aRetireCalcs), FPenData(aPenData), FFullAnalysis(aFullAnalysis) {
  setObjectName(QStringLiteral("frameOtherActs"));
}

void TframeOtherActs::LoadAccounts(const TframeBaseCFEClass* aEditorClass) {
  (void)aEditorClass;
  FDataChanged = false;
}

void TframeOtherActs::EndUpdate() {
  if (FUpdating > 0) --FUpdating;
}

void TframeOtherActs::UpdateControls() {
  if (FAllowUpdating && FUpdating == 0) ++FDisplayUpdates;
}

void TframeOtherActs::ActivatePage() {}

}  // namespace kivu
