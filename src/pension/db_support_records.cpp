#include "pension/db_support_records.h"

#include <cmath>

#include "pension/db_account.h"
#include "model/person/retire_person_base.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/plan/pension_plan.h"
#include "shared/text_utils.h"

namespace kivu {

// ---- monthly values ----

TPensionMonthlyValues* TPensionMonthlyValuesList::Add(TDateTime aDate, int aDays, bool aIsLeapYear,
                                                      double aClientAge, double aSpouseAge, Currency aIncome) {
  auto item = std::make_unique<TPensionMonthlyValues>(aDate);
  item->Days = aDays;
  item->IsLeapYear = aIsLeapYear;
  item->ClientsAge = aClientAge;
  item->SpousesAge = aSpouseAge;
  item->Income = aIncome;
  return TOwnedList::Add(std::move(item));
}

Currency TPensionMonthlyValuesList::TotalIncome() const {
  Currency total;
  for (const TPensionMonthlyValues* item : *this) total += item->Income;
  return total;
}

Currency TPensionMonthlyValuesList::IncomeThroughDate(TDateTime aDate) const {
  Currency total;
  for (const TPensionMonthlyValues* item : *this) {
    if (item->Date() > aDate) break;
    total += item->Income;
  }
  return total;
}

int TPensionMonthlyValuesList::IndexOfDate(TDateTime aDate) const {
  int lo = 0;
  int hi = Count() - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const TDateTime d = Items(mid)->Date();
    if (std::fabs(d - aDate) < 1) return mid;
    if (d < aDate) lo = mid + 1;
    else hi = mid - 1;
  }
  return -1;
}

TPensionMonthlyValues* TPensionMonthlyValuesList::ItemByDate(TDateTime aDate) const {
  if (IsEmpty() || aDate < Items(0)->Date() || aDate > Items(Count() - 1)->Date()) return nullptr;
  int lo = 0;
  int hi = Count() - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const TDateTime d = Items(mid)->Date();
    if (d == aDate) return Items(mid);
    if (d < aDate) lo = mid + 1;
    else hi = mid - 1;
  }
  return nullptr;
}

// ---- the user's reduction ----

void TDBReduceAccount::Assign(const TDBReduceAccount& aItem) {
  Value = aItem.Value;
  Text = aItem.Text;
  Active = aItem.Active;
}

void TDBReduceAccount::Reset() {
  Active = false;
  Value = Currency();
  if (const TDBPlan* plan = FOwner ? FOwner->DBPlan() : nullptr)
    if (plan->ReductionPrompt().Enabled()) Text = plan->ReductionPrompt().Text();
}

bool TDBReduceAccount::Visible() const {
  const TDBPlan* plan = FOwner ? FOwner->DBPlan() : nullptr;
  return Active && plan && plan->ReductionPrompt().Enabled();
}

// ---- qualifying service already counted ----

void THoldQualifiedHistory::Clear() {
  PlanID = -1;
  DOE = -1;
  EndDate = -1;
  YOS = 0;
  History.Clear();
}

bool THoldQualifiedHistory::Matches(int aPlanID, TDateTime aDOE, TDateTime aEndDate,
                                    const TEmploymentHistory& aHist) const {
  return PlanID == aPlanID && DOE == aDOE && EndDate == aEndDate && !History.Different(aHist);
}

THoldQualifiedHistory* THoldQualifiedHistoryItems::Add(int aPlanID, TDateTime aDOE, TDateTime aEndDate) {
  auto item = std::make_unique<THoldQualifiedHistory>();
  item->PlanID = aPlanID;
  item->DOE = aDOE;
  item->EndDate = aEndDate;
  return TOwnedList::Add(std::move(item));
}

int THoldQualifiedHistoryItems::ByEndDate(TDateTime aEndDate) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->EndDate == aEndDate) return i;
  return -1;
}

// ---- retirement eligibility ----

TDBRetireElgibilitySet TDBRetireElgibilitySet::FromAccount(TDBAccount& aAccount) {
  TDBRetireElgibilitySet s;
  s.ReadAccount(aAccount);
  return s;
}

void TDBRetireElgibilitySet::ReadAccount(TDBAccount& aAccount) {
  PlanID = aAccount.PlanID();
  AddQualifyingYOS = aAccount.AddQualifyingYOS();
  if (TRetirePersonBase* p = aAccount.Person()) {
    ReadPerson(*p);
  } else {
    const TDBRetireElgibilitySet none;
    DOB = none.DOB;
    DOE = none.DOE;
    RetireDate = none.RetireDate;
    YOSMethod = none.YOSMethod;
    YOSDate = none.YOSDate;
    YOSThroughDate = none.YOSThroughDate;
    History.clear();
  }
  const TDBActDeferredRetireData& d = aAccount.DeferredRetire().Data();
  Election = d.Election();
  Method = d.Method();
  SeparationStartAge = d.SeparationStartAge();
  SeparationStartMonth = d.SeparationStartMonth();
  SeparationStartDate = d.SeparationStartDate();
  SeparationStartBenefitStart = d.SeparationStartBenefitStart();
  DelayStartAge = d.DelayStartAge();
  DelayStartMonth = d.DelayStartMonth();
  DelayStartDate = d.DelayStartDate();
  // Read for every eligibility question of every calculation: the texts go
  // into the places the last reading left, so a reading the same as the
  // last takes no new memory for them.
  std::size_t n = 0;
  for (const TCustomPromptData* prompt : aAccount.Custom().Prompts()) {
    if (!prompt->PromptDef() || !prompt->PromptDef()->EffectsRetireElgibility()) continue;
    if (n == Prompts.size()) Prompts.emplace_back();
    Prompts[n].first = prompt->Name();
    if (prompt->Value().IsEmptyOrNull())
      Prompts[n].second.clear();
    else
      Prompts[n].second = prompt->Value().AsString();
    ++n;
  }
  Prompts.resize(n);
}

bool TDBRetireElgibilitySet::SameInputs(const TDBRetireElgibilitySet& o) const {
  if (PlanID != o.PlanID || DOB != o.DOB || std::fabs(AddQualifyingYOS - o.AddQualifyingYOS) > 0.0001 ||
      YOSMethod != o.YOSMethod || RetireDate != o.RetireDate || History.size() != o.History.size())
    return false;
  if (YOSMethod == rymDOE ? DOE != o.DOE : (YOSThroughDate != o.YOSThroughDate || YOSDate != o.YOSDate))
    return false;
  if (Prompts.size() != o.Prompts.size()) return false;
  for (std::size_t i = 0; i < Prompts.size(); ++i)
    // The names are mostly the very same text; the case-blind comparison
    // is dear and only needed when they differ.
    if ((Prompts[i].first != o.Prompts[i].first && !SameText(Prompts[i].first, o.Prompts[i].first)) ||
        Prompts[i].second != o.Prompts[i].second)
      return false;
  if (Election != o.Election || Method != o.Method) return false;
  if (Election == 1) {
    if (Method == 1 ? SeparationStartDate != o.SeparationStartDate
                    : (SeparationStartAge != o.SeparationStartAge || SeparationStartMonth != o.SeparationStartMonth))
      return false;
    if (SeparationStartBenefitStart != o.SeparationStartBenefitStart) return false;
  } else if (Election == 2) {
    if (Method == 1 ? DelayStartDate != o.DelayStartDate
                    : (DelayStartAge != o.DelayStartAge || DelayStartMonth != o.DelayStartMonth))
      return false;
  }
  return SameHistory(o);
}

void TDBRetireElgibilitySet::ReadPerson(TRetirePersonBase& p) {
  DOB = p.DOB();
  DOE = p.DOE();
  RetireDate = p.RetireDate();
  YOSMethod = p.YOSMethod();
  YOSDate = p.YOSDate();
  YOSThroughDate = p.YOSThroughDate();
  History.clear();
  const TEmploymentHistory& hist = p.PlanHistory();
  for (int i = 0; i < hist.Count(); ++i) {
    const TEmploymentHistoryItem& item = hist.GetTier(i);
    History.push_back({item.StartDate(), item.EndDate(), item.Percent()});
  }
}

bool TDBRetireElgibilitySet::SameHistory(const TDBRetireElgibilitySet& o) const {
  if (History.size() != o.History.size()) return false;
  for (std::size_t i = 0; i < History.size(); ++i)
    if (History[i].Start != o.History[i].Start || History[i].End != o.History[i].End ||
        std::fabs(History[i].Percent - o.History[i].Percent) > 0.0001)
      return false;
  return true;
}

bool TDBRetireElgibilitySet::SamePerson(const TDBRetireElgibilitySet& o) const {
  return DOB == o.DOB && DOE == o.DOE && RetireDate == o.RetireDate && YOSMethod == o.YOSMethod &&
         YOSDate == o.YOSDate && YOSThroughDate == o.YOSThroughDate && SameHistory(o);
}

void TDBRetireElgibility::AddValues(TDBAccount& aAccount, const TDBRetireAgeElgibilityOptions& aOptions) {
  TDBRetireElgibilitySet s = TDBRetireElgibilitySet::FromAccount(aAccount);
  s.Options = aOptions;
  FSets.push_back(std::move(s));
}

bool TDBRetireElgibility::FindValues(TDBAccount& aAccount, TDBRetireAgeElgibilityOptions& aOptions) {
  aOptions.Clear();
  if (!FSets.empty() && FSets.front().PlanID != aAccount.PlanID()) {
    FSets.clear();
    return false;
  }
  // Asked several times a calculation: the account's inputs are read into
  // the set kept for it rather than a new one each time.
  TDBRetireElgibilitySet& now = FNow;
  now.ReadAccount(aAccount);
  for (auto it = FSets.rbegin(); it != FSets.rend(); ++it)
    if (it->SameInputs(now)) {
      aOptions = it->Options;
      return true;
    }
  if (Count() > kMaxRetireElgibilitySets) FSets.clear();
  return false;
}

}  // namespace kivu
