#include "model/accounts/income_acts/lump_sum_act.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/checked_enum.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {
// The largest amount money can hold, with room for the later sums.
constexpr long double kMaxMoney = 9.0e13L;
}  // namespace

TLumpSumAct::TLumpSumAct(TRetireActMgr* aActMgr, Currency aDistValue, double aGrowth, double aTriggerValue,
                         TCashInfusionTrigger aTrigger, const std::string& aName, int aActID, TLumpSumActs* aOwner)
    : TRetireAccount(aActMgr, aActMgr ? aActMgr->Client() : nullptr), FOwnerList(aOwner) {
  SetDistValue(aDistValue);
  SetGrowth(aGrowth);
  // The trigger first, so that its value is kept within the right range.
  SetTrigger(aTrigger);
  SetTriggerValue(aTriggerValue);
  SetName(aName);
  SetActID(aActID);
  FCreating = false;
  SetDirty(true);
}

void TLumpSumAct::Changed() {
  if (FCreating)
    SetDirty(true);
  else
    TRetireAccount::Changed();
}

TLumpSumAct::~TLumpSumAct() = default;

void TLumpSumAct::TriggerRange(TCashInfusionTrigger aTrigger, double& aLow, double& aHigh) {
  switch (aTrigger) {
    case citClientAge: aLow = 40; aHigh = 99; break;
    case citDate: aLow = EncodeDate(2010, 1, 1); aHigh = EncodeDate(2099, 12, 31); break;
    case citYearsAfterRetire: aLow = 0; aHigh = 99; break;
    default: aLow = aHigh = 0; break;
  }
}

// ---- Settings ----

void TLumpSumAct::SetTrigger(TCashInfusionTrigger aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FTrigger) return;
  FTrigger = aValue;
  double lo, hi;
  TriggerRange(FTrigger, lo, hi);
  FTriggerValue = std::clamp(FTriggerValue, lo, hi);
  Changed();
}

void TLumpSumAct::SetTriggerValue(double aValue) {
  double lo, hi;
  TriggerRange(FTrigger, lo, hi);
  aValue = std::isnan(aValue) ? lo : std::clamp(aValue, lo, hi);
  if (std::fabs(aValue - FTriggerValue) <= 0.0001) return;
  FTriggerValue = aValue;
  Changed();
}

void TLumpSumAct::SetGrowth(double aValue) {
  if (std::fabs(aValue - FGrowth) <= 0.0001) return;
  FGrowth = aValue;
  Changed();
}

void TLumpSumAct::SetDistValue(Currency aValue) {
  if (aValue < Currency())
    throw EPensionRangeException(Format("Lump sum amount %m cannot be negative", {aValue}));
  if (!CurrencyDiffers(aValue, FDistValue)) return;
  FDistValue = aValue;
  Changed();
}

void TLumpSumAct::SetMovePreRetireEventToStart(bool aValue) {
  if (aValue == FMovePreRetireEventToStart) return;
  FMovePreRetireEventToStart = aValue;
  Changed();
}

void TLumpSumAct::SetTaxMethod(TLumpSumTaxBasis aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FTaxMethod) return;
  FTaxMethod = aValue;
  Changed();
}

void TLumpSumAct::SetTaxCostBasis(Currency aValue) {
  if (aValue < Currency())
    throw EPensionRangeException(Format("Lump sum cost basis %m cannot be negative", {aValue}));
  if (!CurrencyDiffers(aValue, FTaxCostBasis)) return;
  FTaxCostBasis = aValue;
  Changed();
}

std::string TLumpSumAct::TriggerValueText() const {
  if (FTrigger == citClientAge || FTrigger == citYearsAfterRetire) return TrimmedValue(FTriggerValue, 2);
  if (FTrigger == citDate) return DateToStr(FTriggerValue);
  return "N/A";
}

// ---- Account ----

bool TLumpSumAct::Active() const {
  // Getters keep cached results: the lazy calculation writes them.
  const_cast<TLumpSumAct*>(this)->Recalc();
  for (int i = 0; i < Errors().Count(); ++i)
    if (Errors().Items(i)->MsgType() == rmtError) return false;
  return true;
}

double TLumpSumAct::TaxableShare() const {
  switch (FTaxMethod) {
    case rlstbNoTaxes: return 0;
    case rlstbFullyTaxable: return 1;
    default:
      if (FEventValue <= Currency()) return 0;
      return std::clamp((FEventValue - FCostBasis) / FEventValue, 0.0, 1.0);
  }
}

double TLumpSumAct::TaxableFraction() {
  Recalc();
  return TaxableShare();
}

TDateTime TLumpSumAct::DistRequestEndDate() {
  Recalc();
  return FEventDate;
}

TDateTime TLumpSumAct::EventDate() {
  Recalc();
  return FEventDate;
}

Currency TLumpSumAct::EventValue() {
  Recalc();
  return FEventValue;
}

void TLumpSumAct::Calculate() {
  TRetireAccount::Calculate();
  TRetireActMgr* mgr = ActMgr();
  TRetirePersonBase* client = mgr ? mgr->Client() : nullptr;
  if (!client) throw EKIVUException("Lump sum account " + Name() + " has no client");
  if (Person() != client) SetPerson(client);

  bool noSpouse = false;
  switch (FTrigger) {
    case citClientAge: FEventDate = CalculateDate(client->DOB(), FTriggerValue); break;
    case citDate: FEventDate = static_cast<TDateTime>(Trunc(FTriggerValue)); break;
    case citYearsAfterRetire: {
      const TDateTime retire = client->RetireDate();
      FEventDate = CalculateDate(retire, FTriggerValue);
      if (Trunc(FEventDate) == Trunc(retire)) FEventDate = NextMonthLastDay(retire);
      break;
    }
    case citClientLifeExpect: FEventDate = client->RetireLifeExpectDate(); break;
    case citSpouseLifeExpect:
      if (mgr->HasSpouse()) {
        FEventDate = mgr->Spouse()->RetireLifeExpectDate();
      } else {
        noSpouse = true;
        FEventDate = client->RetireLifeExpectDate();
      }
      break;
    default:
      throw EKIVUException(Format("Starting trigger for cash infusion (%d) is unassigned", {static_cast<int>(FTrigger)}));
  }
  FEventDate = LastDayOfMonth(FEventDate);
  const TDateTime firstRetire = mgr->FirstRetireDate();
  if (FMovePreRetireEventToStart && firstRetire > FEventDate) FEventDate = firstRetire;
  SetDistStartDate(FEventDate);
  SetCalcedRetireDate(FEventDate);

  // Grown at each new year between today and the event.
  const TDateTime today = Date();
  if (FGrowth == 0 || FEventDate <= today) {
    FEventValue = FDistValue;
  } else {
    const int n = CountDOYBetween(today, FEventDate, 1, 1);
    const long double grown = FDistValue.ToExtended() * std::pow(1.0L + FGrowth / 100.0L, static_cast<long double>(n));
    if (!std::isfinite(static_cast<double>(grown)) || std::fabs(grown) > kMaxMoney) {
      FEventValue = Currency();
      if (!FRangeWarned)
        Errors().Add(rmtWarning, rmoInRetire, Format(STR_LS_BEYOND_RANGE, {Name()}), Name());
      FRangeWarned = true;
    } else {
      FEventValue = Currency(MoneyRound(static_cast<double>(grown)));
      FRangeWarned = false;
    }
  }
  FCostBasis = FTaxMethod == rlstbAboveCost ? FTaxCostBasis : Currency();

  if (noSpouse)
    Errors().Add(rmtError, rmoInRetire, Format(STR_LS_NO_SPOUSE, {Name()}), Name());
  else if (firstRetire > FEventDate)
    Errors().Add(rmtError, rmoPreRetire, STR_LS_PRIOR_TO_RETIREMENT, Name());
  else if (FEventDate > mgr->RetireEndDate())
    Errors().Add(rmtError, rmoInRetire, STR_LS_AFTER_RETIREMENT, Name());
  UpdateValues();
}

void TLumpSumAct::InitMonth(const TRetireMonthPersonInfo& aMonth) {
  TRetireAccount::InitMonth(aMonth);
  TActRetireMonths& rows = MonthlyValues();
  if (!rows.IsEmpty() && rows.Last().DateInt() >= Trunc(aMonth.Date)) return;
  // Rows up to the payment only: the list's recalculation test counts on
  // them, and a row more each month would call for a new run on every read.
  if (Trunc(aMonth.Date) > Trunc(DistRequestEndDate())) return;
  rows.AddMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1);
}

TDateTime TLumpSumAct::MonthStartsDoneFrom() {
  // InitMonth adds nothing once the month's day is past the event's.
  return static_cast<TDateTime>(Trunc(DistRequestEndDate()) + 1);
}

Currency TLumpSumAct::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  Recalc();
  aPercentTaxable = 0;
  if (Trunc(aMonth.Date) != Trunc(FEventDate)) return Currency();
  aPercentTaxable = TaxableShare();
  TActRetireMonths& rows = MonthlyValues();
  if (FEventValue > Currency() && !rows.IsEmpty())
    rows.Items(rows.Count() - 1)->SetDistNoBalanceAdj(rartRequired, FEventValue);
  return FEventValue;
}

Currency TLumpSumAct::ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                                     TRetireUpdatedBalances&) {
  return Currency();
}

void TLumpSumAct::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TLumpSumAct*>(&aDest);
  if (!dest || dest == this) return;
  dest->FTrigger = FTrigger;
  dest->FTriggerValue = FTriggerValue;
  dest->FGrowth = FGrowth;
  dest->FDistValue = FDistValue;
  dest->FMovePreRetireEventToStart = FMovePreRetireEventToStart;
  dest->FTaxMethod = FTaxMethod;
  dest->FTaxCostBasis = FTaxCostBasis;
  dest->FEventDate = FEventDate;
  dest->FEventValue = FEventValue;
  dest->FCostBasis = FCostBasis;
  dest->FRangeWarned = FRangeWarned;
}

}  // namespace kivu
