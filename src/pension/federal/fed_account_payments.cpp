// The federal account's payments: the FERS and CSRS cost-of-living rules,
// the changes at 62 and the account's notations.
#include <algorithm>
#include <cmath>

#include "model/accounts/act_notations.h"
#include "pension/federal/fed_deposit.h"
#include "pension/federal/fed_retire_rules.h"
#include "pension/federal/fed_supplemental.h"
#include "pension/federal_account.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }
TDateTime Day(TDateTime aDate) { return std::trunc(aDate); }

}  // namespace

// ---- payments ----

std::string TFederalAccount::RetireCOLADescrip() const {
  if (IsFERS())
    return "If Consumer Price Index for Workers (CPI-W) is less than 2%, the COLA matches CPI-W, otherwise the COLA "
           "is 1% less than CPI-W but not less than 2%.";
  return "The COLA matches the Consumer Price for Workers (CPI-W) index.";
}

Currency TFederalAccount::ApplyCOLA(int aYear, int aMonth, TDateTime /*aDate*/, double /*aPaymentPercent*/,
                                    double /*aClientAge*/, Currency aCurrentValue, Currency /*aBaseValue*/) {
  TRetirePersonBase* person = Person();
  if (aMonth != 1 || !person) return aCurrentValue;
  const int retireYear = person->RetireYear();
  const int retireMonth = person->RetireMonth();
  const double cpi = person->RetireCOLA();
  double rate;
  if (IsFERS()) {
    // Regular FERS retirees get no COLA before 62; the first one after is
    // prorated, as is every other member's first one after retiring.
    const bool regular = FEEType == fetRegular;
    const int lastYearWithout = regular ? person->BirthYear() + 62 : retireYear;
    if (aYear <= lastYearWithout) return aCurrentValue;
    const int fromMonth = regular ? person->BirthMonth() : retireMonth;
    const double factor = aYear == lastYearWithout + 1 ? (12 - fromMonth) / 12.0 : 1;
    rate = FERSCOLARate(cpi) * factor;
  } else {
    if (aYear <= retireYear) return aCurrentValue;
    rate = cpi / 100;
    if (aYear == retireYear + 1) rate *= (12 - retireMonth) / 12.0;
  }
  return Cents(aCurrentValue.ToDouble() * (1 + rate));
}

double TFederalAccount::SteadyPayChangeAge() const {
  return FHasAge62Reduction ? 62 : TDBAccount::SteadyPayChangeAge();
}

Currency TFederalAccount::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  Currency amount = TDBAccount::RequestFunds(aMonth, aPercentTaxable);
  aPercentTaxable = 1;
  if (!FHasAge62Reduction || aMonth.PersonAge < 62 || amount <= Currency()) return amount;
  TRetirePersonBase* person = Person();
  bool applied = false;
  if (FIsOffsetPlan) {
    double offset = FAge62OffsetValue.ToDouble();
    if (TDBActBaseOption* option = ActiveOption(); option && !option->IsPrimary())
      offset = MoneyRound(option->PercentOfPrimary() * offset / 100);
    const int n = aMonth.Year - (person ? person->BirthYear() : 0) - 62;
    if (n > 0) offset *= std::pow(FOffsetCOLAFactor, n);
    if (offset > 0) {
      amount = std::max(Currency(), Cents(amount.ToDouble() - offset));
      applied = true;
    }
  }
  if (MilitaryCreditEndsAt62()) {
    amount = Cents(amount.ToDouble() * FMilitaryAt62Factor);
    applied = applied || FMilitaryAt62Factor != 1;
  }
  if (applied) {
    TActRetireMonths& rows = ActiveOptionRows();
    if (rows.Count() > 0) rows.Last().SetDistNoBalanceAdj(rartRequired, amount);
  }
  return amount;
}

// ---- unpaid deposits and redeposits ----

void TFederalAccount::DoAfterCalculateValue() {
  TDBAccount::DoAfterCalculateValue();
  FDepositNote.clear();
  FRedepositNote.clear();
  TDBActPrimaryOption* primary = PrimaryOption();
  if (!IsCSRSPlan() || !primary) return;
  const std::string optionName = primary->Name().empty() ? std::string("annuity") : primary->Name();
  const auto reduce = [&](double aMonthly) {
    const Currency before = primary->AnnualValue();
    primary->SetMonthlyValue(std::max(Currency(), primary->MonthlyValue() - Cents(aMonthly)));
    return std::pair{before, primary->AnnualValue()};
  };
  if (FDeposit->Active() && FDeposit->CalcPenalty() && FDeposit->EarlyService() && !FDeposit->HasErrors()) {
    const Currency needed = FDeposit->DepositNeededAtRetire();
    const double monthly = MoneyRound(needed.ToDouble() / 12 * 0.1);
    const auto [before, after] = reduce(monthly);
    FDepositNote = Format("The CSRS Deposit was not made resulting in the %s being reduced annually by %.0m (which "
                             "is 10%% of the estimated deposit of %.0m due at retirement; a reduction from %.0m to "
                             "%.0m).",
                             {optionName, Currency(12 * monthly), needed, before, after});
  }
  if (FRedeposit->Active() && FRedeposit->CalcPenalty() && FRedeposit->EarlyService() && !FRedeposit->HasErrors()) {
    const double factor = FRedeposit->CSRSPresentValueFactor();
    TRetirePersonBase* person = Person();
    if (factor > 0) {
      const Currency needed = FRedeposit->RedepositNeededAtRetire();
      // A present value factor is the sum that funds an annuity of $1 a
      // month (5 CFR 831.2202), so the amount due over the factor is the
      // monthly reduction.
      const double monthly = MoneyRound(needed.ToDouble() / factor);
      const auto [before, after] = reduce(monthly);
      FRedepositNote = Format("The CSRS Redeposit was not made resulting in the %s being reduced annually by %.0m "
                               "(which is calculated by taking the estimated Redeposit value at retirement of %.0m and "
                               "dividing it by the CSRS Present Value Factor at retirment of %g; a reduction from %.0m "
                               "to %.0m).",
                               {optionName, Currency(12 * monthly), needed, factor, before, after});
    } else {
      FRedepositNote = Format("Unable to calculate the reduction from the Redeposit not begin made: the retirement "
                               "age of %d was out of the CSRS Present Value Factor range.",
                               {person ? static_cast<int>(std::trunc(person->RetireAgeDbl())) : 0});
    }
  }
}

// ---- notations ----

void TFederalAccount::UpdateNotations() {
  TDBAccount::UpdateNotations();
  TRetirePersonBase* person = Person();
  if (!person) return;
  TRetireActNotations& notes = Notations();
  if (!FDepositNote.empty()) notes.AddNotation(kFedDepositNotation, FDepositNote);
  if (!FRedepositNote.empty()) notes.AddNotation(kFedRedepositNotation, FRedepositNote);
  // The supplement's own calculation may have run before this one cleared
  // the notes.
  if (FSupplemental && !FSupplemental->Dirty() && !FSupplemental->InactiveNote().empty())
    notes.AddNotation(kFedSupplementNotation, FSupplemental->InactiveNote());
  if (TDBActBaseOption* option = ActiveOption(); option && option->SpousePercent() <= 0)
    notes.AddNotation(kFedSurvivorLossNotation,
                      "Warning: When electing a retirement option with no income for the spouse, the spouse will "
                      "also lose life and health insurance at the death of the civil service employee.");
  const TDateTime retire = person->RetireDate();
  if (FFedBenefitStartDate > 0 && Day(retire) < Day(FFedBenefitStartDate))
    notes.AddNotation(kFedLaterStartNotation,
                      Format("The monthly income from %s begins in %s.",
                             {Plan() ? Plan()->PlanShortName() : std::string(),
                              FormatDateTime("mmmm, yyyy", FFedBenefitStartDate)}));
  const TDateTime at57Month = EncodeDate(person->BirthYear() + 57, person->BirthMonth(), 1);
  const TDateTime mandatory20 = LastDayOfMonth(std::max(DateAtQualifyingYOS(20), at57Month));
  switch (FEEType) {
    case fetFirefighter:
    case fetLawEnforecement:
      if (person->RetireYOS() > 20 && retire > CalculateDateOfRetire(person->DOB(), 57, person->BirthMonth()))
        notes.AddNotation(kFedMandatoryAgeNotation,
                          "Warning: The mandatory retirement age for Firefighters Law Enforcement Officers is age "
                          "57, or anytime after age 57, upon reaching 20 years covered service.");
      break;
    case fetATC:
      if (retire > mandatory20)
        notes.AddNotation(kFedMandatoryAgeNotation,
                          "Warning: The mandatory retirement age for Air Traffice Controllers is age 57, or anytime "
                          "after age 57, upon reaching 20 years covered service.");
      break;
    case fetCBPO:
      if (person->DOE() > CBPOChangeDate() && retire > LastDayOfMonth(std::min(FAge60Date, mandatory20)))
        notes.AddNotation(kFedMandatoryAgeNotation,
                          "Warning: The mandatory retirement age for Customs and Border Patrol is age 57, or anytime "
                          "after age 57, upon reaching 20 years covered service (but not to exceed age 60).");
      break;
    default:
      break;
  }
}

}  // namespace kivu
