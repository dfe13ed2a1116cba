#pragma once
// The input page "Setup": whether the spouse is part of the analysis, the
// retirement income model, the values shared by all cash-balance accounts,
// access to restricted funds, the side fund and the handling of income above
// the need. It edits the client's PensionInfo row and copies its values into
// the projection.
#include "gap/input/frame/base_adv_pension.h"
#include "gap_core/input/setup_page_values.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QAbstractButton;
class QRadioButton;
class QSpinBox;

namespace kivu {

class TDBDataSet;

class TframeFedSetup : public TframeBaseAdvPension {
  Q_OBJECT
public:
  TframeFedSetup(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData);

  static std::string ClassGetCaption() { return "Setup"; }
  static int ClassGetOrder() { return 10; }
  static constexpr int kHelpContext = 48200;
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }

  void LoadData() override;
  void SaveData() override;
  void AssignCalcValues() override;
  void UpdateControls() override;
  void LoadFinished() override { ClearDataChangedFlag(); }
  void SetupChanged(const TSetupChangedDataSet& aDataChanged) override;

  // 1 for "until the end of the year", 2 for "ignore", else 0.
  int GetHandleExcessIncome() const;
  // The editors' values as the projection takes them.
  TSetupPageValues PageValues() const;

  QRadioButton* lrbSpouseExclude() const { return FSpouseExclude; }
  QRadioButton* lrbSpouseInclude() const { return FSpouseInclude; }
  QRadioButton* lrbIncomeModelTaxNeutral() const { return FTaxNeutral; }
  QRadioButton* lrbIncomeModelTaxWise() const { return FTaxWise; }
  QComboBox* dbicbDefaultDistMethod() const { return FDistMethod; }
  QComboBox* dbicbDefaultTimeHorizon() const { return FTimeHorizon; }
  QComboBox* dbicbDefaultPayoutAssetAlloc() const { return FAssetAlloc; }
  QDoubleSpinBox* dbcurDefaultPayoutPercent() const { return FPayoutPercent; }
  QLabel* lliMarketResponseNote() const { return FMarketNote; }
  QComboBox* dblkpSideFundTaxTierIncusion() const { return FTierModel; }
  QSpinBox* dbspnSideFundTaxTierInclusionCount() const { return FTierCount; }

private:
  TDBDataSet& Pension() const;
  // Writes the column only when the value differs from the stored one.
  void WriteInt(const char* aColumn, int aValue);
  void WriteFloat(const char* aColumn, double aValue);
  void WriteBool(const char* aColumn, bool aValue);
  void FillDistMethods();
  void ApplyDefaultDistMethod();
  void MakeSureSpouseExists();
  // An editor's change, taken when the editor has the focus (the adviser's).
  void UserChanged(QWidget* aSender);
  // The adviser's change: saved, and the pages follow it.
  void UserChose();
  void LoadEditors();

  // The radio button just checked, until its click says the adviser chose it.
  QAbstractButton* FChosenButton = nullptr;
  QRadioButton* FSpouseExclude;
  QRadioButton* FSpouseInclude;
  QRadioButton* FTaxNeutral;
  QRadioButton* FTaxWise;
  QRadioButton* FActTypeControl;
  QRadioButton* FSpecificActControl;
  QDoubleSpinBox* FTaxThreshold;
  QCheckBox* FUseAccumRate;
  QDoubleSpinBox* FAccumRate;
  QCheckBox* FUseDistMethod;
  QComboBox* FDistMethod;
  QCheckBox* FUseDistValues;
  QDoubleSpinBox* FAnnuityRate;
  QComboBox* FReduceMethod;
  QDoubleSpinBox* FReduceValue;
  QLabel* FReduceValueLabel;
  QDoubleSpinBox* FPayoutRate;
  QComboBox* FAssetAlloc;
  QComboBox* FTimeHorizon;
  QLabel* FMarketNote;
  QLabel* FPayoutPercentLabel;
  QDoubleSpinBox* FPayoutPercent;
  QDoubleSpinBox* FPayoutDollar;
  QCheckBox* FRestrictedDist;
  QCheckBox* FRestrictedTax;
  QDoubleSpinBox* FPreRetireROR;
  QDoubleSpinBox* FRetireROR;
  QRadioButton* FExcessDeposit;
  QRadioButton* FExcessYear;
  QRadioButton* FExcessIgnore;
  QCheckBox* FSavingsRaises;
  QComboBox* FTierModel;
  QSpinBox* FTierValue;
  QSpinBox* FTierCount;
};

}  // namespace kivu
