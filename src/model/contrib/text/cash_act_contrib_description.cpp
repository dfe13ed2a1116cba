#include "model/contrib/text/cash_act_contrib_description.h"

#include <cmath>

#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/accounts/retire_account.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/person/retire_person_base.h"
#include "shared/amount_texts.h"
#include "shared/program_constants.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

bool Differ(double a, double b) { return std::fabs(a - b) > 0.0001; }

std::string P(int aDecimals, double aValue) { return TrimmedPercent(aValue, aDecimals); }
std::string D(double aValue) { return TrimmedDollar(aValue); }

std::string CountWord(int aCount) {
  if (aCount == 1) return "once";
  if (aCount == 2) return "twice";
  if (aCount >= 3 && aCount <= 100) return std::string(kNumberWords[static_cast<size_t>(aCount - 1)]) + " times";
  return std::to_string(aCount) + " times";
}

// The plan a clause describes.
struct TSentence {
  const ICashActContrib& Contrib;
  int OwnerPayPerYear;
  double Pm;
  bool RothSide;
  bool IsPreTax;
  bool OtherMax;

  std::string Clause(TRetireActDepMethod aMethod, double aValue, bool aFirst) const {
    const bool mand = aFirst && Pm > 0;
    std::string text = mand ? "Contributes a mandatory " + P(4, Pm) + " " : std::string();
    if (aMethod == radmMaximum) {
      if (mand) text += "and";
      else if (aFirst) text = "Contributes";
      std::string suffix;
      if (RothSide && OtherMax)
        text += " " + P(2, IsPreTax ? aValue : 100 - aValue) + " of";
      else if (RothSide)
        suffix = std::string(" (after ") + (IsPreTax ? "Roth" : "pre-tax") + " contributions)";
      return text + " the maximum allowable contribution" + suffix;
    }
    if (aValue > 0) {
      if (mand) text = Trim(text) + ", and an additional elective ";
      else if (aFirst) text = "Contributes ";
      text += (aMethod == radmDollar ? D(aValue) : P(4, aValue)) + " ";
      if (aMethod == radmPercentOfPay) return text + (aFirst ? "of gross pay" : "of pay");
      const int deposits = Contrib.SavingsDepositsPerYear();
      if (deposits > 0 && OwnerPayPerYear > 0 && deposits != OwnerPayPerYear)
        return text + CountWord(deposits) + " per year";
      return text + "per paycheck";
    }
    // A mandatory part alone ends at its percent.
    if (mand) return TrimRight(text);
    return aFirst ? "No contributions are made" : "stop making contributions to the account";
  }
};

}  // namespace

std::string GetCashActContribDescription(TRetireAccount* aAccount) {
  if (!aAccount) return {};
  const ICashActContrib* contrib = Supports<ICashActContrib>(aAccount);
  if (!contrib) return {};
  const TRetirePersonBase* owner = aAccount->Person();
  return GetCashActContribDescription(*contrib, owner ? owner->PayPerYear() : 0);
}

std::string GetCashActContribDescription(const ICashActContrib& aContrib, int aOwnerPayPerYear) {
  // Step 1: the current plan.
  const TRetireActDepMethod m = aContrib.ContribMethod();
  const double v = m == radmPercentOfPay ? aContrib.ContribPercent()
                   : m == radmDollar     ? aContrib.ContribPerPaycheck().ToDouble()
                                         : aContrib.MaxContribSharePercent();
  const double pm = aContrib.MandatoryContribPercent();

  // Step 2: the target, from the first scheduled change when there is one.
  const TCashContribDepositInc* ownInc = aContrib.DepositInc();
  const TCustomContribConfig* custom = aContrib.CustomContribs();
  double tYears = 0;
  TRetireActDepMethod tMethod = m;
  double tPercent = aContrib.ContribPercent();
  double tDollar = aContrib.ContribPerPaycheck().ToDouble();
  const TCashContribDepositInc* tInc = ownInc;
  if (ownInc && ownInc->Method() == sadimCustomize && custom && custom->Events().Count() > 0) {
    const TContribChangeEvent& first = *custom->Events().Items(0);
    tYears = first.Years();
    tMethod = first.ContribMethod();
    tPercent = first.PercentContrib();
    tDollar = first.DollarContrib().ToDouble();
    tInc = &first.IncInfo();
  }
  const bool rothSide = aContrib.DCPlanHasRothAct();
  const double tValue = tMethod == radmPercentOfPay ? tPercent
                        : tMethod == radmDollar     ? tDollar
                                                    : (rothSide ? aContrib.DCPreTaxPercentOfMax() : 0);
  const TSentence sentence{aContrib, aOwnerPayPerYear, pm, rothSide,
                           rothSide && aContrib.IsPreTaxOfRothPair(), rothSide && aContrib.RothPairOtherUsesMaximum()};

  // Step 3: the increase.
  double incAmount = 0;
  const TSavingsActDepIncMethod incMethod = tInc ? tInc->Method() : sadimNone;
  if (incMethod == sadimIncContribValue)
    incAmount = tMethod == radmPercentOfPay ? tInc->IncPercent()
                : tMethod == radmDollar     ? tInc->IncDollar().ToDouble()
                                            : 0;
  else if (incMethod == sadimIncContribPercent)
    incAmount = tInc->IncPercentage();
  const bool hasInc = incAmount > 0 &&
                      (tInc->IncLimitMethod() == saditYears ? tInc->IncYears() > 0 : tInc->MaxIncValue() > 0);

  // Step 5: the sentence.
  const bool hasChange = tYears > 0 && (m != tMethod || Differ(tValue, v) || hasInc);
  std::string text = hasChange ? sentence.Clause(m, v, true) : sentence.Clause(tMethod, tValue, true);
  bool verbAdded = false;
  const bool increaseFollows = tMethod != radmMaximum && hasInc;
  if (hasChange) {
    text += ", and in " + (tYears == 1 ? std::string("a") : TrimmedValue(tYears, 4)) + " year" +
            (tYears == 1 ? "" : "s");
    std::string verb;
    if (tMethod != radmMaximum && tMethod == m && Differ(tValue, v)) {
      if (tValue > v) verb = "increase";
      else if (tValue > 0) verb = "decrease";
    } else if (tMethod != radmMaximum && v > 0 && Differ(tValue, v)) {
      verb = "change";
    }
    if (!verb.empty()) {
      text += " " + verb + " the contributions to " + sentence.Clause(tMethod, tValue, false);
      verbAdded = true;
    } else if (!increaseFollows) {
      // Say what the change does rather than stop after its years.
      if (tMethod == radmMaximum)
        text += " change the contributions to " + Trim(sentence.Clause(tMethod, tValue, false));
      else if (tValue <= 0)
        text += " " + sentence.Clause(tMethod, 0, false);
      else
        text += " change the contributions to " + sentence.Clause(tMethod, tValue, false);
      verbAdded = true;
    }
  }
  if (increaseFollows) {
    text += tYears == 0 ? " and" : (verbAdded ? ", then" : "");
    const std::string elective = pm > 0 ? "elective " : "";
    text += incMethod == sadimIncContribValue ? " increases the value of the " + elective + "contribution by"
                                              : " increases the " + elective + "contribution by";
    if (incMethod == sadimIncContribPercent || tMethod == radmPercentOfPay)
      text += " " + P(4, incAmount);
    else
      text += " " + D(incAmount) + " per paycheck";
    if (tInc->IncLimitMethod() == saditYears) {
      text += tInc->IncYears() == 1 ? std::string(" with the next raise")
                                    : " with the next " + std::to_string(tInc->IncYears()) + " raises";
    } else {
      text += " with each raise";
      if (tInc->MaxIncValue() > 0)
        text += ", with the contribution not increasing more than " +
                (tMethod == radmDollar         ? D(tInc->MaxIncValue())
                 : tMethod == radmPercentOfPay ? P(2, tInc->MaxIncValue())
                                               : std::string("<error>"));
    }
  }
  text += ".";
  if (tInc && tInc->HasMaxContrib() && tInc->MaxContrib() > 0)
    text += " The contribution will not exceed " +
            (tMethod == radmPercentOfPay ? P(2, tInc->MaxContrib())
             : tMethod == radmDollar     ? D(tInc->MaxContrib())
                                         : std::string("<error>")) +
            ".";
  return text;
}

}  // namespace kivu
