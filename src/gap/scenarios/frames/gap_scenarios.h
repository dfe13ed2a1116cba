#pragma once
// The scenario editor of the Calculations page. This editor holds no
// scenarios yet: it answers the host's calls with "none" and keeps the
// result page the host shows, so the Calculations page runs its whole
// protocol with it. The calls printing makes are virtual.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "model/model_enums.h"

namespace kivu {

class TDBCalcFormClass;
class TdmFedPenData;
class TMemIniFile;
class TRetireCalcs;
namespace kui {
class HintController;
}

class TfrmGapScenarios : public QWidget {
  Q_OBJECT
public:
  TfrmGapScenarios(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData);

  const TDBCalcFormClass* ActiveCalcPage() const { return FActiveCalcPage; }
  void SetActiveCalcPage(const TDBCalcFormClass* aValue) { FActiveCalcPage = aValue; }
  // -1 for none.
  virtual int ActiveScenarioID() const { return FActiveScenarioID; }
  virtual void SetActiveScenarioID(int aValue);
  virtual std::string ActiveScenarioName() const { return {}; }
  virtual bool HasScenarios() const { return false; }
  bool DataHasChanged() const { return false; }
  int RequiredWidth() const { return 0; }
  kui::HintController* HSC() const { return FHSC; }
  void SetHSC(kui::HintController* aValue) { FHSC = aValue; }

  void InitDefaultValues() {}
  void LoadData(TMemIniFile& aIni) { (void)aIni; }
  void SaveData(TMemIniFile& aIni, bool aUpdateDataChanged) { (void)aIni, (void)aUpdateDataChanged; }
  void ActivatePage() { ++FActivations; }
  // The result page classes of the visible navigation links, in link order.
  void UpdateCalcPages(const std::vector<const TDBCalcFormClass*>& aClasses) { FCalcPages = aClasses; }
  const std::vector<const TDBCalcFormClass*>& CalcPages() const { return FCalcPages; }
  void UpdateDisplayValues() {}
  void UpdateActiveAnalysisControls(const TRetireSavingsSolutionSet& aSolutions) { FActiveControls = aSolutions; }
  const TRetireSavingsSolutionSet& ActiveAnalysisControls() const { return FActiveControls; }
  void UpdateRetirePayoutMethods() {}
  // The scenario names with their IDs.
  virtual std::vector<std::pair<std::string, int>> GetScenarios() const { return {}; }
  virtual void PreparePrint() {}
  virtual void BeforeSave() {}
  virtual void AfterSave() {}
  int Activations() const { return FActivations; }

  std::function<void(TfrmGapScenarios*, bool aDataChanged)> OnScenarioChanged;
  std::function<void(TfrmGapScenarios*)> OnCalcPageChanged;
  std::function<void(TfrmGapScenarios*)> OnWidthChanged;
  std::function<void(TfrmGapScenarios*)> OnUpdateCurrScenario;
  std::function<void(TfrmGapScenarios*)> OnUpdateActiveAnalysisCtrls;

private:
  TRetireCalcs* FRetireCalcs;
  TdmFedPenData* FPenData;
  const TDBCalcFormClass* FActiveCalcPage = nullptr;
  int FActiveScenarioID = -1;
  int FActivations = 0;
  kui::HintController* FHSC = nullptr;
  std::vector<const TDBCalcFormClass*> FCalcPages;
  TRetireSavingsSolutionSet FActiveControls;
};

}  // namespace kivu
