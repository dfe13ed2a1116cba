#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accum/savings_acts.h"
#include "shared/ini_file.h"

namespace kivu::test {
namespace {

class RetireCalcsTest : public ::testing::Test, public TEngineHousehold {
protected:
  TTwoPortfolioProfile Profile;
};

TEST_F(RetireCalcsTest, ASingleHouseholdSpansTheClientsRetirement) {
  TRetirePersonBase& client = Calcs->Client();
  EXPECT_EQ(client.RetireDate(), D(2027, 6, 30));
  EXPECT_EQ(Calcs->RetireStartDate(), client.RetireDate());
  EXPECT_EQ(Calcs->BothRetiredDate(), client.RetireDate());
  EXPECT_EQ(Calcs->RetireEndDate(), client.RetireLifeExpectDate());
  EXPECT_EQ(Calcs->HighCS(), 0);
  EXPECT_EQ(Calcs->RetireMonthCount(), client.MonthsRetired() + 1);
}

TEST_F(RetireCalcsTest, NamesInUseAreNotUnique) {
  TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
  savings->SetName("Rainy Day");
  AddIncome(Currency(), "Pension");
  EXPECT_FALSE(Calcs->IsActNameUnique("shortfall"));
  EXPECT_FALSE(Calcs->IsActNameUnique("RAINY day"));
  EXPECT_FALSE(Calcs->IsActNameUnique("pension"));
  EXPECT_TRUE(Calcs->IsActNameUnique("College"));
}

TEST_F(RetireCalcsTest, DroppingTheSpouseHandsTheSpousesSavingsToTheClient) {
  AddSpouse();
  EXPECT_EQ(Calcs->HighCS(), 1);
  TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
  savings->SetClientSpouseID(csSpouse);
  Calcs->Calculate();
  ASSERT_FALSE(Calcs->Dirty());
  Calcs->SetHasSpouse(false);
  EXPECT_EQ(savings->ClientSpouseID(), csClient);
  EXPECT_TRUE(Calcs->Dirty());
  EXPECT_EQ(Calcs->HighCS(), 0);
}

// A data change (here the client's, which the household hears as every
// person's) invalidates every account of the run, and so does one made
// while they are being invalidated (an account's invalidation changing the
// data again), which collects the accounts apart from the change under way:
// each account is invalidated once by each change.
TEST_F(RetireCalcsTest, ADataChangeInvalidatesEveryAccountAlsoWhenAnInvalidationChangesTheDataAgain) {
  class TCountingAct : public TRecordingAct {
  public:
    using TRecordingAct::TRecordingAct;
    TRetireCalcs* Calcs = nullptr;
    int ChangesToMake = 0;
    int Invalidations = 0;
    void Invalidate() override {
      ++Invalidations;
      TRecordingAct::Invalidate();
      if (ChangesToMake > 0) {
        --ChangesToMake;
        Calcs->Client().OnChange()(&Calcs->Client());
      }
    }
  };
  std::vector<std::unique_ptr<TCountingAct>> acts;
  for (int i = 0; i < 5; ++i) {
    acts.push_back(std::make_unique<TCountingAct>(&Calcs->ActMgr(), &Calcs->Client()));
    acts.back()->SetName("Counted " + std::to_string(i));
    acts.back()->Calcs = Calcs.get();
  }
  // How many times a change invalidates each account.
  const auto invalidationsOfAChange = [&] {
    std::vector<int> counts;
    for (const auto& act : acts) counts.push_back(act->Invalidations);
    Calcs->Client().OnChange()(&Calcs->Client());
    for (size_t i = 0; i < acts.size(); ++i) counts[i] = acts[i]->Invalidations - counts[i];
    return counts;
  };
  EXPECT_EQ(invalidationsOfAChange(), std::vector<int>(acts.size(), 1));
  // The second account changes the data as it is invalidated, and again as
  // that change invalidates it: three changes, one inside the other.
  acts[1]->ChangesToMake = 2;
  EXPECT_EQ(invalidationsOfAChange(), std::vector<int>(acts.size(), 3));
  // A change after those collects and invalidates them all as before.
  EXPECT_EQ(invalidationsOfAChange(), std::vector<int>(acts.size(), 1));
  acts.clear();
}

TEST_F(RetireCalcsTest, TheGlidePathFactorCompoundsPieceByPiece) {
  Calcs->SetRiskProfile(&Profile);
  const TDateTime retire = Calcs->Client().RetireDate();
  struct TFactorCase {
    const char* Name;
    TDateTime Start, End;
    double Offset;
    double Expected;
  };
  const TFactorCase cases[] = {
      // 31 December splits a 365-day from a 366-day year; 4 years out both ends.
      {"across a year end", D(2023, 12, 15), D(2024, 1, 20), 1,
       std::pow(1.06, 16.0 / 365) * std::pow(1.06, 20.0 / 366)},
      // Six years out in March, five in September: the switch falls on 30 June.
      {"across the portfolio switch", D(2022, 3, 31), D(2022, 9, 30), 0,
       std::pow(1.07, 91.0 / 365) * std::pow(1.05, 92.0 / 365)},
      {"after retirement", D(2028, 1, 31), D(2028, 3, 31), 0, std::pow(1.04, 60.0 / 366)},
  };
  for (const TFactorCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_NEAR(Calcs->GetRiskProfileROR(nullptr, c.Offset, retire, c.End, c.Start), c.Expected, 1e-12);
  }
  // Through the risk-profile configuration, with the argument order it uses.
  EXPECT_NEAR(Calcs->ActMgr().RiskProfile().RetireROR(), 4, 1e-12);
}

TEST_F(RetireCalcsTest, YearsOutCountTheRetirementMonthAsOne) {
  Calcs->SetRiskProfile(&Profile);
  EXPECT_EQ(Calcs->PortfolioForDate(D(2027, 6, 10)), &Profile.Income);
  EXPECT_EQ(Calcs->PortfolioForDate(D(2027, 7, 10)), &Profile.Retired);
  EXPECT_EQ(Calcs->PortfolioForDate(D(2021, 6, 10)), &Profile.Growth);
  EXPECT_EQ(Calcs->GetPortfolioName(), "Income");
  EXPECT_EQ(Calcs->GetRiskProfileName(), "Two Step");
}

TEST_F(RetireCalcsTest, WithoutAProfileTheFactorIsRefused) {
  EXPECT_EQ(Calcs->GetPortfolioName(), "N/A");
  try {
    Calcs->GetRiskProfileROR(nullptr, 0, D(2027, 6, 30), D(2026, 6, 30), D(2026, 1, 31));
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Risk Profile not accessible. Quick Mode is not allowed.");
  }
  EXPECT_EQ(Calcs->ActMgr().RiskProfile().RetireROR(), 0);
}

TEST_F(RetireCalcsTest, AccountsAreNumberedSavingsThenKnownThenLumpSums) {
  TSavingsAct* s1 = Calcs->SavingsActs().AddAccount(1);
  TSavingsAct* s2 = Calcs->SavingsActs().AddAccount(2);
  TKnownIncomeAct* known = Calcs->KnownIncomeActs().AddAccount(3);
  TLumpSumAct* lump = Calcs->LumpSumActs().AddAccount(4);
  Calcs->SetAccountIndexes();
  EXPECT_EQ(s1->ActIndex() + s2->ActIndex(), 1);
  EXPECT_EQ(known->ActIndex(), 2);
  EXPECT_EQ(lump->ActIndex(), 3);
}

TEST_F(RetireCalcsTest, ListServices) {
  AddSpouse();
  TRecordingAct& mine = AddIncome(Currency(), "Pension");
  auto theirs = std::make_unique<TRecordingAct>(&Calcs->ActMgr(), &Calcs->Spouse());
  theirs->SetName("Annuity");
  TRetireAccounts list;
  list.AddRef(&mine);
  list.AddRef(theirs.get());
  mine.UpdateValues();
  theirs->UpdateValues();

  list.InvalidatePersonActs(csSpouse);
  EXPECT_FALSE(mine.Dirty());
  EXPECT_TRUE(theirs->Dirty());
  EXPECT_EQ(list.IndexOfName("ANNUITY"), 1);
  EXPECT_EQ(list.IndexOfName("Savings"), -1);
  EXPECT_EQ(list.ByActKey(theirs->InternalName()), theirs.get());
  EXPECT_EQ(list.ByActKey("TRecordingAct_999"), nullptr);
  EXPECT_FALSE(list.AnyHasRMDMoney());
  theirs->RMDMoney = true;
  EXPECT_TRUE(list.AnyHasRMDMoney());
  list.InvalidateAll();
  EXPECT_TRUE(mine.Dirty());
}

TEST_F(RetireCalcsTest, WithdrawalOrdersLiveWithTheProjection) {
  TRetireCalcs advanced(true, TestPersons());
  const struct {
    TRetireCalcs* Context;
    TRetireTaxMethod Method;
    TTaxWiseDistributionControl Dist;
    int Mode;
  } cases[] = {{Calcs.get(), rtmTaxWise, twdcActBracket, 0},
               {&advanced, rtmFlatTax, twdcActBracket, 0},
               {&advanced, rtmTaxWise, twdcActType, 1},
               {&advanced, rtmTaxWise, twdcActBracket, 2}};
  for (const auto& c : cases) {
    c.Context->Settings().SetTaxMethod(c.Method);
    c.Context->RetireValues().DistMgr().TaxWise.SetDistMethod(c.Dist);
    EXPECT_EQ(c.Context->GetTaxWiseDistMode(), c.Mode);
  }
  Calcs->Settings().SetTaxMethod(rtmNone);

  // Changing an order invalidates the accounts and runs the projection again.
  TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
  Values().MonthlyValues();
  ASSERT_FALSE(Values().Dirty());
  Values().DistMgr().TaxNeutral.SetOrder(2030, {savings->InternalName()});
  EXPECT_TRUE(Values().Dirty());
  EXPECT_TRUE(savings->Dirty());

  // The client's orders travel through the pension record's INI text.
  TMemIniFile ini;
  Calcs->SaveDistPriorityToINIFile(ini);
  advanced.LoadDistPriorityFromINIFile(ini);
  ASSERT_EQ(advanced.RetireValues().DistMgr().TaxNeutral.Years.Count(), 1);
  EXPECT_EQ(advanced.RetireValues().DistMgr().TaxNeutral.Years[0]->Acts, TActNames{savings->InternalName()});
}

TEST_F(RetireCalcsTest, HouseholdIncomeAddsPayBeforeRetirement) {
  Calcs->Client().SetPayrollIncome(Currency(5000));
  Calcs->Client().SetPayPerYear(12);
  EXPECT_EQ(Calcs->HouseholdIncomeForYear(2030), Currency());
  EXPECT_EQ(Calcs->HouseholdIncomeForYear(2026), Calcs->Client().AnnualIncomeForYear(2026));
}

}  // namespace
}  // namespace kivu::test
