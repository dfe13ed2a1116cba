#pragma once
// The input page of one person: age, pay and raises, retirement age, the
// life-expectancy method and the Social Security settings. It edits the
// person's PersonInfo row and copies its values into the projection's
// person and that person's Social Security account. Two registered
// variants serve the client and the spouse.
#include <memory>
#include <vector>

#include "gap/input/frame/base_adv_pension.h"
#include "gap_core/input/person_page_values.h"
#include "model/social_security/ss_scenarios.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace kivu {

class TDBDataSet;
class TRetirePersonBase;
class TSocialSecurityData;
class TSSDatabaseDataProvider;

namespace kui {
class CurrencyEdit;
class DateEdit;
class DBFieldDataSet;
class FieldLink;
class SpinEdit;
class ValueEdit;
}  // namespace kui

class TframeFederalPerson : public TframeBaseAdvPension {
  Q_OBJECT
public:
  TframeFederalPerson(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData, TClientSpouse aCS);
  ~TframeFederalPerson() override;

  static constexpr int kHelpContext = 48300;

  void LoadData() override;
  void SaveData() override;
  void AssignCalcValues() override;
  void UpdateControls() override;
  void ClearDataErrors() override;
  void LoadFinished() override;
  bool CanSSValueBeUpdated() const override;
  void UpdateSSValues() override;
  void ClearOldSSValue() override;

  TClientSpouse CS() const { return FCS; }
  // The row's values as the projection takes them.
  TPersonPageValues PageValues() const;
  double OldSSMonthlyValue() const { return FOldSSMonthlyValue; }
  const TSSScenarios& SSScenarios() const { return FSSScenarios; }

  kui::DateEdit* dbdteDOB() const { return FDOB; }
  kui::SpinEdit* dbspnPayPerYear() const { return FPayPerYear; }
  kui::CurrencyEdit* dbcurPayrollIncome() const { return FIncome; }
  QLabel* lblPayrollIncome() const { return FIncomeCaption; }
  // "Changed in the <window>" while another window's change of the income shows.
  QLabel* lblPayrollIncomeChanged() const { return FIncomeChanged; }
  kui::SpinEdit* dbspnRaiseCheckNo() const { return FRaiseCheckNo; }
  QComboBox* dbicbRaiseMonth() const { return FRaiseMonth; }
  QComboBox* dbicbRaiseMethod() const { return FRaiseMethod; }
  kui::CurrencyEdit* dbcurLifeExpectAge() const { return FLifeExpectAge; }
  QGroupBox* grpSocialSecurity() const { return FSSGroup; }
  QComboBox* dbicbSSStartMethod() const { return FSSStartMethod; }
  QComboBox* dbicbSocialSecurityModels() const { return FSSModels; }
  QComboBox* dbicbSSValueMethod() const { return FSSValueMethod; }
  kui::CurrencyEdit* dbcurSSFRAValuePresent() const { return FSSFRAValuePresent; }
  QCheckBox* lcbSSReduceInRetirement() const { return FSSReduce; }
  QLabel* lliSSWarningReduceMsg() const { return FSSReduceWarning; }

private:
  bool HasRow() const;
  TDBDataSet& Row() const;
  bool Available() const;
  TRetirePersonBase* Person() const;
  // Writes the column only when the value differs from the stored one.
  void Write(const char* aColumn, const QVariant& aValue);
  int Int(const char* aColumn, int aEmpty = 0) const;
  double Float(const char* aColumn, double aEmpty = 0) const;
  bool IsNull(const char* aColumn) const;
  bool ScenariosAllowed(bool aStrong) const;
  bool ClientUsesScenario() const;
  void LoadEditors();
  // Binds the editors to a row that was added after the page loaded.
  void BindNewRow();
  void LoadScenarioList();
  void BuildStartMethods();
  void HandOverLifeExpectDates();
  void ValidateScenario();
  int CheckedLifeExpectMethod() const;
  void CheckLifeExpectButton(int aIndex);
  void UserChanged();
  void UserEdited(QWidget* aEditor, bool aNotify);
  void LifeExpectClicked();
  // Another window changed the income this page shows: the editor and the
  // projection take the new value, and the page says where it came from.
  void FollowSharedIncomeChange();
  // The note of the window that last changed the income, while there is one.
  void ShowIncomeChangedBy();
  void UpdateDisplays();
  void UpdateSocialSecurity();

  kui::DateEdit* DateField(QWidget* aGroup, const char* aCaption, const char* aColumn, bool aNotify);
  kui::CurrencyEdit* Money(QWidget* aGroup, const char* aCaption, const char* aColumn, double aMin, double aMax,
                           const char* aFormat, bool aNotify);
  kui::SpinEdit* Spin(QWidget* aGroup, const char* aCaption, const char* aColumn, double aMin, double aMax,
                      bool aInteger, bool aNotify);
  QCheckBox* Check(QWidget* aGroup, const char* aCaption, const char* aColumn);
  QComboBox* List(QWidget* aGroup, const char* aCaption, const char* aColumn);
  QLabel* Display(QWidget* aGroup, const char* aCaption);

  TClientSpouse FCS;
  std::unique_ptr<kui::DBFieldDataSet> FPersonData;
  struct TLink;
  std::vector<std::unique_ptr<TLink>> FLinks;
  std::unique_ptr<TSocialSecurityData> FSSData;
  TSSScenarios FSSScenarios;
  std::unique_ptr<TSSDatabaseDataProvider> FSSProvider;
  // The editors are linked to the row's fields (there was a row to link to).
  bool FRowBound = false;
  bool FSSMethodsAssigned = false;
  bool FStartMethodReplaced = false;
  double FOldSSMonthlyValue = 0;

  kui::DateEdit* FDOB;
  QLabel* FCurrAge;
  kui::SpinEdit* FPayPerYear;
  QLabel* FIncomeCaption;
  kui::CurrencyEdit* FIncome;
  QLabel* FIncomeChanged;
  kui::SpinEdit* FRaises;
  kui::SpinEdit* FRaiseCheckNo;
  QComboBox* FRaiseMonth;
  QComboBox* FRaiseMethod;
  kui::DateEdit* FRaiseDate;
  kui::SpinEdit* FRetireAgeEdit;
  QComboBox* FRetireMonth;
  QLabel* FRetireAge;
  QLabel* FYearsUntilRetire;
  QLabel* FRetireDate;
  QButtonGroup* FLifeExpect;
  kui::CurrencyEdit* FLifeExpectAddYears;
  kui::CurrencyEdit* FLifeExpectAge;
  kui::CurrencyEdit* FLifeExpectPercentile;
  QGroupBox* FSSGroup;
  QComboBox* FSSStartMethod;
  QComboBox* FSSModels;
  kui::SpinEdit* FSSAge;
  QComboBox* FSSValueMethod;
  QCheckBox* FSSSurvivor;
  QComboBox* FSSIncomeYears;
  QCheckBox* FSSWEP;
  QComboBox* FSSWEPYears;
  kui::CurrencyEdit* FSSFRAValuePresent;
  kui::CurrencyEdit* FSSFRAValueFRA;
  kui::CurrencyEdit* FSSSpecificValue;
  QCheckBox* FSSHasMaxCOLA;
  kui::SpinEdit* FSSMaxCOLA;
  kui::SpinEdit* FSSPercent;
  kui::SpinEdit* FSSPercentTaxable;
  QCheckBox* FSSUseMinimumRaise;
  kui::SpinEdit* FSSMinimumRaise;
  QCheckBox* FSSReduce;
  kui::SpinEdit* FSSReduceYear;
  kui::SpinEdit* FSSReducePercent;
  QLabel* FSSReduceWarning;
};

class TframeFedClient : public TframeFederalPerson {
  Q_OBJECT
public:
  TframeFedClient(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
      : TframeFederalPerson(aOwner, aRetireCalcs, aPenData, csClient) {}
  static TClientSpouse ClassCS() { return csClient; }
  static std::string ClassGetCaption() { return GetPersonsFirstName(csClient); }
  static int ClassGetOrder() { return 20; }
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }
};

class TframeFedSpouse : public TframeFederalPerson {
  Q_OBJECT
public:
  TframeFedSpouse(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
      : TframeFederalPerson(aOwner, aRetireCalcs, aPenData, csSpouse) {}
  static TClientSpouse ClassCS() { return csSpouse; }
  static std::string ClassGetCaption() { return GetPersonsFirstName(csSpouse); }
  static int ClassGetOrder() { return 30; }
  // Only when the calculation has a spouse.
  static bool ClassPageAvailable(const TRetireCalcs* aRetireCalcs);
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }
};

}  // namespace kivu
