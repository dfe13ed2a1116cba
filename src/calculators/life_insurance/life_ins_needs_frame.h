#pragma once
// The life insurance input frame: every input and every result at once. Each
// edit recomputes the need and its subtotals; the children's rows are made
// and removed as "Number of Children" changes.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "calculators/life_insurance/model/life_ins_need_record.h"
#include "calculators/life_insurance/model/life_insurance_needs.h"

class QGridLayout;
class QLabel;
class QLineEdit;

namespace kivu {

namespace kui {
class CurrencyEdit;
class DateEdit;
class SpinEdit;
}  // namespace kui

class TdmLifeInsNeeds;

// The editors of one child, created at run time.
class TCollegeFundingPerson {
public:
  TCollegeFundingPerson(QWidget* aOwner, QGridLayout* aGrid, int aRow, std::function<void()> aOnChanged);
  ~TCollegeFundingPerson();
  void Load(const TLifeInsChildRecord& aChild);
  // The editors' values, each brought into its range.
  TLifeInsChildRecord Values() const;
  void SetInsNeeded(Currency aValue);
  Currency InsNeeded() const { return FInsNeeded; }
  std::string Name() const;
  QLineEdit* edtName() const { return FedtName; }
  kui::DateEdit* dteDOB() const { return FdteDOB; }
  kui::SpinEdit* spnCollegeAge() const { return FspnCollegeAge; }
  kui::SpinEdit* spnCollegeYears() const { return FspnCollegeYears; }
  kui::CurrencyEdit* curCurrentCosts() const { return FcurCurrentCosts; }
  QLabel* InsNeededLbl() const { return FInsNeededLbl; }

private:
  QLineEdit* FedtName;
  kui::DateEdit* FdteDOB;
  kui::SpinEdit* FspnCollegeAge;
  kui::SpinEdit* FspnCollegeYears;
  kui::CurrencyEdit* FcurCurrentCosts;
  QLabel* FInsNeededLbl;
  Currency FInsNeeded;
};

class TframeLifeInsNeeds : public QWidget {
  Q_OBJECT
public:
  explicit TframeLifeInsNeeds(QWidget* aParent = nullptr);
  ~TframeLifeInsNeeds() override;

  void LoadData(const TLifeInsNeedRecord& aRecord);
  TLifeInsNeedRecord SaveData();
  bool DataChanged() const { return FDataChanged; }
  void ClearDataChanged() { FDataChanged = false; }
  // Fills the report data from the editors as they stand.
  void PreparePrint();
  TdmLifeInsNeeds& PrintData() { return *FdmPrintData; }

  // The record the editors hold; the model takes it on every change.
  TLifeInsNeedRecord EditorValues() const;
  void UpdateControls();
  void UpdateCollegeEditors();
  const TLifeInsuranceNeedsCalculator& Calcs() const { return FCalcs; }

  kui::SpinEdit* spnChildren() const { return FspnChildren; }
  kui::SpinEdit* spnCollegeInc() const { return FspnCollegeInc; }
  kui::CurrencyEdit* curFuneralCosts() const { return FcurFuneral; }
  kui::CurrencyEdit* curIncome() const { return FcurIncome; }
  kui::SpinEdit* edtROR() const { return FedtROR; }
  QLabel* lblTotal() const { return FlblTotal; }
  QLabel* lblNoChildren() const { return FlblNoChildren; }
  const std::vector<std::unique_ptr<TCollegeFundingPerson>>& CollegePersons() const { return FCollegePersons; }

  // Editors were created (the window configures them like the others).
  std::function<void()> OnAfterNewEditors;

private:
  void Changed();
  QLabel* AddSubtotal(QWidget* aGroup);

  TLifeInsuranceNeedsCalculator FCalcs;
  std::unique_ptr<TdmLifeInsNeeds> FdmPrintData;
  std::vector<std::unique_ptr<TCollegeFundingPerson>> FCollegePersons;
  bool FDataChanged = false;
  int FLoading = 0;

  kui::SpinEdit* FedtROR;
  kui::CurrencyEdit *FcurFuneral, *FcurFinal, *FcurEstate;
  kui::CurrencyEdit *FcurMortgage, *FcurCredit, *FcurOther;
  kui::SpinEdit *FspnChildren, *FspnCollegeInc;
  kui::CurrencyEdit* FcurIncome;
  kui::SpinEdit *FspnIncomeYears, *FedtIncomeInc;
  kui::CurrencyEdit *FcurLifeIns, *FcurLiquid;
  QLabel *FlblFinalSub, *FlblDebtSub, *FlblCollegeSub, *FlblIncomeSub, *FlblAssetsSub, *FlblTotal;
  QLabel* FlblNoChildren;
  QWidget* FChildrenBox;
  QWidget* FCollegeIncRow;
  QGridLayout* FChildrenGrid;
};

}  // namespace kivu
