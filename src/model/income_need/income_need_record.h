#pragma once
// One month of the retirement projection as the income-need models see it:
// its date, both persons' ages and living and retirement states, each
// person's income need, the budgeted expenses, the custom expenses of the
// month and the taxes paid per account. The projection's period records
// derive from it and sum or average months through the virtual operations.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/income_need/budget_needs.h"
#include "model/income_need/custom_expense_items.h"
#include "model/income_need/income_need_enums.h"
#include "model/model_enums.h"
#include "model/projection/retire_money_type.h"
#include "model/tax/retire_act_tax.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TRetireActMgr;
class TRetireAccount;
class TRetireIncomeNeedList;
class TRetireSideFundAct;
template <class T>
class TBaseRetireAccounts;
using TRetireAccounts = TBaseRetireAccounts<TRetireAccount>;

// What the records of one list share: how money is told, the side fund
// (not owned) and an account list of their own (owned, empty at start).
class TRetireIncomeNeedConfig {
public:
  TRetireIncomeNeedConfig(TRetireMoneyType aMoneyType, TRetireSideFundAct* aSideFund);
  ~TRetireIncomeNeedConfig();
  TRetireIncomeNeedConfig(const TRetireIncomeNeedConfig&) = delete;
  TRetireIncomeNeedConfig& operator=(const TRetireIncomeNeedConfig&) = delete;

  TRetireMoneyType MoneyType() const { return FMoneyType; }
  void SetMoneyType(TRetireMoneyType aValue) { FMoneyType = aValue; }
  TRetireSideFundAct* SideFund() const { return FSideFund; }
  void SetSideFund(TRetireSideFundAct* aValue) { FSideFund = aValue; }
  TRetireAccounts& Acts() const { return *FActs; }

private:
  TRetireMoneyType FMoneyType;
  TRetireSideFundAct* FSideFund;
  std::unique_ptr<TRetireAccounts> FActs;
};

template <class T>
using TPerPerson = std::array<T, 2>;

// A month record's states besides its date: the end of its year, each
// person's ages, years retired and living and distribution states, and the
// household's retirement and income states. Held together in the record,
// so that a month builder taking the states of an earlier build writes
// them in one copy (aligned, so that the copy is a few wide moves rather
// than a string move of its four-byte words).
struct alignas(16) TNeedRecordStates {
  TPerPerson<double> Age{};
  TPerPerson<double> EOYAge{};
  TPerPerson<double> YearsRetired{};
  TDateTime EOYDate = 0;
  TPerPerson<TRetireLivingStatus> LivingStatus{};
  TIncomeTimePeriods IncomeStatus = itpFirstRetired;
  TRetirementStatusSet RetireStatus;
  TPerPerson<bool> RMDRequired{};
  TPerPerson<bool> Alive{};
};

class TRetireIncomeNeed : public TKIVUObject {
public:
  explicit TRetireIncomeNeed(TRetireActMgr* aActMgr = nullptr);
  ~TRetireIncomeNeed() override;
  TRetireIncomeNeed(const TRetireIncomeNeed&) = delete;
  TRetireIncomeNeed& operator=(const TRetireIncomeNeed&) = delete;
  std::string ClassName() const override { return "TRetireIncomeNeed"; }

  // ---- Virtual operations ----
  // A date above 0 also sets year, month, calendar month and leap year.
  virtual void Initialize(TDateTime aDate, TRetirementStatusSet aRetireStatus, TIncomeTimePeriods aIncomeStatus);
  // Initialize for a date above 0 whose year, month and leap year
  // (IsLeapYear of the year) are known already. Inline: every record of
  // every recompute starts here.
  void InitializeMonth(TDateTime aDate, int aYear, int aMonth, bool aLeapYear, TRetirementStatusSet aRetireStatus,
                       TIncomeTimePeriods aIncomeStatus) {
    FDate = aDate;
    FYear = aYear;
    FMonth = aMonth;
    FCalendarMonth = static_cast<TMonth>(aMonth - 1);
    FLeapYear = aLeapYear;
    FStates.RetireStatus = aRetireStatus;
    FStates.IncomeStatus = aIncomeStatus;
    FMonthBuild = 0;
  }
  // Whether the month (InitializeMonth's fields), days and states are still
  // those the build named aBuild wrote into the record at aPlace (noted with
  // NoteMonthWritten): every other write of them forgets the note.
  bool MonthWrittenBy(std::uint64_t aBuild, int aPlace) const {
    return aBuild != 0 && FMonthBuild == aBuild && FMonthPlace == aPlace;
  }
  void NoteMonthWritten(std::uint64_t aBuild, int aPlace) {
    FMonthBuild = aBuild;
    FMonthPlace = aPlace;
  }
  // Copies the dated values, states and needs and the three lists; Days
  // becomes 0. End-of-year date, years retired, income status and calendar
  // month stay as they are.
  virtual void Assign(const TRetireIncomeNeed& aValues);
  virtual void Clear();
  // Adds the needs, the number of months and the three lists. Inline: a
  // roll-up adds every month's record into its year.
  [[gnu::always_inline]] virtual void AddValues(const TRetireIncomeNeed& aValues) {
    AddNeedValues(aValues);
    // Adding an empty list changes nothing, summed on read or not.
    if (aValues.FActTaxesOnRead) AddActTaxesOnRead(aValues);
    else if (!aValues.FActTaxes.IsEmpty()) AddOwnActTaxesOf(aValues);
  }
  // From here until the record is emptied or made new, its account taxes
  // are summed when first read (ActTaxes): an empty list, then every list
  // copied into the record (the last copy and what was added after it)
  // and added into it, in that order, as copying and adding them would
  // have summed them then. A roll-up builds its years and sums on every
  // recompute, and their account taxes are read by few (the result
  // grids, the digests), mostly not at all before the next recompute.
  // The records summed must keep their account taxes as they are until
  // the sum is read; a record whose own are summed on read brings the
  // lists it sums.
  // Inline: a roll-up sets up every year and average month so.
  void SumActTaxesOnRead() {
    FActTaxes.Clear();
    if (!FActTaxSum) [[unlikely]] FActTaxSum = std::make_unique<TActTaxSum>();
    FActTaxSum->Empty();
    FActTaxesOnRead = true;
  }
  // The same, the account taxes being those of aRecords' records from
  // place aFrom down to aDownTo, each in turn, whatever is copied or added
  // into the record after; the records are taken from the list when the
  // sum is read (a place outside it raises EListError then). A roll-up's
  // totals are its months' from the last back.
  void SumActTaxesOnReadOf(const TRetireIncomeNeedList& aRecords, int aFrom, int aDownTo) {
    SumActTaxesOnRead();
    FActTaxSum->Records = &aRecords;
    FActTaxSum->From = aFrom;
    FActTaxSum->DownTo = aDownTo;
    FActTaxSum->Fixed = true;
  }
  bool SumsActTaxesOnRead() const { return FActTaxesOnRead; }
  // Needs, budget and custom values × (1 / aCount) to the cent; nothing for
  // a count below 1. Account taxes are not averaged here.
  virtual void AverageValues(int aCount);
  // Back to the state of a newly made record, keeping the storage of its
  // lists and its configuration, so a list can use it again.
  virtual void ResetToNew();
  // ResetToNew of every record of aRecords, in order. A list making all its
  // records new at once asks its first record, so that a class can make
  // the records of its own exact class new in one walk, without a call of
  // ResetToNew each; this record need not be among them.
  // aMonthWrittenNext: the caller writes every record's month
  // (InitializeMonth), days, configuration and states (SetStates) next,
  // before anything reads the record, so a class may leave those fields as
  // they are.
  virtual void ResetRecordsToNew(std::span<const std::unique_ptr<TRetireIncomeNeed>> aRecords,
                                 bool aMonthWrittenNext = false) const;

  TRetireActMgr* ActMgr() const { return FActMgr; }
  TRetireIncomeNeedConfig* Config() const { return FConfig; }
  void SetConfig(TRetireIncomeNeedConfig* aValue) { FConfig = aValue; }

  TDateTime Date() const { return FDate; }
  int Year() const { return FYear; }
  int Month() const { return FMonth; }
  TMonth CalendarMonth() const { return FCalendarMonth; }
  int Days() const { return FDays; }
  void SetDays(int aValue) {
    FDays = aValue;
    FMonthBuild = 0;
  }
  bool LeapYear() const { return FLeapYear; }
  int NumberOfMonths() const { return FNumMonths; }
  TDateTime EOYDate() const { return FStates.EOYDate; }
  void SetEOYDate(TDateTime aValue) {
    FStates.EOYDate = aValue;
    FMonthBuild = 0;
  }
  TRetirementStatusSet RetireStatus() const { return FStates.RetireStatus; }
  TIncomeTimePeriods IncomeStatus() const { return FStates.IncomeStatus; }
  const TNeedRecordStates& States() const { return FStates; }
  void SetStates(const TNeedRecordStates& aStates) {
    FStates = aStates;
    FMonthBuild = 0;
  }
  TRetireCustomExpenseItems& CustomExpenses() const { return FCustomExpenses; }
  TRetireActTaxes& ActTaxes() const {
    if (FActTaxesOnRead) [[unlikely]] MakeActTaxes();
    return FActTaxes;
  }
  // The account taxes of a record that makes its own, as the bookings of a
  // run's months write them: no month sums its account taxes on read.
  TRetireActTaxes& OwnActTaxes() const { return FActTaxes; }
  TRetireBudgetIncomeNeeds& BudgetItems() const { return FBudgetItems; }
  Currency BudgetedNeed() const { return FBudgetItems.TotalNeed(); }
  // Budget + both needs + custom expenses. Inline: the shortfall asks it of
  // every month, and most months hold no budget items and no custom
  // expenses (the money sums are exact, so their order changes nothing).
  Currency TotalNeed() const {
    Currency total = FCSNeed[csClient] + FCSNeed[csSpouse];
    if (!FBudgetItems.IsEmpty()) total += FBudgetItems.TotalNeed();
    if (!FCustomExpenses.IsEmpty()) total += FCustomExpenses.TotalExpense();
    return total;
  }

  double GetAge(TClientSpouse aCS) const { return FStates.Age[aCS]; }
  void SetAge(TClientSpouse aCS, double aValue) {
    FStates.Age[aCS] = aValue;
    FMonthBuild = 0;
  }
  double GetEOYAge(TClientSpouse aCS) const { return FStates.EOYAge[aCS]; }
  void SetEOYAge(TClientSpouse aCS, double aValue) {
    FStates.EOYAge[aCS] = aValue;
    FMonthBuild = 0;
  }
  double GetYearsRetired(TClientSpouse aCS) const { return FStates.YearsRetired[aCS]; }
  void SetYearsRetired(TClientSpouse aCS, double aValue) {
    FStates.YearsRetired[aCS] = aValue;
    FMonthBuild = 0;
  }
  bool GetRMDRequired(TClientSpouse aCS) const { return FStates.RMDRequired[aCS]; }
  void SetRMDRequired(TClientSpouse aCS, bool aValue) {
    FStates.RMDRequired[aCS] = aValue;
    FMonthBuild = 0;
  }
  bool GetAlive(TClientSpouse aCS) const { return FStates.Alive[aCS]; }
  void SetAlive(TClientSpouse aCS, bool aValue) {
    FStates.Alive[aCS] = aValue;
    FMonthBuild = 0;
  }
  TRetireLivingStatus GetLivingStatus(TClientSpouse aCS) const { return FStates.LivingStatus[aCS]; }
  void SetLivingStatus(TClientSpouse aCS, TRetireLivingStatus aValue) {
    FStates.LivingStatus[aCS] = aValue;
    FMonthBuild = 0;
  }
  Currency GetNeed(TClientSpouse aCS) const { return FCSNeed[aCS]; }
  void SetNeed(TClientSpouse aCS, Currency aValue) { FCSNeed[aCS] = aValue; }

protected:
  // This class's part of ResetToNew, inline: every record of every
  // recompute's month and year lists is made new with it, and a derived
  // record's ResetToNew takes it in without a call of the base's.
  void ResetOwnToNew() {
    // Every field as the constructor leaves it, written once.
    FDate = 0;
    FLeapYear = false;
    FMonth = 0;
    FDays = 0;
    FCalendarMonth = moJanuary;
    FStates = TNeedRecordStates{};
    FYear = 0;
    FMonthBuild = 0;
    ResetOwnToNewButMonth();
  }
  // ResetOwnToNew of all but the month (InitializeMonth's fields and the
  // days) and the states, for a caller that writes those next.
  void ResetOwnToNewButMonth() {
    FNumMonths = 1;
    FCSNeed = {};
    // Most months of a tax-neutral run hold no account taxes, and most
    // months none of the other two.
    if (!FActTaxes.IsEmpty()) FActTaxes.Clear();
    FActTaxesOnRead = false;
    if (!FCustomExpenses.IsEmpty()) FCustomExpenses.Clear();
    if (!FBudgetItems.IsEmpty()) FBudgetItems.Clear();
  }

private:
  // The lists a record summing its account taxes on read sums, in order
  // (each a list of a record that makes its own); kept, with its room,
  // once made.
  struct TActTaxSum {
    // The first Count of Parts; those after them are kept from before and
    // written over, so that a sum noted again every recompute asks the
    // vector for no room.
    std::vector<const TRetireActTaxes*> Parts;
    int Count = 0;
    // The records from From down to DownTo of Records, if any, summed
    // before the parts (SumActTaxesOnReadOf).
    const TRetireIncomeNeedList* Records = nullptr;
    int From = 0;
    int DownTo = 0;
    // The records and the first Copied parts are another record's sum on
    // read, copied (RecordsCopied for the records): a copy takes the sum's
    // items, not its near merges.
    int Copied = 0;
    bool RecordsCopied = false;
    // Copies and sums into the record leave the sum as it is.
    bool Fixed = false;

    // A sum of nothing, keeping the parts' room.
    void Empty() {
      Count = 0;
      Records = nullptr;
      Copied = 0;
      RecordsCopied = false;
      Fixed = false;
    }

    std::span<const TRetireActTaxes* const> InUse() const { return {Parts.data(), static_cast<size_t>(Count)}; }
    void Add(const TRetireActTaxes* aPart) {
      if (static_cast<size_t>(Count) < Parts.size()) Parts[static_cast<size_t>(Count)] = aPart;
      else Parts.push_back(aPart);
      ++Count;
    }
    // The lists another sum sums, each of a record making its own, as the
    // first parts: a copy of a sum is the sum of them all, in the same
    // order, less its near merges. (A sum added after other lists is not:
    // its items may merge otherwise than its parts' would.)
    void CopyParts(const TActTaxSum& aOther) {
      // In one block: every year's average month copies its year's dozen.
      if (Parts.size() < aOther.Parts.size()) Parts.resize(aOther.Parts.size());
      std::copy_n(aOther.Parts.data(), aOther.Count, Parts.data());
      Count = aOther.Count;
      Copied = Count;
      Records = aOther.Records;
      From = aOther.From;
      DownTo = aOther.DownTo;
      RecordsCopied = Records != nullptr;
    }
  };
  // The sum of the lists noted, made (out of line: read seldom, and never
  // in the recompute's own loops).
  [[gnu::noinline]] void MakeActTaxes() const;
  // AddValues' account taxes of aValues, which makes its own (and holds
  // some): noted where this record sums on read.
  void AddOwnActTaxesOf(const TRetireIncomeNeed& aValues) {
    if (!FActTaxesOnRead) FActTaxes.AddValues(aValues.FActTaxes);
    else if (!FActTaxSum->Fixed) FActTaxSum->Add(&aValues.FActTaxes);
  }
  // While the record sums on read: aRecord's account taxes (another
  // record's) added last, a sum on read made first.
  void AddActTaxesOnReadOf(const TRetireIncomeNeed& aRecord) {
    const TRetireActTaxes& taxes = aRecord.FActTaxesOnRead ? aRecord.ActTaxes() : aRecord.FActTaxes;
    if (!taxes.IsEmpty()) FActTaxSum->Add(&taxes);
  }
  // AddValues' account taxes of aValues summing its own on read, made first.
  [[gnu::noinline]] void AddActTaxesOnRead(const TRetireIncomeNeed& aValues);
  // Assign's likewise: each copy of a year or a sum in a roll-up.
  [[gnu::always_inline]] void AssignActTaxesOnRead(const TRetireIncomeNeed& aValues);
  // AddValues but the account taxes.
  void AddNeedValues(const TRetireIncomeNeed& aValues) {
    FCSNeed[csClient] += aValues.FCSNeed[csClient];
    FCSNeed[csSpouse] += aValues.FCSNeed[csSpouse];
    FNumMonths += aValues.FNumMonths;
    // Adding an empty list changes nothing.
    if (!aValues.FBudgetItems.IsEmpty()) FBudgetItems.AddValues(aValues.FBudgetItems);
    if (!aValues.FCustomExpenses.IsEmpty()) FCustomExpenses.Add(aValues.FCustomExpenses);
  }
  // Empties the account taxes, custom expenses and budget items; inline, as
  // every record of a recompute is made new first.
  void EmptyLists() {
    FActTaxes.Clear();
    FActTaxesOnRead = false;
    if (!FCustomExpenses.IsEmpty()) FCustomExpenses.Clear();
    if (!FBudgetItems.IsEmpty()) FBudgetItems.Clear();
  }

  TDateTime FDate = 0;
  bool FLeapYear = false;
  int FMonth = 0;
  int FDays = 0;
  int FNumMonths = 1;
  TMonth FCalendarMonth = moJanuary;
  TNeedRecordStates FStates;
  TRetireActMgr* FActMgr;
  int FYear = 0;
  TRetireIncomeNeedConfig* FConfig = nullptr;
  // The build that wrote the month, days and states last and the record's
  // place in it (MonthWrittenBy); 0 for none.
  std::uint64_t FMonthBuild = 0;
  int FMonthPlace = -1;
  // What a roll-up adds up month after month, side by side and held in the
  // record itself, so that an empty list is seen without a look elsewhere.
  TPerPerson<Currency> FCSNeed{};
  mutable TRetireBudgetIncomeNeeds FBudgetItems;
  mutable TRetireCustomExpenseItems FCustomExpenses;
  mutable TRetireActTaxes FActTaxes;
  // The account taxes are the sum of FActTaxSum's lists, not made yet
  // (SumActTaxesOnRead); FActTaxes is then empty.
  mutable bool FActTaxesOnRead = false;
  mutable std::unique_ptr<TActTaxSum> FActTaxSum;
};

}  // namespace kivu
