#include "gap_core/input/fed_plan_rules.h"

#include <algorithm>
#include <cmath>

#include "pension/db_act_options.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal/fed_deposit.h"
#include "pension/federal/fed_sick_leave.h"
#include "pension/federal/fed_supplemental.h"
#include "pension/federal_account.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr const char* kNA = "N/A";

std::string Money0(Currency aValue) { return Format("%.0m", {aValue}); }
std::string Money0(double aValue) { return Format("%.0m", {aValue}); }
std::string Whole(double aValue) { return Format("%.0n", {aValue}); }
std::string DateText(TDateTime aDate) { return aDate > 0 ? DateToStr(aDate) : std::string(kNA); }
std::string ServiceText(const TFedDurRec& aService) {
  return Format("%dy %dm %dd", {aService.year, static_cast<int>(aService.month), static_cast<int>(aService.day)});
}
TDateTime DayOf(std::optional<TDateTime> aDate) { return aDate ? std::floor(*aDate) : 0; }
// A stored choice outside its range counts as the first.
int Choice(std::optional<int> aValue, int aHigh) {
  const int v = aValue.value_or(0);
  return v < 0 || v > aHigh ? 0 : v;
}

}  // namespace

// ---- lists ----

std::vector<std::pair<std::string, int>> FedRetireTypeItems(int aEmployeeType) {
  std::vector<std::pair<std::string, int>> items = {{"Regular", frtRegular},
                                                    {"Voluntary Early Retirement Authority (VERA)", frtOptionalGovtOffer},
                                                    {"Voluntary Separation Incentive Payment (VSIP)", frtOptionalElective}};
  if (aEmployeeType != fetRegular) items.emplace_back("Mandatory", frtMandatory);
  return items;
}

int FedRetireTypeFor(int aEmployeeType, int aStoredRetireType) {
  return aEmployeeType == fetRegular && aStoredRetireType == frtMandatory ? frtRegular : aStoredRetireType;
}

double FedDistStartAge(TDateTime aDOB, double aAge) {
  if (aAge <= 0 || aDOB <= 0) return 0;
  return CalculateAge(LastDayOfMonthInt(CalculateDate(aDOB, aAge)), aDOB);
}

TDateTime FedFERSTransferDate(std::optional<TDateTime> aTransferDate, TDateTime aServiceComputationDate) {
  if (aTransferDate && *aTransferDate > 0 && *aTransferDate >= aServiceComputationDate) return std::floor(*aTransferDate);
  return aServiceComputationDate;
}

std::string FedHourlyRateText(TFederalAccount& aAct) { return Format("%m  ", {aAct.AnnualLeave().CurrHourlyRate()}); }

// ---- inputs of the windows ----

void AssignFedDeposit(const TFedDepositInputs& aInputs, TFedBaseDeposit& aDeposit) {
  aDeposit.SetActive(aInputs.Active);
  aDeposit.SetStartDate(DayOf(aInputs.StartDate));
  aDeposit.SetEndDate(DayOf(aInputs.EndDate));
  aDeposit.SetInitialAmount(Currency(aInputs.Amount));
  aDeposit.SetDepositDate(DayOf(aInputs.DepositDate));
  aDeposit.SetDepositMade(aInputs.DepositMade);
  const int method = aInputs.RORMethod.value_or(0);
  aDeposit.SetRORMethod(method == fdrmCustom ? fdrmCustom : fdrm20YearAvg);
  aDeposit.SetCustomROR(aInputs.CustomROR);
  if (auto* redeposit = dynamic_cast<TFedRedeposit*>(&aDeposit)) redeposit->SetRefundDate(DayOf(aInputs.RefundDate));
}

void AssignFedSickLeave(const TFedSickLeaveInputs& aInputs, TFederalAccount& aAct) {
  TFedSickLeaveBalance& s = aAct.SickLeave();
  s.SetIsPostalEmployee(aInputs.VAorPostalWorker);
  s.SetHoursPerWeek(aInputs.HoursPerPeriod);
  s.SetCurrentHoursSaved(static_cast<std::int32_t>(std::lround(std::max(0.0, aInputs.HoursSaved))));
}

void AssignCSRSOffset(const TCSRSOffsetInputs& aInputs, TCSRSOffset& aOffset) {
  aOffset.SetOffsetDate(DayOf(aInputs.OffsetDate));
  aOffset.SetSSAge62(Currency(aInputs.SSAge62));
  aOffset.SetOffsetSSAge62(Currency(aInputs.SSAge62WithoutOffset));
  aOffset.SetUseCustomInflation(aInputs.OverrideInflation);
  aOffset.SetSSCustomInflation(aInputs.Inflation);
}

// ---- the values the page hands to the account ----

void AssignFedPlanValues(const TPlanPageFederal& v, TDateTime aServiceComputationDate, TFederalAccount& aAct) {
  aAct.SetEEType(static_cast<TFedEmployeeType>(Choice(v.EmployeeType, fetMilitaryReserveTech)));
  aAct.SetRetireType(static_cast<TFedRetireType>(Choice(v.RetireType, frtMandatory)));
  aAct.SetCBPOOptOut(v.CBPOOptOut);
  aAct.SetCBPOHiredPre2008(v.CBPOHiredPre2008);
  aAct.SetCBPOYOSBefore2008(v.CBPOYOSBefore2008);
  aAct.SetHas40SSQuarters(v.Has40SSQuarters);
  // Vision 100 is an air traffic controller's; another type never qualifies.
  aAct.ATCVision100().SetQualified(aAct.EEType() == fetATC && v.ATCQualified);
  aAct.ATCVision100().SetYears(v.ATCYears);
  aAct.ATCVision100().SetMonths(v.ATCMonths);
  aAct.SetMilitarySvcUnpurchased(v.MilitaryIncluded ? v.MilitaryUnpurchased : 0);
  aAct.SetMilitarySvcPurchased(v.MilitaryIncluded ? v.MilitaryPurchased : 0);
  TFedAnnualLeave& leave = aAct.AnnualLeave();
  leave.SetActive(v.AnnualLeave);
  leave.SetHoursAtRetire(v.AnnualLeaveHours);
  leave.SetHourlyMethod(static_cast<std::uint8_t>(v.HourlyRateMethod == 1 ? 1 : 0));
  leave.SetCurrHourlyRate(Currency(v.HourlyRate));
  if (aAct.IsFERS()) {
    aAct.SetFERSTransferMethod(v.FERSTransferred ? ftmDate : ftmNone);
    if (v.FERSTransferred)
      aAct.SetFERSTransferDate(FedFERSTransferDate(v.FERSTransferDate, std::floor(aServiceComputationDate)));
    TFedSupplemental& supplement = aAct.Supplemental();
    supplement.SetSSAge62Method(v.SSAge62Entered ? 1 : 0);
    if (v.SSAge62Entered) supplement.SetSSAge62Value(Currency(v.SSAge62Value));
    supplement.SetHasCOLA(v.SupplementHasCOLA);
  }
  AssignFedSickLeave(v.SickLeave, aAct);
  AssignFedDeposit(v.Deposit, aAct.Deposit());
  AssignFedDeposit(v.Redeposit, aAct.Redeposit());
  if (aAct.IsCSRSOffset()) AssignCSRSOffset(v.Offset, aAct.CSRSOffset());
  aAct.SetDistStartMethod(static_cast<TFedDistStartMethod>(Choice(v.DistStartMethod, fdsmSpecificAge)));
  if (TRetirePersonBase* p = aAct.Person()) aAct.SetDistStartAge(FedDistStartAge(p->DOB(), v.DistStartAge));
}

// ---- the service lines ----

namespace {
TFederalAccount* FederalDBAccount(TRetirePerson& aPerson) {
  TDBAccount* db = aPerson.DBAct();
  if (!db || !db->DBPlan() || !db->DBPlan()->IsFederalPlan()) return nullptr;
  return dynamic_cast<TFederalAccount*>(db);
}
std::string DepositLine(TFedBaseDeposit& aDeposit) {
  return aDeposit.HasErrors() ? std::string(kNA) : aDeposit.DepositYOS().GetShortText();
}
}  // namespace

TFedServiceTexts FedServiceTexts(TRetirePerson& aPerson) {
  TFedServiceTexts t;
  TFederalAccount* act = FederalDBAccount(aPerson);
  if (!act) return t;
  if (act->IsCSRSOffset()) t.CSRSOffset = Money0(act->CSRSOffset().OffsetValue());
  t.SickLeave = act->GetSickLeaveServiceAtRetire().GetDescription(0);
  t.Deposit = DepositLine(act->Deposit());
  t.Redeposit = DepositLine(act->Redeposit());
  return t;
}

// ---- the retirement-age options ----

namespace {

// Puts back what the options table changes, whatever happens while it is filled.
class TRetireOptionsGuard {
public:
  TRetireOptionsGuard(TRetirePerson& aPerson, TFederalAccount& aAct, int aStartMethod)
      : FPerson(aPerson), FAct(aAct), FStartMethod(aStartMethod) {}
  TRetireOptionsGuard(const TRetireOptionsGuard&) = delete;
  TRetireOptionsGuard& operator=(const TRetireOptionsGuard&) = delete;
  void Remember() {
    FAge = FPerson.RetireAgeInt();
    FMonth = FPerson.RetireMonth();
    FRemembered = true;
  }
  ~TRetireOptionsGuard() {
    try {
      if (FRemembered) {
        FPerson.SetRetireAgeInt(FAge);
        FPerson.SetRetireMonth(FMonth);
        FPerson.Invalidate();
      }
    } catch (...) {  // the person's own stored values: never out of range
    }
    FAct.SetCalcingRetireOptions(false);
    FAct.SetDistStartMethod(static_cast<TFedDistStartMethod>(Choice(FStartMethod, fdsmSpecificAge)));
  }

private:
  TRetirePerson& FPerson;
  TFederalAccount& FAct;
  int FStartMethod;
  bool FRemembered = false;
  int FAge = 0;
  int FMonth = 1;
};

void FillColumn(TRetirePerson& aPerson, TFederalAccount& aAct, std::array<std::string, kFedOptionRows>& aColumn,
                bool aWithPenalty) {
  aColumn[0] = GetYearsDescription(aPerson.RetireAgeDbl());
  aColumn[1] = DateText(aPerson.RetireDate());
  aColumn[2] = ServiceText(aAct.GetQualifyingService());
  aColumn[3] = ServiceText(aAct.GetCreditingService());
  if (!aAct.GetRetireAllowed()) return;
  aColumn[4] = GetYearsDescription(aAct.GetBenefitStartAge().ToDouble());
  aColumn[5] = DateText(aAct.GetBenefitStartDate());
  const TDBActBaseOption* primary = aAct.PrimaryOption();
  aColumn[6] = primary ? Money0(primary->MonthlyValue()) : std::string(kNA);
  if (aWithPenalty) aColumn[7] = Money0(aAct.EarlyRetire().PenaltyValue().ToDouble() / 12);
}

}  // namespace

TFedRetireOptions FedRetireOptions(TRetirePerson& aPerson, TFederalAccount* aAct, int aStartMethod,
                                   double aStartAge) {
  TFedRetireOptions r;
  for (auto& column : r.Values) column.fill(kNA);
  if (!aAct || !(aPerson.DOB() < aPerson.DOE())) return r;
  TRetireOptionsGuard guard(aPerson, *aAct, aStartMethod);
  r.Allowed = aAct->GetRetireAllowed();
  r.StartMethodEnabled = r.Allowed;
  r.StartAgeEnabled = r.Allowed && aAct->DistStartMethod() == fdsmSpecificAge;
  if (!r.Allowed) {
    r.RequirementText = aAct->EarlyRetire().Descrip();
    return r;
  }
  aAct->SetDistStartMethod(static_cast<TFedDistStartMethod>(Choice(aStartMethod, fdsmSpecificAge)));
  aAct->SetDistStartAge(FedDistStartAge(aPerson.DOB(), aStartAge));
  r.StartAgeEnabled = aAct->DistStartMethod() == fdsmSpecificAge;
  FillColumn(aPerson, *aAct, r.Values[focCurrent], true);
  if (Date() > aAct->GetNormalRetireDate()) return r;
  aAct->SetCalcingRetireOptions(true);
  guard.Remember();
  const TDateTime noPenalty = aAct->GetNoPenaltyRetireDate();
  const TDateTime early = aAct->GetEarlyRetireDate();
  aPerson.SetRetireAgeInt(99);
  if (noPenalty > 0) {
    aPerson.SetRetireDate(noPenalty);
    aAct->SetDistStartMethod(fdsmNoPenaltyAge);
    FillColumn(aPerson, *aAct, r.Values[focNoPenalty], false);
    r.Values[focNoPenalty][7] = kNA;
  }
  if (noPenalty == 0 || noPenalty > early) {
    aPerson.SetRetireDate(early);
    aAct->SetDistStartMethod(fdsmEarliest);
    FillColumn(aPerson, *aAct, r.Values[focEarliest], true);
  }
  return r;
}

// ---- the deposit and redeposit windows ----

std::string FedDepositTitle(bool aFERS, bool aRedeposit) {
  const std::string plan = aFERS ? "FERS" : "CSRS";
  return aRedeposit ? Format("%s Redeposit", {plan}) : plan + " Deposit";
}

std::vector<std::string> FedDepositNotes(bool aFERS, bool aRedeposit, const std::string& aRepaymentCaption) {
  if (aRedeposit) {
    std::vector<std::string> notes = {"The redeposit is not required."};
    if (!aFERS) notes.emplace_back("The annuity computation is actuarily reduced if the refund plus interest is not redeposited.");
    notes.push_back(Format("Leave \"%s\" Blank to Use Retirement Date.", {aRepaymentCaption}));
    return notes;
  }
  if (aFERS)
    return {"A deposit made on or after January 1, 1989 is not allowed and will not be credited.",
            "A deposit made prior to January 1, 1989 will be credited for eligibility and annuity computation.  If no "
            "deposit is made by this date, no credit for eligibility nor annuity computation will occur."};
  return {"For deposit service with an end date prior to October 1, 1982, a penalty of 10% of the amount due at "
          "retirement will be assessed.",
          "If a deposit with an end date that is on or after October 1, 1982, a deposit must occur prior to retirement "
          "for the service to be creditable."};
}

namespace {

struct TComparisonValues {
  double Crediting = 0;
  Currency Monthly, Annual, Lifetime;
  TDateTime NormalDate = 0;
};

TComparisonValues ReadComparison(TFederalAccount& aAct) {
  TComparisonValues c;
  c.Crediting = aAct.CreditingValue();
  if (const TDBActBaseOption* option = aAct.ActiveOption()) {
    c.Monthly = option->MonthlyValue();
    c.Annual = option->AnnualValue();
  }
  c.Lifetime = aAct.GetLifetimeIncome(aAct.ActiveOptionIdx());
  c.NormalDate = aAct.GetNormalRetireDate();
  return c;
}

std::string Percent(double aValue) { return FormatFloat("0.####", aValue) + "%"; }

// The deposit object's own reading of DepositMade comes back in every case.
class TCalcModeGuard {
public:
  explicit TCalcModeGuard(TFedBaseDeposit& aDeposit) : FDeposit(aDeposit) {}
  TCalcModeGuard(const TCalcModeGuard&) = delete;
  TCalcModeGuard& operator=(const TCalcModeGuard&) = delete;
  ~TCalcModeGuard() { FDeposit.SetCalcMode(fdcmNormal); }

private:
  TFedBaseDeposit& FDeposit;
};

TFedDepositComparison Compare(TFederalAccount& aAct, TFedBaseDeposit& aDeposit) {
  TCalcModeGuard guard(aDeposit);
  aDeposit.SetCalcMode(fdcmNeverCalc);
  const TComparisonValues without = ReadComparison(aAct);
  aDeposit.SetCalcMode(fdcmAlwaysCalc);
  const TComparisonValues with = ReadComparison(aAct);
  TFedDepositComparison r;
  r.Cells[0] = {Percent(without.Crediting), Percent(with.Crediting), Percent(with.Crediting - without.Crediting)};
  auto money = [](Currency a, Currency b) { return std::array<std::string, 3>{Money0(a), Money0(b), Money0(b - a)}; };
  r.Cells[1] = money(without.Monthly, with.Monthly);
  r.Cells[2] = money(without.Annual, with.Annual);
  r.Cells[3] = money(without.Lifetime, with.Lifetime);
  r.Cells[4] = {DateText(without.NormalDate), DateText(with.NormalDate), ""};
  return r;
}

}  // namespace

TFedDepositView FedDepositView(TFederalAccount& aAct, TFedBaseDeposit& aDeposit, bool aRedeposit) {
  TFedDepositView v;
  for (auto& row : v.Comparison.Cells) row.fill(kNA);
  if (aDeposit.HasErrors()) {
    v.HasErrors = true;
    v.ErrorMsg = aDeposit.ErrorMsg();
    return v;
  }
  v.CustomRate = aDeposit.RORMethod() == fdrmCustom;
  v.InterestGroup = aRedeposit || (aDeposit.Active() && !aDeposit.DepositMade());
  if (auto* deposit = dynamic_cast<TFedDeposit*>(&aDeposit)) v.NeededAtRetire = Money0(deposit->DepositNeededAtRetire());
  v.ServiceWithout = aDeposit.RetireYOSWithoutDeposit().GetShortText();
  v.Service = aDeposit.DepositYOS().GetShortText();
  v.ServiceTotal = aDeposit.RetireYOSWithDeposit().GetShortText();
  v.Initial = Money0(aDeposit.InitialAmount());
  v.Interest = Money0(aDeposit.InterstOnDeposit());
  v.Total = Money0(aDeposit.TotalDeposit());
  v.Comparison = Compare(aAct, aDeposit);
  return v;
}

// ---- the CSRS offset window ----

TCSRSOffsetView CSRSOffsetView(TFederalAccount* aAct) {
  TCSRSOffsetView v;
  if (!aAct || !aAct->IsCSRSOffset()) return v;
  TCSRSOffset& o = aAct->CSRSOffset();
  v.Applies = true;
  v.SSAge62 = Money0(o.SSAge62());
  v.OffsetSS = Money0(o.OffsetSSAge62());
  v.Method1 = Money0(o.Method1Result());
  v.Years = Format("%d", {o.OffsetSSYears()});
  v.Method2 = Money0(o.Method2Result());
  v.Offset = Money0(o.OffsetValue());
  return v;
}

// ---- the unused sick leave window ----

TFedSickLeaveView FedSickLeaveView(TFederalAccount& aAct) {
  const TFedSickLeaveBalance& s = aAct.SickLeave();
  TFedSickLeaveView v;
  v.Periods = Whole(s.BiWeeksUntilRetire());
  v.Credited = Whole(s.HoursSavedAtRetire());
  v.HoursAtRetire = Whole(s.TotalRetireHours());
  v.HoursPerYear = Whole(s.HoursPerYear());
  v.AddedTime = TFedSickLeave::Instance().SickTime(s.TotalRetireHours()).GetDescription(1);
  return v;
}

}  // namespace kivu
