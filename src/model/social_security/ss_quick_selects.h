#pragma once
// The notable scenarios among the generated ones: earliest and latest starts,
// highest and lowest lifetime income and present value, the filings at full
// retirement age. Each criterion walks the scenarios, keeps the best by its
// own comparison and tie-break, and tags its choice with its name and number.
#include <climits>
#include <memory>
#include <string>

#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "shared/owned_list.h"

namespace kivu {

enum TSSQuickSelectType : int {
  qstEarliest,
  qstEarlyClientLateSpouse,
  qstLateClientEarlySpouse,
  qstLatest,
  qstHighest,
  qstLowest,
  qstHighestReal,
  qstLowestReal,
  qstHighestInvestment,
  qstLowestInvestment,
  qstClientFRA,
  qstClientSpouseFRA
};
inline constexpr int kSSQuickSelectTypeCount = qstClientSpouseFRA + 1;
// "Earliest Start", "Highest Total Income", "Client FRA", …
const char* SSQuickSelectTagName(TSSQuickSelectType aType);

class TSSQuickSelectBase {
public:
  TSSQuickSelectBase() = default;
  virtual ~TSSQuickSelectBase() = default;
  TSSQuickSelectBase(const TSSQuickSelectBase&) = delete;
  TSSQuickSelectBase& operator=(const TSSQuickSelectBase&) = delete;
  virtual TSSQuickSelectType SelectType() const = 0;
  // True when the scenario at aIndex of aList replaces the current choice,
  // which it then becomes. The criteria compare the list's rows; only those
  // of present values read the scenario itself.
  virtual bool Compare(const TSSGenScenarios& aList, int aIndex) = 0;
  virtual bool RequiresSpouse() const { return false; }
  virtual bool AllowsSpouse() const { return true; }
  void ClearScenario();
  // After the walk of the list: the chosen scenario of aList, for the tags.
  void Resolve(const TSSGenScenarios& aList);
  // Tags the choice with this criterion's name and number.
  void UpdateScenarioTag();
  // The choice as Resolve found it.
  TSSScenario* Scenario() const { return FScenario; }
  // The choice's position in the list, -1 for none.
  int Tag() const { return FTag; }
  std::string TagName() const { return SSQuickSelectTagName(SelectType()); }

protected:
  // Makes the scenario at aIndex the current choice; criteria with state
  // remember its values.
  virtual void Take(const TSSGenScenarios& aList, int aIndex);
  bool HasChoice() const { return FTag >= 0; }
  // The current choice's row.
  const TSSScenarioRow& Best() const { return FBest; }

private:
  TSSScenario* FScenario = nullptr;
  int FTag = -1;
  TSSScenarioRow FBest;
};

// Earliest and latest starts: with a spouse both persons' first payments
// move together; a single scenario by its start. Ties: higher lifetime income.
class TSSQuickSelectEarliest : public TSSQuickSelectBase {
public:
  TSSQuickSelectType SelectType() const override { return qstEarliest; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;
};

class TSSQuickSelectLatest : public TSSQuickSelectBase {
public:
  TSSQuickSelectType SelectType() const override { return qstLatest; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;
};

// One person early and the other late, on the choice's remembered days.
// One partner's first payment as early as it goes and the other's as late:
// a scenario is taken when it moves both that way, or when it starts both on
// the same days with more lifetime income.
class TSSQuickSelectOppositeStarts : public TSSQuickSelectBase {
public:
  bool RequiresSpouse() const override { return true; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;

protected:
  void Take(const TSSGenScenarios& aList, int aIndex) override;
  explicit TSSQuickSelectOppositeStarts(bool aClientEarly)
      : FClientEarly(aClientEarly), FClientStart(aClientEarly ? INT_MAX : 0), FSpouseStart(aClientEarly ? 0 : INT_MAX) {}

private:
  bool FClientEarly;
  int FClientStart;
  int FSpouseStart;
};

class TSSQuickSelectEarlyClientLateSpouse : public TSSQuickSelectOppositeStarts {
public:
  TSSQuickSelectEarlyClientLateSpouse() : TSSQuickSelectOppositeStarts(true) {}
  TSSQuickSelectType SelectType() const override { return qstEarlyClientLateSpouse; }
};

class TSSQuickSelectLateClientEarlySpouse : public TSSQuickSelectOppositeStarts {
public:
  TSSQuickSelectLateClientEarlySpouse() : TSSQuickSelectOppositeStarts(false) {}
  TSSQuickSelectType SelectType() const override { return qstLateClientEarlySpouse; }
};

// Lifetime income and present value: strictly better replaces, so the
// first of equals stays.
class TSSQuickSelectHighest : public TSSQuickSelectBase {
public:
  TSSQuickSelectType SelectType() const override { return qstHighest; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;
};

class TSSQuickSelectLowest : public TSSQuickSelectBase {
public:
  TSSQuickSelectType SelectType() const override { return qstLowest; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;
};

class TSSQuickSelectHighestReal : public TSSQuickSelectBase {
public:
  TSSQuickSelectType SelectType() const override { return qstHighestReal; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;

private:
  double FBestValue = 0;  // the choice's present value
};

class TSSQuickSelectLowestReal : public TSSQuickSelectBase {
public:
  TSSQuickSelectType SelectType() const override { return qstLowestReal; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;

private:
  double FBestValue = 0;  // the choice's present value
};

class TSSQuickSelectHighestInvestment : public TSSQuickSelectHighestReal {
public:
  TSSQuickSelectType SelectType() const override { return qstHighestInvestment; }
};

class TSSQuickSelectLowestInvestment : public TSSQuickSelectLowestReal {
public:
  TSSQuickSelectType SelectType() const override { return qstLowestInvestment; }
};

// Filing exactly in the full-retirement month: the highest lifetime income
// among such; other scenarios are never taken.
class TSSQuickSelectClientFRA : public TSSQuickSelectBase {
public:
  TSSQuickSelectType SelectType() const override { return qstClientFRA; }
  bool AllowsSpouse() const override { return false; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;
  int DaysDiff() const { return FDaysDiff; }

protected:
  void Take(const TSSGenScenarios& aList, int aIndex) override;

private:
  int FDaysDiff = INT_MAX;
};

class TSSQuickSelectClientSpouseFRA : public TSSQuickSelectBase {
public:
  TSSQuickSelectType SelectType() const override { return qstClientSpouseFRA; }
  bool RequiresSpouse() const override { return true; }
  bool Compare(const TSSGenScenarios& aList, int aIndex) override;
};

class TSSQuickSelects : public TOwnedList<TSSQuickSelectBase> {
public:
  TSSQuickSelectBase* ByType(TSSQuickSelectType aType) const;
};

class TSSQuickSelectManager {
public:
  // The criteria in their order: Earliest, EarlyClientLateSpouse,
  // LateClientEarlySpouse, Latest, Lowest, Highest, HighestReal, LowestReal,
  // HighestInvestment, LowestInvestment, ClientSpouseFRA, ClientFRA.
  TSSQuickSelectManager();
  TSSQuickSelects& QuickSelects() { return FQSelects; }
  const TSSQuickSelects& QuickSelects() const { return FQSelects; }
  void ClearScenarios();
  // Each criterion's chosen scenario of aList, after the walk.
  void Resolve(const TSSGenScenarios& aList);
  // In list order, so a scenario chosen by several ends with the last one's name.
  void UpdateScenarioTags();
  TSSQuickSelectBase* GetQuickSelectByType(TSSQuickSelectType aType) const { return FQSelects.ByType(aType); }

private:
  TSSQuickSelects FQSelects;
};

}  // namespace kivu
