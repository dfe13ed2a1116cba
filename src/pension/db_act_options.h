#pragma once
// The payment options of a defined-benefit account: one account-side object
// per form of payment the plan offers (the primary single-life option first,
// then the survivor options), holding the client's values for it. Values come
// from what the user customised, else from the plan option's script, else
// from the plan's own rules (factor tables and percents).
//
// Getters recalculate the account first when it is dirty and not already
// calculating. Setters outside a calculation customise their value (and drop
// the customisation of its partner); while the account loads, or while the
// option's own script runs, they only store it.
#include <memory>
#include <string>
#include <vector>

#include "pension/db_option_values.h"
#include "model/model_enums.h"
#include "model/projection/act_retire_months.h"
#include "plans/plan/db_option_table.h"
#include "shared/double_list.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TDBAccount;
class TDBPlanBaseOption;
class TDBPlanOption;
class TDBPlanPrimaryOption;
class TDBActBaseOptions;
class TDBActPrimaryOption;

class TDBActBaseOption : public TKIVUObject {
public:
  TDBActBaseOption(TDBAccount* aAccount, TDBPlanBaseOption* aPlanOption);
  ~TDBActBaseOption() override;
  TDBActBaseOption(const TDBActBaseOption&) = delete;
  TDBActBaseOption& operator=(const TDBActBaseOption&) = delete;
  std::string ClassName() const override { return "TDBActBaseOption"; }

  // ---- what each kind of option answers in its own way ----
  virtual int OptionID() const = 0;
  virtual double PercentOfPrimary() const = 0;
  virtual void SetPercentOfPrimary(double aValue) = 0;
  virtual bool Customized() const;
  // Bits 1 percent of primary, 2 monthly value, 4 client value, 8 client
  // percent, 16 spouse dollar, 32 spouse percent.
  unsigned CustomizedFlags() const { return FValues.Flags; }
  virtual void CalcClientSpouseValues() = 0;
  // Only inside the account's calculation; outside it the account
  // calculates instead.
  virtual void Calculate();
  virtual bool IsPopup() const { return false; }
  virtual bool EditSpousePercent() const = 0;
  virtual bool EditSpouseDollar() const = 0;
  virtual void AssignTo(TDBActBaseOption& aDest) const;
  virtual void UpdateVisibility();
  void Assign(const TDBActBaseOption& aItem) { aItem.AssignTo(*this); }
  // Everything back to not customised; an editable spouse percent keeps the
  // plan's percent as its own.
  virtual void ClearCustomization();

  // ---- identity ----
  TDBAccount* Account() const { return FAccount; }
  TDBPlanBaseOption* PlanOption() const { return FPlanOption; }
  const std::string& Name() const { return FValues.Name; }
  std::string ShortName() const;
  std::string Description() const;
  std::string DescriptionTxt() const { return Description(); }
  bool IsPrimary() const { return FValues.Primary; }
  // The primary option of the same account.
  TDBActBaseOption& Primary() const;

  // ---- values ----
  Currency MonthlyValue() const;
  void SetMonthlyValue(Currency aValue);
  Currency AnnualValue() const { return Currency(MonthlyValue().ToDouble() * 12); }
  void SetAnnualValue(Currency aValue);
  Currency PreDivorceReductMonthlyValue() const;
  // Only while the plan's calculation or the option's script runs.
  void SetPreDivorceReductMonthlyValue(Currency aValue);
  Currency MonthlyDivorceReduct() const;
  bool HasDivorceReduction() const;
  // The divorce reduction of the pre-divorce value by the account's method.
  Currency CalcDivorceReduce() const;
  Currency ClientValue() const;
  void SetClientValue(Currency aValue);
  double ClientPercent() const;
  void SetClientPercent(double aValue);
  bool ClientValuePopsUpToPrimary() const { return ClientPercent() < 0; }
  double SpousePercent() const;
  bool SpousePercentCustomized() const { return FValues.IsCustomized(dbocfSpousePercent); }
  // True while the spouse dollar (percent) is not customised.
  bool CalcSpouseDollar() const { return !FValues.IsCustomized(dbocfSpouseDollar); }
  bool CalcSpousePercent() const { return !FValues.IsCustomized(dbocfSpousePercent); }
  Currency SpouseValue() const;
  // The primary option's monthly value less this one's.
  Currency MonthlyCost() const;
  bool IsHighestMonthlyValue() const;
  Currency MonthlyIncome(TRetireLivingStatus aLivingStatus) const;
  Currency GetClientValueFromBothValue(Currency aMonthlyValue) const;
  Currency GetSpouseValueFromBothValue(Currency aMonthlyValue) const;
  // Limits aValue to aMinLimit..aMaxLimit (-1 is kept) and says so.
  static std::string GetPresonSetPercentErrorMsg(TClientSpouse aCS, double& aValue, double aMinLimit,
                                                 double aMaxLimit);
  void SetSpousePercent(double aValue, std::string& aErrorMsg);
  void SetSpouseDollar(Currency aValue, std::string& aErrorMsg);
  // The percent written with the format ("%.2f%%" style), the plan's pop-up
  // text for a negative percent.
  std::string ClientPercentStr(const std::string& aFormat) const;
  std::string SpousePercentStr(const std::string& aFormat) const;
  // The custom flags with the first two exchanged (1 monthly value, 2
  // percent of primary), as scripts read them.
  unsigned CustomizedValues() const;
  bool Visible() const { return FValues.Visible; }
  void SetVisible(bool aValue) { FValues.Visible = aValue; }

  // ---- payments ----
  TActRetireMonths& MonthlyValues() const { return *FMonthlyValues; }
  void ResetRequests() { FMonthlyValues->Clear(); }
  // One entry per twelve rows after the first, each the sum of its rows'
  // payments.
  void UpdateAnnualValues();
  const std::vector<double>& AnnualIncomes() const { return FAnnualIncomes; }
  // The same incomes as one list object of the option (scripts hold it).
  TDoubleList& AnnualIncomeList();
  Currency TotalRetireDist() const { return FTotalRetireDist; }
  void IncreaseActTotalDist(Currency aIncValue) { FTotalRetireDist += aIncValue; }

  // ---- scripting ----
  // Prepares the plan option's script engine with "Person" and "Option".
  void IniScirpting();
  // The plan option defines the procedure (and its script has not failed).
  bool Scripts(TDBOptionScriptCalc aProc) const;
  // Runs the procedure when the option scripts it; a script error becomes an
  // account error message and an abort is ignored. Whether it ran.
  bool RunScript(TDBOptionScriptCalc aProc);
  // The option's own script is running.
  bool ScriptRunning() const;

  // The stored values, as the custom-values text reads and writes them.
  TDBActOptionValues& Values() { return FValues; }
  const TDBActOptionValues& Values() const { return FValues; }

protected:
  // Recalculates the account when dirty and not calculating.
  void CheckCalc() const;
  bool AccountCalculating() const;
  bool AnyOptionScriptRunning() const;
  void NotifyChanged() const;
  void ApplyDivorceReduction();
  std::string PercentStr(double aPercent, const std::string& aFormat) const;
  // The spouse percent (or dollar) setters' refusal while scripted.
  void RequireUnscriptedSpouse(const char* aWhat) const;

  TDBAccount* FAccount;
  TDBPlanBaseOption* FPlanOption;
  TDBActOptionValues FValues;
  double FCalcClientPercent = 0;
  Currency FCalcSpouseValue;
  Currency FTotalRetireDist;
  std::vector<double> FAnnualIncomes;
  std::unique_ptr<TDoubleList> FAnnualIncomeList;
  std::unique_ptr<TActRetireMonths> FMonthlyValues;
};

class TDBActPrimaryOption : public TDBActBaseOption {
public:
  TDBActPrimaryOption(TDBAccount* aAccount, TDBPlanPrimaryOption* aPlanOption);
  std::string ClassName() const override { return "TDBActPrimaryOption"; }
  int OptionID() const override { return 0; }
  double PercentOfPrimary() const override { return 100; }
  void SetPercentOfPrimary(double aValue) override;
  void CalcClientSpouseValues() override;
  void Calculate() override;
  bool EditSpousePercent() const override { return false; }
  bool EditSpouseDollar() const override { return false; }

  TDBPlanPrimaryOption* PlanPrimaryOption() const;
  bool SpouseHasPercent() const;
  int GuaranteeCount() const;
};

class TDBActOption : public TDBActBaseOption {
public:
  TDBActOption(TDBAccount* aAccount, TDBPlanOption* aPlanOption);
  std::string ClassName() const override { return "TDBActOption"; }
  int OptionID() const override;
  double PercentOfPrimary() const override;
  void SetPercentOfPrimary(double aValue) override;
  bool Customized() const override;
  void CalcClientSpouseValues() override;
  void Calculate() override;
  bool IsPopup() const override;
  bool EditSpousePercent() const override;
  bool EditSpouseDollar() const override;
  void UpdateVisibility() override;
  void ClearCustomization() override;

  TDBPlanOption* PlanOption() const;
  TDBOptionTableWarningMsgType OptionTableMsg() const {
    return static_cast<TDBOptionTableWarningMsgType>(FValues.OptionTableMsg);
  }
  int OptionTableClientAge() const { return static_cast<int>(FValues.OptionTableClientAge); }
  int OptionTableSpouseAge() const { return static_cast<int>(FValues.OptionTableSpouseAge); }
};

struct TDBActOptionKeys {
  static int ID(const TDBActBaseOption& aItem) { return aItem.OptionID(); }
  static std::string_view Name(const TDBActBaseOption& aItem) { return aItem.Name(); }
};

class TDBActBaseOptions : public TOwnedList<TDBActBaseOption, TDBActOptionKeys>, public TKIVUObject {
public:
  explicit TDBActBaseOptions(TDBAccount* aDBAct) : FAccount(aDBAct) {}
  std::string ClassName() const override { return "TDBActBaseOptions"; }

  TDBAccount* Account() const { return FAccount; }
  TDBActPrimaryOption* PrimaryOption() const;
  // -1 when none.
  int GetIndexByName(const std::string& aName, bool aMustBeVisible) const;
  int IndexByID(int aID) const { return IndexOfID(aID); }
  int IndexByFullName(const std::string& aFullName) const;
  // The index of the visible option at that position, -1 when none.
  int GetIdxFromVisibleIdx(int aIndex) const;
  // The visible options among indexes 0..aIndex, less one.
  int GetVisibleIdxIdx(int aIndex) const;
  bool RunningScript() const;
  bool HasHiddenOptions() const;
  // Every survivor option works out its visibility, without the rule that
  // hides an option of no value.
  void InitVisibility();
  TDBActBaseOption* ByName(const std::string& aName) const;
  TDBActBaseOption* ByID(int aID) const { return TOwnedList::ByID(aID); }
  bool Customized() const;
  int VisibleCount() const;
  TDBActBaseOption* VisibleOptions(int aIndex) const;
  bool PercentCreditingRequired() const { return FPercentCreditingRequired; }
  void SetPercentCreditingRequired(bool aValue) { FPercentCreditingRequired = aValue; }
  void ResetRequests();
  // The stored values of every option, in list order; and back.
  TDBActOptionValuesList ValuesList() const;
  void SetValuesList(const TDBActOptionValuesList& aValues);
  void Assign(const TDBActBaseOptions& aOptions);

private:
  TDBAccount* FAccount;
  bool FPercentCreditingRequired = true;
};

}  // namespace kivu
