#pragma once
// A savings account whose rate is edited part-way through a run: the
// projection loops grow its plain months themselves and must give way to
// its own steps from the edit on. Both loops' tests make the same edit
// once through the account's own steps and once through a run.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/accounts/month_harness.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/projection/act_retire_months.h"

namespace kivu::test {

struct TEditedRow {
  TDateTime Date;
  double Rate;
  Currency Interest, Balance;
};

inline std::vector<TEditedRow> EditedRowsOf(const TRetireAccount& aAct) {
  std::vector<TEditedRow> rows;
  for (const TActRetireMonth* r : aAct.MonthlyValues())
    rows.push_back({r->Date(), r->MonthlyRate(), r->Interest(), r->Balance()});
  return rows;
}

// aAct's rows from its own steps over the months of aFirst to aLast, aEdit
// made once in the first month ending on or after aEditOn.
inline std::vector<TEditedRow> OwnStepsEditedOn(TRetireActMgr& aMgr, TRetireAccount& aAct, TDateTime aFirst,
                                               TDateTime aLast, TDateTime aEditOn,
                                               const std::function<void()>& aEdit) {
  TMonthHarness harness(aMgr);
  harness.Add(aAct);
  bool edited = false;
  harness.SetOnMonth([&](TMonthHarness&, TRetireAccount&, const TRetireMonthPersonInfo& aMonth) {
    if (edited || aMonth.Date < aEditOn) return;
    edited = true;
    aEdit();
  });
  harness.Run(aFirst, aLast);
  return EditedRowsOf(aAct);
}

// A run's rows are its own steps' row by row; the edit cleared the rows,
// so that both start again after it.
inline void ExpectOwnStepsRows(const std::vector<TEditedRow>& aRun, const std::vector<TEditedRow>& aOwn,
                               TDateTime aEditOn) {
  ASSERT_GT(aOwn.size(), 150u);
  EXPECT_GT(aOwn.front().Date, aEditOn);
  ASSERT_EQ(aRun.size(), aOwn.size());
  for (size_t i = 0; i < aRun.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(aRun[i].Date, aOwn[i].Date);
    EXPECT_EQ(aRun[i].Rate, aOwn[i].Rate);
    EXPECT_EQ(aRun[i].Interest, aOwn[i].Interest);
    EXPECT_EQ(aRun[i].Balance, aOwn[i].Balance);
  }
}

// An account of a run that, when first asked on or after EditOn, makes
// Edit: an edit in the middle of the run.
template <class TBase>
class TEditingRequest : public TBase {
public:
  using TBase::TBase;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override {
    if (!Edited && aMonth.Date >= EditOn) {
      Edited = true;
      Edit();
    }
    return TBase::RequestFunds(aMonth, aPercentTaxable);
  }
  TDateTime EditOn = 0;
  std::function<void()> Edit;
  bool Edited = false;
};

}  // namespace kivu::test
