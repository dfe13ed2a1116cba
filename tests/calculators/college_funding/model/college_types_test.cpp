// The adviser's own college types in CollegeTypes: what is loaded, written
// and deleted.
#include <gtest/gtest.h>

#include "calculators/college_funding/model/college_setup.h"
#include "calculators/college_funding/model/college_types_table.h"
#include "db/schema/current_schema_template.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using test::CurrentSchemaFixture;

class CollegeTypesTable : public CurrentSchemaFixture {
protected:
  void Insert(int aID, const std::string& aName, double aCost) {
    auto tx = FDB->CreateTransaction(false);
    tx->StartTransaction();
    auto sql = FDB->CreateDSQL(tx.get(), "insert into CollegeTypes (CollegeType_Id, CollegeTypeName, Visible, AnnualCost) "
                                         "values (:Id, :Name, 'T', :Cost)");
    sql->ParamByName("Id").SetAsInteger(aID);
    sql->ParamByName("Name").SetAsString(aName);
    sql->ParamByName("Cost").SetAsDouble(aCost);
    sql->ExecSQL();
    sql.reset();
    tx->Commit();
  }
  std::int64_t Rows() { return Count("CollegeTypes", "CollegeType_Id > 100"); }
};

TEST_F(CollegeTypesTable, OnlyStoredUserTypesWithACostLoad) {
  Insert(150, "Trade School", 9000);
  Insert(151, "Withdrawn", -1);
  Insert(90, "Old Built-In", 5000);
  TCollegeSetup setup;
  LoadCollegeTypesTable(*FDB, setup.CollegeTypes());
  ASSERT_EQ(setup.CollegeTypes().Count(), 9);
  EXPECT_EQ(setup.CollegeTypes().Items(8).ID(), 150);
  EXPECT_EQ(setup.CollegeTypes().Items(8).Name(), "Trade School");
  EXPECT_EQ(setup.CollegeTypes().ExpenseByID(150), 9000.0);
  EXPECT_FALSE(setup.CollegeTypes().IDExists(151));
  EXPECT_FALSE(setup.CollegeTypes().IDExists(90));
}

TEST_F(CollegeTypesTable, ARemovedTypeIsDeletedAndANewOneInsertedButBuiltInsNeverWritten) {
  Insert(150, "Trade School", 9000);
  Insert(151, "Art School", 15000);
  TCollegeSetup setup;
  LoadCollegeTypesTable(*FDB, setup.CollegeTypes());
  TCollegeTypes& types = setup.CollegeTypes();
  types.Delete(types.Count() - 1);  // Art School
  types.Add(-1, "Music School", Currency(18000), false);
  types.GetByID(150)->SetAnnualCost(Currency(9500));
  SaveCollegeTypesTable(*FDB, types);
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(CellText("select count(*) from CollegeTypes where CollegeType_Id = 151"), "0");
  EXPECT_EQ(CellText("select AnnualCost from CollegeTypes where CollegeType_Id = 150"), "9500");
  EXPECT_EQ(CellText("select Visible from CollegeTypes where CollegeTypeName = 'Music School'"), "F");
  EXPECT_GT(types.Items(types.Count() - 1).ID(), 100);
  EXPECT_EQ(Count("CollegeTypes", "CollegeType_Id <= 100"), 0);
}

TEST_F(CollegeTypesTable, ATypeAddedElsewhereBetweenLoadAndSaveSurvives) {
  Insert(150, "Trade School", 9000);
  TCollegeSetup setup;
  LoadCollegeTypesTable(*FDB, setup.CollegeTypes());
  // Another adviser on the shared database adds a type meanwhile.
  Insert(160, "Nursing School", 14000);
  SaveCollegeTypesTable(*FDB, setup.CollegeTypes());
  EXPECT_EQ(CellText("select CollegeTypeName from CollegeTypes where CollegeType_Id = 160"), "Nursing School");
  EXPECT_EQ(Rows(), 2);
}

TEST_F(CollegeTypesTable, AListNeverLoadedDeletesNothing) {
  Insert(150, "Trade School", 9000);
  Insert(151, "Art School", 15000);
  TCollegeSetup setup;  // the database was not reachable when the settings loaded
  TMemIniFile ini;
  setup.LoadSettings(ini);
  ASSERT_EQ(setup.CollegeTypes().Count(), 8);
  SaveCollegeTypesTable(*FDB, setup.CollegeTypes());
  EXPECT_EQ(Rows(), 2);
}

TEST_F(CollegeTypesTable, AHiddenBuiltInTypeKeepsItsKeyAndItsCosts) {
  TCollegeSetup setup;
  TMemIniFile ini;
  ini.WriteBool("Colleges", "Visible_2", false);
  setup.LoadSettings(ini);
  const TCollegeType* hidden = setup.CollegeTypes().GetByID(2);
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->Visible());
  EXPECT_EQ(setup.CollegeTypes().ExpenseByID(2), 22690.0);
  TMemIniFile saved;
  setup.SaveSettings(saved);
  EXPECT_EQ(saved.ReadString("Colleges", "Visible_2", ""), "0");
}

}  // namespace
}  // namespace kivu
