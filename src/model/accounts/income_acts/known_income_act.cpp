#include "model/accounts/income_acts/known_income_act.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/accounts/retire_account_clean_in_run.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/checked_enum.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_month_grow.h"
#include "model/projection/act_retire_months.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

KIVU_ENUM_TABLE(TKnownIncomeStarting, kEnumOneTextList,
    KIVU_ENUM_MEMBER(kisOwnerRetire, "Owner's Retirement"),
    KIVU_ENUM_MEMBER(kisToday, "Today"),
    KIVU_ENUM_MEMBER(kisFirstRetire, "First Retirement"),
    KIVU_ENUM_MEMBER(kisBothRetired, "Both Retired"),
    KIVU_ENUM_MEMBER(kisFirstDeath, "First Death"),
    KIVU_ENUM_MEMBER(kisAge, "Owner's Age"),
    KIVU_ENUM_MEMBER(kisDate, "Date"))

KIVU_ENUM_TABLE(TKnownIncomeEnding, kEnumOneTextList,
    KIVU_ENUM_MEMBER(kieOwnersDeath, "Owner's Death"),
    KIVU_ENUM_MEMBER(kieBothDeceased, "Both Deceased"),
    KIVU_ENUM_MEMBER(kieSecondRetired, "Second Retirement"),
    KIVU_ENUM_MEMBER(kieFirstDeceased, "First Deceased"),
    KIVU_ENUM_MEMBER(kieYears, "# of Years"),
    KIVU_ENUM_MEMBER(kieDate, "Date"),
    KIVU_ENUM_MEMBER(kieOwnersAge, "Owner's Age"))

KIVU_ENUM_TABLE(TKnownIncomeReduceEvent, kEnumOneTextList,
    KIVU_ENUM_MEMBER(kireNone, "None"),
    KIVU_ENUM_MEMBER(kireOwnersDeath, "Owner's Death"),
    KIVU_ENUM_MEMBER(kireFristDeath, "First Death"))

KIVU_ENUM_TABLE(TKnownIncomePreRetire, kEnumOneTextList,
    KIVU_ENUM_MEMBER(kiprIgnore, "Ignore"),
    KIVU_ENUM_MEMBER(kiprSave, "Save for Retirement"))

namespace {

// Whole 30/360 years between the two dates, whichever comes first.
int WholeYears(TDateTime aFrom, TDateTime aTo) { return static_cast<int>(Trunc(CalculateAge(aFrom, aTo))); }

long double CompoundFactor(double aRate, int aYears) {
  const long double g = aRate / 100.0L;
  return std::pow(1.0L + g, static_cast<long double>(aYears));
}

Currency GrownBy(Currency aValue, long double aFactor) {
  return Currency(MoneyRound(static_cast<double>(aValue.ToExtended() * aFactor)));
}

Currency Grown(Currency aValue, double aRate, int aYears, bool aCompound) {
  if (aCompound) return GrownBy(aValue, CompoundFactor(aRate, aYears));
  const long double v = aValue.ToExtended();
  const long double g = aRate / 100.0L;
  return Currency(MoneyRound(static_cast<double>(v * (1 + aYears * g))));
}

// A projection runs a few decades: longer spans are worked out each time.
constexpr int kMaxKeptPowerYears = 200;

}  // namespace

TKnownIncomeAct::TKnownIncomeAct(TRetireActMgr* aActMgr, int aActID, const std::string& aName,
                                 TRetireActOwner aOwner, Currency aPayValue, int aPayPerYear,
                                 double aGrowthPreRetire, double aGrowthPostRetire, bool aCompoundGrowth,
                                 TKnownIncomeStarting aStarting, double aStartingValue, TKnownIncomeEnding aEnding,
                                 double aEndingValue, TKnownIncomePreRetire aPreRetireIncome, double aSavePercent)
    : TRetireAccount(aActMgr, nullptr) {
  SetActID(aActID);
  SetName(aName);
  FOwner = raoBoth;  // so that SetOwner always picks the person
  SetOwner(aOwner);
  SetPayValue(aPayValue);
  SetPayPerYear(aPayPerYear);
  SetGrowthPreRetire(aGrowthPreRetire);
  SetGrowthPostRetire(aGrowthPostRetire);
  SetCompoundGrowth(aCompoundGrowth);
  SetStarting(aStarting);
  SetStartingValue(aStartingValue);
  SetEnding(aEnding);
  SetEndingValue(aEndingValue);
  SetPreRetireIncome(aPreRetireIncome);
  SetSavePercent(aSavePercent);
  FCreating = false;
  SetDirty(true);
}

void TKnownIncomeAct::Changed() {
  if (FCreating)
    SetDirty(true);
  else
    TRetireAccount::Changed();
}

// ---- Settings ----

TRetirePersonBase* TKnownIncomeAct::OwnerPerson() const {
  const TRetireActMgr* mgr = ActMgr();
  if (!mgr || FOwner == raoBoth) return nullptr;
  return mgr->GetPerson(FOwner == raoSpouse ? csSpouse : csClient);
}

void TKnownIncomeAct::SetOwner(TRetireActOwner aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FOwner && Person() == OwnerPerson()) return;
  FOwner = aValue;
  SetPerson(OwnerPerson());
  Changed();
}

void TKnownIncomeAct::SetPayValue(Currency aValue) {
  if (aValue < Currency())
    throw EPensionRangeException(Format("Known income payment %m cannot be negative", {aValue}));
  if (std::fabs((aValue - FPayValue).ToDouble()) <= 0.0001) return;
  FPayValue = aValue;
  Changed();
}

void TKnownIncomeAct::SetPayPerYear(int aValue) {
  // The projection runs by months: more than one payment a month cannot be placed.
  if (aValue < 0 || aValue > 12)
    throw EPensionRangeException(Format("Known income payments per year %d is out of range (0 to 12)", {aValue}));
  if (aValue == FPayPerYear) return;
  FPayPerYear = aValue;
  Changed();
}

void TKnownIncomeAct::SetGrowthPreRetire(double aValue) {
  if (!ValuesDiffer(aValue, FGrowthPreRetire)) return;
  FGrowthPreRetire = aValue;
  Changed();
}

void TKnownIncomeAct::SetGrowthPostRetire(double aValue) {
  if (!ValuesDiffer(aValue, FGrowthPostRetire)) return;
  FGrowthPostRetire = aValue;
  FGrowthPostRetireFactor = 1 + aValue / 100;
  Changed();
}

void TKnownIncomeAct::SetCompoundGrowth(bool aValue) {
  if (aValue == FCompoundGrowth) return;
  FCompoundGrowth = aValue;
  Changed();
}

void TKnownIncomeAct::SetStarting(TKnownIncomeStarting aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FStarting) return;
  FStarting = aValue;
  Changed();
}

void TKnownIncomeAct::SetStartingValue(double aValue) {
  if (!ValuesDiffer(aValue, FStartingValue)) return;
  FStartingValue = aValue;
  Changed();
}

void TKnownIncomeAct::SetEnding(TKnownIncomeEnding aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FEnding) return;
  FEnding = aValue;
  Changed();
}

void TKnownIncomeAct::SetEndingValue(double aValue) {
  if (std::fabs(aValue - FEndingValue) < 0.0001) return;
  FEndingValue = aValue;
  Changed();
}

void TKnownIncomeAct::SetPreRetireIncome(TKnownIncomePreRetire aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FPreRetireIncome) return;
  FPreRetireIncome = aValue;
  Changed();
}

void TKnownIncomeAct::SetSavePercent(double aValue) {
  aValue = std::clamp(aValue, 0.0, 100.0);
  if (!ValuesDiffer(aValue, FSavePercent)) return;
  FSavePercent = aValue;
  FSaveFraction = aValue / 100;
  Changed();
}

void TKnownIncomeAct::SetReduceEvent(TKnownIncomeReduceEvent aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FReduceEvent) return;
  FReduceEvent = aValue;
  Changed();
}

void TKnownIncomeAct::SetReducePercent(double aValue) {
  if (!ValuesDiffer(aValue, FReducePercent)) return;
  FReducePercent = aValue;
  Changed();
}

void TKnownIncomeAct::SetTaxMethod(TKnownIncomeTaxBasis aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FTaxMethod) return;
  FTaxMethod = aValue;
  Changed();
}

void TKnownIncomeAct::SetTaxCostBasis(double aValue) {
  // The standard relative comparison of floating values.
  const double scale = std::max(std::fabs(aValue), std::fabs(FTaxCostBasis));
  if (std::fabs(aValue - FTaxCostBasis) <= scale * 1e-12) return;
  FTaxCostBasis = aValue;
  FTaxCostFraction = aValue / 100;
  Changed();
}

// ---- Account ----

bool TKnownIncomeAct::Active() const {
  // Getters keep cached results: the lazy calculation writes them.
  auto* self = const_cast<TKnownIncomeAct*>(this);
  self->Recalc();
  return Errors().Count() == 0;
}

bool TKnownIncomeAct::SavesPreRetire() const { return FPreRetireIncome == kiprSave && FSavePercent > 0; }

bool TKnownIncomeAct::HasRetireBalance() {
  const TRetireActMgr* mgr = ActMgr();
  return SavesPreRetire() && mgr && mgr->FirstRetireDate() > FStartDate;
}

double TKnownIncomeAct::TaxableFraction() {
  switch (FTaxMethod) {
    case kitbNoTaxes: return 0;
    case kitbPerentTaxable: return FTaxCostFraction;
    case kitbFullyTaxable: return 1;
  }
  throw EKIVUException("Known income tax method undefined: " + std::string(EnumName(FTaxMethod)));
}

TDateTime TKnownIncomeAct::DistRequestEndDate() {
  Recalc();
  return FEndDate;
}

bool TKnownIncomeAct::OwnerEvent() const {
  return FStarting == kisOwnerRetire || FStarting == kisAge || FEnding == kieOwnersDeath ||
         FEnding == kieOwnersAge || FReduceEvent == kireOwnersDeath;
}

void TKnownIncomeAct::Calculate() {
  FSteadyMonths.Close();
  FPaidMonthsUsable = false;
  TRetireAccount::Calculate();
  SetPerson(OwnerPerson());
  TRetireActMgr* mgr = ActMgr();
  TRetirePersonBase* owner = Person();
  FRetirePayValue = Currency();
  FPaymentMonths.clear();
  FSavedAmount = Currency();
  FFirstPaymentDate = 0;
  if (!mgr || !mgr->Client()) throw EKIVUException("Known Income Account " + Name() + " has no household");
  if (!owner && OwnerEvent()) {
    // A joint income has no single owner whose events could place it.
    FStartDate = FEndDate = 0;
    FStartsBeforeRetire = false;
    SetDistStartDate(0);
    SetCalcedRetireDate(0);
    Errors().Add(rmtError, rmoInRetire, STR_KI_JOINT_OWNER_EVENT, Name());
    KeepPaidMonths();
    UpdateValues();
    return;
  }

  // Start and end events.
  const TDateTime today = Date();
  switch (FStarting) {
    case kisOwnerRetire: FStartDate = owner->RetireDate() + 1; break;
    case kisToday: FStartDate = today; break;
    case kisFirstRetire: FStartDate = mgr->FirstRetireDate() + 1; break;
    case kisBothRetired: FStartDate = mgr->BothRetiredDate() + 1; break;
    case kisFirstDeath: FStartDate = mgr->FirstDeathDate() + 1; break;
    case kisAge: FStartDate = CalculateDate(owner->DOB(), FStartingValue); break;
    case kisDate: FStartDate = FStartingValue; break;
    default:
      throw EKIVUException(Format("Starting method (%d) for Known Income Account %s is out of range",
                                  {static_cast<int>(FStarting), Name()}));
  }
  FStartDate = LastDayOfMonth(FStartDate);
  SetCalcedRetireDate(FStartDate);

  switch (FEnding) {
    case kieOwnersDeath: FEndDate = owner->RetireLifeExpectDate(); break;
    case kieBothDeceased: FEndDate = mgr->RetireEndDate(); break;
    case kieSecondRetired: FEndDate = mgr->BothRetiredDate(); break;
    case kieFirstDeceased: FEndDate = mgr->FirstDeathDate(); break;
    case kieYears: FEndDate = CalculateDate(FStartDate, FEndingValue) - 1; break;
    case kieDate: FEndDate = FEndingValue; break;
    case kieOwnersAge: FEndDate = CalculateDate(owner->DOB(), FEndingValue); break;
    default: FEndDate = MAX_DIST_REQUEST_DATE; break;
  }
  if (FEndDate < MAX_DIST_REQUEST_DATE) FEndDate = LastDayOfMonth(FEndDate);

  if (FStartDate > mgr->RetireEndDate())
    Errors().Add(rmtError, rmoInRetire, STR_KI_AFTER_RETIREMENT, Name());
  else if (FStartDate > FEndDate)
    Errors().Add(rmtError, rmoInRetire, STR_KI_END_BEFORE_START, Name());

  // The payment at the owner's retirement.
  if (owner) {
    const int n = WholeYears(today + 1, owner->RetireDate());
    FRetirePayValue = Grown(FPayValue, FGrowthPreRetire, n, FCompoundGrowth);
  }

  // Payment months, from the start month on, wrapping past December.
  if (FPayPerYear > 0) {
    const int step = 12 / FPayPerYear;
    int month = MonthOf(FStartDate);
    for (int i = 0; i < FPayPerYear; ++i) {
      FPaymentMonths.push_back(month);
      month = (month - 1 + step) % 12 + 1;
    }
  }

  switch (FReduceEvent) {
    case kireOwnersDeath: FReduceDate = NextMonthLastDay(owner->RetireLifeExpectDate()); break;
    case kireFristDeath: FReduceDate = NextMonthLastDay(mgr->FirstDeathDate()); break;
    default: FReduceDate = EncodeDate(2999, 12, 31); break;
  }
  FReduceFactor = std::clamp(1 - FReducePercent / 100, 0.0, 1.0);
  FTaxableFraction = TaxableFraction();

  // An income that begins before anyone retires starts at the first
  // retirement; what it paid before may be saved for the first payment.
  const TDateTime firstRetire = mgr->FirstRetireDate();
  FStartsBeforeRetire = firstRetire > FStartDate;
  if (firstRetire > FStartDate && !FInPreRetireStep) {
    FInPreRetireStep = true;
    try {
      if (FPreRetireIncome == kiprSave) FSavedAmount = PreRetireSavingsFor();
    } catch (...) {
      FInPreRetireStep = false;
      throw;
    }
    FInPreRetireStep = false;
    FStartDate = LastDayOfMonth(firstRetire) + 1;
  }
  SetDistStartDate(FStartDate);

  // The saved amount goes with the first payment on or after the start.
  for (TDateTime d = LastDayOfMonth(FStartDate); d <= FEndDate && FFirstPaymentDate == 0 && !FPaymentMonths.empty();
       d = NextMonthLastDay(d)) {
    if (FPayPerYear == 12 || std::find(FPaymentMonths.begin(), FPaymentMonths.end(), MonthOf(d)) != FPaymentMonths.end())
      FFirstPaymentDate = d;
  }
  KeepPaidMonths();
  UpdateValues();
}

Currency TKnownIncomeAct::GrownFor(Currency aValue, double aRate, int aYears, bool aCompound) const {
  TGrownMemo& m = FGrownMemo;
  if (m.Years != aYears || m.Value != aValue || m.Compound != aCompound ||
      std::bit_cast<std::uint64_t>(m.Rate) != std::bit_cast<std::uint64_t>(aRate))
    m = {aValue, aRate, aYears, aCompound,
         aCompound && aYears >= 0 && aYears <= kMaxKeptPowerYears ? GrownBy(aValue, GrowthPower(aRate, aYears))
                                                                  : Grown(aValue, aRate, aYears, aCompound)};
  return m.Result;
}

long double TKnownIncomeAct::GrowthPower(double aRate, int aYears) const {
  TGrowthPowers* powers = nullptr;
  for (TGrowthPowers& p : FGrowthPowers)
    if (p.Used && std::bit_cast<std::uint64_t>(p.Rate) == std::bit_cast<std::uint64_t>(aRate)) powers = &p;
  if (!powers) {
    powers = &FGrowthPowers[FGrowthPowersNext];
    FGrowthPowersNext = (FGrowthPowersNext + 1) % FGrowthPowers.size();
    powers->Rate = aRate;
    powers->Used = true;
    powers->Power.assign(kMaxKeptPowerYears + 1, std::numeric_limits<long double>::quiet_NaN());
  }
  long double& power = powers->Power[static_cast<size_t>(aYears)];
  if (std::isnan(power)) power = CompoundFactor(aRate, aYears);
  return power;
}

int TKnownIncomeAct::YearsBetween(TDateTime aFrom, TDateTime aTo) const {
  // Only dates that exist, the later on or after the earlier, are kept.
  const bool kept = aFrom >= -693593.0 && aFrom < 2958466.0 && aTo >= -693593.0 && aTo < 2958466.0;
  const auto fromDay = kept ? static_cast<std::int64_t>(aFrom) : 0;  // as Trunc
  const auto toDay = kept ? static_cast<std::int64_t>(aTo) : 0;
  if (!kept || toDay < fromDay) return WholeYears(aFrom, aTo);
  TYearsMemo* memo = nullptr;
  for (TYearsMemo& m : FYearsMemos)
    if (m.Used && m.FromDay == fromDay) memo = &m;
  if (!memo) {
    memo = &FYearsMemos[FYearsMemoNext];
    FYearsMemoNext = (FYearsMemoNext + 1) % FYearsMemos.size();
    memo->Used = true;
    memo->FromDay = fromDay;
    memo->Spans.clear();
    memo->Found = 0;
  }
  std::vector<TYearsSpan>& spans = memo->Spans;
  // The months come in order: the span found last or the one after it.
  for (size_t i = memo->Found; i < spans.size() && i <= memo->Found + 1; ++i)
    if (spans[i].FirstDay <= toDay && toDay <= spans[i].LastDay) {
      memo->Found = i;
      return spans[i].Years;
    }
  const int years = WholeYears(aFrom, aTo);
  auto it = std::lower_bound(spans.begin(), spans.end(), years,
                             [](const TYearsSpan& aSpan, int aYears) { return aSpan.Years < aYears; });
  if (it != spans.end() && it->Years == years) {
    it->FirstDay = std::min(it->FirstDay, toDay);
    it->LastDay = std::max(it->LastDay, toDay);
  } else {
    it = spans.insert(it, TYearsSpan{toDay, toDay, years});
  }
  memo->Found = static_cast<size_t>(it - spans.begin());
  return years;
}

Currency TKnownIncomeAct::PaymentFor(TDateTime aDate) const {
  if (aDate < FStartDate || aDate > FEndDate) return Currency();
  TRetirePersonBase* owner = Person();
  if (!owner) return CalcPaymentFor(aDate, owner, 0);
  const TDateTime retire = owner->RetireDate();
  if (aDate < retire || !FPaidMonthsUsable) return CalcPaymentFor(aDate, owner, retire);
  if (FPaidOwner != owner || std::bit_cast<std::uint64_t>(FPaidRetireDate) != std::bit_cast<std::uint64_t>(retire)) {
    ForgetPaidMonths();
    FPaidOwner = owner;
    FPaidRetireDate = retire;
  }
  size_t i = FPaidHint;
  if (i >= FPaidMonths.size() || FPaidMonths[i].Date != aDate) {
    const auto it = std::lower_bound(FPaidMonths.begin(), FPaidMonths.end(), aDate,
                                     [](const TPaidMonth& aMonth, TDateTime aDay) { return aMonth.Date < aDay; });
    i = static_cast<size_t>(it - FPaidMonths.begin());
    if (it == FPaidMonths.end() || it->Date != aDate) {
      FPaidMonths.insert(it, TPaidMonth{aDate, CalcPaymentFor(aDate, owner, retire)});
      FStretchesKnown = false;
    }
  }
  FPaidHint = i + 1;
  return FPaidMonths[i].Amount;
}

void TKnownIncomeAct::KeepPaidMonths() {
  const auto bits = [](double aValue) { return std::bit_cast<std::uint64_t>(aValue); };
  // The key of the moment is made without the payment months, which are
  // compared with the kept ones in place (the kept key's months set aside
  // for the compare of the rest): a key holding a copy of them cost an
  // allocation every calculation, whether or not anything had changed.
  TPaidMonthsKey key{FPayPerYear,           {},                      bits(FGrowthPreRetire),
                     bits(FGrowthPostRetire), bits(FReduceDate),       bits(FReduceFactor),
                     FCompoundGrowth,       FPayValue,               FRetirePayValue};
  std::vector<int> keptMonths;
  keptMonths.swap(FPaidMonthsKey.PaymentMonths);
  if (key == FPaidMonthsKey && keptMonths == FPaymentMonths) {
    FPaidMonthsKey.PaymentMonths.swap(keptMonths);
  } else {
    ForgetPaidMonths();
    key.PaymentMonths = FPaymentMonths;
    FPaidMonthsKey = std::move(key);
  }
  FPaidMonthsUsable = true;
}

Currency TKnownIncomeAct::CalcPaymentFor(TDateTime aDate, TRetirePersonBase* aOwner, TDateTime aRetireDate) const {
  if (FPayPerYear != 12 &&
      std::find(FPaymentMonths.begin(), FPaymentMonths.end(), MonthOf(aDate)) == FPaymentMonths.end())
    return Currency();
  TRetirePersonBase* owner = aOwner;
  Currency amount;
  if (!owner || aDate < aRetireDate) {
    const int n = YearsBetween(Date() + 1, aDate);
    amount = n < 1 || FGrowthPreRetire == 0 ? FPayValue : GrownFor(FPayValue, FGrowthPreRetire, n, FCompoundGrowth);
  } else {
    const int n = YearsBetween(aRetireDate + 1, aDate);
    if (n < 1 || FGrowthPostRetire == 0)
      amount = FRetirePayValue;
    else if (FCompoundGrowth)
      amount = GrownFor(FRetirePayValue, FGrowthPostRetire, n, true);
    else
      amount = Currency(MoneyRound(FRetirePayValue.ToDouble() + n * FGrowthPostRetire / 100 * FPayValue.ToDouble()));
  }
  if (aDate >= FReduceDate) amount = Currency(MoneyRound(amount.ToDouble() * FReduceFactor));
  return amount;
}

Currency TKnownIncomeAct::PreRetireSavingsFor() const {
  const TRetireActMgr* mgr = ActMgr();
  if (!mgr || !SavesPreRetire() || mgr->FirstRetireDate() <= FStartDate) return Currency();
  const double rate = DeAnnualizeReturn(mgr->Settings().PreRetireROR(), 12);
  const TDateTime firstRetire = mgr->FirstRetireDate();
  Currency balance;
  for (TDateTime c = LastDayOfMonth(FStartDate); c <= firstRetire; c = NextMonthLastDay(c))
    balance = Currency(MoneyRound(balance.ToDouble() * (1 + rate))) + PaymentFor(c);
  if (FSavePercent < 100) balance = Currency(MoneyRound(balance.ToDouble() * FSaveFraction));
  return balance;
}

Currency TKnownIncomeAct::PaymentForDate(TDateTime aDate) {
  Recalc();
  return PaymentFor(aDate);
}

Currency TKnownIncomeAct::PreRetireSavings() {
  Recalc();
  return PreRetireSavingsFor();
}

Currency TKnownIncomeAct::SavedPreRetireAmount() {
  Recalc();
  return FSavedAmount;
}

TDateTime TKnownIncomeAct::ReduceDate() {
  Recalc();
  return FReduceDate;
}

TDateTime TKnownIncomeAct::StartingDate() {
  Recalc();
  return FStartDate;
}

TDateTime TKnownIncomeAct::EndingDate() {
  Recalc();
  return FEndDate;
}

bool TKnownIncomeAct::StartsBeforeRetirement() {
  Recalc();
  return FStartsBeforeRetire;
}

Currency TKnownIncomeAct::RetirePayValue() {
  Recalc();
  return FRetirePayValue;
}

std::vector<int> TKnownIncomeAct::PaymentMonths() {
  Recalc();
  return FPaymentMonths;
}

bool TKnownIncomeAct::KeptMonthNext(TDateTime aDate) const {
  // PaymentFor's own path to a kept month, its checks in one place: kept
  // months are worked out for the same owner and retirement, on or after it.
  const size_t i = FPaidHint;
  if (!FPaidMonthsUsable || i >= FPaidMonths.size() || FPaidMonths[i].Date != aDate || Dirty() ||
      !(FStartDate <= aDate && aDate <= FEndDate))
    return false;
  TRetirePersonBase* owner = Person();
  return owner && FPaidOwner == owner &&
         std::bit_cast<std::uint64_t>(FPaidRetireDate) == std::bit_cast<std::uint64_t>(owner->RetireDate());
}

Currency TKnownIncomeAct::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  const TDateTime date = aMonth.Date;
  Currency amount;
  // The months after this one are the account's own until a kept month
  // opens the loops' lane again.
  FSteadyMonths.Close();
  // The month loops ask every paying month, and from the owner's retirement
  // on each payment is one kept from an earlier ask, at the kept months'
  // hint. A saved amount may join the first payment: the general path.
  if (!(FSavedAmount > Currency()) && KeptMonthNext(date)) {
    amount = FPaidMonths[FPaidHint++].Amount;
    NoteSteadyMonths(aMonth);
  } else {
    Recalc();
    amount = PaymentFor(date);
    if (FSavedAmount > Currency() && FFirstPaymentDate != 0 && LastDayOfMonth(date) == FFirstPaymentDate)
      amount += FSavedAmount;
  }
  aPercentTaxable = FTaxableFraction;
  MonthlyValues().AddPaidMonth(date, aMonth.MonthSpan, aMonth.PersonAge, amount);
  return amount;
}

void TKnownIncomeAct::NoteStretches() const {
  // From the last kept month back: a month whose next kept month is the
  // next month's last day ends where that one does.
  const size_t n = FPaidMonths.size();
  FStretchEnds.resize(n);
  for (size_t i = n; i-- > 0;) {
    const size_t next = i + 1;
    FStretchEnds[i] = next < n && FPaidMonths[next].Date == NextMonthLastDay(FPaidMonths[i].Date)
                          ? FStretchEnds[next]
                          : static_cast<std::uint32_t>(i);
  }
  FStretchesKnown = true;
}

void TKnownIncomeAct::NoteSteadyMonths(const TRetireMonthPersonInfo& aMonth) {
  // The month just paid is the kept month before the hint, on a month's
  // last day (the loops' months are, and the lane pays no other).
  if (!KnownCleanInRun() || FPaidHint == 0 || aMonth.Date != static_cast<TDateTime>(aMonth.MonthSpan.EndDay - 1))
    return;
  if (!FStretchesKnown) NoteStretches();
  const size_t paid = FPaidHint - 1;
  size_t end = FStretchEnds[paid];
  // Kept months past the income's end pay nothing (PaymentFor's own path).
  while (end > paid && FPaidMonths[end].Date > FEndDate) --end;
  if (end == paid) return;
  FSteadyMonths.OpenThroughKept(*this, MonthlyValues(), FPaidMonths, &FPaidHint, end + 1, FTaxableFraction,
                                aMonth.LivingStatus);
}

Currency TKnownIncomeAct::ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double aPercentTaxable,
                                         Currency&, TRetireUpdatedBalances&) {
  (void)aPercentTaxable;
  return Currency();
}

void TKnownIncomeAct::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TKnownIncomeAct*>(&aDest);
  if (!dest || dest == this) return;
  dest->FOwner = FOwner;
  dest->SetPerson(dest->OwnerPerson());
  dest->FPayValue = FPayValue;
  dest->FPayPerYear = FPayPerYear;
  dest->FGrowthPreRetire = FGrowthPreRetire;
  dest->FGrowthPostRetire = FGrowthPostRetire;
  dest->FGrowthPostRetireFactor = FGrowthPostRetireFactor;
  dest->FCompoundGrowth = FCompoundGrowth;
  dest->FStarting = FStarting;
  dest->FStartingValue = FStartingValue;
  dest->FEnding = FEnding;
  dest->FEndingValue = FEndingValue;
  dest->FPreRetireIncome = FPreRetireIncome;
  dest->FSavePercent = FSavePercent;
  dest->FSaveFraction = FSaveFraction;
  dest->FReduceEvent = FReduceEvent;
  dest->FReducePercent = FReducePercent;
  dest->FTaxMethod = FTaxMethod;
  dest->FTaxCostBasis = FTaxCostBasis;
  dest->FTaxCostFraction = FTaxCostFraction;
  dest->FStartDate = FStartDate;
  dest->FStartsBeforeRetire = FStartsBeforeRetire;
  dest->FEndDate = FEndDate;
  dest->FFirstPaymentDate = FFirstPaymentDate;
  dest->FRetirePayValue = FRetirePayValue;
  dest->FPaymentMonths = FPaymentMonths;
  dest->FReduceDate = FReduceDate;
  dest->FReduceFactor = FReduceFactor;
  dest->FSavedAmount = FSavedAmount;
  dest->FTaxableFraction = FTaxableFraction;
  dest->FPaidMonthsUsable = false;
}

TClientSpouse TKnownIncomeAct::OwnerClientSpouse() const { return Person() ? Person()->ClientSpouse() : csClient; }

std::string TKnownIncomeAct::StartingValueText() const {
  if (FStarting == kisAge) return TrimmedValue(FStartingValue, 4);
  if (FStarting == kisDate) return DateToStr(FStartingValue);
  return "N/A";
}

std::string TKnownIncomeAct::EndingValueText() const {
  if (FEnding == kieYears || FEnding == kieOwnersAge) return TrimmedValue(FEndingValue, 4);
  if (FEnding == kieDate) return DateToStr(FEndingValue);
  return "N/A";
}

}  // namespace kivu
