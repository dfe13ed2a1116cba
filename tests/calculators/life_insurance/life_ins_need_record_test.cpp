// The life insurance record: its INI text (defaults, ranges, the fixed
// number form) and its row in LifeInsNeedInfo on a current-schema database.
#include "calculators/life_insurance/model/life_ins_need_record.h"

#include <gtest/gtest.h>

#include "calculators/life_insurance/model/life_insurance_needs.h"
#include "calculators/life_insurance/record/life_ins_need_dm.h"
#include "db/access/db_access.h"
#include "db/schema/current_schema_template.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu::test {
namespace {

TEST(LifeInsNeedRecord, AnEmptyTextGivesTheDefaults) {
  const TLifeInsNeedRecord r = TLifeInsNeedRecord::FromText("");
  EXPECT_DOUBLE_EQ(r.AfterTaxROR, 4.0);
  EXPECT_EQ(r.IncomeValue, Currency(60000));
  EXPECT_EQ(r.IncomeYears, 5);
  EXPECT_DOUBLE_EQ(r.AnnualIncInNeed, 3.0);
  EXPECT_EQ(r.AnnualCollegeIncrease, 7);
  EXPECT_TRUE(r.Children.empty());
  TLifeInsuranceNeedsCalculator calc;
  r.ApplyTo(calc);
  EXPECT_EQ(calc.TotalLifeInsNeeded(), Currency(294285.98));
}

TEST(LifeInsNeedRecord, NumbersAreWrittenInTheFixedFormAndOlderCommaFormsStillRead) {
  TLifeInsNeedRecord r;
  r.AfterTaxROR = 4.25;
  r.FuneralCosts = 12345.67;
  const std::string text = r.ToText();
  EXPECT_NE(text.find("AfterTaxROR=4.25"), std::string::npos) << text;
  EXPECT_NE(text.find("FuneralCosts=12345.67"), std::string::npos) << text;
  // A record stored under a comma decimal separator.
  const TLifeInsNeedRecord old =
      TLifeInsNeedRecord::FromText("[Config]\nAfterTaxROR=5,5\n[CostAtDeath]\nFuneralCosts=8000,25\n");
  EXPECT_DOUBLE_EQ(old.AfterTaxROR, 5.5);
  EXPECT_EQ(old.FuneralCosts, Currency(8000.25));
}

TEST(LifeInsNeedRecord, CountsAndChildValuesComeBackInRange) {
  ScopedFixedClock clock(EncodeDate(2026, 7, 1));
  const TLifeInsNeedRecord r = TLifeInsNeedRecord::FromText(
      "[Colleges]\nChlidCount=40\nAnnualInc=-3\n[Income]\nIncomeYears=500\n"
      "[College0]\nName=A very long child name indeed\nStartAge=3\nYears=44\nCost=5000000\nDOB=99999999\n"
      "[College1]\nName=child #3\nDOB=-5\n");
  ASSERT_EQ(r.Children.size(), 9u);
  EXPECT_EQ(r.AnnualCollegeIncrease, 0);
  EXPECT_EQ(r.IncomeYears, 99);
  EXPECT_EQ(r.Children[0].Name, "A very long child na");
  EXPECT_EQ(r.Children[0].StartAge, 10);
  EXPECT_EQ(r.Children[0].Years, 19);
  EXPECT_EQ(r.Children[0].Cost, Currency(999999));
  EXPECT_EQ(r.Children[0].DOB, EncodeDate(2026, 7, 1));   // no later than today
  EXPECT_EQ(r.Children[1].DOB, EncodeDate(1920, 1, 1));   // the first birth date
  // Missing names are "Child #n" from the child's own number up, skipping
  // the names in use ("child #3" of any case).
  EXPECT_EQ(r.Children[2].Name, "Child #4");
  EXPECT_EQ(r.Children[3].Name, "Child #5");
  EXPECT_EQ(r.Children[8].Name, "Child #10");  // 9 is taken by the eighth
}

TEST(LifeInsNeedRecord, AChildBornLastYearKeepsItsDate) {
  ScopedFixedClock clock(EncodeDate(2028, 3, 10));
  TLifeInsNeedRecord r;
  r.Children.push_back(DefaultChild({}, 1));
  r.Children[0].DOB = EncodeDate(2027, 5, 4);
  EXPECT_TRUE(IsValidChildDOB(EncodeDate(2027, 5, 4)));
  EXPECT_FALSE(IsValidChildDOB(EncodeDate(2028, 3, 11)));
  const TLifeInsNeedRecord back = TLifeInsNeedRecord::FromText(r.ToText());
  ASSERT_EQ(back.Children.size(), 1u);
  EXPECT_EQ(back.Children[0].DOB, EncodeDate(2027, 5, 4));
  EXPECT_EQ(back.Children[0].Name, "Child #1");
}

TEST(LifeInsNeedRecord, AnOversizedTextIsRefusedInTheProgramsWords) {
  const std::string huge(kLifeInsMaxRecordText + 1, 'x');
  try {
    TLifeInsNeedRecord::FromText(huge);
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "The client's life insurance record is too large to read; it was left as it is.");
  }
}

class LifeInsNeedDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    for (int id : {1, 2})
      FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (" +
                          std::to_string(id) + ", 'C', 'Test', 'F')",
                      true);
  }
  std::int64_t Rows(int aClient) {
    return FDB->GetRecordCount(nullptr, "LifeInsNeedInfo", "Client_Id=" + std::to_string(aClient));
  }
};

TEST_F(LifeInsNeedDMTest, EachSaveReplacesTheClientsOneRowAndLeavesOthersAlone) {
  TLifeInsNeedDM dm(*FDB);
  EXPECT_EQ(dm.LoadData(1), "");
  TLifeInsNeedRecord r;
  r.FuneralCosts = 9000;
  r.Children.push_back(DefaultChild({}, 1));
  r.Children[0].Cost = 20000;
  dm.SaveData(1, r.ToText());
  TLifeInsNeedRecord other;
  other.IncomeYears = 9;
  dm.SaveData(2, other.ToText());
  r.EstateTaxes = 100;
  dm.SaveData(1, r.ToText());
  EXPECT_EQ(Rows(1), 1);
  EXPECT_EQ(Rows(2), 1);
  const TLifeInsNeedRecord back = TLifeInsNeedRecord::FromText(dm.LoadData(1));
  EXPECT_EQ(back.FuneralCosts, Currency(9000));
  EXPECT_EQ(back.EstateTaxes, Currency(100));
  ASSERT_EQ(back.Children.size(), 1u);
  EXPECT_EQ(back.Children[0].Cost, Currency(20000));
  TLifeInsuranceNeedsCalculator a, b;
  r.ApplyTo(a);
  back.ApplyTo(b);
  EXPECT_EQ(a.TotalLifeInsNeeded(), b.TotalLifeInsNeeded());
  EXPECT_EQ(TLifeInsNeedRecord::FromText(dm.LoadData(2)).IncomeYears, 9);
}

}  // namespace
}  // namespace kivu::test
