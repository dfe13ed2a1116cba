#include "pension/federal_account.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/act_notations.h"
#include "pension/federal/fed_annuity_percent.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal/fed_deposit.h"
#include "pension/federal/fegli.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "pension/federal/fed_early_retire.h"
#include "pension/federal/fed_retire_rules.h"
#include "pension/federal/fed_sick_leave.h"
#include "pension/federal/fed_supplemental.h"
#include "model/accounts/retire_act_mgr.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

double Round4(double aValue) { return RoundToDecimals(aValue, 4); }

}  // namespace

TDateTime TFederalAccount::CBPOChangeDate() { return EncodeDate(2008, 7, 6); }

TFederalAccount::TFederalAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson) : TDBAccount(aActMgr, aPerson) {
  RecreateEarlyRetire();
  // The federal COLAs are paid from January (see ApplyCOLA).
  SetOwnCOLAMonth(1);
  TFedSickLeaveBalance::TContext context{[this] { return Person() ? Person()->RetireDate() : 0.0; },
                                         [this] { return IsFERS(); }};
  FSickLeave = std::make_unique<TFedSickLeaveBalance>(context, [this] {
    if (Person()) Person()->Invalidate();
    Changed();
  });
  FATCVision100 = std::make_unique<TFedATCVision100>([this] { Changed(); });
  FAnnualLeave = std::make_unique<TFedAnnualLeave>(aPerson);
  FSupplemental = std::make_unique<TFedSupplemental>(aActMgr, aPerson, *this);
  FOwnOffset = std::make_unique<TCSRSOffset>(*this);
  FCSRSOffset = FOwnOffset.get();
  FDeposit = std::make_unique<TFedDeposit>(*this);
  FRedeposit = std::make_unique<TFedRedeposit>(*this);
  FFEGLI = std::make_unique<TFEGLIClass>();
  FTSPRothAct = std::make_unique<TTSPRothAccount>(aActMgr, aPerson);
  FTSPAct = std::make_unique<TTSPAccount>(aActMgr, aPerson, FTSPRothAct.get());
}

void TFederalAccount::SetPlan(std::unique_ptr<TPensionPlan> aPlan) {
  TDBAccount::SetPlan(std::move(aPlan));
  if (FTSPAct) FTSPAct->SetHasERContrib(IsFERS());
}

void TFederalAccount::AfterBenefitCalculated() {
  TDBAccount::AfterBenefitCalculated();
  if (FTSPAct && FTSPAct->Dirty() && !FTSPAct->Calculating()) FTSPAct->Calculate();
}

double TFederalAccount::DepositYOS() const { return FDeposit->QualifingYOS(); }
double TFederalAccount::RedepositYOS() const { return FRedeposit->QualifingYOS(); }
TFedDurRec TFederalAccount::DepositService() const { return FDeposit->CreditingService(); }
TFedDurRec TFederalAccount::RedepositService() const { return FRedeposit->CreditingService(); }
TFedDurRec TFederalAccount::DepositQualifyingService() const { return FDeposit->QualifyingService(); }
TFedDurRec TFederalAccount::RedepositQualifyingService() const { return FRedeposit->QualifyingService(); }

void TFederalAccount::SetCSRSOffset(IFedOffsetSource* aSource) {
  FCSRSOffset = aSource ? aSource : FOwnOffset.get();
  Changed();
}

void TFederalAccount::Changed() {
  TDBAccount::Changed();
  // The periods' service and validation depend on the retirement date.
  if (FDeposit) FDeposit->MarkDirty();
  if (FRedeposit) FRedeposit->MarkDirty();
  if (FSupplemental) FSupplemental->Invalidate();
}

void TFederalAccount::Invalidate() {
  TDBAccount::Invalidate();
  if (FDeposit) FDeposit->MarkDirty();
  if (FRedeposit) FRedeposit->MarkDirty();
  if (FSupplemental) FSupplemental->Invalidate();
}

TFederalAccount::~TFederalAccount() = default;

std::unique_ptr<TDBEarlyRetire> TFederalAccount::EarlyRetireClass() { return std::make_unique<TFedEarlyRetire>(this); }

void TFederalAccount::AssignTo(TPersistent& aDest) const {
  TDBAccount::AssignTo(aDest);
  auto* dest = dynamic_cast<TFederalAccount*>(&aDest);
  if (!dest) return;
  FSupplemental->AssignTo(*dest->FSupplemental);
  dest->FEEType = FEEType;
  dest->FRetireType = FRetireType;
  dest->FHas40SSQuarters = FHas40SSQuarters;
  dest->FFERSTransferMethod = FFERSTransferMethod;
  dest->FFERSTransferDate = FFERSTransferDate;
  dest->FMilitarySvcUnpurchased = FMilitarySvcUnpurchased;
  dest->FMilitarySvcPurchased = FMilitarySvcPurchased;
  dest->FDistStartMethod = FDistStartMethod;
  dest->FDistStartAge = FDistStartAge;
  dest->FCBPOOptOut = FCBPOOptOut;
  dest->FCBPOHiredPre2008 = FCBPOHiredPre2008;
  dest->FCBPOYOSBefore2008 = FCBPOYOSBefore2008;
  dest->FIncludeSickLeave = FIncludeSickLeave;
  dest->FCalcingRetireOptions = FCalcingRetireOptions;
  dest->FOwnOffset->Assign(*FOwnOffset);
  dest->FDeposit->Assign(*FDeposit);
  dest->FRedeposit->Assign(*FRedeposit);
  *dest->FFEGLI = *FFEGLI;
  dest->FTSPAct->Assign(*FTSPAct);
  dest->FCSRSOffset = FCSRSOffset == FOwnOffset.get() ? dest->FOwnOffset.get() : FCSRSOffset;
  dest->FSickLeave->Assign(*FSickLeave);
  dest->FAnnualLeave->Assign(*FAnnualLeave);
  dest->FATCVision100->Assign(*FATCVision100);
  dest->FFedNormal = FFedNormal;
  dest->FFedEarly = FFedEarly;
  dest->Changed();
}

// ---- setters ----

void TFederalAccount::SetFERSTransferDate(TDateTime aValue) { Store(FFERSTransferDate, std::trunc(aValue)); }

void TFederalAccount::SetMilitarySvcUnpurchased(double aValue) {
  if (!ValuesDiffer(aValue, FMilitarySvcUnpurchased)) return;
  FMilitarySvcUnpurchased = aValue;
  if (Person()) Person()->Invalidate();
  Changed();
}

void TFederalAccount::SetMilitarySvcPurchased(double aValue) {
  if (!ValuesDiffer(aValue, FMilitarySvcPurchased)) return;
  FMilitarySvcPurchased = aValue;
  Changed();
}

void TFederalAccount::SetDistStartAge(double aValue) {
  if (Round4(aValue) == Round4(FDistStartAge)) return;
  FDistStartAge = aValue;
  if (FDistStartMethod == fdsmSpecificAge) Changed();
}

void TFederalAccount::SetCBPOYOSBefore2008(double aValue) {
  if (!ValuesDiffer(aValue, FCBPOYOSBefore2008)) return;
  FCBPOYOSBefore2008 = aValue;
  Changed();
}

// ---- ages and plan facts ----

double TFederalAccount::CalcMRA() const {
  TRetirePersonBase* person = Person();
  return IsFERS() && person ? FedMRA(person->BirthYear()) : 55;
}

void TFederalAccount::SetAgeDates() {
  TRetirePersonBase* person = Person();
  if (!person) return;
  const int year = person->BirthYear();
  const int month = person->BirthMonth();
  FAge60Date = LastDayOfMonth(EncodeDate(year + 60, month, 1));
  FAge62Year = year + 62;
  FAge62Date = LastDayOfMonth(EncodeDate(year + 62, month, 1));
  FMRA = CalcMRA();
}

bool TFederalAccount::MilitaryCreditEndsAt62() const {
  TRetirePersonBase* person = Person();
  return FMilitarySvcUnpurchased > 0 && FHas40SSQuarters && !IsFERS() && person &&
         person->DOE() < EncodeDate(1982, 10, 1);
}

bool TFederalAccount::SpecialEligibility() const {
  if (!IsFERS()) return false;
  TRetirePersonBase* person = Person();
  return FRetireType == frtOptionalGovtOffer ||
         (FEEType == fetCBPO && person && person->DOE() >= CBPOChangeDate()) || FEEType == fetFirefighter ||
         FEEType == fetLawEnforecement || FEEType == fetATC;
}

const std::vector<TFedRetireElgibilityRule>& TFederalAccount::RuleTable() const {
  return FedUsesSpecialRules(FEEType, FRetireType) ? FedSpecialRules() : FedRegularRules();
}

// ---- service ----

TFedDurRec TFederalAccount::HistoryService(bool aWithPercent, TDateTime aThrough) {
  TFedDurRec total;
  TRetirePersonBase* person = Person();
  if (!person) return total;
  const TEmploymentHistory& history = person->PlanHistory();
  for (int i = 0; i < history.Count(); ++i) {
    const TEmploymentHistoryItem& tier = history.GetTier(i);
    const TDateTime from = tier.StartDate() > 0 ? tier.StartDate() : person->DOE();
    const TDateTime to = tier.EndDate() > 0 ? std::min(tier.EndDate(), aThrough) : aThrough;
    if (from >= to) continue;
    TFedDurRec part = TFedDurRec::ServiceBetween(to, from);
    if (aWithPercent && tier.Percent() < 100) part = part * (tier.Percent() / 100);
    total = total + part;
  }
  return total;
}

TFedDurRec TFederalAccount::ServiceAtSeparation(TDateTime aLimit) {
  TRetirePersonBase* person = Person();
  if (!person) return {};
  TDateTime end = SeparationDate();
  if (aLimit > 0 && aLimit < end) end = aLimit;
  const bool history = person->PlanHistory().HasHistory();
  if (person->YOSMethod() == rymDateYOS) {
    const double y = person->YOSThroughDate();
    const TFedDurRec base = TFedDurRec::Create(static_cast<std::int32_t>(std::trunc(y)),
                                               static_cast<std::uint16_t>(std::trunc((y - std::trunc(y)) * 12)), 0);
    if (person->YOSDate() >= end) {
      const TFedDurRec rest = base - TFedDurRec::ServiceBetween(person->YOSDate(), end);
      return rest.year < 0 ? TFedDurRec() : rest;
    }
    // The service through the YOS date is in the base already.
    return base + (history ? HistoryService(true, end) : TFedDurRec::ServiceBetween(end, person->YOSDate() + 1));
  }
  if (history) return HistoryService(true, end);
  if (person->DOE() <= 0 || person->DOE() > end) return {};
  return TFedDurRec::ServiceBetween(end, person->DOE());
}

TFedDurRec TFederalAccount::LessUnboughtMilitary(TFedDurRec aService) const {
  if (FMilitarySvcUnpurchased <= 0 || MilitaryCreditEndsAt62()) return aService;
  TFedDurRec military = TFedDurRec::Create(FMilitarySvcUnpurchased);
  military.day = 0;
  const TFedDurRec rest = aService - military;
  return rest.year < 0 ? TFedDurRec() : rest;
}

double TFederalAccount::LessUnboughtMilitary(double aYOS) const {
  if (FMilitarySvcUnpurchased > 0 && !MilitaryCreditEndsAt62()) aYOS -= FMilitarySvcUnpurchased;
  return std::max(aYOS, 0.0);
}

TFedDurRec TFederalAccount::GetSickLeaveServiceCurr() const {
  return TFedSickLeave::Instance().SickTime(FSickLeave->CurrentHoursSaved());
}

TFedDurRec TFederalAccount::GetSickLeaveServiceAtRetire() const {
  return TFedSickLeave::Instance().SickTime(FSickLeave->TotalRetireHours());
}

TFedDurRec TFederalAccount::GetCreditingService() {
  TFedDurRec s = ServiceAtSeparation(0) + DepositService() + RedepositService() + TFedDurRec::Create(AddCreditingYOS());
  if (FIncludeSickLeave) s = s + GetSickLeaveServiceAtRetire();
  return LessUnboughtMilitary(s);
}

TFedDurRec TFederalAccount::GetCreditingServiceThrough(TDateTime aDate) {
  TFedDurRec s = ServiceAtSeparation(aDate) + DepositService() + RedepositService();
  if (FIncludeSickLeave) s = s + GetSickLeaveServiceAtRetire();
  return LessUnboughtMilitary(s);
}

TFedDurRec TFederalAccount::GetQualifyingService() {
  TRetirePersonBase* person = Person();
  if (!person) return {};
  const TFedDurRec separation =
      person->PlanHistory().HasHistory() ? HistoryService(false, person->RetireDate()) : ServiceAtSeparation(0);
  return LessUnboughtMilitary(separation + RedepositQualifyingService() + DepositQualifyingService());
}

TFedDurRec TFederalAccount::GetQualifyingServiceThrough(TDateTime aDate) {
  return LessUnboughtMilitary(ServiceAtSeparation(aDate) + RedepositQualifyingService() + DepositQualifyingService());
}

double TFederalAccount::QualifyingYOSThrough(TDateTime aDate) {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  return LessUnboughtMilitary(person->YOSThrough(aDate) + DepositYOS() + RedepositYOS());
}

double TFederalAccount::QualifyingYOS() { return QualifyingYOSThrough(SeparationDate()); }

bool TFederalAccount::ShowCreditingAndQualifingYOS() {
  return std::fabs(QualifyingYOS() - CreditingYOS()) > 0.00001;
}

// ---- the calculation ----

void TFederalAccount::Calculate() {
  FIsOffsetPlan = IsCSRSOffset();
  FAge62OffsetValue = Currency();
  FOffsetCOLAFactor = 1;
  if (FIsOffsetPlan && FCSRSOffset) {
    FAge62OffsetValue = FCSRSOffset->OffsetValue();
    const double inflation = FCSRSOffset->UseCustomInflation() ? FCSRSOffset->SSCustomInflation()
                             : Person()                       ? Person()->RetireCOLA()
                                                              : 0;
    FOffsetCOLAFactor = 1 + inflation / 100;
  }
  SetAgeDates();
  FHasAge62Reduction = FIsOffsetPlan || MilitaryCreditEndsAt62();
  TDBAccount::Calculate();
  if (FIsOffsetPlan && FAge62OffsetValue > Currency())
    Notations().AddNotation(kFedOffsetNotation,
                            Format("An offset of %.0m was calculated starting at age 62, which is applied in the "
                                   "Retirement Years cash flow (e.g., Retirement Years chart and Grid).",
                                   {FAge62OffsetValue.ToDouble()}));
}

void TFederalAccount::CalcCrediting(int /*aMonths*/) {
  TRetirePersonBase* person = Person();
  FCSRSCrediting = FFERSCrediting = -1;
  FMilitaryAt62Factor = 1;
  if (!person) {
    SetCreditingResult(0, 0);
    return;
  }
  TFedCreditingInputs in;
  in.FERS = IsFERS();
  in.EEType = FEEType;
  in.Durations = !Plan() || Plan()->YOSMethod() == pymFederal;
  // GetCreditingService's sum, built on the service at separation and the
  // sick leave worked out once for the inputs below (neither changes between).
  in.Separation = ServiceAtSeparation(0);
  TFedDurRec crediting =
      in.Separation + DepositService() + RedepositService() + TFedDurRec::Create(AddCreditingYOS());
  if (FIncludeSickLeave) {
    in.SickLeave = GetSickLeaveServiceAtRetire();
    crediting = crediting + in.SickLeave;
  }
  in.Crediting = LessUnboughtMilitary(crediting);
  in.CreditingYears = in.Crediting.ToFloat();
  if (FIncludeSickLeave) in.SickLeaveYears = FSickLeave->RetireAddYOS();
  in.SeparationYears = person->RetireYOS();
  in.RetireAge = person->RetireAgeDbl();
  in.MRA = FMRA;
  if (FEEType == fetATC && FATCVision100->Qualified()) in.Vision100Time = FATCVision100->TotalTime();
  if (IsFERS() && FFERSTransferMethod == ftmDate && FFERSTransferDate > 0) {
    in.Transferred = true;
    in.CSRSService = TFedDurRec::ServiceBetween(FFERSTransferDate, person->DOE());
    in.CSRSYears = person->YOSBetween(person->DOE(), FFERSTransferDate);
  }
  in.CBPOOptOut = FCBPOOptOut;
  in.CBPOHiredPre2008 = FCBPOHiredPre2008;
  in.CBPOYOSBefore2008 = FCBPOYOSBefore2008;
  in.OfficerYears = in.Durations ? in.Separation.YearsAndMonths() : in.CreditingYears;
  in.QualifyingYOS = QualifyingYOS();
  in.BenefitStartAge = CalculateAge(person->DOB(), StoredBenefitStartDate());
  in.MilitaryEndsAt62 = MilitaryCreditEndsAt62();
  in.MilitarySvcUnpurchased = FMilitarySvcUnpurchased;

  const TFedCreditingResult r = CalcFedCrediting(in);
  SetCreditingResult(r.Percent, r.FinalYearCrediting);
  FCSRSCrediting = r.CSRSCrediting;
  FFERSCrediting = r.FERSCrediting;
  FMilitaryAt62Factor = r.MilitaryAt62Factor;
  RunHook(cpcAfterCrediting);
}

void TFederalAccount::CalcBenefitStart(TDateTime& aDate, double& aAge, double& aYOS) {
  aDate = 0;
  aAge = aYOS = 0;
  TRetirePersonBase* person = Person();
  if (!person) return;
  SetAgeDates();
  const double yos = QualifyingYOS();
  const double noPenalty = NoPenaltyAgeForYOS(yos);
  double age = noPenalty;
  if (FDistStartMethod == fdsmEarliest) age = std::min(noPenalty, EarliestReducedAge(yos));
  else if (FDistStartMethod == fdsmSpecificAge) age = std::max(FDistStartAge, EarliestReducedAge(yos));
  const TDateTime date = CalculateDate(person->DOB(), age);
  const TDateTime retire = person->RetireDate();
  aDate = retire > date ? retire : LastDayOfMonth(date);
  aAge = CalculateAge(person->DOB(), aDate);
  aYOS = yos;
}

}  // namespace kivu
