#pragma once
// The other-accounts frame of the gap analysis: the list of account types
// with the account editors of the registered editor classes. Until editor
// classes are registered it holds no editors; the life cycle its host page
// relays to it is in place.
#include <functional>
#include <string>

#include "model/model_enums.h"
#include "shared/program_constants.h"
#include "ui/framework/base_form.h"

namespace kivu {

class TdmFedPenData;
class TframeBaseCFEClass;
class TRetireCalcs;

class TframeOtherActs : public TKIVUBaseFrame {
  Q_OBJECT
public:
  TframeOtherActs(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData, bool aFullAnalysis);

  // The client's accounts into the editors of the class; every class when null.
  void LoadAccounts(const TframeBaseCFEClass* aEditorClass = nullptr);
  void BeginUpdate() { ++FUpdating; }
  void EndUpdate();
  void AssignFromEditors() {}
  void AssignToEditors() {}
  bool DataChanged() const { return FDataChanged; }
  void UpdateControls();
  void ActivatePage();
  // False holds the frame's display updates back; true releases them.
  bool AllowUpdating() const { return FAllowUpdating; }
  void SetAllowUpdating(bool aValue) { FAllowUpdating = aValue; }
  TGapInputMode InputMode() const { return FInputMode; }
  void SetInputMode(TGapInputMode aValue) { FInputMode = aValue; }
  void SetupDataChanged(const TSetupChangedDataSet& aDataChanged) { (void)aDataChanged; }
  void SkinChanged() {}
  void RetirePlanChanged() {}
  void SaveConfig() {}
  bool FullAnalysis() const { return FFullAnalysis; }
  // How often the frame refreshed its display (while it was allowed to).
  int DisplayUpdates() const { return FDisplayUpdates; }

  std::function<void(TframeOtherActs*)> OnRetireActChanged;
  std::function<void(TframeOtherActs*, const std::string& aSetupName, const std::string& aInitDetails)> OnEditSetup;
  std::function<void(TframeOtherActs*, bool aDataChanged)> OnDataChanged;

private:
  TRetireCalcs* FRetireCalcs;
  TdmFedPenData* FPenData;
  bool FFullAnalysis;
  bool FAllowUpdating = false;
  bool FDataChanged = false;
  int FUpdating = 0;
  int FDisplayUpdates = 0;
  TGapInputMode FInputMode = gimStandard;
};

}  // namespace kivu
