#include "gap_core/print_data/db_plan_value_dm.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "gap_core/results/db_cost_analysis.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_support_records.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldType;

std::string Money0(Currency aValue) { return Format("%.0m", {aValue}); }
std::string WithPlan(const char* aFormat, const std::string& aPlan) { return Format(aFormat, {aPlan}); }

}  // namespace

TDBValueGrowth::TDBValueGrowth(double aRate) : FRate(aRate) {
  for (int leap = 0; leap < 2; ++leap)
    for (int k = 0; k < 4; ++k) FTable[leap][k] = std::pow(std::pow(1.0 + aRate / 100.0, 1.0 / (leap ? 366 : 365)), 28 + k);
}

double TDBValueGrowth::Factor(bool aLeapYear, int aDays) const {
  if (aDays >= 28 && aDays <= 31) return FTable[aLeapYear ? 1 : 0][aDays - 28];
  if (aDays <= 0) return 1.0;
  return std::pow(std::pow(1.0 + FRate / 100.0, 1.0 / (aLeapYear ? 366 : 365)), aDays);
}

TDateTime DBValueHorizonEnd(TDateTime aLifeDate, int aYears) {
  if (aYears == 0) return aLifeDate;
  return IncMonth(aLifeDate + 1, 12 * aYears) - 1;
}

int DBValueLastRow(const std::vector<TDBValueRow>& aRows, TDateTime aEnd) {
  for (int i = static_cast<int>(aRows.size()) - 1; i >= 0; --i)
    if (DateOf(aRows[static_cast<std::size_t>(i)].Date) <= DateOf(aEnd)) return i;
  return -1;
}

double DBValueResidual(const std::vector<TDBValueRow>& aRows, int aLast, const TDBValueGrowth& aGrowth,
                       double aBalance, double aStopAbove) {
  double balance = aBalance;
  const int last = std::min(aLast, static_cast<int>(aRows.size()) - 1);
  for (int k = 1; k <= last; ++k) {
    const TDBValueRow& row = aRows[static_cast<std::size_t>(k)];
    balance = MoneyRound(MoneyRound(balance * aGrowth.Factor(row.IsLeapYear, row.Days)) - row.Income.ToDouble());
    if (balance > aStopAbove) return balance;
  }
  return balance;
}

double DBValueRequiredBalance(const std::vector<TDBValueRow>& aRows, int aLast, double aTotal, double aRate) {
  const TDBValueGrowth growth(aRate);
  const double stop = 2 * aTotal;
  const auto residual = [&](double aBalance) { return DBValueResidual(aRows, aLast, growth, aBalance, stop); };
  double lo = MoneyRound(aTotal / 2);
  double hi = 0;
  if (residual(lo) > 0) {
    hi = lo;
    lo = 0;
    if (residual(0) >= 0) return 0;
  } else {
    hi = aTotal;
  }
  while (hi - lo > 0.01) {
    const double mid = MoneyRound((hi + lo) / 2);
    // The halves no longer part: the cent between them is the answer.
    if (mid <= lo || mid >= hi) break;
    const double r = residual(mid);
    if (r > 0) hi = mid;
    else if (r < 0) lo = mid;
    else return mid;
  }
  return hi;
}

std::string DBValueNotes(double aSpousePercent, int aGuaranteeCount, bool aSurvivorOption, double aClientPercent) {
  std::string text;
  if (aSpousePercent != 0) {
    text = "This analysis does not include the benefits your designated beneficiary may receive if you predecease "
           "them. ";
  } else {
    text = "The selected option does not have a survivor benefit income";
    if (aGuaranteeCount > 0) text = Format("%s but does guarantee that %d payments will be made. ", {text, aGuaranteeCount});
    else text += ". ";
  }
  if (aSurvivorOption) {
    if (aClientPercent < 0) text += "If your designated beneficiary dies before you do, your total distributes will be higher. ";
    else if (aClientPercent < 100)
      text += "If your designated beneficiary predeceases you, your calculated distributions will be lower. ";
  }
  return Trim(text);
}

std::string DBValueNotes(const TDBPlanBaseOption* aPlanOption) {
  if (!aPlanOption) return {};
  const auto* survivor = dynamic_cast<const TDBPlanOption*>(aPlanOption);
  return DBValueNotes(aPlanOption->SpousePercent(), aPlanOption->GuaranteeCount(), survivor != nullptr,
                      survivor ? survivor->ClientPercent() : 0);
}

std::vector<TDBValueRow> DBValueRows(const TPensionMonthlyValuesList& aList) {
  std::vector<TDBValueRow> rows;
  rows.reserve(static_cast<std::size_t>(aList.Count()));
  for (const TPensionMonthlyValues* v : aList) rows.push_back({v->Date(), v->Days, v->IsLeapYear, v->Income});
  return rows;
}

TdmDBCalcDBPlanValue::TdmDBCalcDBPlanValue(TRetireCalcs* aCalcs) : FRC(aCalcs) {
  const report::PipelineDecls decls = Declarations();
  for (const report::FieldDef& f : decls[0].Fields) plDBRetireActValue.AddField(f);
  plDBRetireActValue.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) {
    return FieldValue(std::string(aField));
  };
}

report::PipelineDecls TdmDBCalcDBPlanValue::Declarations() {
  static const report::PipelineDecls decls = [] {
    std::vector<report::FieldDef> fields;
    for (const char* name : {"Name", "Title", "RetireDistCaption", "RetireDistDescrip", "ActBalanceNote",
                             "RORCaption1", "RORCaption2", "RORCaption3", "TotalDistA", "TotalDistB", "TotalDistC",
                             "LifeExpectA", "LifeExpectB", "LifeExpectC", "RetireBalance1A", "RetireBalance1B",
                             "RetireBalance1C", "RetireBalance2A", "RetireBalance2B", "RetireBalance2C",
                             "RetireBalance3A", "RetireBalance3B", "RetireBalance3C", "Notes"})
      fields.push_back({name, FieldType::String});
    fields.push_back({"TotalDistFootnote", FieldType::Memo});
    report::PipelineDecls result;
    result.push_back(report::PipelineDecl{"plDBRetireActValue", std::move(fields)});
    return result;
  }();
  return decls;
}

bool TdmDBCalcDBPlanValue::Available(const TRetireCalcs* aCalcs, TClientSpouse aCS) {
  TDBAccount* act = DefinedBenefitAccount(aCalcs, aCS);
  if (!act) return false;
  const TDBActBaseOption* option = act->ActiveOption();
  return option && option->MonthlyValue() > Currency();
}

void TdmDBCalcDBPlanValue::UpdateCalcs(TClientSpouse aCS) {
  FCSActive = aCS;
  TDBAccount* act = DefinedBenefitAccount(FRC, aCS);
  if (!act) return;
  TRetirePersonBase& person = FRC->Persons(aCS);
  TDBValueCalcs c;
  c.ShortPlanName = act->Plan() ? act->Plan()->PlanShortName() : std::string();
  c.Title = WithPlan("Estimated Distributions from Your %s", c.ShortPlanName);
  c.RetireDistCaption = WithPlan("The Value of Your %s Account at Retirement", c.ShortPlanName);
  c.RetireDistDescrip = WithPlan(
      "The values below show the total estimated distributions you will receive from your %s account during "
      "retirement over the life expectancy you selected and if you outlive it by 5 and 10 years.",
      c.ShortPlanName);
  c.ActBalanceNote = WithPlan(
      "The values below are the account balances you would need at retirement with different rates of return "
      "during retirement to receive the income from your %s account over the life expectancy you selected and if "
      "you outlive it by 5 and 10 years.",
      c.ShortPlanName);
  const TDateTime life = person.RetireLifeExpectDate();
  std::array<TDateTime, kDBValueHorizons> ends{};
  for (int i = 0; i < kDBValueHorizons; ++i) ends[static_cast<std::size_t>(i)] = DBValueHorizonEnd(life, kDBValueHorizonYears[i]);
  for (int j = 0; j < kDBValueRates; ++j) c.RORCaption[static_cast<std::size_t>(j)] = TrimmedPercent(kDBValueRatesOfReturn[j], 4);
  const double age = person.RetireLifeExpectAgeCalc();
  TPensionMonthlyValuesList list;
  const int optionIdx = act->ActiveOption() ? act->Options().IndexOf(act->ActiveOption()) : act->ActiveOptionIdx();
  act->GetMonthlyIncome(optionIdx, ends[2], 0, list);
  const std::vector<TDBValueRow> rows = DBValueRows(list);
  for (int i = 0; i < kDBValueHorizons; ++i) {
    const auto h = static_cast<std::size_t>(i);
    const int last = DBValueLastRow(rows, ends[h]);
    Currency total;
    for (int k = 0; k <= last; ++k) total += rows[static_cast<std::size_t>(k)].Income;
    c.TotalDistValue[h] = total;
    c.LifeExpectCaption[h] = GetYearsDescription(kDBValueHorizonYears[i] + age, true, false, true);
    c.TotalDistCaption[h] = Money0(total);
    for (int j = 0; j < kDBValueRates; ++j) {
      const Currency balance(DBValueRequiredBalance(rows, last, total.ToDouble(), kDBValueRatesOfReturn[j]));
      c.Balance[h][static_cast<std::size_t>(j)] = balance;
      c.BalanceCaption[h][static_cast<std::size_t>(j)] = Money0(balance);
    }
  }
  const TDBActBaseOption* option = act->ActiveOption();
  c.Notes = DBValueNotes(option ? option->PlanOption() : nullptr);
  FCalcs[aCS] = std::move(c);
}

void TdmDBCalcDBPlanValue::PreparePrint() {
  FPersons.clear();
  if (FRC)
    for (int i = 0; i <= FRC->HighCS(); ++i) {
      const auto cs = static_cast<TClientSpouse>(i);
      if (!Available(FRC, cs)) continue;
      FPersons.push_back(cs);
      UpdateCalcs(cs);
    }
  plDBRetireActValue.SetRecordCount(static_cast<int>(FPersons.size()));
}

Variant TdmDBCalcDBPlanValue::FieldValue(const std::string& aField) const {
  const int r = plDBRetireActValue.RecordIndex();
  if (r < 0 || r >= static_cast<int>(FPersons.size())) return Variant::Null();
  const TClientSpouse cs = FPersons[static_cast<std::size_t>(r)];
  const TDBValueCalcs& c = FCalcs[cs];
  if (SameText(aField, "Name")) {
    std::string name = PersonName ? PersonName(cs) : std::string();
    if (name.empty() && FRC) name = FRC->Persons(cs).FirstName();
    return Variant(name);
  }
  if (SameText(aField, "Title")) return Variant(c.Title);
  if (SameText(aField, "RetireDistCaption")) return Variant(c.RetireDistCaption);
  if (SameText(aField, "RetireDistDescrip")) return Variant(c.RetireDistDescrip);
  if (SameText(aField, "ActBalanceNote")) return Variant(c.ActBalanceNote);
  if (SameText(aField, "Notes")) return Variant(c.Notes);
  if (SameText(aField, "TotalDistFootnote")) return Variant(c.TotalDistFootnote);
  static const char* const kLetters = "ABC";
  for (int i = 0; i < 3; ++i) {
    const auto n = static_cast<std::size_t>(i);
    if (SameText(aField, "RORCaption" + std::to_string(i + 1))) return Variant(c.RORCaption[n]);
    if (SameText(aField, std::string("TotalDist") + kLetters[i])) return Variant(c.TotalDistCaption[n]);
    if (SameText(aField, std::string("LifeExpect") + kLetters[i])) return Variant(c.LifeExpectCaption[n]);
    for (int j = 0; j < 3; ++j)
      if (SameText(aField, "RetireBalance" + std::to_string(i + 1) + kLetters[j]))
        return Variant(c.BalanceCaption[n][static_cast<std::size_t>(j)]);
  }
  return Variant::Null();
}

}  // namespace kivu
