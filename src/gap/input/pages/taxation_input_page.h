#pragma once
// The input page "Taxation", offered while the calculation distributes
// tax-wise: the federal and state tax tables of the retirement years, the
// deductions, the capital-gains and marginal brackets and the tax-rate
// factor, with a preview of the combined brackets they give. It edits the
// client's PensionInfo row and copies its values into the dollar income
// model of the projection.
#include <memory>

#include "gap/input/frame/base_adv_pension.h"
#include "gap_core/input/taxation_page_values.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace kivu {

class TDBDataSet;
class TRetireIncomeDollarModel;
class TCustomTaxTableModels;

namespace kui {
class GridModel;
class GridView;
class TrackBar;
}  // namespace kui

class TframeFedTaxation : public TframeBaseAdvPension {
  Q_OBJECT
public:
  TframeFedTaxation(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData);
  ~TframeFedTaxation() override;

  static std::string ClassGetCaption() { return "Taxation"; }
  static int ClassGetOrder() { return 15; }
  static constexpr int kHelpContext = 61200;
  // Only while "Tax Wise Distribution Strategy" is chosen.
  static bool ClassPageAvailable(const TRetireCalcs* aRetireCalcs);
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }

  void AfterCreate() override;
  void LoadData() override;
  void SaveData() override;
  void AssignCalcValues() override;
  void UpdateControls() override;
  void SetupChanged(const TSetupChangedDataSet& aDataChanged) override;
  void ClearDataErrors() override;
  void LoadFinished() override { ClearDataChangedFlag(); }

  // Builds the preview grid's rows anew from the editors.
  void RefreshPreview();

  QRadioButton* rbtnFedTaxMethodInternal() const { return FFedInternal; }
  QRadioButton* rbtnFedTaxMethodCustom() const { return FFedCustom; }
  QComboBox* dbicbFedTaxInternalModel() const { return FFedModel; }
  QComboBox* dbicbFedTaxCustomModel() const { return FFedCustomModel; }
  QToolButton* btnEditFedCustomModel() const { return FFedEdit; }
  QDoubleSpinBox* dbcurFedDeduct() const { return FFedDeduct; }
  QDoubleSpinBox* dbcurCaptitalGainsTaxBracket() const { return FCapGains; }
  QRadioButton* rbtnStateTaxMethodNone() const { return FStateNone; }
  QRadioButton* rbtnStateTaxMethodCustom() const { return FStateCustom; }
  QRadioButton* rbtnStateTaxModelPercent() const { return FStatePercent; }
  QComboBox* dbicbStateTaxCustomModel() const { return FStateCustomModel; }
  QToolButton* btnEditStateCustomModel() const { return FStateEdit; }
  QDoubleSpinBox* dbcurStateTaxRate() const { return FStateRate; }
  QDoubleSpinBox* dbcurStateTaxDeduct() const { return FStateDeduct; }
  kui::TrackBar* dbtkbTaxFactorRate() const { return FRateBar; }
  kui::TrackBar* dbtkbTaxFactorYear() const { return FYearBar; }
  QLabel* lliTaxFactorRateVaule() const { return FRateLabel; }
  QLabel* lliTaxFactorYearValue() const { return FYearLabel; }
  QCheckBox* dbchkTaxWiseAdjTaxDistThresholdWithFactor() const { return FAdjThreshold; }
  QDoubleSpinBox* dbcurMarginalTaxBracket() const { return FMarginal; }
  QCheckBox* lcbShowAdjForTaxFactor() const { return FShowAdj; }
  kui::GridView* bndvwTaxes() const { return FPreview; }
  const TTaxPreviewDataSource& PreviewData() const { return *FPreviewData; }

private:
  TDBDataSet* Pension() const;
  bool HasRow() const;
  TRetireIncomeDollarModel* DollarModel() const;
  void WriteInt(const char* aColumn, int aValue);
  void WriteFloat(const char* aColumn, double aValue);
  void WriteBool(const char* aColumn, bool aValue);
  void FillInternalModels();
  void FillCustomList(QComboBox* aList, const TCustomTaxTableModels* aTables);
  void FillCustomLists();
  // An editor the user changed: saved, pushed and the page redrawn.
  void UserChanged();
  void EditCustomTables(QComboBox* aList);

  bool FUpdatingControls = false;
  QRadioButton* FFedInternal;
  QRadioButton* FFedCustom;
  QComboBox* FFedModel;
  QComboBox* FFedCustomModel;
  QToolButton* FFedEdit;
  QDoubleSpinBox* FFedDeduct;
  QDoubleSpinBox* FCapGains;
  QRadioButton* FStateNone;
  QRadioButton* FStateCustom;
  QRadioButton* FStatePercent;
  QComboBox* FStateCustomModel;
  QToolButton* FStateEdit;
  QDoubleSpinBox* FStateRate;
  QDoubleSpinBox* FStateDeduct;
  kui::TrackBar* FRateBar;
  kui::TrackBar* FYearBar;
  QLabel* FRateLabel;
  QLabel* FYearLabel;
  QCheckBox* FAdjThreshold;
  QDoubleSpinBox* FMarginal;
  QCheckBox* FShowAdj;
  std::unique_ptr<TTaxPreviewDataSource> FPreviewData;
  std::unique_ptr<kui::GridModel> FPreviewModel;
  kui::GridView* FPreview;
};

}  // namespace kivu
