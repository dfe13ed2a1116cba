// The client's TaxDeferralInfo row on a current-schema database.
#include "calculators/tax_deferral/record/tax_defer_dm.h"

#include <gtest/gtest.h>

#include "calculators/tax_deferral/model/tax_product_comparison.h"
#include "calculators/tax_deferral/record/tax_deferral_columns.h"
#include "db/access/db_access.h"
#include "db/schema/current_schema_template.h"

namespace kivu::test {
namespace {

class TaxDeferDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    for (int id : {1, 2})
      FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (" +
                          std::to_string(id) + ", 'C', 'Test', 'F')",
                      true);
  }
  std::int64_t Rows(int aClient) {
    return FDB->GetRecordCount(nullptr, "TaxDeferralInfo", "Client_Id=" + std::to_string(aClient));
  }
};

TEST_F(TaxDeferDMTest, ANewClientGetsTheDefaultsStoredOnlyWhenSaved) {
  TdmTaxDefer dm(*FDB);
  dm.LoadClient(1);
  EXPECT_TRUE(dm.DataChanged());
  EXPECT_EQ(Rows(1), 0);
  TTaxDeferralSetup setup;
  TTaxProductComparison calc(&setup);
  dm.ApplyTo(calc);
  EXPECT_EQ(calc.NumYears(), 25);
  EXPECT_EQ(calc.DepPerYear(), 12);
  EXPECT_DOUBLE_EQ(calc.DepValue(), 250);
  EXPECT_NEAR(calc.FinalYear().TaxFreeGrowth, 126804.19, 0.004);
  dm.SaveClient();
  EXPECT_FALSE(dm.DataChanged());
  EXPECT_EQ(Rows(1), 1);
}

TEST_F(TaxDeferDMTest, TwoClientsRowsStayApart) {
  TdmTaxDefer dm(*FDB);
  dm.LoadClient(1);
  dm.SaveClient();
  dm.LoadClient(2);
  dm.SourceDataset().FieldByName(tdcol::kDepositAmount).SetAsFloat(400);
  dm.SaveClient();
  dm.LoadClient(1);
  dm.SourceDataset().Edit();
  dm.SourceDataset().FieldByName(tdcol::kDepositAmount).SetAsFloat(111);
  dm.SaveClient();
  dm.LoadClient(2);
  EXPECT_DOUBLE_EQ(dm.SourceDataset().FieldByName(tdcol::kDepositAmount).AsFloat(), 400);
  dm.LoadClient(1);
  EXPECT_DOUBLE_EQ(dm.SourceDataset().FieldByName(tdcol::kDepositAmount).AsFloat(), 111);
  EXPECT_EQ(Rows(1), 1);
  EXPECT_EQ(Rows(2), 1);
}

TEST_F(TaxDeferDMTest, NullNumbersLoadAsZeroAndCountAsChanged) {
  FDB->ExecuteSQL("insert into TaxDeferralInfo (TAXDEFERRAL_ID, CLIENT_ID, DEPOSITTYPE_ID, DEPOSIT) values (7, 2, 1, 90)",
                  true);
  TdmTaxDefer dm(*FDB);
  dm.LoadClient(2);
  EXPECT_TRUE(dm.DataChanged());
  EXPECT_DOUBLE_EQ(dm.SourceDataset().FieldByName(tdcol::kDepositAmount).AsFloat(), 90);
  EXPECT_FALSE(dm.SourceDataset().FieldByName(tdcol::kRaises).IsNull());
  EXPECT_DOUBLE_EQ(dm.SourceDataset().FieldByName(tdcol::kRaises).AsFloat(), 0);
}

}  // namespace
}  // namespace kivu::test
