#include "pension/retire_person/retire_person.h"

#include <algorithm>

#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "pension/federal_account.h"
#include "pension/pension_plan_source.h"
#include "pension/social_security_act.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/model_helpers.h"
#include "plans/plan/pension_plan.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

// Service counted from dates of employment before this day is not dated.
constexpr TDateTime kFirstDatedEmployment = 14611;  // 1 January 1940

bool IsFederalPlanID(int aPlanID) { return aPlanID == 439 || aPlanID == 440 || aPlanID == 441; }

}  // namespace

TRetirePerson::TRetirePerson(IRetirePersonManager* aActMgr, TClientSpouse aClientSpouse,
                             const TLifeExpectancyValues* aLifeValues)
    : TRetirePersonBase(aActMgr, aClientSpouse, aLifeValues),
      FPensionAccounts(std::make_unique<TPensionAccounts>()) {
  FSocialSecurity = std::make_unique<TSocialSecurityAct>(AccountMgr(), this);
}

TRetirePerson::~TRetirePerson() {
  FPensionAccounts.reset();
  FSocialSecurity.reset();
  FDBAct = nullptr;
  FDCAct = nullptr;
  FPensionAct.reset();
}

TRetireActMgr* TRetirePerson::AccountMgr() const { return dynamic_cast<TRetireActMgr*>(ActMgr()); }

void TRetirePerson::AssignTo(TRetirePersonBase& aDest) const {
  TRetirePersonBase::AssignTo(aDest);
  auto* dest = dynamic_cast<TRetirePerson*>(&aDest);
  if (!dest) return;
  dest->FSocialSecurity->AssignSettings(*FSocialSecurity);
  dest->SetPlanID(FPlanID);
  if (FPensionAct && dest->FPensionAct) dest->FPensionAct->Assign(*FPensionAct);
  for (const TPensionAccount* act : *FPensionAccounts) dest->AddPensionAccount(act->PlanID());
  dest->FCurrentYOS = FCurrentYOS;
  dest->FRetireYOS = FRetireYOS;
}

void TRetirePerson::Invalidate() {
  if (ActMgr() && ActMgr()->Updating()) return;
  TRetirePersonBase::Invalidate();
  FSocialSecurity->Invalidate();
  if (FPensionAct) FPensionAct->Invalidate();
}

// ---- plan and accounts ----

TPensionPlanType TRetirePerson::GetPlanType(int aPlanID) {
  if (FOnGetPensionPlanType) {
    bool assigned = false;
    TPensionPlanType type = pptNone;
    FOnGetPensionPlanType(*this, aPlanID, assigned, type);
    if (assigned) return type;
  }
  return LookupPlanType(aPlanID);
}

std::unique_ptr<TPensionAccount> TRetirePerson::CreatePensionAct(int aPlanID, TPensionPlanType aPlanType) {
  if (FOnGetPensionAct) {
    std::unique_ptr<TPensionAccount> act;
    FOnGetPensionAct(*this, aPlanID, aPlanType, act);
    if (act) return act;
  }
  switch (aPlanType) {
    case pptDB:
      if (IsFederalPlanID(aPlanID)) return std::make_unique<TFederalAccount>(AccountMgr(), this);
      return std::make_unique<TDBAccount>(AccountMgr(), this);
    case pptDC:
      return std::make_unique<TDCAccount>(AccountMgr(), this);
    default:
      return nullptr;
  }
}

void TRetirePerson::SetPlanID(int aValue) {
  if (aValue == FPlanID) return;
  FPlanID = aValue;
  FDBAct = nullptr;
  FDCAct = nullptr;
  FPensionAct.reset();
  FPensionActType = GetPlanType(FPlanID);
  FPensionAct = CreatePensionAct(FPlanID, FPensionActType);
  if (FPensionAct && !FPensionAct->Plan()) FPensionAct->SetPlan(GetPensionPlan(FPlanID, FPensionActType));
  if (FPensionAct) {
    if (auto* db = dynamic_cast<TDBAccount*>(FPensionAct.get())) FDBAct = db;
    else FDCAct = dynamic_cast<TDCAccount*>(FPensionAct.get());
    FPensionAct->Initialize();
  }
  PrepareScripts(FPensionAct.get());
}

TPensionAccount* TRetirePerson::AddPensionAccount(int aPlanID) {
  const TPensionPlanType type = GetPlanType(aPlanID);
  std::unique_ptr<TPensionAccount> act = CreatePensionAct(aPlanID, type);
  if (!act) return nullptr;
  if (!act->Plan()) act->SetPlan(GetPensionPlan(aPlanID, type));
  TPensionAccount* added = FPensionAccounts->Add(std::move(act));
  PrepareScripts(added);
  return added;
}

void TRetirePerson::PrepareScripts(TPensionAccount* aPensionAct) {
  if (aPensionAct && aPensionAct->Plan())
    aPensionAct->Plan()->CustomPensionCalcs().AddObjectToScript("Person", this);
  else
    DoAccountChanged();
}

TDBAccount* TRetirePerson::DBAct() const {
  for (TPensionAccount* act : *FPensionAccounts)
    if (act->RunningScript())
      if (auto* db = dynamic_cast<TDBAccount*>(act)) return db;
  return FDBAct;
}

int TRetirePerson::DBActiveOptionIdx() const {
  const TDBAccount* db = DBAct();
  return db ? db->ActiveOptionIdx() : -1;
}

void TRetirePerson::SetDBActiveOptionIdx(int aIndex) {
  if (TDBAccount* db = DBAct(); db && aIndex >= 0) db->SetActiveOptionIdx(aIndex);
}

TDCAccount* TRetirePerson::DCAct() const {
  for (TPensionAccount* act : *FPensionAccounts)
    if (act->RunningScript())
      if (auto* dc = dynamic_cast<TDCAccount*>(act)) return dc;
  return FDCAct;
}

TPensionAccount* TRetirePerson::Pension() const {
  for (TPensionAccount* act : *FPensionAccounts)
    if (act->RunningScript()) return act;
  return FPensionAct.get();
}

bool TRetirePerson::RunningScript() const { return FPensionAct && FPensionAct->RunningScript(); }

bool TRetirePerson::UsingSSModel() const {
  if (ClientSpouse() == csClient) return FSocialSecurity->StartMethod() == sssmScenario;
  const auto* client = dynamic_cast<const TRetirePerson*>(Spouse());
  return HasSpouse() && client && client->FSocialSecurity->StartMethod() == sssmScenario;
}

// ---- years of service ----

double TRetirePerson::CurrYOSAdjust() {
  return FPensionActType != pptNone && FPensionAct ? FPensionAct->CurrYOSAdjust() : 0;
}

double TRetirePerson::RetireYOSAdjust() {
  return FPensionActType != pptNone && FPensionAct ? FPensionAct->RetireYOSAdjust() : 0;
}

double TRetirePerson::QualifyingAdjust() {
  switch (FPensionActType) {
    case pptDB:
      if (FDBAct && !dynamic_cast<TFederalAccount*>(FDBAct)) return FDBAct->AddQualifyingYOS();
      return RetireYOSAdjust();
    case pptDC:
      return RetireYOSAdjust();
    default:
      return 0;
  }
}

double TRetirePerson::CreditingAdjust() {
  switch (FPensionActType) {
    case pptDB:
      if (auto* federal = dynamic_cast<TFederalAccount*>(FDBAct))
        return federal->DepositYOS() + federal->RedepositYOS() + federal->AddCreditingYOS();
      return FDBAct ? FDBAct->AddCreditingYOS() : 0;
    case pptDC:
      return RetireYOSAdjust();
    default:
      return 0;
  }
}

TDateTime TRetirePerson::ServiceEndDate() {
  if (FPensionActType == pptDB && FDBAct) return FDBAct->SeparationDate();
  return RetireDate();
}

TDateTime TRetirePerson::CountingStart() const {
  return YOSMethod() == rymDateYOS ? YOSDate() + 1 : DOE();
}

double TRetirePerson::YearsTo(TDateTime aStart, TDateTime aEnd) const {
  if (PlanHistory().HasHistory()) return PlanHistory().YOSThrough(aEnd);
  return CalculateYears(aStart, aEnd);
}

void TRetirePerson::CheckPlanScriptedEnd() {
  if (NeedsUpdate()) Update();
  if (FPensionAct && FPensionAct->Dirty() && !FPensionAct->Calculating() && FPensionAct->Plan() &&
      FPensionAct->Plan()->ScriptsYOSEndDate())
    FPensionAct->Calculate();
}

double TRetirePerson::RetireYOS() {
  CheckPlanScriptedEnd();
  return FRetireYOS;
}

double TRetirePerson::CurrentYOS() {
  CheckPlanScriptedEnd();
  return FCurrentYOS;
}

void TRetirePerson::UpdateYOS() {
  FCurrentYOS = CalcBaseYOS(yctCurrent) + CurrYOSAdjust();
  FRetireYOS = CalcBaseYOS(yctRetirement) + RetireYOSAdjust();
}

double TRetirePerson::CalcBaseYOS(TYOSCalcType aYOSTime) {
  TDateTime end = ServiceEndDate();
  if (aYOSTime == yctCurrent) end = std::min(end, LastDayOfMonth(Date()));
  if (YOSMethod() == rymDateYOS) {
    if (end <= YOSDate()) return YOSThroughDate();
    return YOSThroughDate() + YearsTo(YOSDate() + 1, end);
  }
  return std::max(YearsTo(DOE(), end), 0.0);
}

double TRetirePerson::YOSBetween(TDateTime aStartDate, TDateTime aEndDate, double aPercent) {
  const TDateTime serviceEnd = ServiceEndDate();
  const TDateTime end = aEndDate < 0 ? serviceEnd : std::min(aEndDate, serviceEnd);
  const TDateTime start = std::max(aStartDate, CountingStart());
  if (start > end) return 0;
  if (PlanHistory().HasHistory()) return PlanHistory().YOSBetween(start, end, aPercent);
  return CalculateYears(start, end);
}

double TRetirePerson::YOSThrough(TDateTime aEndDate, double aPercent) {
  const TDateTime c = std::min(aEndDate, ServiceEndDate());
  double years;
  if (YOSMethod() == rymDateYOS) {
    if (c <= YOSDate()) return std::max(YOSThroughDate(), 0.0);
    years = YOSThroughDate() + YOSBetween(YOSDate() + 1, c, aPercent);
  } else {
    years = YOSBetween(DOE(), c, aPercent);
  }
  return std::max(years, 0.0);
}

double TRetirePerson::AgeAtYOS(double aYOS, double aMaxValue) {
  const double age = CalculateAge(DOB(), DateAtYOS(aYOS));
  return aMaxValue > 0 && age > aMaxValue ? aMaxValue : age;
}

TDateTime TRetirePerson::DateAtYOS(double aYOS) {
  if (DOE() < kFirstDatedEmployment) return 0;
  double rest = aYOS - RetireYOSAdjust();
  if (YOSMethod() == rymDateYOS) rest -= YOSThroughDate();
  if (rest <= 0) return YOSMethod() == rymDateYOS ? YOSDate() : DOE();
  if (PlanHistory().HasHistory()) return PlanHistory().DateAtYOS(rest) - 1;
  return CalculateDate(CountingStart(), rest) - 1;
}

double TRetirePerson::YOSAtAge(double aAge) {
  const TDateTime d = CalculateDate(DOB(), aAge);
  if (ServiceEndDate() <= d) return RetireYOS();
  const TDateTime end = LastDayOfMonth(d);
  if (YOSMethod() == rymDateYOS) {
    if (end < YOSDate()) return YOSThroughDate();
    return RetireYOSAdjust() + YOSThroughDate() + YearsTo(YOSDate() + 1, end);
  }
  if (DOE() >= end) return 0;
  return RetireYOSAdjust() + YearsTo(DOE(), end);
}

double TRetirePerson::AgeAtQualifyingYOS(double aYOS, double aMaxAge, double aQualifyForYOS) {
  const double age = CalculateAge(DOB(), DateForQualifyingYOS(aYOS, aQualifyForYOS));
  return aMaxAge > 0 && age > aMaxAge ? 99 : age;
}

TDateTime TRetirePerson::DateForAgePlusYOS(double aAgePlusYOS, double aPercent) {
  const TDateTime base = YOSMethod() == rymDateYOS ? YOSDate() : DOE();
  double rest = aAgePlusYOS - CalculateAge(DOB(), base);
  if (YOSMethod() == rymDateYOS) rest -= YOSThroughDate();
  if (rest <= 0) return base;
  if (PlanHistory().HasHistory()) return PlanHistory().DateForAgePlusYOS(base, rest, aPercent) - 1;
  // Age and service each grow a year a year.
  return CalculateDate(base, rest / 2) - 1;
}

TDateTime TRetirePerson::DateForAgePlusQualifyingYOS(double aAgePlusYOS, double aQualifyingPercent) {
  return DateForAgePlusYOS(aAgePlusYOS, aQualifyingPercent);
}

TDateTime TRetirePerson::DateForYOSAfterAdjust(double aYOS, double aAdjust, double aPercent) {
  double rest = aYOS - aAdjust;
  if (YOSMethod() == rymDateYOS) {
    rest -= YOSThroughDate();
    if (rest <= 0) return YOSDate() + 1;
  } else if (rest < 0) {
    return DOE();
  }
  if (PlanHistory().HasHistory()) return PlanHistory().DateForYOS(CountingStart(), rest, aPercent) - 1;
  return CalculateDate(CountingStart(), rest) - 1;
}

TDateTime TRetirePerson::DateForQualifyingYOS(double aYOS, double aQualifyingYOS) {
  return DateForYOSAfterAdjust(aYOS, QualifyingAdjust(), aQualifyingYOS);
}

double TRetirePerson::YearsForYOS(double aYOS, double aPercent) {
  const double rest = aYOS - RetireYOSAdjust() - CurrentYOS();
  if (rest <= 0) return 0;
  if (!PlanHistory().HasHistory()) return rest;
  return PlanHistory().YearsForYOS(CountingStart(), rest, aPercent) - 1;
}

double TRetirePerson::YearsForQualifyingYOS(double aYOS, double aQualifyingPercent) {
  return YearsForYOS(aYOS, aQualifyingPercent);
}

double TRetirePerson::AgeAtCreditingYOS(double aYOS, double aMaxAge, double aQualifyForYOS) {
  const double age = CalculateAge(DOB(), DateForCreditingYOS(aYOS, aQualifyForYOS));
  return aMaxAge > 0 && age > aMaxAge ? 99 : age;
}

TDateTime TRetirePerson::DateForAgePlusCreditingYOS(double aAgePlusYOS, double aCreditingPercent) {
  return DateForAgePlusYOS(aAgePlusYOS, aCreditingPercent);
}

TDateTime TRetirePerson::DateForCreditingYOS(double aYOS, double aCreditingYOS) {
  return DateForYOSAfterAdjust(aYOS, CreditingAdjust(), aCreditingYOS);
}

double TRetirePerson::YearsForCreditingYOS(double aYOS, double aCreditingPercent) {
  return YearsForYOS(aYOS, aCreditingPercent);
}

std::unique_ptr<TRetirePersonBase> NewRetirePerson(IRetirePersonManager* aActMgr, TClientSpouse aClientSpouse,
                                                   const TLifeExpectancyValues* aLifeValues) {
  return std::make_unique<TRetirePerson>(aActMgr, aClientSpouse, aLifeValues);
}

// ---- raise description ----

std::string GetRaiseDescrip(TPreRetireRaiseMethod aMethod, double aPercent, TDateTime aStartDate,
                            bool aHadRaiseThisYear) {
  if (aPercent <= 0) return "No raises until retirement.";
  const std::string p = TrimmedPercent(aPercent, 2);
  switch (aMethod) {
    case prrmEveryOtherYear:
      return Format("%s, every other year skipping %s year's raise", {p, aHadRaiseThisYear ? "next" : "this"});
    case prrmEveryThirdYear:
      return Format("%s, every third year with the next raise in %d",
                    {p, static_cast<int>(GetRaiseOffsetYear(prrmEveryThirdYear, aHadRaiseThisYear))});
    case prrmWaitUntilDate:
      if (Date() < aStartDate) return Format("%s per year, but not before %s", {p, DateToStr(aStartDate)});
      return p;
    default:
      return p;
  }
}

}  // namespace kivu
