#pragma once
// Small records a defined-benefit account keeps beside its benefit: the
// month-by-month income of a pension, the user's reduction of the benefit,
// the qualifying service already counted per end date, and the cache of
// retirement-eligibility results keyed by everything that can change them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/employment/employment_history.h"
#include "model/model_enums.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

#include "shared/rtl/kivu_object.h"

namespace kivu {

class TDBAccount;
class TRetirePersonBase;

// ---- monthly values ----

class TPensionMonthlyValues : public TKIVUObject {
public:
  std::string ClassName() const override { return "TPensionMonthlyValues"; }
  explicit TPensionMonthlyValues(TDateTime aDate) : FDate(aDate) {}
  TDateTime Date() const { return FDate; }
  int Days = 0;
  bool IsLeapYear = false;
  double ClientsAge = 0;
  double SpousesAge = 0;
  Currency Income;

private:
  TDateTime FDate;
};

// In date order (the filler appends in order).
class TPensionMonthlyValuesList : public TOwnedList<TPensionMonthlyValues>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPensionMonthlyValuesList"; }
  TPensionMonthlyValues* Add(TDateTime aDate, int aDays, bool aIsLeapYear, double aClientAge, double aSpouseAge,
                             Currency aIncome);
  Currency TotalIncome() const;
  // The incomes up to the last item not after the date.
  Currency IncomeThroughDate(TDateTime aDate) const;
  // Dates less than a day apart are equal; -1 when none.
  int IndexOfDate(TDateTime aDate) const;
  // The item of exactly that date, or null.
  TPensionMonthlyValues* ItemByDate(TDateTime aDate) const;
};

// ---- the user's reduction ----

class TDBReduceAccount : public TKIVUObject {
public:
  explicit TDBReduceAccount(TDBAccount* aOwner) : FOwner(aOwner) {}
  std::string ClassName() const override { return "TDBReduceAccount"; }
  void Assign(const TDBReduceAccount& aItem);
  // Inactive, no value, and the plan prompt's text when it is enabled.
  void Reset();
  // Active and the plan's prompt enabled with a text.
  bool Visible() const;

  Currency Value;
  std::string Text;
  bool Active = false;

private:
  TDBAccount* FOwner;
};

// ---- qualifying service already counted ----

class THoldQualifiedHistory : public TKIVUObject {
public:
  std::string ClassName() const override { return "THoldQualifiedHistory"; }
  void Clear();
  bool Matches(int aPlanID, TDateTime aDOE, TDateTime aEndDate, const TEmploymentHistory& aHist) const;

  int PlanID = -1;
  TDateTime DOE = -1;
  TDateTime EndDate = -1;
  TEmploymentHistory History;
  double YOS = 0;
};

class THoldQualifiedHistoryItems : public TOwnedList<THoldQualifiedHistory>, public TKIVUObject {
public:
  std::string ClassName() const override { return "THoldQualifiedHistoryItems"; }
  THoldQualifiedHistory* Add(int aPlanID, TDateTime aDOE, TDateTime aEndDate);
  // The first entry with that end date, else -1.
  int ByEndDate(TDateTime aEndDate) const;
};

// ---- retirement eligibility ----

// The earliest dates and ages a plan's retirement rules allow.
struct TDBRetireAgeElgibilityOptions {
  TDateTime EarliestLeaveDate = 0;
  Currency EarliestLeaveAge;
  Currency EarliestLeaveYOS;
  TDateTime DeferredStartDate = 0;
  Currency DeferredStartAge;
  TDateTime SameLeaveAndBenefitDate = 0;
  Currency SameLeaveAndBenefitAge;
  Currency SameLeaveAndBenefitYOS;
  TDateTime CurrentBenefitDate = 0;
  Currency CurrentBenefitAge;
  Currency CurrentBenefitYOS;

  void Clear() { *this = TDBRetireAgeElgibilityOptions(); }
};

// Everything an eligibility result depends on.
struct TDBRetireElgibilitySet {
  int PlanID = -1;
  TDateTime DOB = 0;
  TDateTime DOE = 0;
  TDateTime RetireDate = 0;
  TRetireYOSMethod YOSMethod = rymDOE;
  TDateTime YOSDate = 0;
  double YOSThroughDate = 0;
  double AddQualifyingYOS = 0;
  struct THistoryItem {
    TDateTime Start = 0;
    TDateTime End = 0;
    double Percent = 0;
  };
  std::vector<THistoryItem> History;
  int Election = 0;
  int Method = 0;
  int SeparationStartAge = 0;
  int SeparationStartMonth = 0;
  TDateTime SeparationStartDate = 0;
  std::uint8_t SeparationStartBenefitStart = 0;
  int DelayStartAge = 0;
  int DelayStartMonth = 0;
  TDateTime DelayStartDate = 0;
  // Name and value text of each prompt that changes the retirement ages.
  std::vector<std::pair<std::string, std::string>> Prompts;
  TDBRetireAgeElgibilityOptions Options;

  // The inputs of the account as they are now.
  static TDBRetireElgibilitySet FromAccount(TDBAccount& aAccount);
  // The same read into this set, its lists and texts reused.
  void ReadAccount(TDBAccount& aAccount);
  bool SameInputs(const TDBRetireElgibilitySet& aOther) const;
  // The person's part: dates, service method and employment history.
  void ReadPerson(TRetirePersonBase& aPerson);
  bool SameHistory(const TDBRetireElgibilitySet& aOther) const;
  // Every field of the person's part equal.
  bool SamePerson(const TDBRetireElgibilitySet& aOther) const;
};

// A miss with more sets than this empties the cache.
inline constexpr int kMaxRetireElgibilitySets = 250;

class TDBRetireElgibility {
public:
  void AddValues(TDBAccount& aAccount, const TDBRetireAgeElgibilityOptions& aOptions);
  // Clears aOptions; true with the options of the newest matching set.
  bool FindValues(TDBAccount& aAccount, TDBRetireAgeElgibilityOptions& aOptions);
  void Reset() { FSets.clear(); }
  int Count() const { return static_cast<int>(FSets.size()); }

private:
  std::vector<TDBRetireElgibilitySet> FSets;
  // The inputs as last read by FindValues.
  TDBRetireElgibilitySet FNow;
};

}  // namespace kivu
