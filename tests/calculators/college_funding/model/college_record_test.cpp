// The client's college funding record on a current-schema client database.
#include <gtest/gtest.h>

#include "calculators/college_funding/model/college_funding_calc.h"
#include "calculators/college_funding/model/college_funding_dm.h"
#include "calculators/college_funding/model/college_record_text.h"
#include "calculators/college_funding/model/college_setup.h"
#include "db/schema/current_schema_template.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

using test::CurrentSchemaFixture;

class CollegeRecord : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    for (int id : {1, 2}) {
      auto tx = FDB->CreateTransaction(false);
      tx->StartTransaction();
      auto sql = FDB->CreateDSQL(tx.get(), "insert into ClientInfo (Client_Id, LastName) values (:Id, :Name)");
      sql->ParamByName("Id").SetAsInteger(id);
      sql->ParamByName("Name").SetAsString("Client " + std::to_string(id));
      sql->ExecSQL();
      sql.reset();
      tx->Commit();
    }
  }
  void StoreText(int aClientID, const std::string& aText) {
    auto tx = FDB->CreateTransaction(false);
    tx->StartTransaction();
    auto sql = FDB->CreateDSQL(tx.get(), "insert into CollegeInfo (College_Id, Client_Id, Data) values (:Id, :Client, :Data)");
    sql->ParamByName("Id").SetAsInteger(900 + aClientID);
    sql->ParamByName("Client").SetAsInteger(aClientID);
    sql->ParamByName("Data").SetAsString(aText);
    sql->ExecSQL();
    sql.reset();
    tx->Commit();
  }
  ScopedFixedClock clock{EncodeDate(2026, 1, 15)};
  TCollegeSetup setup;
};

TEST_F(CollegeRecord, AClientWithoutARecordGetsTheNewModelsValuesAndOneStudent) {
  TCollegeFundingCalc calc(&setup);
  LoadCollegeRecord(*FDB, 1, calc);
  EXPECT_EQ(calc.RateOfReturn(), 7.0);
  EXPECT_EQ(calc.COLA(), 0.0);
  EXPECT_EQ(calc.Balance(), Currency());
  EXPECT_EQ(calc.MonthlySavings(), Currency());
  EXPECT_EQ(calc.AnnIncMonthID(), 0);
  EXPECT_EQ(calc.ExpenseMethod(), cemAnnually);
  EXPECT_EQ(calc.CostConfig(), cfcoAverageValues);
  ASSERT_EQ(calc.Students().Count(), 1);
  EXPECT_EQ(calc.Students().Items(0).ID(), 1);
  EXPECT_EQ(calc.Students().Items(0).Name(), "Student Name");
}

TEST_F(CollegeRecord, ARecordMissingKeysGetsTheRecordDefaults) {
  StoreText(1, "[Main]\nCount=0\n");
  TCollegeFundingCalc calc(&setup);
  LoadCollegeRecord(*FDB, 1, calc);
  EXPECT_EQ(calc.RateOfReturn(), 8.0);
  EXPECT_EQ(calc.COLA(), 7.0);
  EXPECT_EQ(calc.AnnIncMonthID(), 8);  // September
  EXPECT_EQ(calc.Students().Count(), 1);
}

TEST_F(CollegeRecord, ARoundTripKeepsEveryValueAndNumbersTheStudents) {
  TCollegeFundingCalc calc(&setup);
  calc.CreateDefaults();
  calc.SetRateOfReturn(6.25);
  calc.SetCOLA(4.5);
  calc.SetCostConfig(cfcoCustomizeEach);
  calc.SetBalance(Currency(12345.67));
  calc.SetMonthlySavings(Currency(250.5));
  calc.SetAnnIncMonthlySavings(2.5);
  calc.SetAnnIncMonthID(3);
  calc.SetExpenseMethod(cemQuarterly3Quarters);
  TCollegeStudent& first = calc.Students().Items(0);
  first.SetName("Ann");
  first.SetDOB(EncodeDate(2015, 10, 3));
  first.SetEnrollmentDate(EncodeDate(2034, 9, 1));
  first.SetCostMethod(cfmManualEntry);
  first.SetAnnualCost(Currency(31000.25));
  first.SetPercentToPay(75.5);
  first.SetCurrentBalance(Currency(999.99));
  first.SetCollegeName("State U");
  first.SetEnrollmentYears(5);
  TCollegeStudent& second = calc.Students().CreateNewStudent(-1);
  second.SetName("Bob");
  second.SetCollegeTypeID(6);
  SaveCollegeRecord(*FDB, 1, calc);
  calc.SetBalance(Currency(1));
  SaveCollegeRecord(*FDB, 1, calc);  // the second save updates the same row
  EXPECT_EQ(Count("CollegeInfo", "Client_Id=1"), 1);
  calc.SetBalance(Currency(12345.67));
  SaveCollegeRecord(*FDB, 1, calc);

  TCollegeFundingCalc loaded(&setup);
  LoadCollegeRecord(*FDB, 1, loaded);
  EXPECT_EQ(loaded.RateOfReturn(), 6.25);
  EXPECT_EQ(loaded.COLA(), 4.5);
  EXPECT_EQ(loaded.CostConfig(), cfcoCustomizeEach);
  EXPECT_EQ(loaded.Balance(), Currency(12345.67));
  EXPECT_EQ(loaded.MonthlySavings(), Currency(250.5));
  EXPECT_EQ(loaded.AnnIncMonthlySavings(), 2.5);
  EXPECT_EQ(loaded.AnnIncMonthID(), 3);
  EXPECT_EQ(loaded.ExpenseMethod(), cemQuarterly3Quarters);
  ASSERT_EQ(loaded.Students().Count(), 2);
  const TCollegeStudent& ann = loaded.Students().Items(0);
  EXPECT_EQ(ann.ID(), 0);
  EXPECT_EQ(ann.Name(), "Ann");
  EXPECT_EQ(ann.DOB(), EncodeDate(2015, 10, 3));
  EXPECT_EQ(ann.EnrollmentDate(), EncodeDate(2034, 9, 1));
  EXPECT_EQ(ann.CostMethod(), cfmManualEntry);
  EXPECT_EQ(ann.AnnualCost(), Currency(31000.25));
  EXPECT_EQ(ann.PercentToPay(), 75.5);
  EXPECT_EQ(ann.CurrentBalance(), Currency(999.99));
  EXPECT_EQ(ann.CollegeName(), "State U");
  EXPECT_EQ(ann.EnrollmentYears(), 5);
  EXPECT_EQ(loaded.Students().Items(1).ID(), 1);
  EXPECT_EQ(loaded.Students().Items(1).Name(), "Bob");
  EXPECT_EQ(loaded.Students().Items(1).CollegeTypeID(), 6);
}

TEST_F(CollegeRecord, TheNextClientWithoutARecordInheritsNothing) {
  TCollegeFundingCalc calc(&setup);
  calc.CreateDefaults();
  calc.SetBalance(Currency(50000));
  calc.SetMonthlySavings(Currency(700));
  calc.SetCOLA(6);
  calc.SetExpenseMethod(cemMonthly);
  calc.SetAnnIncMonthID(5);
  SaveCollegeRecord(*FDB, 1, calc);
  LoadCollegeRecord(*FDB, 1, calc);
  ASSERT_EQ(calc.Balance(), Currency(50000));
  LoadCollegeRecord(*FDB, 2, calc);
  EXPECT_EQ(calc.Balance(), Currency());
  EXPECT_EQ(calc.MonthlySavings(), Currency());
  EXPECT_EQ(calc.COLA(), 0.0);
  EXPECT_EQ(calc.ExpenseMethod(), cemAnnually);
  EXPECT_EQ(calc.AnnIncMonthID(), 0);
}

TEST(CollegeRecordText, DamagedValuesReadAsDefaultsAndBoundsHold) {
  ScopedFixedClock clock(EncodeDate(2026, 1, 15));
  TCollegeSetup setup;
  TCollegeFundingCalc calc(&setup);
  LoadCollegeRecordText(calc, "[Main]\nCostConfig=9\nExpenseMethod=-3\nAnnIncMonth=14\nCount=100000\nRateOfReturn=nan\n"
                              "[Student0]\nCostMethod=5\nEnrollmentYears=1e300\nDOB=99999999\n");
  EXPECT_EQ(calc.CostConfig(), cfcoCustomizeEach);
  EXPECT_EQ(calc.ExpenseMethod(), cemAnnually);
  EXPECT_EQ(calc.AnnIncMonthID(), 0);
  EXPECT_EQ(calc.RateOfReturn(), 8.0);
  // A huge count reads only as many students as the text could hold.
  EXPECT_LE(calc.Students().Count(), 2);
  EXPECT_EQ(calc.Students().Items(0).CostMethod(), cfmAverageValues);
  EXPECT_EQ(calc.Students().Items(0).EnrollmentYears(), 100);
  calc.Calculate();  // bounded inputs calculate
  const std::string huge(kMaxCollegeRecordBytes + 1, 'x');
  calc.SetBalance(Currency(5));
  EXPECT_THROW(LoadCollegeRecordText(calc, huge), EKIVUException);
  EXPECT_EQ(calc.Balance(), Currency(5));  // nothing changed
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {
// A text marked as UTF-8 that still holds other bytes: its texts come back
// as valid UTF-8, and what is written reads back the same.
TEST(CollegeRecordText, TextsInAnotherEncodingReadBackTheSame) {
  ScopedFixedClock clock(EncodeDate(2026, 1, 15));
  TCollegeSetup setup;
  TCollegeFundingCalc calc(&setup);
  LoadCollegeRecordText(calc, "\xEF\xBB\xBF[Main]\nCount=1\n[Student0]\nName=Ren\xE9\nCollege=State\xC5\n");
  EXPECT_EQ(calc.Students().Items(0).Name(), "Ren\xC3\xA9");
  EXPECT_EQ(calc.Students().Items(0).CollegeName(), "State\xC3\x85");
  const std::string written = BuildCollegeRecordText(calc);
  TCollegeFundingCalc again(&setup);
  LoadCollegeRecordText(again, written);
  EXPECT_EQ(BuildCollegeRecordText(again), written);
}
}  // namespace
}  // namespace kivu
