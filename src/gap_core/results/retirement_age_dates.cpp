#include "gap_core/results/retirement_age_dates.h"

#include <algorithm>
#include <cstdlib>

#include "gap_core/results/retirement_age_values.h"
#include "pension/db_account.h"
#include "pension/federal_account.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// The day before the same day of the month aYears years away: a plan year
// that ends the day before its anniversary.
TDateTime YearsFrom(TDateTime aRetire, int aYears) { return IncMonth(aRetire + 1, aYears * 12) - 1; }

int MonthsBetween(TDateTime aFrom, TDateTime aTo) {
  return (YearOf(aTo) - YearOf(aFrom)) * 12 + (MonthOf(aTo) - MonthOf(aFrom));
}

bool SameDay(TDateTime a, TDateTime b) { return DateOf(a) == DateOf(b); }

}  // namespace

TRetireAgeDates RetirementAgeDates(const TRetireAgeDateInput& aInput) {
  TRetireAgeDates r;
  const TDateTime today = EndOfTheMonth(aInput.Today);
  const TDateTime retire = DateOf(aInput.Retire);
  std::vector<TDateTime>& list = r.Dates;
  r.Early = DateOf(aInput.Early);
  r.Normal = DateOf(aInput.Normal);
  if (r.Early > 0) {
    if (r.Early < today) r.Early = DateOf(today);
    else r.EarlyValid = true;
    if (aInput.ShowKeyYears) list.push_back(r.Early);
  } else {
    r.Early = r.Normal;
  }
  if (r.Normal < today) r.Normal = DateOf(today);
  else r.NormalValid = true;
  if (aInput.ShowKeyYears && aInput.NormalAge <= kRetireAgeStopAge) list.push_back(r.Normal);
  list.push_back(retire);
  // A stored count beyond the editors' range must not drive the loop.
  const int before = std::clamp(aInput.YearsBefore, 0, kMaxRetireAgeYears);
  const int after = std::clamp(aInput.YearsAfter, 0, kMaxRetireAgeYears);
  for (int i = 1; i <= std::max(before, after) && static_cast<int>(list.size()) < kMaxRetireAgeDates; ++i) {
    if (i <= before) {
      const TDateTime d = YearsFrom(retire, -i);
      if (d > r.Early) list.push_back(d);
    }
    if (i <= after && aInput.RetireAgeInt + i <= kRetireAgeStopAge) list.push_back(YearsFrom(retire, i));
  }
  if (list.size() > static_cast<std::size_t>(kMaxRetireAgeDates)) list.resize(kMaxRetireAgeDates);
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  return r;
}

TRetireAgeColumnTitle RetirementAgeColumnTitle(TDateTime aDate, const TRetireAgeDates& aDates, TDateTime aRetire) {
  TRetireAgeColumnTitle t;
  const bool normal = SameDay(aDate, aDates.Normal) && aDates.NormalValid;
  const bool early = SameDay(aDate, aDates.Early) && aDates.EarlyValid;
  if (SameDay(aDate, aRetire)) {
    t.Caption = "Planned Retirement";
    t.Label = "Planned\rRetirement";
    if (normal)
      t.Footnote = "The Planned Retirement date is the same date as the earliest retirement date without a penalty.";
    else if (early)
      t.Footnote = "The Planned Retirement date is the same date as the earliest retirement date with a penalty.";
  } else if (normal) {
    t.Caption = t.Label = "Normal";
  } else if (early) {
    t.Caption = t.Label = "Earliest";
  } else {
    const int months = MonthsBetween(aRetire, aDate);
    const std::string text = MonthsToText(std::abs(months));
    const char* word = months < 0 ? " Before" : " After";
    t.Caption = text + " " + word;
    t.Label = text + "\r" + word;
  }
  return t;
}

namespace {

// Puts the person and the account back as they were, whatever happened.
class TRetireAgeRestore {
public:
  TRetireAgeRestore(TRetirePersonBase& aPerson, TDBAccount& aAct)
      : FPerson(aPerson), FAct(aAct), FRetire(aPerson.RetireDate()), FOption(aAct.ActiveOptionIdx()),
        FElection(aAct.DeferredRetire().Data().Election()) {}
  ~TRetireAgeRestore() {
    try {
      FAct.DeferredRetire().Data().SetElection(FElection);
      FPerson.SetRetireDate(FRetire);
      FAct.SetActiveOptionIdx(FOption);
      FAct.Invalidate();
      FPerson.Update();
    } catch (...) {
      // A destructor never throws; the values above are plain stores.
    }
  }

private:
  TRetirePersonBase& FPerson;
  TDBAccount& FAct;
  TDateTime FRetire;
  int FOption;
  std::uint8_t FElection;
};

void PlanKeyDates(TDBAccount& aAct, TRetireAgeDateInput& aInput) {
  TDBPlan* plan = aAct.DBPlan();
  if (auto* fed = dynamic_cast<TFederalAccount*>(&aAct); fed && plan && plan->IsFederalPlan()) {
    const TFedDistStartMethod method = fed->DistStartMethod();
    struct Back {
      TFederalAccount& Act;
      TFedDistStartMethod Method;
      ~Back() { Act.SetDistStartMethod(Method); }
    } back{*fed, method};
    fed->SetDistStartMethod(fdsmEarliest);
    aInput.Early = fed->GetEarlyRetireDate();
    fed->SetDistStartMethod(fdsmNoPenaltyAge);
    aInput.Normal = fed->GetNormalRetireDate();
    aInput.NormalAge = 0;
    return;
  }
  TDBRetireAgeElgibilityOptions normal;
  aAct.CalcNormalRetireOptions(normal);
  aInput.Normal = normal.SameLeaveAndBenefitDate;
  aInput.NormalAge = normal.SameLeaveAndBenefitAge.ToDouble();
  aInput.Early = 0;
  if (plan && plan->EarlyRetire().Allowed()) {
    TDBRetireAgeElgibilityOptions early;
    aAct.CalcEarlyRetireOptions(early);
    aInput.Early = early.SameLeaveAndBenefitDate;
  }
}

}  // namespace

TRetireAgeResult CalcRetirementAgeValues(TRetirePersonBase& aPerson, TDBAccount& aAct,
                                         const TRetireAgeOptions& aOptions, TDBOptionDisplayGridData& aGrid) {
  TRetireAgeResult result;
  TRetirementAgeValuesList& data = aGrid.Data();
  data.Clear();
  aGrid.SetDBAct(nullptr);
  if (!aAct.PrimaryOption()) {
    aGrid.DataChanged();
    return result;
  }
  const double base1 = aAct.PrimaryOption()->MonthlyValue().ToDouble();
  const TDateTime retire = DateOf(aPerson.RetireDate());
  const TDBActBaseOption* chartOption = aOptions.ChartUseSelectedOption ? aAct.ActiveOption() : aAct.PrimaryOption();
  const int chartOptionIdx = aAct.Options().IndexOf(chartOption);
  TRetireAgeRestore restore(aPerson, aAct);
  // A deferred start would move every date's benefit: the walk compares
  // immediate starts.
  aAct.DeferredRetire().Data().SetElection(0);
  aGrid.SetDBAct(&aAct);

  TRetireAgeDateInput input;
  PlanKeyDates(aAct, input);
  input.Retire = retire;
  input.Today = Date();
  input.ShowKeyYears = aOptions.ShowKeyYears;
  input.YearsBefore = aOptions.YearsBefore;
  input.YearsAfter = aOptions.YearsAfter;
  input.RetireAgeInt = aPerson.RetireAgeInt();
  const TRetireAgeDates dates = RetirementAgeDates(input);

  data.PrimaryOptionName = aAct.PrimaryOption()->Name();
  const int visible = aAct.VisibleCount();
  for (int i = 1; i < visible; ++i) data.OptionNames().push_back(aAct.Options().VisibleOptions(i)->Name());
  aAct.SetActiveOptionIdx(0);
  const Currency base2 = aAct.PrimaryOption()->MonthlyValue();
  const auto chartValue = [&] {
    const TDBActBaseOption* o = chartOptionIdx >= 0 && chartOptionIdx < aAct.Options().Count()
                                    ? aAct.Options().Items(chartOptionIdx)
                                    : aAct.PrimaryOption();
    return o->MonthlyValue().ToDouble();
  };
  const double baseChart = chartValue();
  if (aGrid.ShowPensionComparisons()) data.Comparisons().Assign(aAct.Comparisons());
  aGrid.SetShowDelayedDate(false);

  for (TDateTime d : dates.Dates) {
    if (aOptions.OnDate) aOptions.OnDate(d);
    const TRetireAgeColumnTitle title = RetirementAgeColumnTitle(d, dates, retire);
    if (!title.Footnote.empty()) result.Footnotes.push_back(title.Footnote);
    aPerson.SetRetireDate(d);
    aAct.Invalidate();
    auto* fed = dynamic_cast<TFederalAccount*>(&aAct);
    const TDateTime start =
        fed && aAct.DBPlan() && aAct.DBPlan()->IsFederalPlan() ? fed->GetBenefitStartDate() : aAct.DistStartDate();
    TDateTime delayed = 0;
    if (aPerson.RetireDate() < start) {
      aGrid.SetShowDelayedDate(true);
      delayed = start;
    }
    const Currency monthly = aAct.PrimaryOption()->MonthlyValue();
    const double percent = base1 > 0 ? (monthly.ToDouble() / base1 - 1) * 100 : 0;
    TRetirementAgeValues& v =
        data.Add(SameDay(d, retire), d, aPerson.RetireAgeDbl(), delayed, aPerson.RetireYOS(), aAct.FAS().ToDouble(),
                 aAct.PrePenaltyValue(), aAct.EarlyRetire().PenaltyValue(), aAct.EarlyRetire().PenaltyPercent(),
                 percent, monthly, monthly - base2, aAct.CreditingValue());
    v.SetCaption(title.Caption);
    if (aGrid.ShowPensionComparisons()) v.Comparisons().Assign(aAct.Comparisons());
    for (int i = 1; i < visible; ++i) {
      const TDBActBaseOption* o = aAct.Options().VisibleOptions(i);
      v.SurvivorAnnuities().Add(o->MonthlyValue().ToDouble(), o->MonthlyCost().ToDouble());
    }

    TRetireAgeChartPoint p;
    p.Label = title.Label;
    const double y = chartValue();
    const double change = y - baseChart;
    p.Income = y > baseChart && aOptions.ChartShowChange ? baseChart : y;
    if (aOptions.ChartShowChange) {
      p.HasLoss = change < 0;
      p.Loss = p.HasLoss ? change : 0;
      result.AnyLoss = result.AnyLoss || p.HasLoss;
      p.HasIncrease = change > 0;
      p.Increase = p.HasIncrease ? change : 0;
    }
    if (aOptions.ChartMonthlyMarks) {
      if (aOptions.ChartShowChange && change > 0) p.IncreaseMark = Format("%.0m", {y});
      else p.IncomeMark = Format("%.0m", {y});
    }
    result.Chart.push_back(std::move(p));
  }
  const bool early = aAct.DBPlan() && aAct.DBPlan()->EarlyRetire().Allowed();
  aGrid.SetShowPenalties(early && (!aOptions.ShowPenaltyOnlyWhenValue || data.PenaltyOccurs()));
  aGrid.DataChanged();
  return result;
}

}  // namespace kivu
