// The stand-alone Pension Max calculator's row of a client on a copy of a
// current-schema database: the row made for a new client, the row chosen
// among duplicates, a save that changes nothing, a save that keeps the gap
// analysis's sections, and a save that fails.
#include "datamodules/pmax_data_dm.h"

#include <gtest/gtest.h>

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "shared/ini_file.h"

namespace kivu::test {
namespace {

class PMaxDataDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    FData = std::make_unique<TdmPMaxData>(FDB.get());
  }
  void TearDown() override {
    FData.reset();
    CurrentSchemaFixture::TearDown();
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  std::string Stored(int aPensionID) {
    return CellText("select SETTINGS from PENSIONINFO where PENSION_ID = " + std::to_string(aPensionID));
  }
  std::unique_ptr<TdmPMaxData> FData;
};

TEST_F(PMaxDataDMTest, AClientWithoutARowGetsOneWithTheDefaultsAndEmptySettings) {
  FData->LoadData(1);
  EXPECT_EQ(CellText("select count(*) from PENSIONINFO where CLIENT_ID = 1"), "1");
  const std::string id = CellText("select PENSION_ID from PENSIONINFO where CLIENT_ID = 1");
  EXPECT_NE(id, "<null>");
  // The key comes from the table's generator: the next row gets the next value.
  EXPECT_EQ(CellText("select gen_id(GEN_PENSION_ID, 0) from RDB$DATABASE"), id);
  EXPECT_EQ(CellText("select SETTINGS from PENSIONINFO where CLIENT_ID = 1"), "<null>");
  EXPECT_EQ(CellText("select MONTHSTOWAIT from PENSIONINFO where CLIENT_ID = 1"), "12");
  EXPECT_EQ(FData->Settings().SectionCount(), 0u);
  EXPECT_FALSE(FData->DataChanged());
  EXPECT_EQ(FData->dsqPension().Name, "dsqPension");
  // Opening again makes no second row.
  FData->LoadData(1);
  EXPECT_EQ(CellText("select count(*) from PENSIONINFO where CLIENT_ID = 1"), "1");
}

TEST_F(PMaxDataDMTest, AClientWithTwoRowsOpensTheLowestRowEveryTime) {
  Exec("insert into PENSIONINFO (PENSION_ID, CLIENT_ID, SETTINGS) values (9, 1, '[Row]\r\nId=9\r\n')");
  Exec("insert into PENSIONINFO (PENSION_ID, CLIENT_ID, SETTINGS) values (4, 1, '[Row]\r\nId=4\r\n')");
  for (int i = 0; i < 2; ++i) {
    TdmPMaxData data(FDB.get());
    data.LoadData(1);
    EXPECT_EQ(data.Settings().ReadString("Row", "Id", ""), "4");
  }
}

TEST_F(PMaxDataDMTest, SavingWithoutAChangeWritesAndPostsNothing) {
  Exec("insert into PENSIONINFO (PENSION_ID, CLIENT_ID, SETTINGS) values (5, 1, '[Mine]\r\nA=1\r\n')");
  Exec("update PENSIONINFO set UPDATED_DATETIME = '2000-01-01 00:00:00' where PENSION_ID = 5");
  const std::string stamp = CellText("select UPDATED_DATETIME from PENSIONINFO where PENSION_ID = 5");
  FData->LoadData(1);
  FData->SaveData();
  EXPECT_FALSE(FData->DataChanged());
  EXPECT_EQ(CellText("select UPDATED_DATETIME from PENSIONINFO where PENSION_ID = 5"), stamp);
  EXPECT_EQ(Stored(5), "[Mine]\r\nA=1\r\n");
}

TEST_F(PMaxDataDMTest, SavingKeepsEveryGapSectionAndReplacesOnlyItsOwn) {
  const std::string gap = "[GapOwn]\r\nA=  1  \r\n[TframePMaxLifeInsValues_0]\r\ncurCurrInsurance=1\r\n";
  Exec("insert into PENSIONINFO (PENSION_ID, CLIENT_ID, SETTINGS) values (5, 1, '" + gap +
       "[PMAX_Retirement]\r\nTaxBracket=30\r\n')");
  FData->LoadData(1);
  FData->Settings().WriteFloat("PMAX_Retirement", "TaxBracket", 25);
  // Meanwhile the gap analysis saved its sections.
  const std::string gapNow = "[GapOwn]\r\nA=  2  \r\n[TframePMaxLifeInsValues_0]\r\ncurCurrInsurance=250000\r\n";
  Exec("update PENSIONINFO set SETTINGS='" + gapNow + "[PMAX_Retirement]\r\nTaxBracket=30\r\n' where PENSION_ID=5");
  FData->SaveData();
  const std::string stored = Stored(5);
  EXPECT_EQ(stored.substr(0, gapNow.size()), gapNow);  // byte for byte
  TMemIniFile again;
  again.LoadFromText(stored);
  EXPECT_EQ(again.ReadFloat("PMAX_Retirement", "TaxBracket", 0), 25);
  EXPECT_FALSE(FData->DataChanged());
}

TEST_F(PMaxDataDMTest, AnEditOfTheRowIsAChangeUntilSavedAndAFailedSaveKeepsIt) {
  FData->LoadData(1);
  FData->dsqPension().Edit();
  FData->dsqPension().FieldByName("Inflation").SetAsFloat(2.5);
  EXPECT_TRUE(FData->DataChanged());
  FData->SaveData();
  EXPECT_FALSE(FData->DataChanged());
  EXPECT_EQ(CellText("select INFLATION from PENSIONINFO where CLIENT_ID = 1"), "2.5");

}

TEST_F(PMaxDataDMTest, AFailedSaveRollsBackAndLeavesTheChangePending) {
  // A column rule the save breaks.
  Exec("alter table PENSIONINFO add constraint CHK_PMAX_TEST check (SETTINGS is null)");
  Exec("insert into PENSIONINFO (PENSION_ID, CLIENT_ID) values (77, 1)");
  TdmPMaxData data(FDB.get());
  data.LoadData(1);
  data.dsqPension().Edit();
  data.dsqPension().FieldByName("Inflation").SetAsFloat(4);
  data.Settings().WriteString("PMAX_DBPlan", "UsePlanCalcs", "0");
  EXPECT_ANY_THROW(data.SaveData());
  EXPECT_TRUE(data.DataChanged());
  EXPECT_EQ(Stored(77), "<null>");
  EXPECT_EQ(CellText("select INFLATION from PENSIONINFO where PENSION_ID = 77"), "<null>");
}

}  // namespace
}  // namespace kivu::test
