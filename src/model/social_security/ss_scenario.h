#pragma once
// A claiming scenario: the claiming actions of the client and, for a couple,
// of the spouse, turned into the benefits each person receives month by month
// (own, spousal and survivor benefits grown by the COLA, the offsets between
// them, the earnings-test withholding before full retirement age and its
// give-back) and the totals a comparison needs. Scenarios of one calculation
// share one TSocialSecurityData, which they only read while they calculate
// (the month engine on private copies of the persons, the totals-only
// calculation on the shared persons' dates and amounts), so scenarios over
// one data calculate on different threads at once.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_month_payment.h"
#include "model/social_security/ss_monthly_incomes.h"
#include "shared/slot_pool.h"

namespace kivu {

// aIncome after aYears yearly COLAs of the factor aCOLA, each rounded down to
// the dime as SSA rounds a benefit after every COLA; aIncome below one year.
double COLAIncome(int aYears, double aCOLA, double aIncome);

// The working entry of one action in one month.
struct TSSScenarioIncomeType {
  double FIncome = 0;
  bool FSubjectToGPO = false;
  TSSAction* FAction = nullptr;
};

class TSSScenarioIncomeTypes {
public:
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TSSScenarioIncomeType& Items(int aIndex) const { return FItems.at(aIndex); }
  void AddIncome(bool aSubjectToGPO, TSSAction* aAction, double aIncome) {
    FItems.push_back({aIncome, aSubjectToGPO, aAction});
  }
  bool HasIncomeType(TSSActionType aType) const;
  double IncomeByType(TSSActionTypeSet aTypes) const;
  void Reserve(int aCount) { FItems.reserve(static_cast<std::size_t>(aCount)); }

private:
  std::vector<TSSScenarioIncomeType> FItems;
};

class TSSScenario;

// What the comparison reads of one person's months, kept when a scenario is
// calculated for its totals only and its months are not built.
struct TSSPersonTotals {
  int Months = 0;
  double Income = 0;  // the months' incomes summed in date order
  TDateTime FirstDate = 0, LastDate = 0;
  double FirstAge = 0;
  int FirstYear = 0, LastYear = 0;
  // The months' present values at up to two rates, when the month engine
  // walked them: a comparison by present value reads them for every scenario.
  int PresentValues = 0;
  double PresentValueRate[2] = {0, 0};
  double PresentValue[2] = {0, 0};
  bool KeptPresentValue(double aRate, double& aValue) const {
    for (int i = 0; i < PresentValues; ++i)
      if (PresentValueRate[i] == aRate) {
        aValue = PresentValue[i];
        return true;
      }
    return false;
  }
};

// Adds the totals of a survivor benefit's months, walked from nothing, to
// those of the months before them, as walking on would; false, leaving
// aInto as it was, when the sums would not be exact in any order.
bool SSAddTailTotals(TSSPersonTotals& aInto, const TSSPersonTotals& aTail);

// One person's part of a scenario.
class TSSPersonScenario {
public:
  TSSPersonScenario(TSocialSecurityData* aData, TClientSpouse aCS);
  virtual ~TSSPersonScenario() = default;
  TSSPersonScenario(const TSSPersonScenario&) = delete;
  TSSPersonScenario& operator=(const TSSPersonScenario&) = delete;
  // Months, actions, values and flags; this part keeps its own data and person.
  void Assign(const TSSPersonScenario& aSource);
  void Clear();

  // The months; a scenario calculated for its totals only builds them now.
  TSSMonthlyIncomes& Incomes();
  const TSSMonthlyIncomes& Incomes() const;
  // The months' count, total and years, from the totals while the months are not built.
  int MonthCount() const;
  double TotalIncome() const;
  int FirstYear() const;
  int LastYear() const;
  TSSActions& Actions() { return FActions; }
  const TSSActions& Actions() const { return FActions; }
  TSocialSecurityData* Data() const { return FData; }
  TClientSpouse CS() const { return FCS; }
  TSSPerson& Person() const { return *FPerson; }
  double TimeValueOfMoney() const { return FTimeValueOfMoney; }
  void SetTimeValueOfMoney(double aValue) { FTimeValueOfMoney = aValue; }
  bool IsDirty() const { return FIsDirty; }
  bool HasCalcErrors() const { return FHasCalcErrors; }
  void SetHasCalcErrors(bool aValue) { FHasCalcErrors = aValue; }
  int StartYear() const { return FStartYear; }
  void SetStartYear(int aValue) { FStartYear = aValue; }

  // A stored action: a survivor action moves to the month after the month
  // after the other person's life expectancy; a file action gets its months
  // before full retirement age.
  void AddAction(std::unique_ptr<TSSAction> aAction);
  // Why an action cannot be claimed: past life expectancy (survivor actions
  // aside), dated before aNow, or (survivor aside) before 62.
  enum TActionError { aeNone, aeAfterLifeExpectancy, aePast, aeBefore62 };
  TActionError ActionError(const TSSAction& aAction, TDateTime aNow) const;
  bool HasErrors(TDateTime aNow) const;
  // The first action in error, nil when none.
  const TSSAction* ActionInError(TDateTime aNow) const;
  // The first income row's date (a month end).
  TDateTime IncomeStartDate() const;
  // The first day of the first month paid for, the start date shown and
  // printed; 0 without income.
  TDateTime IncomeStartMonth() const;
  double IncomeStartAge() const;
  TDateTime LastIncomeDate() const;

  // For a calculation of the owner's totals: no months, nothing totalled.
  void ClearTotals() {
    FMonthlyIncomes.Clear();
    FTotals = {};
  }
  TSSPersonTotals& Totals() { return FTotals; }

private:
  friend class TSSScenario;
  bool MonthsPending() const;

  // What a calculation reads and writes first (the actions, the totals,
  // the person, the error flag, the owner whose state the totals' readers
  // ask, the months' list and total), then the rest: the few cache lines
  // it spans are those a sweep fetches for this part.
  TSSActions FActions;
  TSSPersonTotals FTotals;
  TSSPerson* FPerson;
  bool FHasCalcErrors = false;
  bool FIsDirty = true;
  int FStartYear = 0;
  TSSScenario* FOwner = nullptr;
  TSSMonthlyIncomes FMonthlyIncomes;
  TSocialSecurityData* FData;
  TClientSpouse FCS;
  double FTimeValueOfMoney = 0;
};

class TSSMonthCalendar;

// The working state of one person during one calculation.
struct TSSCalcPerson {
  explicit TSSCalcPerson(TClientSpouse aCS);
  // As constructed, the lists keeping the room they have.
  void Renew();
  TDateTime FEndDate = -1;
  TDateTime FStartDate = -1;
  TSSPersonScenario* FScenario = nullptr;
  bool FActive = false;
  // The calculation's private copy of the person: the thread's own, kept
  // from scenario to scenario of one calculation, or this one's.
  TSSPerson* FData = nullptr;
  std::unique_ptr<TSSPerson> FOwnData;
  double FEarningsTestReduce = 0;
  double FEarningsTestOverwithheld = 0;
  // This year's share of the calculation.
  bool FTakesPart = false;
  // The person's months were taken from a stream the thread kept: the
  // walk leaves them out.
  bool FShared = false;
  bool FHasErrors = false;
  int FNextActionDate = kSSNoNextActionDate;
  TDateTime FPaymentDate = 0;
  std::vector<TSSAction*> FInEffect;
  TSSScenarioIncomeTypes FEntries;
  // Where this person's months are written: the part's own list, or a
  // list of the thread's own when only the totals are kept.
  TSSMonthlyIncomes* FMonths = nullptr;
  // The month's payable amounts of FEntries, reused from month to month,
  // and the entries (and side of the end date) they were worked out for:
  // months that enter the same amounts pay the same.
  std::vector<double> FPaid;
  std::array<TSSScenarioIncomeType, 8> FPaidFor{};
  int FPaidForCount = -1;  // -1: nothing kept
  bool FPaidPastEnd = false;
  // The months walked, with this person's payment stamps; the current one.
  const TSSMonthCalendar* FCalendar = nullptr;
  const TSSMonthStamp* FPayStamp = nullptr;
  TSSGrowthCache FGrowth;
};

class TSScalcPersons {
public:
  TSScalcPersons() : FItems{TSSCalcPerson(csClient), TSSCalcPerson(csSpouse)} {}
  TSSCalcPerson& Items(TClientSpouse aCS) { return FItems[aCS == csSpouse ? 1 : 0]; }
  TSSCalcPerson& Client() { return FItems[0]; }
  TSSCalcPerson& Spouse() { return FItems[1]; }

private:
  std::array<TSSCalcPerson, 2> FItems;
};

// The actions a generator left out of scenarios whose totals it worked out
// from tables by claiming month: their patterns, kept for as long as any such
// scenario lives, each repeated as it stands when the scenario is first read.
struct TSSDeferredPatterns {
  std::vector<std::unique_ptr<TSSAction>> Actions;
};

// One person's actions of such a scenario, in list order, each with the
// first payment its walk gives it.
struct TSSDeferredPart {
  static constexpr int kMost = 2;
  const TSSAction* Actions[kMost] = {nullptr, nullptr};
  double IncomeFV[kMost] = {0, 0};
  int Count = 0;
  void Add(const TSSAction* aPattern, double aIncomeFV) {
    Actions[Count] = aPattern;
    IncomeFV[Count] = aIncomeFV;
    ++Count;
  }
};

// A sweep makes thousands of scenarios and frees them all when it runs
// again: they come from a pool of blocks of their size, side by side.
class TSSScenario : public TPooled<TSSScenario> {
public:
  // aNow is the moment the scenario is calculated against (a generator hands
  // one to all its scenarios); without it the clock is read once.
  TSSScenario(TSocialSecurityData* aData, TDateTime aOrigClientDate, TDateTime aOrigSpouseDate);
  TSSScenario(TSocialSecurityData* aData, TDateTime aOrigClientDate, TDateTime aOrigSpouseDate, TDateTime aNow);
  virtual ~TSSScenario() = default;
  TSSScenario(const TSSScenario&) = delete;
  TSSScenario& operator=(const TSSScenario&) = delete;

  void Assign(const TSSScenario& aScenario);
  void Clear();
  void Invalidate() { FIsDirty1 = true; }
  // Asks the processor for the memory a calculation of this scenario reads,
  // in two steps a scenario apart: first the scenario's own hot fields,
  // which need nothing read, then (those fields arrived meanwhile) what
  // they point to, the persons' actions.
  void Prefetch() const;
  void PrefetchActions() const;
  bool IsDirty() const { return FIsDirty1; }
  // Every month of both persons.
  void Calculate();
  // The totals a comparison reads (lifetime income, first and last months,
  // the present values at the scenario's rate and the comparison's), without
  // keeping the months: worked out without the month engine when no action
  // or earnings test needs it, else walked by the month engine in lists of
  // the thread's own. The months are then built on their first use, by the
  // thread that asks.
  void CalculateTotals();
  // Calculated for the totals only, the months not built yet.
  bool MonthsPending() const { return FMonthsPending; }

  // The totals given are what a calculation for the totals will keep (the
  // parts' as it keeps them): until then the scenario reads as not yet
  // calculated, and that calculation only takes them. The actions are not
  // made: they are made from the patterns on the first read of a person's
  // part, of the months or of the texts (by whichever thread reads first;
  // the others wait for it), and a scenario whose actions are made before
  // its calculation is calculated as any other.
  void SetDeferred(std::shared_ptr<const TSSDeferredPatterns> aPatterns, const TSSDeferredPart& aClient,
                   const TSSDeferredPart& aSpouse, const TSSPersonTotals& aClientTotals,
                   const TSSPersonTotals& aSpouseTotals);
  bool ActionsDeferred() const { return FDeferredState.load(std::memory_order_acquire) != kActionsMade; }
  // What a comparison's row and the duplicate index read of a person's
  // part without making the actions: the first action (nil for none; of
  // deferred actions, an own filing), and the part for its totals and
  // first payment.
  const TSSAction* FirstAction(TClientSpouse aCS) const;
  const TSSPersonScenario& PartTotals(TClientSpouse aCS) const { return aCS == csSpouse ? *FSpouse : *FClient; }
  // The person's actions as a comparison with other scenarios reads them,
  // without making deferred ones: their count, and each in list order.
  int ReadActionCount(TClientSpouse aCS) const;
  const TSSAction& ReadAction(TClientSpouse aCS, int aIndex) const;
  // The totals of one person's part as a calculation for the totals walks
  // them, with no kept streams: every month, those before the part's
  // survivor benefit, or the survivor benefit's own months from nothing.
  // False when the part has no such survivor benefit or the scenario
  // would not be calculated without the month engine. Leaves the part's
  // actions with the first payments the walk gave them.
  enum TPartWalk { pwWhole, pwBeforeSurvivor, pwSurvivor };
  bool WalkPartTotals(TClientSpouse aCS, TPartWalk aWalk, TSSPersonTotals& aTotals);

  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  TSSPersonScenario& Client() const {
    MakeDeferredActions();
    return *FClient;
  }
  TSSPersonScenario& Spouse() const {
    MakeDeferredActions();
    return *FSpouse;
  }
  TSSPersonScenario& GetPerson(TClientSpouse aCS) const {
    MakeDeferredActions();
    return aCS == csSpouse ? *FSpouse : *FClient;
  }
  TSocialSecurityData* Data() const { return FData; }
  bool HasSpouse() const { return FData->FIncludeSpouse; }
  bool HasErrors() const;
  bool HasCalcErrors() const;
  TDateTime NowDate() const { return FNow; }
  // Calculates against another moment, as if created then.
  void SetNow(TDateTime aNow);
  int CurrYear() const { return FCurrYear; }

  const std::string& TagName() const { return FTagName; }
  void SetTagName(const std::string& aValue) { FTagName = aValue; }
  TDateTime OrigClientDate1() const { return FOrigClientDate; }
  TDateTime OrigSpouseDate1() const { return FOrigSpouseDate; }
  void SetOrigDates(TDateTime aClientDate, TDateTime aSpouseDate) {
    FOrigClientDate = aClientDate;
    FOrigSpouseDate = aSpouseDate;
  }
  std::vector<int>& QuickSelectIds() { return FQuickSelectIds; }
  const std::vector<int>& QuickSelectIds() const { return FQuickSelectIds; }

  TDateTime IncomeStartDate() const;
  // The first day of the first month either person is paid for.
  TDateTime IncomeStartMonth() const;
  TDateTime IncomeEndDate() const;
  TDateTime StartDate() const { return IncomeStartDate(); }
  TDateTime StartMonthYear() const;
  int StartYear() const;
  int EndYear() const;
  TDateTime EndDate() const { return IncomeEndDate(); }
  double LifetimeIncome() const;
  double IncomeForYear(int aYear) const;
  double AvgMonthlyIncome(int aYear) const;
  double IncomeForMonth(int aYear, int aMonth) const;
  TDateTime LastDateOfYear(int aYear) const;

  double TimeValueRate() const { return FTimeValueRate; }
  void SetTimeValueRate(double aValue);
  // Each person's months discounted from that person's own current age.
  double TimeValueOfMoney();

  std::string Category() const;
  std::string WrappedTagName() const;
  std::string GetDescription(TSSDescriptionType aType) const;

protected:
  virtual std::unique_ptr<TSSPersonScenario> CreatePersonScenario(TClientSpouse aCS);
  // The base keeps its persons within the scenario; a derived class calls
  // this from its own constructor when it creates persons of its own.
  void CreatePersons();

private:
  static constexpr std::uint8_t kActionsMade = 0, kActionsDeferred = 1, kActionsMaking = 2;
  void MakeDeferredActions() const {
    if (FDeferredState.load(std::memory_order_acquire) != kActionsMade) MakeActions();
  }
  void MakeActions() const;
  // The first day calculated and the last year of the calculation.
  void RunSpan(TDateTime& aStart, int& aLastYear) const;
  // Whether the totals can be worked out without the month engine.
  bool TotalsSuffice(TDateTime aStart) const;
  // The month engine over both persons, the months kept in the parts or,
  // with aKeepMonths false, walked in the thread's own lists and only their
  // totals and present values kept.
  void RunMonthEngine(bool aKeepMonths);
  // The month engine for the totals only: the months are built when first read.
  void CalculateMonthTotals();
  // The present-value rates of a calculation for the totals, and the fold
  // its months are summed into; then the totals kept from that fold.
  void BeginMonthTotals(TSSPersonScenario& aPart, TSSMonthFold& aFold) const;
  void KeepMonthTotals(TSSPersonScenario& aPart, const TSSMonthFold& aFold) const;
  // Whether each person's months depend on that person's own actions only
  // (neither draws a spousal benefit, whose withholding and recalculation
  // read the other's months), so that a stream kept may stand for them.
  bool StreamsApart(TSScalcPersons& aPersons) const;
  // The key of a person's stream: all the walk of that person's months reads.
  // With aBeforeSurvivor, of the months before the person's survivor benefit.
  void StreamKey(const TSSCalcPerson& aPerson, int aLastYear, bool aBeforeSurvivor, std::vector<std::uint64_t>& aKey) const;
  // The person's last action when it is a survivor benefit whose months
  // pay it alone (every other action before it, no earnings test at work
  // from its year on); nil otherwise.
  TSSAction* SurvivorAfterOwnMonths(const TSSCalcPerson& aPerson, int aLastYear) const;
  // Folds the months of aSurvivor, from its month to the person's end, into
  // aFold; the first month's payment.
  double FoldSurvivorMonths(TSSCalcPerson& aPerson, TSSAction& aSurvivor, int aLastYear, TSSMonthFold& aFold) const;
  void CalculateYear(TSScalcPersons& aPersons, int aYear, int aLastPersonIndex);
  void BuildEntries(TSSCalcPerson& aPerson, TSSCalcPerson& aOther, int aExponent);
  void PayEntries(TSSCalcPerson& aPerson, TDateTime aMonth);
  // Pays the month the entries and amounts of the month before.
  void RepeatEntries(TSSCalcPerson& aPerson);
  // The same for the aCount months of the person's calendar from aFirst on.
  void RepeatEntries(TSSCalcPerson& aPerson, int aFirst, int aCount);
  // The months of a quiet year from aMonth on (no earnings test at work,
  // after a quiet month aBefore), for one person: aGathered tells whether
  // the actions in effect were gathered for aMonth.
  void QuietRestOfYear(TSSCalcPerson& aPerson, TSSCalcPerson& aOther, int aMonth, TDateTime aYearLast, TDateTime aBefore,
                       bool aGathered, int aExponent);
  void ApplyEarningsTest(TSSCalcPerson& aPerson, TSSCalcPerson* aOther, double aOtherNotedReduce, TDateTime aMonth,
                         int aMonthOfYear);
  double RecalculatedIncome(TSSCalcPerson& aPerson, TSSCalcPerson& aOther, TSSAction& aAction) const;

  // What a calculation reads first, then the persons, then what only the
  // lists and reports read: a sweep calculates thousands of scenarios, and
  // each cache line a scenario spans is fetched once per scenario.
  int FID = -1;
  bool FIsDirty1 = true;
  bool FMonthsPending = false;
  bool FCalcTimeValue = true;
  int FCurrYear;
  TSocialSecurityData* FData;
  TDateTime FNow;
  TSSPersonScenario* FSpouse;
  TSSPersonScenario* FClient;
  // The persons: those within the scenario (a generator makes thousands of
  // scenarios; this way one allocation each, and a scenario's persons lie
  // together when calculated), or those a derived class created.
  TSSPersonScenario FInnerClient, FInnerSpouse;
  double FTimeValueRate = 0;
  double FTimeValueOfMoney = 0;
  std::unique_ptr<TSSPersonScenario> FCreatedSpouse, FCreatedClient;
  // Whether the actions are still to be made from FDeferred (see SetDeferred).
  mutable std::atomic<std::uint8_t> FDeferredState{kActionsMade};
  // The parts' totals were given ahead of the calculation (see SetDeferred).
  mutable bool FTotalsAhead = false;
  std::shared_ptr<const TSSDeferredPatterns> FDeferredPatterns;
  TSSDeferredPart FDeferred[2];
  std::string FTagName;
  TDateTime FOrigClientDate, FOrigSpouseDate;
  std::vector<int> FQuickSelectIds;
};

}  // namespace kivu
