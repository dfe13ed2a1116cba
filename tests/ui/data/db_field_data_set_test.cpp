// Data-aware editors over a client-database data set.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "db/access/db_fixture.h"
#include "ui/data/db_field_data_set.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"

namespace kivu::test {
namespace {

class DBFieldDataSetTest : public DBFixture {
protected:
  void SetUp() override {
    DBFixture::SetUp();
    FDB->Connect();
    ASSERT_TRUE(FDB->Connected()) << FDB->Error();
    FDB->ExecuteSQL("create table CLIENTINFO (CLIENT_ID integer not null primary key, FIRSTNAME varchar(20), "
                    "INCOME double precision, AGE integer, ACTIVE char(1), NOTES blob sub_type 1)",
                    true);
    FDB->ExecuteSQL("insert into CLIENTINFO values (1, 'Ann', 1000.5, 40, 'T', 'first')", true);
    FDB->ExecuteSQL("insert into CLIENTINFO values (2, 'Bob', null, 50, 'F', null)", true);
    FTx = FDB->CreateTransaction(false);
    FDataSet = FDB->CreateDataset(FTx.get(), "CLIENTINFO", "");
    FDataSet->Open();
  }
  void TearDown() override {
    FDataSet.reset();
    FTx.reset();
    DBFixture::TearDown();
  }

  std::string Stored(const std::string& aColumns) {
    auto c = FDB->CreateCursor(FTx.get(), "select " + aColumns + " from CLIENTINFO where CLIENT_ID=1");
    std::string text;
    c->Open();
    for (int i = 0; i < c->FieldCount(); ++i)
      text += (i ? "|" : "") + (c->Fields(i).IsNull() ? std::string("<null>") : c->Fields(i).AsString());
    return text;
  }

  std::unique_ptr<TDBTransaction> FTx;
  std::unique_ptr<TDBDataSet> FDataSet;
};

TEST_F(DBFieldDataSetTest, EditorsShowTheRowAndWriteOnlyChangedValuesBack) {
  kui::DBFieldDataSet fields(*FDataSet);
  fields.setFlagFields({"active"});
  QLineEdit name;
  kui::SpinEdit income, age;
  QCheckBox active;
  kui::FieldLink nameLink(&name, &fields, "FIRSTNAME"), incomeLink(&income, &fields, "income"),
      ageLink(&age, &fields, "AGE"), activeLink(&active, &fields, "ACTIVE");
  EXPECT_EQ(name.text(), "Ann");
  EXPECT_DOUBLE_EQ(income.Value().value(), 1000.5);
  EXPECT_TRUE(active.isChecked());

  // Nothing changed: nothing is written and the data set stays in browse state.
  for (kui::FieldLink* link : {&nameLink, &incomeLink, &ageLink, &activeLink}) EXPECT_FALSE(link->store());
  EXPECT_EQ(fields.state(), kui::DataSetState::Browse);

  name.setText("Anne");
  age.SetValue(41);
  active.setChecked(false);
  EXPECT_TRUE(nameLink.store());
  EXPECT_TRUE(ageLink.store());
  EXPECT_TRUE(activeLink.store());
  EXPECT_FALSE(incomeLink.store());
  EXPECT_EQ(fields.state(), kui::DataSetState::Edit);
  FDataSet->Post();
  EXPECT_EQ(Stored("FIRSTNAME, INCOME, AGE, ACTIVE"), "Anne|1000.5|41|F");
}

TEST_F(DBFieldDataSetTest, NullsBlobsMovesAndBadNumbers) {
  kui::DBFieldDataSet fields(*FDataSet);
  int changes = 0;
  fields.setOnChanged([&] { ++changes; });
  EXPECT_EQ(kui::BlobText(fields, "NOTES"), "first");
  EXPECT_TRUE(kui::WriteBlobText(fields, "NOTES", "second \xE2\x82\xAC"));
  fields.setValue(fields.fieldIndex("INCOME"), QVariant());
  EXPECT_THROW(fields.setValue(fields.fieldIndex("AGE"), QString("forty")), EKIVUException);
  FDataSet->Post();
  EXPECT_EQ(Stored("NOTES, INCOME, AGE"), "second \xE2\x82\xAC|<null>|40");

  changes = 0;
  FDataSet->Next();
  EXPECT_GT(changes, 0);
  EXPECT_TRUE(fields.value(fields.fieldIndex("INCOME")).isNull());
  EXPECT_EQ(fields.value(fields.fieldIndex("ACTIVE")).toString(), "F");  // not a declared flag: the text
  EXPECT_THROW(fields.fieldIndex("NOSUCHFIELD"), EKIVUException);
  FDataSet->Close();
  EXPECT_EQ(fields.state(), kui::DataSetState::Inactive);
}

}  // namespace
}  // namespace kivu::test
