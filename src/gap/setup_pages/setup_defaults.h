#pragma once
// "Default Values": the values new clients, persons, plans and accounts
// start with. The payout-method list follows the "Gap Analysis:Calculator"
// page while it is open with unsaved methods; the filing statuses are those
// of the federal withholding table.
#include <optional>

#include "model/model_enums.h"
#include "ui/framework/setup_form.h"

class QCheckBox;
class QGroupBox;
class QWidget;

namespace kivu {

class TDefaultSetup;
namespace kui {
class CurrencyEdit;
class DateEdit;
class ImageComboBox;
class PercentEdit;
class SpinEdit;
}  // namespace kui

class TfrmSetupDefaults : public TfrmSetupBase {
  Q_OBJECT
public:
  static constexpr int kFederalTaxTableID = 88;

  explicit TfrmSetupDefaults(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Default Values"; }
  static bool ClassRequiresDB() { return false; }
  static const TSetupFormClass& Class();

  void ActivatePage() override;
  void LoadSettings() override;
  void SaveSettings() override;

  kui::DateEdit* dteDOB() const { return FDOB; }
  kui::DateEdit* dteChildDOB() const { return FChildDOB; }
  kui::PercentEdit* curInflation() const { return FInflation; }
  kui::SpinEdit* spnRetireAge() const { return FRetireAge; }
  kui::ImageComboBox* icbRetireMonth() const { return FRetireMonth; }
  kui::ImageComboBox* icbLifeExpectMethod() const { return FLifeExpectMethod; }
  kui::SpinEdit* spnLifeExpectAge() const { return FLifeExpectAge; }
  QWidget* lciLifeExpectAge() const { return FLifeExpectAgeRow; }
  QWidget* lciLifeExpectAddYears() const { return FLifeExpectAddYearsRow; }
  QWidget* lciLifeExpectPercent() const { return FLifeExpectPercentRow; }
  kui::ImageComboBox* icbPayoutMethod() const { return FPayoutMethod; }
  kui::ImageComboBox* icbFedStatus() const { return FFedStatus; }
  kui::SpinEdit* spnSSStartAge() const { return FSSStartAge; }

private:
  void FillPayoutMethods();
  void ShowLifeExpectEditor();

  TDefaultSetup* FDefaultSetup = nullptr;
  bool FLoading = false;
  std::optional<TRetirePayoutMethodSet> FPayoutMethodsShown;
  kui::DateEdit *FDOB, *FChildDOB;
  kui::PercentEdit *FInflation, *FRaises, *FPercentOfIncome, *FFlatTax, *FSSHistoricalMinRaises, *FPreRetireRate,
      *FRetireRate, *FPayoutPercent, *FLifeInsRothROR, *FLifeInsRothFee;
  kui::SpinEdit *FRetireAge, *FLifeExpectAge, *FLifeExpectAddYears, *FLifeExpectPercent, *FPayPerYear, *FSSStartAge,
      *FSSPercentOfCalc;
  kui::ImageComboBox *FRetireMonth, *FGender, *FLifeExpectMethod, *FPayoutMethod, *FFASMethod, *FTaxMethod,
      *FSSStartMethod, *FSSValueMethod, *FFedStatus, *FTSPContribMethod;
  kui::CurrencyEdit* FFed1040Deduct;
  QCheckBox *FAnnuallyIncAddSavings, *FQuickGapUsesFlatTax, *FSSUseHistoricalMinRaises, *FFedUsePre2020W4,
      *FFedMultipleJobs;
  QWidget *FLifeExpectAgeRow, *FLifeExpectAddYearsRow, *FLifeExpectPercentRow;
};

}  // namespace kivu
