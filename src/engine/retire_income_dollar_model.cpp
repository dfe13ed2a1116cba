#include "engine/retire_income_dollar_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "model/accounts/retire_act_mgr.h"
#include "model/income/income_rounding.h"
#include "model/income_need/budget_catalogue.h"
#include "model/income_need/income_need_list.h"
#include "model/income_need/income_need_record.h"
#include "model/person/retire_person_base.h"
#include "model/tax/federal_tax_tables.h"
#include "model/tax/tax_bracket_tiers.h"
#include "model/tax/tax_table_models.h"
#include "model/tax/tax_table_tiers.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// The brackets of a built-in federal table, which follow from its class
// (fixed data) alone: each class's table is made once per thread, rather
// than made and freed again on every run's set-up.
const TTaxTableTiers& BuiltInFederalTiers(const TBaseFederalTaxTableModelClass& aClass) {
  thread_local std::vector<std::pair<const TBaseFederalTaxTableModelClass*, std::unique_ptr<TBaseFederalTaxTableModel>>>
      made;
  for (const auto& [cls, table] : made)
    if (cls == &aClass) return table->TaxTableTiers();
  made.emplace_back(&aClass, aClass.Create());
  return made.back().second->TaxTableTiers();
}

}  // namespace

// ---- Level changes ----

void TRetireIncomeLevelChange::Assign(const TRetireIncomeLevelChange& aItem) {
  FChangeValue = aItem.FChangeValue;
  FEventDate = aItem.FEventDate;
  FEventType = aItem.FEventType;
  FEventValue = aItem.FEventValue;
  FChangeMethod = aItem.FChangeMethod;
}

void TRetireIncomeLevelChange::Calculate(TRetirePersonBase& aPerson) {
  switch (FEventType) {
    case riceAge: FEventDate = CalculateDate(aPerson.DOB(), FEventValue); break;
    case riceYearsAfterRetire: FEventDate = CalculateDate(aPerson.RetireDate(), FEventValue); break;
    case riceDate: FEventDate = FEventValue; break;
  }
}

std::string TRetireIncomeLevelChange::Description() const {
  const std::string event = GetEventDescription(FEventType, FEventValue);
  const double size = std::fabs(FChangeValue);
  const std::string amount = FChangeMethod == ricmDollar ? Format("%.0m", {size}) : TrimmedPercent(size, 4);
  return Format("%s income %s by %s", {event, FChangeValue >= 0 ? "increases" : "decreases", amount});
}

TRetireIncomeLevelChange* TRetireIncomeLevelChanges::Add(TRetireIncomeChangeEvent aEventType, double aEventValue,
                                                         TRetireIncomeChangeMethod aChangeMethod,
                                                         double aChangeValue) {
  return AddNew(aEventType, aEventValue, aChangeMethod, aChangeValue);
}

void TRetireIncomeLevelChanges::Assign(const TRetireIncomeLevelChanges& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TRetireIncomeLevelChange* c : aItems) AddNew(*c);
}

void TRetireIncomeLevelChanges::Calculate(TRetirePersonBase& aPerson) {
  for (TRetireIncomeLevelChange* c : *this) c->Calculate(aPerson);
  Sort();
}

namespace {
bool ChangeBefore(const TRetireIncomeLevelChange& a, const TRetireIncomeLevelChange& b) {
  const double da = std::floor(a.EventDate()), db = std::floor(b.EventDate());
  if (da != db) return da < db;
  return a.ChangeMethod() < b.ChangeMethod();
}
}  // namespace

void TRetireIncomeLevelChanges::Sort() {
  TOwnedList::Sort(ChangeBefore);
}

bool TRetireIncomeLevelChanges::Sorted() const {
  for (int i = 1; i < Count(); ++i)
    if (ChangeBefore(*Items(i), *Items(i - 1))) return false;
  return true;
}

bool TRetireIncomeLevelChanges::GetChangeBetweenDates(TDateTime aStartDate, TDateTime aEndDate,
                                                      std::vector<const TRetireIncomeLevelChange*>& aChanges) const {
  aChanges.clear();
  for (const TRetireIncomeLevelChange* c : *this) {
    if (c->EventDate() > aEndDate) break;
    if (c->EventDate() >= aStartDate) aChanges.push_back(c);
  }
  return !IsEmpty();
}

// ---- User tables ----

namespace {
TUserTaxTablesSource& UserTablesSource() {
  static TUserTaxTablesSource source;
  return source;
}
}  // namespace

void SetUserTaxTablesSource(TUserTaxTablesSource aSource) { UserTablesSource() = std::move(aSource); }

TUserTaxTables UserTaxTables() {
  const TUserTaxTablesSource& source = UserTablesSource();
  return source ? source() : TUserTaxTables{};
}

namespace {
const TCustomTaxTableModel* FindTable(const TCustomTaxTableModels* aList, int aID) {
  if (!aList) return nullptr;
  const int i = aList->IndexByID(aID);
  return i < 0 ? nullptr : aList->Items(i);
}
}  // namespace

// ---- The model ----

TRetireIncomeDollarModel::TRetireIncomeDollarModel(TRetireActMgr* aActMgr, TNotifyEvent aOnChanged)
    : TRetireNeedBase(aActMgr, aOnChanged) {
  if (const TBaseFederalTaxTableModelClass* table = FederalTaxTableModelClasses().DefaultTable())
    FFedTaxModelID = table->ID();
  for (int i = rtfr50; i <= rtfr300; ++i)
    FBracketFactorInverse[i] = 1 / ClassGetTaxFactorPercent(static_cast<TRetireTaxFactorRate>(i));
}

void TRetireIncomeDollarModel::SetMoney(Currency& aField, Currency aValue) {
  if (aField == aValue) return;
  aField = aValue;
  Changed();
}

void TRetireIncomeDollarModel::SetDouble(double& aField, double aValue) {
  if (!ValuesDiffer(aField, aValue)) return;
  aField = aValue;
  Changed();
}

void TRetireIncomeDollarModel::UpdateEffectiveCapitalGainsRate() {
  double rate = FCapitalGainsRate / 100;
  if (FTaxFactorRate != rtfr100) rate *= TaxFactorRatePercent();
  FEffectiveCapitalGainsRate = RoundToDecimals(rate, 2);
}

void TRetireIncomeDollarModel::SetCapitalGainsRate(double aValue) {
  const double old = FCapitalGainsRate;
  FCapitalGainsRate = aValue;
  UpdateEffectiveCapitalGainsRate();
  if (ValuesDiffer(old, aValue)) Changed();
}

void TRetireIncomeDollarModel::SetTaxFactorRate(TRetireTaxFactorRate aValue) {
  const TRetireTaxFactorRate old = FTaxFactorRate;
  FTaxFactorRate = aValue;
  UpdateEffectiveCapitalGainsRate();
  if (old != aValue) Changed();
}

void TRetireIncomeDollarModel::AssignTo(TRetireNeedBase& aDest) const {
  TRetireNeedBase::AssignTo(aDest);
  auto* dest = dynamic_cast<TRetireIncomeDollarModel*>(&aDest);
  if (!dest || dest == this) return;
  dest->FClientIncome = FClientIncome;
  dest->FBothRetiredIncome = FBothRetiredIncome;
  dest->FFirstRetireIncome = FFirstRetireIncome;
  dest->FSurvivorIncome = FSurvivorIncome;
  dest->FIncomeLevelChanges.Assign(FIncomeLevelChanges);
  dest->FFedDeduct = FFedDeduct;
  dest->FFedTaxMethod = FFedTaxMethod;
  dest->FFedTaxModelID = FFedTaxModelID;
  dest->FFedTaxModelName = FFedTaxModelName;
  dest->FCapitalGainsRate = FCapitalGainsRate;
  dest->FEffectiveCapitalGainsRate = FEffectiveCapitalGainsRate;
  dest->FStateDeduct = FStateDeduct;
  dest->FStateTaxMethod = FStateTaxMethod;
  dest->FStateTaxModelID = FStateTaxModelID;
  dest->FStateTaxModelName = FStateTaxModelName;
  dest->FStateTaxPercent = FStateTaxPercent;
  dest->FMarginalTaxBracket = FMarginalTaxBracket;
  dest->FTaxFactorRate = FTaxFactorRate;
  dest->FTaxFactorYear = FTaxFactorYear;
  dest->FAdjustDistThresholdWithFactor = FAdjustDistThresholdWithFactor;
}

Currency TRetireIncomeDollarModel::GetIncomeByTimePeriod(TIncomeTimePeriods aTimePeriod) const {
  switch (aTimePeriod) {
    case itpFirstRetired: return FFirstRetireIncome;
    case itpBothRetired: return FBothRetiredIncome;
    case itpSurvivor: return FSurvivorIncome;
  }
  return Currency();
}

void TRetireIncomeDollarModel::UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths) {
  TRetireNeedBase::UpdateDataAndIncomes(aMonths);
  if (aMonths.Count() == 0) return;
  TRetireActMgr* mgr = ActMgr();
  TRetirePersonBase* client = mgr ? mgr->Client() : nullptr;
  if (client) FIncomeLevelChanges.Calculate(*client);
  const bool spouse = HasSpouse() && mgr && mgr->HasSpouse();

  const int years = YearsFromNow(aMonths.Record(0)->Year());
  const double f = std::pow(EffectivePreRetireCOLA(), years) * EffectivePercentOffset();
  std::array<Currency, 3> level{};
  if (spouse) {
    level[itpFirstRetired] = MultiplyToCents(FFirstRetireIncome, f);
    level[itpBothRetired] = MultiplyToCents(FBothRetiredIncome, f);
    level[itpSurvivor] = MultiplyToCents(FSurvivorIncome, f);
  } else {
    level[itpFirstRetired] = MultiplyToCents(FClientIncome, f);
  }

  // Most households have no level changes: their months take only the
  // year's raise and their own level, in a loop of their own whose state
  // stays in registers (the search's list of changes, empty for them,
  // kept the general loop's in memory).
  if (FIncomeLevelChanges.IsEmpty()) {
    const double cola = EffectiveRetireCOLA();
    // The records in order by their slots: the walk adds and removes none.
    const std::span<const std::unique_ptr<TRetireIncomeNeed>> months = aMonths.RecordSlots();
    // The first month (the retirement-start period) needs nothing; each
    // later one its year's level, raised as its year begins.
    TRetireIncomeNeed& start = *months.front();
    int prevYear = start.Year();
    start.SetNeed(csClient, Currency());
    start.SetNeed(csSpouse, Currency());
    const auto walk = [&](auto aLevelOf) __attribute__((always_inline)) {
      for (std::size_t i = 1; i < months.size(); ++i) {
        TRetireIncomeNeed& month = *months[i];
        const int year = month.Year();
        if (year != prevYear) [[unlikely]] {
          for (Currency& l : level) l = MultiplyToCents(l, cola);
          prevYear = year;
        }
        month.SetNeed(csClient, aLevelOf(month));
        month.SetNeed(csSpouse, Currency());
      }
    };
    // One walk for each household kind, so that a month asks no question
    // the household answers for the run.
    if (spouse)
      walk([&](const TRetireIncomeNeed& aMonth) { return level[aMonth.IncomeStatus()]; });
    else
      walk([&](const TRetireIncomeNeed&) { return level[itpFirstRetired]; });
    return;
  }
  std::vector<const TRetireIncomeLevelChange*> changes;
  const TRetireIncomeNeed* prev = aMonths.Record(0);
  for (int i = 0; i < aMonths.Count(); ++i) {
    TRetireIncomeNeed* month = aMonths.Record(i);
    if (month->Year() != prev->Year())
      for (Currency& l : level) l = MultiplyToCents(l, EffectiveRetireCOLA());
    // Only changes after the previous period's date count, so one dated on
    // the retirement start is never applied.
    FIncomeLevelChanges.GetChangeBetweenDates(DateOf(prev->Date()) + 1, month->Date(), changes);
    for (const TRetireIncomeLevelChange* c : changes)
      for (Currency& l : level) {
        if (c->ChangeMethod() == ricmDollar)
          l = std::max(l + Currency(c->ChangeValue()), Currency());
        else
          l = MultiplyToCents(l, 1 + c->ChangeValue() / 100);
      }
    Currency need;
    if (i > 0) need = spouse ? level[month->IncomeStatus()] : level[itpFirstRetired];
    month->SetNeed(csClient, need);
    month->SetNeed(csSpouse, Currency());
    prev = month;
  }
}

void TRetireIncomeDollarModel::ChangeIncomeLevel(double aPercentChange) {
  const double b = 1 + aPercentChange / 100;
  auto scale = [b](Currency& aValue) { aValue = Currency(std::round(aValue.ToDouble() * b)); };
  TRetireActMgr* mgr = ActMgr();
  if (HasSpouse() && mgr && mgr->HasSpouse()) {
    scale(FFirstRetireIncome);
    scale(FBothRetiredIncome);
    scale(FSurvivorIncome);
  } else {
    scale(FClientIncome);
  }
}

void TRetireIncomeDollarModel::GetEffectiveTaxBrackets(int aCalendarYear, double aCOLA,
                                                       TTaxTableTiers& aBrackets) const {
  aBrackets.Clear();
  int k = 0;
  bool found = false;
  int tableYear = 0;
  if (FFedTaxMethod == ftmCustomModel) {
    if (const TCustomTaxTableModel* table = FindTable(UserTaxTables().Federal, FFedTaxModelID)) {
      aBrackets.Assign(table->TaxTableTiers());
      tableYear = table->Year();
      found = true;
    }
  } else if (const TBaseFederalTaxTableModelClass* cls = FederalTaxTableModelClasses().ByID(FFedTaxModelID)) {
    aBrackets.Assign(BuiltInFederalTiers(*cls));
    tableYear = cls->Year();
    found = true;
  }
  if (found) {
    if (FFedDeduct > Currency()) aBrackets.AddDeduction(FFedDeduct);
    k = aCalendarYear - tableYear;
  }
  const bool inflate = aCalendarYear != 0 && k != 0 && aCOLA > 0;
  if (inflate) aBrackets.InflateBrackets(std::pow(1 + aCOLA / 100, k));

  if (FStateTaxMethod == stmCustomModel) {
    if (const TCustomTaxTableModel* table = FindTable(UserTaxTables().State, FStateTaxModelID)) {
      TTaxTableTiers state(table->TaxTableTiers());
      if (inflate) state.InflateBrackets(std::pow(1 + aCOLA / 100, aCalendarYear - table->Year()));
      if (FStateDeduct > Currency()) state.AddDeduction(FStateDeduct);
      aBrackets.CombineTables(state);
    }
  } else if (FStateTaxMethod == stmFlatTax && FStateTaxPercent > 0) {
    TTaxTableTiers state;
    if (FStateDeduct > Currency()) state.Add(FStateDeduct, 0);
    state.Add(kUnboundedTierHigh, FStateTaxPercent);
    state.Configure();
    aBrackets.CombineTables(state);
  }
  aBrackets.Configure();
}

int TRetireIncomeDollarModel::EffectiveBracketCount() const {
  TTaxTableTiers brackets;
  GetEffectiveTaxBrackets(0, 0, brackets);
  return brackets.Count();
}

Currency TRetireIncomeDollarModel::CalcIncomeAfterCapGainsTax(Currency aIncome, TTaxBracketTiers& aTiers,
                                                              double aMarginalIncomeRate) const {
  aTiers.Clear();
  const Currency taxes = MoneyRoundCurrency(Currency(FEffectiveCapitalGainsRate * aIncome.ToDouble()));
  const Currency afterTax = aIncome - taxes;
  aTiers.Add(aMarginalIncomeRate, FCapitalGainsRate, afterTax, taxes);
  return afterTax;
}

}  // namespace kivu
