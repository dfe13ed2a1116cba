// The stored elections of a person on a current-schema embedded database:
// the row made at first display with its defaults, the same person again,
// a failed creation tried again, and the dependents' rows.
#include "gap/fegli/data/fegli_data_dm.h"

#include <gtest/gtest.h>

#include "db/access/db_dataset.h"
#include "db/schema/current_schema_template.h"
#include "pension/federal/fegli.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

class FEGLIDataTest : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into ClientInfo (Client_Id, LastName) values (1, 'C')", true);
    AddPerson(11, 0);
    AddPerson(12, 1);
  }
  void AddPerson(int aID, int aType, int aClient = 1) {
    FDB->ExecuteSQL("insert into PersonInfo (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (" + std::to_string(aID) +
                        ", " + std::to_string(aClient) + ", " + std::to_string(aType) + ")",
                    true);
  }
  TFEGLIClass FModel;
};

TEST_F(FEGLIDataTest, FirstDisplayInsertsOneRowWithTheDefaultElections) {
  TdmFEGLIData dm(*FDB, &FModel);
  dm.LoadData(11);
  EXPECT_EQ(Count("FEGLIInfo"), 1);
  EXPECT_EQ(Count("FEGLIInfo", "Person_ID = 11"), 1);
  EXPECT_EQ(CellText("select Years from FEGLIInfo where Person_ID = 11"), "30");
  for (const char* f : {"BasicCoverage", "PostalEE", "OptionA", "OptionB", "OptionC"})
    EXPECT_EQ(CellText(std::string("select ") + f + " from FEGLIInfo where Person_ID = 11"), "F") << f;
  EXPECT_EQ(CellText("select OptionCSpouse from FEGLIInfo where Person_ID = 11"), "T");
  for (const char* f : {"OptionBMultiplier", "OptionCMultiplier", "OptionBAge65MultiReduce", "OptionCAge65MultiReduce"})
    EXPECT_EQ(CellText(std::string("select ") + f + " from FEGLIInfo where Person_ID = 11"), "1") << f;
  for (const char* f : {"OptionBAge65ReduceMethod", "OptionCAge65ReduceMethod", "BasicReduction"})
    EXPECT_EQ(CellText(std::string("select ") + f + " from FEGLIInfo where Person_ID = 11"), "0") << f;
  EXPECT_EQ(dm.dsqFEGLI().RecordCount(), 1);
  EXPECT_EQ(dm.dsqDependents().RecordCount(), 0);
}

TEST_F(FEGLIDataTest, TheSamePersonAgainPostsButDoesNotReopenAndASwitchPostsFirst) {
  TdmFEGLIData dm(*FDB, &FModel);
  dm.LoadData(11);
  dm.dsqFEGLI().Edit();
  dm.dsqFEGLI().FieldByName("YEARS").SetAsInteger(12);
  dm.LoadData(11);
  EXPECT_EQ(CellText("select Years from FEGLIInfo where Person_ID = 11"), "12");
  EXPECT_EQ(dm.dsqFEGLI().State(), dsBrowse);
  dm.dsqFEGLI().Edit();
  dm.dsqFEGLI().FieldByName("YEARS").SetAsInteger(14);
  dm.LoadData(12);
  EXPECT_EQ(CellText("select Years from FEGLIInfo where Person_ID = 11"), "14");
  // Only the shown person's row is among the rows.
  EXPECT_EQ(dm.dsqFEGLI().RecordCount(), 1);
  EXPECT_EQ(dm.dsqFEGLI().FieldByName("PERSON_ID").AsInteger(), 12);
  EXPECT_EQ(Count("FEGLIInfo"), 2);
}

TEST_F(FEGLIDataTest, AFailedCreationLeavesTheNextLoadAbleToMakeTheRow) {
  TdmFEGLIData dm(*FDB, &FModel);
  // No such person yet: the new row breaks the person key and is refused.
  EXPECT_ANY_THROW(dm.LoadData(13));
  EXPECT_EQ(dm.LastPersonID(), -1);
  EXPECT_EQ(Count("FEGLIInfo"), 0);
  FDB->ExecuteSQL("insert into ClientInfo (Client_Id, LastName) values (2, 'D')", true);
  AddPerson(13, 0, 2);
  dm.LoadData(13);
  EXPECT_EQ(Count("FEGLIInfo", "Person_ID = 13"), 1);
  ASSERT_EQ(dm.dsqFEGLI().RecordCount(), 1);
  dm.dsqFEGLI().Edit();
  dm.dsqFEGLI().FieldByName("YEARS").SetAsInteger(7);
  dm.SaveData();
  EXPECT_EQ(CellText("select Years from FEGLIInfo where Person_ID = 13"), "7");
}

TEST_F(FEGLIDataTest, DependentsGetTheirDefaultsAndGoWithTheirRow) {
  TdmFEGLIData dm(*FDB, &FModel);
  dm.LoadData(11);
  dm.AppendDependent();
  dm.AppendDependent();
  ASSERT_EQ(dm.dsqDependents().RecordCount(), 2);
  dm.dsqDependents().MoveTo(1);
  EXPECT_EQ(dm.dsqDependents().FieldByName("NAME").AsString(), "Dependent");
  EXPECT_EQ(dm.dsqDependents().FieldByName("DOB").AsDateTime(), EncodeDate(1980, 1, 1));
  EXPECT_FALSE(dm.dsqDependents().FieldByName("CONTINUE_22").AsBoolean());
  EXPECT_EQ(Count("FEGLIDependentInfo"), 2);
  dm.DeleteDependent(1);
  EXPECT_EQ(Count("FEGLIDependentInfo"), 1);
  dm.LoadData(12);
  EXPECT_EQ(dm.dsqDependents().RecordCount(), 0);
  FDB->ExecuteSQL("delete from PersonInfo where Person_ID = 11", true);
  EXPECT_EQ(Count("FEGLIInfo", "Person_ID = 11"), 0);
  EXPECT_EQ(Count("FEGLIDependentInfo"), 0);
}

}  // namespace
}  // namespace kivu
