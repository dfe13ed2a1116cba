// The printed option cost: which person's years the records belong to, the
// last-line flags, the column count, the overview always in monthly
// benefits for every person with a defined-benefit plan, and empty values
// for unknown fields and records.
#include "gap_core/print_data/db_option_cost_print_dm.h"

#include <gtest/gtest.h>

#include "gap_core/results/db_option_household.h"
#include "pension/db_act_options.h"

namespace kivu {
namespace {

class DBOptionCostPrint : public ::testing::Test {
protected:
  DBOptionCostPrint() {
    // Both in the plan.
    TRetirePersonBase& spouse = H.Calcs->Spouse();
    spouse.SetDOE(EncodeDate(2000, 3, 1));
    spouse.SetPlanID(test::kSurvivorOptionsPlan);
    if (TDBAccount* act = static_cast<TRetirePerson&>(spouse).DBAct()) {
      act->SetFASMethod(fasmManual);
      act->SetFASManual(Currency(60000));
    }
  }
  test::DBOptionHousehold H;
  TdmCostOfDBOptionPrint M{H.Calcs.get()};

  static std::string Name(TClientSpouse aCS, TRetireCalcs& aCalcs, int aVisible) {
    return static_cast<TRetirePerson&>(aCalcs.Persons(aCS)).DBAct()->Options().VisibleOptions(aVisible)->Name();
  }
  void Allow(TClientSpouse aCS) {
    M.SetAllow(aCS, true);
    M.SetPrimaryOptionName(aCS, Name(aCS, *H.Calcs, 0));
    M.SetSecondaryOptionName(aCS, Name(aCS, *H.Calcs, 1));
  }
  Variant Rec(int aIndex, const char* aField) {
    M.plDBCostOfOptionRecs.SetRecordIndex(aIndex);
    return M.plDBCostOfOptionRecs.OnGetFieldValue(M.plDBCostOfOptionRecs, aField);
  }
  Variant Line(int aIndex, const char* aField) {
    M.plDBOverviewCompare.SetRecordIndex(aIndex);
    return M.plDBOverviewCompare.OnGetFieldValue(M.plDBOverviewCompare, aField);
  }
};

TEST_F(DBOptionCostPrint, TheSpouseAloneTakesEveryRecord) {
  ASSERT_NE(static_cast<TRetirePerson&>(H.Calcs->Spouse()).DBAct(), nullptr);
  Allow(csSpouse);
  M.PreparePrint();
  EXPECT_EQ(M.ClientYearsCount(), 0);
  EXPECT_EQ(M.ClientSpouse(), (std::vector<TClientSpouse>{csSpouse}));
  const int count = M.plDBCostOfOptionRecs.RecordCount();
  ASSERT_GT(count, 10);
  for (int r = 0; r < count; ++r) EXPECT_EQ(Rec(r, "CS_ID").AsInteger(), 1) << r;
  EXPECT_EQ(Rec(0, "Year").AsInteger(), 1);
  EXPECT_EQ(Rec(0, "Age").AsInteger(), H.Calcs->Spouse().RetireAgeInt());
  EXPECT_FALSE(Rec(0, "IsLastLine").AsBoolean());
  EXPECT_TRUE(Rec(count - 1, "IsLastLine").AsBoolean());
  EXPECT_EQ(Rec(0, "PrimaryOptionName").AsString(), Name(csSpouse, *H.Calcs, 0));
  EXPECT_EQ(Rec(0, "PersonName").AsString(), "Bob");
}

TEST_F(DBOptionCostPrint, BothPersonsLastLinesColumnsAndOverview) {
  Allow(csClient);
  Allow(csSpouse);
  M.ShowAccumDiffWithROR = false;
  M.ROR = 5;
  M.PreparePrint();
  const int client = M.ClientYearsCount();
  const int count = M.plDBCostOfOptionRecs.RecordCount();
  ASSERT_GT(client, 0);
  ASSERT_GT(count, client);
  EXPECT_EQ(count, client + M.Calcs(csSpouse).Years().Count());
  for (int r = 0; r < count; ++r)
    EXPECT_EQ(Rec(r, "IsLastLine").AsBoolean(), r == client - 1 || r == count - 1) << r;
  EXPECT_EQ(Rec(client - 1, "CS_ID").AsInteger(), 0);
  EXPECT_EQ(Rec(client, "CS_ID").AsInteger(), 1);
  EXPECT_EQ(Rec(client, "Year").AsInteger(), 1);
  EXPECT_EQ(Rec(0, "ColumnCount").AsInteger(), 9);
  const TDBIncomeYear& year = *M.Calcs(csClient).Years().Items(3);
  EXPECT_EQ(Rec(3, "DiffAccumROR").AsCurrency(), Currency(year.AccumDiffROR()));
  EXPECT_EQ(Rec(3, "diffmonthly").AsCurrency(), Currency(year.MonthlyDiff()));
  EXPECT_GT(year.AccumDiffROR(), year.AccumDiff());
  EXPECT_EQ(Rec(0, "RecID").AsInteger(), 0);
  EXPECT_EQ(Rec(0, "Nonsense").AsString(), "");
  EXPECT_EQ(Rec(count, "Year").AsString(), "");

  // The overview holds both persons, in monthly benefits.
  const TDBOverviewItems& lines = M.OverviewCalcs().Data();
  ASSERT_GT(lines.Count(), 4);
  bool spouseLine = false;
  for (int i = 0; i < lines.Count(); ++i) spouseLine = spouseLine || lines.Items(i)->CS() == csSpouse;
  EXPECT_TRUE(spouseLine);
  EXPECT_EQ(M.plDBOverviewCompare.RecordCount(), lines.Count());
  EXPECT_EQ(Line(0, "Descrip").AsString(), "Monthly Benefit");
  EXPECT_EQ(Line(0, "Retire").AsCurrency(), H.DBAct()->Options().VisibleOptions(0)->MonthlyValue());
  EXPECT_EQ(Line(0, "Person").AsInteger(), 0);
  EXPECT_FALSE(Line(0, "PlanName").AsString().empty());
  EXPECT_EQ(Line(lines.Count(), "Option").AsString(), "");
}

TEST_F(DBOptionCostPrint, NobodyAllowedGivesNoRecords) {
  M.PreparePrint();
  EXPECT_EQ(M.plDBCostOfOptionRecs.RecordCount(), 0);
  EXPECT_TRUE(M.ClientSpouse().empty());
  EXPECT_EQ(Rec(0, "Year").AsString(), "");
}

}  // namespace
}  // namespace kivu
