#pragma once
// The quick-tool page on the right of the Calculations page: the quick
// tools of the active result page above, the result page itself in
// CalcPageParent below. No quick tool is offered yet; the page hosts the
// result page and reports tool changes through OnDataChanged.
#include <QWidget>
#include <functional>

#include "model/model_enums.h"

namespace kivu {

class TdmFedPenData;
class TRetireCalcs;
namespace kui {
class HintController;
}

class TfrmGAQuickToolPage : public QWidget {
  Q_OBJECT
public:
  TfrmGAQuickToolPage(QWidget* aOwner, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs);

  // Where the result page on display lives.
  QWidget* CalcPageParent() const { return FCalcPageParent; }
  kui::HintController* HSC() const { return FHSC; }
  void SetHSC(kui::HintController* aValue) { FHSC = aValue; }
  void UpdateActiveQuickTool() { ++FToolUpdates; }
  void UpdateQuickToolList() { ++FListUpdates; }
  int ToolUpdates() const { return FToolUpdates; }
  int ListUpdates() const { return FListUpdates; }

  std::function<void(TfrmGAQuickToolPage*, const TGapQuickChangeDataSet& aDataChanged, int aIndex)> OnDataChanged;

private:
  TdmFedPenData* FPenData;
  TRetireCalcs* FRetireCalcs;
  QWidget* FCalcPageParent;
  kui::HintController* FHSC = nullptr;
  int FToolUpdates = 0;
  int FListUpdates = 0;
};

}  // namespace kivu
