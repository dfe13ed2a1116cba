#include "model/social_security/ss_calcs.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_benefit_formula.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr const char* kReducedNote = "(The benefit was reduced from %.0m to %.0m for filing before reaching FRA.)";
constexpr const char* kSpousalReducedNote =
    "(The spousal benefit was reduced from %.0m to %.0m for filing before reaching FRA.)";
const std::string kSurvivorMinimumNote =
    "(The benefit was set to the minimum of 82.5% of the deceased spouse's PIA.)";
constexpr const char* kTraceCategory = "Social Security";
constexpr double kSurvivorMinimumShare = 0.825;
// The lookups of a pass that scan its unfiled list before the index is filed.
constexpr int kIndexScans = 4;

void Trace(const char* aMessage) {
  if (IsLoggingOn()) DebugMessage(kTraceCategory, 0, aMessage);
}

// Claim dates step by the frequency's months. The quick setting has no step
// of its own (its windows come from the claiming calculator): it steps a year,
// as that calculator's first pass does, so generation always ends.
int StepMonths(TScenarioFrequency aFreq) {
  switch (aFreq) {
    case sfMonthly: return 1;
    case sfQuarterly: return 3;
    case sfSemiannual: return 6;
    case sfQuick:
    case sfAnnual: return 12;
  }
  return 12;
}

TSSAction* LastOfType(const TSSActions& aActions, TSSActionType aType) {
  for (int i = aActions.Count() - 1; i >= 0; --i)
    if (aActions.Items(i)->ActionType() == aType) return aActions.Items(i);
  return nullptr;
}

bool SameTextNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

TSocialSecurityCalcs::TSocialSecurityCalcs(TSocialSecurityData* aData)
    : FCurrentYear(static_cast<std::uint16_t>(YearOf(Now()))),
      FGeneratedScenarios(std::make_unique<TSSGenScenarios>()),
      FSavedScenarios(std::make_unique<TSSScenarios>()),
      FData(aData) {
  FGeneratedScenarios->SetStopFlag(&FStoppingCalculations);
}

std::unique_ptr<TSSGenScenarios> TSocialSecurityCalcs::CreateGenScenarios() {
  return std::make_unique<TSSGenScenarios>();
}

void TSocialSecurityCalcs::UseGenScenarios() {
  FGeneratedScenarios = CreateGenScenarios();
  FGeneratedScenarios->SetStopFlag(&FStoppingCalculations);
  FIndex.Clear();
  FUnfiled = 0;
}

namespace {

std::uint64_t FilingPair(int aClientDay, int aSpouseDay) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(aClientDay)) << 32 |
         static_cast<std::uint32_t>(aSpouseDay);
}

// Whether both persons of aScenario file their own benefits, and the days
// of their first own filings as a pair.
bool BothHaveOwnFiling(const TSSScenario& aScenario, std::uint64_t* aPair = nullptr) {
  // A candidate with its actions deferred files both persons' own benefits
  // first (DeferCoupleCandidate): told without making them.
  if (aScenario.ActionsDeferred()) {
    if (aPair) *aPair = FilingPair(aScenario.FirstAction(csClient)->DateInt(), aScenario.FirstAction(csSpouse)->DateInt());
    return true;
  }
  const TSSAction* client = aScenario.Client().Actions().GetActionByType(ssaFile);
  const TSSAction* spouse = client ? aScenario.Spouse().Actions().GetActionByType(ssaFile) : nullptr;
  if (!spouse) return false;
  if (aPair) *aPair = FilingPair(client->DateInt(), spouse->DateInt());
  return true;
}

// The day of aActions' first own filing and whether it is the only one.
bool OnlyFilingDay(const TSSActions& aActions, int& aDay) {
  int count = 0;
  for (int i = 0; i < aActions.Count(); ++i)
    if (aActions.Items(i)->ActionType() == ssaFile && count++ == 0) aDay = aActions.Items(i)->DateInt();
  return count == 1;
}

bool FilesOn(const TSSActions& aActions, int aDay) {
  for (int i = 0; i < aActions.Count(); ++i)
    if (aActions.Items(i)->ActionType() == ssaFile && aActions.Items(i)->DateInt() == aDay) return true;
  return false;
}

}  // namespace

int TSocialSecurityCalcs::IndexOfMatching(const TSSScenario& aCandidate) const {
  const TSSGenScenarios& list = *FGeneratedScenarios;
  const int count = list.Count();
  if (FUnfiled > 0 && FUnfiled == count && FIndex.Count() == 0) {
    // Every kept scenario files both persons' own benefits in a pair of
    // months made once (see below), and none is filed yet.
    if (FFreshPair && FDistinctPairs && BothHaveOwnFiling(aCandidate)) return -1;
    // A pass's few other candidates scan the list, which costs a small part
    // of filing it: each kept scenario is matched only by a candidate that
    // files both persons' benefits in its months, so the months are
    // compared first.
    if (FScansLeft > 0) {
      --FScansLeft;
      const TSSActions &client = aCandidate.Client().Actions(), &spouse = aCandidate.Spouse().Actions();
      int clientDay = 0, spouseDay = 0;
      const bool once = OnlyFilingDay(client, clientDay) && OnlyFilingDay(spouse, spouseDay);
      const std::uint64_t pair = FilingPair(clientDay, spouseDay);
      for (int i = 0; i < count; ++i) {
        const std::uint64_t kept = FUnfiledPairs[static_cast<std::size_t>(i)];
        const bool months = once ? kept == pair
                                 : FilesOn(client, static_cast<int>(kept >> 32)) &&
                                       FilesOn(spouse, static_cast<int>(static_cast<std::uint32_t>(kept)));
        if (months && TSSScenarios::SameScenario(*list.Items(i), aCandidate)) return i;
      }
      return -1;
    }
    FIndex.Rebuild(list);
    FUnfiled = 0;
  }
  // Calculating drops failed scenarios, and a caller may change the list.
  if (FIndex.Count() != count) {
    FIndex.Rebuild(list);
    FUnfiled = 0;
    FDistinctPairs = false;
  }
  // A kept scenario is matched only when each of its own filings is among
  // the candidate's: scenarios that each file both persons' benefits in a
  // pair of months made once are never matched by another such pair.
  if (FFreshPair && FDistinctPairs && BothHaveOwnFiling(aCandidate)) return -1;
  return FIndex.FindMatching(*FGeneratedScenarios, aCandidate);
}

std::unique_ptr<TSSScenarios> TSocialSecurityCalcs::CreateSavedScenarios() { return std::make_unique<TSSScenarios>(); }

std::unique_ptr<TSSScenario> TSocialSecurityCalcs::CreateScenario(TDateTime aOrigClientDate,
                                                                  TDateTime aOrigSpouseDate) {
  return std::make_unique<TSSScenario>(FData, aOrigClientDate, aOrigSpouseDate, FNow != 0 ? FNow : Now());
}

std::unique_ptr<TSSScenario> TSocialSecurityCalcs::NewCandidate(TDateTime aOrigClientDate,
                                                                TDateTime aOrigSpouseDate) {
  std::unique_ptr<TSSScenario> candidate = std::move(FSpare);
  if (candidate)
    candidate->SetOrigDates(aOrigClientDate, aOrigSpouseDate);
  else
    candidate = CreateScenario(aOrigClientDate, aOrigSpouseDate);
  FIssued = candidate.get();
  return candidate;
}

std::unique_ptr<TSSAction> TSocialSecurityCalcs::RepeatAction(const TSSAction& aPattern) {
  if (FSpareActions.empty()) return std::make_unique<TSSAction>(aPattern, TSSAction::TRepeat{});
  std::unique_ptr<TSSAction> action = std::move(FSpareActions.back());
  FSpareActions.pop_back();
  action->Repeat(aPattern);
  return action;
}

std::unique_ptr<TSSAction> TSocialSecurityCalcs::NewAction(TSSActionType aType, TDateTime aDate, double aIncome,
                                                           int aMonthsEarly) {
  if (FSpareActions.empty()) return std::make_unique<TSSAction>(aType, aDate, aIncome, aMonthsEarly);
  std::unique_ptr<TSSAction> action = std::move(FSpareActions.back());
  FSpareActions.pop_back();
  action->Renew(aType, aDate, aIncome, aMonthsEarly);
  return action;
}

void TSocialSecurityCalcs::Recycle(std::unique_ptr<TSSScenario> aCandidate) {
  // Only a candidate of this run, untouched but for its actions, is reused
  // (outside a run each candidate reads the clock afresh).
  const bool ours = aCandidate.get() == FIssued && FNow != 0 && aCandidate->NowDate() == FNow &&
                    aCandidate->Data() == FData && aCandidate->ID() < 0;
  FIssued = nullptr;
  if (!ours) return;
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TSSActions& actions = aCandidate->GetPerson(cs).Actions();
    const std::size_t first = FSpareActions.size();
    actions.MoveItemsTo(FSpareActions);
    // Generation makes plain actions only; anything else is freed.
    for (std::size_t i = FSpareActions.size(); i > first; --i)
      if (typeid(*FSpareActions[i - 1]) != typeid(TSSAction)) FSpareActions.erase(FSpareActions.begin() + (i - 1));
  }
  FSpare = std::move(aCandidate);
}

void TSocialSecurityCalcs::BeginRun() {
  // A spare candidate carries the moment of its run.
  FSpare.reset();
  FIssued = nullptr;
  FOwnFilings.clear();
  for (TLastOwnFiling& last : FLastOwnFiling) last = {};
  FOwnFilingByMonth.clear();
  FSurvivorFor = -1;
  FSurvivorFloor = {};
  FSurvivorPatterns.clear();
  for (TLastSpousal& last : FLastSpousal) last = {};
  // Scenarios deferred in an earlier run keep the patterns they repeat.
  FDeferredPatterns.reset();
  FDeferredEntries.clear();
  FProbe.reset();
  FNow = Now();
  FCurrentYear = static_cast<std::uint16_t>(YearOf(FNow));
}

double TSocialSecurityCalcs::Grown(TDateTime aDate, double aIncome) const {
  return COLAIncome(YearOf(aDate) - FCurrentYear, FData->EffectiveCOLA(), aIncome);
}

std::size_t TSocialSecurityCalcs::TNoteKeyHash::operator()(const TNoteKey& aKey) const {
  const std::hash<std::uint64_t> h;
  return std::hash<const void*>()(aKey.Pattern) ^ (h(aKey.From) * 31) ^ (h(aKey.To) * 1000003);
}

const TSSNoteText& TSocialSecurityCalcs::Note(const char* aPattern, double aFrom, double aTo) {
  const TNoteKey key{aPattern, std::bit_cast<std::uint64_t>(aFrom), std::bit_cast<std::uint64_t>(aTo)};
  auto found = FNotes.find(key);
  if (found == FNotes.end())
    found = FNotes.emplace(key, std::make_shared<const std::string>(Format(aPattern, {aFrom, aTo}))).first;
  return found->second;
}

// ---- The run ----

void TSocialSecurityCalcs::Calculate() {
  Trace("Calculate");
  BeginRun();
  // The inputs stay as they are for the run: each person's claiming months
  // are worked out once for all scenarios.
  struct TSharedClaimsScope {
    TSocialSecurityData& Data;
    explicit TSharedClaimsScope(TSocialSecurityData& aData) : Data(aData) {
      Data.Client().BeginSharedClaims();
      Data.Spouse().BeginSharedClaims();
    }
    ~TSharedClaimsScope() {
      Data.Client().EndSharedClaims();
      Data.Spouse().EndSharedClaims();
    }
  } sharedClaims(*FData);
  FInRun = true;
  FGeneratedScenarios->Clear();
  GenerateScenarios();
  ApplySavedScenarioTags();
  FCalcState = csCalculating;
  // The comparisons read the totals and present values that a calculation
  // for the totals keeps; a scenario's months are built when it is shown.
  FGeneratedScenarios->SetBuildMonths(false);
  try {
    FGeneratedScenarios->CalculateAll(FPool, FNow);
  } catch (...) {
    FInRun = false;
    FCalcState = csIdle;
    throw;
  }
  FInRun = false;
  FCalcState = csIdle;
}

void TSocialSecurityCalcs::GenerateScenarios() {
  const TSSPerson& client = GenData().Client();
  const TSSPerson& spouse = GenData().Spouse();
  const bool couple = FData->FIncludeSpouse;
  GenerateScenariosForDates(client.FEarliestStartDate, client.FAge70Date, couple ? spouse.FEarliestStartDate : 0,
                            couple ? spouse.FAge70Date : 0);
}

TDateTime TSocialSecurityCalcs::FirstClaimDate(const TSSPerson& aPerson, TDateTime aWindowStart) const {
  return FirstDayOfMonth(std::max(aPerson.FEarliestStartDate, aWindowStart));
}

TDateTime TSocialSecurityCalcs::LastClaimDate(const TSSPerson& aPerson, TDateTime aWindowEnd) const {
  const TDateTime last = FirstDayOfMonth(std::min(aPerson.FAge70Date, aWindowEnd));
  const TDateTime now = FNow != 0 ? FNow : Now();
  if (last < now && aPerson.FBenefitMethod == ssbmMonthlyIncome) return FirstDayOfNextMonth(now);
  return last;
}

TScenarioFrequency TSocialSecurityCalcs::GenerationFrequency() const {
  return FFreqOverride ? *FFreqOverride : FData->FScenarioFreq;
}

TDateTime TSocialSecurityCalcs::NextClaimDate(TDateTime aDate, TDateTime aLastDate) const {
  const TDateTime next = FirstDayOfMonth(IncMonth(aDate, StepMonths(GenerationFrequency())));
  if (next > aLastDate && aDate < aLastDate) return aLastDate;
  return next;
}

void TSocialSecurityCalcs::GenerateScenariosForDates(TDateTime aClientStart, TDateTime aClientEnd,
                                                     TDateTime aSpouseStart, TDateTime aSpouseEnd) {
  if (!FInRun) BeginRun();
  TSSClient& client = GenData().Client();
  TSSPerson& spouse = GenData().Spouse();
  const bool couple = FData->FIncludeSpouse;
  const bool widow = client.FHasWidowBenes && client.FPredeceasedPIA > Currency();
  if (client.FBenefitMethod == ssbmNone && (!couple || spouse.FBenefitMethod == ssbmNone) && !widow) return;
  // The list may already hold scenarios of an earlier pass (the quick mode's).
  FIndex.Rebuild(*FGeneratedScenarios);
  FUnfiled = 0;
  FScansLeft = kIndexScans;
  FFreshPair = FDistinctPairs = false;

  TDateTime current = FirstClaimDate(client, aClientStart);
  const TDateTime clientLast = LastClaimDate(client, aClientEnd);
  const TDateTime ownStart = current;
  TDateTime spouseFirst = 0, spouseLast = 0;
  if (couple) {
    spouseFirst = FirstClaimDate(spouse, aSpouseStart);
    spouseLast = LastClaimDate(spouse, aSpouseEnd);
  } else if (widow) {
    // Survivor benefits start at 60.
    const TDateTime at60 = IncMonth(client.DOB(), 720);
    current = client.BirthDayOfMonth() == 1 ? FirstDayOfMonth(at60) : FirstDayOfNextMonth(at60);
  }
  // The spouse's claim dates are the same for every client date.
  FSpouseDates.clear();
  if (couple)
    for (TDateTime s = spouseFirst; s <= spouseLast; s = NextClaimDate(s, spouseLast)) FSpouseDates.push_back(s);
  // When both file their own benefits the second order of a pair makes the
  // very actions of the first (each files on its own date, a spousal benefit
  // on the later of the two): it is dropped as a duplicate, or in error as
  // the first, so only the first is made.
  const bool bothFile = couple && client.FBenefitMethod != ssbmNone && spouse.FBenefitMethod != ssbmNone;
  if (couple) {
    // Room in the index for every candidate of the pairs at once.
    int clientDates = 0;
    for (TDateTime c = current; c <= clientLast; c = NextClaimDate(c, clientLast)) ++clientDates;
    const std::int64_t pairs = static_cast<std::int64_t>(clientDates + 1) *
                               static_cast<std::int64_t>(FSpouseDates.size() + 1) * (bothFile ? 1 : 2);
    // Distinct pairs (below) file the index only if a lookup needs it.
    const auto room = static_cast<int>(std::min<std::int64_t>(pairs, 1 << 20));
    if (bothFile && FGeneratedScenarios->Count() == 0)
      FUnfiledPairs.reserve(static_cast<std::size_t>(room));
    else
      FIndex.Reserve(room + FGeneratedScenarios->Count());
  }
  // Each pair of the loop (claim dates stepping by whole months) is made
  // once; the full retirement months after it may repeat one of them.
  FDistinctPairs = bothFile && FGeneratedScenarios->Count() == 0;
  FDeferPass = FDistinctPairs && MayDeferPass(client, spouse);
  FDeferredOwn.assign(FDeferPass ? 2 * kOwnFilingSlots : 0, TDeferredOwn{});
  while (current <= clientLast) {
    if (couple) {
      for (const TDateTime s : FSpouseDates) {
        FFreshPair = bothFile;
        CreateCoupleScenario(client, spouse, current, s);
        FFreshPair = false;
        if (!bothFile) CreateCoupleScenario(spouse, client, s, current);
        if (FStoppingCalculations.load()) {
          Trace("Cancelling out of GenerateScenarios");
          return;
        }
      }
    } else {
      if (current >= ownStart) CreateSingleScenario(client, current);
      AddOtherBenefitScenarios(current, clientLast);
    }
    current = NextClaimDate(current, clientLast);
  }
  FDeferPass = false;
  if (couple) {
    CreateCoupleScenario(client, spouse, client.FFRAFirstDayOfMonth, spouse.FFRAFirstDayOfMonth);
    if (!bothFile) CreateCoupleScenario(spouse, client, spouse.FFRAFirstDayOfMonth, client.FFRAFirstDayOfMonth);
  } else {
    // The other benefits once more in the full retirement month, as the own benefit.
    CreateSingleScenario(client, client.FFRAFirstDayOfMonth);
    AddOtherBenefitScenarios(client.FFRAFirstDayOfMonth, clientLast);
  }
}

// ---- Scenarios ----

void TSocialSecurityCalcs::CreateCoupleScenario(TSSPerson& aA, TSSPerson& aB, TDateTime aDateA, TDateTime aDateB) {
  if (aA.FBenefitMethod == ssbmNone) return;
  if (aB.FBenefitMethod == ssbmNone && aDateA > aDateB) return;
  const bool aIsClient = aA.Owner() == csClient;
  std::unique_ptr<TSSScenario> scenario = NewCandidate(aIsClient ? aDateA : aDateB, aIsClient ? aDateB : aDateA);
  if (FDeferPass && FFreshPair && aIsClient && DeferCoupleCandidate(*scenario, aA, aB, aDateA, aDateB)) {
    // Looked up as every candidate is (a fresh pair is not matched).
    if (IndexOfMatching(*scenario) >= 0) {
      Recycle(std::move(scenario));
      return;
    }
    AddDeferred(std::move(scenario));
    return;
  }
  AddPersonActions(aB, aA, scenario->GetPerson(aA.Owner()), aDateB, aDateA);
  AddPersonActions(aA, aB, scenario->GetPerson(aB.Owner()), aDateA, aDateB);
  AddScenario(std::move(scenario));
}

void TSocialSecurityCalcs::AddPersonActions(TSSPerson& aWorker, TSSPerson& aPerson, TSSPersonScenario& aPart,
                                            TDateTime aWorkerDate, TDateTime aPersonDate) {
  const double spousal = SpousalBenefit(aWorker, aPerson);
  const TDateTime spousalDate = std::max(aWorkerDate, aPersonDate);
  double own = 0;
  if (aPerson.FBenefitMethod != ssbmNone)
    if (const TSSAction* action = AddOwnAction(aPerson, aPart.Actions(), aPersonDate)) own = action->Income();
  if (spousal > 0) aPart.Actions().Add(CreateSpousalAction(aPerson, own, spousal, spousalDate));
}

double TSocialSecurityCalcs::SpousalBenefit(const TSSPerson& aWorker, const TSSPerson& aPerson) {
  const TSpousalKey key{aWorker.FPIA.Raw(), aPerson.FPIA.Raw(), static_cast<std::uint8_t>(aWorker.FBenefitMethod),
                        static_cast<std::uint8_t>(aPerson.FBenefitMethod)};
  TLastSpousal& last = FLastSpousal[aPerson.Owner() == csSpouse ? 1 : 0];
  if (!last.Known || !(last.Key == key)) last = {key, aWorker.GetSpousalBenefit(aPerson, true).ToDouble(), true};
  return last.Amount;
}

std::size_t TSocialSecurityCalcs::TOwnFilingKeyHash::operator()(const TOwnFilingKey& aKey) const {
  const std::hash<std::uint64_t> h;
  std::size_t seed = h(aKey.Date);
  for (std::uint64_t part : {aKey.DOB, aKey.COLA, static_cast<std::uint64_t>(aKey.PIA), static_cast<std::uint64_t>(aKey.Year),
                             static_cast<std::uint64_t>(aKey.Method)})
    seed ^= h(part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  return seed;
}

bool TSocialSecurityCalcs::TActionPattern::Fits(const TSSBasePerson* aPerson) const {
  return Action && aPerson && aPerson == Person && std::bit_cast<std::uint64_t>(aPerson->DOB()) == DOB &&
         aPerson->BirthDayOfMonth() == BirthDay && aPerson->DOBValid() == DOBValid;
}

void TSocialSecurityCalcs::TActionPattern::Keep(const TSSAction& aAdded, const TSSBasePerson* aPerson) {
  if (!aPerson) return;
  if (Action)
    Action->Repeat(aAdded);
  else
    Action = std::make_unique<TSSAction>(aAdded, TSSAction::TRepeat{});
  Person = aPerson;
  Deferred = -1;
  DOB = std::bit_cast<std::uint64_t>(aPerson->DOB());
  BirthDay = aPerson->BirthDayOfMonth();
  DOBValid = aPerson->DOBValid();
}

TSSAction* TSocialSecurityCalcs::AddOwnAction(TSSPerson& aPerson, TSSActions& aInto, TDateTime aDate) {
  TOwnFiling* filing = KeptOwnFiling(aPerson, aDate);
  std::unique_ptr<TSSAction> action;
  if (filing && filing->Pattern.Fits(aInto.Person())) {
    action = RepeatAction(*filing->Pattern.Action);
    TSSAction* added = action.get();
    aInto.AddAged(std::move(action));
    return added;
  }
  if (filing) {
    action = NewAction(ssaFile, aDate, filing->Amount, filing->MonthsEarly);
    if (filing->Note) action->AddNote(*filing->Note);
  } else {
    action = CreateOwnAction(aPerson, aDate);
  }
  if (!action) return nullptr;
  TSSAction* added = action.get();
  aInto.Add(std::move(action));
  if (filing) filing->Pattern.Keep(*added, aInto.Person());
  return added;
}

TSocialSecurityCalcs::TOwnFiling* TSocialSecurityCalcs::KeptOwnFiling(TSSPerson& aPerson, TDateTime aDate) {
  int monthsAdj = 0;
  double amount = 0;
  // A projected benefit depends on nothing but the key's figures, and one
  // from the earnings history on the earnings too, which stay as they are
  // while the run shares each person's claims.
  const bool projected = aPerson.FBenefitMethod == ssbmProjectedValue;
  if (projected || (aPerson.FBenefitMethod == ssbmHistoricalIncome && aPerson.SharingClaims())) {
    const TOwnFilingKey key{std::bit_cast<std::uint64_t>(aDate), std::bit_cast<std::uint64_t>(aPerson.DOB()),
                            std::bit_cast<std::uint64_t>(FData->EffectiveCOLA()), aPerson.FPIA.Raw(), FCurrentYear,
                            static_cast<std::uint8_t>(aPerson.FBenefitMethod)};
    const int who = aPerson.Owner() == csSpouse ? 1 : 0;
    TLastOwnFiling& last = FLastOwnFiling[who];
    // Then by the claiming month: the spouse's dates recur for every date of the client.
    if ((!last.Filing || !(last.Key == key)) && !FOwnFilingByMonth.empty()) {
      const TLastOwnFiling& byMonth = FOwnFilingByMonth[OwnFilingSlot(who, aDate)];
      if (byMonth.Filing && byMonth.Key == key) last = byMonth;
    }
    if (!last.Filing || !(last.Key == key)) {
      auto found = FOwnFilings.find(key);
      if (found == FOwnFilings.end()) {
        amount = projected ? aPerson.CalcMonthlyBenefitAtDate(aPerson.FPIA, aDate, monthsAdj).ToDouble()
                           : aPerson.CalcFromHistoricalIncome(aDate, aDate, monthsAdj).ToDouble();
        const TDateTime month = aDate != 0 ? FirstDayOfMonth(aDate) : 0;
        const double pia = aPerson.FPIA.ToDouble();
        const TSSNoteText* note =
            pia > amount ? &Note(kReducedNote, Grown(month, pia), Grown(month, amount)) : nullptr;
        found = FOwnFilings.emplace(key, TOwnFiling{amount, monthsAdj < 0 ? -monthsAdj : 0, note}).first;
      }
      last = {key, &found->second};
      if (FOwnFilingByMonth.empty()) FOwnFilingByMonth.resize(2 * kOwnFilingSlots);
      FOwnFilingByMonth[OwnFilingSlot(who, aDate)] = last;
    }
    return last.Filing;
  }
  return nullptr;
}

std::unique_ptr<TSSAction> TSocialSecurityCalcs::CreateOwnAction(TSSPerson& aPerson, TDateTime aDate) {
  if (const TOwnFiling* filing = KeptOwnFiling(aPerson, aDate)) {
    std::unique_ptr<TSSAction> action = NewAction(ssaFile, aDate, filing->Amount, filing->MonthsEarly);
    if (filing->Note) action->AddNote(*filing->Note);
    return action;
  }
  int monthsAdj = 0;
  double amount = 0;
  switch (aPerson.FBenefitMethod) {
    case ssbmProjectedValue: break;  // above
    case ssbmHistoricalIncome: amount = aPerson.CalcFromHistoricalIncome(aDate, aDate, monthsAdj).ToDouble(); break;
    case ssbmMonthlyIncome:
      return NewAction(ssaCurrBenefits, aPerson.FEarliestStartDate, aPerson.FCurrentBenefit.ToDouble(), 0);
    case ssbmNone: return nullptr;
  }
  std::unique_ptr<TSSAction> action = NewAction(ssaFile, aDate, amount, monthsAdj < 0 ? -monthsAdj : 0);
  const double pia = aPerson.FPIA.ToDouble();
  if (pia > amount)
    action->AddNote(Note(kReducedNote, Grown(action->Date(), pia), Grown(action->Date(), amount)));
  return action;
}

std::unique_ptr<TSSAction> TSocialSecurityCalcs::CreateSpousalAction(const TSSPerson& aPerson, double aOwnIncome,
                                                                     double aSpousal, TDateTime aDate) {
  int monthsEarly = 0;
  // The reduced spousal amount is a benefit amount: rounded down to the
  // dime before it joins the own benefit (the payment is cut to the dollar
  // later).
  const double fraction = aPerson.GetSpousalBenefitPenalty(aDate, monthsEarly);
  const double reduced = SSFloorToDime(Currency(aSpousal * (1 - fraction))).ToDouble();
  const double reduction = RoundToDecimals(aSpousal - reduced, 4);
  std::unique_ptr<TSSAction> action =
      NewAction(ssaSpousal, aDate, RoundToDecimals(reduced + aOwnIncome, 4), monthsEarly);
  action->SetDisplayIncome(Grown(action->Date(), aSpousal));
  if (reduction > 0) {
    const double reduced = Grown(action->Date(), aSpousal - reduction);
    action->AddNote(Note(kSpousalReducedNote, action->DisplayIncome(), reduced));
    action->SetDisplayIncome(reduced);
  }
  return action;
}

void TSocialSecurityCalcs::CreateSingleScenario(TSSPerson& aPerson, TDateTime aDate) {
  std::unique_ptr<TSSAction> action = CreateOwnAction(aPerson, aDate);
  if (!action) return;
  std::unique_ptr<TSSScenario> scenario = NewCandidate(aDate, 0);
  scenario->GetPerson(aPerson.Owner()).Actions().Add(std::move(action));
  AddScenario(std::move(scenario));
}

void TSocialSecurityCalcs::AddOtherBenefitScenarios(TDateTime aDate, TDateTime aClientLast) {
  TSSClient& client = GenData().Client();
  if (client.FHasExSpouseBenes) {
    const double exSpousal = client.GetExSpousalBenefit().ToDouble();
    if (client.FPIA.ToDouble() < exSpousal) {
      std::unique_ptr<TSSScenario> scenario = NewCandidate(aDate, 0);
      scenario->Client().Actions().Add(CreateSpousalAction(client, 0, exSpousal, aDate));
      AddScenario(std::move(scenario));
    }
  }
  if (client.FHasWidowBenes) {
    CreateWidowScenario(aDate, 0);
    for (TDateTime own = aDate; own <= aClientLast; own = NextClaimDate(own, aClientLast))
      CreateWidowScenario(aDate, own);
  }
}

void TSocialSecurityCalcs::CreateWidowScenario(TDateTime aSurvivorDate, TDateTime aOwnDate) {
  TSSClient& client = GenData().Client();
  // Whole months of age by SSA's attained-age rule, against the survivor
  // full retirement age in months: 28.5 % less at 60, nothing less at that age.
  const int ageMonths = SSAgeMonthsAt(&client, aSurvivorDate);
  const int survivorFRAMonths = static_cast<int>(std::lround(client.FSurvivorFRA * 12));
  double factor = 1.0;
  if (ageMonths < survivorFRAMonths && survivorFRAMonths > 720)
    factor = static_cast<double>(ageMonths - 720) / (survivorFRAMonths - 720) * 0.285 + 0.715;
  const double pia = client.FPredeceasedPIA.ToDouble();
  const double amount = SSFloorToDime(Currency(factor * pia)).ToDouble();
  std::unique_ptr<TSSScenario> scenario = NewCandidate(aSurvivorDate, 0);
  std::unique_ptr<TSSAction> survivor = NewAction(ssaSurvivor, aSurvivorDate, amount, 0);
  if (factor < 1.0)
    survivor->AddNote(Note(kReducedNote, Grown(survivor->Date(), pia), Grown(survivor->Date(), amount)));
  scenario->Client().Actions().Add(std::move(survivor));
  if (aOwnDate > aSurvivorDate)
    if (std::unique_ptr<TSSAction> own = CreateOwnAction(client, aOwnDate)) scenario->Client().Actions().Add(std::move(own));
  AddScenario(std::move(scenario));
}

void TSocialSecurityCalcs::AddScenario(std::unique_ptr<TSSScenario> aScenario) {
  AddSurvivorAction(*aScenario);
  if (aScenario->HasErrors() || IndexOfMatching(*aScenario) >= 0) {
    Recycle(std::move(aScenario));
    return;
  }
  if (aScenario.get() == FIssued) FIssued = nullptr;
  std::uint64_t pair = 0;
  if (FDistinctPairs && (!FFreshPair || !BothHaveOwnFiling(*aScenario, &pair))) FDistinctPairs = false;
  FGeneratedScenarios->Add(std::move(aScenario));
  FGeneratedScenarios->PublishCount();
  const int index = FGeneratedScenarios->Count() - 1;
  // While the pairs are distinct and nothing is filed, filing waits for a
  // lookup that needs the index; once the pairs are not, the whole list is
  // filed.
  if (FDistinctPairs && FIndex.Count() == 0 && FUnfiled == index) {
    if (FUnfiled == 0) FUnfiledPairs.clear();
    FUnfiledPairs.push_back(pair);
    ++FUnfiled;
  } else if (FUnfiled > 0) {
    FIndex.Rebuild(*FGeneratedScenarios);
    FUnfiled = 0;
  } else {
    FIndex.Add(*FGeneratedScenarios->Items(index), index);
  }
}

void TSocialSecurityCalcs::AddSurvivorAction(TSSScenario& aScenario) {
  if (!FData->FIncludeSpouse) return;
  const TSSPerson& client = GenData().Client();
  const TSSPerson& spouse = GenData().Spouse();
  if (client.FLifeExpectDate == spouse.FLifeExpectDate) return;
  const bool clientSurvives = client.FLifeExpectDate > spouse.FLifeExpectDate;
  const TSSPerson& survivor = clientSurvives ? client : spouse;
  const TSSPerson& deceased = clientSurvives ? spouse : client;
  if (FSurvivorFor != deceased.FLifeExpectDate) {
    FSurvivorFor = deceased.FLifeExpectDate;
    FSurvivorDate = FirstDayOfNextMonth(FSurvivorFor);
    FSurvivorMonthEnd = LastDayOfMonth(FSurvivorDate);
  }
  const TDateTime survivorDate = FSurvivorDate;
  if (survivor.FLifeExpectDate < FSurvivorMonthEnd) return;
  const TSSActions& deceasedActions = aScenario.GetPerson(deceased.Owner()).Actions();
  const TSSAction* benefitAction =
      LastOfType(deceasedActions, deceased.FBenefitMethod == ssbmMonthlyIncome ? ssaCurrBenefits : ssaFile);
  if (!benefitAction) return;
  double benefit = benefitAction->Income();
  TSSActions& survivorActions = aScenario.GetPerson(survivor.Owner()).Actions();
  const TSSAction* own = survivorActions.GetActionByType(ssaFile);
  if ((own ? own->Income() : 0) >= benefit) return;
  bool raised = false;
  benefit = FlooredSurvivorBenefit(deceased, benefit, raised);
  const std::uint64_t benefitBits = std::bit_cast<std::uint64_t>(benefit);
  const std::uint64_t dateBits = std::bit_cast<std::uint64_t>(survivorDate);
  TSurvivorPattern& kept = SurvivorPatternSlot(benefit);
  if (kept.Benefit == benefitBits && kept.Date == dateBits && kept.Raised == raised &&
      kept.Pattern.Fits(survivorActions.Person())) {
    survivorActions.AddAged(RepeatAction(*kept.Pattern.Action));
  } else {
    std::unique_ptr<TSSAction> action = NewAction(ssaSurvivor, survivorDate, benefit, 0);
    if (raised) action->AddNote(SSFixedNoteText(kSurvivorMinimumNote));
    const TSSAction* added = action.get();
    survivorActions.Add(std::move(action));
    kept.Benefit = benefitBits;
    kept.Date = dateBits;
    kept.Raised = raised;
    kept.Pattern.Keep(*added, survivorActions.Person());
  }
  // Nothing the survivor would claim after the survivor benefit is kept.
  while (survivorActions.Last()->ActionType() != ssaSurvivor) survivorActions.Delete(survivorActions.Count() - 1);
}

double TSocialSecurityCalcs::FlooredSurvivorBenefit(const TSSPerson& aDeceased, double aBenefit, bool& aRaised) {
  // The floor of the deceased's PIA, and whether the last amount asked
  // about was below it: a sweep asks about the same few hundred amounts,
  // each for a run of candidates.
  TSurvivorFloor& floor = FSurvivorFloor;
  if (floor.PIA != aDeceased.FPIA.Raw() || !floor.Known) {
    floor.PIA = aDeceased.FPIA.Raw();
    floor.Minimum = SSFloorToDime(Currency(aDeceased.FPIA.ToDouble() * kSurvivorMinimumShare)).ToDouble();
    floor.Known = true;
    floor.HasLast = false;
  }
  if (!floor.HasLast || std::bit_cast<std::uint64_t>(aBenefit) != std::bit_cast<std::uint64_t>(floor.Benefit)) {
    floor.Benefit = aBenefit;
    floor.Below = Currency(aBenefit) < Currency(floor.Minimum);
    floor.HasLast = true;
  }
  aRaised = floor.Below;
  return floor.Below ? floor.Minimum : aBenefit;
}

TSocialSecurityCalcs::TSurvivorPattern& TSocialSecurityCalcs::SurvivorPatternSlot(double aBenefit) {
  if (FSurvivorPatterns.empty()) FSurvivorPatterns.resize(kSurvivorPatternSlots);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(aBenefit);
  return FSurvivorPatterns[static_cast<std::size_t>((bits * 0x9e3779b97f4a7c15ULL) >> 56) % kSurvivorPatternSlots];
}

// ---- Candidates whose actions wait ----

bool TSocialSecurityCalcs::MayDeferPass(const TSSPerson& aClient, const TSSPerson& aSpouse) {
  if (FNow == 0 || !FData->FIncludeSpouse) return false;
  if (aClient.FBenefitMethod != ssbmProjectedValue || aSpouse.FBenefitMethod != ssbmProjectedValue) return false;
  if (SpousalBenefit(aSpouse, aClient) > 0 || SpousalBenefit(aClient, aSpouse) > 0) return false;
  // The calculation reads its own persons: without an earnings test in any
  // year a scenario may start, its totals need no month engine.
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const TSSPerson& who = FData->GetPerson(cs);
    if (who.FBenefitMethod != ssbmProjectedValue) return false;
    const int last = std::max<int>(YearOf(who.FAge70Date), FCurrentYear);
    for (int year = FCurrentYear; year <= last; ++year)
      if (who.EarningsTestMayApply(EncodeDate(year, 1, 1), FNow)) return false;
  }
  return true;
}

TSocialSecurityCalcs::TDeferredEntry& TSocialSecurityCalcs::DeferredEntry(TActionPattern& aPattern,
                                                                         const TSSPersonScenario& aPart) {
  if (aPattern.Deferred < 0) {
    if (!FDeferredPatterns) FDeferredPatterns = std::make_shared<TSSDeferredPatterns>();
    auto copy = std::make_unique<TSSAction>(*aPattern.Action, TSSAction::TRepeat{});
    TDeferredEntry entry;
    entry.Copy = copy.get();
    entry.InError = aPart.ActionError(*copy, FNow) != TSSPersonScenario::aeNone;
    FDeferredPatterns->Actions.push_back(std::move(copy));
    aPattern.Deferred = static_cast<int>(FDeferredEntries.size());
    FDeferredEntries.push_back(entry);
  }
  return FDeferredEntries[static_cast<std::size_t>(aPattern.Deferred)];
}

bool TSocialSecurityCalcs::ProbeTotals(const TSSDeferredPart (&aParts)[2], TClientSpouse aCS, int aWalk,
                                       TDeferredTotals& aTotals, int aAction) {
  // A scenario of the pair's actions, walked without kept streams.
  if (!FProbe) FProbe = std::make_unique<TSSScenario>(FData, 0, 0, FNow);
  TSSScenario& probe = *FProbe;
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TSSActions& actions = probe.GetPerson(cs).Actions();
    actions.Clear();
    const TSSDeferredPart& part = aParts[cs == csSpouse ? 1 : 0];
    for (int i = 0; i < part.Count; ++i) actions.AddAged(std::make_unique<TSSAction>(*part.Actions[i], TSSAction::TRepeat{}));
  }
  aTotals.Known = true;
  aTotals.Usable = probe.WalkPartTotals(aCS, static_cast<TSSScenario::TPartWalk>(aWalk), aTotals.Totals);
  if (aTotals.Usable) aTotals.IncomeFV = probe.GetPerson(aCS).Actions().Items(aAction)->IncomeFV();
  return aTotals.Usable;
}

bool TSocialSecurityCalcs::DeferCoupleCandidate(TSSScenario& aCandidate, TSSPerson& aClient, TSSPerson& aSpouse,
                                                TDateTime aClientDate, TDateTime aSpouseDate) {
  // Kept as a fresh pair is kept while nothing is filed (see AddScenario).
  if (!FDistinctPairs || FIndex.Count() != 0 || FUnfiled != FGeneratedScenarios->Count()) return false;
  TSSPerson* persons[2] = {&aClient, &aSpouse};
  const TDateTime dates[2] = {aClientDate, aSpouseDate};
  const TClientSpouse sides[2] = {csClient, csSpouse};
  // The own filings, in the order AddPersonActions asks for them.
  TDeferredEntry* own[2] = {nullptr, nullptr};
  for (int k = 0; k < 2; ++k) {
    TDeferredOwn& known = FDeferredOwn[OwnFilingSlot(k, dates[k])];
    if (known.Date != dates[k] || !known.Entry) {
      TOwnFiling* filing = KeptOwnFiling(*persons[k], dates[k]);
      const TSSPersonScenario& part = aCandidate.PartTotals(sides[k]);
      if (!filing || !filing->Pattern.Fits(part.Actions().Person())) return false;
      known = {dates[k], &DeferredEntry(filing->Pattern, part)};
    }
    own[k] = known.Entry;
    if (own[k]->InError) return false;
  }
  // The survivor benefit as AddSurvivorAction adds it.
  int survives = -1;
  TDeferredEntry* survivor = nullptr;
  if (aClient.FLifeExpectDate != aSpouse.FLifeExpectDate) {
    const int sv = aClient.FLifeExpectDate > aSpouse.FLifeExpectDate ? 0 : 1;
    const TSSPerson& deceased = *persons[1 - sv];
    if (FSurvivorFor != deceased.FLifeExpectDate) {
      FSurvivorFor = deceased.FLifeExpectDate;
      FSurvivorDate = FirstDayOfNextMonth(FSurvivorFor);
      FSurvivorMonthEnd = LastDayOfMonth(FSurvivorDate);
    }
    double benefit = own[1 - sv]->Copy->Income();
    if (persons[sv]->FLifeExpectDate >= FSurvivorMonthEnd && own[sv]->Copy->Income() < benefit) {
      bool raised = false;
      benefit = FlooredSurvivorBenefit(deceased, benefit, raised);
      TSurvivorPattern& kept = SurvivorPatternSlot(benefit);
      const TSSPersonScenario& part = aCandidate.PartTotals(sides[sv]);
      if (kept.Benefit != std::bit_cast<std::uint64_t>(benefit) ||
          kept.Date != std::bit_cast<std::uint64_t>(FSurvivorDate) || kept.Raised != raised ||
          !kept.Pattern.Fits(part.Actions().Person()))
        return false;
      survivor = &DeferredEntry(kept.Pattern, part);
      // Both own filings stay: the survivor's before the survivor benefit's month.
      if (survivor->InError || own[sv]->Copy->DateInt() >= survivor->Copy->DateInt()) return false;
      survives = sv;
    }
  }
  TSSDeferredPart parts[2];
  for (int k = 0; k < 2; ++k) {
    parts[k].Add(own[k]->Copy, 0);
    if (k == survives) parts[k].Add(survivor->Copy, 0);
  }
  // Each part's totals from the tables, walked once for each entry.
  TSSPersonTotals totals[2];
  for (int k = 0; k < 2; ++k) {
    if (k != survives) {
      TDeferredTotals& whole = own[k]->Whole;
      if (!(whole.Known ? whole.Usable : ProbeTotals(parts, sides[k], TSSScenario::pwWhole, whole, 0))) return false;
      totals[k] = whole.Totals;
      parts[k].IncomeFV[0] = whole.IncomeFV;
      continue;
    }
    const int cutDay = survivor->Copy->DateInt();
    TDeferredTotals& before = own[k]->BeforeSurvivor;
    if (before.Known && before.CutDay != cutDay) before = {};
    if (!(before.Known ? before.Usable : ProbeTotals(parts, sides[k], TSSScenario::pwBeforeSurvivor, before, 0)))
      return false;
    before.CutDay = cutDay;
    TDeferredTotals& tail = survivor->Survivor;
    if (!(tail.Known ? tail.Usable : ProbeTotals(parts, sides[k], TSSScenario::pwSurvivor, tail, 1))) return false;
    totals[k] = before.Totals;
    if (!SSAddTailTotals(totals[k], tail.Totals)) return false;
    parts[k].IncomeFV[0] = before.IncomeFV;
    parts[k].IncomeFV[1] = tail.IncomeFV;
  }
  aCandidate.SetDeferred(FDeferredPatterns, parts[0], parts[1], totals[0], totals[1]);
  return true;
}

void TSocialSecurityCalcs::AddDeferred(std::unique_ptr<TSSScenario> aScenario) {
  std::uint64_t pair = 0;
  BothHaveOwnFiling(*aScenario, &pair);
  if (aScenario.get() == FIssued) FIssued = nullptr;
  FGeneratedScenarios->Add(std::move(aScenario));
  FGeneratedScenarios->PublishCount();
  if (FUnfiled == 0) FUnfiledPairs.clear();
  FUnfiledPairs.push_back(pair);
  ++FUnfiled;
}

// ---- Saved scenarios and choices ----

void TSocialSecurityCalcs::ApplySavedScenarioTags() {
  for (const TSSScenario* saved : *FSavedScenarios)
    if (TSSScenario* generated = FGeneratedScenarios->FindMatching(*saved)) generated->SetID(saved->ID());
}

void TSocialSecurityCalcs::SaveGeneratedScenarios() {
  if (FGeneratedScenarios->Count() == 0) return;
  FSavedScenarios->Clear();
  std::vector<TSSScenario*> sources;
  for (TSSScenario* generated : *FGeneratedScenarios) {
    if (generated->ID() < 0) continue;
    std::unique_ptr<TSSScenario> copy = CreateScenario(0, 0);
    copy->Assign(*generated);
    FSavedScenarios->Add(std::move(copy));
    sources.push_back(generated);
  }
  auto used = [this](const std::string& aName) {
    for (const TSSScenario* s : *FSavedScenarios)
      if (SameTextNoCase(s->TagName(), aName)) return true;
    return false;
  };
  for (int i = 0; i < FSavedScenarios->Count(); ++i) {
    TSSScenario& saved = *FSavedScenarios->Items(i);
    if (saved.ID() < 0 || !saved.TagName().empty()) continue;
    int n = 1;
    while (used("Scenario " + std::to_string(n))) ++n;
    const std::string name = "Scenario " + std::to_string(n);
    saved.SetTagName(name);
    sources[static_cast<std::size_t>(i)]->SetTagName(name);
  }
  const auto highest = std::find(sources.begin(), sources.end(), FGeneratedScenarios->HighestIncome());
  if (FGeneratedScenarios->HighestIncome() && highest != sources.end())
    FSavedScenarios->Move(static_cast<int>(highest - sources.begin()), 0);
}

void TSocialSecurityCalcs::UpdateScenarioAnalysis() {
  if (FData->FCalcAnalysis == sscaNone) return;
  const double rate = (FData->FCalcAnalysis == sscaTimeValueMoney ? FData->FRetireCOLA : FData->FRetireROR) * 0.01;
  for (TSSScenario* s : *FGeneratedScenarios) s->SetTimeValueRate(rate);
}

void TSocialSecurityCalcs::UpdateQuickSelectScenarios() {
  TSSGenScenarios& list = *FGeneratedScenarios;
  // Only the scenarios tagged last time carry criteria's numbers (a freed
  // one is no longer in the list): the others are not touched.
  for (TSSScenario* tagged : FQuickSelectTagged)
    if (list.IndexOf(tagged) >= 0) tagged->QuickSelectIds().clear();
  FQuickSelectTagged.clear();
  FQuickSelectManager.ClearScenarios();
  const TSSCompareIncomeMethod analysis = FData->FCalcAnalysis;
  std::vector<TSSQuickSelectBase*> criteria;
  for (TSSQuickSelectBase* q : FQuickSelectManager.QuickSelects()) {
    if (q->RequiresSpouse() && !FData->FIncludeSpouse) continue;
    const TSSQuickSelectType type = q->SelectType();
    if ((type == qstHighestReal || type == qstLowestReal) && analysis != sscaTimeValueMoney) continue;
    if ((type == qstHighestInvestment || type == qstLowestInvestment) && analysis != sscaLumpSumInvestment) continue;
    criteria.push_back(q);
  }
  for (int i = 0; i < list.Count(); ++i)
    for (TSSQuickSelectBase* q : criteria) q->Compare(list, i);
  FQuickSelectManager.Resolve(list);
  FQuickSelectManager.UpdateScenarioTags();
  for (const TSSQuickSelectBase* q : FQuickSelectManager.QuickSelects())
    if (q->Scenario()) FQuickSelectTagged.push_back(q->Scenario());
}

}  // namespace kivu
