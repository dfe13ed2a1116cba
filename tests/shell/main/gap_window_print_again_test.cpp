// Printing from the Gap Analysis window more than once, as an adviser does:
// a plan entered, Calculations, File > Print, back, and Print again. The
// calculator's print options live through every print, and what a print
// saves it saves for every page.
#include <gtest/gtest.h>

#include "shell/main/gap_window_session.h"
#include "shell/main/program_messages.h"
#include "ui/framework/choice_controls.h"
#include "gap/print/gap_print_config.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapWindowPrintAgain : public GapWindowSession {
protected:
  // Jane's birth date on the person page and a plan with its date entered
  // on the plan page, left unsaved.
  void EnterUnsavedPlan(TfrmGapAnalysis& aGap) {
    TframeFedClient* person = ShowPage<TframeFedClient>(aGap);
    ASSERT_NE(person, nullptr);
    Type(*person->dbdteDOB(), "3/15/1966");
    TframeFedClientPension* plan = ShowPage<TframeFedClientPension>(aGap);
    ASSERT_NE(plan, nullptr);
    Choose(*plan->dbicbPensionPlans(), 156);
    Type(*plan->dbdteDB_DOE(), "9/1/1996");
  }
  void Back() {
    kui::PostMessage(FMaster.get(), UM_HIDEBACKSTAGE);
    Pump();
  }
};

TEST_F(GapWindowPrintAgain, TheOptionsSurviveEveryPrint) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterUnsavedPlan(*gap);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
    ASSERT_NE(centre, nullptr);
    auto* spacing = centre->findChild<kui::ImageComboBox*>("cbxVerticalSpacing");
    ASSERT_NE(spacing, nullptr);
    EXPECT_TRUE(spacing->isVisibleTo(centre));
    EXPECT_EQ(spacing->count(), 3);
    // The choice is the user's and outlives the print.
    spacing->setCurrentIndex(round % 3);
    emit spacing->activated(round % 3);
    Back();
  }
  TGapAnalysisPrintConfig* options = gap->ActiveCalcsPage()->GetPrintCfg();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->VerticalSpacing()->currentIndex(), 4 % 3);
}

// The print saved the person page but left the plan page unsaved; now the
// client file is saved whole: nothing is left to ask about, and the window
// opened again shows both pages' values.
TEST_F(GapWindowPrintAgain, APrintSavesEveryPage) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterUnsavedPlan(*gap);
  ASSERT_TRUE(FMaster->HasDataChanged(false));
  ASSERT_NE(ShowCalculationsAndRequestPrint(*gap), nullptr);
  Back();
  EXPECT_FALSE(FMaster->HasDataChanged(false));
  kui::ScriptedDialogs none;
  QStringList unexpected;
  none.OnUnexpected = [&](const QString& aDescription) { unexpected << aDescription; };
  FMaster->CloseChildren();
  Pump();
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join("; ").toStdString();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->dbdteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1966, 3, 15)));
  TframeFedClientPension* plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->dbdteDB_DOE()->Value(), std::optional<TDateTime>(EncodeDate(1996, 9, 1)));
}

}  // namespace
}  // namespace kivu
