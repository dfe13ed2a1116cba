// The calculator's model inputs and the figures OPM publishes for them
// (premium rates in force since the first pay period on or after
// 1 October 2021: Basic $0.16 a pay period per $1,000 of the Basic
// insurance amount; Option B at 60 to 64 $0.40 per $1,000; the Basic
// amount is pay rounded up to the next $1,000 plus $2,000, doubled to 35
// and falling by a tenth a year to 45).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "db/access/db_dataset.h"
#include "db/schema/current_schema_template.h"
#include "gap/fegli/data/fegli_data_dm.h"
#include "gap/fegli/data/fegli_inputs.h"
#include "pension/federal/fegli.h"
#include "pension/federal/fegli_codes.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

// A person of the given whole age today, paid $2,500 every two weeks,
// retiring at 67.
TFEGLIClass Employee(int aAge) {
  TFEGLIClass m;
  // Half way through that year of age, so the first pay period is in it too.
  m.DOB = std::trunc(Date() - (aAge + 0.5) * 365.25);
  m.RetireAgeInt = 67;
  m.RetireMonth = 1;
  m.Salary = Currency(2500.0);
  m.PayPerYear = 26;
  m.YearsAfterRetire = 5;
  m.BasicCoverage = true;
  m.BasicAge65Reduction = brNone;
  m.OptionBMultiplier = 0;
  m.OptionCMultiplier = 0;
  return m;
}

TEST(FEGLIFigures, BasicOnSixtyFiveThousandCostsTenSeventyTwoAPayPeriod) {
  TFEGLIClass m = Employee(50);
  m.Calculate();
  ASSERT_TRUE(m.ErrorMsgs().empty());
  EXPECT_EQ(m.CurrentBiWeekly().Basic, Currency(10.72));
  EXPECT_EQ(m.CurrentMonthly().Basic, Currency(23.23));
  // Past 45 the Basic amount itself: 65,000 + 2,000.
  EXPECT_EQ(m.Paychecks().front().BasicCoverage, Currency(67000.0));
  TFEGLIClass postal = Employee(50);
  postal.PostalEmployee = true;
  postal.Calculate();
  EXPECT_EQ(postal.CurrentBiWeekly().Basic, Currency());
}

TEST(FEGLIFigures, TheExtraBenefitDoublesToThirtyFiveAndIsOneAndAHalfAtForty) {
  const struct {
    int Age;
    double Coverage;
  } cases[] = {{35, 134000}, {40, 100500}};
  for (const auto& c : cases) {
    TFEGLIClass m = Employee(c.Age);
    m.Calculate();
    ASSERT_FALSE(m.Paychecks().empty());
    EXPECT_EQ(m.Paychecks().front().BasicCoverage, Currency(c.Coverage)) << c.Age;
  }
}

TEST(FEGLIFigures, OptionBOnceAtSixtyTwoCostsTwentySixDollars) {
  TFEGLIClass m = Employee(62);
  m.OptionBCoverage = true;
  m.OptionBMultiplier = 1;
  m.Calculate();
  EXPECT_EQ(m.CurrentBiWeekly().OptionB, Currency(26.0));
}

TEST(FEGLIFigures, AMonthlyCostIsTheYearsPremiumOverTwelveToCents) {
  EXPECT_EQ(FEGLIMonthlyOf(Currency(1000.0)), Currency(83.33));
  EXPECT_EQ(FEGLIMonthlyOf(Currency(0.30)), Currency(0.02));  // 0.025: the tie goes to even
}

TEST(FEGLIFigures, TheReduceCountFollowsTheMethodAndTheMultiple) {
  EXPECT_EQ(FEGLIReduceCount(fmrAll, 3, 1), 3);
  EXPECT_EQ(FEGLIReduceCount(fmrPartial, 3, 3), 3);
  EXPECT_EQ(FEGLIReduceCount(fmrPartial, 3, 0), 0);
  EXPECT_EQ(FEGLIReduceCount(fmrPartial, 2, 3), 2);
  EXPECT_EQ(FEGLIReduceCount(fmrNone, 4, 1), 4);
}

class FEGLIRowTest : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into ClientInfo (Client_Id, LastName) values (1, 'C')", true);
    FDB->ExecuteSQL("insert into PersonInfo (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (11, 1, 0)", true);
    FDM = std::make_unique<TdmFEGLIData>(*FDB, &FModel);
    FDM->LoadData(11);
  }
  TDBDataSet& Row() { return FDM->dsqFEGLI(); }
  void Apply(const char* aCode) {
    const TFEGLICode* code = FindFEGLICode(aCode);
    ASSERT_NE(code, nullptr) << aCode;
    ApplyFEGLICode(Row(), *code);
    FDM->PostPending(Row());
  }
  TFEGLIClass FModel;
  std::unique_ptr<TdmFEGLIData> FDM;
};

TEST_F(FEGLIRowTest, ACodeSetsTheCoverageOnlyAndLeavesTheRest) {
  Row().Edit();
  Row().FieldByName("POSTALEE").SetAsBoolean(true);
  Row().FieldByName("OPTIONCSPOUSE").SetAsBoolean(false);
  Row().FieldByName("BASICREDUCTION").SetAsInteger(2);
  Row().FieldByName("OPTIONBAGE65REDUCEMETHOD").SetAsInteger(1);
  FDM->PostPending(Row());
  FDM->AppendDependent();
  Apply("Z5");
  EXPECT_TRUE(Row().FieldByName("BASICCOVERAGE").AsBoolean());
  EXPECT_TRUE(Row().FieldByName("OPTIONA").AsBoolean());
  EXPECT_EQ(Row().FieldByName("OPTIONBMULTIPLIER").AsInteger(), 5);
  EXPECT_EQ(Row().FieldByName("OPTIONCMULTIPLIER").AsInteger(), 5);
  for (const char* code : {"B0", "A0", "A1"}) {
    Apply("Z5");
    Apply(code);
    for (const char* f : {"BASICCOVERAGE", "OPTIONA", "OPTIONB", "OPTIONC"})
      EXPECT_FALSE(Row().FieldByName(f).AsBoolean()) << code << " " << f;
    EXPECT_EQ(Row().FieldByName("OPTIONBMULTIPLIER").AsInteger(), 0) << code;
    EXPECT_EQ(Row().FieldByName("OPTIONCMULTIPLIER").AsInteger(), 0) << code;
  }
  Apply("C0");
  EXPECT_TRUE(Row().FieldByName("BASICCOVERAGE").AsBoolean());
  EXPECT_FALSE(Row().FieldByName("OPTIONB").AsBoolean());
  EXPECT_EQ(Row().FieldByName("OPTIONBMULTIPLIER").AsInteger(), 0);
  // Never touched by a code.
  EXPECT_TRUE(Row().FieldByName("POSTALEE").AsBoolean());
  EXPECT_FALSE(Row().FieldByName("OPTIONCSPOUSE").AsBoolean());
  EXPECT_EQ(Row().FieldByName("BASICREDUCTION").AsInteger(), 2);
  EXPECT_EQ(Row().FieldByName("OPTIONBAGE65REDUCEMETHOD").AsInteger(), 1);
  EXPECT_EQ(FDM->dsqDependents().RecordCount(), 1);
  EXPECT_EQ(CellText("select BasicReduction from FEGLIInfo where Person_ID = 11"), "2");
}

TEST_F(FEGLIRowTest, OptionBTickedAfterACodeWithoutItInsuresOnceThePay) {
  Apply("C0");
  Row().Edit();
  Row().FieldByName("OPTIONB").SetAsBoolean(true);
  FDM->PostPending(Row());
  AssignFEGLIElections(FModel, Row(), FDM->dsqDependents());
  EXPECT_TRUE(FModel.OptionBCoverage);
  EXPECT_EQ(FModel.OptionBMultiplier, 1);
  EXPECT_EQ(FModel.OptionCMultiplier, 1);
}

TEST_F(FEGLIRowTest, ADependentWhoContinuesAfterTwentyTwoIsGivenTheFixedBirthDate) {
  FDM->AppendDependent();
  FDM->AppendDependent();
  TDBDataSet& deps = FDM->dsqDependents();
  deps.MoveTo(0);
  deps.Edit();
  deps.FieldByName("DOB").SetAsDateTime(EncodeDate(2015, 5, 5));
  deps.FieldByName("CONTINUE_22").SetAsBoolean(true);
  deps.FieldByName("NAME").SetAsString("Ann");
  FDM->PostPending(deps);
  deps.MoveTo(1);
  deps.Edit();
  deps.FieldByName("DOB").SetAsDateTime(EncodeDate(2012, 3, 4));
  FDM->PostPending(deps);
  AssignFEGLIElections(FModel, Row(), deps);
  ASSERT_EQ(FModel.OptionCDependents.size(), 2u);
  EXPECT_EQ(FModel.OptionCDependents[0].Name, "Ann");
  EXPECT_TRUE(FModel.OptionCDependents[0].ContinueAfter22);
  EXPECT_EQ(FModel.OptionCDependents[0].DOB, EncodeDate(1980, 1, 1));
  EXPECT_EQ(FModel.OptionCDependents[1].DOB, EncodeDate(2012, 3, 4));
}

}  // namespace
}  // namespace kivu
