// Data-aware editors over a PersonInfo row of a client database at the
// current schema: the row the input pages really edit.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "db/schema/current_schema_template.h"
#include "ui/data/db_field_data_set.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"

namespace kivu::test {
namespace {

class PersonInfoLinksTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'John', 'Smith', 'F')",
                    true);
    FDB->ExecuteSQL("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, FIRSTNAME, LASTNAME, DOB, "
                    "RETIREAGE, RETIREMONTH, ANNUALINCOME, RAISES, YOS, DBADDYOS, GENDER_ID) values "
                    "(10, 1, 0, 'John', 'Smith', '1970-03-15', 62, 6, 1234.5678, 2.5, 20, 1.5, 1)",
                    true);
    FTx = FDB->CreateTransaction(false);
    FDataSet = FDB->CreateDataset(FTx.get(), "PERSONINFO", "PERSON_ID = 10");
    FDataSet->Open();
  }
  void TearDown() override {
    FDataSet.reset();
    FTx.reset();
    DBFixture::TearDown();
  }

  std::unique_ptr<TDBTransaction> FTx;
  std::unique_ptr<TDBDataSet> FDataSet;
};

TEST_F(PersonInfoLinksTest, AValueIsWrittenOnlyWhenItDiffersFromTheStoredOne) {
  const struct {
    double Value;
    bool Writes;
  } cases[] = {{1234.56781, false}, {1234.57, true}};
  for (const auto& c : cases) {
    kui::DBFieldDataSet fields(*FDataSet);
    EXPECT_EQ(kui::WriteIfDiffers(fields, "AnnualIncome", c.Value), c.Writes) << c.Value;
    EXPECT_EQ(fields.state(), c.Writes ? kui::DataSetState::Edit : kui::DataSetState::Browse) << c.Value;
    if (c.Writes) {
      EXPECT_DOUBLE_EQ(fields.value(fields.fieldIndex("ANNUALINCOME")).toDouble(), c.Value);
      FDataSet->Cancel();
    }
  }
}

TEST_F(PersonInfoLinksTest, ReboundEditorsShowTheirNewColumns) {
  kui::DBFieldDataSet fields(*FDataSet);
  kui::CurrencyEdit income;
  kui::SpinEdit age, raises;
  QLineEdit name;
  kui::FieldLink incomeLink(&income, &fields, "ANNUALINCOME"), ageLink(&age, &fields, "RETIREAGE"),
      raisesLink(&raises, &fields, "RAISES"), nameLink(&name, &fields, "FIRSTNAME");
  EXPECT_DOUBLE_EQ(income.Value()->ToDouble(), 1234.5678);
  EXPECT_EQ(age.Value(), 62.0);
  EXPECT_EQ(name.text(), "John");

  incomeLink.rebind(&fields, "DBADDYOS");
  ageLink.rebind(&fields, "RETIREMONTH");
  raisesLink.rebind(&fields, "YOS");
  nameLink.rebind(&fields, "LASTNAME");
  EXPECT_DOUBLE_EQ(income.Value()->ToDouble(), 1.5);
  EXPECT_EQ(age.Value(), 6.0);
  EXPECT_EQ(raises.Value(), 20.0);
  EXPECT_EQ(name.text(), "Smith");
  for (kui::FieldLink* link : {&incomeLink, &ageLink, &raisesLink, &nameLink}) EXPECT_FALSE(link->store());
  EXPECT_EQ(fields.state(), kui::DataSetState::Browse);
}

}  // namespace
}  // namespace kivu::test
