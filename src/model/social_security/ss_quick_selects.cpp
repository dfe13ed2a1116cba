#include "model/social_security/ss_quick_selects.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "shared/rtl/datetime.h"

namespace kivu {

namespace {

constexpr std::array<const char*, kSSQuickSelectTypeCount> kTagNames = {
    "Earliest Start",      "Earliest Client, Latest Spouse", "Latest Client, Earliest Spouse", "Latest Start",
    "Highest Total Income", "Lowest Total Income",           "Highest Real Dollar",            "Lowest Real Dollar",
    "Highest Investment",   "Lowest Investment",             "Client FRA",                     "Client & Spouse FRA"};

int Day(TDateTime aDate) { return static_cast<int>(Trunc(aDate)); }

std::size_t Who(TClientSpouse aCS) { return aCS == csSpouse ? 1 : 0; }

// The payment date of the person's first month, 0 without months.
TDateTime FirstPayment(const TSSScenarioRow& aRow, TClientSpouse aCS) { return aRow.FirstPayment[Who(aCS)]; }

// Both persons' first payments no later (aEarlier) or no earlier than the
// choice's, at least one strictly; equal: higher lifetime income.
bool BothMove(const TSSScenarioRow& aA, const TSSScenarioRow& aC, bool aEarlier) {
  const TDateTime ac = FirstPayment(aA, csClient), as = FirstPayment(aA, csSpouse);
  const TDateTime cc = FirstPayment(aC, csClient), cs = FirstPayment(aC, csSpouse);
  if (ac == cc && as == cs) return aA.LifetimeIncome > aC.LifetimeIncome;
  if (aEarlier) return ac <= cc && as <= cs;
  return ac >= cc && as >= cs;
}

bool StartMoves(const TSSScenarioRow& aA, const TSSScenarioRow& aC, bool aEarlier) {
  const TDateTime a = aA.IncomeStart, c = aC.IncomeStart;
  if (a == c) return aA.LifetimeIncome > aC.LifetimeIncome;
  return aEarlier ? a < c : a > c;
}

// The person's first action is in the person's full-retirement month.
bool FilesAtFRA(const TSSScenarioRow& aRow, TClientSpouse aCS) {
  const std::size_t k = Who(aCS);
  return aRow.HasActions[k] && aRow.FirstActionDay[k] == aRow.FRADay[k];
}

}  // namespace

const char* SSQuickSelectTagName(TSSQuickSelectType aType) {
  const int i = static_cast<int>(aType);
  return i >= 0 && i < kSSQuickSelectTypeCount ? kTagNames[static_cast<std::size_t>(i)] : "";
}

// ---- Base ----

void TSSQuickSelectBase::ClearScenario() {
  FScenario = nullptr;
  FTag = -1;
  FBest = {};
}

void TSSQuickSelectBase::Take(const TSSGenScenarios& aList, int aIndex) {
  FTag = aIndex;
  FBest = aList.Row(aIndex);
}

void TSSQuickSelectBase::Resolve(const TSSGenScenarios& aList) {
  FScenario = FTag >= 0 && FTag < aList.Count() ? aList.Items(FTag) : nullptr;
}

void TSSQuickSelectBase::UpdateScenarioTag() {
  if (!FScenario) return;
  FScenario->SetTagName(TagName());
  std::vector<int>& ids = FScenario->QuickSelectIds();
  const int type = static_cast<int>(SelectType());
  if (std::find(ids.begin(), ids.end(), type) == ids.end()) ids.push_back(type);
}

// ---- Criteria ----

bool TSSQuickSelectEarliest::Compare(const TSSGenScenarios& aList, int aIndex) {
  const TSSScenarioRow& row = aList.Row(aIndex);
  const bool take = !HasChoice() || (row.HasSpouse ? BothMove(row, Best(), true) : StartMoves(row, Best(), true));
  if (take) Take(aList, aIndex);
  return take;
}

bool TSSQuickSelectLatest::Compare(const TSSGenScenarios& aList, int aIndex) {
  const TSSScenarioRow& row = aList.Row(aIndex);
  const bool take = !HasChoice() || (row.HasSpouse ? BothMove(row, Best(), false) : StartMoves(row, Best(), false));
  if (take) Take(aList, aIndex);
  return take;
}

void TSSQuickSelectOppositeStarts::Take(const TSSGenScenarios& aList, int aIndex) {
  TSSQuickSelectBase::Take(aList, aIndex);
  FClientStart = Day(FirstPayment(Best(), csClient));
  FSpouseStart = Day(FirstPayment(Best(), csSpouse));
}

bool TSSQuickSelectOppositeStarts::Compare(const TSSGenScenarios& aList, int aIndex) {
  const TSSScenarioRow& row = aList.Row(aIndex);
  const int c = Day(FirstPayment(row, csClient)), s = Day(FirstPayment(row, csSpouse));
  bool take = !HasChoice();
  if (!take) {
    if (c == FClientStart && s == FSpouseStart)
      take = row.LifetimeIncome > Best().LifetimeIncome;
    else if (FClientEarly)
      take = c <= FClientStart && s >= FSpouseStart;
    else
      take = c >= FClientStart && s <= FSpouseStart;
  }
  if (take) Take(aList, aIndex);
  return take;
}

bool TSSQuickSelectHighest::Compare(const TSSGenScenarios& aList, int aIndex) {
  const bool take = !HasChoice() || aList.Row(aIndex).LifetimeIncome > Best().LifetimeIncome;
  if (take) Take(aList, aIndex);
  return take;
}

bool TSSQuickSelectLowest::Compare(const TSSGenScenarios& aList, int aIndex) {
  const bool take = !HasChoice() || aList.Row(aIndex).LifetimeIncome < Best().LifetimeIncome;
  if (take) Take(aList, aIndex);
  return take;
}

// A present value is worked out at the rate set after the calculation: from
// the scenario itself, which keeps it once worked out.
bool TSSQuickSelectHighestReal::Compare(const TSSGenScenarios& aList, int aIndex) {
  const double value = aList.Items(aIndex)->TimeValueOfMoney();
  const bool take = !HasChoice() || value > FBestValue;
  if (take) {
    Take(aList, aIndex);
    FBestValue = value;
  }
  return take;
}

bool TSSQuickSelectLowestReal::Compare(const TSSGenScenarios& aList, int aIndex) {
  const double value = aList.Items(aIndex)->TimeValueOfMoney();
  const bool take = !HasChoice() || value < FBestValue;
  if (take) {
    Take(aList, aIndex);
    FBestValue = value;
  }
  return take;
}

void TSSQuickSelectClientFRA::Take(const TSSGenScenarios& aList, int aIndex) {
  TSSQuickSelectBase::Take(aList, aIndex);
  FDaysDiff = Best().HasActions[0] ? std::abs(Best().FirstActionDay[0] - Best().FRADay[0]) : INT_MAX;
}

bool TSSQuickSelectClientFRA::Compare(const TSSGenScenarios& aList, int aIndex) {
  const TSSScenarioRow& row = aList.Row(aIndex);
  if (!FilesAtFRA(row, csClient)) return false;
  const bool take = !HasChoice() || row.LifetimeIncome > Best().LifetimeIncome;
  if (take) Take(aList, aIndex);
  return take;
}

bool TSSQuickSelectClientSpouseFRA::Compare(const TSSGenScenarios& aList, int aIndex) {
  const TSSScenarioRow& row = aList.Row(aIndex);
  if (!FilesAtFRA(row, csClient) || !FilesAtFRA(row, csSpouse)) return false;
  const bool take = !HasChoice() || row.LifetimeIncome > Best().LifetimeIncome;
  if (take) Take(aList, aIndex);
  return take;
}

// ---- Lists ----

TSSQuickSelectBase* TSSQuickSelects::ByType(TSSQuickSelectType aType) const {
  for (TSSQuickSelectBase* q : *this)
    if (q->SelectType() == aType) return q;
  return nullptr;
}

TSSQuickSelectManager::TSSQuickSelectManager() {
  FQSelects.Add(std::make_unique<TSSQuickSelectEarliest>());
  FQSelects.Add(std::make_unique<TSSQuickSelectEarlyClientLateSpouse>());
  FQSelects.Add(std::make_unique<TSSQuickSelectLateClientEarlySpouse>());
  FQSelects.Add(std::make_unique<TSSQuickSelectLatest>());
  FQSelects.Add(std::make_unique<TSSQuickSelectLowest>());
  FQSelects.Add(std::make_unique<TSSQuickSelectHighest>());
  FQSelects.Add(std::make_unique<TSSQuickSelectHighestReal>());
  FQSelects.Add(std::make_unique<TSSQuickSelectLowestReal>());
  FQSelects.Add(std::make_unique<TSSQuickSelectHighestInvestment>());
  FQSelects.Add(std::make_unique<TSSQuickSelectLowestInvestment>());
  FQSelects.Add(std::make_unique<TSSQuickSelectClientSpouseFRA>());
  FQSelects.Add(std::make_unique<TSSQuickSelectClientFRA>());
}

void TSSQuickSelectManager::ClearScenarios() {
  for (TSSQuickSelectBase* q : FQSelects) q->ClearScenario();
}

void TSSQuickSelectManager::Resolve(const TSSGenScenarios& aList) {
  for (TSSQuickSelectBase* q : FQSelects) q->Resolve(aList);
}

void TSSQuickSelectManager::UpdateScenarioTags() {
  for (TSSQuickSelectBase* q : FQSelects) q->UpdateScenarioTag();
}

}  // namespace kivu
