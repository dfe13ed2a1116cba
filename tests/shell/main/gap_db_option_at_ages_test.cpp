// The Option Values at Various Ages page through the program: the Gap
// Analysis window's Calculations page lists it for Jane with a
// defined-benefit plan, and it opens with one column per candidate date;
// for a couple both with such plans its report carries both persons.
#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include "gap/input/pages/setup_page.h"
#include "gap/results/pages/db_option_at_ages.h"
#include "gap/results/pages/db_option_at_ages_print.h"
#include "gap_core/results/retirement_age_values.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/nav_bar.h"

namespace kivu {
namespace {

using namespace kivu::test;
class GapDBOptionAtAges : public GapWindowSession {};

bool PageListed(TframeFederalCalcs& aCalcs) {
  return ResultPageListed(aCalcs, "Option Values at Various Ages");
}

// The page's date captions for the person, as it shows them for that person.
std::vector<std::string> CaptionsOf(TfrmDBCalcDBOptionAtAges& aPage, TClientSpouse aCS) {
  std::vector<std::string> captions;
  if (!aPage.UpdateDisplayValues(aCS)) return captions;
  const TRetirementAgeValuesList& data = aPage.GridData().Data();
  for (int i = 0; i < data.Count(); ++i) captions.push_back(data.Items(i).Caption());
  return captions;
}

std::string FirstName(TClientSpouse aCS) {
  return GetMasterDM().GetCSDataset(aCS).FieldByName("FirstName").AsString();
}

TEST_F(GapDBOptionAtAges, ListedAndOpenedForADefinedBenefitPlan) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  ASSERT_TRUE(PageListed(*calcs));
  calcs->SelectLinkByCaption("Option Values at Various Ages");
  Pump();
  auto* page = dynamic_cast<TfrmDBCalcDBOptionAtAges*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  const TRetirementAgeValuesList& data = page->GridData().Data();
  EXPECT_FALSE(page->Tabs()->isTabVisible(0));
  ASSERT_GE(data.Count(), 2);
  const int planned = data.CurrentColumnIdx();
  ASSERT_GE(planned, 0);
  EXPECT_EQ(data.Items(planned).Caption(), "Planned Retirement");
  EXPECT_GT(page->GridData().RecordCount(), 0);
  EXPECT_GT(data.Items(planned).MonthlyAnnuity(), 0);
  std::vector<std::string> captions;
  for (int i = 0; i < data.Count(); ++i) captions.push_back(data.Items(i).Caption());

  // Its report is offered for her, and printed it carries every date column
  // and the chart's axis title.
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1347"), listed.end());
  PreviewOnly(*centre, "1347");
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1347"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  const QString flat = QString(text).replace('\n', ' ').simplified();
  EXPECT_TRUE(text.contains("Option Values at Various Ages")) << text.toStdString();
  EXPECT_TRUE(text.contains("Jane")) << text.toStdString();
  EXPECT_TRUE(text.contains("Initial Monthly Annuity")) << text.toStdString();
  EXPECT_TRUE(text.contains("Monthly Value")) << text.toStdString();
  for (const std::string& caption : captions)
    EXPECT_TRUE(flat.contains(QString::fromStdString(caption).simplified())) << caption << "\n" << text.toStdString();
}

// Jane and a spouse born two years later, both in plan 156: the report
// printed from the centre holds a part for each, with each one's dates.
TEST_F(GapDBOptionAtAges, TheReportForACoupleCarriesBothPersonsDates) {
  // The default client's spouse has no name (the report would say "Spouse").
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  ASSERT_EQ(GetMasterDM().GetCSDataset(csSpouse).FieldByName("PENSIONPLAN_ID").AsInteger(), 156);
  ASSERT_EQ(FirstName(csSpouse), "Walter");

  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  calcs->SelectLinkByCaption("Option Values at Various Ages");
  Pump();
  auto* page = dynamic_cast<TfrmDBCalcDBOptionAtAges*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  const std::vector<std::string> janes = CaptionsOf(*page, csClient);
  const std::vector<std::string> spouses = CaptionsOf(*page, csSpouse);
  ASSERT_GE(janes.size(), 2u);
  ASSERT_GE(spouses.size(), 2u);
  EXPECT_NE(janes, spouses) << "the spouse's dates are Jane's";
  ASSERT_TRUE(page->UpdateDisplayValues(page->WorkingWith()));

  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1347"), listed.end());
  PreviewOnly(*centre, "1347");
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1347"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const TdmDBOptionAtAges& print = page->PrintData();
  EXPECT_EQ(print.Persons(), (std::vector<TClientSpouse>{csClient, csSpouse}));
  EXPECT_EQ(print.ColumnCount(csClient), static_cast<int>(janes.size()));
  EXPECT_EQ(print.ColumnCount(csSpouse), static_cast<int>(spouses.size()));

  const QString text = PdfText(pdf);
  const QString flat = QString(text).replace('\n', ' ').simplified();
  EXPECT_TRUE(text.contains("Option Values at Various Ages")) << text.toStdString();
  EXPECT_TRUE(text.contains("Monthly Value")) << text.toStdString();
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const std::string name = FirstName(cs);
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(text.contains(QString::fromStdString(name))) << name << "\n" << text.toStdString();
  }
  // Each person's part carries that person's dates, in that person's order.
  const auto expectInOrder = [&](const std::vector<std::string>& aCaptions, qsizetype aFrom) {
    qsizetype at = aFrom;
    for (const std::string& caption : aCaptions) {
      at = flat.indexOf(QString::fromStdString(caption).simplified(), at);
      EXPECT_GE(at, 0) << caption << "\n" << text.toStdString();
      if (at < 0) return at;
    }
    return at;
  };
  const qsizetype spouseFrom = flat.indexOf(QString::fromStdString(FirstName(csSpouse)));
  expectInOrder(janes, 0);
  ASSERT_GE(spouseFrom, 0);
  expectInOrder(spouses, spouseFrom);
}

TEST_F(GapDBOptionAtAges, NotListedForADefinedContributionPlan) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  EXPECT_FALSE(PageListed(*calcs));
}

}  // namespace
}  // namespace kivu
