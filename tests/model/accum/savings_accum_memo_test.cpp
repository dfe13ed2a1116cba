// A savings account prepared again for another projection run keeps its
// accumulation when nothing it reads has changed. Each case edits one input
// between two runs; the account's figures must then equal those of an
// account calculated afresh with the same inputs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/accounts/account_fixture.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/retire_fund_types.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

using test::D;

// Every row and total the accumulation leaves in an account.
struct TAccumFigures {
  std::vector<std::tuple<TDateTime, Currency, Currency, Currency, Currency>> Rows, Annual;
  Currency RetireBalance, YTDContrib;
  bool operator==(const TAccumFigures&) const = default;
};

TAccumFigures FiguresOf(TSavingsAct& aAct) {
  TAccumFigures f;
  for (const TPreRetireBalance* r : aAct.PreRetireValues().ItemizedValues())
    f.Rows.emplace_back(r->Date(), r->EEContrib(), r->Interest(), r->Balance(), r->TotalBalance());
  for (const TPreRetireBalance* r : aAct.PreRetireValues().AnnualValues())
    f.Annual.emplace_back(r->Date(), r->TotalContrib(), r->Interest(), r->Balance(), r->TotalBalance());
  f.RetireBalance = aAct.RetireBalance();
  f.YTDContrib = aAct.Limits().YTDTotalContrib();
  return f;
}

class SavingsAccumMemoTest : public test::Household, public ::testing::Test {
protected:
  TSavingsActs Acts{&Mgr};
  int NextID = 1;

  SavingsAccumMemoTest() {
    AddSpouse(D(1972, 2, 1), 63, 2, 92);
    for (TRetirePersonBase* p : {static_cast<TRetirePersonBase*>(Client.get()), static_cast<TRetirePersonBase*>(Spouse.get())}) {
      p->SetPayPerYear(12);
      p->SetRaises(3);
      p->SetPayrollIncome(Currency(6000));
    }
  }

  TSavingsAct& NewAct() {
    TSavingsAct& act = *Acts.AddAccount(NextID++);
    act.SetContribLimitClassID(RetireFunds().GetByType(dcftIRA)->ID());
    act.SetBalance(Currency(40000));
    act.SetDepType(radmPercentOfPay);
    act.SetDepPercent(6);
    act.SetDepPerYear(12);
    act.SetPreRetireInt(5);
    // Increases counted from today, so that the clock matters.
    act.DepositIncrease().SetMethod(sadimIncContribPercent);
    act.DepositIncrease().SetIncPercentage(2);
    act.DepositIncrease().SetIncYears(30);
    return act;
  }
  // Another run: the window invalidates every account first.
  static void Rerun(TSavingsAct& aAct) {
    aAct.Invalidate();
    aAct.Calculate();
  }
};

struct TEditCase {
  std::string Name;
  std::function<void(SavingsAccumMemoTest&, TSavingsAct&)> Edit;
  // Before the first run, when the account needs more than the defaults.
  std::function<void(TSavingsAct&)> Setup = [](TSavingsAct&) {};
};

TEST_F(SavingsAccumMemoTest, EveryEditedInputGivesTheFiguresOfAFreshCalculation) {
  const std::vector<TEditCase> cases = {
      {"account deposit", [](auto&, TSavingsAct& a) { a.SetDepPercent(9); }},
      {"account balance", [](auto&, TSavingsAct& a) { a.SetBalance(Currency(55000)); }},
      {"deposit increase (notifies no one)",
       [](auto&, TSavingsAct& a) { a.DepositIncrease().SetIncPercentage(4); }},
      {"limit record (notifies no one)",
       [](auto&, TSavingsAct& a) {
         a.Limits().SetCustomLimits(true);
         a.Limits().SetCustomizeEEContribLimit(true);
         a.Limits().SetCustomContribLimitYear(2025);
         a.Limits().SetCustomEELimit(Currency(1500));
       }},
      {"owner", [](auto&, TSavingsAct& a) { a.SetClientSpouseID(csSpouse); }},
      {"owner pay", [](auto& t, TSavingsAct&) { t.Client->SetPayrollIncome(Currency(8000)); }},
      // The spouse's account is listed with the client, whose edits tell it.
      {"spouse pay (the spouse does not tell the account)",
       [](auto& t, TSavingsAct&) { t.Spouse->SetPayrollIncome(Currency(9000)); },
       [](TSavingsAct& a) { a.SetClientSpouseID(csSpouse); }},
      {"owner raises", [](auto& t, TSavingsAct&) { t.Client->SetRaises(5); }},
      {"owner retirement", [](auto& t, TSavingsAct&) { t.Client->SetRetireAgeInt(62); }},
      {"owner birth date", [](auto& t, TSavingsAct&) { t.Client->SetDOB(D(1971, 3, 5)); }},
      {"default growth setting (notifies no one)",
       [](auto& t, TSavingsAct&) {
         t.Mgr.Settings().SetUseDefaultAccumROR(true);
         t.Mgr.Settings().SetDefaultAccumROR(2);
       }},
      {"today", [](auto&, TSavingsAct&) { SetClock([] { return D(2026, 9, 20) + 0.5; }); }},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSavingsAct& kept = NewAct();
    c.Setup(kept);
    kept.Calculate();
    const TAccumFigures before = FiguresOf(kept);
    Rerun(kept);
    ASSERT_EQ(FiguresOf(kept), before);  // nothing changed: the kept figures
    c.Edit(*this, kept);
    Rerun(kept);
    TSavingsAct& fresh = NewAct();
    c.Setup(fresh);
    c.Edit(*this, fresh);
    fresh.Calculate();
    EXPECT_EQ(FiguresOf(kept), FiguresOf(fresh));
    EXPECT_NE(FiguresOf(kept), before);  // the edit matters to the figures
    Rerun(kept);
    EXPECT_EQ(FiguresOf(kept), FiguresOf(fresh));
    Acts.Clear();
    Mgr.Settings().SetUseDefaultAccumROR(false);
    SetClock([] { return D(2025, 6, 15) + 0.5; });
    Client->SetPayrollIncome(Currency(6000));
    Spouse->SetPayrollIncome(Currency(6000));
    Client->SetRaises(3);
    Client->SetRetireAgeInt(65);
    Client->SetDOB(D(1970, 7, 15));
  }
}

// A kept accumulation puts the account's rows back as it gave them,
// whatever was written into them since the last run.
TEST_F(SavingsAccumMemoTest, RowsWrittenIntoBetweenRunsComeBackAsAccumulated) {
  using TRowEdit = std::function<void(TPreRetireValues&)>;
  const std::vector<std::pair<std::string, TRowEdit>> edits = {
      {"a balance", [](TPreRetireValues& v) { v.ItemizedValues().Items(3)->SetBalance(Currency(1)); }},
      {"the first row's contribution",
       [](TPreRetireValues& v) { v.ItemizedValues().Items(0)->SetEEContrib(Currency(2)); }},
      {"an extra value", [](TPreRetireValues& v) { v.ItemizedValues().Items(2)->SetExtraValue(Currency(7)); }},
      {"a transfer",
       [](TPreRetireValues& v) {
         v.ItemizedValues().Items(4)->Transfers().AddTransfer(1, 0, v.ItemizedValues().Items(4)->Date(), nullptr,
                                                             nullptr, Currency(5));
       }},
      {"a yearly balance", [](TPreRetireValues& v) { v.AnnualValues().Items(0)->SetBalance(Currency(1)); }},
      {"the last row dropped",
       [](TPreRetireValues& v) { v.ItemizedValues().Delete(v.ItemizedValues().Count() - 1); }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    TSavingsAct& act = NewAct();
    act.Calculate();
    const TAccumFigures before = FiguresOf(act);
    Rerun(act);
    ASSERT_EQ(FiguresOf(act), before);
    ASSERT_GT(act.PreRetireValues().ItemizedValues().Count(), 4);
    edit(act.PreRetireValues());
    Rerun(act);
    EXPECT_EQ(FiguresOf(act), before);
    for (const TPreRetireBalance* r : act.PreRetireValues().ItemizedValues()) {
      EXPECT_EQ(r->ExtraValue(), Currency());
      EXPECT_TRUE(r->Transfers().IsEmpty());
    }
    Acts.Clear();
  }
}

// A Roth account that a pre-tax account comes to name between two runs is
// not told of it: its calculation must still find the pair and give up its
// kept accumulation for the pair's, and take its own again once undone.
TEST_F(SavingsAccumMemoTest, APairMadeOrUndoneBetweenRunsGivesTheFiguresOfAFreshCalculation) {
  const auto account = [this](TDCRetireActTaxType aType) -> TSavingsAct& {
    TSavingsAct& act = NewAct();
    act.SetContribLimitClassID(RetireFunds().GetByType(dcft401k)->ID());
    act.SetSavingsActType(aType);
    act.SetDepPercent(30);  // the two together over the year's limit
    return act;
  };
  const auto run = [](TSavingsAct& aPreTax, TSavingsAct& aRoth) {
    aPreTax.Invalidate();
    aRoth.Invalidate();
    aRoth.Calculate();
    aPreTax.Calculate();
  };
  TSavingsAct& preTax = account(rattPreTax);
  TSavingsAct& roth = account(rattRoth);
  run(preTax, roth);
  const TAccumFigures alone = FiguresOf(roth);
  run(preTax, roth);
  ASSERT_EQ(FiguresOf(roth), alone);
  preTax.SetAssociatedRothAct(roth.UniqueName());
  run(preTax, roth);
  TSavingsAct& freshPreTax = account(rattPreTax);
  TSavingsAct& freshRoth = account(rattRoth);
  freshPreTax.SetAssociatedRothAct(freshRoth.UniqueName());
  run(freshPreTax, freshRoth);
  // The pair's contributions count against the pre-tax side's limit record;
  // the Roth side's own record is not the pair's and is left out.
  const auto paired = [](TSavingsAct& aRoth) {
    TAccumFigures f = FiguresOf(aRoth);
    f.YTDContrib = Currency();
    return f;
  };
  EXPECT_EQ(paired(roth), paired(freshRoth));
  EXPECT_EQ(FiguresOf(preTax), FiguresOf(freshPreTax));
  EXPECT_NE(FiguresOf(roth).Rows, alone.Rows);  // the pair matters to the figures
  preTax.SetAssociatedRothAct("");
  run(preTax, roth);
  EXPECT_EQ(FiguresOf(roth), alone);
}

}  // namespace
}  // namespace kivu
