// The client's lump-sum transfer record: its INI text read back, values a
// damaged text holds brought into range, and rows kept per client on a
// current-schema database.
#include "calculators/lump_sum_transfer/model/rollover_record.h"

#include <gtest/gtest.h>

#include "calculators/lump_sum_transfer/model/rollover_dm.h"
#include "db/access/db_access.h"
#include "db/schema/current_schema_template.h"
#include "shared/rtl/exceptions.h"

namespace kivu::test {
namespace {

TRolloverRecord Sample() {
  TRolloverRecord r;
  r.Inputs.NumberOfYears = 10;
  r.Inputs.DepPerYear = 4;
  r.Inputs.DepAmount = 250.5;
  r.Inputs.Accounts[0] = {"Old Annuity", 100000, 3.25, rbtNone, 0, 0, 30, 1.25};
  r.Inputs.Accounts[1] = {"New Annuity", 92750, 4.5, rbtPremium, 5.125, 7, 0, 0.5};
  r.SurrenderPercent1 = 7;
  r.SurrenderDollar1 = 250;
  return r;
}

TEST(RolloverRecord, TextReadsBackTheSameRecord) {
  const TRolloverRecord r = Sample();
  EXPECT_EQ(TRolloverRecord::FromText(r.ToText()), r);
}

TEST(RolloverRecord, AnEmptyTextGivesTheDefaults) {
  const TRolloverRecord r = TRolloverRecord::FromText("");
  EXPECT_EQ(r.Inputs.NumberOfYears, 25);
  EXPECT_EQ(r.Inputs.DepPerYear, 12);
  EXPECT_EQ(r.Inputs.Accounts[0].Name, "Fund #1");
  EXPECT_EQ(r.Inputs.Accounts[1].Name, "Fund #2");
  EXPECT_EQ(r.Inputs.Accounts[1].BonusType, rbtNone);
}

TEST(RolloverRecord, DamagedValuesComeIntoTheEditorsRanges) {
  const TRolloverRecord r = TRolloverRecord::FromText(
      "[Config]\nNumberOfYears=500\nDepPerYear=0\nDepAmount=-5\n"
      "[Account1]\nName=" + std::string(80, 'x') + "\nInterestRate=nan\nBonusType=9\nBonusValue=50\n"
      "[Account2]\nInterestRate=40\nBonusType=3\nBonusValue=5000000\nBonusTerm=8\nAnnualPercentFee=-1\n");
  EXPECT_EQ(r.Inputs.NumberOfYears, kRolloverMaxYears);
  EXPECT_EQ(r.Inputs.DepPerYear, 1);
  EXPECT_EQ(r.Inputs.DepAmount, 0);
  EXPECT_EQ(r.Inputs.Accounts[0].Name.size(), kRolloverMaxNameLength);
  EXPECT_EQ(r.Inputs.Accounts[0].InterestRate, 0);
  // A type above 3 counts as no bonus, whose value is 0.
  EXPECT_EQ(r.Inputs.Accounts[0].BonusType, rbtNone);
  EXPECT_EQ(r.Inputs.Accounts[0].BonusValue, 0);
  EXPECT_EQ(r.Inputs.Accounts[1].InterestRate, kRolloverMaxRate);
  // A dollar bonus has no term.
  EXPECT_EQ(r.Inputs.Accounts[1].BonusValue, 999999.99);
  EXPECT_EQ(r.Inputs.Accounts[1].BonusTerm, 0);
  EXPECT_EQ(r.Inputs.Accounts[1].AnnualPercentFee, 0);
}

TEST(RolloverRecord, ATooLongTextIsRefusedInTheProgramsWords) {
  try {
    TRolloverRecord::FromText(std::string(kRolloverMaxRecordText + 1, ';'));
    FAIL() << "a text beyond the limit was read";
  } catch (const EKIVUException& e) {
    EXPECT_NE(std::string(e.what()).find("lump sum transfer"), std::string::npos);
  }
}

class RolloverDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    for (int id : {1, 2})
      FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (" +
                          std::to_string(id) + ", 'C', 'Test', 'F')",
                      true);
  }
  std::int64_t Rows(int aClient) {
    return FDB->GetRecordCount(nullptr, "RolloverInfo", "Client_Id=" + std::to_string(aClient));
  }
};

TEST_F(RolloverDMTest, EachClientKeepsOneRowOfItsOwn) {
  TdmRollover dm(*FDB);
  EXPECT_EQ(dm.LoadClient(1), TRolloverRecord());
  TRolloverRecord first = Sample();
  dm.SaveClient(1, first);
  TRolloverRecord second;
  second.Inputs.DepAmount = 75;
  dm.SaveClient(2, second);
  first.Inputs.DepAmount = 111;
  dm.SaveClient(1, first);
  EXPECT_EQ(dm.LoadClient(1), first);
  EXPECT_EQ(dm.LoadClient(2), second);
  EXPECT_EQ(Rows(1), 1);
  EXPECT_EQ(Rows(2), 1);
}

}  // namespace
}  // namespace kivu::test
