#pragma once
// Lists of claiming scenarios: the adviser's kept scenarios and the generated
// ones, with the sameness test that drops duplicates, the income span of a
// list, and, for the generated list, the calculation of every scenario (on
// the calling thread or in blocks on a worker pool) and the highest-income
// choice.
#include <atomic>
#include <vector>

#include "model/social_security/ss_scenario.h"
#include "shared/owned_list.h"

namespace kivu {

namespace async {
class ThreadPool;
}

// Every file, spousal and survivor action of aActions has one in aIn of the
// same type and date and an income within 0.00999999999; others are not
// compared, and an empty list is always matched.
bool SSActionsMatched(const TSSActions& aActions, const TSSActions& aIn);
// True for the types the sameness test compares.
inline bool SSIsComparableAction(TSSActionType aType) {
  return aType == ssaFile || aType == ssaSpousal || aType == ssaSurvivor;
}

class TSSScenarios : public TOwnedList<TSSScenario> {
public:
  TSSScenarios() = default;
  ~TSSScenarios() override = default;

  TSSScenario* ByID(int aID) const;
  int IndexOfID(int aID) const;
  // The first scenario for which SameScenario(item, aScenario) holds, or nil.
  TSSScenario* FindMatching(const TSSScenario& aScenario) const;
  // The actions of aItem1 are matched by those of aItem2, client and spouse
  // each; one direction only.
  static bool SameScenario(const TSSScenario& aItem1, const TSSScenario& aItem2);
  // The smallest start over the scenarios, 31 December 2099 for none.
  TDateTime IncomeStartDate() const;
  // The largest end over the scenarios, 0 for none.
  TDateTime IncomeEndDate() const;
};

// What the comparisons of a generated list read of one scenario: its
// totals, first payments and first claiming days. Choosing among thousands
// of scenarios then reads one dense array rather than every scenario's
// parts and actions.
struct TSSScenarioRow {
  double LifetimeIncome = 0;
  TDateTime IncomeStart = 0;  // the scenario's first payment, 0 without income
  // Client and spouse: the part's first payment (0 without income), whether
  // it has actions and the day of its first, and the first day of the
  // person's full-retirement month.
  TDateTime FirstPayment[2] = {0, 0};
  bool HasActions[2] = {false, false};
  int FirstActionDay[2] = {0, 0};
  int FRADay[2] = {0, 0};
  bool HasSpouse = false;
  // The row of aScenario as it stands.
  static TSSScenarioRow Of(const TSSScenario& aScenario);
};

class TSSGenScenarios : public TSSScenarios {
public:
  void Clear();
  // The row of the scenario at aIndex. The rows are worked out from the
  // scenarios on the first read after the list's count or calculation
  // changed, or kept by a calculation that keeps each scenario's row as it
  // calculates it (the background list, whose page reads them right after:
  // the scenario is then at hand, where reading every one again afterwards
  // waits on memory for each). One who recalculates a scenario of the list
  // on their own calls InvalidateRows. Read on the thread that owns the
  // list, never while a background calculation writes its scenarios.
  const TSSScenarioRow& Row(int aIndex) const;
  void InvalidateRows() { FRowsValid = false; }
  // Frees the scenario at aIndex, its row with it.
  void Delete(int aIndex);
  // Calculates every scenario, from the last to the first, against aNow (0:
  // the clock, read once), then AfterCalculate. With a pool, blocks of
  // scenarios calculate on its tasks; the results are those of one thread.
  // A set stop flag ends the calculation before the next scenario.
  virtual void CalculateAll(async::ThreadPool* aPool = nullptr, TDateTime aNow = 0);
  // Drops the scenarios whose calculation failed, then UpdateIncomeScenarios.
  virtual void AfterCalculate();
  void UpdateIncomeScenarios();
  TSSScenario* GetEarliest() const;
  TSSScenario* HighestIncome() const { return FHighestIncomeScenario; }
  TSSCompareIncomeMethod CompareIncomeMethod() const { return FCompareIncomeMethod; }
  void SetCompareIncomeMethod(TSSCompareIncomeMethod aValue);
  // Whether CalculateAll builds every scenario's months or only the totals
  // (with the present values a comparison reads), the months then built
  // when first asked for. Off by default.
  void SetBuildMonths(bool aValue) { FBuildMonths = aValue; }
  bool BuildMonths() const { return FBuildMonths; }
  // The flag the driver's stop request sets; not owned.
  void SetStopFlag(const std::atomic<bool>* aFlag) { FStopFlag = aFlag; }
  bool Stopping() const { return FStopFlag && FStopFlag->load(std::memory_order_relaxed); }
  // The count as generation last published it: the one figure of the list
  // another thread may read while a background generation adds to it.
  void PublishCount() { FPublishedCount.store(Count(), std::memory_order_release); }
  int PublishedCount() const { return FPublishedCount.load(std::memory_order_acquire); }

protected:
  // Calculates one scenario against aNow; called on the pool's threads too,
  // so it touches that scenario only.
  virtual void CalculateScenario(TSSScenario& aScenario, TDateTime aNow);
  // A calculation of the whole list that keeps the rows: room for a row a
  // scenario, each row kept as its scenario is calculated (by one thread a
  // row), and, once every scenario left in the list has its row, the rows
  // known.
  void BeginRows();
  void KeepRow(int aIndex, const TSSScenario& aScenario) {
    FRows[static_cast<std::size_t>(aIndex)] = TSSScenarioRow::Of(aScenario);
  }
  void RowsKept() { FRowsValid = FRows.size() == FItems.size(); }

private:
  // The highest lifetime income of the list (the first such scenario), noted
  // by CalculateAll as each run of scenarios ends: reading thousands of
  // scenarios again afterwards, written by other threads, costs about as
  // much memory traffic as calculating them. Valid only while CalculateAll
  // runs AfterCalculate, and only when every scenario was calculated and
  // none failed.
  struct TNotedBest {
    int Index = -1;
    double Income = 0;
    const TSSScenario* Scenario = nullptr;
    // Whether (aIncome, aIndex) comes before this best as the scan of the
    // list meets them: a higher income, or an equal one earlier in the list.
    bool Beaten(double aIncome, int aIndex) const {
      return Index < 0 || aIncome > Income || (aIncome == Income && aIndex < Index);
    }
  };
  // The noted highest income; false when the note does not fit the list.
  bool HighestFromNotes();

  // Whether the rows are those of the scenarios as they stand.
  bool RowsKnown() const;
  TNotedBest FNotedBest;
  int FNotedCount = 0;
  bool FNotedValid = false;
  TSSScenario* FHighestIncomeScenario = nullptr;
  TSSCompareIncomeMethod FCompareIncomeMethod = sscaNone;
  const std::atomic<bool>* FStopFlag = nullptr;
  bool FBuildMonths = false;
  std::atomic<int> FPublishedCount{0};
  // Read only after a calculation, so after the fields it reads.
  mutable std::vector<TSSScenarioRow> FRows;
  mutable bool FRowsValid = false;
};

}  // namespace kivu
