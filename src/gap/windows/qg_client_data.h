#pragma once
// The client data page of the Quick Gap window: a client tab and, with a
// spouse, a spouse tab, each holding that person's data and retirement plan
// as the Gap Analysis window's person and retirement plan pages enter them,
// so both windows check, store and hand over the same values. The setup,
// taxation and retirement income values of the client's gap row are kept
// by those pages without being shown, so the projection has them too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/program_constants.h"
#include "ui/framework/base_form.h"

class QComboBox;
class QScrollArea;
class QTabWidget;

namespace kivu {

class IRiskProfileSource;
class TdmFedPenData;
class TframeBaseAdvPension;
class TframeFedBasePension;
class TframeFederalPerson;
class TRetireCalcs;
struct TRiskQuestionnaire;

// The client's risk profile and the questionnaire it was chosen with, kept
// alive by the holder.
struct TQGRiskProfile {
  std::shared_ptr<const void> Holder;
  const IRiskProfileSource* Profile = nullptr;
  const TRiskQuestionnaire* Questionnaire = nullptr;
};
// Finds the risk profile of that ID (the client's stored one) in the
// questionnaire store; an empty answer when there is none.
using TQGRiskProfileLoader = std::function<TQGRiskProfile(int aRiskProfileID)>;

class TframeQGClientData : public TKIVUBaseFrame {
  Q_OBJECT
public:
  TframeQGClientData(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData);
  ~TframeQGClientData() override;

  // Installed at start-up by the gap windows' registration.
  static void SetRiskProfileLoader(TQGRiskProfileLoader aLoader);

  void LoadData();
  void SaveData();
  void AfterLoaded();
  void UpdateControls(bool aAll = true);
  void AfterCalcUpdateControls();
  // True when there are errors; their texts go into aErrors when given.
  bool GetDataErrors(std::vector<std::string>* aErrors = nullptr);
  void AssignFromEditors();
  // The model's values into the editors; the pages read their stored row
  // again, so a value a result page changed shows after the save.
  void AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const std::string& aActUniqueName);
  TClientSpouse ClientSpouseShowing() const;
  void ShowClientSpouse(TClientSpouse aCS);
  bool RiskProfileModeAllowed() const { return FRiskProfile.Profile != nullptr; }
  bool UseRiskProfile() const { return FUseRiskProfile; }
  void SetUseRiskProfile(bool aValue);
  bool SingleInflation() const { return FSingleInflation; }
  void SetSingleInflation(bool aValue) { FSingleInflation = aValue; }
  bool ShowDetailFields() const { return FShowDetailFields; }
  void SetShowDetailFields(bool aValue) { FShowDetailFields = aValue; }
  void UpdatePayoutMethods();
  void ReloadAssetAlloc();
  // After the custom plans changed: whether a person's plan changed.
  void ResetCustomPlan(bool& aChanged);
  void ReloadPension();
  bool CanSSValueBeUpdated() const;
  void UpdateSSValues();
  void ClearOldSSValue();
  void ScrollNextPensionPlan();
  void ScrollPriorPensionPlan();
  void SetupChanged(const TSetupChangedDataSet& aDataChanged);
  void SkinChanged();
  bool DataChanged() const;
  // The plan id of the person whose tab is shown.
  int PensionPlanID() const;
  bool Loading() const { return FLoading > 0; }

  QTabWidget* pgcClientSpouse() const { return FTabs; }
  TframeFederalPerson* PersonPage(TClientSpouse aCS) const { return FPersons[aCS]; }
  TframeFedBasePension* PlanPage(TClientSpouse aCS) const { return FPlans[aCS]; }
  // Every page the frame keeps, in the order the values are handed over.
  const std::vector<TframeBaseAdvPension*>& Pages() const { return FPages; }

  std::function<void(TframeQGClientData*, bool aRefreshAccounts)> OnDataChanged;
  std::function<void(TframeQGClientData*)> OnClientSpouseFocusChanged;
  std::function<void(TframeQGClientData*, QObject* aPrompts)> OnConfigCustomPrompts;
  std::function<void(TframeQGClientData*, const std::string& aSetupName, const std::string& aInitDetails)> OnEditSetup;
  std::function<void(TframeQGClientData*, int aPlanID)> OnEditCustomRetirePlan;
  std::function<void(TframeQGClientData*)> OnRetirePlanChanged;
  std::function<void(TframeQGClientData*)> OnPlanVisibiiltyChanged;

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  static void UpdatePlanPickerHint(QComboBox& aPicker);
  void WirePage(TframeBaseAdvPension& aPage);
  void ScrollPensionPlan(int aStep);
  void UpdateSpouseTab();
  void PersonPlanChanged(TframeBaseAdvPension* aSender);
  std::vector<TframeBaseAdvPension*> ShownPages() const;

  TRetireCalcs* FRetireCalcs;
  TdmFedPenData* FPenData;
  int FLoading = 0;
  bool FLoaded = false;
  bool FUseRiskProfile = false;
  bool FSingleInflation = true;
  bool FShowDetailFields = true;
  TQGRiskProfile FRiskProfile;
  QTabWidget* FTabs;
  QWidget* FSpouseSheet = nullptr;
  QWidget* FHidden;
  TframeFederalPerson* FPersons[2] = {nullptr, nullptr};
  TframeFedBasePension* FPlans[2] = {nullptr, nullptr};
  TframeBaseAdvPension* FSetup = nullptr;
  TframeBaseAdvPension* FTaxation = nullptr;
  TframeBaseAdvPension* FRetireIncomes = nullptr;
  std::vector<TframeBaseAdvPension*> FPages;
};

}  // namespace kivu
