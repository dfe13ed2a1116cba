#include "calculators/batch/model/bp_accum_tables.h"

#include <algorithm>
#include <cmath>

#include "calculators/batch/model/bp_batch_calc.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_contrib_scenarios.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "pension/retire_person/retire_person.h"
#include "model/projection/act_retire_months.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr TRetirePayoutMethod kAccountPayout[kBPPayoutMethodCount] = {
    rpmAmortizeNoInflation, rpmAmortizeNoInflation, rpmAmortizeWithInflation, rpmAmortizeWithInflation};

bool RetainsBalance(TBPPayoutMethod aMethod) {
  return aMethod == bppmRetainNoInflation || aMethod == bppmRetainInflation;
}
bool WithInflation(TBPPayoutMethod aMethod) {
  return aMethod == bppmDepleteInflation || aMethod == bppmRetainInflation;
}

TRetireActDepMethod LayoutDepMethod(const TBPPaycheckOptions& aOptions) {
  return aOptions.ContribMethod == ecmDollar ? radmDollar : radmPercentOfPay;
}

// What the run changes on one account, put back at the end.
template <class A>
struct TSavedAccount {
  explicit TSavedAccount(A& aAct)
      : Act(aAct), Method(aAct.ContribMethod()), Value(aAct.ContribValue()), AccumROR(aAct.AccumROR()),
        Payout(aAct.StoredPayoutMethod()), PayoutROR(aAct.PayoutROR()) {}
  void Restore() {
    ClearSchedule();
    Act.SetContribMethod(Method);
    Act.SetContribValue(Value);
    Act.SetAccumROR(AccumROR);
    Act.SetPayoutMethod(Payout);
    Act.SetPayoutROR(PayoutROR);
    Act.SetAmortizeEndingBalance(Currency());
    Act.Invalidate();
  }
  void ClearSchedule() {
    Act.DepositIncrease().SetMethod(sadimNone);
    Act.CustomContribChanges().Events().Clear();
  }
  A& Act;
  TRetireActDepMethod Method;
  double Value;
  double AccumROR;
  TRetirePayoutMethod Payout;
  double PayoutROR;
};

template <class A>
void SetContrib(A& aAct, TRetireActDepMethod aMethod, double aValue) {
  aAct.SetContribMethod(aMethod);
  if (aMethod != radmMaximum) aAct.SetContribValue(aValue);
}

void ApplyAutoInc(const TRetireActAutoInc& aAutoInc, TCashContribDepositInc& aIncrease) {
  aIncrease.SetMethod(aAutoInc.Method);
  aIncrease.SetIncPercent(aAutoInc.IncPercent);
  aIncrease.SetIncDollar(aAutoInc.IncDollar);
  aIncrease.SetIncPercentage(aAutoInc.IncPercentage);
  aIncrease.SetIncLimitMethod(aAutoInc.LimitMethod);
  aIncrease.SetIncYears(aAutoInc.IncYears);
  aIncrease.SetMaxIncValue(aAutoInc.MaxIncPercent);
  aIncrease.SetHasMaxContrib(aAutoInc.HasMaxContrib);
  aIncrease.SetMaxContrib(aAutoInc.MaxContribPercent);
}

// The second retirement month's payment, none before a second month.
Currency SecondMonthPayout(const TRetireAccount& aAct) {
  const TActRetireMonths& months = aAct.MonthlyValues();
  return months.Count() >= 2 ? months.Items(1)->TotalDist() : Currency();
}

class TProjectionRun {
public:
  TProjectionRun(TBatchCalcContext& aContext, TRetireCalcs& aCalcs, TBPClient& aClient, TDCAccount& aDC)
      : FContext(aContext), FLayout(*aContext.PayLayout), FOptions(FLayout.Paycheck()), FCalcs(aCalcs),
        FClient(aClient), FTables{FLayout, aClient, {}}, FDC(aDC),
        FRoth(aClient.RothIncludeProj ? &aDC.RothAct() : nullptr) {}

  void Run();

private:
  void SetColumnContribs(const TPaycheckContribColumn& aColumn);
  void SetColumnIncreases(const TPaycheckContribColumn& aColumn);
  void ClearSchedules() {
    FDC.DepositIncrease().SetMethod(sadimNone);
    FDC.CustomContribChanges().Events().Clear();
    if (FRoth) {
      FRoth->DepositIncrease().SetMethod(sadimNone);
      FRoth->CustomContribChanges().Events().Clear();
    }
  }
  void Invalidate() {
    FDC.Invalidate();
    if (FRoth) FRoth->Invalidate();
  }
  // The accounts' accumulation, counted as one projection.
  void Accumulate() {
    Invalidate();
    FDC.RetireActBalance();
    if (FRoth) FRoth->RetireActBalance();
    ++FContext.Counters.Projections;
  }
  // The whole projection, retirement months included.
  void Project() {
    Invalidate();
    FCalcs.ResetRequests();
    FCalcs.RetireValues().Invalidate();
    FCalcs.RetireValues().Calculate();
    ++FContext.Counters.Projections;
  }
  Currency TotalAtRetirement() {
    return FDC.RetireActBalance() + (FRoth ? FRoth->RetireActBalance() : Currency());
  }
  void AddYearValues(bool aRetirement, double aYears, Currency aPreTax, Currency aRoth,
                     const TPaycheckContribColumn& aColumn, double aRate, TBPAccumGroup*& aGroup);
  void CostToWait(const TPaycheckContribColumn& aColumn, const TPayoutRate& aRate, Currency aNoWait,
                  TBPRetireAccumGroup& aRetirement);
  void Payouts(const TPayoutRate& aRate, Currency aPreTax, Currency aRoth, TBPRetireAccumGroup& aRetirement);

  TBatchCalcContext& FContext;
  const TBPReportLayout& FLayout;
  const TBPPaycheckOptions& FOptions;
  TRetireCalcs& FCalcs;
  TBPClient& FClient;
  TBPAccumTables FTables;
  TDCAccount& FDC;
  TDCRothAccount* FRoth;
};

void TProjectionRun::SetColumnContribs(const TPaycheckContribColumn& aColumn) {
  const TRetireActDepMethod method = LayoutDepMethod(FOptions);
  if (aColumn.CheckType() != bpptMax) {
    SetContrib(FDC, method, aColumn.PreTaxValue());
    if (FRoth) SetContrib(*FRoth, method, aColumn.RothValue());
    return;
  }
  if (!FRoth) {
    SetContrib(FDC, radmMaximum, 0);
    FDC.SetPreTaxPercentOfMax(100);
    return;
  }
  switch (FOptions.RothAct.GetInfFundOption(FClient.Age(), FClient.AnnualIncome)) {
    case bpraicoRothOnly:
      SetContrib(FDC, method, aColumn.PreTaxValue());
      SetContrib(*FRoth, radmMaximum, 0);
      break;
    case bpraicoPreTaxOnly:
      SetContrib(FDC, radmMaximum, 0);
      SetContrib(*FRoth, method, aColumn.RothValue());
      break;
    default: {
      SetContrib(FDC, radmMaximum, 0);
      SetContrib(*FRoth, radmMaximum, 0);
      const double total = aColumn.TotalContrib();
      FDC.SetPreTaxPercentOfMax(total > 0 ? aColumn.PreTaxValue() / total * 100 : 50);
      break;
    }
  }
}

void TProjectionRun::SetColumnIncreases(const TPaycheckContribColumn& aColumn) {
  FDC.DepositIncrease().SetMethod(sadimNone);
  if (FRoth) FRoth->DepositIncrease().SetMethod(sadimNone);
  if (aColumn.CheckType() == bpptCurrent) {
    if (AutoIncApplies(FContext, false, FClient.PreTaxAutoInc(), FClient.CurrTSAPercent))
      ApplyAutoInc(FClient.PreTaxAutoInc(), FDC.DepositIncrease());
    if (FRoth && AutoIncApplies(FContext, false, FClient.RothAutoInc(), FClient.CurrRothTSAPercent))
      ApplyAutoInc(FClient.RothAutoInc(), FRoth->DepositIncrease());
  } else if (aColumn.CheckType() == bpptIncrease) {
    if (IncludePreTaxAutoInc(FContext, false, FClient)) SetAnnualIncrease(FOptions, FDC.DepositIncrease(), 1);
    if (FRoth && IncludeRothAutoInc(FContext, false, FClient))
      SetAnnualIncrease(FOptions, FRoth->DepositIncrease(), 1);
  }
}

void TProjectionRun::AddYearValues(bool aRetirement, double aYears, Currency aPreTax, Currency aRoth,
                                   const TPaycheckContribColumn& aColumn, double aRate, TBPAccumGroup*& aGroup) {
  const TBPProjectionOptions& projection = FLayout.Projections();
  const double key = projection.AccumType == artExpanded ? aYears : 0;
  const double row = projection.AccumLeftColumnIsYears() ? aYears : aRate;
  if (FRoth && projection.RothAccumValueOption == bprabShowBelowPreTax) {
    aGroup = AddAccumValue(FTables, aRetirement, aPreTax, aColumn, row, key, bpatPreTax);
    aGroup = AddAccumValue(FTables, aRetirement, aRoth, aColumn, row, key, bpatRoth);
  } else {
    aGroup = AddAccumValue(FTables, aRetirement, aPreTax + aRoth, aColumn, row, key, bpatNA);
  }
}

void TProjectionRun::CostToWait(const TPaycheckContribColumn& aColumn, const TPayoutRate& aRate, Currency aNoWait,
                                TBPRetireAccumGroup& aRetirement) {
  const TBPCostToWaitOptions& wait = FLayout.CostToWait();
  const bool percent = wait.DisplayMethod == ctwdmPercent;
  if (aColumn.CheckType() == bpptCurrent) {
    for (double years : wait.Years) AddCostToWaitValue(FTables, percent, -1, years, aRate.Rate, aRetirement);
    return;
  }
  const TPaycheckContribColumn& current = *FClient.Columns().CurrentContrib();
  ClearSchedules();
  const TRetireActDepMethod method = LayoutDepMethod(FOptions);
  SetContrib(FDC, method, current.PreTaxValue());
  if (FRoth) SetContrib(*FRoth, method, current.RothValue());
  // The change to the column's contributions, started after the wait.
  auto addEvent = [&](auto& aAct, bool aPreTax) -> TContribChangeEvent* {
    aAct.DepositIncrease().SetMethod(sadimCustomize);
    aAct.CustomContribChanges().SetChangeEventType(ccetYears);
    TContribChangeEvent* event = aAct.CustomContribChanges().Events().Add();
    const bool maximum = aColumn.CheckType() == bpptMax;
    event->SetContribMethod(maximum ? radmMaximum : method);
    if (!maximum) event->SetContribValue(aPreTax ? aColumn.PreTaxValue() : aColumn.RothValue());
    if (aColumn.CheckType() == bpptIncrease &&
        (aPreTax ? IncludePreTaxAutoInc(FContext, false, FClient) : IncludeRothAutoInc(FContext, false, FClient)))
      SetAnnualIncrease(FOptions, event->IncInfo(), 1);
    return event;
  };
  std::vector<TContribChangeEvent*> events{addEvent(FDC, true)};
  if (FRoth) events.push_back(addEvent(*FRoth, false));
  if (aColumn.CheckType() == bpptMax) {
    // The maximum's split stays the column's.
    const double total = aColumn.TotalContrib();
    if (FRoth) FDC.SetPreTaxPercentOfMax(total > 0 ? aColumn.PreTaxValue() / total * 100 : 50);
  }
  for (double years : wait.Years) {
    for (TContribChangeEvent* event : events) event->SetYears(years);
    Accumulate();
    const Currency balance = TotalAtRetirement();
    double loss = 0;
    if (percent) loss = aNoWait > Currency() ? (1 - balance.ToDouble() / aNoWait.ToDouble()) * 100 : 0;
    else loss = (aNoWait - balance).ToDouble();
    AddCostToWaitValue(FTables, percent, loss, years, aRate.Rate, aRetirement);
  }
  ClearSchedules();
  SetColumnContribs(aColumn);
  SetColumnIncreases(aColumn);
}

void TProjectionRun::Payouts(const TPayoutRate& aRate, Currency aPreTax, Currency aRoth,
                             TBPRetireAccumGroup& aRetirement) {
  const TBPPayoutOptions& payout = FLayout.Payout();
  TRetireCalcSettings& settings = FCalcs.Settings();
  for (int m = 0; m < kBPPayoutMethodCount; ++m) {
    const auto method = static_cast<TBPPayoutMethod>(m);
    if (!payout.PayoutVisible(method)) continue;
    TBPPayoutMethodGroup* group = aRetirement.PayoutMethods().FindGroup(method);
    if (!group) group = aRetirement.PayoutMethods().Add(method, payout.COLARate);
    TBPPayoutRate* rate = group->Rates().FindRate(aRate.Rate);
    if (!rate) {
      rate = group->Rates().Add(aRate.Rate, TrimmedPercent(aRate.Rate, 2));
      rate->Records().Add()->SetValues("Rates of Return", true, -1);
      for (double p : payout.Rates) rate->Records().Add()->SetValues(TrimmedPercent(p, 2), false, p);
    }
    rate->Records().Items(0)->Values().Add(aPreTax.ToDouble(), Format("%.0m", {aPreTax + aRoth}));
    FDC.SetPayoutMethod(kAccountPayout[m]);
    FDC.SetAmortizeEndingBalance(RetainsBalance(method) ? aPreTax : Currency());
    settings.SetRetireCOLA(WithInflation(method) ? payout.COLARate : 0);
    if (FRoth) {
      FRoth->SetPayoutMethod(kAccountPayout[m]);
      FRoth->SetAmortizeEndingBalance(RetainsBalance(method) ? aRoth : Currency());
    }
    for (std::size_t t = 0; t < payout.Rates.size(); ++t) {
      FDC.SetPayoutROR(payout.Rates[t]);
      if (FRoth) FRoth->SetPayoutROR(payout.Rates[t]);
      Project();
      Currency monthly = SecondMonthPayout(FDC);
      if (FRoth) monthly += SecondMonthPayout(*FRoth);
      const int record = static_cast<int>(t) + 1;
      if (record < rate->Records().Count())
        rate->Records().Items(record)->Values().Add(monthly.ToDouble(), Format(MoneyOrNumberFormat(t == 0), {monthly}));
    }
  }
}

void TProjectionRun::Run() {
  const TBPProjectionOptions& projection = FLayout.Projections();
  const double untilRetire = FClient.YearsUntilRetirement();
  if (projection.ShowNonRetireYears) {
    std::vector<int> years = projection.Years;
    std::sort(years.begin(), years.end());
    for (int y : years)
      if (y <= untilRetire && (FTables.AccumYears.empty() || FTables.AccumYears.back() != y))
        FTables.AccumYears.push_back(y);
  }
  std::vector<int> used;
  for (int y : FTables.AccumYears)
    if (y < untilRetire - projection.RemoveYearsCloseToRetire) used.push_back(y);

  FDC.SetContribMethod(LayoutDepMethod(FOptions));
  if (FRoth) FRoth->SetContribMethod(LayoutDepMethod(FOptions));
  const bool hasCurrent = FClient.Columns().CurrentContrib() != nullptr;
  const TDateTime today = Date();

  for (const TPaycheckContribColumn* column : FClient.Columns()) {
    ClearSchedules();
    SetColumnContribs(*column);
    for (int r = 0; r < projection.Rates.Count(); ++r) {
      const TPayoutRate& rate = projection.Rates.Items(r);
      SetColumnIncreases(*column);
      FDC.SetAccumROR(rate.Rate);
      if (FRoth) FRoth->SetAccumROR(rate.Rate);
      Accumulate();
      const Currency preTax = FDC.RetireActBalance();
      const Currency roth = FRoth ? FRoth->RetireActBalance() : Currency();
      TBPAccumGroup* group = nullptr;
      for (int y : used) {
        const TDateTime at = IncMonth(today, 12 * y);
        const Currency yearPreTax = FDC.PreRetireValues().ItemizedValues().BalanceForDate(at);
        const Currency yearRoth = FRoth ? FRoth->PreRetireValues().ItemizedValues().BalanceForDate(at) : Currency();
        AddYearValues(false, y, yearPreTax, yearRoth, *column, rate.Rate, group);
      }
      if (!projection.ShowRetireYear) continue;
      group = nullptr;
      AddYearValues(true, kRetireYearKey, preTax, roth, *column, rate.Rate, group);
      auto* retirement = dynamic_cast<TBPRetireAccumGroup*>(group);
      if (!retirement) continue;
      if (FLayout.CostToWait().ShowCostToWait && rate.IncludeInCTW && hasCurrent)
        CostToWait(*column, rate, preTax + roth, *retirement);
      if (rate.IncludeInPayout && FLayout.Payout().IncludePayout()) Payouts(rate, preTax, roth, *retirement);
    }
    ClearSchedules();
  }
}

}  // namespace

void RunProjectionsForClient(TBatchCalcContext& aContext, TRetireCalcs& aCalcs, TPaycheck& /*aPaycheck*/,
                             TBPClient& aClient) {
  aClient.AccumGroup().Clear();
  if (!aContext.PayLayout || aContext.PayLayout->Projections().AccumType == artNone) return;
  auto* person = dynamic_cast<TRetirePerson*>(&aCalcs.Client());
  TDCAccount* dc = person ? person->DCAct() : nullptr;
  if (!dc) return;
  TSavedAccount<TDCAccount> savedDC(*dc);
  std::unique_ptr<TSavedAccount<TDCRothAccount>> savedRoth;
  if (aClient.RothIncludeProj) savedRoth = std::make_unique<TSavedAccount<TDCRothAccount>>(dc->RothAct());
  const double retireCOLA = aCalcs.Settings().RetireCOLA();
  const double preTaxShare = dc->PreTaxPercentOfMax();
  auto restore = [&] {
    savedDC.Restore();
    if (savedRoth) savedRoth->Restore();
    dc->SetPreTaxPercentOfMax(preTaxShare);
    aCalcs.Settings().SetRetireCOLA(retireCOLA);
    aCalcs.RetireValues().Invalidate();
  };
  try {
    TProjectionRun(aContext, aCalcs, aClient, *dc).Run();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

TBPAccumGroup* FindAccumGroup(TBPAccumTables& aTables, bool aRetirement, double aYears, bool& aCreated) {
  const TBPProjectionOptions& projection = aTables.Layout.Projections();
  TBPAccumGroups& groups = aTables.Client.AccumGroup();
  const bool abridged = projection.AccumType == artAbridged;
  if (abridged) aRetirement = true;
  TBPAccumGroup* group = groups.FindGroup(aRetirement, aYears);
  aCreated = group == nullptr;
  if (group) return group;
  group = groups.Add(aRetirement, aYears);
  if (projection.AccumType == artExpanded) {
    std::string when;
    if (aRetirement) when = "at retirement";
    else if (std::fabs(aYears - 1) < 1e-9) when = "in one year";
    else when = Format("in %s years", {TrimmedValue(aYears, 2)});
    group->SubTitle = "Estimated account balances at various rates of return " + when;
  }
  const bool byYears = projection.AccumLeftColumnIsYears();
  TBPAccumRecord* header = group->Records().Add();
  header->SetValues(byYears ? "# of Years" : "Rates of Return", true, -1);
  for (const TPaycheckContribColumn* column : aTables.Client.Columns())
    header->Values().Add(column->Value(), column->DisplayText())->FootNote = column->Footnote;

  std::vector<std::pair<double, std::string>> rows;
  if (byYears) {
    for (int y : aTables.AccumYears) rows.emplace_back(y, TrimmedValue(y, 2));
    if (projection.ShowRetireYear) rows.emplace_back(kRetireYearKey, "Retirement");
  } else {
    for (int r = 0; r < projection.Rates.Count(); ++r)
      rows.emplace_back(projection.Rates.Items(r).Rate, TrimmedPercent(projection.Rates.Items(r).Rate, 2));
  }
  const bool pairs = aTables.Client.RothIncludeProj && projection.RothAccumValueOption == bprabShowBelowPreTax;
  for (const auto& [value, title] : rows) {
    TBPAccumRecord* record = group->Records().Add();
    record->SetValues(title, false, value);
    if (!pairs) continue;
    record->ActType = bpatPreTax;
    TBPAccumRecord* roth = group->Records().Add();
    roth->SetValues(title, false, value);
    roth->ActType = bpatRoth;
    roth->ShowTitle = false;
  }
  return group;
}

TBPAccumGroup* AddAccumValue(TBPAccumTables& aTables, bool aRetirement, Currency aBalance,
                             const TPaycheckContribColumn& /*aColumn*/, double aRowValue, double aGroupYears,
                             TBPActType aKind) {
  const TBPProjectionOptions& projection = aTables.Layout.Projections();
  bool created = false;
  TBPAccumGroup* group = FindAccumGroup(aTables, aRetirement, aGroupYears, created);
  if (projection.AccumLeftColumnIsYears())
    group->Title = "Estimated accumulation at different time periods of time until retirement.";
  else if (aRetirement)
    group->Title = "Retirement";
  else if (std::fabs(aGroupYears - 1) < 1e-9)
    group->Title = TrimmedValue(aGroupYears, 4) + " year";
  else
    group->Title = TrimmedValue(aGroupYears, 4) + " Years";
  TBPAccumRecords& records = group->Records();
  TBPAccumRecord* record = records.Find(aRowValue, aKind);
  if (!record) {
    record = records.Add();
    record->SetValues(projection.AccumLeftColumnIsYears() ? TrimmedValue(aRowValue, 2) : TrimmedPercent(aRowValue, 2),
                      false, aRowValue);
    record->ActType = aKind;
  }
  // Money signs on the group's first data row only.
  const bool first = records.IndexOf(record) == 1;
  record->Values().Add(aBalance.ToDouble(), Format(MoneyOrNumberFormat(first), {aBalance}));
  if (projection.AccumLeftColumnIsYears() && aRetirement && aKind != bpatRoth) record->Title = "Retirement";
  return group;
}

void AddCostToWaitValue(TBPAccumTables& aTables, bool aAsPercent, double aValue, double aYearsToWait, double aRate,
                        TBPRetireAccumGroup& aRetirement) {
  TBPAccumGroups& waits = aRetirement.CostToWait();
  TBPAccumGroup* group = waits.FindGroup(aRate);
  if (!group) {
    group = waits.Add(aRate);
    group->Title = Format("The hypothetical cost in the retirement-account-value for deposits that earned %s%% prior "
                          "to retirement.",
                          {TrimmedValue(aRate, 2)});
    group->Description = Format(
        "The account balances at retirement shown above assume the contributions to the retirement plan start "
        "today. If the decision to increase the contribution is delayed, the value at retirement may decrease "
        "substantially. The grid below illustrates the hypothetical loss in the account value if the decision to "
        "start investing is delayed. The illustration assumes the account has a %s pre-retirement rate of return.",
        {TrimmedPercent(aRate, 4)});
    TBPAccumRecord* header = group->Records().Add();
    header->SetValues("Years to Wait", true, -1);
    for (const TPaycheckContribColumn* column : aTables.Client.Columns())
      header->Values().Add(-1, column->DisplayText())->FootNote = column->Footnote;
  }
  TBPAccumRecords& records = group->Records();
  TBPAccumRecord* record = nullptr;
  for (TBPAccumRecord* row : records)
    if (!row->IsHeader && std::fabs(row->RecordValue - aYearsToWait) < 1e-4) record = row;
  if (!record) {
    record = records.Add();
    record->SetValues(YearsText(aYearsToWait), false, aYearsToWait);
  }
  std::string text;
  if (aValue < 0) text = "N/A";
  else if (aAsPercent) text = Format("%.2n%%", {aValue});
  else text = Format(MoneyOrNumberFormat(records.IndexOf(record) == 1), {aValue});
  record->Values().Add(aValue, text);
}

void SetAnnualIncrease(const TBPPaycheckOptions& aOptions, TCashContribDepositInc& aIncrease, double aFactor) {
  if (!(aFactor > 0)) return;
  aIncrease.SetMethod(sadimIncContribValue);
  aIncrease.SetIncPercent(RoundToDecimals(aFactor * aOptions.AnnualIncPercent, 4));
  aIncrease.SetIncLimitMethod(saditYears);
  aIncrease.SetIncYears(aOptions.IncContribForYears ? aOptions.NumYearsIncContrib : 99);
  aIncrease.SetHasMaxContrib(aOptions.AutoIncHasMaxContrib);
  aIncrease.SetMaxContrib(aOptions.AutoIncMaxContrib);
}

std::string YearsText(double aYears) {
  const double whole = std::floor(aYears + 1e-9);
  const double fraction = aYears - whole;
  std::string text = whole > 0 ? TrimmedValue(whole, 0) : std::string();
  if (std::fabs(fraction - 0.5) <= 0.01) text += "½";
  else if (fraction > 1e-6) text += "." + std::to_string(static_cast<int>(std::floor(fraction * 10 + 1e-6)));
  text += " Years";
  if (whole <= 1) text.pop_back();
  return text;
}

}  // namespace kivu
