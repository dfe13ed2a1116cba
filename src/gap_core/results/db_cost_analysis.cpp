#include "gap_core/results/db_cost_analysis.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/retire_person/retire_person.h"
#include "model/projection/act_retire_months.h"
#include "plans/plan/db_options.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

// The projection runs again with the account's new active option.
void Recalculate(TRetireCalcs& aCalcs, bool aPreTax) {
  aCalcs.RetireValues().Invalidate();
  if (aPreTax) (void)aCalcs.RetireValues().SavingsNeededPreTax();
  else (void)aCalcs.RetireValues().RetireSavingsNeeded();
}

TDBSpouseIncomeRule SpouseRuleOf(const TDBActBaseOption* aOption) {
  TDBSpouseIncomeRule rule;
  if (!aOption) return rule;
  if (const auto* option = dynamic_cast<const TDBActOption*>(aOption))
    if (const TDBPlanOption* plan = option->PlanOption())
      rule.OfPrimaryIncome = plan->SpousePercentMethod() == dbspmUmodifiedOption;
  rule.Percent = aOption->SpousePercent() * 0.01;
  return rule;
}

// The payments of the account's active option in the last projection.
std::vector<TDBCostRow> ActiveRows(const TDBAccount& aAct) {
  const TDBActBaseOption* option = aAct.ActiveOption();
  return option ? RequiredRows(option->MonthlyValues()) : std::vector<TDBCostRow>();
}

int RoundedDays(TDateTime aFrom, TDateTime aTo) { return static_cast<int>(std::lround(aTo - aFrom)); }

}  // namespace

double DaysGrowthFactor(double aDailyRate, int aDays) {
  if (aDays <= 0) return 1.0;
  return std::pow(1.0 + aDailyRate, aDays);
}

int LastRowThrough(const std::vector<TDBCostRow>& aRows, TDateTime aEnd) {
  if (aRows.empty()) return -1;
  const int last = static_cast<int>(aRows.size()) - 1;
  if (DateOf(aRows.back().Date) <= DateOf(aEnd)) return last;
  for (int i = last; i >= 0; --i)
    if (DateOf(aRows[static_cast<std::size_t>(i)].Date) <= DateOf(aEnd)) return i;
  return -1;
}

void BuildIncomeYears(TDBIncomeYears& aYears, int aStartAge, const std::vector<TDBCostRow>& aPrimary,
                      TDBSpouseIncomeRule aPrimaryRule, const std::vector<TDBCostRow>& aSecondary,
                      TDBSpouseIncomeRule aSecondaryRule, double aROR, TDateTime aEnd, int aLast) {
  aYears.Clear();
  const int last = std::min(aLast, static_cast<int>(aPrimary.size()) - 1);
  if (last < 1) return;
  const TDateTime end = DateOf(aEnd);
  const auto after = [end](const TDBCostRow& aRow) { return DateOf(aRow.Date) > end; };

  // The primary incomes by month; row 0 never enters a sum.
  std::vector<double> primary(static_cast<std::size_t>(last) + 1, 0.0);
  for (int m = 1; m <= last; ++m) {
    const TDBCostRow& row = aPrimary[static_cast<std::size_t>(m)];
    if (after(row)) break;
    primary[static_cast<std::size_t>(m)] = row.Income;
  }

  // Primary pass: a year closes after every twelfth month and at the last.
  int age = aStartAge;
  double monthly = 0;
  double annual = 0;
  for (int m = 1; m <= last; ++m) {
    const TDBCostRow& row = aPrimary[static_cast<std::size_t>(m)];
    if (after(row)) break;
    const double v = row.Income;
    if (m % 12 == 1) monthly = v;
    annual += v;
    if (m % 12 == 0 || m == last) {
      const double base = aPrimaryRule.OfPrimaryIncome ? primary[static_cast<std::size_t>(m)] : v;
      aYears.Add(age, monthly, MoneyRound(annual), MoneyRound(base * aPrimaryRule.Percent));
      annual = 0;
      ++age;
    }
  }

  // Secondary pass: the difference month by month, accumulated and grown.
  const double daily = DeAnnualizeReturn(aROR, 365);
  const int secondaryLast = std::min(last, static_cast<int>(aSecondary.size()) - 1);
  double accumDiff = 0;
  double accumROR = 0;
  monthly = 0;
  annual = 0;
  int k = 0;
  for (int m = 1; m <= secondaryLast; ++m) {
    const TDBCostRow& row = aSecondary[static_cast<std::size_t>(m)];
    if (after(row)) break;
    const double v = row.Income;
    const double diff = MoneyRound(primary[static_cast<std::size_t>(m)] - v);
    accumDiff = MoneyRound(accumDiff + diff);
    const int days = RoundedDays(aSecondary[static_cast<std::size_t>(m - 1)].Date, row.Date);
    accumROR = MoneyRound(MoneyRound(accumROR * DaysGrowthFactor(daily, days)) + diff);
    if (m % 12 == 1) monthly = v;
    annual += v;
    if (m % 12 == 0 || m == secondaryLast) {
      const double base = aSecondaryRule.OfPrimaryIncome ? primary[static_cast<std::size_t>(m)] : monthly;
      if (TDBIncomeYear* year = aYears.Items(k))
        year->AssignSecondaryValues(monthly, MoneyRound(annual), MoneyRound(base * aSecondaryRule.Percent),
                                    accumDiff, accumROR);
      annual = 0;
      ++k;
    }
  }
}

std::vector<TDBCostRow> RequiredRows(const TActRetireMonths& aRows) {
  std::vector<TDBCostRow> rows;
  rows.reserve(static_cast<std::size_t>(aRows.Count()));
  for (int i = 0; i < aRows.Count(); ++i) {
    const TActRetireMonth& row = *aRows.Items(i);
    rows.push_back({row.Date(), row.Dist(rartRequired).ToDouble()});
  }
  return rows;
}

TDBAccount* DefinedBenefitAccount(const TRetireCalcs* aCalcs, TClientSpouse aCS) {
  if (!aCalcs || aCS < csClient || aCS > aCalcs->HighCS()) return nullptr;
  auto* person = dynamic_cast<TRetirePerson*>(&aCalcs->Persons(aCS));
  if (!person || person->PlanType() != pptDB) return nullptr;
  return person->DBAct();
}

void TDBCostAnalysisCalc::UpdateCalcs(TClientSpouse aCS, const std::string& aPrimaryOption, double aROR,
                                      const std::string& aSecondaryOption) {
  FYears.Clear();
  TDBAccount* act = DefinedBenefitAccount(FRetireCalcs, aCS);
  if (!act) return;
  TRetirePersonBase& person = FRetireCalcs->Persons(aCS);
  const TDateTime end = person.RetireLifeExpectDate();
  const int p = act->Options().GetIndexByName(aPrimaryOption, true);
  const int s = act->Options().GetIndexByName(aSecondaryOption, true);
  if (p < 0 || s < 0) return;
  const int remembered = act->ActiveOptionIdx();
  const int startAge = person.RetireAgeInt();
  struct Restore {
    TDBAccount& Act;
    TRetireCalcs& Calcs;
    int Index;
    ~Restore() {
      try {
        Act.SetActiveOptionIdx(Index);
        Recalculate(Calcs, false);
      } catch (const std::exception&) {
      }
    }
  } restore{*act, *FRetireCalcs, remembered};

  act->SetActiveOptionIdx(0);
  Recalculate(*FRetireCalcs, false);
  act->SetActiveOptionIdx(p);
  Recalculate(*FRetireCalcs, false);
  const std::vector<TDBCostRow> primary = ActiveRows(*act);
  if (primary.empty()) return;
  const int last = LastRowThrough(primary, end);
  const TDBSpouseIncomeRule primaryRule = SpouseRuleOf(act->ActiveOption());

  act->SetActiveOptionIdx(s);
  Recalculate(*FRetireCalcs, false);
  const std::vector<TDBCostRow> secondary = ActiveRows(*act);
  const TDBSpouseIncomeRule secondaryRule = SpouseRuleOf(act->ActiveOption());
  BuildIncomeYears(FYears, startAge, primary, primaryRule, secondary, secondaryRule, aROR, end, last);
}

Currency TDBOverviewItem::YearValue(int aIndex) const {
  switch (aIndex) {
    case 0: return FYear5;
    case 1: return FYear10;
    case 2: return FYear15;
    case 3: return FYear20;
    default: return Currency();
  }
}

void TDBOverviewItem::SetYearValue(int aIndex, Currency aValue) {
  switch (aIndex) {
    case 0: FYear5 = aValue; break;
    case 1: FYear10 = aValue; break;
    case 2: FYear15 = aValue; break;
    case 3: FYear20 = aValue; break;
    default: break;
  }
}

void AddOverviewLines(TDBOverviewItems& aItems, TClientSpouse aCS, const std::vector<TDBOverviewOption>& aOptions,
                      TDBOverviewBenefitValue aBenefitValue) {
  struct Values {
    Currency Retirement;
    std::optional<Currency> Benefit[4];
    std::optional<Currency> Accumulated[4];
  };
  const auto valuesOf = [aBenefitValue](const TDBOverviewOption& aOption) {
    Values v;
    v.Retirement = aBenefitValue == obvAnnual ? aOption.AnnualValue : aOption.MonthlyValue;
    Currency running;
    std::size_t summed = 0;
    for (int y = 0; y < 4; ++y) {
      const auto row = static_cast<std::size_t>(kOverviewRows[y]);
      if (row >= aOption.RowTotals.size()) continue;
      const Currency total = aOption.RowTotals[row];
      v.Benefit[y] = aBenefitValue == obvAnnual ? Currency(total.ToDouble() * 12) : total;
      for (; summed <= row; ++summed) running += aOption.RowTotals[summed];
      v.Accumulated[y] = running;
    }
    return v;
  };
  const auto put = [](TDBOverviewItem& aItem, const std::optional<Currency> (&aValues)[4]) {
    for (int y = 0; y < 4; ++y) aItem.SetYearValue(y, aValues[y].value_or(Currency()));
  };
  const char* benefitText = aBenefitValue == obvAnnual ? "Annual Benefit" : "Monthly Benefit";
  Values base;
  for (std::size_t j = 0; j < aOptions.size(); ++j) {
    const TDBOverviewOption& option = aOptions[j];
    const Values v = valuesOf(option);
    TDBOverviewItem& a = aItems.Add(aCS, option.Name, benefitText);
    a.SetRetirement(v.Retirement);
    put(a, v.Benefit);
    put(aItems.Add(aCS, option.Name, "Accumulated Income"), v.Accumulated);
    if (j == 0) {
      base = v;
      continue;
    }
    std::optional<Currency> monthlyCost[4];
    std::optional<Currency> accumulatedCost[4];
    for (int y = 0; y < 4; ++y) {
      if (base.Benefit[y] && v.Benefit[y]) monthlyCost[y] = *base.Benefit[y] - *v.Benefit[y];
      if (base.Accumulated[y] && v.Accumulated[y]) accumulatedCost[y] = *base.Accumulated[y] - *v.Accumulated[y];
    }
    TDBOverviewItem& cost = aItems.Add(aCS, option.Name, "Monthly Cost");
    cost.SetRetirement(base.Retirement - v.Retirement);
    put(cost, monthlyCost);
    put(aItems.Add(aCS, option.Name, "Accumulated Cost"), accumulatedCost);
  }
}

void TDBCostAnalysisOverview::UpdateCalcs(TClientSpouse aCS) {
  FData.Clear();
  if (!FRetireCalcs) return;
  struct Recalc {
    TRetireCalcs& Calcs;
    ~Recalc() {
      try {
        Recalculate(Calcs, true);
      } catch (const std::exception&) {
      }
    }
  } recalc{*FRetireCalcs};
  for (int i = 0; i <= FRetireCalcs->HighCS(); ++i) {
    const auto cs = static_cast<TClientSpouse>(i);
    if (!FPrinting && cs != aCS) continue;
    TDBAccount* act = DefinedBenefitAccount(FRetireCalcs, cs);
    if (!act) continue;
    AddPerson(cs, static_cast<TRetirePerson&>(FRetireCalcs->Persons(cs)), *act);
  }
}

void TDBCostAnalysisOverview::AddPerson(TClientSpouse aCS, TRetirePerson& aPerson, TDBAccount& aAct) {
  // The columns reach 20 years past retirement: a shorter life expectancy
  // is lengthened for the calculation and put back afterwards.
  struct Restore {
    TDBAccount& Act;
    TRetirePerson& Person;
    int OptionID;
    bool Changed = false;
    TLifeExpectMethod Method = lemAge;
    double Age = 0;
    ~Restore() {
      try {
        Act.SetActiveOptionID(OptionID);
        if (Changed) {
          Person.SetRetireLifeExpectMethod(Method);
          Person.SetRetireLifeExpectAgeData(Age);
        }
      } catch (const std::exception&) {
      }
    }
  } restore{aAct, aPerson, aAct.ActiveOptionID()};
  if (aPerson.RetireLifeExpectYears() < 20) {
    restore.Method = aPerson.RetireLifeExpectMethod();
    restore.Age = aPerson.RetireLifeExpectAgeCalc();
    restore.Changed = true;
    const double target = aPerson.RetireAgeDbl() + 21;
    aPerson.SetRetireLifeExpectMethod(lemAge);
    aPerson.SetRetireLifeExpectAgeData(target);
  }
  std::vector<TDBOverviewOption> options;
  const int visible = aAct.Options().VisibleCount();
  for (int j = 0; j < visible; ++j) {
    TDBActBaseOption* listed = aAct.Options().VisibleOptions(j);
    if (!listed) continue;
    aAct.SetActiveOptionID(listed->OptionID());
    Recalculate(*FRetireCalcs, true);
    TDBActBaseOption* o = aAct.ActiveOption();
    if (!o) continue;
    TDBOverviewOption option;
    option.Name = o->ShortName();
    option.MonthlyValue = o->MonthlyValue();
    option.AnnualValue = o->AnnualValue();
    const TActRetireMonths& rows = o->MonthlyValues();
    option.RowTotals.reserve(static_cast<std::size_t>(rows.Count()));
    for (int r = 0; r < rows.Count(); ++r) option.RowTotals.push_back(rows.Items(r)->TotalDist());
    options.push_back(std::move(option));
  }
  AddOverviewLines(FData, aCS, options, FBenefitValue);
}

}  // namespace kivu
