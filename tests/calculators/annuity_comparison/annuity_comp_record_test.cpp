// The client's annuity comparison record: its INI text read back, a stored
// payout method restored, damaged values brought into range, and two
// clients' rows kept apart on a current-schema database.
#include "calculators/annuity_comparison/model/annuity_comp_record.h"

#include <gtest/gtest.h>

#include "calculators/annuity_comparison/model/annuity_comp_dm.h"
#include "db/access/db_access.h"
#include "db/schema/current_schema_template.h"
#include "shared/rtl/exceptions.h"

namespace kivu::test {
namespace {

TAnnuityCompRecord Sample() {
  TAnnuityCompRecord r;
  r.Funds[0] = {"Annuity", {100000, 6, 20, 0, false}};
  r.Funds[1] = {"Bond Fund", {100000, 5.125, 20, 2500.5, true}};
  return r;
}

TEST(AnnuityCompRecord, TextReadsBackTheSameRecord) {
  const TAnnuityCompRecord r = Sample();
  EXPECT_EQ(TAnnuityCompRecord::FromText(r.ToText()), r);
  const TAnnuityCompRecord empty = TAnnuityCompRecord::FromText("");
  EXPECT_EQ(empty.Funds[0].Name, "Fund #1");
  EXPECT_EQ(empty.Funds[1].Name, "Fund #2");
  EXPECT_FALSE(empty.Funds[1].Inputs.InterestBearing);
}

TEST(AnnuityCompRecord, PayoutMethodAndRangesAsTheEditorsTakeThem) {
  const struct {
    const char* Method;
    bool InterestBearing;
  } methods[] = {{"0", false}, {"1", true}, {"2", false}, {"", false}, {"x", false}};
  for (const auto& m : methods) {
    const TAnnuityCompRecord r =
        TAnnuityCompRecord::FromText(std::string("[Fund2]\nPayoutMethod=") + m.Method + "\nRate=70\n");
    EXPECT_EQ(r.Funds[1].Inputs.InterestBearing, m.InterestBearing) << m.Method;
    // An interest rate tops at 12 %, an annuity rate at 50 per 1,000.
    EXPECT_EQ(r.Funds[1].Inputs.Rate, m.InterestBearing ? 12 : 50) << m.Method;
  }
  const TAnnuityCompRecord r = TAnnuityCompRecord::FromText(
      "[Fund1]\nName=" + std::string(40, 'n') + "\nValue=-3\nTerm=500\nFinalValue=1e300\n");
  EXPECT_EQ(r.Funds[0].Name.size(), kAnnuityCompMaxNameLength);
  EXPECT_EQ(r.Funds[0].Inputs.Value, 0);
  EXPECT_EQ(r.Funds[0].Inputs.Term, kAnnuityCompMaxTerm);
  EXPECT_EQ(r.Funds[0].Inputs.FinalValue, kAnnuityCompMaxFinalValue);
  EXPECT_THROW(TAnnuityCompRecord::FromText(std::string(kAnnuityCompMaxRecordText + 1, ' ')), EKIVUException);
}

class AnnCompDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    for (int id : {1, 2})
      FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (" +
                          std::to_string(id) + ", 'C', 'Test', 'F')",
                      true);
  }
  std::int64_t Rows(int aClient) {
    return FDB->GetRecordCount(nullptr, "AnnuityCompInfo", "Client_Id=" + std::to_string(aClient));
  }
};

// Each client's row is read and written by its key: another client's save
// never reaches it.
TEST_F(AnnCompDMTest, TwoClientsRowsStayApart) {
  TdmAnnComp dm(*FDB);
  EXPECT_EQ(dm.LoadClient(1), TAnnuityCompRecord());
  TAnnuityCompRecord first = Sample();
  dm.SaveClient(1, first);
  TAnnuityCompRecord second;
  second.Funds[0].Inputs.Value = 5000;
  dm.SaveClient(2, second);
  first.Funds[1].Inputs.Term = 15;
  dm.SaveClient(1, first);
  EXPECT_EQ(dm.LoadClient(1), first);
  EXPECT_EQ(dm.LoadClient(2), second);
  EXPECT_EQ(Rows(1), 1);
  EXPECT_EQ(Rows(2), 1);
}

}  // namespace
}  // namespace kivu::test
