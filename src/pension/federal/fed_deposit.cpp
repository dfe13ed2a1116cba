#include "pension/federal/fed_deposit.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "pension/federal/fed_rate_data.h"
#include "pension/federal/fed_rate_files.h"
#include "pension/federal_account.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// Nondeduction FERS service counts only through 1988.
TDateTime FERSNondeductionEnd() { return EncodeDate(1988, 12, 31); }
// Unpaid CSRS refunded service ending before this date still counts in the
// annuity, which is then reduced actuarially.
TDateTime RedepositRuleChangeDate() { return EncodeDate(1991, 3, 1); }

// CSRS present value factors by whole age at retirement, for the actuarial
// reduction of an annuity whose refunded service was not redeposited: the
// figures of data/federal/csrs_present_value_factors.txt, built in. The
// built-in table is checked by the tests; one that does not read is a fault
// of the build.
const std::map<int, double>& CSRSPresentValueFactors() {
  static const std::map<int, double> factors = [] {
    std::map<int, double> f;
    std::string error;
    if (!ReadCSRSPresentValueFactorTable(CSRSPresentValueFactorsText(), f, error)) throw std::logic_error(error);
    return f;
  }();
  return factors;
}

}  // namespace

double CSRSPresentValueFactorAt(int aAge) {
  const auto& factors = CSRSPresentValueFactors();
  const auto found = factors.find(aAge);
  return found == factors.end() ? -1 : found->second;
}

// ---- base ----

void TFedBaseDeposit::Assign(const TFedBaseDeposit& aSource) {
  if (&aSource == this) return;
  FActive = aSource.FActive;
  FStartDate = aSource.FStartDate;
  FEndDate = aSource.FEndDate;
  FInitialAmount = aSource.FInitialAmount;
  FDepositDate = aSource.FDepositDate;
  FDepositMade = aSource.FDepositMade;
  FCalcMode = aSource.FCalcMode;
  FRates = aSource.FRates;
  FDirty = true;
}

void TFedBaseDeposit::SetInitialAmount(Currency aValue) {
  if (std::fabs((aValue - FInitialAmount).ToDouble()) <= 0.00999999999) return;
  FInitialAmount = aValue;
  Changed();
}

void TFedBaseDeposit::Changed() {
  FDirty = true;
  FFedAct.Changed();
}

double TFedBaseDeposit::InterstOnDeposit() { CalcIfDirty(); return FInterest.ToDouble(); }
double TFedBaseDeposit::TotalDeposit() { CalcIfDirty(); return (FInitialAmount + FInterest).ToDouble(); }
TFedDurRec TFedBaseDeposit::DepositYOS() { CalcIfDirty(); return FDuration; }
double TFedBaseDeposit::QualifingYOS() { CalcIfDirty(); return FQualifying; }
double TFedBaseDeposit::CreditingYOS() { CalcIfDirty(); return FCrediting; }
TFedDurRec TFedBaseDeposit::QualifyingService() { CalcIfDirty(); return FQualifyingService; }
TFedDurRec TFedBaseDeposit::CreditingService() { CalcIfDirty(); return FCreditingService; }
TFedDurRec TFedBaseDeposit::RetireYOSWithoutDeposit() { CalcIfDirty(); return FRetireYOSWithout; }
TFedDurRec TFedBaseDeposit::RetireYOSWithDeposit() {
  CalcIfDirty();
  return FRetireYOSWithout + FCreditingService;
}
bool TFedBaseDeposit::HasErrors() { CalcIfDirty(); return !FErrorMsg.empty(); }
std::string TFedBaseDeposit::ErrorMsg() { CalcIfDirty(); return FErrorMsg; }

bool TFedBaseDeposit::IsCSRS() const { return FFedAct.IsCSRSPlan(); }

TDateTime TFedBaseDeposit::RetireDate() const {
  TRetirePersonBase* person = FFedAct.Person();
  return person ? std::trunc(person->RetireDate()) : 0;
}

TDateTime TFedBaseDeposit::PaymentDate() const { return FDepositDate > 0 ? FDepositDate : RetireDate(); }

TDateTime TFedBaseDeposit::InterestEndDate() { return PaymentDate(); }

std::string TFedBaseDeposit::Validate() {
  if (!FActive) return {};
  TRetirePersonBase* person = FFedAct.Person();
  const TDateTime minDate = person ? GetMinDateFromDOB(person->DOB()) : 0;
  const TDateTime maxDate = person ? person->DOE() : 0;
  const TDateTime paid = PaymentDate();
  if (FStartDate <= 0) return "The Start Date must be entered.";
  if (FStartDate < minDate) return Format("The Start Date is before minimum date of %s.", {DateToStr(minDate)});
  if (FStartDate >= maxDate) return Format("The Start Date must be before the maximum date (%s).", {DateToStr(maxDate)});
  if (FEndDate <= 0) return "The End Date must be entered.";
  if (FEndDate >= maxDate) return Format("The End Date must be before the maximum date (%s).", {DateToStr(maxDate)});
  if (FStartDate >= FEndDate) return "The End Date must be after Start Date.";
  if (FEndDate > paid) return "The Deposit Date must be on or after the End Date.";
  if (paid > RetireDate())
    return Format("The Deposit Date must be before the maximum date (%s).", {DateToStr(RetireDate())});
  return {};
}

void TFedBaseDeposit::CountUpTo(TDateTime aLimit, double& aYears, TFedDurRec& aService) const {
  if (FEndDate <= aLimit) {
    aYears = FYears;
    aService = FDuration;
  } else if (FStartDate < aLimit) {
    aYears = RoundToDecimals(CalculateYears(FStartDate, aLimit), 4);
    aService = TFedDurRec::ServiceBetween(aLimit, FStartDate);
  } else {
    aYears = 0;
    aService = {};
  }
}

void TFedBaseDeposit::Calc() {
  FDirty = false;
  FErrorMsg = Validate();
  FInterest = Currency();
  FYears = 0;
  FDuration = {};
  FQualifying = FCrediting = 0;
  FQualifyingService = FCreditingService = {};
  FRetireYOSWithout = {};
  if (!FActive || !FErrorMsg.empty()) return;
  FYears = RoundToDecimals(CalculateYears(FStartDate, FEndDate), 4);
  FRetireYOSWithout = FFedAct.ServiceAtSeparation();
  FDuration = TFedDurRec::ServiceBetween(FEndDate, FStartDate);
  FInterest = FedDepositInterest(FInitialAmount, InterestStartDate(), InterestEndDate(), FRates);
}

// ---- deposit ----

bool TFedDeposit::EarlyService() const { return EndDate() < FedDepositRuleChangeDate(); }

TDateTime TFedDeposit::InterestStartDate() { return std::trunc((StartDate() + EndDate()) / 2); }

void TFedDeposit::Calc() {
  FRates.EarlyRules = IsCSRS() && EarlyService();
  TFedBaseDeposit::Calc();
  FNeeded = InitialAmount() + FInterest;
  if (!Active() || !FErrorMsg.empty()) return;
  if (IsCSRS()) {
    // Unpaid later service counts for eligibility only; unpaid earlier
    // service counts in full, the annuity bearing the 10 % reduction.
    FQualifying = FYears;
    FQualifyingService = FDuration;
    if (!CalcPenalty() || EarlyService()) {
      FCrediting = FYears;
      FCreditingService = FDuration;
    }
  } else if (!CalcPenalty()) {
    CountUpTo(FERSNondeductionEnd(), FQualifying, FQualifyingService);
    FCrediting = FQualifying;
    FCreditingService = FQualifyingService;
  }
}

// ---- redeposit ----

void TFedRedeposit::Assign(const TFedBaseDeposit& aSource) {
  TFedBaseDeposit::Assign(aSource);
  if (auto* source = dynamic_cast<const TFedRedeposit*>(&aSource)) FRefundDate = source->FRefundDate;
}

bool TFedRedeposit::EarlyService() const { return EndDate() < RedepositRuleChangeDate(); }

std::string TFedRedeposit::Validate() {
  std::string error = TFedBaseDeposit::Validate();
  if (!error.empty() || !Active()) return error;
  if (FRefundDate <= 0) return "The Refund Date must be entered.";
  if (FRefundDate < EndDate()) return "The Refund Date must be on/after End Date.";
  if (FRefundDate >= RetireDate())
    return Format("The Refund Date must be before the retirement date (%s).", {DateToStr(RetireDate())});
  return {};
}

void TFedRedeposit::Calc() {
  FRates.EarlyRules = IsCSRS() && FRefundDate > 0 && FRefundDate < FedDepositRuleChangeDate();
  TFedBaseDeposit::Calc();
  FFactor = 0;
  FNeeded = InitialAmount() + FInterest;
  if (!Active() || !FErrorMsg.empty()) return;
  if (!CalcPenalty()) {
    FQualifying = FCrediting = FYears;
    FQualifyingService = FCreditingService = FDuration;
    return;
  }
  if (!IsCSRS()) return;
  // Refunded CSRS service counts for eligibility even unpaid; in the annuity
  // only when it ended before March 1991, which reduces the annuity.
  FQualifying = FYears;
  FQualifyingService = FDuration;
  if (!EarlyService()) return;
  FCrediting = FYears;
  FCreditingService = FDuration;
  TRetirePersonBase* person = FFedAct.Person();
  FFactor = CSRSPresentValueFactorAt(person ? static_cast<int>(std::trunc(person->RetireAgeDbl())) : 0);
}

}  // namespace kivu
