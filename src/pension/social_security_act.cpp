#include "pension/social_security_act.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <typeinfo>

#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_account_clean_in_run.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/retire_month_person_info.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_benefit_formula.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

std::uint64_t Bits(double aValue) { return std::bit_cast<std::uint64_t>(aValue); }

double AgeAt(const TCalendarDate& aDOB, const TCalendarDate& aDate) {
  return RoundToDecimals(CalculateAge(aDOB, aDate), 4);
}
double AgeAt(TDateTime aDOB, TDateTime aDate) { return AgeAt(TCalendarDate(aDOB), TCalendarDate(aDate)); }

template <class T>
bool Differs(const T& a, const T& b) {
  return a != b;
}
bool Differs(double a, double b, double aTolerance) { return std::fabs(a - b) > aTolerance; }

// The months since the start of year 0: the difference of two is
// SSMonthsBetween of their dates.
int MonthNumber(TDateTime aDate) {
  int year = 0, month = 0, day = 0;
  DecodeDate(aDate, year, month, day);
  return year * 12 + month;
}

// Survivor reduction per month before the survivor FRA, in percent, by SSA birth year.
double SurvivorRatePerMonth(int aSSBirthYear) {
  struct Row {
    int upTo;
    double rate;
  };
  static constexpr Row rows[] = {{1939, 0.475}, {1940, 0.46},  {1941, 0.445}, {1942, 0.432}, {1943, 0.419},
                                 {1944, 0.407}, {1956, 0.396}, {1957, 0.385}, {1958, 0.375}, {1959, 0.365},
                                 {1960, 0.356}, {1961, 0.348}};
  for (const Row& r : rows)
    if (aSSBirthYear <= r.upTo) return r.rate;
  return 0.339;
}

}  // namespace

TSocialSecurityAct::TSocialSecurityAct(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TRetireAccount(aActMgr, aPerson), FEstimator(std::make_unique<TSSEstimator>()) {}

TSocialSecurityAct::~TSocialSecurityAct() = default;

void TSocialSecurityAct::AssignSettings(const TSocialSecurityAct& aSource) {
  if (&aSource == this) return;
  FStartMethod = aSource.FStartMethod;
  FValueMethod = aSource.FValueMethod;
  FMaxRetireCOLA = aSource.FMaxRetireCOLA;
  FHasMaxRetireCOLA = aSource.FHasMaxRetireCOLA;
  FManualValue = Currency(RoundToDecimals(aSource.FManualValue.ToDouble(), 4));
  FManualStartAge = aSource.FManualStartAge;
  FPercentOfCalcValue = aSource.FPercentOfCalcValue;
  FPercentTaxable = aSource.FPercentTaxable;
  FTaxableFraction = aSource.FTaxableFraction;
  FNumIncomeYears = aSource.FNumIncomeYears;
  FPreRetirePercentCOLA = aSource.FPreRetirePercentCOLA;
  FIncludeSurvivorBenes = aSource.FIncludeSurvivorBenes;
  FUseMinimumRaise = aSource.FUseMinimumRaise;
  FMinimumRaise = aSource.FMinimumRaise;
  FReduceInRetirement = aSource.FReduceInRetirement;
  FReduceYear = aSource.FReduceYear;
  FReducePercent = aSource.FReducePercent;
  FEstimator->Assign(*aSource.FEstimator);
  FProvider = aSource.FProvider;
  FClientID = aSource.FClientID;
  FChosenScenarioID = aSource.FChosenScenarioID;
  FScenarioLoaded = false;
  Changed();
}

void TSocialSecurityAct::SetDataProvider(const ISSDataProvider* aProvider, int aClientID) {
  if (aProvider == FProvider && aClientID == FClientID) return;
  FProvider = aProvider;
  FClientID = aClientID;
  FScenarioLoaded = false;
  Changed();
}

void TSocialSecurityAct::SetChosenScenarioID(std::optional<int> aID) {
  if (aID && *aID < 0) aID = -1;
  // The client's own stored choice needs no override: left in place, it
  // would hide a later change of that choice.
  if (aID && FProvider) {
    TSocialSecurityData data;
    TSSScenario stored(&data, 0, 0);
    if (FProvider->LoadStoredScenario(FClientID, data, stored) && stored.ID() == *aID) aID.reset();
  }
  if (aID == FChosenScenarioID) return;
  FChosenScenarioID = aID;
  FScenarioLoaded = false;
  Changed();
}

// ---- Settings ----

#define KIVU_SS_SETTER(Type, Name, Field)   \
  void TSocialSecurityAct::Set##Name(Type aValue) { \
    if (!Differs(Field, aValue)) return;    \
    Field = aValue;                          \
    Changed();                               \
  }
#define KIVU_SS_DOUBLE_SETTER(Name, Field, Tolerance)  \
  void TSocialSecurityAct::Set##Name(double aValue) { \
    if (!Differs(Field, aValue, Tolerance)) return;    \
    Field = aValue;                                    \
    Changed();                                         \
  }
KIVU_SS_SETTER(TSSStartMethod, StartMethod, FStartMethod)
KIVU_SS_SETTER(TSSValueMethod, ValueMethod, FValueMethod)
KIVU_SS_SETTER(bool, HasMaxRetireCOLA, FHasMaxRetireCOLA)
KIVU_SS_SETTER(int, NumIncomeYears, FNumIncomeYears)
KIVU_SS_SETTER(bool, IncludeSurvivorBenes, FIncludeSurvivorBenes)
KIVU_SS_SETTER(bool, UseMinimumRaise, FUseMinimumRaise)
KIVU_SS_SETTER(bool, ReduceInRetirement, FReduceInRetirement)
KIVU_SS_SETTER(int, ReduceYear, FReduceYear)
KIVU_SS_DOUBLE_SETTER(MaxRetireCOLA, FMaxRetireCOLA, 0.0001)
KIVU_SS_DOUBLE_SETTER(ManualStartAge, FManualStartAge, 0.01)
KIVU_SS_DOUBLE_SETTER(PercentOfCalcValue, FPercentOfCalcValue, 0.0001)
KIVU_SS_DOUBLE_SETTER(PreRetirePercentCOLA, FPreRetirePercentCOLA, 0.0001)
KIVU_SS_DOUBLE_SETTER(MinimumRaise, FMinimumRaise, 0.0001)
KIVU_SS_DOUBLE_SETTER(ReducePercent, FReducePercent, 0.0001)
#undef KIVU_SS_SETTER
#undef KIVU_SS_DOUBLE_SETTER

void TSocialSecurityAct::SetManualValue(Currency aValue) {
  if (std::fabs((FManualValue - aValue).ToDouble()) <= 0.01) return;
  FManualValue = aValue;
  Changed();
}

void TSocialSecurityAct::SetPercentTaxable(double aValue) {
  if (!Differs(FPercentTaxable, aValue, 0.0001)) return;
  FPercentTaxable = aValue;
  FTaxableFraction = aValue / 100;
  Changed();
}

// ---- Links ----

TRetirePerson* TSocialSecurityAct::SpousePerson() const {
  TRetirePersonBase* p = Person();
  if (!p || !p->HasSpouse()) return nullptr;
  TRetirePersonBase* spouse = p->Spouse();
  // Asked for on every projection month (Dirty, Active): a spouse that is a
  // TRetirePerson itself, as in every household, skips the full cast.
  if (spouse && typeid(*spouse) == typeid(TRetirePerson)) return static_cast<TRetirePerson*>(spouse);
  return dynamic_cast<TRetirePerson*>(spouse);
}

TSocialSecurityAct* TSocialSecurityAct::SpouseAct() const {
  TRetirePerson* s = SpousePerson();
  return s ? &s->SocialSecurity() : nullptr;
}

TSocialSecurityAct* TSocialSecurityAct::ClientAct() const {
  TRetirePersonBase* p = Person();
  if (!p) return nullptr;
  if (p->ClientSpouse() == csClient) return const_cast<TSocialSecurityAct*>(this);
  return SpouseAct();
}

void TSocialSecurityAct::LoadScenario() const {
  if (FScenarioLoaded) return;
  FScenarioLoaded = true;
  FHasStoredScenario = false;
  if (!FProvider) return;
  // The objects stay; a reload refills them, so no reader is left holding a freed one.
  if (!FScenario) {
    FSSData = std::make_unique<TSocialSecurityData>();
    FScenario = std::make_unique<TSSScenario>(FSSData.get(), 0, 0);
  }
  FSSData->Assign(TSocialSecurityData());
  FScenario->Clear();
  FScenario->Client().Actions().Clear();
  FScenario->Spouse().Actions().Clear();
  FScenario->SetNow(Now());
  FHasStoredScenario = FChosenScenarioID
                           ? FProvider->LoadScenarioByID(FClientID, *FChosenScenarioID, *FSSData, *FScenario)
                           : FProvider->LoadStoredScenario(FClientID, *FSSData, *FScenario);
  if (!FHasStoredScenario) return;
  FSSData->CalcPersons();
  FScenario->Invalidate();
  if (!FScenario->HasErrors()) FScenario->Calculate();
}

TSSScenario* TSocialSecurityAct::Scenario() const {
  const TSocialSecurityAct* client = ClientAct();
  if (!client) return nullptr;
  client->LoadScenario();
  return client->FHasStoredScenario ? client->FScenario.get() : nullptr;
}

// ---- Results ----

void TSocialSecurityAct::CalcIfDirty() {
  if (Dirty() && !Calculating()) Calculate();
}

Currency TSocialSecurityAct::InitialValue() {
  CalcIfDirty();
  return FInitialValue;
}
double TSocialSecurityAct::SSStartAge() {
  CalcIfDirty();
  return FSSStartAge;
}
TDateTime TSocialSecurityAct::StartDate() {
  CalcIfDirty();
  return FStartDate;
}
double TSocialSecurityAct::PenaltyPercent() {
  CalcIfDirty();
  return FPenaltyPercent;
}
Currency TSocialSecurityAct::PenaltyDollar() {
  CalcIfDirty();
  return FPenaltyDollar;
}
const std::vector<TSSBenefitRow>& TSocialSecurityAct::Rows() {
  CalcIfDirty();
  return FRows;
}

double TSocialSecurityAct::FRA() const { return Person() ? TSSEstimator::CalcSSFullRetireAge(Person()->DOB()) : 0; }

Currency TSocialSecurityAct::SSIncomeAtAge(double aAge) {
  CalcIfDirty();
  const TSSStartMethod method = FEstimator->StartMethod();
  const double age = FEstimator->ManualStartAge();
  FEstimator->SetStartMethod(sssmManualAge);
  FEstimator->SetManualStartAge(aAge);
  const Currency value = FEstimator->MonthlyValue();
  FEstimator->SetStartMethod(method);
  FEstimator->SetManualStartAge(age);
  Calculate();
  return Currency(RoundToDecimals(value.ToDouble(), 4));
}

bool TSocialSecurityAct::ShowBenefitInScenarios() const {
  return (FStartMethod == sssmRetireAge || FStartMethod == sssmManualAge) && FValueMethod != ssvmCalculate;
}

std::string TSocialSecurityAct::StartAgeDescrip() {
  switch (FStartMethod) {
    case sssmRetireAge:
    case sssmNoPenalty:
      return Format("%s (%s)", {std::string(EnumText(FStartMethod)), GetYearsDescription(SSStartAge())});
    case sssmManualAge: return GetYearsDescription(SSStartAge());
    default: return "N/A";
  }
}

std::string TSocialSecurityAct::ActName(bool aWithOwner) const {
  std::string name = "Social Security";
  if (aWithOwner && Person()) name = Person()->FirstName() + " " + name;
  return name;
}

std::string TSocialSecurityAct::Name() const { return "Social Security" + (Person() ? OwnerSuffix() : std::string()); }

std::string TSocialSecurityAct::UniqueName() const {
  return "TSocialSecurityAct_" + std::to_string(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
}

TDateTime TSocialSecurityAct::DistRequestEndDate() {
  CalcIfDirty();
  return FIncomeEndDate;
}

// ---- Activity ----

bool TSocialSecurityAct::InRun() const {
  const TRetireActMgr* mgr = ActMgr();
  return mgr && mgr->Calculating();
}

bool TSocialSecurityAct::Active() const {
  if (FActiveNoted && !TRetireAccount::Dirty() && InRun()) return FActiveNote;
  TRetirePersonBase* p = Person();
  if (!p) return false;
  bool active = false;
  // A stored scenario is loaded again when the client's account calculates,
  // so an answer that reads one is not noted.
  bool notable = FStartMethod != sssmScenario;
  const TSocialSecurityAct* client = ClientAct();
  if (p->ClientSpouse() == csSpouse && client && client != this && client->FStartMethod == sssmScenario) {
    notable = false;
    const TSSScenario* scenario = Scenario();
    active = scenario && !scenario->HasErrors() && client->ScenarioMessages().empty();
  } else if (FStartMethod != sssmNone) {
    if (FStartMethod != sssmScenario) {
      active = true;
    } else {
      const TSSScenario* scenario = Scenario();
      active = scenario && !scenario->HasErrors() && ScenarioMessages().empty() && scenario->ID() != -1;
    }
  } else {
    // Only as a possible survivor of a spouse who dies first.
    TRetirePerson* spouse = SpousePerson();
    active = spouse && spouse->SocialSecurity().FStartMethod != sssmNone &&
             spouse->RetireLifeExpectDate() < p->RetireLifeExpectDate();
  }
  if (Calculating()) return active;
  const bool dirty = Dirty();
  if (active && !dirty) active = StoredDistStartDate() < FIncomeEndDate;
  // Clean, the answer holds until the account calculates again.
  if (notable && !dirty && InRun()) {
    FActiveNote = active;
    FActiveNoted = true;
  }
  return active;
}

bool TSocialSecurityAct::Dirty() const {
  if (TRetireAccount::Dirty()) return true;
  if (FCleanNoted && InRun()) return false;
  // Asked for on every projection month: the stored link is looked at
  // before the spouse is, and the spouse's date is read once.
  // Without a survivor's link the answer holds until the account
  // calculates again (which sets the link and forgets the note), so it is
  // noted for the run and the payment asks none of this again.
  if (!FSpouseSSAct) {
    if (!Calculating() && InRun()) FCleanNoted = true;
    return false;
  }
  // The spouse's own benefit may be switched on between runs without this
  // account calculating: that answer is worked out each time.
  TRetirePerson* spouse = SpousePerson();
  if (!spouse || spouse->SocialSecurity().FStartMethod == sssmNone) return false;
  TRetirePersonBase* p = Person();
  const TDateTime spouseLifeDate = spouse->RetireLifeExpectDate();
  const bool dirty = spouseLifeDate < p->RetireLifeExpectDate() && spouseLifeDate != FSurvivorDate;
  if (!dirty && !Calculating() && InRun()) FCleanNoted = true;
  return dirty;
}

// ---- Calculation ----

void TSocialSecurityAct::FeedEstimator() {
  TRetirePersonBase& p = *Person();
  TSSEstimator& e = *FEstimator;
  e.SetAnnualIncome(p.AnnualIncome());
  e.SetDOB(p.DOB());
  e.SetRetireAgeInt(p.RetireAgeInt());
  e.SetRetireMonth(p.RetireMonth());
  e.SetRaises(p.Raises());
  e.SetRaiseMethod(p.RaiseMethod());
  e.SetRaiseStartDate(p.RaiseStartDate());
  e.SetRaiseDayOfTheYear(p.RaiseDayOfTheYear());
  e.SetIncomeYears(FNumIncomeYears);
  e.SetStartMethod(FStartMethod);
  e.SetPreRetirePercentCOLA(FPreRetirePercentCOLA);
  e.SetUseMinimumRaise(FUseMinimumRaise);
  e.SetMinimumAnnualRaise(FMinimumRaise);
  if (FStartMethod == sssmManualAge) e.SetManualStartAge(FManualStartAge);
  e.SetValueMethod(FValueMethod);
  if (FValueMethod == ssvmCalculate)
    e.SetPercentOfCalcValue(FPercentOfCalcValue);
  else
    e.SetManualValue(FManualValue);
  double cola = p.PreRetireCOLA();
  if (FHasMaxRetireCOLA) cola = std::min(cola, FMaxRetireCOLA);
  e.SetRetireCOLA(cola);
}

void TSocialSecurityAct::Calculate() {
  EnterCalculating();
  ForgetRunNotes();
  struct Exit {
    TSocialSecurityAct* a;
    ~Exit() {
      a->ForgetRunNotes();
      a->ExitCalculating();
    }
  } exit{this};
  Errors().Clear();
  // The last run's rows go aside whole: while nothing wrote them since they
  // were built or taken, they are the built rows, and a build from the same
  // inputs takes them back in place of a copy.
  FRowsAside.swap(FRows);
  FRowMonthsAside.swap(FRowMonths);
  FRows.clear();
  FRowMonths.clear();
  FAsideAsBuilt = FRowsAsBuilt;
  FRowsAsBuilt = false;
  // A stored scenario that does not fit this analysis, or that cannot be
  // claimed as stored, is reported, and pays nothing.
  if (Person() && Person()->ClientSpouse() == csClient && FStartMethod == sssmScenario) {
    FScenarioLoaded = false;
    for (const std::string& msg : ScenarioMessages()) Errors().Add(rmtError, rmoNA, msg, Name());
  }
  if (!Person() || !Active()) {
    FInitialValue = Currency();
    FIncomeEndDate = -1;
    UpdateValues();
    return;
  }
  TRetireAccount::Calculate();
  FInitialValue = Currency();
  TRetirePersonBase& p = *Person();
  if (p.UsingSSModel()) {
    FHasSurvivorBenefit = false;
    FSpouseSSAct = nullptr;
    if (!ScenarioPath()) {
      FStartDate = 0;
      FSSStartAge = 0;
      FIncomeEndDate = 0;
    }
    SetCalcedRetireDate(StoredDistStartDate());
  } else {
    FeedEstimator();
    FSSStartAge = FEstimator->StartAge();
    FStartDate = FEstimator->StartDate();
    FPenaltyPercent = FEstimator->PenaltyPercent();
    FPenaltyDollar = FEstimator->PenaltyDollar();
    FInitialValue = FEstimator->MonthlyValue();
    const TDateTime start = std::max(p.RetireDate(), FStartDate);
    SetDistStartDate(start);
    SetCalcedRetireDate(start);
    FIncomeEndDate = p.RetireLifeExpectDate();
    double cola = p.RetireCOLA();
    if (FHasMaxRetireCOLA) cola = std::min(cola, FMaxRetireCOLA);
    FCOLAFactor = 1 + cola / 100;
    BuildEstimatorRows();
    SetUpSurvivor();
  }
  FIncomeEndDate = FRows.empty() ? -1 : FRows.back().Date;
  UpdateValues();
}

void TSocialSecurityAct::SetUpSurvivor() {
  FSpouseSSAct = nullptr;
  FHasSurvivorBenefit = false;
  TRetirePersonBase& p = *Person();
  TRetirePerson* spouse = SpousePerson();
  if (spouse && spouse->RetireLifeExpectDate() < p.RetireLifeExpectDate()) {
    FSpouseSSAct = &spouse->SocialSecurity();
    FHasSurvivorBenefit = FSpouseSSAct->IncludeSurvivorBenes();
  }
  if (FHasSurvivorBenefit) {
    FSurvivorDate = spouse->RetireLifeExpectDate();
    FSurvivorFactor = SurvivorBenefitFactor(SSBirthYearOf(p.DOB()), std::max(60.0, AgeAt(p.DOB(), FSurvivorDate)));
  } else {
    FSurvivorDate = p.RetireLifeExpectDate() + 1;
  }
}

double TSocialSecurityAct::SurvivorBenefitFactor(int aSSBirthYear, double aAge) {
  const int fraMonths = SSSurvivorFullRetireAgeMonths(aSSBirthYear);
  // Whole months early: an age a whole number of months below FRA counts exactly.
  const int months = static_cast<int>(std::ceil(fraMonths - aAge * 12 - 1e-6));
  if (months <= 0) return 1;
  return 1 - months * SurvivorRatePerMonth(aSSBirthYear) / 100;
}

void TSocialSecurityAct::BuildEstimatorRows() {
  TRetirePersonBase& p = *Person();
  const TDateTime retire = p.RetireDate();
  const TDateTime lifeEnd = p.RetireLifeExpectDate();
  // The rows follow from these inputs alone; a run that changed none of
  // them (most runs change only what the projection asks of the accounts)
  // takes the rows of the last build.
  const std::array<std::uint64_t, 9> key = {Bits(retire),
                                             Bits(lifeEnd),
                                             Bits(p.DOB()),
                                             Bits(FStartDate),
                                             static_cast<std::uint64_t>(static_cast<std::int64_t>(FReduceYear)),
                                             static_cast<std::uint64_t>(FInitialValue.Raw()),
                                             Bits(FCOLAFactor),
                                             static_cast<std::uint64_t>(FReduceInRetirement),
                                             Bits(FReducePercent)};
  const bool fresh = FRows.empty() && FRowMonths.empty();
  if (fresh && FBuiltRowsValid && key == FBuiltRowsKey) {
    if (FAsideAsBuilt) {
      FRows.swap(FRowsAside);
      FRowMonths.swap(FRowMonthsAside);
    } else {
      FRows = FBuiltRows;
      FRowMonths = FBuiltRowMonths;
    }
    FAsideAsBuilt = false;
    FRowsAsBuilt = true;
    return;
  }
  FAsideAsBuilt = false;
  FRowsAsBuilt = false;
  AppendEstimatorRows(retire, lifeEnd);
  if (!fresh) return;
  FBuiltRowsValid = false;
  FBuiltRowsKey = key;
  FBuiltRows = FRows;
  FBuiltRowMonths = FRowMonths;
  FBuiltRowsValid = true;
  FRowsAsBuilt = true;
}

void TSocialSecurityAct::AppendEstimatorRows(TDateTime aRetire, TDateTime aLifeEnd) {
  TRetirePersonBase& p = *Person();
  const TDateTime retire = aRetire;
  const TDateTime lifeEnd = aLifeEnd;
  const TDateTime startMonthEnd = LastDayOfMonth(FStartDate);
  // The rows after the first are month ends: their calendar parts are
  // carried from row to row rather than decoded from each date.
  TCalendarDate when(retire);
  const int reduceIndex = (FReduceYear - when.Y) * 12 - when.M + 1;
  const TCalendarDate dob(p.DOB());
  bool reduced = false;
  double b = FInitialValue.ToDouble();
  TDateTime date = retire;
  // (Serials before 1900 count their time part otherwise: those are encoded.)
  bool atMonthEnd = when.Day >= 0 && when.D == DaysInAMonth(when.Y, when.M);
  for (int i = 0; date <= lifeEnd; ++i) {
    if (date > startMonthEnd && i >= 2 && when.M == 1 && date >= FStartDate) b = MoneyRound(b * FCOLAFactor);
    // A cut ordered for a year already under way applies from the first row.
    if (FReduceInRetirement && FReducePercent > 0 && !reduced && i >= reduceIndex) {
      b = MoneyRound(b * (1 - std::min(FReducePercent / 100, 1.0)));
      reduced = true;
    }
    const double age = AgeAt(dob, when);
    TSSBenefitRow row{date, age, Currency()};
    // The benefit grows in cents; what is paid each month is whole dollars.
    // Paid from the month the benefit starts in.
    if (i > 0 && date >= FStartDate) row.Benefit = Currency(SSFloorToDollar(b));
    FRows.push_back(row);
    FRowMonths.push_back(when.Y * 12 + when.M);  // MonthNumber of the row's date
    // The last day of the next month: from a month end it is that many
    // days on, so only a first date inside its month is encoded.
    const bool december = when.M == 12;
    const int year = when.Y + (december ? 1 : 0);
    const int month = december ? 1 : when.M + 1;
    const int days = DaysInAMonth(year, month);
    if (atMonthEnd) {
      when.Day += days;
      when.Y = year;
      when.M = month;
      when.D = days;
    } else {
      when = TCalendarDate(year, month, days);
      atMonthEnd = when.Day >= 0;
    }
    date = static_cast<TDateTime>(when.Day);
  }
}

void TSocialSecurityAct::BuildScenarioRows(const TSSMonthlyIncomes& aMonths) {
  TRetirePersonBase& p = *Person();
  const TDateTime lifeEnd = p.RetireLifeExpectDate();
  TDateTime date = LastDayOfMonth(IncMonth(FirstDayOfMonth(p.RetireDate()), 1));
  int next = 0;
  // A scenario that starts before the first row joins at its first month not earlier.
  while (next < aMonths.Count() && SSMonthsBetween(aMonths.Items(next).Date(), date) > 0) ++next;
  double age = AgeAt(p.DOB(), date);
  TDateTime prev = date;
  while (date <= lifeEnd) {
    TSSBenefitRow row{date, age, Currency()};
    if (next < aMonths.Count() && SSMonthsBetween(aMonths.Items(next).Date(), date) == 0)
      row.Benefit = Currency(MoneyRound(aMonths.Items(next++).Income()));
    FRows.push_back(row);
    FRowMonths.push_back(MonthNumber(row.Date));
    FRowsAsBuilt = false;
    prev = date;
    date = LastDayOfMonth(IncMonth(FirstDayOfMonth(date), 1));
    age += (date - prev) * (IsLeapYearOf(date) ? 1.0 / 366 : 1.0 / 365);
  }
}

namespace {

const char* ActionName(TSSActionType aType) {
  switch (aType) {
    case ssaFile: return "standard application";
    case ssaSpousal: return "spousal benefit";
    case ssaFileSuspend: return "file and suspend";
    case ssaRestrictedApplication: return "restricted application";
    case ssaSurvivor: return "survivor benefit";
    case ssaCurrBenefits: return "current benefit";
    default: return "claim";
  }
}

const char* ActionErrorText(TSSPersonScenario::TActionError aError) {
  switch (aError) {
    case TSSPersonScenario::aeAfterLifeExpectancy: return "after the life expectancy";
    case TSSPersonScenario::aePast: return "already past";
    case TSSPersonScenario::aeBefore62: return "before age 62";
    default: return "";
  }
}

}  // namespace

std::vector<std::string> TSocialSecurityAct::ScenarioMessages() const {
  std::vector<std::string> result;
  TRetirePersonBase* p = Person();
  const TSSScenario* scenario = Scenario();
  if (!p || !scenario) return result;
  const TSocialSecurityData& data = *scenario->Data();
  auto mismatch = [&](const char* aOwner, TDateTime aScenarioDOB, TDateTime aAnalysisDOB) {
    if (DateOf(aScenarioDOB) == DateOf(aAnalysisDOB)) return;
    result.push_back(Format("The %s's date of birth (DOB) for the Social Security scenario (%s) does not match the "
                            "DOB for this analysis (%s).",
                            {std::string(aOwner), DateToStr(aScenarioDOB), DateToStr(aAnalysisDOB)}));
  };
  mismatch("Client", scenario->Client().Person().DOB(), p->DOB());
  if (p->HasSpouse() && p->Spouse() && data.FIncludeSpouse)
    mismatch("Spouse", scenario->Spouse().Person().DOB(), p->Spouse()->DOB());
  if (data.FIncludeSpouse != p->HasSpouse())
    result.push_back(data.FIncludeSpouse
                         ? "The Social Security scenario includes a spouse and this analysis does not include a spouse."
                         : "The Social Security scenario does not includes a spouse and this analysis does include a "
                           "spouse.");
  // A chosen scenario whose claims cannot be made as stored pays nothing; say why.
  if (scenario->ID() >= 0) {
    const std::string tag =
        scenario->TagName().empty() ? "Scenario " + std::to_string(scenario->ID()) : scenario->TagName();
    for (TClientSpouse cs : {csClient, csSpouse}) {
      if (cs == csSpouse && !scenario->HasSpouse()) continue;
      const TSSPersonScenario& person = scenario->GetPerson(cs);
      if (const TSSAction* a = person.ActionInError(scenario->NowDate()))
        result.push_back(Format("The Social Security scenario (%s) cannot be used: the %s's %s in %s is %s.",
                                {tag, std::string(cs == csSpouse ? "spouse" : "client"),
                                 std::string(ActionName(a->ActionType())), FormatDateTime("mmm yyyy", a->Date()),
                                 std::string(ActionErrorText(person.ActionError(*a, scenario->NowDate())))}));
    }
  }
  return result;
}

namespace {

// The start age shown beside the start month is the age SSA counts in that
// month, also for a claim made before the retirement (paid from the
// retirement on); without a month, the age at the retirement.
double ScenarioStartAge(TDateTime aDOB, TDateTime aStartMonth, TDateTime aDistStart) {
  return aStartMonth > 0 ? SSAgeInMonth(aDOB, aStartMonth) : AgeAt(aDOB, aDistStart);
}

}  // namespace

bool TSocialSecurityAct::ScenarioPath() {
  TRetirePersonBase& p = *Person();
  TSocialSecurityAct* client = ClientAct();
  if (p.ClientSpouse() == csSpouse && client && client != this) client->CalcIfDirty();
  const TSSScenario* scenario = Scenario();
  if (!scenario || scenario->ID() < 0) return false;
  const TSSPersonScenario* side = nullptr;
  if (p.ClientSpouse() == csSpouse) {
    if (client && !client->ScenarioMessages().empty()) return true;  // zero payments
    side = &scenario->Spouse();
  } else {
    if (scenario->HasErrors() || !ScenarioMessages().empty()) {
      FStartDate = scenario->Client().IncomeStartMonth();
      SetDistStartDate(std::max(p.RetireDate(), FStartDate));
      FSSStartAge = ScenarioStartAge(p.DOB(), FStartDate, StoredDistStartDate());
      FCOLAFactor = 1;
      BuildEstimatorRows();  // zero payments: the initial value is 0
      return true;
    }
    side = &scenario->Client();
  }
  FStartDate = side->IncomeStartMonth();
  if (side->Incomes().Count() > 0) FInitialValue = Currency(MoneyRound(side->Incomes().First()->Income()));
  BuildScenarioRows(side->Incomes());
  SetDistStartDate(std::max(p.RetireDate(), FStartDate));
  FSSStartAge = ScenarioStartAge(p.DOB(), FStartDate, StoredDistStartDate());
  return true;
}

// ---- Paying a month ----

Currency TSocialSecurityAct::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  // The months after this one are the account's own until a steady month
  // opens the loops' lane again.
  FSteadyMonths.Close();
  // Noted clean in this run, the account has nothing to calculate.
  if (TRetireAccount::Dirty() || !FCleanNoted || !InRun()) CalcIfDirty();
  aPercentTaxable = FTaxableFraction;
  if (FRows.empty() || aMonth.Date > FRows.back().Date) return Currency();
  // The rows are one a month without gaps, so the month finds its row
  // directly; each date is decoded once (as SSMonthsBetween counts).
  TSSBenefitRow* row = nullptr;
  const size_t next = FNextPaidRow;
  // The row's date is mostly the very month end asked for: the day
  // comparison only when it is not.
  if (next < FRows.size() &&
      (FRows[next].Date == aMonth.Date || std::trunc(FRows[next].Date) == std::trunc(aMonth.Date)) &&
      FRowMonths[next] - FRowMonths.front() == static_cast<int>(next)) {
    // The same day is the same month, and the row sits where its month puts it.
    row = &FRows[next];
  } else {
    const int month = MonthNumber(aMonth.Date);
    const int index = month - FRowMonths.front();
    if (index >= 0 && index < static_cast<int>(FRows.size()) && FRowMonths[static_cast<size_t>(index)] == month)
      row = &FRows[static_cast<size_t>(index)];
  }
  if (row) FNextPaidRow = static_cast<size_t>(row - FRows.data()) + 1;
  Currency benefit = row ? row->Benefit : Currency();
  const bool survivor = FHasSurvivorBenefit && FSpouseSSAct && aMonth.Date > FSurvivorDate && aMonth.PersonAge >= 60;
  if (!survivor && row) NoteSteadyMonths(aMonth, static_cast<size_t>(row - FRows.data()));
  if (survivor) {
    const std::vector<TSSBenefitRow>& spouseRows = FSpouseSSAct->Rows();
    if (!spouseRows.empty()) {
      double survivor = spouseRows.back().Benefit.ToDouble() * FSurvivorFactor;
      const int januaries = YearOf(aMonth.Date) - YearOf(FSurvivorDate);
      if (januaries > 0) survivor *= std::pow(FCOLAFactor, januaries);
      const Currency amount = Currency(SSFloorToDollar(survivor));
      const Currency own = benefit;
      if (amount > benefit) benefit = amount;
      if (row) {
        row->Benefit = benefit;
        FRowsAsBuilt = false;
        NoteSurvivorMonths(aMonth, static_cast<size_t>(row - FRows.data()), own, benefit);
      }
    }
  }
  return benefit;
}

void TSocialSecurityAct::NoteSteadyMonths(const TRetireMonthPersonInfo& aMonth, size_t aPaid) {
  // The lane pays a month's last day only, as the loops' months are.
  if (aMonth.Date != static_cast<TDateTime>(aMonth.MonthSpan.EndDay - 1) || !KnownCleanInRun()) return;
  // The benefit changes once a year at most: the rows ahead are walked to
  // the stretch's end once a stretch, as the lane then pays it to the end.
  const Currency paid = FRows[aPaid].Benefit;
  const size_t count = FRows.size();
  size_t end = aPaid;
  while (end + 1 < count && FRows[end + 1].Benefit == paid) ++end;
  // The rows' months rise one a month at least: as many months as rows
  // between the two ends is a row for every month of the stretch.
  if (end == aPaid || FRowMonths[end] - FRowMonths[aPaid] != static_cast<int>(end - aPaid)) return;
  TDateTime last = FRows[end].Date;
  // A survivor's months are worked out from the spouse's benefit.
  if (FHasSurvivorBenefit && FSpouseSSAct) last = std::min(last, FSurvivorDate);
  if (!(aMonth.Date < last)) return;
  // The month after the stretch finds its row at the hint.
  FNextPaidRow = end + 1;
  FSteadyMonths.OpenThroughWithoutRows(*this, paid, FTaxableFraction, aMonth.LivingStatus, last);
}

void TSocialSecurityAct::NoteSurvivorMonths(const TRetireMonthPersonInfo& aMonth, size_t aPaid, Currency aOwn,
                                            Currency aPaidBenefit) {
  if (aMonth.Date != static_cast<TDateTime>(aMonth.MonthSpan.EndDay - 1) || !KnownCleanInRun()) return;
  // The survivor's benefit changes with the year, the own one with the
  // row: the later months of the same year whose own benefit is this
  // month's, or already the one paid (a run before wrote it), pay the same.
  const int december = (FRowMonths[aPaid] - 1) / 12 * 12 + 12;
  const size_t count = FRows.size();
  size_t end = aPaid;
  while (end + 1 < count && FRowMonths[end + 1] <= december &&
         (FRows[end + 1].Benefit == aOwn || FRows[end + 1].Benefit == aPaidBenefit))
    ++end;
  if (end == aPaid || FRowMonths[end] - FRowMonths[aPaid] != static_cast<int>(end - aPaid)) return;
  // Each of those months would write the benefit paid into its row.
  for (size_t i = aPaid + 1; i <= end; ++i) FRows[i].Benefit = aPaidBenefit;
  FRowsAsBuilt = false;
  FNextPaidRow = end + 1;
  FSteadyMonths.OpenThroughWithoutRows(*this, aPaidBenefit, FTaxableFraction, aMonth.LivingStatus, FRows[end].Date);
}

}  // namespace kivu
