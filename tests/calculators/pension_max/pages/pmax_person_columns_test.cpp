// The Pension Max inputs in a person's PersonInfo row of a current-schema
// database: what a new row starts with, a save read back, a save of
// unchanged values that writes nothing, and stored codes out of range.
#include "calculators/pension_max/pages/pmax_person_columns.h"

#include <gtest/gtest.h>

#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "datamodules/init/person_info_init.h"
#include "datamodules/init/small_plan_library.h"
#include "db/schema/current_schema_template.h"

namespace kivu::test {
namespace {

class PMaxPersonColumnsTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    // A new row's plan default comes from the plan library.
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')",
                    true);
    FRow = FDB->CreateDataset(nullptr, "PersonInfo", "Client_ID = :ClientID");
    FRow->SetParam("ClientID", 1);
    FRow->Open();
    FRow->Append();
    TPersonInfoInit::Initialize(*FRow);
    FRow->FieldByName("Person_Id").SetAsInteger(10);
    FRow->FieldByName("Client_ID").SetAsInteger(1);
    FRow->FieldByName("Person_Type_ID").SetAsInteger(0);
    FRow->Post();
  }
  void TearDown() override {
    FRow.reset();
    CurrentSchemaFixture::TearDown();
  }
  void Reopen() {
    FRow->Close();
    FRow->Open();
  }
  std::unique_ptr<TDBDataSet> FRow;
};

TEST_F(PMaxPersonColumnsTest, ANewRowStartsWithTheDefaults) {
  const TPMaxStoredValues v = ReadPMaxStoredValues(*FRow);
  EXPECT_EQ(v.PayoutMethod, pmmpmAnnuitizeDollarPerMonth);
  EXPECT_DOUBLE_EQ(v.PayoutRate, 5);
  EXPECT_DOUBLE_EQ(v.SideFundRate, 5);
  EXPECT_EQ(v.FinalBalance, Currency(100000));
  EXPECT_DOUBLE_EQ(v.TaxBracket, 25);
}

TEST_F(PMaxPersonColumnsTest, SavedValuesReadBackAndUnchangedOnesWriteNothing) {
  TPMaxStoredValues v;
  v.PrimaryIdx = 0;
  v.DetailIdx = 2;
  v.PayoutMethod = pmmpmInterest;
  v.PayoutRate = 4.5;
  v.SideFundRate = 3.25;
  v.FinalBalance = Currency(75000);
  v.TaxBracket = 22;
  v.SpouseLifeExpectMethod = lemAge;
  v.SpouseLifeExpectValue = Currency(93);
  EXPECT_TRUE(WritePMaxStoredValues(*FRow, v));
  FRow->Post();
  Reopen();
  const TPMaxStoredValues back = ReadPMaxStoredValues(*FRow);
  EXPECT_EQ(back.DetailIdx, 2);
  EXPECT_EQ(back.PayoutMethod, pmmpmInterest);
  EXPECT_DOUBLE_EQ(back.PayoutRate, 4.5);
  EXPECT_DOUBLE_EQ(back.SideFundRate, 3.25);
  EXPECT_EQ(back.FinalBalance, Currency(75000));
  EXPECT_DOUBLE_EQ(back.TaxBracket, 22);
  EXPECT_EQ(back.SpouseLifeExpectMethod, lemAge);
  EXPECT_EQ(back.SpouseLifeExpectValue, Currency(93));
  EXPECT_FALSE(WritePMaxStoredValues(*FRow, back));
  EXPECT_NE(FRow->State(), TDataSetState::dsEdit);
}

TEST_F(PMaxPersonColumnsTest, StoredCodesOutsideTheirRangesReadAsTheirFirstValue) {
  struct Case {
    int Stored;
    TPM_ManualPayoutMethod Read;
  };
  // An annuity product is calculated as percent per year and reads so.
  for (const Case& c : {Case{7, pmmpmAnnuitizeDollarPerMonth}, Case{-1, pmmpmAnnuitizeDollarPerMonth},
                        Case{3, pmmpmAnnuitizePercentPerYear}, Case{1, pmmpmInterest}}) {
    FDB->ExecuteSQL("update PERSONINFO set PM_PAYOUTMETHOD_ID=" + std::to_string(c.Stored) +
                        ", SPOUSE_LIFEEXPECTMETHOD=9 where PERSON_ID=10",
                    true);
    Reopen();
    const TPMaxStoredValues v = ReadPMaxStoredValues(*FRow);
    EXPECT_EQ(v.PayoutMethod, c.Read) << c.Stored;
    EXPECT_EQ(v.SpouseLifeExpectMethod, lemIRSTables);
  }
}

}  // namespace
}  // namespace kivu::test
