#pragma once
// A person's claiming actions: what the person files and when (first day of a
// month), with the monthly amount in today's dollars. The scenario month
// engine asks the list which actions are in effect in a month; the generator
// creates them; the description writers turn them into sentences.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/social_security/ss_account_enums.h"
#include "model/social_security/ss_inline_owned_list.h"
#include "shared/rtl/datetime.h"
#include "shared/slot_pool.h"

namespace kivu {

class TSSBasePerson;
class TSSPerson;

inline constexpr const char* SS_EARNINGS_TEST_NOTE =
    "(Benefits received before retirement were reduced due to the Earning Test.)";
inline constexpr const char* SS_GPO_REDUCTION_NOTE =
    "(GPO adjustments due to pension increases eventually cause this benefit to be reduced to $0.)";

// A note's text, shared by the actions that carry it: generation hands the
// same few texts to thousands of actions, so copying a note copies a handle.
using TSSNoteText = std::shared_ptr<const std::string>;
// A handle to a text that lives as long as the program (a fixed note):
// copies of it count no references, so threads share it without contention.
TSSNoteText SSFixedNoteText(const std::string& aLivesForever);
// The fixed handle of the earnings-test note.
const TSSNoteText& SSEarningsTestNoteText();

// An action's notes in the order added, read as texts. The first two are kept
// in place (an action rarely has more), so most actions allocate nothing.
class TSSNotes {
public:
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string*;
    using reference = const std::string&;
    const_iterator() = default;
    const_iterator(const TSSNotes* aNotes, std::size_t aIndex) : FNotes(aNotes), FIndex(aIndex) {}
    const std::string& operator*() const { return (*FNotes)[FIndex]; }
    const std::string* operator->() const { return &(*FNotes)[FIndex]; }
    const_iterator& operator++() {
      ++FIndex;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++FIndex;
      return old;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.FIndex == b.FIndex; }

  private:
    const TSSNotes* FNotes = nullptr;
    std::size_t FIndex = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string;
  using size_type = std::size_t;

  std::size_t size() const { return FCount; }
  bool empty() const { return FCount == 0; }
  const std::string& operator[](std::size_t aIndex) const { return *Handle(aIndex); }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, FCount}; }
  const TSSNoteText& Handle(std::size_t aIndex) const {
    return aIndex < FFirst.size() ? FFirst[aIndex] : FMore[aIndex - FFirst.size()];
  }
  TSSNotes() = default;
  TSSNotes(const TSSNotes&) = default;
  TSSNotes(TSSNotes&&) noexcept = default;
  TSSNotes& operator=(TSSNotes&&) noexcept = default;
  // Copies only the handles in use: most actions carry one note or none.
  TSSNotes& operator=(const TSSNotes& aNotes);
  void Add(TSSNoteText aText);
  void Clear();
  bool operator==(const std::vector<std::string>& aTexts) const;
  bool operator==(const TSSNotes& aNotes) const;

private:
  std::array<TSSNoteText, 2> FFirst;
  std::vector<TSSNoteText> FMore;
  std::size_t FCount = 0;
};

// A sweep makes and frees tens of thousands of actions at once: they come
// from a pool of blocks of their size, not from the heap one by one.
class TSSAction : public TPooled<TSSAction> {
public:
  TSSAction(TSSActionType aType, TDateTime aDate, double aIncome, int aMonthsEarly);
  TSSAction(const TSSAction& aAction);
  TSSAction& operator=(const TSSAction&) = delete;
  virtual ~TSSAction() = default;
  virtual void Assign(const TSSAction& aAction);
  // Makes this action over as the constructor makes it (no notes, no age):
  // generation reuses the actions of the candidates it drops.
  void Renew(TSSActionType aType, TDateTime aDate, double aIncome, int aMonthsEarly);
  // A copy of aPattern with its date and age as they stand there, the date
  // not worked out again: generation repeats one filing in thousands of
  // scenarios. Repeat makes this action over the same way.
  struct TRepeat {};
  TSSAction(const TSSAction& aPattern, TRepeat);
  void Repeat(const TSSAction& aPattern);

  TSSActionType ActionType() const { return static_cast<TSSActionType>(FActionType); }
  bool SubjectToGPO() const { return FSubjectToGPO; }
  TDateTime Date() const { return FDate; }
  // A nonzero date is kept as the first day of its month.
  void SetDate(TDateTime aValue);
  int DateInt() const { return FDateInt; }
  double Income() const { return FIncome; }
  void SetIncome(double aValue) { FIncome = aValue; }
  double IncomeFV() const { return FIncomeFV; }
  void SetIncomeFV(double aValue) { FIncomeFV = aValue; }
  int MonthsEarly() const { return FMonthsEarly; }
  void SetMonthsEarly(int aValue) { FMonthsEarly = aValue; }
  double DisplayIncome() const { return FDisplayIncome; }
  void SetDisplayIncome(double aValue) { FDisplayIncome = aValue; }
  int Years() const { return FYears; }
  int Months() const { return FMonths; }
  void SetAge(int aYears, int aMonths) {
    FYears = aYears;
    FMonths = aMonths;
  }
  const TSSNotes& Notes() const { return FNotes; }
  void AddNote(const std::string& aNote) { FNotes.Add(std::make_shared<const std::string>(aNote)); }
  void AddNote(TSSNoteText aNote) { FNotes.Add(std::move(aNote)); }
  bool HasNote(const std::string& aNote) const;
  bool HasEarningsTestNote() const { return HasNote(*SSEarningsTestNoteText()); }
  bool HasGPOReductionNote() const { return HasNote(SS_GPO_REDUCTION_NOTE); }

private:
  // What a calculation reads first, packed into 34 bytes after the object's
  // header, so that an action mostly lies on one cache line however the
  // heap places it; then what only generation and the reports read.
  TDateTime FDate = 0;
  double FIncome = 0;
  double FIncomeFV = 0;
  int FDateInt = 0;
  int FYears = 0;
  std::uint8_t FActionType;  // a TSSActionType
  bool FSubjectToGPO = false;
  int FMonths = 0;
  int FMonthsEarly = 0;
  double FDisplayIncome = 0;
  TSSNotes FNotes;
  static_assert(kSSActionTypeCount <= 256, "an action type fits in a byte");
};

// The recalculation at full retirement age of a benefit withheld under the
// earnings test (own: type 8, spousal: type 10), with the withheld months.
class TSSPIAAdjAction : public TSSAction {
public:
  TSSPIAAdjAction(TSSActionType aType, TDateTime aDate, double aIncome, int aMonthsEarly)
      : TSSAction(aType, aDate, aIncome, aMonthsEarly) {}
  explicit TSSPIAAdjAction(const TSSAction& aAction);
  void Assign(const TSSAction& aAction) override;
  int EarnedIncomeAdjMonths() const { return FEarnedIncomeAdjMonths; }
  void IncEarnedIncomeAdjMonths() { ++FEarnedIncomeAdjMonths; }
  void ResetEarnedIncomeAdjMonths() { FEarnedIncomeAdjMonths = 0; }

private:
  int FEarnedIncomeAdjMonths = 0;
};

// The months of an SSA age at the month of aDate: counted from the birth
// month, or from the month before it for one born on the 1st (who attains
// each age in the previous month). 0 without a valid birth date.
int SSAgeMonthsAt(const TSSBasePerson* aPerson, TDateTime aDate);

inline constexpr int kSSNoNextActionDate = 9999999;

// A person's actions, ordered by date; owns them.
class TSSActions {
public:
  explicit TSSActions(TSSBasePerson* aPerson) : FPerson(aPerson) {}
  TSSActions(const TSSActions&) = delete;
  TSSActions& operator=(const TSSActions&) = delete;

  TSSBasePerson* Person() const { return FPerson; }
  int Count() const { return static_cast<int>(FItems.size()); }
  TSSAction* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)).get(); }
  TSSAction* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  TSSAction* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
  int IndexOf(const TSSAction* aAction) const;
  void Clear() { FItems.clear(); }
  // Room for aMore actions besides those held, so that adding them allocates nothing.
  void Reserve(int aMore) { FItems.reserve(FItems.size() + static_cast<std::size_t>(aMore)); }
  // Hands every action over to aInto, in order, leaving the list empty.
  void MoveItemsTo(std::vector<std::unique_ptr<TSSAction>>& aInto);
  // Removes and frees the action at aIndex (std::out_of_range when there is none).
  void Delete(int aIndex) {
    FItems.at(static_cast<std::size_t>(aIndex));
    FItems.erase(static_cast<std::size_t>(aIndex));
  }

  // Takes ownership; sets the action's age from the person and sorts. -1 for nil.
  int Add(std::unique_ptr<TSSAction> aItem);
  // The same for an action whose age is already the one this list's person
  // has on its date (a repeat of an action added to a list of that person).
  int AddAged(std::unique_ptr<TSSAction> aItem);
  // Stable: earliest day first; on the same day a file or current-benefit
  // action before any other; insertion order otherwise.
  void SortByDate();
  TSSAction* GetActionByType(TSSActionType aType) const;
  bool HasAction(TSSActionType aType) const { return GetActionByType(aType) != nullptr; }
  TSSAction* GetPrevAction(const TSSAction* aAction) const;
  // The actions in effect at aDate, in list order (aActions does not own
  // them), and the day number at which the set may next change.
  void GetActionsForDate(TDateTime aDate, std::vector<TSSAction*>& aActions, int& aNextActionDate) const;
  // Counts one month withheld under the earnings test on the recalculation
  // action, creating it at the full-retirement month (not before the month
  // after aNow). Nil when that month is not before the life-expectancy date.
  TSSPIAAdjAction* AddEarnedIncomeAdj(const TSSPerson& aPerson, TDateTime aNow);
  TSSPIAAdjAction* AddEarnedIncomeSpousalAdj(const TSSPerson& aPerson, TDateTime aNow);
  void ResetEarnedIncomeAdj();
  void ResetEarnedIncomeSpousalAdj();
  void Assign(const TSSActions& aActions);

private:
  TSSPIAAdjAction* CountAdjMonth(TSSActionType aType, const TSSPerson& aPerson, TDateTime aNow, bool aCheckLife);
  void SetAge(TSSAction& aAction) const;

  // The items first: a calculation reads them, the person only when adding.
  TSSInlineOwnedList<TSSAction, 4> FItems;
  TSSBasePerson* FPerson;
};

}  // namespace kivu
