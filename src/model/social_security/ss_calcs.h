#pragma once
// The driver of the claiming engine for one client file: from the persons'
// data it generates every claiming strategy worth comparing (own filing
// month by month from the earliest start to 70, spousal and survivor
// benefits, benefits as a widow or on an ex-spouse's record), drops
// duplicates and failures, calculates them (on the calling thread or on a
// worker pool), finds the highest-income scenario, keeps the adviser's saved
// scenarios in step and tags the best scenario of each quick-select
// criterion. One run reads the clock once; a stop request ends generation at
// the next spouse date and the calculation before the next scenario, keeping
// what was made so far.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/social_security/ss_quick_selects.h"
#include "model/social_security/ss_scenario_index.h"
#include "model/social_security/ss_scenarios.h"

namespace kivu {

namespace async {
class ThreadPool;
}

class TSocialSecurityCalcs {
public:
  explicit TSocialSecurityCalcs(TSocialSecurityData* aData);
  virtual ~TSocialSecurityCalcs() = default;
  TSocialSecurityCalcs(const TSocialSecurityCalcs&) = delete;
  TSocialSecurityCalcs& operator=(const TSocialSecurityCalcs&) = delete;

  // Generates afresh, applies the saved scenarios' IDs and calculates all.
  virtual void Calculate();
  void GenerateScenarios();
  // Generates into the generated list for the claim windows given (0 and 0
  // for a single person's spouse); the quick mode narrows them.
  void GenerateScenariosForDates(TDateTime aClientStart, TDateTime aClientEnd, TDateTime aSpouseStart,
                                 TDateTime aSpouseEnd);
  void ApplySavedScenarioTags();
  void SaveGeneratedScenarios();
  void UpdateScenarioAnalysis();
  void UpdateQuickSelectScenarios();

  TSSGenScenarios& GeneratedScenarios() { return *FGeneratedScenarios; }
  TSSScenarios& SavedScenarios1() { return *FSavedScenarios; }
  TSSQuickSelectManager& QuickSelectManager() { return FQuickSelectManager; }
  TSocialSecurityData* Data() const { return FData; }
  // Written by a background run and polled by the UI thread.
  TCalculatingState CalcState() const { return FCalcState.load(); }
  void SetCalcState(TCalculatingState aValue) { FCalcState.store(aValue); }
  int CurrentYear() const { return FCurrentYear; }
  // The stop request of a background run; read between spouse dates and
  // between scenarios.
  void SetStoppingCalculations(bool aValue) { FStoppingCalculations.store(aValue); }
  bool StoppingCalculations() const { return FStoppingCalculations.load(); }
  // The pool Calculate hands the scenario calculations to; nil: this thread.
  void SetThreadPool(async::ThreadPool* aPool) { FPool = aPool; }
  // The moment of the current run (the clock read when it began).
  TDateTime RunNow() const { return FNow; }

  // The claim dates of a person.
  TDateTime FirstClaimDate(const TSSPerson& aPerson, TDateTime aWindowStart) const;
  TDateTime LastClaimDate(const TSSPerson& aPerson, TDateTime aWindowEnd) const;
  TDateTime NextClaimDate(TDateTime aDate, TDateTime aLastDate) const;

  // The steps of generation, for the background subclass and the quick mode.
  void CreateCoupleScenario(TSSPerson& aA, TSSPerson& aB, TDateTime aDateA, TDateTime aDateB);
  void AddPersonActions(TSSPerson& aWorker, TSSPerson& aPerson, TSSPersonScenario& aPart, TDateTime aWorkerDate,
                        TDateTime aPersonDate);
  std::unique_ptr<TSSAction> CreateOwnAction(TSSPerson& aPerson, TDateTime aDate);
  std::unique_ptr<TSSAction> CreateSpousalAction(const TSSPerson& aPerson, double aOwnIncome, double aSpousal,
                                                 TDateTime aDate);
  void CreateSingleScenario(TSSPerson& aPerson, TDateTime aDate);
  void AddOtherBenefitScenarios(TDateTime aDate, TDateTime aClientLast);
  void CreateWidowScenario(TDateTime aSurvivorDate, TDateTime aOwnDate);
  // Keeps the scenario unless it is in error or a kept one matches it.
  void AddScenario(std::unique_ptr<TSSScenario> aScenario);
  void AddSurvivorAction(TSSScenario& aScenario);

protected:
  // A subclass constructor that makes its own generated list calls UseGenScenarios.
  virtual std::unique_ptr<TSSGenScenarios> CreateGenScenarios();
  void UseGenScenarios();
  virtual std::unique_ptr<TSSScenarios> CreateSavedScenarios();
  // A new scenario. Generation asks for one only when no dropped candidate
  // is at hand to reuse, so this is not called once per candidate.
  virtual std::unique_ptr<TSSScenario> CreateScenario(TDateTime aOrigClientDate, TDateTime aOrigSpouseDate);
  // Opens a run: reads the clock once for every generation and calculation
  // until the run is closed, so the passes of one run share that moment.
  void BeginRun();
  void SetInRun(bool aValue) { FInRun = aValue; }
  bool InRun() const { return FInRun; }
  // The claim-date step generation uses instead of the data's own, so a
  // background run never writes the shared data; nothing: the data's.
  void SetFrequencyOverride(std::optional<TScenarioFrequency> aFreq) { FFreqOverride = aFreq; }
  std::optional<TScenarioFrequency> FrequencyOverride() const { return FFreqOverride; }
  TScenarioFrequency GenerationFrequency() const;
  // The persons generation reads (a private copy for a background run: the
  // benefit from an earnings history is worked out in place on the person's
  // record). Not owned; nil: the data's own persons.
  void SetGenerationPersons(TSocialSecurityData* aCopy) { FGenPersons = aCopy; }
  // The position of the first kept scenario that aCandidate matches, -1 for
  // none (the index; the list's own scan gives the same).
  virtual int IndexOfMatching(const TSSScenario& aCandidate) const;

private:
  // The spousal benefit aPerson may draw on aWorker's record once both
  // filed: every candidate asks, and it depends on the two PIAs and methods.
  double SpousalBenefit(const TSSPerson& aWorker, const TSSPerson& aPerson);
  // The amount aIncome grown from this year to the year of aDate.
  double Grown(TDateTime aDate, double aIncome) const;
  // aPattern's note for the two amounts; the same few notes recur across
  // thousands of candidates, so each text is formatted once and shared.
  const TSSNoteText& Note(const char* aPattern, double aFrom, double aTo);
  TSocialSecurityData& GenData() const { return FGenPersons ? *FGenPersons : *FData; }
  // Half the candidates of a couple are duplicates: the scenario and the
  // actions of a dropped candidate make the next ones, so a duplicate costs
  // no allocation. A candidate is handed out as CreateScenario made it.
  std::unique_ptr<TSSScenario> NewCandidate(TDateTime aOrigClientDate, TDateTime aOrigSpouseDate);
  std::unique_ptr<TSSAction> NewAction(TSSActionType aType, TDateTime aDate, double aIncome, int aMonthsEarly);
  // A repeat of aPattern (TSSAction::TRepeat), from the dropped candidates' actions when at hand.
  std::unique_ptr<TSSAction> RepeatAction(const TSSAction& aPattern);
  // Adds aPerson's own action for aDate to aInto (CreateOwnAction's), nil when there is none.
  TSSAction* AddOwnAction(TSSPerson& aPerson, TSSActions& aInto, TDateTime aDate);
  void Recycle(std::unique_ptr<TSSScenario> aCandidate);
  // A couple's candidate of a fresh pair of claiming months whose totals
  // are worked out from the persons' tables by claiming month, its actions
  // left to be made from their patterns when first read (most scenarios of
  // a sweep are never shown): whether aCandidate was made so. False, the
  // candidate untouched, when the pair needs what the tables do not hold
  // (an action of its own kind, an error, a pattern not yet made, months
  // the month engine walks).
  bool DeferCoupleCandidate(TSSScenario& aCandidate, TSSPerson& aClient, TSSPerson& aSpouse, TDateTime aClientDate,
                            TDateTime aSpouseDate);
  // Whether a pass may defer its candidates' actions (see above): a couple
  // both filing on projected benefits, with no spousal benefit either way
  // and no earnings test, into an empty list.
  bool MayDeferPass(const TSSPerson& aClient, const TSSPerson& aSpouse);
  // Keeps a deferred candidate of a fresh pair.
  void AddDeferred(std::unique_ptr<TSSScenario> aScenario);

  std::uint16_t FCurrentYear;
  TSSQuickSelectManager FQuickSelectManager;
  std::unique_ptr<TSSGenScenarios> FGeneratedScenarios;
  std::unique_ptr<TSSScenarios> FSavedScenarios;
  TSocialSecurityData* FData;
  std::atomic<TCalculatingState> FCalcState{csNoCalculations};
  std::optional<TScenarioFrequency> FFreqOverride;
  TSocialSecurityData* FGenPersons = nullptr;
  std::atomic<bool> FStoppingCalculations{false};
  async::ThreadPool* FPool = nullptr;
  TDateTime FNow = 0;
  // Set while Calculate runs, whose clock reading generation then shares.
  bool FInRun = false;
  // The kept scenarios by their comparable actions, in step with the
  // generated list (rebuilt when the list changed behind it). While every
  // kept scenario files both persons' own benefits in a pair of months made
  // once, no candidate of a fresh pair is looked up, and the index is filed
  // only when a lookup needs it: FUnfiled scenarios of the list (all of
  // it) were kept without filing, and a pass's few other lookups (its full
  // retirement months) scan the list in order, at most FScansLeft times
  // before the index is filed after all.
  mutable TSSScenarioIndex FIndex;
  mutable int FUnfiled = 0;
  mutable int FScansLeft = 0;
  // The unfiled scenarios' months of their own filings (the client's day
  // number above the spouse's), which a scan compares first.
  std::vector<std::uint64_t> FUnfiledPairs;
  // Set while generation makes a pair of claim months no other candidate of
  // the pass has; and whether every scenario of the list so far came from
  // such pairs with both persons' own filings (it never moves back to true
  // within a pass): a candidate filing both of its own is then new.
  bool FFreshPair = false;
  mutable bool FDistinctPairs = false;
  // The amounts by their bits: a text is reused only for the very same values.
  struct TNoteKey {
    const char* Pattern;
    std::uint64_t From, To;
    bool operator==(const TNoteKey& a) const { return Pattern == a.Pattern && From == a.From && To == a.To; }
  };
  struct TNoteKeyHash {
    std::size_t operator()(const TNoteKey& aKey) const;
  };
  std::unordered_map<TNoteKey, TSSNoteText, TNoteKeyHash> FNotes;
  // The dropped candidate kept for reuse, the last candidate handed out
  // (only that one is taken back) and the actions of dropped candidates.
  std::unique_ptr<TSSScenario> FSpare;
  const TSSScenario* FIssued = nullptr;
  std::vector<std::unique_ptr<TSSAction>> FSpareActions;
  // The own filing of a projected benefit by everything it depends on (and
  // of one from the earnings history while the run shares the claims):
  // thousands of candidates share the few hundred of a run.
  struct TOwnFilingKey {
    std::uint64_t Date, DOB, COLA;
    std::int64_t PIA;
    int Year;
    std::uint8_t Method;  // a TSSBenefitMethod
    bool operator==(const TOwnFilingKey&) const = default;
  };
  struct TOwnFilingKeyHash {
    std::size_t operator()(const TOwnFilingKey& aKey) const;
  };
  // An action as a list of one person added it, and that person with the
  // birth date its age was worked out for: a list of the same person and
  // birth date takes a repeat of it as it stands.
  struct TActionPattern {
    std::unique_ptr<TSSAction> Action;
    const TSSBasePerson* Person = nullptr;
    std::uint64_t DOB = 0;
    int BirthDay = 0;
    bool DOBValid = false;
    // The entry of the deferred candidates' tables made of this pattern
    // as it stands, -1 for none yet.
    int Deferred = -1;
    bool Fits(const TSSBasePerson* aPerson) const;
    void Keep(const TSSAction& aAdded, const TSSBasePerson* aPerson);
  };
  struct TOwnFiling {
    double Amount;
    int MonthsEarly;
    const TSSNoteText* Note;
    // The first action made of this filing in a person's list.
    TActionPattern Pattern{};
  };
  // The filing of aPerson's own benefit on aDate from those of the run, nil
  // when it is not kept (see CreateOwnAction).
  TOwnFiling* KeptOwnFiling(TSSPerson& aPerson, TDateTime aDate);
  std::unordered_map<TOwnFilingKey, TOwnFiling, TOwnFilingKeyHash> FOwnFilings;
  // The filing each person was last asked for: the client's own filing is
  // the same for every spouse date of a client date. Points into
  // FOwnFilings (whose elements stay put until it is cleared).
  struct TLastOwnFiling {
    TOwnFilingKey Key{};
    TOwnFiling* Filing = nullptr;
  };
  TLastOwnFiling FLastOwnFiling[2];
  // The filings each person was asked for by claiming month (a month's first
  // days are at least 28 days apart, so a run's months have slots of their
  // own): the spouse's filing changes with every candidate.
  static constexpr std::size_t kOwnFilingSlots = 256;
  static std::size_t OwnFilingSlot(int aWho, TDateTime aDate) {
    return static_cast<std::size_t>(aWho) * kOwnFilingSlots +
           (static_cast<std::size_t>(static_cast<std::int64_t>(aDate) / 28) & (kOwnFilingSlots - 1));
  }
  std::vector<TLastOwnFiling> FOwnFilingByMonth;
  // The spouse's claim dates of the current generation.
  std::vector<TDateTime> FSpouseDates;
  // The survivor dates of the last life expectancy asked for: the month
  // after it, and that month's last day.
  TDateTime FSurvivorFor = -1, FSurvivorDate = 0, FSurvivorMonthEnd = 0;
  // The survivor benefit's floor for the deceased's PIA, and the last
  // amount compared with it.
  struct TSurvivorFloor {
    std::int64_t PIA = 0;
    double Minimum = 0;
    bool Known = false;
    double Benefit = 0;
    bool HasLast = false, Below = false;
  };
  TSurvivorFloor FSurvivorFloor;
  // aBenefit raised to the floor of aDeceased's PIA when below it.
  double FlooredSurvivorBenefit(const TSSPerson& aDeceased, double aBenefit, bool& aRaised);
  // The survivor actions made, by amount, day and whether raised to the
  // floor: a sweep pays the same few hundred amounts thousands of times.
  struct TSurvivorPattern {
    std::uint64_t Benefit = 0, Date = 0;
    bool Raised = false;
    TActionPattern Pattern;
  };
  static constexpr std::size_t kSurvivorPatternSlots = 256;
  std::vector<TSurvivorPattern> FSurvivorPatterns;
  TSurvivorPattern& SurvivorPatternSlot(double aBenefit);
  // The spousal benefit each person was last asked for, by what it depends on.
  struct TSpousalKey {
    std::int64_t WorkerPIA, PersonPIA;
    std::uint8_t WorkerMethod, PersonMethod;
    bool operator==(const TSpousalKey&) const = default;
  };
  struct TLastSpousal {
    TSpousalKey Key{};
    double Amount = 0;
    bool Known = false;
  };
  TLastSpousal FLastSpousal[2];
  // The deferred candidates' tables: for each pattern of an action they
  // repeat, its copy (kept with the scenarios), whether it is in error for
  // its person, and the totals of the person's part made of it (the whole
  // of an own filing's months, those before a survivor benefit's month, or
  // the survivor benefit's own), each with the first payment its walk gives.
  struct TDeferredTotals {
    bool Known = false, Usable = false;
    int CutDay = 0;
    TSSPersonTotals Totals;
    double IncomeFV = 0;
  };
  struct TDeferredEntry {
    const TSSAction* Copy = nullptr;
    bool InError = false;
    TDeferredTotals Whole, BeforeSurvivor, Survivor;
  };
  // The entry of aPattern for aPart's person.
  TDeferredEntry& DeferredEntry(TActionPattern& aPattern, const TSSPersonScenario& aPart);
  // Fills aTotals for the probe's aCS part walked as aWalk; false when it cannot be.
  bool ProbeTotals(const TSSDeferredPart (&aParts)[2], TClientSpouse aCS, int aWalk, TDeferredTotals& aTotals,
                   int aAction);
  // The own filings' entries of the pass by person and claiming month
  // (see OwnFilingSlot): within a pass a filing depends on its date alone.
  struct TDeferredOwn {
    TDateTime Date = -1;
    TDeferredEntry* Entry = nullptr;
  };
  std::vector<TDeferredOwn> FDeferredOwn;
  std::shared_ptr<TSSDeferredPatterns> FDeferredPatterns;
  std::deque<TDeferredEntry> FDeferredEntries;  // entries stay put as it grows
  std::unique_ptr<TSSScenario> FProbe;
  bool FDeferPass = false;
  // The scenarios the criteria tagged last (after the fields generation
  // reads for every candidate).
  std::vector<TSSScenario*> FQuickSelectTagged;
};

}  // namespace kivu
