// A client's savings accounts, lump sums, known incomes and income annuities
// in the client database, on a copy of a current-schema database.
#include "datamodules/other_acts_dm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "datamodules/master_dm.h"
#include "datamodules/init/small_plan_library.h"
#include "db/schema/current_schema_template.h"
#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_act.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/person/test_person.h"
#include "model/contrib/custom_contrib_config.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

class OtherActsDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (2, 'Bob', 'Other', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (10, 1, 0)");
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    ASSERT_EQ(GetMasterDM().ClientID(), 1);
  }
  void TearDown() override {
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  // A savings row of client 1 with the values given (other columns null).
  void InsertSavings(int aID, int aCS, const std::string& aMore = {}, const std::string& aValues = {}) {
    Exec("insert into SAVINGSINFO (SAVINGS_ID, CLIENT_ID, CLIENTSPOUSE_ID, FUND_NAME" + aMore + ") values (" +
         std::to_string(aID) + ", 1, " + std::to_string(aCS) + ", 'Fund " + std::to_string(aID) + "'" + aValues + ")");
  }
  bool MonitorNames(const std::string& aWord) const {
    std::string upper = aWord;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    return std::any_of(MonitorLines.begin(), MonitorLines.end(), [&](std::string line) {
      std::transform(line.begin(), line.end(), line.begin(), ::toupper);
      return line.find(upper) != std::string::npos;
    });
  }

  TRetireActMgr FMgr;
  TTestPerson FClient{&FMgr, csClient, nullptr};
};

// What a savings account keeps, as one text to compare.
std::string SavingsText(const TSavingsAct& a) {
  const TCashContribDepositInc& inc = a.DepositIncrease();
  std::ostringstream out;
  out.precision(10);
  for (int y : a.SecureActDistYears()) out << y << ";";
  out << "|" << a.Name() << "|" << a.ClientSpouseID() << "|" << a.ActActive() << "|" << a.DepType() << "|"
      << a.DepPerYear() << "|" << a.Balance().Raw() << "|" << a.DepPercent() << "|" << a.DepDollar().Raw() << "|"
      << a.MaxActBalanceCOLA() << "|" << inc.Method() << "|" << inc.IncPercent() << "|" << inc.IncDollar().Raw()
      << "|" << inc.IncLimitMethod() << "|" << inc.IncYears() << "|" << inc.MaxIncValue() << "|"
      << inc.IncPercentage() << "|" << inc.HasMaxContrib() << "|" << inc.MaxContrib() << "|" << a.PreRetireInt()
      << "|" << a.PayoutROR() << "|" << a.StoredPayoutMethod() << "|" << a.StoredAnnuityReduceValue() << "|"
      << a.PayoutAssetAlloc() << "|" << a.PayoutTimeHorz() << "|" << a.DistStartMethod() << "|"
      << a.DistStartValue() << "|" << a.PayoutPercent() << "|" << a.TaxMethod() << "|" << a.TaxCostBasis().Raw()
      << "|" << a.TaxModel() << "|" << a.TaxDistModel() << "|" << a.TaxTierPriority() << "|" << a.TaxDistValue()
      << "|" << a.RMDMethod() << "|" << a.YearInherited() << "|" << a.DeceasedBirthYear() << "|"
      << a.SecureActDistStartMethod() << "|"
      << a.SecureActDistMethod() << "|" << a.HasTaxTransfer() << "|" << a.TaxTransferStartAge() << "|"
      << a.TaxTransferYears() << "|" << a.TaxTransferMethod() << "|" << a.TaxTransferDollar().Raw() << "|"
      << a.TaxTransferBracket() << "|" << a.TaxTransferPreTransIncrease() << "|" << a.TaxTransferTransIncrease()
      << "|" << a.TaxTransferTargetInternalName() << "|" << a.ChangeContrib() << "|" << a.SavingsActType() << "|"
      << a.CustomContribChanges().ChangeMethodID() << "|" << a.AssociatedRothAct() << "|" << a.PayoutDollar().Raw();
  return out.str();
}

void FillSavings(TSavingsAct& a) {
  a.SetClientSpouseID(csClient);
  a.SetName("Rainy Day");
  a.SetActActive(true);
  a.SetDepType(radmDollar);
  a.SetDepPerYear(26);
  a.SetBalance(Currency(12345.6789));
  a.SetDepDollar(Currency(250.25));
  a.SetMaxActBalanceCOLA(2.5);
  a.DepositIncrease().SetIncPercent(3.25);
  a.DepositIncrease().SetIncDollar(Currency(10.5));
  a.DepositIncrease().SetIncYears(7);
  a.DepositIncrease().SetHasMaxContrib(true);
  a.DepositIncrease().SetMaxContrib(9000);
  a.SetPreRetireInt(6.5);
  a.SetPayoutROR(4.25);
  a.SetDistStartValue(65);
  a.SetPayoutPercent(4);
  a.SetTaxCostBasis(Currency(1000.5));
  a.SetTaxDistValue(12);
  a.SetYearInherited(2019);
  a.SetDeceasedBirthYear(1944);
  a.SetSecureActDistYears({4, 0, 6});
  a.SetHasTaxTransfer(true);
  a.SetTaxTransferStartAge(66);
  a.SetTaxTransferYears(4);
  a.SetTaxTransferDollar(Currency(5000));
  a.SetTaxTransferBracket(22);
  a.SetTaxTransferPreTransIncrease(1.5);
  a.SetTaxTransferTransIncrease(2.5);
  a.SetTaxTransferTargetInternalName("TSavingsAct_99");
  a.SetChangeContrib(true);
  a.SetPayoutDollar(Currency(321.5));
}

TEST_F(OtherActsDMTest, FullSavingsSaveInsertsUnderANewKeyThenUpdatesAndLoadsBackEqual) {
  TdmOtherActs module(nullptr, false, FDB.get());
  TSavingsActs acts(&FMgr);
  TSavingsAct* act = acts.AddAccount(777);
  FillSavings(*act);
  module.UpdateFullSavingsAct(*act);
  ASSERT_NE(act->ActID(), 777);
  EXPECT_EQ(Count("SAVINGSINFO", "SAVINGS_ID=" + std::to_string(act->ActID()) + " and CLIENT_ID=1"), 1);
  EXPECT_EQ(CellText("select GEN_ID(GEN_SAVINGS_ID, 0) from RDB$DATABASE"), std::to_string(act->ActID()));

  act->SetName("Renamed");
  module.UpdateFullSavingsAct(*act);
  EXPECT_EQ(Count("SAVINGSINFO"), 1);

  TSavingsActs loaded(&FMgr);
  module.LoadFullSavingsActs(0, loaded);
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(SavingsText(*loaded[0]), SavingsText(*act));
  EXPECT_EQ(CellText("select HASTRANSFER from SAVINGSINFO"), "T");

  int addedID = 0;
  module.AddSavingsAct(0, acts, "Added", addedID);
  EXPECT_EQ(acts.ByActID(addedID)->Name(), "Added");
  EXPECT_EQ(CellText("select FUND_NAME from SAVINGSINFO where CLIENT_ID=1 and SAVINGS_ID=" + std::to_string(addedID)),
            "Added");
  // With the module not advanced nothing named the activity flag.
  EXPECT_FALSE(MonitorNames("ActActive"));
}

TEST_F(OtherActsDMTest, FullLoadReadsStoredFormsAsTheAccountExpects) {
  InsertSavings(1, 0, ", ACTACTIVE, YEARINHERITED, SECUREACTDISTYEARS, HASTRANSFER, DEPTYPE, DEPVALUE",
                ", 'F', 0, '3' || ascii_char(13) || ascii_char(10) || ascii_char(13) || ascii_char(10) || 'x' || "
                "ascii_char(13) || ascii_char(10) || '-1' || ascii_char(13) || ascii_char(10) || '7', 'F', 0, 12.5");
  InsertSavings(2, 1, ", ACTACTIVE, YEARINHERITED, HASTRANSFER, DEPTYPE, DEPVALUE, BALANCE",
                ", 'F', 2011, 'T', 1, 99.99996, 0.123456");
  MonitorLines.clear();
  TSavingsActs plain(&FMgr);
  TdmOtherActs(nullptr, false, FDB.get()).LoadFullSavingsActs(1, plain);
  ASSERT_EQ(plain.Count(), 2);
  TSavingsAct& first = *plain.ByActID(1);
  TSavingsAct& second = *plain.ByActID(2);
  EXPECT_TRUE(first.ActActive());  // not advanced: every account active
  EXPECT_TRUE(second.ActActive());
  EXPECT_EQ(first.YearInherited(), YearOf(Date()));
  EXPECT_EQ(second.YearInherited(), 2011);
  // Rows that hold no birth year of the deceased owner load it as not known.
  EXPECT_EQ(first.DeceasedBirthYear(), 0);
  EXPECT_EQ(second.DeceasedBirthYear(), 0);
  EXPECT_EQ(first.SecureActDistYears(), (std::vector<int>{3, 7}));
  EXPECT_FALSE(first.HasTaxTransfer());
  EXPECT_TRUE(second.HasTaxTransfer());
  EXPECT_DOUBLE_EQ(first.DepPercent(), 12.5);  // deposit type 0: a percent
  EXPECT_EQ(second.DepDollar(), Currency::FromRaw(1000000));  // dollars, to the ten-thousandth
  EXPECT_EQ(second.Balance(), Currency::FromRaw(1235));
  EXPECT_EQ(second.ClientSpouseID(), csSpouse);
  EXPECT_FALSE(MonitorNames("ActActive"));

  TSavingsActs advanced(&FMgr);
  TdmOtherActs(nullptr, true, FDB.get()).LoadFullSavingsActs(1, advanced);
  EXPECT_FALSE(advanced.ByActID(1)->ActActive());
}

// A row added in the short form keeps the new-row horizon, written as its
// years; an account saved in full writes the ordinal. Both load in full.
TEST_F(OtherActsDMTest, TheHorizonLoadsFromItsOrdinalOrItsYears) {
  const std::vector<std::pair<int, TRetirePayoutTimeHorizons>> stored{
      {0, rpth20Years}, {2, rpth30Years}, {3, rpth40Years},
      {20, rpth20Years}, {25, rpth25Years}, {30, rpth30Years}, {40, rpth40Years}};
  for (std::size_t i = 0; i < stored.size(); ++i)
    InsertSavings(static_cast<int>(i) + 101, 0, ", TIMEHORIZON_ID", ", " + std::to_string(stored[i].first));
  TdmOtherActs module(nullptr, false, FDB.get());
  TSavingsActs short_form(&FMgr);
  TSavingsAct* added = short_form.AddAccount(0);
  added->SetName("Short form");
  module.AddLiteSavingsAct(*added, true);

  TSavingsActs loaded(&FMgr);
  module.LoadFullSavingsActs(1, loaded);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(stored[i].first);
    ASSERT_NE(loaded.ByActID(static_cast<int>(i) + 101), nullptr);
    EXPECT_EQ(loaded.ByActID(static_cast<int>(i) + 101)->PayoutTimeHorz(), stored[i].second);
  }
  ASSERT_NE(loaded.ByActID(added->ActID()), nullptr);
  EXPECT_EQ(loaded.ByActID(added->ActID())->PayoutTimeHorz(), rpth40Years);
}

TEST_F(OtherActsDMTest, ShortFormSynchronisesOnePersonsRowsAndRoundTrips) {
  InsertSavings(1, 0);
  InsertSavings(2, 0);
  InsertSavings(3, 1);
  Exec("insert into SAVINGSINFO (SAVINGS_ID, CLIENT_ID, CLIENTSPOUSE_ID, FUND_NAME) values (4, 2, 0, 'Other')");
  TdmOtherActs module(nullptr, false, FDB.get());

  TSavingsActs client(&FMgr);
  module.LoadLiteSavingsActs(1, csClient, client);
  ASSERT_EQ(client.Count(), 2);
  client.DeleteAct(1);
  client[0]->SetBalance(Currency(42.5));
  TSavingsAct* added = client.AddAccount(0);
  added->SetName("New one");
  added->SetBalance(Currency(7));
  module.LiteUpdateDeleteSavingsActs(1, csClient, client);
  EXPECT_NE(added->ActID(), 0);

  TSavingsActs again(&FMgr);
  module.LoadLiteSavingsActs(1, csClient, again);
  ASSERT_EQ(again.Count(), 2);
  for (TSavingsAct* act : client) {
    TSavingsAct* back = again.ByActID(act->ActID());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), act->Name());
    EXPECT_EQ(back->Balance(), act->Balance());
    EXPECT_EQ(back->ClientSpouseID(), csClient);
  }

  TSavingsActs none(&FMgr);
  module.LiteUpdateDeleteSavingsActs(1, csClient, none);
  EXPECT_EQ(Count("SAVINGSINFO", "CLIENT_ID=1 and CLIENTSPOUSE_ID=0"), 0);
  EXPECT_EQ(Count("SAVINGSINFO", "CLIENT_ID=1 and CLIENTSPOUSE_ID=1"), 1);
  EXPECT_EQ(Count("SAVINGSINFO", "CLIENT_ID=2"), 1);
  EXPECT_FALSE(MonitorNames("ActActive"));
}

TEST_F(OtherActsDMTest, ScenarioAndContributionUpdatesWriteOnlyTheirColumns) {
  InsertSavings(5, 0, ", ACTACTIVE, DEPVALUE, BALANCE", ", 'T', 11, 500");
  TSavingsActs acts(&FMgr);
  TdmOtherActs(nullptr, true, FDB.get()).LoadFullSavingsActs(1, acts);
  TSavingsAct& act = *acts[0];
  act.SetActActive(false);
  act.SetDepType(radmMaximum);
  act.SetDepDollar(Currency(99));
  act.SetPayoutPercent(7);
  act.SetBalance(Currency(1));  // not a scenario column
  TdmOtherActs(nullptr, true, FDB.get()).SavingsActScenarioUpdate(act);
  EXPECT_EQ(CellText("select ACTACTIVE || '/' || DEPTYPE from SAVINGSINFO"), "F/2");
  EXPECT_EQ(std::stod(CellText("select PAYOUTPERCENT from SAVINGSINFO")), 7);
  EXPECT_EQ(std::stod(CellText("select DEPVALUE from SAVINGSINFO")), 11);  // kept for the maximum
  EXPECT_EQ(std::stod(CellText("select BALANCE from SAVINGSINFO")), 500);

  act.SetDepType(radmDollar);
  act.SetDepDollar(Currency(75.5));
  TdmOtherActs(nullptr, false, FDB.get()).UpdateContribValues(act);
  EXPECT_EQ(std::stod(CellText("select DEPVALUE from SAVINGSINFO")), 75.5);
  EXPECT_EQ(std::stod(CellText("select BALANCE from SAVINGSINFO")), 500);
}

TEST_F(OtherActsDMTest, IncomeAccountsRoundTripAndKnownIncomesWithoutSpouseBelongToTheClient) {
  TdmOtherActs module(nullptr, false, FDB.get());
  TLumpSumActs lumps(&FMgr);
  int lumpID = 0;
  module.AddLumpSumAct(0, lumps, "Inheritance", lumpID);
  TLumpSumAct& lump = *lumps[0];
  lump.SetDistValue(Currency(25000.1234));
  lump.SetGrowth(2.5);
  lump.SetTriggerValue(67);
  lump.SetMovePreRetireEventToStart(true);
  lump.SetTaxCostBasis(Currency(100));
  module.UpdateLumpSumAct(lump);

  TKnownIncomeActs incomes(&FMgr);
  int incomeID = 0;
  module.AddKnownIncomeAct(0, incomes, "Rental", incomeID);
  TKnownIncomeAct& income = *incomes[0];
  income.SetOwner(raoSpouse);
  income.SetPayValue(Currency(1500.5));
  income.SetGrowthPreRetire(2);
  income.SetCompoundGrowth(false);
  income.SetStartingValue(62.5);
  income.SetSavePercent(10);
  module.UpdateKnownIncomeAct(income);

  TLumpSumActs lumpsBack(&FMgr);
  module.LoadLumpSumActs(0, lumpsBack);
  ASSERT_EQ(lumpsBack.Count(), 1);
  EXPECT_EQ(lumpsBack[0]->ActID(), lumpID);
  EXPECT_EQ(lumpsBack[0]->Name(), "Inheritance");
  EXPECT_EQ(lumpsBack[0]->DistValue(), lump.DistValue());
  EXPECT_EQ(lumpsBack[0]->Growth(), 2.5);
  EXPECT_EQ(lumpsBack[0]->TriggerValue(), 67);
  EXPECT_TRUE(lumpsBack[0]->MovePreRetireEventToStart());
  EXPECT_EQ(lumpsBack[0]->TaxCostBasis(), Currency(100));

  TKnownIncomeActs withSpouse(&FMgr), withoutSpouse(&FMgr);
  module.LoadKnownIncomeActs(0, withSpouse, true);
  module.LoadKnownIncomeActs(0, withoutSpouse, false);
  ASSERT_EQ(withSpouse.Count(), 1);
  EXPECT_EQ(withSpouse[0]->Name(), "Rental");
  EXPECT_EQ(withSpouse[0]->Owner(), raoSpouse);
  EXPECT_EQ(withSpouse[0]->PayValue(), Currency(1500.5));
  EXPECT_FALSE(withSpouse[0]->CompoundGrowth());
  EXPECT_EQ(withSpouse[0]->StartingValue(), 62.5);
  EXPECT_EQ(withSpouse[0]->SavePercent(), 10);
  EXPECT_EQ(withoutSpouse[0]->Owner(), raoClient);
  EXPECT_EQ(CellText("select COMPOUNDGROWTH from KNOWNINCOMEINFO"), "F");

  module.DeleteLumpSumAct(lumpID);
  module.DeleteKnownIncomeAct(incomeID);
  EXPECT_EQ(Count("CASHINFUSIONINFO"), 0);
  EXPECT_EQ(Count("KNOWNINCOMEINFO"), 0);
}

TEST_F(OtherActsDMTest, AnAnnuityKeepsItsNameAndSettingsAndABrokenBlobLoadsDefaults) {
  TdmOtherActs module(nullptr, false, FDB.get());
  TRetireAnnuityIncomeActs annuities(&FMgr);
  int id = 0;
  module.AddAnnuityAct(0, annuities, "A&B=C \xC3\xA9t\xC3\xA9", id);
  TRetireAnnuityIncomeAct& act = *annuities[0];
  act.SetCurrBalance(Currency(80000.25));
  act.SetPayoutPercent(5.5);
  act.SetInitAccumRORDate(EncodeDate(2031, 2, 28));
  act.SetPayoutYears(15);
  module.UpdateAnnuityAct(act);

  TRetireAnnuityIncomeActs back(&FMgr);
  module.LoadAnnuityActs(0, back);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back[0]->Name(), "A&B=C \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(back[0]->CurrBalance(), Currency(80000.25));
  EXPECT_EQ(back[0]->PayoutPercent(), 5.5);
  EXPECT_EQ(back[0]->InitAccumRORDate(), EncodeDate(2031, 2, 28));
  EXPECT_EQ(back[0]->PayoutYears(), 15);

  Exec("update ANNUITYACTINFO set DATA = 'no [ini' || ascii_char(0) || 'here=== ]]' where ANNUITYACT_ID=" +
       std::to_string(id));
  TRetireAnnuityIncomeActs broken(&FMgr);
  module.LoadAnnuityActs(0, broken);
  ASSERT_EQ(broken.Count(), 1);
  TRetireAnnuityIncomeAct fresh(&FMgr, 1);
  EXPECT_EQ(broken[0]->PayoutYears(), fresh.PayoutYears());
  EXPECT_EQ(broken[0]->CurrBalance(), fresh.CurrBalance());
}

TEST_F(OtherActsDMTest, PickListsFollowTheKindsAskedFor) {
  InsertSavings(1, 0);
  Exec("insert into KNOWNINCOMEINFO (KNOWNINCOME_ID, CLIENT_ID, KNOWNSAVIGNS_NAME) values (5, 1, 'Pension')");
  Exec("insert into CASHINFUSIONINFO (CASHINFUSION_ID, CLIENT_ID, FUND_NAME) values (8, 1, 'Gift')");
  Exec("insert into CASHINFUSIONINFO (CASHINFUSION_ID, CLIENT_ID, FUND_NAME) values (9, 2, 'Not ours')");
  TdmOtherActs module(nullptr, false, FDB.get());

  TClientRetireActInfoList all;
  module.GetClientActNames(all, {});
  ASSERT_EQ(all.Count(), 3);
  EXPECT_EQ(all.Items(0).ActType(), rcatSavings);
  EXPECT_EQ(all.Items(1).ActType(), rcatKnownIncome);
  EXPECT_EQ(all.Items(1).Name(), "Pension");
  EXPECT_EQ(all.Items(2).ActType(), rcatLumpSum);
  EXPECT_EQ(all.Items(2).ID(), 8);

  TClientRetireActInfoList lumps;
  module.GetClientActNames(lumps, {rcatLumpSum});
  ASSERT_EQ(lumps.Count(), 1);
  EXPECT_EQ(lumps.Items(0).Name(), "Gift");
}

TEST_F(OtherActsDMTest, ADatabaseErrorCommitsNothingAndReachesTheCaller) {
  // A name longer than the column fails inside the internal transaction of
  // the add: neither the row nor a half-made account is left behind.
  TdmOtherActs module(nullptr, false, FDB.get());
  TRetireAnnuityIncomeActs annuities(&FMgr);
  int id = 0;
  EXPECT_THROW(module.AddAnnuityAct(0, annuities, std::string(200, 'x'), id), std::runtime_error);
  EXPECT_EQ(Count("ANNUITYACTINFO"), 0);
  EXPECT_EQ(annuities.Count(), 0);

  // With the caller's transaction the module neither commits nor rolls back.
  auto tx = FDB->CreateTransaction(false);
  tx->StartTransaction();
  TdmOtherActs shared(tx.get(), false, FDB.get());
  TLumpSumActs lumps(&FMgr);
  int lumpID = 0;
  shared.AddLumpSumAct(1, lumps, "Kept only if committed", lumpID);
  EXPECT_TRUE(tx->InTransaction());
  tx->Rollback();
  EXPECT_EQ(Count("CASHINFUSIONINFO"), 0);
}

}  // namespace
}  // namespace kivu::test
