#include "model/social_security/ss_scenario.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <thread>
#include <vector>

#include "model/social_security/ss_benefit_formula.h"
#include "model/social_security/ss_descriptions.h"
#include "model/social_security/ss_month_calendar.h"
#include "model/social_security/ss_month_payment.h"
#include "model/social_security/ss_person_streams.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

// Whether this month's entries are those the person's kept split was worked
// out for: the same actions at the same amounts, on the same side of the end.
bool SamePayment(const TSSCalcPerson& aPerson, const TSSScenarioIncomeTypes& aEntries, bool aPastEnd) {
  if (aPerson.FPaidForCount != aEntries.Count() || aPerson.FPaidPastEnd != aPastEnd) return false;
  for (int k = 0; k < aEntries.Count(); ++k) {
    const TSSScenarioIncomeType &a = aEntries.Items(k), &b = aPerson.FPaidFor[static_cast<std::size_t>(k)];
    if (a.FAction != b.FAction || a.FIncome != b.FIncome || a.FSubjectToGPO != b.FSubjectToGPO) return false;
  }
  return true;
}

void KeepPayment(TSSCalcPerson& aPerson, const TSSScenarioIncomeTypes& aEntries, bool aPastEnd) {
  aPerson.FPaidForCount = -1;
  if (aEntries.Count() > static_cast<int>(aPerson.FPaidFor.size())) return;
  for (int k = 0; k < aEntries.Count(); ++k) aPerson.FPaidFor[static_cast<std::size_t>(k)] = aEntries.Items(k);
  aPerson.FPaidForCount = aEntries.Count();
  aPerson.FPaidPastEnd = aPastEnd;
}

// A month of one benefit, not a spousal one, before the person's end pays
// that benefit whole but for its cents: what the thread's growth table
// worked out for the benefit alone at the year of the amount entered. A
// claiming month fixes its benefit, and every scenario claiming it reads
// the year's payment there in place of splitting the month again.
bool SoleBenefitPayment(const TSSCalcPerson& aPerson, const TSSScenarioIncomeTypes& aEntries, bool aPastEnd,
                        double& aPaid) {
  if (aEntries.Count() != 1 || aPastEnd) return false;
  const TSSScenarioIncomeType& e = aEntries.Items(0);
  if (e.FAction->ActionType() == ssaSpousal || !(e.FIncome > 0)) return false;
  const TSSGrowthTable::TYear* year = aPerson.FGrowth.TableYear(*e.FAction);
  if (!year || std::bit_cast<std::uint64_t>(year->Grown) != std::bit_cast<std::uint64_t>(e.FIncome)) return false;
  aPaid = year->SolePayment;
  return true;
}

int FRAMonths(const TSSPerson& aPerson) { return static_cast<int>(std::lround(aPerson.FFRA * 12)); }

bool StartsWithNoCase(const std::string& aText, const std::string& aPrefix) {
  if (aText.size() < aPrefix.size()) return false;
  for (std::size_t i = 0; i < aPrefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(aText[i])) != std::tolower(static_cast<unsigned char>(aPrefix[i])))
      return false;
  return true;
}

void RemoveAll(std::string& aText, const std::string& aWhat) {
  for (std::size_t at = aText.find(aWhat); at != std::string::npos; at = aText.find(aWhat, at)) aText.erase(at, aWhat.size());
}

}  // namespace

double COLAIncome(int aYears, double aCOLA, double aIncome) {
  if (aYears < 1) return aIncome;
  return SSApplyCOLAs(Currency(aIncome), aCOLA, aYears).ToDouble();
}

// ---- Working entries ----

bool TSSScenarioIncomeTypes::HasIncomeType(TSSActionType aType) const {
  for (const TSSScenarioIncomeType& t : FItems)
    if (t.FAction && t.FAction->ActionType() == aType) return true;
  return false;
}

double TSSScenarioIncomeTypes::IncomeByType(TSSActionTypeSet aTypes) const {
  double total = 0;
  for (const TSSScenarioIncomeType& t : FItems)
    if (t.FAction && aTypes.Contains(t.FAction->ActionType())) total += t.FIncome;
  return total;
}

// ---- One person's part ----

TSSPersonScenario::TSSPersonScenario(TSocialSecurityData* aData, TClientSpouse aCS)
    : FActions(&aData->GetPerson(aCS)),
      FPerson(&aData->GetPerson(aCS)),
      FMonthlyIncomes(&aData->GetPerson(aCS)),
      FData(aData),
      FCS(aCS) {}

void TSSPersonScenario::Assign(const TSSPersonScenario& aSource) {
  if (&aSource == this) return;
  FMonthlyIncomes.Assign(aSource.Incomes());
  FActions.Assign(aSource.FActions);
  FTimeValueOfMoney = aSource.FTimeValueOfMoney;
  FIsDirty = aSource.FIsDirty;
  FHasCalcErrors = aSource.FHasCalcErrors;
  FStartYear = aSource.FStartYear;
}

void TSSPersonScenario::Clear() {
  FMonthlyIncomes.Clear();
  FTotals = {};
  FIsDirty = true;
}

bool TSSPersonScenario::MonthsPending() const { return FOwner && FOwner->MonthsPending(); }

TSSMonthlyIncomes& TSSPersonScenario::Incomes() {
  if (MonthsPending()) FOwner->Calculate();
  return FMonthlyIncomes;
}

const TSSMonthlyIncomes& TSSPersonScenario::Incomes() const {
  if (MonthsPending()) FOwner->Calculate();
  return FMonthlyIncomes;
}

int TSSPersonScenario::MonthCount() const { return MonthsPending() ? FTotals.Months : FMonthlyIncomes.Count(); }

double TSSPersonScenario::TotalIncome() const {
  return MonthsPending() ? FTotals.Income : FMonthlyIncomes.TotalIncome();
}

int TSSPersonScenario::FirstYear() const { return MonthsPending() ? FTotals.FirstYear : FMonthlyIncomes.StartYear(); }

int TSSPersonScenario::LastYear() const {
  if (MonthsPending()) return FTotals.LastYear;
  return FMonthlyIncomes.Last() ? FMonthlyIncomes.Last()->Year() : 0;
}

TDateTime TSSPersonScenario::IncomeStartDate() const {
  return MonthsPending() ? FTotals.FirstDate : FMonthlyIncomes.StartDate();
}

TDateTime TSSPersonScenario::IncomeStartMonth() const {
  const TDateTime first = IncomeStartDate();
  return first > 0 ? FirstDayOfMonth(first) : first;
}

double TSSPersonScenario::IncomeStartAge() const {
  if (MonthsPending()) return FTotals.FirstAge;
  return FMonthlyIncomes.First() ? FMonthlyIncomes.First()->Age() : 0;
}

TDateTime TSSPersonScenario::LastIncomeDate() const {
  if (MonthsPending()) return FTotals.LastDate;
  return FMonthlyIncomes.Last() ? FMonthlyIncomes.Last()->Date() : 0;
}

void TSSPersonScenario::AddAction(std::unique_ptr<TSSAction> aAction) {
  if (!aAction) return;
  TSSAction* action = aAction.get();
  if (action->ActionType() == ssaSurvivor && FPerson->FSpouseLifeExpectDate != 0)
    action->SetDate(FirstDayOfMonth(IncMonth(FPerson->FSpouseLifeExpectDate + 1, 1)));
  FActions.Add(std::move(aAction));
  if (action->ActionType() == ssaFile)
    action->SetMonthsEarly(std::clamp(FRAMonths(*FPerson) - (action->Years() * 12 + action->Months()), 0, 60));
}

TSSPersonScenario::TActionError TSSPersonScenario::ActionError(const TSSAction& aAction, TDateTime aNow) const {
  const bool survivor = aAction.ActionType() == ssaSurvivor;
  if (!survivor && aAction.Date() > FPerson->FLifeExpectDate) return aeAfterLifeExpectancy;
  if (aAction.Date() < aNow) return aePast;
  if (!survivor && aAction.Years() < 62) return aeBefore62;
  return aeNone;
}

const TSSAction* TSSPersonScenario::ActionInError(TDateTime aNow) const {
  for (int i = 0; i < FActions.Count(); ++i)
    if (ActionError(*FActions.Items(i), aNow) != aeNone) return FActions.Items(i);
  return nullptr;
}

bool TSSPersonScenario::HasErrors(TDateTime aNow) const { return ActionInError(aNow) != nullptr; }

// ---- Working persons ----

namespace {

std::unique_ptr<TSSPerson> NewCalcPerson(TClientSpouse aCS) {
  if (aCS == csClient) return std::make_unique<TSSClient>();
  return std::make_unique<TSSPerson>(csSpouse);
}

void AssignCalcPerson(TClientSpouse aCS, TSSPerson& aInto, TSocialSecurityData& aData) {
  if (aCS == csClient)
    static_cast<TSSClient&>(aInto).Assign(aData.Client());
  else
    aInto.Assign(aData.Spouse());
}

// The thread's copy of a person for the scenarios of one calculation: their
// data stays as it is while they calculate, and a walk changes nothing of
// the copy that it does not work out afresh each time (the earnings test's
// years, the earnings record's indexing), so it is copied once.
TSSPerson& ThreadCalcPerson(TClientSpouse aCS, TSocialSecurityData& aData, std::uint64_t aCalculation) {
  struct TCopy {
    std::unique_ptr<TSSPerson> Person;
    const TSocialSecurityData* From = nullptr;
    std::uint64_t Calculation = 0;
  };
  thread_local TCopy copies[2];
  TCopy& copy = copies[aCS == csSpouse ? 1 : 0];
  if (!copy.Person) copy.Person = NewCalcPerson(aCS);
  if (copy.From != &aData || copy.Calculation != aCalculation) {
    AssignCalcPerson(aCS, *copy.Person, aData);
    copy.From = &aData;
    copy.Calculation = aCalculation;
  }
  return *copy.Person;
}

}  // namespace

TSSCalcPerson::TSSCalcPerson(TClientSpouse) {
  FInEffect.reserve(8);
  FEntries.Reserve(8);
}

void TSSCalcPerson::Renew() {
  FEndDate = -1;
  FStartDate = -1;
  FScenario = nullptr;
  FActive = false;
  FData = nullptr;
  FOwnData.reset();
  FEarningsTestReduce = 0;
  FEarningsTestOverwithheld = 0;
  FTakesPart = false;
  FShared = false;
  FHasErrors = false;
  FNextActionDate = kSSNoNextActionDate;
  FPaymentDate = 0;
  FInEffect.clear();
  FEntries.Clear();
  FMonths = nullptr;
  FPaid.clear();
  FPaidFor = {};
  FPaidForCount = -1;
  FPaidPastEnd = false;
  FCalendar = nullptr;
  FPayStamp = nullptr;
  FGrowth.Clear();
  FGrowth.UseTable(nullptr);
}

namespace {

// The working persons of a scenario's calculation: the thread's pair,
// renewed, so that their lists keep their room from scenario to scenario.
// A pair made for each scenario allocated six lists and freed them again,
// a tenth of a scenario calculated for its totals, and on a pool the
// heap's lines beside them went from processor to processor. A calculation
// begun while the thread's pair is in use (none is) gets a pair of its own.
class TWorkingPersons {
public:
  TWorkingPersons() {
    if (tInUse) {
      FOwn = std::make_unique<TSScalcPersons>();
      FPersons = FOwn.get();
      return;
    }
    tInUse = true;
    thread_local TSScalcPersons pair;
    FPersons = &pair;
  }
  ~TWorkingPersons() {
    if (FOwn) return;
    // What a scenario's months pointed to is not kept past it.
    FPersons->Client().Renew();
    FPersons->Spouse().Renew();
    tInUse = false;
  }
  TWorkingPersons(const TWorkingPersons&) = delete;
  TWorkingPersons& operator=(const TWorkingPersons&) = delete;
  TSScalcPersons& operator*() { return *FPersons; }

private:
  static thread_local bool tInUse;
  std::unique_ptr<TSScalcPersons> FOwn;
  TSScalcPersons* FPersons = nullptr;
};

thread_local bool TWorkingPersons::tInUse = false;

}  // namespace

// ---- The scenario ----

TSSScenario::TSSScenario(TSocialSecurityData* aData, TDateTime aOrigClientDate, TDateTime aOrigSpouseDate)
    : TSSScenario(aData, aOrigClientDate, aOrigSpouseDate, Now()) {}

TSSScenario::TSSScenario(TSocialSecurityData* aData, TDateTime aOrigClientDate, TDateTime aOrigSpouseDate,
                         TDateTime aNow)
    : FCurrYear(YearOf(aNow)),
      FData(aData),
      FNow(aNow),
      FSpouse(&FInnerSpouse),
      FClient(&FInnerClient),
      FInnerClient(aData, csClient),
      FInnerSpouse(aData, csSpouse),
      FOrigClientDate(aOrigClientDate),
      FOrigSpouseDate(aOrigSpouseDate) {
  FClient->FOwner = this;
  FSpouse->FOwner = this;
}

std::unique_ptr<TSSPersonScenario> TSSScenario::CreatePersonScenario(TClientSpouse aCS) {
  return std::make_unique<TSSPersonScenario>(FData, aCS);
}

void TSSScenario::CreatePersons() {
  FCreatedClient = CreatePersonScenario(csClient);
  FCreatedSpouse = CreatePersonScenario(csSpouse);
  FClient = FCreatedClient.get();
  FSpouse = FCreatedSpouse.get();
  FClient->FOwner = this;
  FSpouse->FOwner = this;
}

void TSSScenario::SetNow(TDateTime aNow) {
  // Totals given ahead are those of the moment the scenario was made for.
  MakeDeferredActions();
  FNow = aNow;
  FCurrYear = YearOf(aNow);
  FIsDirty1 = true;
}

void TSSScenario::SetDeferred(std::shared_ptr<const TSSDeferredPatterns> aPatterns, const TSSDeferredPart& aClient,
                              const TSSDeferredPart& aSpouse, const TSSPersonTotals& aClientTotals,
                              const TSSPersonTotals& aSpouseTotals) {
  MakeDeferredActions();
  FClient->FActions.Clear();
  FSpouse->FActions.Clear();
  FClient->FMonthlyIncomes.Clear();
  FSpouse->FMonthlyIncomes.Clear();
  FClient->FTotals = aClientTotals;
  FSpouse->FTotals = aSpouseTotals;
  FDeferredPatterns = std::move(aPatterns);
  FDeferred[0] = aClient;
  FDeferred[1] = aSpouse;
  FIsDirty1 = true;
  FMonthsPending = false;
  FTotalsAhead = true;
  FDeferredState.store(kActionsDeferred, std::memory_order_release);
}

void TSSScenario::MakeActions() const {
  for (;;) {
    std::uint8_t state = kActionsDeferred;
    if (FDeferredState.compare_exchange_strong(state, kActionsMaking, std::memory_order_acquire)) break;
    if (state == kActionsMade) return;
    // Another thread makes them; it takes as long as a few allocations.
    std::this_thread::yield();
  }
  // Everything that allocates comes first: should it fail, the scenario is
  // left deferred as it was (and a thread waiting on it takes its turn), not
  // marked as being made for ever, which would hang the next read.
  std::unique_ptr<TSSAction> made[2][TSSDeferredPart::kMost];
  try {
    for (int k = 0; k < 2; ++k) {
      const TSSDeferredPart& part = FDeferred[k];
      for (int i = 0; i < part.Count; ++i) made[k][i] = std::make_unique<TSSAction>(*part.Actions[i], TSSAction::TRepeat{});
      (k == 1 ? FSpouse : FClient)->FActions.Reserve(part.Count);
    }
  } catch (...) {
    FDeferredState.store(kActionsDeferred, std::memory_order_release);
    throw;
  }
  auto& self = const_cast<TSSScenario&>(*this);
  // Before the calculation the actions are as generation makes them, and
  // whoever reads them may change them: the calculation then works the
  // totals out afresh. After it they carry its first payments.
  const bool calculated = !FTotalsAhead;
  if (FTotalsAhead) {
    FTotalsAhead = false;
    for (TSSPersonScenario* part : {self.FClient, self.FSpouse}) part->ClearTotals();
  }
  for (int k = 0; k < 2; ++k) {
    TSSActions& actions = (k == 1 ? self.FSpouse : self.FClient)->FActions;
    const TSSDeferredPart& part = FDeferred[k];
    for (int i = 0; i < part.Count; ++i) {
      if (calculated) made[k][i]->SetIncomeFV(part.IncomeFV[i]);
      actions.AddAged(std::move(made[k][i]));
    }
  }
  FDeferredState.store(kActionsMade, std::memory_order_release);
}

const TSSAction* TSSScenario::FirstAction(TClientSpouse aCS) const {
  const int k = aCS == csSpouse ? 1 : 0;
  // The patterns stay as they are, and live as long as the scenario.
  if (ActionsDeferred()) return FDeferred[k].Count > 0 ? FDeferred[k].Actions[0] : nullptr;
  return (k == 1 ? FSpouse : FClient)->Actions().First();
}

int TSSScenario::ReadActionCount(TClientSpouse aCS) const {
  const int k = aCS == csSpouse ? 1 : 0;
  return ActionsDeferred() ? FDeferred[k].Count : (k == 1 ? FSpouse : FClient)->Actions().Count();
}

const TSSAction& TSSScenario::ReadAction(TClientSpouse aCS, int aIndex) const {
  const int k = aCS == csSpouse ? 1 : 0;
  if (ActionsDeferred()) return *FDeferred[k].Actions[aIndex];
  return *(k == 1 ? FSpouse : FClient)->Actions().Items(aIndex);
}

void TSSScenario::Assign(const TSSScenario& aScenario) {
  if (&aScenario == this) return;
  aScenario.MakeDeferredActions();
  MakeDeferredActions();
  FID = aScenario.FID;
  // The copy holds months: the source's are built first when still pending.
  FMonthsPending = false;
  FClient->Assign(*aScenario.FClient);
  FSpouse->Assign(*aScenario.FSpouse);
  FTimeValueRate = aScenario.FTimeValueRate;
  FCalcTimeValue = aScenario.FCalcTimeValue;
  FTimeValueOfMoney = aScenario.FTimeValueOfMoney;
  FTagName = aScenario.FTagName;
  FOrigClientDate = aScenario.FOrigClientDate;
  FOrigSpouseDate = aScenario.FOrigSpouseDate;
  FQuickSelectIds = aScenario.FQuickSelectIds;
  FIsDirty1 = aScenario.FIsDirty1;
  if (FData != aScenario.FData) FData->Assign(*aScenario.FData);
}

void TSSScenario::Clear() {
  MakeDeferredActions();
  FMonthsPending = false;
  FClient->Clear();
  FSpouse->Clear();
  FID = -1;
  FTimeValueRate = 0;
  FTagName.clear();
  FIsDirty1 = true;
}

bool TSSScenario::HasErrors() const {
  MakeDeferredActions();
  return FClient->HasErrors(FNow) || (HasSpouse() && FSpouse->HasErrors(FNow));
}

bool TSSScenario::HasCalcErrors() const {
  return FClient->HasCalcErrors() || (HasSpouse() && FSpouse->HasCalcErrors());
}

void TSSScenario::RunSpan(TDateTime& aStart, int& aLastYear) const {
  const TDateTime today = DateOf(FNow);
  const TSSActions& clientActions = FClient->Actions();
  const TSSActions& spouseActions = FSpouse->Actions();
  TDateTime first = today;
  aLastYear = 0;
  if (!HasSpouse() || spouseActions.Count() == 0) {
    if (clientActions.Count() > 0) {
      first = clientActions.First()->Date();
      aLastYear = FData->Client().FLifeExpectYear;
    }
  } else {
    first = spouseActions.First()->Date();
    if (clientActions.Count() > 0) first = std::min(first, clientActions.First()->Date());
    aLastYear = std::max(FData->Client().FLifeExpectYear, FData->Spouse().FLifeExpectYear);
  }
  aStart = std::max(first, today);
}

void TSSScenario::Calculate() {
  MakeDeferredActions();
  if (!FIsDirty1 && !FMonthsPending) return;
  FMonthsPending = false;
  RunMonthEngine(true);
}

void TSSScenario::CalculateMonthTotals() {
  FMonthsPending = false;
  RunMonthEngine(false);
  FMonthsPending = true;
}

namespace {

// The months of one person's part, walked without keeping them: a sweep
// calculates thousands of scenarios of hundreds of months each, and writing
// every month into memory of its own cost more than working them out.
TSSMonthlyIncomes& ScratchMonths(TClientSpouse aCS) {
  thread_local TSSMonthlyIncomes scratch[2] = {TSSMonthlyIncomes(nullptr), TSSMonthlyIncomes(nullptr)};
  return scratch[aCS == csSpouse ? 1 : 0];
}

// The grown benefits of this thread's scenarios, kept from one to the next.
TSSGrowthTable& ThreadGrowthTable() {
  thread_local TSSGrowthTable growth;
  return growth;
}

// A person's actions as they stood before the walk, and their notes' count.
struct TActionsBefore {
  std::vector<TSSAction*> Actions;
  std::vector<std::size_t> Notes;
  void Note(const TSSActions& aActions) {
    Actions.clear();
    Notes.clear();
    for (int k = 0; k < aActions.Count(); ++k) {
      Actions.push_back(aActions.Items(k));
      Notes.push_back(aActions.Items(k)->Notes().size());
    }
  }
};

int AdjMonthsOf(const TSSAction& aAction) {
  const auto* adj = dynamic_cast<const TSSPIAAdjAction*>(&aAction);
  return adj ? adj->EarnedIncomeAdjMonths() : -1;
}

std::unique_ptr<TSSAction> CopyOfAction(const TSSAction& aAction) {
  if (dynamic_cast<const TSSPIAAdjAction*>(&aAction)) return std::make_unique<TSSPIAAdjAction>(aAction);
  return std::make_unique<TSSAction>(aAction);
}

// What the walk of a person's months left: the totals, and what it did to
// the actions (the amount first paid, the earnings-test note, the
// recalculation action it added and the months it counted there).
TSSPersonStreams::TStream RecordStream(const TActionsBefore& aBefore, const TSSActions& aActions,
                                       const TSSPersonTotals& aTotals) {
  TSSPersonStreams::TStream stream;
  stream.Totals = aTotals;
  stream.Actions.resize(aBefore.Actions.size());
  for (std::size_t k = 0; k < aBefore.Actions.size(); ++k) {
    const TSSAction& a = *aBefore.Actions[k];
    TSSPersonStreams::TActionAfter& after = stream.Actions[k];
    after.Income = a.Income();
    after.IncomeFV = a.IncomeFV();
    after.AdjMonths = AdjMonthsOf(a);
    for (std::size_t n = aBefore.Notes[k]; n < a.Notes().size(); ++n) after.AddedNotes.push_back(a.Notes().Handle(n));
  }
  for (int k = 0; k < aActions.Count(); ++k) {
    const TSSAction* a = aActions.Items(k);
    if (std::find(aBefore.Actions.begin(), aBefore.Actions.end(), a) == aBefore.Actions.end())
      stream.Added.push_back(CopyOfAction(*a));
  }
  return stream;
}

// Leaves the actions as the walk of the stream left its own.
void ReplayStream(const TSSPersonStreams::TStream& aStream, TSSActions& aActions) {
  for (std::size_t k = 0; k < aStream.Actions.size(); ++k) {
    TSSAction& a = *aActions.Items(static_cast<int>(k));
    const TSSPersonStreams::TActionAfter& after = aStream.Actions[k];
    a.SetIncome(after.Income);
    a.SetIncomeFV(after.IncomeFV);
    if (after.AdjMonths >= 0) {
      auto& adj = static_cast<TSSPIAAdjAction&>(a);
      adj.ResetEarnedIncomeAdjMonths();
      for (int n = 0; n < after.AdjMonths; ++n) adj.IncEarnedIncomeAdjMonths();
    }
    for (const TSSNoteText& note : after.AddedNotes) a.AddNote(note);
  }
  for (const std::unique_ptr<TSSAction>& added : aStream.Added) aActions.Add(CopyOfAction(*added));
}

}  // namespace

bool TSSScenario::StreamsApart(TSScalcPersons& aPersons) const {
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const TSSCalcPerson& p = aPersons.Items(cs);
    if (!p.FActive) continue;
    const TSSActions& actions = p.FScenario->Actions();
    for (int k = 0; k < actions.Count(); ++k) {
      const TSSActionType type = actions.Items(k)->ActionType();
      if (type == ssaSpousal || type == ssaEarnedIncomePIASpousalAdj) return false;
    }
  }
  return true;
}

TSSAction* TSSScenario::SurvivorAfterOwnMonths(const TSSCalcPerson& aPerson, int aLastYear) const {
  if (!HasSpouse()) return nullptr;
  const TSSActions& actions = aPerson.FScenario->Actions();
  TSSAction* survivor = actions.Last();
  if (!survivor || survivor->ActionType() != ssaSurvivor || !(survivor->Income() > 0)) return nullptr;
  for (int k = 0; k + 1 < actions.Count(); ++k)
    if (actions.Items(k)->DateInt() >= survivor->DateInt()) return nullptr;
  // No earnings test reaches the survivor benefit's months: none withholds
  // in its year or after, and none gives back in its month.
  const TSSPerson& who = *aPerson.FData;
  const int year = YearOf(survivor->Date());
  if (who.FEarningsTestActive &&
      (year <= who.FEarningsTestLastYear || (year == who.FEarningsTestLastYear + 1 && MonthOf(survivor->Date()) == 1)))
    return nullptr;
  if (year > aLastYear || year > who.FLifeExpectYear) return nullptr;
  return survivor;
}

double TSSScenario::FoldSurvivorMonths(TSSCalcPerson& aPerson, TSSAction& aSurvivor, int aLastYear,
                                       TSSMonthFold& aFold) const {
  const TSSPerson& who = *aPerson.FData;
  TSSMonthCalendar& months = SSThreadCalendar(aPerson.FScenario->CS());
  months.Prepare(aPerson.FMonths->Person(), who.FSSDayOfMonth, DateOf(FNow), aLastYear);
  TSSGrowthTable& growth = ThreadGrowthTable();
  const double cola = FData->EffectiveCOLA();
  growth.Begin(cola);
  thread_local TSSGrowthCache grown;
  grown.Clear();
  grown.UseTable(&growth);
  thread_local TSSScenarioIncomeTypes entries;
  thread_local std::vector<double> paid;
  double first = 0;
  bool any = false;
  int m = months.IndexOf(FirstDayOfMonth(aSurvivor.Date()));
  for (int year = YearOf(aSurvivor.Date()); year <= aLastYear && year <= who.FLifeExpectYear; ++year) {
    // The other person no longer lives: the year ends with this person's end.
    const TDateTime end =
        year < who.FLifeExpectYear ? months[months.IndexOfMonth(year + 1, 1)].First - 1 : who.FLifeExpectDate;
    // The month's only entry is the survivor benefit, paid as a month of it alone pays.
    const double income = grown.Grown(aSurvivor, std::max(0, year - FCurrYear), cola);
    double payment = 0;
    const TSSGrowthTable::TYear* table = grown.TableYear(aSurvivor);
    if (income > 0 && table && std::bit_cast<std::uint64_t>(table->Grown) == std::bit_cast<std::uint64_t>(income)) {
      payment = table->SolePayment;
    } else {
      entries.Clear();
      SSAddMonthEntry(entries, nullptr, aSurvivor, income);
      SSThreadSplits().Split(entries, false, paid);
      payment = paid[0];
    }
    // The months of the year, summed in date order as one by one, each
    // month's factor read by its place in the calendar.
    int last = m;
    while (months[last].First <= end) ++last;
    if (last == m) continue;
    if (!any) {
      first = payment;
      any = true;
      aFold.Add(months[m].Pay, payment);
      ++m;
    }
    double total = aFold.Total, value0 = aFold.Values[0], value1 = aFold.Values[1];
    if (aFold.Rates == 0) {
      for (int k = m; k < last; ++k) total += payment;
    } else if (aFold.Rates == 1) {
      const double* factors = aFold.Factors[0].ByCalendar(months);
      for (int k = m; k < last; ++k) {
        total += payment;
        value0 += payment / factors[k];
      }
    } else {
      const double* factors0 = aFold.Factors[0].ByCalendar(months);
      const double* factors1 = aFold.Factors[1].ByCalendar(months);
      for (int k = m; k < last; ++k) {
        total += payment;
        value0 += payment / factors0[k];
        value1 += payment / factors1[k];
      }
    }
    if (last > m) {
      aFold.Months += last - m;
      aFold.LastDate = months[last - 1].Pay.Date;
      aFold.LastYear = months[last - 1].Pay.Year;
      aFold.Total = total;
      aFold.Values[0] = value0;
      aFold.Values[1] = value1;
    }
    m = last;
  }
  return first;
}

void TSSScenario::StreamKey(const TSSCalcPerson& aPerson, int aLastYear, bool aBeforeSurvivor,
                            std::vector<std::uint64_t>& aKey) const {
  const auto bits = [](double aValue) { return std::bit_cast<std::uint64_t>(aValue); };
  const TSSActions& actions = aPerson.FScenario->Actions();
  aKey.clear();
  aKey.push_back(aPerson.FScenario->CS() == csSpouse ? 1 : 0);
  aKey.push_back(reinterpret_cast<std::uintptr_t>(FData));
  aKey.push_back(bits(FNow));
  aKey.push_back(bits(FTimeValueRate));
  aKey.push_back(static_cast<std::uint64_t>(aLastYear));
  aKey.push_back(HasSpouse() ? 1 : 0);
  // The day the calculation starts sets the person's yearly earnings-test
  // reductions, and the walk reads nothing else of it: those of the years
  // from the person's first action on (before it the person takes no part).
  const TSSPerson& who = *aPerson.FData;
  aKey.push_back(who.FEarningsTestActive ? static_cast<std::uint64_t>(who.FEarningsTestLastYear) << 1 | 1 : 0);
  if (who.FEarningsTestActive)
    for (int year = YearOf(actions.First()->Date()); year <= who.FEarningsTestLastYear; ++year)
      aKey.push_back(static_cast<std::uint64_t>(who.EarningsTestReductionForYear(year).Raw()));
  // Before a survivor benefit, only its month counts of it.
  const int count = aBeforeSurvivor ? actions.Count() - 1 : actions.Count();
  aKey.push_back(aBeforeSurvivor ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(actions.Last()->DateInt())) << 1 | 1
                                 : 0);
  for (int k = 0; k < count; ++k) {
    const TSSAction& a = *actions.Items(k);
    aKey.push_back(static_cast<std::uint64_t>(a.ActionType()) | (a.SubjectToGPO() ? 1u << 8 : 0) |
                   (a.HasEarningsTestNote() ? 1u << 9 : 0) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(AdjMonthsOf(a))) << 32));
    aKey.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.DateInt())) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.MonthsEarly())) << 32));
    aKey.push_back(bits(a.Income()));
    aKey.push_back(bits(a.IncomeFV()));
    aKey.push_back(bits(a.Date()));
  }
}

void TSSScenario::BeginMonthTotals(TSSPersonScenario& aPart, TSSMonthFold& aFold) const {
  TSSPersonTotals& t = aPart.FTotals;
  t = {};
  // The present values TimeValueOfMoney would work out from the months: at
  // the scenario's rate, and at the rate the data's comparison sets.
  t.PresentValueRate[0] = FTimeValueRate;
  t.PresentValues = 1;
  if (FData->FCalcAnalysis != sscaNone) {
    const double rate = (FData->FCalcAnalysis == sscaTimeValueMoney ? FData->FRetireCOLA : FData->FRetireROR) * 0.01;
    if (rate != FTimeValueRate) t.PresentValueRate[t.PresentValues++] = rate;
  }
  thread_local TSSDiscountFactors factors[2][2];
  TSSDiscountFactors* own = factors[aPart.CS() == csSpouse ? 1 : 0];
  const double age = CalculateAge(aPart.Person().DOB(), FNow);
  aFold = {};
  aFold.Rates = t.PresentValues;
  aFold.Factors = own;
  for (int k = 0; k < t.PresentValues; ++k) own[k].Prepare(t.PresentValueRate[k], age);
}

void TSSScenario::KeepMonthTotals(TSSPersonScenario& aPart, const TSSMonthFold& aFold) const {
  TSSPersonTotals& t = aPart.FTotals;
  t.Months = aFold.Months;
  t.FirstDate = aFold.FirstDate;
  t.FirstYear = aFold.FirstYear;
  t.FirstAge = aFold.FirstAge;
  t.LastDate = aFold.LastDate;
  t.LastYear = aFold.LastYear;
  t.Income = aFold.Total;
  for (int k = 0; k < t.PresentValues; ++k) t.PresentValue[k] = aFold.Values[k];
}

void TSSScenario::RunMonthEngine(bool aKeepMonths) {
  const TDateTime today = DateOf(FNow);
  TDateTime start;
  int lastYear;
  RunSpan(start, lastYear);

  TWorkingPersons working;
  TSScalcPersons& persons = *working;
  // The scenarios of one calculation for their totals share the thread's copies of the persons.
  TSSPersonStreams* shared = aKeepMonths ? nullptr : TSSPersonStreams::Current();
  // Without the months kept, each month is summed into its person's totals
  // and present values as soon as the next begins.
  TSSMonthFold folds[2];
  const int reserve = lastYear > 0 ? std::max(0, lastYear - YearOf(start) + 1) * 12 + 2 : 0;
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TSSCalcPerson& p = persons.Items(cs);
    if (shared) {
      p.FData = &ThreadCalcPerson(cs, *FData, shared->Number());
    } else {
      p.FOwnData = NewCalcPerson(cs);
      p.FData = p.FOwnData.get();
      AssignCalcPerson(cs, *p.FData, *FData);
    }
    p.FScenario = &GetPerson(cs);
    TSSMonthlyIncomes& own = p.FScenario->FMonthlyIncomes;
    own.Clear();
    if (aKeepMonths) {
      p.FMonths = &own;
    } else {
      p.FMonths = &ScratchMonths(cs);
      p.FMonths->SetPerson(own.Person());
      p.FMonths->Clear();
      TSSMonthFold& fold = folds[cs == csSpouse ? 1 : 0];
      BeginMonthTotals(*p.FScenario, fold);
      p.FMonths->FoldMonths(&fold);
    }
    p.FScenario->Actions().ResetEarnedIncomeAdj();
    p.FScenario->Actions().ResetEarnedIncomeSpousalAdj();
    p.FActive = cs == csClient || HasSpouse();
    p.FMonths->BeginUpdate();
    if (p.FActive) p.FMonths->Reserve(reserve);
    p.FData->CalcIncomeUntilRetire(start, FNow);
    p.FHasErrors = p.FScenario->HasErrors(FNow);
  }
  const bool inError = persons.Client().FHasErrors || (HasSpouse() && persons.Spouse().FHasErrors);
  // A person whose months depend on that person's own actions only takes
  // them from the stream kept for the same actions, if any; else the walk's
  // are kept for the scenarios after, by the thread that claimed them first.
  struct TStreamUse {
    bool Keep = false;
    const TSSPersonStreams::TStream* Found = nullptr;
    TSSPersonStreams::TClaim* Claim = nullptr;
    std::uint64_t Hash = 0;
    // The stream is that of the months before the person's survivor
    // benefit (the only part of them that does not depend on the other's
    // claim), and the months from the survivor benefit on are folded after
    // it; the state of the fold at the survivor benefit's month.
    TSSAction* Survivor = nullptr;
    TSSMonthFold AtCut;
  } uses[2];
  thread_local std::vector<std::uint64_t> keys[2];
  thread_local TActionsBefore before[2];
  TSSPersonStreams* streams = aKeepMonths || inError ? nullptr : TSSPersonStreams::Current();
  if (streams && StreamsApart(persons)) {
    bool walking = false, others[2] = {false, false};
    for (TClientSpouse cs : {csClient, csSpouse}) {
      const int i = cs == csSpouse ? 1 : 0;
      TSSCalcPerson& p = persons.Items(cs);
      if (!p.FActive || p.FScenario->Actions().Count() == 0) continue;
      uses[i].Survivor = SurvivorAfterOwnMonths(p, lastYear);
      StreamKey(p, lastYear, uses[i].Survivor != nullptr, keys[i]);
      uses[i].Hash = TSSPersonStreams::Hash(keys[i]);
      uses[i].Found = streams->Find(keys[i], uses[i].Hash, &others[i]);
      walking = walking || others[i];
    }
    // Not put off (or put off once already): a walk under way is waited
    // for a moment, holding no claim, rather than walked again.
    if (walking && !TSSStreamScope::Defers())
      for (int i : {0, 1})
        if (others[i]) uses[i].Found = streams->Await(keys[i], uses[i].Hash);
    if (walking && TSSStreamScope::Defers()) {
      // Another thread is walking one of these persons' months: the
      // scenario is left as it was, to be calculated once they are kept.
      for (TClientSpouse cs : {csClient, csSpouse}) {
        TSSMonthlyIncomes& months = *persons.Items(cs).FMonths;
        months.EndUpdate();
        months.FoldMonths(nullptr);
      }
      TSSStreamScope::NoteDeferred();
      return;
    }
    for (TClientSpouse cs : {csClient, csSpouse}) {
      const int i = cs == csSpouse ? 1 : 0;
      TSSCalcPerson& p = persons.Items(cs);
      if (!p.FActive || p.FScenario->Actions().Count() == 0) continue;
      p.FShared = uses[i].Found != nullptr;
      // Walked here and kept when no other thread claimed them first.
      if (!p.FShared) uses[i].Claim = streams->Claim(keys[i], uses[i].Hash);
      uses[i].Keep = uses[i].Claim != nullptr;
      if (uses[i].Keep) before[i].Note(p.FScenario->Actions());
      if (uses[i].Keep && uses[i].Survivor) {
        TSSMonthFold& fold = folds[i];
        fold.CutDay = uses[i].Survivor->DateInt();
        fold.AtCut = &uses[i].AtCut;
      }
    }
  }
  bool walk = false;
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const TSSCalcPerson& p = persons.Items(cs);
    walk = walk || (p.FActive && !p.FShared && p.FScenario->Actions().Count() > 0);
  }
  if (!inError && walk) {
    const int lastIndex = HasSpouse() ? 1 : 0;
    TSSGrowthTable& growth = ThreadGrowthTable();
    growth.Begin(FData->EffectiveCOLA());
    for (TClientSpouse cs : {csClient, csSpouse}) {
      TSSCalcPerson& p = persons.Items(cs);
      p.FGrowth.UseTable(&growth);
      if (!p.FActive) continue;
      TSSMonthCalendar& calendar = SSThreadCalendar(cs);
      calendar.Prepare(p.FMonths->Person(), p.FData->FSSDayOfMonth, today, lastYear);
      p.FCalendar = &calendar;
    }
    // The calendar holds every January through the one after the last
    // year: the years' bounds are read there, not encoded.
    const TSSMonthCalendar& calendar = *persons.Client().FCalendar;
    for (int year = YearOf(start); year <= lastYear; ++year) {
      const TDateTime nextYear = calendar[calendar.IndexOfMonth(year + 1, 1)].First;
      for (TClientSpouse cs : {csClient, csSpouse}) {
        TSSCalcPerson& p = persons.Items(cs);
        if (!p.FActive) continue;
        const TSSPerson& who = *p.FData;
        if (year < who.FLifeExpectYear)
          p.FEndDate = nextYear - 1;
        else if (year == who.FLifeExpectYear)
          p.FEndDate = who.FLifeExpectDate;
        else
          p.FEndDate = -1;
        p.FStartDate = p.FEndDate > 0 ? start : -1;
        p.FEarningsTestReduce =
            who.FEarningsTestActive && p.FEndDate > -1 ? who.EarningsTestReductionForYear(year).ToDouble() : 0;
      }
      CalculateYear(persons, year, lastIndex);
      start = nextYear;
    }
  }
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TSSCalcPerson& p = persons.Items(cs);
    p.FMonths->EndUpdate();
    if (!aKeepMonths) {
      p.FMonths->FinishFold();
      p.FMonths->FoldMonths(nullptr);
      KeepMonthTotals(*p.FScenario, folds[cs == csSpouse ? 1 : 0]);
    }
  }
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const int i = cs == csSpouse ? 1 : 0;
    TSSCalcPerson& p = persons.Items(cs);
    TSSPersonScenario& part = *p.FScenario;
    TStreamUse& use = uses[i];
    if (use.Found && use.Survivor) {
      // The months before the survivor benefit as kept, then the survivor
      // benefit's own months.
      ReplayStream(*use.Found, part.Actions());
      TSSMonthFold fold = use.Found->AtCut;
      fold.Factors = folds[i].Factors;
      const double first = FoldSurvivorMonths(p, *use.Survivor, lastYear, fold);
      if (use.Survivor->IncomeFV() == 0) use.Survivor->SetIncomeFV(first);
      KeepMonthTotals(part, fold);
    } else if (use.Found) {
      part.FTotals = use.Found->Totals;
      ReplayStream(*use.Found, part.Actions());
    } else if (use.Keep) {
      TSSPersonStreams::TStream stream = RecordStream(before[i], part.Actions(), part.FTotals);
      if (use.Survivor) {
        // Months that all lie before the survivor benefit leave the cut at the end.
        if (folds[i].AtCut) folds[i].CutHere();
        stream.AtCut = use.AtCut;
        stream.AtCut.Factors = nullptr;
        // The survivor benefit's own changes are not the stream's, and a
        // recalculation the walk added on or after it would be paid beside it.
        stream.Actions.pop_back();
        for (const std::unique_ptr<TSSAction>& added : stream.Added)
          if (added->DateInt() >= use.Survivor->DateInt()) use.Keep = false;
      }
      if (use.Keep)
        streams->Keep(use.Claim, std::move(stream));
      else
        streams->Drop(use.Claim);
    }
  }
  FIsDirty1 = false;
  if (!inError) FCalcTimeValue = true;
}

void TSSScenario::CalculateYear(TSScalcPersons& aPersons, int aYear, int aLastPersonIndex) {
  TSSCalcPerson* list[2] = {&aPersons.Client(), &aPersons.Spouse()};
  const int count = aLastPersonIndex + 1;
  TDateTime yearLast = -1;
  bool anyone = false;
  TDateTime month = 0;
  for (int i = 0; i < count; ++i) {
    TSSCalcPerson& p = *list[i];
    const TSSActions& actions = p.FScenario->Actions();
    p.FTakesPart =
        p.FActive && !p.FShared && actions.Count() > 0 && p.FEndDate >= actions.First()->Date() && !p.FHasErrors;
    p.FInEffect.clear();
    p.FNextActionDate = kSSNoNextActionDate;
    yearLast = std::max(yearLast, p.FEndDate);
    if (p.FTakesPart) {
      month = anyone ? std::min(month, p.FStartDate) : p.FStartDate;
      anyone = true;
    }
  }
  if (!anyone) return;
  // The persons' calendars walk the same months.
  const TSSMonthCalendar& months = *list[0]->FCalendar;
  // Each year after the first begins on its January's first day.
  const int january = months.IndexOfMonth(aYear, 1);
  int m = january >= 0 && months[january].First == month ? january : months.IndexOf(FirstDayOfMonth(month));
  auto gather = [&](TSSCalcPerson& p) {
    if (p.FTakesPart) p.FScenario->Actions().GetActionsForDate(months.At(m).First, p.FInEffect, p.FNextActionDate);
  };
  for (;;) {
    bool inEffect = false;
    for (int i = 0; i < count; ++i) {
      gather(*list[i]);
      inEffect = inEffect || !list[i]->FInEffect.empty();
    }
    if (inEffect) break;
    ++m;
    if (months.At(m).First > yearLast) return;
  }
  const int exponent = std::max(0, aYear - FCurrYear);
  // A month in which no one's earnings test is at work, after one that had
  // none either, pays a person whose actions in effect were not gathered
  // again what it paid the month before: the entries depend only on those
  // actions, the year's COLA and the side of the end date, and only the
  // earnings test changes the actions or another person's months.
  bool quietBefore = false;
  bool gathered[2] = {true, true};
  TDateTime before = 0;
  while (months.At(m).First <= yearLast) {
    const TSSCalendarMonth& current = months.At(m);
    month = current.First;
    bool quiet = true;
    for (int i = 0; i < count; ++i) {
      const TSSCalcPerson& p = *list[i];
      if (p.FTakesPart && (p.FEarningsTestReduce > 0 || (current.MonthOfYear == 1 && p.FEarningsTestOverwithheld > 0)))
        quiet = false;
    }
    // A quiet month after a quiet one leaves the rest of the year quiet
    // (only the earnings test, which quiet months skip, changes what is
    // withheld, and no January follows), and in quiet months neither
    // person's months depend on the other's: each person's rest of the year
    // is walked on its own.
    if (quiet && quietBefore) {
      for (int i = 0; i < count; ++i)
        QuietRestOfYear(*list[i], *list[count == 2 ? 1 - i : i], m, yearLast, before, gathered[i], exponent);
      return;
    }
    bool repeats[2] = {false, false};
    for (int i = 0; i < count; ++i) {
      TSSCalcPerson& p = *list[i];
      p.FPayStamp = &p.FCalendar->At(m).Pay;
      p.FPaymentDate = p.FPayStamp->Date;
      repeats[i] = quiet && quietBefore && !gathered[i] && (month > p.FEndDate) == (before > p.FEndDate);
      if (!repeats[i]) BuildEntries(p, *list[count == 2 ? 1 - i : i], exponent);
    }
    for (int i = 0; i < count; ++i)
      if (repeats[i])
        RepeatEntries(*list[i]);
      else
        PayEntries(*list[i], month);
    const double noted[2] = {list[0]->FEarningsTestReduce, count == 2 ? list[1]->FEarningsTestReduce : 0};
    // In a quiet month the earnings test has nothing to withhold or give back.
    for (int i = 0; i < count && !quiet; ++i)
      ApplyEarningsTest(*list[i], count == 2 ? list[1 - i] : nullptr, count == 2 ? noted[1 - i] : 0, month,
                        current.MonthOfYear);
    quietBefore = quiet;
    before = month;
    ++m;
    const int day = months.At(m).Day;
    for (int i = 0; i < count; ++i) {
      gathered[i] = list[i]->FNextActionDate <= day;
      if (gathered[i]) gather(*list[i]);
    }
  }
}

void TSSScenario::QuietRestOfYear(TSSCalcPerson& aPerson, TSSCalcPerson& aOther, int aMonth, TDateTime aYearLast,
                                  TDateTime aBefore, bool aGathered, int aExponent) {
  const TSSMonthCalendar& months = *aPerson.FCalendar;
  const TDateTime end = aPerson.FEndDate;
  bool gathered = aGathered;
  TDateTime before = aBefore;
  for (int m = aMonth; months[m].First <= aYearLast;) {
    const TDateTime month = months[m].First;
    const bool pastEnd = month > end;
    if (!gathered && pastEnd == (before > end)) {
      // This month pays what the month before paid, and so do those after
      // it until one reaches the next action's date, crosses the person's
      // end or ends the year.
      int last = m;
      while (months[last + 1].First <= aYearLast && aPerson.FNextActionDate > months[last + 1].Day &&
             (months[last + 1].First > end) == pastEnd)
        ++last;
      RepeatEntries(aPerson, m, last - m + 1);
      m = last;
    } else {
      aPerson.FPayStamp = &months[m].Pay;
      aPerson.FPaymentDate = aPerson.FPayStamp->Date;
      BuildEntries(aPerson, aOther, aExponent);
      PayEntries(aPerson, month);
    }
    before = months[m].First;
    ++m;
    gathered = aPerson.FNextActionDate <= months[m].Day;
    if (gathered && aPerson.FTakesPart)
      aPerson.FScenario->Actions().GetActionsForDate(months[m].First, aPerson.FInEffect, aPerson.FNextActionDate);
  }
}

void TSSScenario::RepeatEntries(TSSCalcPerson& aPerson) {
  const TSSScenarioIncomeTypes& entries = aPerson.FEntries;
  if (entries.Count() == 0) return;
  // The month before holds these entries' amounts and nothing else.
  TSSMonthlyIncomes& months = *aPerson.FMonths;
  if (months.RepeatLast(*aPerson.FPayStamp)) return;
  for (int k = 0; k < entries.Count(); ++k)
    months.Add(entries.Items(k).FAction->ActionType(), aPerson.FPaid[static_cast<std::size_t>(k)], *aPerson.FPayStamp);
}

void TSSScenario::RepeatEntries(TSSCalcPerson& aPerson, int aFirst, int aCount) {
  const TSSMonthCalendar& months = *aPerson.FCalendar;
  aPerson.FPayStamp = &months[aFirst + aCount - 1].Pay;
  aPerson.FPaymentDate = aPerson.FPayStamp->Date;
  if (aPerson.FEntries.Count() == 0) return;
  if (aPerson.FMonths->RepeatLast(months, aFirst, aCount)) return;
  for (int m = aFirst; m < aFirst + aCount; ++m) {
    aPerson.FPayStamp = &months[m].Pay;
    RepeatEntries(aPerson);
  }
}

void TSSScenario::BuildEntries(TSSCalcPerson& aPerson, TSSCalcPerson& aOther, int aExponent) {
  TSSScenarioIncomeTypes& entries = aPerson.FEntries;
  entries.Clear();
  const double cola = FData->EffectiveCOLA();
  const TSSAction* prev = nullptr;
  // By index: a recalculation may add actions to the person's list, never to this set.
  for (std::size_t k = 0; k < aPerson.FInEffect.size(); ++k) {
    TSSAction& a = *aPerson.FInEffect[k];
    const TSSActionType type = a.ActionType();
    if (type == ssaEaringIncomePIAAdj || type == ssaEarnedIncomePIASpousalAdj)
      a.SetIncome(RecalculatedIncome(aPerson, aOther, a));
    SSAddMonthEntry(entries, prev, a, aPerson.FGrowth.Grown(a, aExponent, cola));
    prev = &a;
  }
}

void TSSScenario::PayEntries(TSSCalcPerson& aPerson, TDateTime aMonth) {
  const TSSScenarioIncomeTypes& entries = aPerson.FEntries;
  if (entries.Count() == 0) return;
  TSSMonthlyIncomes& months = *aPerson.FMonths;
  std::vector<double>& paid = aPerson.FPaid;
  const bool pastEnd = aMonth > aPerson.FEndDate;
  if (!SamePayment(aPerson, entries, pastEnd)) {
    double sole = 0;
    if (SoleBenefitPayment(aPerson, entries, pastEnd, sole))
      paid.assign(1, sole);
    else
      SSThreadSplits().Split(entries, pastEnd, paid);
    KeepPayment(aPerson, entries, pastEnd);
  }
  for (int k = 0; k < entries.Count(); ++k) {
    TSSAction& a = *entries.Items(k).FAction;
    const double p = paid[static_cast<std::size_t>(k)];
    if (aPerson.FEarningsTestReduce > 0 && !a.HasEarningsTestNote()) a.AddNote(SSEarningsTestNoteText());
    if (a.IncomeFV() == 0) a.SetIncomeFV(p);
    months.Add(a.ActionType(), p, *aPerson.FPayStamp);
  }
}

void TSSScenario::ApplyEarningsTest(TSSCalcPerson& aPerson, TSSCalcPerson* aOther, double aOtherNotedReduce,
                                    TDateTime aMonth, int aMonthOfYear) {
  if (!aPerson.FTakesPart) return;
  TSSMonthlyIncomes& months = *aPerson.FMonths;
  const TDateTime pay = aPerson.FPaymentDate;
  if (aMonthOfYear == 1 && aPerson.FEarningsTestOverwithheld > 0) {
    months.Add(ssaEarnedIncomeOverwithheld, aPerson.FEarningsTestOverwithheld, pay);
    aPerson.FEarningsTestOverwithheld = 0;
  }
  if (!(aPerson.FEarningsTestReduce > 0) || !(aMonth < aPerson.FData->FFRAYearMonth)) return;
  double own = months.IncomeByType({ssaFile}, pay);
  if (own > 0) months.Add(ssaEarnedIncomeFRAAdj, own, pay);
  double others = 0;
  bool spousalWithheld = false;
  if (aOther) {
    if (aOtherNotedReduce <= 0) {
      const double ownSpousal = months.IncomeByType({ssaSpousal}, pay);
      if (ownSpousal > 0) {
        own += ownSpousal;
        months.Add(ssaEarnedIncomeFRAAdj, ownSpousal, pay);
        spousalWithheld = true;
      }
    }
    if (aOther->FTakesPart) {
      TSSMonthlyIncomes& otherMonths = *aOther->FMonths;
      others = otherMonths.IncomeByType({ssaSpousal}, aOther->FPaymentDate);
      if (others > 0) otherMonths.Add(ssaEarnedIncomeFRAAdj, others, aOther->FPaymentDate);
    }
  }
  const double total = own + others;
  TSSActions& actions = aPerson.FScenario->Actions();
  // The recalculation must be gathered in its month, however far the next action lies.
  auto bringForward = [&](const TSSAction* aAdj) {
    if (aAdj && aPerson.FNextActionDate > aAdj->DateInt()) aPerson.FNextActionDate = aAdj->DateInt();
  };
  if (own > 0) bringForward(actions.AddEarnedIncomeAdj(*aPerson.FData, FNow));
  if (spousalWithheld) bringForward(actions.AddEarnedIncomeSpousalAdj(*aPerson.FData, FNow));
  if (total > aPerson.FEarningsTestReduce) {
    const double excess = MoneyRound(total - aPerson.FEarningsTestReduce);
    const double share = others > 0 ? MoneyRound(excess * own / total) : excess;
    aPerson.FEarningsTestOverwithheld += share;
    if (aOther) aOther->FEarningsTestOverwithheld += MoneyRound(excess - share);
    aPerson.FEarningsTestReduce = 0;
  } else {
    aPerson.FEarningsTestReduce = RoundToDecimals(aPerson.FEarningsTestReduce - total, 4);
  }
}

double TSSScenario::RecalculatedIncome(TSSCalcPerson& aPerson, TSSCalcPerson& aOther, TSSAction& aAction) const {
  const auto* adj = dynamic_cast<const TSSPIAAdjAction*>(&aAction);
  const int withheld = adj ? adj->EarnedIncomeAdjMonths() : 0;
  const TSSAction* prev = aPerson.FScenario->Actions().GetPrevAction(&aAction);
  TSSPerson& person = *aPerson.FData;
  if (aAction.ActionType() == ssaEaringIncomePIAAdj) {
    if (person.FBenefitMethod == ssbmHistoricalIncome && prev) {
      int monthsAdj = withheld;
      return person.CalcFromHistoricalIncome(prev->Date(), IncMonth(prev->Date(), withheld), monthsAdj).ToDouble();
    }
    const int months = prev ? std::max(0, prev->MonthsEarly() - withheld) : 0;
    return person.CalcAdjustedBenefit(person.FPIA, -months).ToDouble();
  }
  // The spousal benefit on the other person's record: the reduction counts
  // the months still early once the withheld months are given back, by the
  // spousal rate of reduction.
  const Currency base = aOther.FData->GetSpousalBenefit(person, true);
  const int months = prev ? std::max(0, prev->MonthsEarly() - withheld) : 0;
  return SSFloorToDime(Currency(base.ToDouble() * (1 - SSSpousalReductionFraction(months)))).ToDouble();
}

// ---- Totals ----

TDateTime TSSScenario::IncomeStartDate() const {
  TDateTime result = 0;
  for (const TSSPersonScenario* p : {FClient, FSpouse}) {
    if (p == FSpouse && !HasSpouse()) continue;
    if (p->MonthCount() == 0) continue;
    const TDateTime d = p->IncomeStartDate();
    if (result == 0 || d < result) result = d;
  }
  return result;
}

TDateTime TSSScenario::IncomeStartMonth() const {
  const TDateTime first = IncomeStartDate();
  return first > 0 ? FirstDayOfMonth(first) : first;
}

TDateTime TSSScenario::IncomeEndDate() const {
  TDateTime result = FClient->LastIncomeDate();
  if (HasSpouse()) result = std::max(result, FSpouse->LastIncomeDate());
  return result;
}

TDateTime TSSScenario::StartMonthYear() const {
  const TDateTime d = StartDate();
  return d == 0 ? 0 : FirstDayOfMonth(d);
}

int TSSScenario::StartYear() const {
  int year = FClient->FirstYear();
  if (HasSpouse() && FSpouse->MonthCount() > 0) {
    const int s = FSpouse->FirstYear();
    year = year == 0 ? s : std::min(year, s);
  }
  return year;
}

int TSSScenario::EndYear() const {
  int year = FClient->LastYear();
  if (HasSpouse() && FSpouse->MonthCount() > 0) year = std::max(year, FSpouse->LastYear());
  return year;
}

double TSSScenario::LifetimeIncome() const {
  return FClient->TotalIncome() + (HasSpouse() ? FSpouse->TotalIncome() : 0);
}

double TSSScenario::IncomeForYear(int aYear) const {
  return FClient->Incomes().IncomeForYear(aYear) + (HasSpouse() ? FSpouse->Incomes().IncomeForYear(aYear) : 0);
}

double TSSScenario::AvgMonthlyIncome(int aYear) const {
  return FClient->Incomes().AvgMonthlyIncome(aYear) + (HasSpouse() ? FSpouse->Incomes().AvgMonthlyIncome(aYear) : 0);
}

double TSSScenario::IncomeForMonth(int aYear, int aMonth) const {
  return FClient->Incomes().IncomeForMonth(aYear, aMonth) +
         (HasSpouse() ? FSpouse->Incomes().IncomeForMonth(aYear, aMonth) : 0);
}

TDateTime TSSScenario::LastDateOfYear(int aYear) const {
  return std::max(FClient->Incomes().LastDateForYear(aYear), FSpouse->Incomes().LastDateForYear(aYear));
}

void TSSScenario::SetTimeValueRate(double aValue) {
  if (aValue == FTimeValueRate) return;
  FTimeValueRate = aValue;
  FCalcTimeValue = true;
}

double TSSScenario::TimeValueOfMoney() {
  if (FCalcTimeValue) {
    auto value = [&](TSSPersonScenario& p) {
      // Months calculated for their totals kept the present values of the
      // likely rates; any other rate builds the months.
      double kept = 0;
      if (p.MonthsPending() && p.FTotals.KeptPresentValue(FTimeValueRate, kept)) {
        p.SetTimeValueOfMoney(kept);
      } else {
        const double age = CalculateAge(p.Person().DOB(), FNow);
        p.SetTimeValueOfMoney(p.Incomes().TotalTimeValueOfMoneyAtAge(age, FTimeValueRate));
      }
      return p.TimeValueOfMoney();
    };
    FTimeValueOfMoney = value(*FClient);
    if (HasSpouse()) FTimeValueOfMoney += value(*FSpouse);
    FCalcTimeValue = false;
  }
  return FTimeValueOfMoney;
}

std::string TSSScenario::Category() const {
  MakeDeferredActions();
  auto has = [&](TSSActionType aType) {
    return FClient->Actions().HasAction(aType) || (HasSpouse() && FSpouse->Actions().HasAction(aType));
  };
  const bool suspend = has(ssaFileSuspend), restricted = has(ssaRestrictedApplication);
  if (suspend && restricted) return "File & Suspend, Restricted";
  if (suspend) return "File & Suspend";
  if (restricted) return "Restricted Application";
  return "Traditional";
}

std::string TSSScenario::WrappedTagName() const {
  std::string text = FTagName;
  if (!StartsWithNoCase(text, "Scenario")) {
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) {
      if (comma + 1 < text.size()) text[comma + 1] = '\r';
    } else if (const std::size_t space = text.rfind(' '); space != std::string::npos) {
      text[space] = '\r';
    }
    RemoveAll(text, " Start ");
    RemoveAll(text, " Start");
    RemoveAll(text, "Start ");
  }
  if (const std::size_t semi = text.find("; "); semi != std::string::npos) {
    text[semi] = '\r';
    text.erase(semi + 1, 1);
  }
  return text;
}

std::string TSSScenario::GetDescription(TSSDescriptionType aType) const {
  MakeDeferredActions();
  const bool spouse = HasSpouse();
  return SSDescription(aType, FClient->Actions(), FData->Client().FirstName(), spouse ? &FSpouse->Actions() : nullptr,
                       spouse ? FData->Spouse().FirstName() : std::string());
}

}  // namespace kivu
