// The asset allocation calculator as the adviser meets it: opened from the
// main window's program list on the embedded database with the shipped
// questionnaire database, the questionnaire chosen, answered page by page,
// saved, reopened, and the portfolio page it leads to.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <algorithm>

#include "calculators/asset_allocation/asset_alloc_select.h"
#include "calculators/asset_allocation/asset_alloc_window.h"
#include "calculators/asset_allocation/portfolio_options.h"
#include "calculators/asset_allocation/print/aa_print_data.h"
#include "calculators/asset_allocation/model/aa_model.h"
#include "reports/engine/report_graphics.h"
#include "calculators/asset_allocation/store/aa_store_conn.h"
#include "calculators/asset_allocation/store/asset_allocate_dm.h"
#include "calculators/asset_allocation/aa_questionnaire_frame.h"
#include "datamodules/user_prompts.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/qt_user_prompts.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class AssetAllocationWindow : public GapWindowSession {
protected:
  QAction* ProgramAction() { return FMaster->ProgramAction(TfrmChildAssetAllocate::Class()); }
  TfrmChildAssetAllocate* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* window = qobject_cast<TfrmChildAssetAllocate*>(child)) return window;
    return nullptr;
  }
  // Opens the window; aChooser answers the questionnaire chooser when it shows.
  TfrmChildAssetAllocate* Open(const std::function<void(TfrmAssetAllocSelect&)>& aChooser = {}) {
    FChooserShown = false;
    // The window opens from a posted message, and the chooser inside its
    // start: look for the chooser until the window is there.
    auto* poll = new QTimer(FMaster.get());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, FMaster.get(), [this, aChooser, poll] {
      for (QWidget* widget : QApplication::allWidgets())
        if (auto* chooser = qobject_cast<TfrmAssetAllocSelect*>(widget); chooser && chooser->isVisible()) {
          FChooserShown = true;
          if (aChooser) aChooser(*chooser);
          if (chooser->ModalResult() == mrNone) chooser->SetModalResult(mrCancel);
          poll->stop();
        }
    });
    poll->start();
    ProgramAction()->trigger();
    for (int i = 0; i < 50 && !Find() && poll->isActive(); ++i) {
      Pump(1);
      QTest::qWait(5);
    }
    Pump();
    poll->stop();
    poll->deleteLater();
    return Find();
  }
  void CloseWindow() {
    if (TfrmChildAssetAllocate* window = Find()) {
      window->close();
      Pump();
    }
  }
  static void Key(TfrmChildAssetAllocate& aWindow, char aLetter) {
    QTest::keyClick(aWindow.Questions().grdQandA(), aLetter);
  }
  int Rows() {
    auto c = GetMasterDM().DBAccess().CreateCursor(nullptr, "select count(*) from AssetAllocInfo where Client_Id=:id");
    c->ParamByName("id").SetAsInteger(GetMasterDM().ClientID());
    c->Open();
    return static_cast<int>(c->Fields(0).AsInteger());
  }
  bool FChooserShown = false;
};

TEST_F(AssetAllocationWindow, ChosenAnsweredSavedAndReopened) {
  ASSERT_NE(ProgramAction(), nullptr);
  // A large button shows the name, a small one (past the large-icon count) the short name.
  const std::string caption = ProgramAction()->text().toStdString();
  EXPECT_TRUE(caption == TfrmChildAssetAllocate::Class().ClassGetName() ||
              caption == TfrmChildAssetAllocate::Class().ClassGetShortName())
      << caption;
  EXPECT_EQ(TfrmChildAssetAllocate::Class().ClassKeyTip(), "AA");
  // Two questionnaires: the chooser opens on the release default.
  int preselected = -1;
  TfrmChildAssetAllocate* window = Open([&](TfrmAssetAllocSelect& aChooser) {
    preselected = aChooser.QuestionnaireID();
    aChooser.OKButton().click();
  });
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(FChooserShown);
  EXPECT_EQ(preselected, 7);
  EXPECT_EQ(window->QuestionnaireID(), 7);
  EXPECT_EQ(window->QuestionnaireButton().text().toStdString(), "Investor Risk Profile");
  EXPECT_EQ(window->Status().text().toStdString(), "Question 1 of 9");
  EXPECT_FALSE(window->PriorButton().isEnabled());
  EXPECT_FALSE(window->NextButton().isEnabled());

  // A letter chooses the answer at its position.
  Key(*window, 'b');
  EXPECT_TRUE(window->NextButton().isEnabled());
  EXPECT_TRUE(window->DataChanged());
  for (int page = 2; page <= 9; ++page) {
    window->NextButton().click();
    Pump();
    EXPECT_EQ(window->Status().text().toStdString(), "Question " + std::to_string(page) + " of 9");
    Key(*window, page == 3 ? 'd' : 'c');
  }
  window->NextButton().click();
  Pump();
  EXPECT_EQ(window->Status().text().toStdString(), "Portfolio");
  EXPECT_TRUE(window->PortfolioPage());
  double s1 = 0, s2 = 0;
  window->Questions().GetQuestionnaireScoring(s1, s2);
  EXPECT_GT(s1, 0);
  EXPECT_FALSE(window->Portfolio().PortfolioLabel().text().isEmpty());
  EXPECT_NE(window->Portfolio().PortfolioLabel().text().toStdString(), "No Portfolios");
  EXPECT_GT(window->Portfolio().FundGrid().rowCount(), 0);

  // Saving twice: one row, then the same row updated.
  FMaster->SaveData(false);
  Pump();
  EXPECT_EQ(Rows(), 1);
  window->PriorButton().click();
  Pump();
  Key(*window, 'a');
  FMaster->SaveData(false);
  Pump();
  EXPECT_EQ(Rows(), 1);
  std::vector<std::string> answers;
  window->Questions().SaveClient(answers, false);
  CloseWindow();

  // Reopened: the stored questionnaire, no chooser, every answer back.
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(FChooserShown);
  EXPECT_EQ(window->QuestionnaireID(), 7);
  std::vector<std::string> reread;
  window->Questions().SaveClient(reread, false);
  EXPECT_EQ(reread, answers);
  EXPECT_EQ(window->Questions().QuestionsAnswered(), 9);
  CloseWindow();
}

TEST_F(AssetAllocationWindow, PrintsTheQuestionnaireAndThePortfolioThroughTheReportCentre) {
  TfrmChildAssetAllocate* window = Open([](TfrmAssetAllocSelect& aChooser) { aChooser.OKButton().click(); });
  ASSERT_NE(window, nullptr);
  std::shared_ptr<TAAQuestionnaire> q = GetAssetAllocateDM().GetQuestionnaire(window->QuestionnaireID());
  ASSERT_TRUE(q);
  Key(*window, 'b');
  auto requestPrint = [this] {
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  };
  auto contains = [](const std::vector<std::string>& aIDs, const char* aID) {
    return std::find(aIDs.begin(), aIDs.end(), aID) != aIDs.end();
  };
  // On a question page only the questionnaire report is offered.
  TfrmKIVUPrint* centre = requestPrint();
  ASSERT_NE(centre, nullptr);
  std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_TRUE(contains(listed, "1162"));
  EXPECT_FALSE(contains(listed, "1164"));
  WaitForPreview(*centre);
  FMaster->BackstageView().CloseView();
  Pump();

  for (int page = 2; page <= 9; ++page) {
    window->NextButton().click();
    Pump();
    Key(*window, 'c');
  }
  window->NextButton().click();
  Pump();
  ASSERT_TRUE(window->PortfolioPage());
  centre = requestPrint();
  ASSERT_NE(centre, nullptr);
  listed = ListedReports(*centre);
  EXPECT_TRUE(contains(listed, "1162"));
  EXPECT_TRUE(contains(listed, "1164"));
  EXPECT_TRUE(contains(CheckedReports(*centre), "1164"));
  EXPECT_TRUE(centre->findChild<QWidget*>("lygPortfoliosToPrint")) << "the print option is in the centre";
  WaitForPreview(*centre);
  const QString text = PdfText(PrintToPdf(*centre));
  EXPECT_TRUE(text.contains(QString::fromStdString(q->FName))) << text.left(300).toStdString();
  // The chosen answer of the first question and the portfolio's funds.
  EXPECT_TRUE(text.contains(QString::fromStdString(q->FQuestions.Items(0)->FAnswers.Items(1)->FText).simplified()));
  EXPECT_EQ(window->PrintData().PrintMode(), ppmCurrent);
  QTableWidget& funds = window->Portfolio().FundGrid();
  ASSERT_GT(funds.rowCount(), 0);
  for (int r = 0; r < funds.rowCount(); ++r)
    EXPECT_TRUE(text.contains(funds.item(r, 0)->text().simplified())) << funds.item(r, 0)->text().toStdString();
  EXPECT_TRUE(text.contains("Questionnaire Score"));
  // The portfolio record being printed gets its allocation chart.
  window->PrintData().PreparePrint(true);
  TKIVUReportGraphics graphics;
  graphics.Add("imgLiveChart", QRect(0, 0, 500, 320));
  window->GetReportGraphics(graphics);
  EXPECT_FALSE(graphics.Items(0).GraphicIsEmpty());
  FMaster->BackstageView().CloseView();
  Pump();
  CloseWindow();
}

class AssetAllocationWindowCancel : public AssetAllocationWindow {};

TEST_F(AssetAllocationWindowCancel, CancellingTheChooserOpensNothingAndAsksNothing) {
  kui::ScriptedDialogs dialogs;
  TfrmChildAssetAllocate* window = Open([](TfrmAssetAllocSelect& aChooser) { aChooser.CancelButton().click(); });
  EXPECT_TRUE(FChooserShown);
  EXPECT_EQ(window, nullptr);
  Pump();
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.shown().join("; ").toStdString();
}

class AssetAllocationWindowNoDatabase : public AssetAllocationWindow {};

TEST_F(AssetAllocationWindowNoDatabase, WithoutTheQuestionnaireDatabaseTheWindowSaysSoAndStaysClosed) {
  FreeAssetAllocateDM();
  ASSERT_TRUE(QFile::remove(QString::fromStdString(GetDataFolder()) + kAssetAllocDBFileName));
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  // The data modules' messages reach the message boxes as in the program.
  TQtUserPrompts prompts;
  IUserPrompts* previous = SetUserPrompts(&prompts);
  EXPECT_EQ(Open(), nullptr);
  SetUserPrompts(previous);
  EXPECT_FALSE(FChooserShown);
  ASSERT_EQ(dialogs.shown().size(), 2) << dialogs.shown().join("; ").toStdString();
  EXPECT_TRUE(dialogs.shown()[0].startsWith("Message: Exception occurred trying to open AssetAllocation.FDB: "));
  EXPECT_EQ(dialogs.shown()[1].toStdString(),
            "Message: No asset allocation questionnaires are available. Calculator cannot be loaded.");
  FreeAssetAllocateDM();
}

}  // namespace
}  // namespace kivu
