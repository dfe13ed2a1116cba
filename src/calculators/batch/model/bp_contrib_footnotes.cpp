#include "calculators/batch/model/bp_contrib_footnotes.h"

#include <vector>

#include "calculators/batch/model/bp_batch_calc.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_contrib_scenarios.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "engine/retire_calcs.h"
#include "model/person/retire_person_base.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_rules.h"

namespace kivu {

namespace {

constexpr const char* kAddIncomePrefix = "Additional Income is ";

// " 2, 4, and 6" or " 2, 4, 6 and 8": the numbers, the last joined by ", and"
// when fewer than three paychecks carry the income, else by " and".
std::string NumberList(const std::vector<int>& aNumbers, int aWithIncome) {
  std::string text;
  for (int number : aNumbers) text += Format(" %d,", {number});
  if (!text.empty()) text.pop_back();
  const std::size_t last = text.rfind(',');
  if (last != std::string::npos) text.replace(last, 1, aWithIncome < 3 ? ", and" : " and");
  return text;
}

// Money with its cents: the warning names exact amounts.
std::string Money(Currency aValue) { return Format("%m", {aValue}); }

}  // namespace

std::string GetAddIncomeFootnote(const TEmployer& aEmployer) {
  const int n = aEmployer.PayPerYear();
  const int k = aEmployer.CountActiveAddIncome();
  auto every = [&](int aFirst) {
    for (int i = aFirst; i <= n; i += 2)
      if (!aEmployer.GetAddIncomeCheckActive(i)) return false;
    return true;
  };
  if (n > 0 && n % 2 == 0 && k == n / 2) {
    if (every(2)) return "Additional Income is paid only in the even paychecks during a calendar year.";
    if (every(1)) return "Additional Income is paid only in the odd paychecks during a calendar year.";
  } else if (k == 1) {
    int paid = 1;
    for (int i = 1; i <= n; ++i)
      if (aEmployer.GetAddIncomeCheckActive(i)) {
        paid = i;
        break;
      }
    return Format("Additional Income is only paid out in the %s paycheck (of %d paychecks) of the calendar year.",
                  {NumberToOrdinalWord(paid), n});
  } else if (k == n - 1) {
    int unpaid = 1;
    for (int i = 1; i <= n; ++i)
      if (!aEmployer.GetAddIncomeCheckActive(i)) {
        unpaid = i;
        break;
      }
    return Format("Additional Income is paid out in all paychecks except the %s paycheck (of %d paychecks) of the "
                  "calendar year.",
                  {NumberToOrdinalWord(unpaid), n});
  }
  const bool listPaid = k < n / 2.0;
  std::vector<int> numbers;
  for (int i = 1; i <= n; ++i)
    if (aEmployer.GetAddIncomeCheckActive(i) == listPaid) numbers.push_back(i);
  const std::string list = NumberList(numbers, k);
  if (listPaid)
    return Format("%spaid %d times per year, in paycheck numbers%s in the calendar year.", {kAddIncomePrefix, k, list});
  return Format("%spaid %d times per year, in all paychecks in the calendar year except paychecks numbered%s.",
                {kAddIncomePrefix, k, list});
}

std::string QuickMaxFootnote(const std::string& aFundName, double aCOLARate) {
  return Format("\"%s\" is the maximum allowable contribution per calendar year. %s limits are indexed at %s per "
                "year in %.0m increments.",
                {kQuickMaxText, aFundName, TrimmedPercent(aCOLARate, 4), 500.0});
}

std::string CurrentContribFootnote(const TBatchCalcContext& aContext, TBPClient& aClient) {
  const TBPReportLayout& layout = *aContext.PayLayout;
  const bool preTax = AutoIncApplies(aContext, false, aClient.PreTaxAutoInc(), aClient.CurrTSAPercent);
  const bool roth =
      aClient.RothIncludeProj && AutoIncApplies(aContext, false, aClient.RothAutoInc(), aClient.CurrRothTSAPercent);
  const std::string preTaxText = AutoIncDescription(layout, aClient.PreTaxAutoInc());
  const std::string rothText = AutoIncDescription(layout, aClient.RothAutoInc());
  if (preTax && roth) {
    if (aClient.PreTaxAutoInc().ValuesMatch(aClient.RothAutoInc()))
      return "The pre-tax and Roth contributions " + preTaxText;
    return "The pre-tax contributions " + preTaxText + " The Roth contributions " + rothText;
  }
  if (preTax) return "The pre-tax contributions " + preTaxText;
  if (roth) return "The Roth contributions " + rothText;
  return {};
}

void BuildSubMatchingWarning(const TBatchCalcContext& aContext, TRetireCalcs& aCalcs, TPaycheck& aPaycheck,
                             TBPClient& aClient) {
  aClient.SubMatchingWarning.clear();
  const TBPPaycheckOptions& options = aContext.PayLayout->Paycheck();
  TEmployer* employer = aPaycheck.Employer();
  if (!options.ShowSubMatchingWarning || !employer) return;
  double combined = 0, preTaxMatch = 0, rothMatch = 0;
  employer->TSA().MatchingMaxPercent(aPaycheck.RetireSysIncome().ToDouble(), aCalcs.Client().CurrentYOS(), combined,
                                     preTaxMatch, rothMatch);
  const TPayContribConfig preTaxConfig = aPaycheck.TSAContribConfig(), rothConfig = aPaycheck.RothTSAContribConfig();
  const double preTaxValue = aPaycheck.TSAValue(), rothValue = aPaycheck.RothTSAValue();
  const TEEContribMethod preTaxMethod = aPaycheck.TSAContribMethod(), rothMethod = aPaycheck.RothTSAContribMethod();
  const double preTax = aPaycheck.TSAPercentCalc(), roth = aPaycheck.RothTSAPercentCalc();
  const Currency oldEmployer = aPaycheck.EmployerTSACalc();
  const bool rothShown = aPaycheck.EmployerShows(TERHiddenFields::kTSARoth);

  auto setPercent = [&](bool aRoth, double aPercent) {
    if (aRoth) {
      aPaycheck.SetRothTSAContribConfig(pccPercent);
      aPaycheck.SetRothTSAPercent(aPercent);
    } else {
      aPaycheck.SetTSAContribConfig(pccPercent);
      aPaycheck.SetTSAPercent(aPercent);
    }
  };
  std::string text;
  if (combined > 0) {
    if (combined > preTax + roth) {
      setPercent(false, combined - roth);
      text = Format("You may not be taking full advantage of your employer match. Increasing your pre-tax "
                    "contribution to %s (%s) ",
                    {TrimmedPercent(combined - roth, 4), Money(aPaycheck.TSADollarCalc())});
    }
  } else {
    const bool lowPreTax = preTax < preTaxMatch;
    const bool lowRoth = rothShown && roth < rothMatch;
    if (lowPreTax || roth < rothMatch) {
      text = "You may not be taking full advantage of your employer match. Increasing your ";
      if (lowPreTax) setPercent(false, preTaxMatch);
      if (lowRoth) setPercent(true, rothMatch);
      if (lowPreTax) {
        text += Format("pre-tax contribution to %s (%s) ",
                       {TrimmedPercent(preTaxMatch, 4), Money(aPaycheck.TSADollarCalc())});
        if (lowRoth) text += "and ";
      }
      if (lowRoth)
        text += Format("Roth contribution to %s (%s) ",
                       {TrimmedPercent(rothMatch, 4), Money(aPaycheck.RothTSADollarCalc())});
    }
  }
  if (!text.empty()) {
    const Currency newEmployer = aPaycheck.EmployerTSACalc();
    if ((newEmployer - oldEmployer).ToDouble() > 1) {
      text += Format("would increase your employer's contribution from %s to %s (an increase of %s) per paycheck. "
                     "Your net-take home pay would be reduced to %s.",
                     {Money(oldEmployer), Money(newEmployer), Money(newEmployer - oldEmployer),
                      Money(aPaycheck.NetPay())});
      aClient.SubMatchingWarning = text;
    }
  }
  aPaycheck.SetTSAContribConfig(preTaxConfig);
  aPaycheck.SetRothTSAContribConfig(rothConfig);
  if (preTaxMethod == ecmPercent) aPaycheck.SetTSAPercent(preTaxValue);
  else aPaycheck.SetTSADollar(Currency(preTaxValue));
  if (rothMethod == ecmPercent) aPaycheck.SetRothTSAPercent(rothValue);
  else aPaycheck.SetRothTSADollar(Currency(rothValue));
}

}  // namespace kivu
