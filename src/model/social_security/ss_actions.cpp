#include "model/social_security/ss_actions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "model/social_security/ss_input_data.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"

namespace kivu {

namespace {

int DayNumber(TDateTime aDate) { return static_cast<int>(Trunc(aDate)); }

bool Holds(const std::vector<TSSAction*>& aActions, TSSActionType aType) {
  for (const TSSAction* a : aActions)
    if (a->ActionType() == aType) return true;
  return false;
}

// File and current-benefit actions come first among those of one day.
int SameDayRank(TSSActionType aType) { return aType == ssaFile || aType == ssaCurrBenefits ? 0 : 1; }

}  // namespace

// ---- Notes ----

TSSNoteText SSFixedNoteText(const std::string& aLivesForever) {
  // Shares no ownership: the handle points at the text and counts nothing.
  return TSSNoteText(TSSNoteText(), &aLivesForever);
}

const TSSNoteText& SSEarningsTestNoteText() {
  static const std::string text = SS_EARNINGS_TEST_NOTE;
  static const TSSNoteText handle = SSFixedNoteText(text);
  return handle;
}

void TSSNotes::Add(TSSNoteText aText) {
  if (!aText) return;
  if (FCount < FFirst.size())
    FFirst[FCount] = std::move(aText);
  else
    FMore.push_back(std::move(aText));
  ++FCount;
}

TSSNotes& TSSNotes::operator=(const TSSNotes& aNotes) {
  if (&aNotes == this) return *this;
  for (std::size_t i = 0; i < FFirst.size(); ++i)
    if (i < aNotes.FCount)
      FFirst[i] = aNotes.FFirst[i];
    else if (FFirst[i])
      FFirst[i].reset();
  if (!aNotes.FMore.empty() || !FMore.empty()) FMore = aNotes.FMore;
  FCount = aNotes.FCount;
  return *this;
}

void TSSNotes::Clear() {
  for (TSSNoteText& text : FFirst) text.reset();
  FMore.clear();
  FCount = 0;
}

bool TSSNotes::operator==(const std::vector<std::string>& aTexts) const {
  return FCount == aTexts.size() && std::equal(begin(), end(), aTexts.begin());
}

bool TSSNotes::operator==(const TSSNotes& aNotes) const {
  return FCount == aNotes.FCount && std::equal(begin(), end(), aNotes.begin());
}

// ---- One action ----

TSSAction::TSSAction(TSSActionType aType, TDateTime aDate, double aIncome, int aMonthsEarly)
    : FIncome(aIncome),
      FActionType(static_cast<std::uint8_t>(aType)),
      FSubjectToGPO(aType == ssaSpousal || aType == ssaSurvivor),
      FMonthsEarly(aMonthsEarly) {
  SetDate(aDate);
}

TSSAction::TSSAction(const TSSAction& aAction) : FActionType(aAction.FActionType) { TSSAction::Assign(aAction); }

void TSSAction::Assign(const TSSAction& aAction) {
  if (&aAction == this) return;
  FActionType = aAction.FActionType;
  FYears = aAction.FYears;
  FMonths = aAction.FMonths;
  SetDate(aAction.FDate);
  FIncome = aAction.FIncome;
  FIncomeFV = aAction.FIncomeFV;
  FNotes = aAction.FNotes;
  FMonthsEarly = aAction.FMonthsEarly;
  FSubjectToGPO = aAction.FSubjectToGPO;
  FDisplayIncome = aAction.FDisplayIncome;
}

void TSSAction::Renew(TSSActionType aType, TDateTime aDate, double aIncome, int aMonthsEarly) {
  FActionType = static_cast<std::uint8_t>(aType);
  FYears = 0;
  FMonths = 0;
  SetDate(aDate);
  FIncome = aIncome;
  FIncomeFV = 0;
  FNotes.Clear();
  FMonthsEarly = aMonthsEarly;
  FSubjectToGPO = aType == ssaSpousal || aType == ssaSurvivor;
  FDisplayIncome = 0;
}

TSSAction::TSSAction(const TSSAction& aPattern, TRepeat)
    : FDate(aPattern.FDate),
      FIncome(aPattern.FIncome),
      FIncomeFV(aPattern.FIncomeFV),
      FDateInt(aPattern.FDateInt),
      FYears(aPattern.FYears),
      FActionType(aPattern.FActionType),
      FSubjectToGPO(aPattern.FSubjectToGPO),
      FMonths(aPattern.FMonths),
      FMonthsEarly(aPattern.FMonthsEarly),
      FDisplayIncome(aPattern.FDisplayIncome),
      FNotes(aPattern.FNotes) {}

void TSSAction::Repeat(const TSSAction& aPattern) {
  if (&aPattern == this) return;
  FDate = aPattern.FDate;
  FIncome = aPattern.FIncome;
  FIncomeFV = aPattern.FIncomeFV;
  FDateInt = aPattern.FDateInt;
  FYears = aPattern.FYears;
  FActionType = aPattern.FActionType;
  FSubjectToGPO = aPattern.FSubjectToGPO;
  FMonths = aPattern.FMonths;
  FMonthsEarly = aPattern.FMonthsEarly;
  FDisplayIncome = aPattern.FDisplayIncome;
  FNotes = aPattern.FNotes;
}

void TSSAction::SetDate(TDateTime aValue) {
  // Generation dates thousands of actions in the same few months: a thread
  // keeps the last first days by the date given (0 stays 0).
  struct TMonthStart {
    TDateTime Date = 0, First = 0;
  };
  thread_local std::array<TMonthStart, 256> starts{};
  TMonthStart& known =
      starts[static_cast<std::size_t>((std::bit_cast<std::uint64_t>(aValue) * 0x9e3779b97f4a7c15ULL) >> 56)];
  if (known.Date != aValue) known = {aValue, aValue != 0 ? FirstDayOfMonth(aValue) : 0};
  FDate = known.First;
  FDateInt = DayNumber(FDate);
}

bool TSSAction::HasNote(const std::string& aNote) const {
  return std::find(FNotes.begin(), FNotes.end(), aNote) != FNotes.end();
}

void TSSActions::MoveItemsTo(std::vector<std::unique_ptr<TSSAction>>& aInto) {
  for (std::unique_ptr<TSSAction>& item : FItems) aInto.push_back(std::move(item));
  FItems.clear();
}

TSSPIAAdjAction::TSSPIAAdjAction(const TSSAction& aAction) : TSSAction(aAction) {
  if (const auto* adj = dynamic_cast<const TSSPIAAdjAction*>(&aAction))
    FEarnedIncomeAdjMonths = adj->FEarnedIncomeAdjMonths;
}

void TSSPIAAdjAction::Assign(const TSSAction& aAction) {
  TSSAction::Assign(aAction);
  if (const auto* adj = dynamic_cast<const TSSPIAAdjAction*>(&aAction))
    FEarnedIncomeAdjMonths = adj->FEarnedIncomeAdjMonths;
}

int SSAgeMonthsAt(const TSSBasePerson* aPerson, TDateTime aDate) {
  if (!aPerson || !aPerson->DOBValid() || aDate == 0) return 0;
  // Generation ages thousands of actions in the same few hundred months: a
  // thread keeps the last answers by birth date and date.
  struct TAge {
    TDateTime DOB = 0, Date = 0;
    int Months = 0;
  };
  thread_local std::array<TAge, 1024> ages{};
  const TDateTime dob = aPerson->DOB();
  const std::uint64_t mix = std::bit_cast<std::uint64_t>(dob) * 0x9e3779b97f4a7c15ULL ^
                            std::bit_cast<std::uint64_t>(aDate) * 0xff51afd7ed558ccdULL;
  TAge& known = ages[static_cast<std::size_t>(mix >> 54)];
  if (known.DOB == dob && known.Date == aDate && dob != 0) return known.Months;
  TDateTime birthMonth = FirstDayOfMonth(dob);
  if (aPerson->BirthDayOfMonth() == 1) birthMonth = IncMonth(birthMonth, -1);
  known = {dob, aDate, CountMonthsBetween(birthMonth, aDate)};
  return known.Months;
}

// ---- The list ----

int TSSActions::IndexOf(const TSSAction* aAction) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[i].get() == aAction) return i;
  return -1;
}

void TSSActions::SetAge(TSSAction& aAction) const {
  const int months = SSAgeMonthsAt(FPerson, aAction.Date());
  aAction.SetAge(months / 12, months % 12);
}

int TSSActions::Add(std::unique_ptr<TSSAction> aItem) {
  if (!aItem) return -1;
  SetAge(*aItem);
  return AddAged(std::move(aItem));
}

int TSSActions::AddAged(std::unique_ptr<TSSAction> aItem) {
  if (!aItem) return -1;
  TSSAction* item = aItem.get();
  FItems.push_back(std::move(aItem));
  SortByDate();
  return IndexOf(item);
}

void TSSActions::SortByDate() {
  auto before = [](const TSSAction& a, const TSSAction& b) {
    if (a.DateInt() != b.DateInt()) return a.DateInt() < b.DateInt();
    return SameDayRank(a.ActionType()) < SameDayRank(b.ActionType());
  };
  // An insertion sort: stable like any other, in place, and quick on the few,
  // mostly ordered actions of a person (the generator adds them by the thousand).
  for (std::size_t i = 1; i < FItems.size(); ++i) {
    if (!before(*FItems[i], *FItems[i - 1])) continue;
    std::unique_ptr<TSSAction> item = std::move(FItems[i]);
    std::size_t j = i;
    for (; j > 0 && before(*item, *FItems[j - 1]); --j) FItems[j] = std::move(FItems[j - 1]);
    FItems[j] = std::move(item);
  }
}

TSSAction* TSSActions::GetActionByType(TSSActionType aType) const {
  for (std::size_t i = FItems.size(); i-- > 0;)
    if (FItems[i]->ActionType() == aType) return FItems[i].get();
  return nullptr;
}

TSSAction* TSSActions::GetPrevAction(const TSSAction* aAction) const {
  const int index = IndexOf(aAction);
  if (index <= 0) return nullptr;
  TSSActionType wanted;
  switch (aAction->ActionType()) {
    case ssaEaringIncomePIAAdj: wanted = ssaFile; break;
    case ssaEarnedIncomePIASpousalAdj: wanted = ssaSpousal; break;
    default: return FItems[index - 1].get();
  }
  for (int i = index - 1; i > 0; --i)
    if (FItems[i]->ActionType() == wanted) return FItems[i].get();
  return FItems.front().get();
}

void TSSActions::GetActionsForDate(TDateTime aDate, std::vector<TSSAction*>& aActions, int& aNextActionDate) const {
  aActions.clear();
  aNextActionDate = kSSNoNextActionDate;
  const int day = DayNumber(aDate);
  const int last = Count() - 1;
  for (int i = last; i >= 0; --i) {
    TSSAction* a = FItems[i].get();
    if (!(a->Income() > 0)) continue;
    if (a->DateInt() > day) {
      aNextActionDate = a->DateInt();
      continue;
    }
    // The following action's date, unless it is already past (a past date
    // would only make the caller gather the same set again every month).
    if (i < last && FItems[i + 1]->DateInt() > day) aNextActionDate = FItems[i + 1]->DateInt();
    bool superseded = false;
    switch (a->ActionType()) {
      case ssaFile:
      case ssaCurrBenefits: superseded = Holds(aActions, ssaEaringIncomePIAAdj); break;
      case ssaSpousal: superseded = Holds(aActions, ssaEarnedIncomePIASpousalAdj); break;
      case ssaEarnedIncomePIASpousalAdj: superseded = Holds(aActions, ssaSpousal); break;
      default: break;
    }
    if (!superseded) aActions.push_back(a);
    const bool ownAdj = Holds(aActions, ssaEaringIncomePIAAdj);
    const bool spousalAdj = Holds(aActions, ssaEarnedIncomePIASpousalAdj);
    if ((ownAdj && (Holds(aActions, ssaSpousal) || spousalAdj)) ||
        (spousalAdj && (Holds(aActions, ssaFile) || Holds(aActions, ssaCurrBenefits))) ||
        a->ActionType() == ssaSurvivor)
      break;
  }
  // Gathered from the last action back: list order is the reverse.
  std::reverse(aActions.begin(), aActions.end());
}

TSSPIAAdjAction* TSSActions::CountAdjMonth(TSSActionType aType, const TSSPerson& aPerson, TDateTime aNow,
                                           bool aCheckLife) {
  auto* action = dynamic_cast<TSSPIAAdjAction*>(GetActionByType(aType));
  if (!action) {
    TDateTime date = aPerson.FFRAYearMonth;
    if (aCheckLife && date >= aPerson.FLifeExpectDate) return nullptr;
    const TDateTime nextMonth = FirstDayOfNextMonth(aNow);
    if (date < nextMonth) date = nextMonth;
    auto created = std::make_unique<TSSPIAAdjAction>(aType, date, 1.0, 0);
    action = created.get();
    Add(std::move(created));
  }
  action->IncEarnedIncomeAdjMonths();
  return action;
}

TSSPIAAdjAction* TSSActions::AddEarnedIncomeAdj(const TSSPerson& aPerson, TDateTime aNow) {
  return CountAdjMonth(ssaEaringIncomePIAAdj, aPerson, aNow, true);
}

TSSPIAAdjAction* TSSActions::AddEarnedIncomeSpousalAdj(const TSSPerson& aPerson, TDateTime aNow) {
  return CountAdjMonth(ssaEarnedIncomePIASpousalAdj, aPerson, aNow, false);
}

void TSSActions::ResetEarnedIncomeAdj() {
  if (auto* a = dynamic_cast<TSSPIAAdjAction*>(GetActionByType(ssaEaringIncomePIAAdj))) a->ResetEarnedIncomeAdjMonths();
}

void TSSActions::ResetEarnedIncomeSpousalAdj() {
  if (auto* a = dynamic_cast<TSSPIAAdjAction*>(GetActionByType(ssaEarnedIncomePIASpousalAdj)))
    a->ResetEarnedIncomeAdjMonths();
}

void TSSActions::Assign(const TSSActions& aActions) {
  if (&aActions == this) return;
  FItems.clear();
  // Lists over one shared person leave it untouched (other threads read it).
  if (FPerson && aActions.FPerson && FPerson != aActions.FPerson) FPerson->Assign(*aActions.FPerson);
  for (const auto& a : aActions.FItems) {
    std::unique_ptr<TSSAction> copy;
    if (dynamic_cast<const TSSPIAAdjAction*>(a.get()))
      copy = std::make_unique<TSSPIAAdjAction>(*a);
    else
      copy = std::make_unique<TSSAction>(*a);
    FItems.push_back(std::move(copy));
  }
}

}  // namespace kivu
