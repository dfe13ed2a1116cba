#include "calculators/batch/model/bp_contrib_scenarios.h"

#include <algorithm>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_batch_calc.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/model/bp_rounding.h"
#include "paycheck/paycheck.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// Columns closer than this hold the same contributions.
constexpr double kSameColumn = 0.1;

// A percent kept in four decimals, a hair below so that it never exceeds the
// dollars it stands for.
double PercentBelow(double aPercent) { return RoundToDecimals(aPercent - 0.00005, 4); }

std::string ScenarioText(const TBPPaycheckOptions& aOptions, double aValue, bool aOffset) {
  const std::string text =
      aOptions.ContribMethod == ecmDollar ? Format("%m", {aValue}) : Format("%.2f%%", {aValue});
  return aOffset ? "+" + text : text;
}

double ApplyValueAction(TBPContribValueAction aAction, double aValue) {
  switch (aAction) {
    case bpcvaRound: return bp::RoundContrib(aValue, 0);
    case pbcvaRoundUp: return bp::CeilContrib(aValue, 0);
    case bpcvaLeave: break;
  }
  return aValue;
}

struct TScenarioBuilder {
  const TBPPaycheckOptions& Options;
  TBPClient& Client;
  double CurrPreTax = 0;
  double CurrRoth = 0;
  bool WithRoth = false;

  // Adds the scenario of value v when no column holds it yet.
  TPaycheckContribColumn* AddScenario(const std::string& aText, double aValue, const TContribShares& aShares,
                                      TBPPaycheckType aType) {
    double preTax = aValue * aShares.PreTax + CurrPreTax;
    double roth = aValue * aShares.Roth + CurrRoth;
    preTax = ApplyValueAction(Options.ContribValueAction, preTax);
    if (WithRoth) roth = ApplyValueAction(Options.ContribValueAction, roth);
    TPaycheckContribColumns& columns = Client.Columns();
    if (columns.IndexOfContribs(preTax, roth, kSameColumn) >= 0) return nullptr;
    return columns.Add(aText, aValue, preTax, roth, aType);
  }
};

TBPPaycheckOptions& PaycheckOptions(const TBatchCalcContext& aContext) { return aContext.PayLayout->Paycheck(); }

bool PreTaxAct(TBPAutoIncAct aAct) { return aAct == bpaiaBoth || aAct == bpaiaPreTax; }
bool RothAct(TBPAutoIncAct aAct) { return aAct == bpaiaBoth || aAct == bpaiaRoth; }

void BuildOffsetColumns(const TBPReportLayout& aLayout, TPaycheck& aPaycheck, TBPClient& aClient) {
  const TBPPaycheckOptions& options = aLayout.Paycheck();
  const bool percent = options.ContribMethod == ecmPercent;
  TScenarioBuilder builder{options, aClient};
  builder.WithRoth = aClient.RothIncludeProj;
  builder.CurrPreTax = percent ? aPaycheck.TSAPercentCalc() : aPaycheck.TSADollarCalc().ToDouble();
  if (builder.WithRoth)
    builder.CurrRoth = percent ? aPaycheck.RothTSAPercentCalc() : aPaycheck.RothTSADollarCalc().ToDouble();
  TContribShares shares;
  if (options.RothAct.Include) shares = SplitIncrease(aLayout, aClient, builder.CurrRoth, builder.CurrPreTax);

  TPaycheckContribColumns& columns = aClient.Columns();
  columns.Add(kCurrentText, 0, builder.CurrPreTax, builder.CurrRoth, bpptCurrent);
  std::vector<double> values = options.ContribValues;
  std::sort(values.begin(), values.end());
  for (double value : values) builder.AddScenario(ScenarioText(options, value, true), value, shares, bpptNormal);

  if (options.HideContribsAboveQuickMax) {
    const double maximum = QuickMaxValue(aLayout, aPaycheck);
    for (int i = columns.Count() - 1; i >= 0; --i) {
      const TPaycheckContribColumn& column = *columns.Items(i);
      if (column.TotalContrib() <= maximum) continue;
      // The current column stays when the layout shows it even above the maximum.
      const bool removable = column.CheckType() == bpptNormal || column.CheckType() == bpptIncrease ||
                             (column.CheckType() == bpptCurrent && !options.ShowCurrentContribEvenIfAboveQuickMax);
      if (removable) columns.Delete(i);
    }
  }

  if (options.ShowAnnualIncrease) {
    TBatchCalcContext context;
    context.PayLayout = &aLayout;
    const double preTax = builder.CurrPreTax + (IncludePreTaxAutoInc(context, false, aClient) ? options.ImmediateInc : 0);
    const double roth = builder.WithRoth
                            ? builder.CurrRoth + (IncludeRothAutoInc(context, false, aClient) ? options.ImmediateInc : 0)
                            : 0;
    columns.Add(kAutoIncText, options.ImmediateInc, preTax, roth, bpptIncrease);
  }

  if (options.ShowMaxContrib) {
    const double maximum = QuickMaxValue(aLayout, aPaycheck);
    const bool room = columns.Count() == 0 || maximum > columns.Items(columns.Count() - 1)->TotalContrib();
    if (room) {
      const int same = columns.IndexOf(maximum, kSameColumn);
      if (same >= 0) columns.Delete(same);
      if (builder.WithRoth && options.RothAct.GetInfFundOption(aClient.Age(), aClient.AnnualIncome) == bpraicoAddValue)
        shares = TContribShares{0.5, 0.5};
      const double addition = QuickMaxAddition(aLayout, aPaycheck, builder.WithRoth);
      builder.AddScenario(kQuickMaxText, addition, shares, bpptMax);
    }
  }
}

void BuildAbsoluteColumns(const TBPReportLayout& aLayout, TPaycheck& aPaycheck, TBPClient& aClient) {
  if (aClient.RothIncludeProj) throw EKIVUException(kAbsoluteWithRothError);
  const TBPPaycheckOptions& options = aLayout.Paycheck();
  const bool percent = options.ContribMethod == ecmPercent;
  TPaycheckContribColumns& columns = aClient.Columns();
  for (double value : options.ContribValues) columns.Add(ScenarioText(options, value, false), value, value, 0, bpptNormal);
  columns.Sort();

  const double current = percent ? aPaycheck.TSAPercentCalc() : aPaycheck.TSADollarCalc().ToDouble();
  if (options.ShowCurrentContrib) {
    const int same = columns.IndexOf(current, kSameColumn);
    if (same >= 0) columns.Delete(same);
    columns.Insert(0, kCurrentText, current, 0, bpptCurrent);
    if (options.HideLowerValuePaychecks)
      for (int i = columns.Count() - 1; i >= 0; --i)
        if (columns.Items(i)->PreTaxValue() < current) columns.Delete(i);
  }

  if ((options.HideContribsAboveQuickMax || options.ShowMaxContrib) && aPaycheck.Income() > Currency()) {
    const double maximum = QuickMaxValue(aLayout, aPaycheck);
    if (options.HideContribsAboveQuickMax)
      for (int i = columns.Count() - 1; i >= 0; --i)
        if (columns.Items(i)->CheckType() == bpptNormal && columns.Items(i)->TotalContrib() > maximum)
          columns.Delete(i);
    if (options.ShowMaxContrib) {
      const int same = columns.IndexOf(maximum, kSameColumn);
      if (same >= 0) columns.Delete(same);
      int at = columns.Count();
      for (int i = 0; i < columns.Count(); ++i)
        if (columns.Items(i)->PreTaxValue() > maximum) {
          at = i;
          break;
        }
      columns.Insert(at, kQuickMaxText, maximum, 0, bpptMax);
    }
  }
}

}  // namespace

TContribShares SplitIncrease(const TBPReportLayout& aLayout, const TBPClient& aClient, double aCurrRoth,
                             double aCurrPreTax) {
  if (!aClient.RothIncludeProj) return {1, 0};
  TBPProportionalIncOption proportional = bppioPreTax;
  const TBPRothActIncContribOption option =
      aLayout.Paycheck().RothAct.GetInfFundOption(aClient.Age(), aClient.AnnualIncome,
                                                  proportional);
  switch (option) {
    case bpraicoSplitValue: return {0.5, 0.5};
    case bpraicoAddValue: return {1, 1};
    case bpraicoRothOnly: return {0, 1};
    case bpraicoPreTaxOnly: return {1, 0};
    case bpraicoProportional: {
      const double total = aCurrPreTax + aCurrRoth;
      if (total > 0) {
        const double preTax = aCurrPreTax / total;
        return {preTax, 1 - preTax};
      }
      switch (proportional) {
        case bppioPreTax: return {1, 0};
        case bppioRoth: return {0, 1};
        case bppioEven: return {0.5, 0.5};
      }
      break;
    }
  }
  return {1, 0};
}

double ContribBasePay(TPaycheck& aPaycheck) {
  double pay = aPaycheck.Income().ToDouble();
  const TEmployer* employer = aPaycheck.Employer();
  if (employer && employer->AddIncomeSubjectToRetCont() && aPaycheck.AddIncome() > Currency())
    pay += aPaycheck.AddIncome().ToDouble();
  return pay;
}

double QuickMaxValue(const TBPReportLayout& aLayout, TPaycheck& aPaycheck) {
  const double dollars = aPaycheck.GetMACDollars(eptTSA, Currency(), false, true, 0).ToDouble();
  if (aLayout.Paycheck().ContribMethod != ecmPercent) return dollars;
  const double pay = ContribBasePay(aPaycheck);
  if (pay <= 0) return 0;
  return PercentBelow(RoundToDecimals(dollars / pay, 4) * 100);
}

double QuickMaxAddition(const TBPReportLayout& aLayout, TPaycheck& aPaycheck, bool aWithRoth) {
  const double pay = ContribBasePay(aPaycheck);
  if (pay <= 0) return 0;
  double room = aPaycheck.GetMACDollars(eptTSA, Currency(), false, true, 0).ToDouble() -
                aPaycheck.TSADollarCalc().ToDouble();
  if (aWithRoth) room -= aPaycheck.RothTSADollarCalc().ToDouble();
  if (aLayout.Paycheck().ContribMethod == ecmPercent) return PercentBelow(std::min(room / pay, 1.0) * 100);
  return MoneyRound(room);
}

void BuildContribColumns(const TBPReportLayout& aLayout, TPaycheck& aPaycheck, TBPClient& aClient) {
  aClient.Columns().Clear();
  if (aLayout.Paycheck().ContribValueType() == bpcvtOffset) BuildOffsetColumns(aLayout, aPaycheck, aClient);
  else BuildAbsoluteColumns(aLayout, aPaycheck, aClient);
}

bool IncludePreTaxAutoInc(const TBatchCalcContext& aContext, bool aGapContext, const TBPClient& aClient) {
  const TBPPaycheckOptions& options = PaycheckOptions(aContext);
  if (!aGapContext)
    return (options.ShowAnnualIncrease && PreTaxAct(options.AutoIncAct)) ||
           (options.AutoIncAct == bpaiaRoth && !aClient.RothIncludeProj && options.AutoIncPreTaxActIfNoRoth);
  const TBatchGapReportLayout& gap = *aContext.GapLayout;
  const TBPAutoIncAct act = gap.PropAutoInc().AutoIncAct;
  return gap.IncludeAutoIncSolutions &&
         (PreTaxAct(act) || (act == bpaiaRoth && aClient.RothIncludeProj && options.AutoIncPreTaxActIfNoRoth &&
                             aClient.CurrRothTSAPercent == 0));
}

bool IncludeRothAutoInc(const TBatchCalcContext& aContext, bool aGapContext, const TBPClient& aClient) {
  if (!aGapContext) {
    const TBPPaycheckOptions& options = PaycheckOptions(aContext);
    return aClient.RothIncludeProj && options.ShowAnnualIncrease && RothAct(options.AutoIncAct);
  }
  const TBatchGapReportLayout& gap = *aContext.GapLayout;
  if (!gap.IncludeAutoIncSolutions || !aClient.RothIncludeProj || !RothAct(gap.PropAutoInc().AutoIncAct)) return false;
  return !(aClient.CurrRothTSAPercent == 0 && gap.AutoIncOnlyPreTaxIfNoRothContrib);
}

bool AutoIncApplies(const TBatchCalcContext& aContext, bool aGapContext, const TRetireActAutoInc& aAutoInc,
                    double aCurrentPercent) {
  if (aAutoInc.Method != sadimIncContribValue) return false;
  if (aAutoInc.HasMaxContrib && !(aAutoInc.MaxContribPercent > aCurrentPercent)) return false;
  if (aGapContext) return aContext.GapLayout && aContext.GapLayout->CurrPayAllowAutoInc;
  const TBPPaycheckOptions& options = PaycheckOptions(aContext);
  return options.AllowAutoIncOnCurrContrib && options.ContribMethod == ecmPercent;
}

std::string AutoIncDescription(const TBPReportLayout& aLayout, const TRetireActAutoInc& aAutoInc) {
  if (aLayout.Paycheck().ContribMethod != ecmPercent || aAutoInc.Method != sadimIncContribValue)
    return ": Description Unavailable.";
  std::string text = Format("increase by %s with each raise", {TrimmedPercent(aAutoInc.IncPercent, 2)});
  if (aAutoInc.LimitMethod == saditMaxIncrease)
    text = Format("%s, with a maximum increase of %s.", {text, TrimmedPercent(aAutoInc.MaxIncPercent, 4)});
  else
    text = Format("%s for %s years.", {text, std::to_string(aAutoInc.IncYears)});
  if (aAutoInc.HasMaxContrib)
    text = Format("%s The maximum contribution is %s.", {text, TrimmedPercent(aAutoInc.MaxContribPercent, 4)});
  return text;
}

}  // namespace kivu
