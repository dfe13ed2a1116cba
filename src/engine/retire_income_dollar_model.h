#pragma once
// The dollar income need: the household states a monthly amount in today's
// money (one for a single client; with a spouse one while the first of the
// two is retired, one while both are, one for the survivor). The levels rise
// every calendar year by the retirement COLA and change at dated events by
// a percent or a dollar amount. The same model carries the retirement tax
// settings of the tax-wise projection and builds a year's effective income
// tax brackets from them.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/income_need/retire_need_base.h"
#include "model/model_enums.h"
#include "model/tax/tax_enums.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TCustomTaxTableModels;
class TRetirePersonBase;
class TTaxBracketTiers;
class TTaxTableTiers;

class TRetireIncomeLevelChange {
public:
  TRetireIncomeLevelChange(TRetireIncomeChangeEvent aEventType, double aEventValue,
                           TRetireIncomeChangeMethod aChangeMethod, double aChangeValue)
      : FChangeValue(aChangeValue), FEventType(aEventType), FEventValue(aEventValue), FChangeMethod(aChangeMethod) {}

  void Assign(const TRetireIncomeLevelChange& aItem);
  // The event's date for the person (birth date + age, retirement + years,
  // or the value read as a date).
  void Calculate(TRetirePersonBase& aPerson);

  // Percent, or dollars a month; negative for a decrease.
  double ChangeValue() const { return FChangeValue; }
  void SetChangeValue(double aValue) { FChangeValue = aValue; }
  TDateTime EventDate() const { return FEventDate; }
  TRetireIncomeChangeEvent EventType() const { return FEventType; }
  double EventValue() const { return FEventValue; }
  TRetireIncomeChangeMethod ChangeMethod() const { return FChangeMethod; }
  // "At age 70 income increases by 5%", "On Jan, 2031 income decreases by $500".
  std::string Description() const;

private:
  double FChangeValue;
  TDateTime FEventDate = 0;
  TRetireIncomeChangeEvent FEventType;
  double FEventValue;
  TRetireIncomeChangeMethod FChangeMethod;
};

class TRetireIncomeLevelChanges : public TOwnedList<TRetireIncomeLevelChange> {
public:
  TRetireIncomeLevelChange* Add(TRetireIncomeChangeEvent aEventType, double aEventValue,
                                TRetireIncomeChangeMethod aChangeMethod, double aChangeValue);
  void Assign(const TRetireIncomeLevelChanges& aItems);
  // Dates every change for the person, then sorts.
  void Calculate(TRetirePersonBase& aPerson);
  // By whole-day date, a percent change before a dollar change on one day.
  void Sort();
  bool Sorted() const;
  // The changes dated from aStartDate to aEndDate (both included), not
  // owned; the result tells whether the list holds any change at all.
  bool GetChangeBetweenDates(TDateTime aStartDate, TDateTime aEndDate,
                             std::vector<const TRetireIncomeLevelChange*>& aChanges) const;
};

// The adviser's own federal and state tables, supplied at start-up by the
// settings that keep them. Either list may be null.
struct TUserTaxTables {
  const TCustomTaxTableModels* Federal = nullptr;
  const TCustomTaxTableModels* State = nullptr;
};
using TUserTaxTablesSource = std::function<TUserTaxTables()>;
void SetUserTaxTablesSource(TUserTaxTablesSource aSource);
TUserTaxTables UserTaxTables();

class TRetireIncomeDollarModel : public TRetireNeedBase {
public:
  static constexpr std::string_view kClassName = "TRetireIncomeDollarModel";
  // The dollar method, and every model choice under the tax-wise method.
  static bool UseIncomeNeedMethod(TRetireTaxMethod aTaxMethod, TRetireIncomeTaxNeutralMethod aModel) {
    return aTaxMethod == rtmTaxWise || aModel == ritnmDollar;
  }
  // The factor of a tax factor rate (0.5 to 3.0).
  static double ClassGetTaxFactorPercent(TRetireTaxFactorRate aRate) { return TaxFactorOf(aRate); }

  // The federal table starts as the built-in default table.
  TRetireIncomeDollarModel(TRetireActMgr* aActMgr, TNotifyEvent aOnChanged);
  std::string ClassName() const override { return std::string(kClassName); }
  TRetireNeedsModelClass ModelClass() const override { return RetireNeedsModelClassOf<TRetireIncomeDollarModel>(); }

  void AssignTo(TRetireNeedBase& aDest) const override;
  void UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths) override;
  // Every level × (1 + aPercentChange / 100) to whole dollars, silently.
  void ChangeIncomeLevel(double aPercentChange) override;

  Currency GetIncomeByTimePeriod(TIncomeTimePeriods aTimePeriod) const;

  // The year's income-tax brackets: the built-in or user federal table with
  // the federal deduction, inflated by aCOLA percent a year from the
  // table's year (aCalendarYear 0: the table's own year), combined with the
  // user or flat state table; configured.
  void GetEffectiveTaxBrackets(int aCalendarYear, double aCOLA, TTaxTableTiers& aBrackets) const;
  int EffectiveBracketCount() const;
  // Capital-gains tax at the effective rate; one tier in aTiers.
  Currency CalcIncomeAfterCapGainsTax(Currency aIncome, TTaxBracketTiers& aTiers, double aMarginalIncomeRate) const;

  TRetireIncomeLevelChanges& IncomeLevelChanges() { return FIncomeLevelChanges; }
  const TRetireIncomeLevelChanges& IncomeLevelChanges() const { return FIncomeLevelChanges; }

  Currency ClientIncome() const { return FClientIncome; }
  void SetClientIncome(Currency aValue) { SetMoney(FClientIncome, aValue); }
  Currency BothRetiredIncome() const { return FBothRetiredIncome; }
  void SetBothRetiredIncome(Currency aValue) { SetMoney(FBothRetiredIncome, aValue); }
  Currency FirstRetireIncome() const { return FFirstRetireIncome; }
  void SetFirstRetireIncome(Currency aValue) { SetMoney(FFirstRetireIncome, aValue); }
  Currency SurvivorIncome() const { return FSurvivorIncome; }
  void SetSurvivorIncome(Currency aValue) { SetMoney(FSurvivorIncome, aValue); }
  Currency FedDeduct() const { return FFedDeduct; }
  void SetFedDeduct(Currency aValue) { SetMoney(FFedDeduct, aValue); }
  Currency StateDeduct() const { return FStateDeduct; }
  void SetStateDeduct(Currency aValue) { SetMoney(FStateDeduct, aValue); }
  TFederalTaxMethod FedTaxMethod() const { return FFedTaxMethod; }
  void SetFedTaxMethod(TFederalTaxMethod aValue) { SetValue(FFedTaxMethod, aValue); }
  int FedTaxModelID() const { return FFedTaxModelID; }
  void SetFedTaxModelID(int aValue) { SetValue(FFedTaxModelID, aValue); }
  const std::string& FedTaxModelName() const { return FFedTaxModelName; }
  void SetFedTaxModelName(const std::string& aValue) { SetValue(FFedTaxModelName, aValue); }
  TStateTaxMethod StateTaxMethod() const { return FStateTaxMethod; }
  void SetStateTaxMethod(TStateTaxMethod aValue) { SetValue(FStateTaxMethod, aValue); }
  int StateTaxModelID() const { return FStateTaxModelID; }
  void SetStateTaxModelID(int aValue) { SetValue(FStateTaxModelID, aValue); }
  const std::string& StateTaxModelName() const { return FStateTaxModelName; }
  void SetStateTaxModelName(const std::string& aValue) { SetValue(FStateTaxModelName, aValue); }
  double StateTaxPercent() const { return FStateTaxPercent; }
  void SetStateTaxPercent(double aValue) { SetDouble(FStateTaxPercent, aValue); }
  double MarginalTaxBracket() const { return FMarginalTaxBracket; }
  void SetMarginalTaxBracket(double aValue) { SetDouble(FMarginalTaxBracket, aValue); }
  // Percent.
  double CapitalGainsRate() const { return FCapitalGainsRate; }
  void SetCapitalGainsRate(double aValue);
  // A fraction: the rate times the tax factor, to two decimals.
  double EffectiveCapitalGainsRate() const { return FEffectiveCapitalGainsRate; }
  TRetireTaxFactorRate TaxFactorRate() const { return FTaxFactorRate; }
  void SetTaxFactorRate(TRetireTaxFactorRate aValue);
  int TaxFactorYear() const { return FTaxFactorYear; }
  void SetTaxFactorYear(int aValue) { SetValue(FTaxFactorYear, aValue); }
  bool AdjustDistThresholdWithFactor() const { return FAdjustDistThresholdWithFactor; }
  void SetAdjustDistThresholdWithFactor(bool aValue) { SetValue(FAdjustDistThresholdWithFactor, aValue); }
  double TaxFactorRatePercent() const { return TaxFactorOf(FTaxFactorRate); }
  double TaxFactorRatePercentInverse() const { return FBracketFactorInverse[FTaxFactorRate]; }

private:
  void SetMoney(Currency& aField, Currency aValue);
  void SetDouble(double& aField, double aValue);
  template <class T>
  void SetValue(T& aField, const T& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  void UpdateEffectiveCapitalGainsRate();

  Currency FClientIncome;
  Currency FBothRetiredIncome;
  Currency FFirstRetireIncome;
  Currency FSurvivorIncome;
  TRetireIncomeLevelChanges FIncomeLevelChanges;
  Currency FFedDeduct;
  TFederalTaxMethod FFedTaxMethod = ftmInternalModel;
  int FFedTaxModelID = 0;
  std::string FFedTaxModelName;
  double FCapitalGainsRate = 0;
  double FEffectiveCapitalGainsRate = 0;
  Currency FStateDeduct;
  TStateTaxMethod FStateTaxMethod = stmNone;
  int FStateTaxModelID = 0;
  std::string FStateTaxModelName;
  double FStateTaxPercent = 0;
  double FMarginalTaxBracket = 0;
  TRetireTaxFactorRate FTaxFactorRate = rtfr100;
  int FTaxFactorYear = 1;
  bool FAdjustDistThresholdWithFactor = true;
  std::array<double, rtfr300 + 1> FBracketFactorInverse{};
};

}  // namespace kivu
