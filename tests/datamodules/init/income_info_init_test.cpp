// Defaults of new rows written through a statement and through a data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "db/access/sql_text.h"
#include "datamodules/init/income_info_init.h"
#include "init_fixture.h"

namespace kivu::test {
namespace {

using IncomeInfoInitTest = InitFixture;

TEST_F(IncomeInfoInitTest, AnInsertBuiltFromTheFieldsTakesTheDefaults) {
  CreateTable("KNOWNINCOMEINFO", TKnownIncomeInfoInit::Fields(), {"KNOWNSAVIGNS_NAME", "COMPOUNDGROWTH"});
  CreateTable("PAYCHECKFEDERALINFO", TPaycheckFederalInfoInit::Fields(),
              {"FEDSTATUSABBR", "INCLUDESPOUSEANNUAL", "INCLUDECLIENTANNUAL", "USEYTDVALUES", "CLIENTBLIND",
               "SPOUSEBLIND"});
  EXPECT_EQ(sqltext::SplitFields(TKnownIncomeInfoInit::Fields()).size(), 20u);
  EXPECT_EQ(sqltext::SplitFields(TPaycheckFederalInfoInit::Fields()).size(), 52u);

  auto tx = FDB->CreateTransaction(false);
  for (const auto& [table, fields, init] :
       {std::tuple{"KNOWNINCOMEINFO", TKnownIncomeInfoInit::Fields(), &TKnownIncomeInfoInit::Initialize},
        std::tuple{"PAYCHECKFEDERALINFO", TPaycheckFederalInfoInit::Fields(), &TPaycheckFederalInfoInit::Initialize}}) {
    auto ins = FDB->CreateDSQL(tx.get(), TDBAccess::BuildInsert(table, "ROW_ID," + fields));
    init(*ins);
    EXPECT_TRUE(ins->Prepared());
    ins->ParamByName("ROW_ID").SetAsInteger(1);
    ins->ExecSQL();
  }
  tx->Commit();
  EXPECT_EQ(Row("KNOWNINCOMEINFO", "KNOWNSAVIGNS_NAME, PAYPERYEAR, COMPOUNDGROWTH, SAVEPERCENT, PAYVALUE, REDUCEPERCENT"),
            "Unassinged|12|T|100|0|0");
  EXPECT_EQ(Row("PAYCHECKFEDERALINFO", "FEDSTATUSABBR, INCLUDESPOUSEANNUAL, INCLUDECLIENTANNUAL, USEYTDVALUES, "
                                       "FEDERALEXEMPTIONS, CLIENTANNUALSTATETAXES, CLIENTBLIND, SPOUSEBLIND, "
                                       "ADDINC_QUALIFIEDDIV"),
            "S|F|F|F|0|0|F|F|0");
}

TEST_F(IncomeInfoInitTest, AnAppendedRowTakesTheDefaultsAndUnknownNamesAreSkipped) {
  CreateTable("KNOWNINCOMEINFO", TKnownIncomeInfoInit::Fields(), {"KNOWNSAVIGNS_NAME", "COMPOUNDGROWTH"},
              "REDUCEPERCENT");
  auto tx = FDB->CreateTransaction(false);
  auto ds = FDB->CreateDataset(tx.get(), "KNOWNINCOMEINFO", "");
  ds->Open();
  ds->Append();
  TKnownIncomeInfoInit::Initialize(*ds);
  EXPECT_EQ(ds->FieldByName("KNOWNSAVIGNS_NAME").AsString(), "Unassinged");
  EXPECT_EQ(ds->FieldByName("PAYPERYEAR").AsInteger(), 12);
  ds->FieldByName("ROW_ID").SetAsInteger(1);
  ds->Post();
  tx->Commit();
  EXPECT_EQ(Row("KNOWNINCOMEINFO", "PAYPERYEAR, COMPOUNDGROWTH, GROWTHPRERETIRE"), "12|T|0");

  // Neither a statement nor a data set: nothing happens.
  EXPECT_EQ(TBaseDBInit::GetSetter(nullptr), nullptr);
  EXPECT_NO_THROW(TKnownIncomeInfoInit::Initialize(nullptr));
}

}  // namespace
}  // namespace kivu::test
