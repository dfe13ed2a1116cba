// The Gap Analysis window's controls as an adviser meets them: the header
// names the open client, and a pair of radio buttons holds one choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include "gap/input/pages/setup_page.h"
#include "ui/framework/image_resources.h"
#include "ui/grid/grid_model.h"
#include "ui/framework/nav_bar.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapWindowControls : public GapWindowSession {};

TEST_F(GapWindowControls, TheHeaderNamesTheOpenClient) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  auto* caption = gap->findChild<QLabel*>("lblClientsName");
  auto* name = gap->findChild<QLabel*>("lliClientName");
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(caption->text(), "Client's Name");
  EXPECT_EQ(name->text().toStdString(), GetMasterDM().ClientSpouseName());
  EXPECT_TRUE(name->text().contains("Jane")) << name->text().toStdString();
}

// The income model's pair: each click leaves the clicked button alone checked.
TEST_F(GapWindowControls, TheIncomeModelPairHoldsOneChoice) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  QRadioButton* neutral = setup->lrbIncomeModelTaxNeutral();
  QRadioButton* wise = setup->lrbIncomeModelTaxWise();
  for (QRadioButton* clicked : {wise, neutral, wise}) {
    SCOPED_TRACE(clicked->text().toStdString());
    clicked->click();
    Pump();
    EXPECT_TRUE(clicked->isChecked());
    EXPECT_NE(neutral->isChecked(), wise->isChecked());
  }
}

// The Setup page's rates and shares read as percentages: two decimals and
// the sign ("6.00 %"), more decimals only where the value has them.
TEST_F(GapWindowControls, PercentagesShowAsPercentages) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  const QRegularExpression percent("^\\d+\\.\\d\\d(\\d*[1-9])? %$");
  int percents = 0;
  for (QDoubleSpinBox* editor : setup->findChildren<QDoubleSpinBox*>()) {
    if (editor->decimals() == 0) continue;  // the monthly dollars
    ++percents;
    EXPECT_TRUE(percent.match(editor->text()).hasMatch()) << editor->text().toStdString();
  }
  EXPECT_GE(percents, 8);
  QDoubleSpinBox* share = setup->dbcurDefaultPayoutPercent();
  share->setValue(6);
  EXPECT_EQ(share->text(), "6.00 %");
  share->setValue(6.125);
  EXPECT_EQ(share->text(), "6.125 %");
}

// The Scenario Editor group keeps the navigation pane as wide as the page
// list (it held 25 pixels, every caption cut), and the pages' group gives
// the same width back.
TEST_F(GapWindowControls, TheScenarioEditorKeepsTheNavigationPaneWide) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  gap->resize(1366, 740);
  EnterJane(*gap, true);
  TframeFederalCalcs* calcs = ShowPage<TframeFederalCalcs>(*gap);
  ASSERT_NE(calcs, nullptr);
  auto* pane = calcs->findChild<QWidget*>("lctrlData");
  ASSERT_NE(pane, nullptr);
  const int pagesWidth = pane->width();
  EXPECT_GE(pagesWidth, 200);
  calcs->NavBar()->setActiveGroup(calcs->ScenarioGroup());
  Pump();
  EXPECT_GE(pane->width(), pagesWidth);
  calcs->NavBar()->setActiveGroup(calcs->CalcPagesGroup());
  Pump();
  EXPECT_EQ(pane->width(), pagesWidth);
}

// The Gap Analysis command shows its own picture, not the error sign that
// stands in for a missing one; the window's buttons and navigation groups
// show theirs.
TEST_F(GapWindowControls, TheCommandAndButtonsShowTheirPictures) {
  QPixmap error;
  kui::LoadPNGResource(error, "ERROR_32");
  ASSERT_FALSE(error.isNull());
  QAction* command = nullptr;
  for (QAction* action : FMaster->CalculatorActions())
    if (action->text().contains("Gap Analysis")) command = action;
  ASSERT_NE(command, nullptr);
  const QImage shown = command->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(shown.isNull());
  EXPECT_NE(shown, error.toImage().convertToFormat(QImage::Format_ARGB32));

  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  EXPECT_FALSE(setup->btnErrors()->icon().isNull());
  EnterJane(*gap, true);
  TframeFederalCalcs* calcs = ShowPage<TframeFederalCalcs>(*gap);
  ASSERT_NE(calcs, nullptr);
  EXPECT_FALSE(calcs->CalcPagesGroup()->smallIcon().isNull());
  EXPECT_FALSE(calcs->ScenarioGroup()->smallIcon().isNull());
}

// "Include Spouse Retirement Values" clicked while the focus stays on
// another control (a click need not move it) still brings the spouse's
// pages; they were shown only when the button had taken the focus.
TEST_F(GapWindowControls, IncludingTheSpouseShowsTheSpousePages) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  setup->lrbSpouseExclude()->setFocus();
  setup->lrbSpouseInclude()->click();
  Pump();
  EXPECT_TRUE(setup->lrbSpouseInclude()->isChecked());
  kui::PageControl& tabs = *gap->pgCtrl();
  QStringList shown;
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isPageVisible(i)) shown << tabs.pageCaption(i);
  EXPECT_TRUE(shown.contains("Spouse")) << shown.join(", ").toStdString();
  EXPECT_TRUE(shown.contains("Spouse Retirement Plan")) << shown.join(", ").toStdString();
}

// The error list opened from "View Error Messages" follows the adviser's
// corrections while it is open: each new check shows what is left to mend;
// with nothing left it closes together with its button.
TEST_F(GapWindowControls, TheErrorListFollowsCorrectionsWhileOpen) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
  ASSERT_NE(person, nullptr);
  auto texts = [&] {
    QStringList shown;
    if (!person->ErrorList() || !person->ErrorList()->isVisible()) return shown;
    const kui::GridModel& rows = person->ErrorList()->Model();
    for (int i = 0; i < rows.rowCount(); ++i) shown << rows.index(i, TfrmErrorMsgs::clmDescription).data().toString();
    return shown;
  };
  // A life expectancy below the retirement age.
  for (QRadioButton* button : person->findChildren<QRadioButton*>())
    if (button->text() == "Enter Life Expectancy Age") button->click();
  Pump();
  const QString tooLow = "Life expectancy age must be greater than the retirement age.";
  Type(*person->dbcurLifeExpectAge(), "60");
  ASSERT_TRUE(person->btnErrors()->isVisible());
  QTest::mouseClick(person->btnErrors(), Qt::LeftButton);
  Pump();
  EXPECT_EQ(texts(), QStringList{tooLow});

  // Corrected, but still too low: the page checks again and the open list
  // keeps showing what is left to mend (it used to close on every check).
  Type(*person->dbcurLifeExpectAge(), "61");
  EXPECT_EQ(texts(), QStringList{tooLow}) << "the list closed while an error remains";
  EXPECT_TRUE(person->btnErrors()->isVisible());

  // Mended: the list goes with its button.
  Type(*person->dbcurLifeExpectAge(), "95");
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(person->ErrorList() == nullptr || !person->ErrorList()->isVisible());
  EXPECT_FALSE(person->btnErrors()->isVisible());
}

}  // namespace
}  // namespace kivu
