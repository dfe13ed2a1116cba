#include "gap_core/scenarios/quick_change_accounts.h"

#include "engine/retire_calcs.h"
#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal_account.h"
#include "model/accum/savings_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/ee_contrib.h"
#include "pension/retire_person/retire_person.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

int AgeAtYearEnd(TRetirePersonBase& aPerson) { return WholeYearsBetween(aPerson.DOB(), EndOfThisYear()); }

bool IsAnnuityMethod(TRetirePayoutMethod aMethod) { return aMethod == rpmAnnuitize; }
bool IsPercentMethod(TRetirePayoutMethod aMethod) {
  return aMethod == rpmPercentOfAct || aMethod == rpmMarketResponsive;
}

}  // namespace

bool QuickCatchUpAge(TRetirePersonBase& aPerson) { return AgeAtYearEnd(aPerson) >= 50; }
bool QuickAge60Increase(TRetirePersonBase& aPerson) {
  const int age = AgeAtYearEnd(aPerson);
  return age >= 60 && age <= 63;
}

void RaiseUnresolvedQuickType(const std::string& aToolClass, int aOrdinal) {
  throw EKIVUException("Unresolved type for TGQSavingsActDataType [" + aToolClass + "]: " + std::to_string(aOrdinal));
}

// ---- Savings account ----

int TSavingsQuickValues::DataIndex() { return FAct.ActID(); }

TGapQuickChangeData TSavingsQuickValues::QuickChangeDataFor(TGQSavingsActDataType aType) {
  switch (aType) {
    case qcsadtContrib: return gqcdSavingsContrib;
    case qcsadtAccumROR: return gqcdSavingsAccumROR;
    case qcsadtAnnuityRate: return gqcdSavingsPayoutAnnuityRate;
    case qcsadtRetireROR: return gqcdSavingsPayoutROR;
    case qcsadtPayoutPercent: return gqcdSavingsPayoutPercent;
  }
  RaiseUnresolvedQuickType("TframeGAQuickChangeSavingsAct", aType);
}

bool TSavingsQuickValues::ContribVisible() { return FAct.AllowsDepChange(); }
int TSavingsQuickValues::ContribMethod() { return FAct.DepType(); }
double TSavingsQuickValues::MaxAnnualContrib() {
  TRetirePersonBase* owner = FAct.Person();
  if (!owner) return 0;
  return FAct.GetEEContribLimit(QuickCatchUpAge(*owner), QuickAge60Increase(*owner), 0).ToDouble();
}
int TSavingsQuickValues::ContribPerYear() { return FAct.DepPerYear(); }
TRetirePayoutMethod TSavingsQuickValues::PayoutMethod() { return FAct.PayoutMethod(); }
double TSavingsQuickValues::GetContribPercent() { return FAct.DepPercent(); }
void TSavingsQuickValues::SetContribPercent(double aValue) { FAct.SetDepPercent(aValue); }
double TSavingsQuickValues::GetContribDollar() { return FAct.DepDollar().ToDouble(); }
void TSavingsQuickValues::SetContribDollar(double aValue) { FAct.SetDepDollar(Currency(aValue)); }
bool TSavingsQuickValues::AccumRORVisible() { return !FSettings.UseDefaultAccumROR(); }
double TSavingsQuickValues::GetAccumROR() { return FAct.GetPreRetireROR(); }
void TSavingsQuickValues::SetAccumROR(double aValue) { FAct.SetPreRetireInt(aValue); }
bool TSavingsQuickValues::AnnuityRateVisible() {
  return !FSettings.UseDefaultPayoutROR() && IsAnnuityMethod(PayoutMethod());
}
double TSavingsQuickValues::GetAnnuityRate() { return FAct.PayoutROR(); }
void TSavingsQuickValues::SetAnnuityRate(double aValue) { FAct.SetPayoutROR(aValue); }
bool TSavingsQuickValues::PayoutRORVisible() {
  return !FSettings.UseDefaultPayoutROR() && !IsAnnuityMethod(PayoutMethod());
}
double TSavingsQuickValues::GetPayoutROR() { return FAct.PayoutROR(); }
void TSavingsQuickValues::SetPayoutROR(double aValue) { FAct.SetPayoutROR(aValue); }
bool TSavingsQuickValues::PayoutPercentVisible() {
  return !FSettings.UseDefaultPayoutROR() && IsPercentMethod(PayoutMethod());
}
double TSavingsQuickValues::GetPayoutPercent() { return FAct.PayoutPercent(); }
void TSavingsQuickValues::SetPayoutPercent(double aValue) { FAct.SetPayoutPercent(aValue); }
double TSavingsQuickValues::AnnualIncome() {
  TRetirePersonBase* owner = FAct.Person();
  return owner ? owner->AnnualIncome().ToDouble() : 0;
}

// ---- Default rates ----

TRetireCalcSettings& TDefaultRatesQuickValues::Settings() { return FCalcs.Settings(); }

TGapQuickChangeData TDefaultRatesQuickValues::QuickChangeDataFor(TGQSavingsActDataType aType) {
  switch (aType) {
    case qcsadtAccumROR: return gqcdDefaultAccumValue;
    case qcsadtAnnuityRate:
    case qcsadtRetireROR:
    case qcsadtPayoutPercent: return gqcdDefaultPayoutValue;
    default: break;
  }
  RaiseUnresolvedQuickType("TframeGAQuickChangeDefaultValues", aType);
}

TRetirePayoutMethod TDefaultRatesQuickValues::PayoutMethod() { return Settings().DefaultPayoutMethod(); }
bool TDefaultRatesQuickValues::AccumRORVisible() { return Settings().UseDefaultAccumROR(); }
double TDefaultRatesQuickValues::GetAccumROR() { return Settings().DefaultAccumROR(); }
void TDefaultRatesQuickValues::SetAccumROR(double aValue) {
  Settings().SetDefaultAccumROR(aValue);
  FCalcs.Invalidate();
}
bool TDefaultRatesQuickValues::AnnuityRateVisible() {
  return Settings().UseDefaultPayoutROR() && IsAnnuityMethod(PayoutMethod());
}
double TDefaultRatesQuickValues::GetAnnuityRate() { return Settings().DefaultAnnuityRate(); }
void TDefaultRatesQuickValues::SetAnnuityRate(double aValue) {
  Settings().SetDefaultAnnuityRate(aValue);
  FCalcs.Invalidate();
}
bool TDefaultRatesQuickValues::PayoutRORVisible() {
  return Settings().UseDefaultPayoutROR() && !IsAnnuityMethod(PayoutMethod());
}
double TDefaultRatesQuickValues::GetPayoutROR() { return Settings().DefaultPayoutROR(); }
void TDefaultRatesQuickValues::SetPayoutROR(double aValue) {
  Settings().SetDefaultPayoutROR(aValue);
  FCalcs.Invalidate();
}
bool TDefaultRatesQuickValues::PayoutPercentVisible() {
  return Settings().UseDefaultPayoutROR() && IsPercentMethod(PayoutMethod());
}
double TDefaultRatesQuickValues::GetPayoutPercent() { return Settings().DefaultPayoutPercent(); }
void TDefaultRatesQuickValues::SetPayoutPercent(double aValue) {
  Settings().SetDefaultPayoutPercent(aValue);
  FCalcs.Invalidate();
}

// ---- Retirement plan ----

TPlanQuickValues::TPlanQuickValues(TRetirePerson& aPerson, TRetireCalcSettings& aSettings, bool aRothRow)
    : FPerson(aPerson), FSettings(aSettings), FRothRow(aRothRow) {
  if (aPerson.PensionActType() == pptDB && aPerson.DBAct()) {
    FDBAct = aPerson.DBAct();
    FFedAct = dynamic_cast<TFederalAccount*>(FDBAct);
    if (FFedAct) FHasRothAct = FFedAct->TSPRothAct().Active();
  } else if (aPerson.PensionActType() == pptDC && aPerson.DCAct()) {
    FDCAct = aPerson.DCAct();
    FHasRothAct = FDCAct->RothAct().Active();
  }
  // Without a Roth account the Roth row offers nothing.
  if (FRothRow && !FHasRothAct) FDBAct = nullptr, FFedAct = nullptr, FDCAct = nullptr;
}

TGapQuickChangeData TPlanQuickValues::QuickChangeDataFor(TGQSavingsActDataType aType) {
  switch (aType) {
    case qcsadtContrib: return gqcdDCContrib;
    case qcsadtAccumROR: return gqcdDCAccumROR;
    case qcsadtAnnuityRate: return gqcdDCAnnuityRate;
    case qcsadtRetireROR: return gqcdDCPayoutROR;
    case qcsadtPayoutPercent: return gqcdDCPayoutPercent;
  }
  RaiseUnresolvedQuickType("TframeGAQuickChangeClientRetireActClient", aType);
}

bool TPlanQuickValues::ContribVisible() {
  if (FFedAct) return true;
  if (!FDCAct) return false;
  const bool elective = FDCAct->DCPlan() && FDCAct->DCPlan()->EEContrib().AllowElective();
  const TRetireActDepMethod method = FRothRow ? FDCAct->RothAct().ContribMethod() : FDCAct->ContribMethod();
  return method != radmMaximum && elective;
}

int TPlanQuickValues::ContribMethod() {
  if (FDCAct) return FRothRow ? FDCAct->RothAct().ContribMethod() : FDCAct->ContribMethod();
  if (FFedAct) return FRothRow ? FFedAct->TSPRothAct().ContribMethod() : FFedAct->TSPAct().ContribMethod();
  return 0;
}

double TPlanQuickValues::MaxAnnualContrib() {
  const bool catchUp = QuickCatchUpAge(FPerson);
  const bool age60 = QuickAge60Increase(FPerson);
  // The Roth row shares the plan's limit.
  if (FDCAct) return FDCAct->MaxEEAnnualContrib(catchUp, age60, 0).ToDouble();
  if (FFedAct) return FFedAct->TSPAct().MaxEEAnnualContrib(catchUp, age60, 0).ToDouble();
  return 0;
}

int TPlanQuickValues::ContribPerYear() { return FPerson.PayPerYear(); }

TRetirePayoutMethod TPlanQuickValues::PlanPayoutMethod() {
  if (FDCAct) return FDCAct->PayoutMethod();
  if (FFedAct) return FFedAct->TSPAct().PayoutMethod();
  return static_cast<TRetirePayoutMethod>(0);
}

TRetirePayoutMethod TPlanQuickValues::PayoutMethod() { return PlanPayoutMethod(); }

double TPlanQuickValues::GetContribPercent() {
  if (FDCAct) return FRothRow ? FDCAct->RothAct().ElectivePercent() : FDCAct->ElectivePercent();
  if (FFedAct) return FRothRow ? FFedAct->TSPRothAct().ContribPercent() : FFedAct->TSPAct().ContribPercent();
  return 0;
}
void TPlanQuickValues::SetContribPercent(double aValue) {
  if (FDCAct) {
    if (FRothRow)
      FDCAct->RothAct().SetElectivePercent(aValue);
    else
      FDCAct->SetElectivePercent(aValue);
  } else if (FFedAct) {
    if (FRothRow)
      FFedAct->TSPRothAct().SetContribPercent(aValue);
    else
      FFedAct->TSPAct().SetContribPercent(aValue);
  }
}
double TPlanQuickValues::GetContribDollar() {
  if (FDCAct) return (FRothRow ? FDCAct->RothAct().ElectiveDollar() : FDCAct->ElectiveDollar()).ToDouble();
  if (FFedAct)
    return (FRothRow ? FFedAct->TSPRothAct().ContribDollar() : FFedAct->TSPAct().ContribDollar()).ToDouble();
  return 0;
}
void TPlanQuickValues::SetContribDollar(double aValue) {
  const Currency value(aValue);
  if (FDCAct) {
    if (FRothRow)
      FDCAct->RothAct().SetElectiveDollar(value);
    else
      FDCAct->SetElectiveDollar(value);
  } else if (FFedAct) {
    if (FRothRow)
      FFedAct->TSPRothAct().SetContribDollar(value);
    else
      FFedAct->TSPAct().SetContribDollar(value);
  }
}

bool TPlanQuickValues::AccumRORVisible() { return !FSettings.UseDefaultAccumROR() && DCOrFed(); }
double TPlanQuickValues::GetAccumROR() {
  if (FDCAct) return FRothRow ? FDCAct->RothAct().AccumROR() : FDCAct->AccumROR();
  if (FFedAct) return FRothRow ? FFedAct->TSPRothAct().AccumROR() : FFedAct->TSPAct().AccumROR();
  return 0;
}
void TPlanQuickValues::SetAccumROR(double aValue) {
  if (FDCAct) {
    if (FRothRow)
      FDCAct->RothAct().SetAccumROR(aValue);
    else
      FDCAct->SetAccumROR(aValue);
  } else if (FFedAct) {
    if (FRothRow)
      FFedAct->TSPRothAct().SetAccumROR(aValue);
    else
      FFedAct->TSPAct().SetAccumROR(aValue);
  }
}

bool TPlanQuickValues::AnnuityRateVisible() {
  if (FSettings.UseDefaultPayoutROR()) return false;
  if (!FRothRow) return IsAnnuityMethod(PlanPayoutMethod());
  if (FDCAct) return IsAnnuityMethod(FDCAct->RothAct().PayoutMethod());
  if (FFedAct) return IsAnnuityMethod(FFedAct->TSPRothAct().PayoutMethod());
  return false;
}

bool TPlanQuickValues::PayoutRORVisible() {
  const TRetirePayoutMethod method = PlanPayoutMethod();
  return !FSettings.UseDefaultPayoutROR() && DCOrFed() && method != rpmAnnuitize && method != rpmTSPAnnuity;
}
double TPlanQuickValues::GetPayoutROR() {
  if (FDCAct) return FRothRow ? FDCAct->RothAct().PayoutROR() : FDCAct->PayoutROR();
  if (FFedAct) return FRothRow ? FFedAct->TSPRothAct().PayoutROR() : FFedAct->TSPAct().PayoutROR();
  if (FDBAct) return FDBAct->CashAct().PayoutROR();
  return 0;
}
void TPlanQuickValues::SetPayoutROR(double aValue) {
  if (FDCAct) {
    if (FRothRow)
      FDCAct->RothAct().SetPayoutROR(aValue);
    else
      FDCAct->SetPayoutROR(aValue);
  } else if (FFedAct) {
    if (FRothRow)
      FFedAct->TSPRothAct().SetPayoutROR(aValue);
    else
      FFedAct->TSPAct().SetPayoutROR(aValue);
  } else if (FDBAct) {
    FDBAct->CashAct().SetPayoutROR(aValue);
  }
}

bool TPlanQuickValues::PayoutPercentVisible() {
  return !FSettings.UseDefaultPayoutROR() && DCOrFed() && IsPercentMethod(PlanPayoutMethod());
}
double TPlanQuickValues::GetPayoutPercent() {
  if (FDCAct) return FRothRow ? FDCAct->RothAct().PayoutPercent() : FDCAct->PayoutPercent();
  if (FFedAct) return FRothRow ? FFedAct->TSPRothAct().PayoutPercent() : FFedAct->TSPAct().PayoutPercent();
  return 0;
}
void TPlanQuickValues::SetPayoutPercent(double aValue) {
  if (FDCAct) {
    if (FRothRow)
      FDCAct->RothAct().SetPayoutPercent(aValue);
    else
      FDCAct->SetPayoutPercent(aValue);
  } else if (FFedAct) {
    if (FRothRow)
      FFedAct->TSPRothAct().SetPayoutPercent(aValue);
    else
      FFedAct->TSPAct().SetPayoutPercent(aValue);
  }
}

double TPlanQuickValues::AnnualIncome() { return FPerson.AnnualIncome().ToDouble(); }

}  // namespace kivu
