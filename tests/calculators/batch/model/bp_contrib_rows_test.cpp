// The rows of the contribution analysis: the additional-income footnote, the
// header blocks, the paycheck rows with their per-column values, and the
// footnotes of the column headers.
#include <gtest/gtest.h>

#include "calculators/batch/model/bp_contrib_fixture.h"
#include "calculators/batch/model/bp_contrib_footnotes.h"

namespace kivu::test {
namespace {

std::string Schedule(int aPays, const std::function<bool(int)>& aPaid) {
  std::string text;
  for (int i = 1; i <= aPays; ++i) text += aPaid(i) ? 'T' : 'F';
  return text;
}

TEST(BPAddIncomeFootnote, EachFormOfTheSchedule) {
  TEmployer employer;
  employer.SetPayPerYear(26);
  const struct {
    std::function<bool(int)> Paid;
    const char* Text;
  } cases[] = {
      {[](int i) { return i % 2 == 0; }, "Additional Income is paid only in the even paychecks during a calendar year."},
      {[](int i) { return i % 2 == 1; }, "Additional Income is paid only in the odd paychecks during a calendar year."},
      {[](int i) { return i <= 13; },
       "Additional Income is paid 13 times per year, in all paychecks in the calendar year except paychecks numbered "
       "14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25 and 26."},
      {[](int i) { return i == 3; },
       "Additional Income is only paid out in the third paycheck (of 26 paychecks) of the calendar year."},
      {[](int i) { return i != 26; },
       "Additional Income is paid out in all paychecks except the twenty-sixth paycheck (of 26 paychecks) of the "
       "calendar year."},
      {[](int i) { return i == 6 || i == 19; },
       "Additional Income is paid 2 times per year, in paycheck numbers 6, and 19 in the calendar year."},
      {[](int i) { return i == 1 || i == 10 || i == 20; },
       "Additional Income is paid 3 times per year, in paycheck numbers 1, 10 and 20 in the calendar year."},
      {[](int i) { return i > 3; },
       "Additional Income is paid 23 times per year, in all paychecks in the calendar year except paychecks numbered "
       "1, 2 and 3."},
  };
  for (const auto& c : cases) {
    employer.SetScheduleAddIncome(Schedule(26, c.Paid));
    EXPECT_EQ(GetAddIncomeFootnote(employer), c.Text);
  }
}

class BPContribRowsTest : public ::testing::Test {
protected:
  BPContribRowsTest() {
    TBPPaycheckOptions& pay = F.Layout.Paycheck();
    pay.SetContribValueType(bpcvtOffset);
    pay.ContribMethod = ecmPercent;
    pay.ContribValueAction = bpcvaLeave;
    pay.ContribValues = {2, 4};
    pay.ShowMaxContrib = true;
    pay.HideContribsAboveQuickMax = true;
    pay.ShowAnnualIncrease = false;
    pay.TaxDisplayMethod = bgtdmDetails;
    pay.PrintTaxSavings = true;
    pay.PrintTaxBracket = true;
    pay.IncludeTHPFields = true;
    pay.ShowCurrentContrib = true;
    pay.ShowSubMatchingWarning = false;
    F.Layout.Projections().AccumType = artNone;
    F.Client->StateName = "Oregon";
    F.MakeProjection();
  }
  const TBPPaycheckRecord* Row(const std::string& aLabel) const {
    for (const TBPPaycheckRecord* row : F.Client->PaycheckFields())
      if (row->LeftText == aLabel || row->IndentText == aLabel || row->RightText == aLabel) return row;
    return nullptr;
  }
  std::vector<std::string> Texts(const std::string& aLabel) const {
    std::vector<std::string> texts;
    if (const TBPPaycheckRecord* row = Row(aLabel))
      for (const TBPPaycheckFieldValue* value : row->Values()) texts.push_back(value->Text);
    return texts;
  }
  void Run() { RunBatchPaycheckValues(F.Context, *F.Calcs, F.Paycheck, *F.Client); }
  BPContribFixture F;
};

TEST_F(BPContribRowsTest, OneValuePerColumnFromTheRecalculatedPaycheck) {
  Run();
  const TPaycheckContribColumns& columns = F.Client->Columns();
  ASSERT_EQ(columns.Count(), 4);  // Current, +2.00%, +4.00%, Quick Max
  EXPECT_EQ(Texts("Amount Deferred"), (std::vector<std::string>{"Current", "+2.00%", "+4.00%", "Quick Max"}));
  EXPECT_EQ(Row("Amount Deferred")->RecordType, prtColumnHeader);
  for (const TBPPaycheckRecord* row : F.Client->PaycheckFields())
    EXPECT_EQ(row->RecordType == prtSectionHeader ? columns.Count() : row->Values().Count(), columns.Count())
        << row->StdText;
  EXPECT_EQ(Texts("403(b)")[0], "6.00%");
  EXPECT_EQ(Texts("403(b)")[1], "8.00%");
  EXPECT_EQ(Texts("Gross Income"), (std::vector<std::string>(4, "$2,000")));

  // Tax Savings: "N/A" in the first column, then what the higher deferral saves.
  const std::vector<std::string> savings = Texts("Tax Savings");
  ASSERT_EQ(savings.size(), 4u);
  EXPECT_EQ(savings[0], "N/A");
  EXPECT_NE(savings[1], "N/A");
  EXPECT_EQ(savings[1].front(), '$');
  // Change in Pay: "N/A" for the current column, a loss in red for the others.
  const TBPPaycheckRecord* change = Row("Change in Pay");
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->Values().Items(0)->Text, "N/A");
  EXPECT_EQ(change->Values().Items(1)->Text.substr(0, 2), "-$");
  EXPECT_EQ(change->Values().Items(1)->FontColor, 255);

  // The paycheck keeps its 6 %.
  EXPECT_DOUBLE_EQ(F.Paycheck.TSAPercent(), 6);
  EXPECT_EQ(F.Paycheck.TSAContribConfig(), pccPercent);
}

TEST_F(BPContribRowsTest, TaxSavingsIsNotApplicableWhereTaxDidNotFall) {
  // A column below the current one pays more tax: nothing saved there.
  F.Layout.Paycheck().ContribValues = {-3};
  F.Layout.Paycheck().ShowMaxContrib = false;
  Run();
  ASSERT_EQ(F.Client->Columns().Count(), 2);
  EXPECT_EQ(Texts("Tax Savings"), (std::vector<std::string>{"N/A", "N/A"}));
  const TBPPaycheckRecord* change = Row("Change in Pay");
  EXPECT_EQ(change->Values().Items(1)->Text.front(), '$');
  EXPECT_EQ(change->Values().Items(1)->FontColor, 0);
}

TEST_F(BPContribRowsTest, HeadersAndFootnotes) {
  F.Client->Raises = 2.5;
  F.Client->RaiseCheckNo = 3;
  Run();
  Run();  // built again: the same rows and footnote marks
  const TBPReportHeaders& left = F.Client->HeadersLeft();
  ASSERT_GE(left.Count(), 9);
  EXPECT_EQ(left.Items(0)->HeaderType(), bprhtSubHeader);
  EXPECT_EQ(left.Items(0)->Clm1(), "Personal");
  bool raises = false;
  for (const TBPReportHeader* h : left)
    if (h->Clm1() == "Annual Raises") {
      raises = true;
      EXPECT_EQ(h->Clm2(), "2.5%, Third Check of Year");
    }
  EXPECT_TRUE(raises);
  EXPECT_EQ(F.Client->HeadersRight().Items(0)->Clm1(), "Tax Withholding Information");

  // The footnotes: Quick Max on its column header, gross income, bracket.
  std::vector<std::string> notes;
  for (const TBPFootnote* note : F.Client->Footnotes()) notes.push_back(note->Text());
  ASSERT_GE(notes.size(), 3u);
  EXPECT_EQ(notes[0],
            "\"Quick Max\" is the maximum allowable contribution per calendar year. 403(b) limits are indexed at 3% "
            "per year in $500 increments.");
  EXPECT_EQ(F.Client->Columns().Items(3)->Footnote, F.Client->Footnotes().Items(0));
  EXPECT_EQ(Row("Amount Deferred")->Values().Items(3)->Footnote, F.Client->Footnotes().Items(0));
  EXPECT_EQ(Row("Gross Income")->Footnote->Text(),
            "\"Gross income\" is the income per paycheck prior to any deductions.");
  EXPECT_EQ(F.Client->Footnotes().Items(0)->Number(), "1");
}

TEST_F(BPContribRowsTest, TheCurrentColumnNamesItsAutomaticIncrease) {
  TRetireActAutoInc& inc = F.Client->PreTaxAutoInc();
  inc.Method = sadimIncContribValue;
  inc.IncPercent = 1;
  inc.LimitMethod = saditYears;
  inc.IncYears = 5;
  F.Layout.Paycheck().AllowAutoIncOnCurrContrib = true;
  Run();
  const TBPFootnote* note = Row("Amount Deferred")->Values().Items(0)->Footnote;
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Text(), "The pre-tax contributions increase by 1% with each raise for 5 years.");
}

TEST_F(BPContribRowsTest, TheWarningNamesTheMatchLeftBehind) {
  // Half of the deferral is matched up to 8 % of pay; the participant gives 6 %.
  F.Employer.TSA().SetMatchingPercent(50);
  F.Employer.TSA().SetMaxMatchPercent(8);
  F.Layout.Paycheck().ShowSubMatchingWarning = true;
  Run();
  const std::string& text = F.Client->SubMatchingWarning;
  EXPECT_EQ(text.rfind("You may not be taking full advantage of your employer match. Increasing your pre-tax "
                       "contribution to 8% ($160.00) would increase your employer's contribution from $60.00 to "
                       "$80.00 (an increase of $20.00) per paycheck. Your net-take home pay would be reduced to $",
                       0),
            0u)
      << text;
  EXPECT_TRUE(F.Client->ShowSubMatchingWarning());
  EXPECT_DOUBLE_EQ(F.Paycheck.TSAPercent(), 6);
  // At the matched percent nothing is left behind.
  F.Paycheck.SetTSAPercent(8);
  F.Client->CurrTSAPercent = 8;
  Run();
  EXPECT_EQ(F.Client->SubMatchingWarning, "");
}

}  // namespace
}  // namespace kivu::test
