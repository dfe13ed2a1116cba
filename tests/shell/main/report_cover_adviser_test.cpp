// The adviser a new user's report cover names: nobody and no empty
// "Prepared by" line while nobody has a name, the system account's full name
// once it has one, and the name typed on the "Agent" settings page (kept in
// the adviser's record) from then on.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/program_messages.h"
#include "ui/setup_pages/setup_agent.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

using namespace kivu::test;

class ReportCoverAdviser : public GapWindowSession {
protected:
  // The cover page's text of Jane's gap analysis printed to PDF.
  QString PrintedCover(TfrmGapAnalysis& aGap) {
    TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(aGap);
    EXPECT_NE(centre, nullptr);
    if (!centre) return {};
    WaitForPreview(*centre);
    const QString pdf = PrintToPdf(*centre);
    EXPECT_TRUE(QFile::exists(pdf));
    const QString cover = RunTool("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    kui::PostMessage(FMaster.get(), UM_HIDEBACKSTAGE);
    Pump();
    return cover;
  }
  // "Config..." on the ribbon: the settings editor opens at "Agent"; the
  // names and designations typed there, then OK.
  void NameTheAdviserOnTheAgentPage(const QString& aFirst, const QString& aLast, const QString& aDesignations) {
    QAction* config = FMaster->findChild<QAction*>("actConfig");
    ASSERT_NE(config, nullptr);
    bool typed = false;
    QTimer::singleShot(0, FMaster.get(), [&] {
      Pump();
      auto* setup = FMaster->findChild<TfrmSetup*>();
      ASSERT_NE(setup, nullptr);
      auto* page = qobject_cast<TfrmSetupAgent*>(setup->ActivePage());
      ASSERT_NE(page, nullptr) << setup->ActiveSetup();
      EXPECT_TRUE(page->edtFirstName()->text().isEmpty());
      EXPECT_TRUE(page->edtFirstName()->isEnabled() && !page->edtFirstName()->isReadOnly());
      page->edtFirstName()->setText(aFirst);
      page->edtLastName()->setText(aLast);
      page->edtDesignations()->setText(aDesignations);
      typed = true;
      setup->btnOK()->click();
    });
    config->trigger();
    Pump();
    EXPECT_TRUE(typed);
  }
};

TEST_F(ReportCoverAdviser, TheCoverNamesTheAccountsNameThenTheNameTypedOnTheAgentPageAndNobodyWithoutOne) {
  TdmMaster& master = GetMasterDM();
  std::string account;  // the system account's full name, as the test sets it
  master.AccountFullName = [&] { return account; };
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);

  QString cover = PrintedCover(*gap);
  EXPECT_TRUE(cover.contains("Prepared for Jane")) << cover.toStdString();
  EXPECT_FALSE(cover.contains("Prepared by")) << cover.toStdString();

  account = "Morgan Lee";
  cover = PrintedCover(*gap);
  EXPECT_TRUE(cover.contains("Prepared by Morgan Lee")) << cover.toStdString();

  NameTheAdviserOnTheAgentPage(" Pat ", "Quill", "CFP");
  {
    TDBAccess& db = master.DBAccess();
    auto tx = db.CreateTransaction(true);
    auto c = db.CreateCursor(tx.get(), "select FirstName, LastName from AgentInfo where Agent_Id=:id");
    c->ParamByName("id").SetAsInteger(master.AgentID());
    c->Open();
    ASSERT_FALSE(c->Eof());
    EXPECT_EQ(c->Fields(0).AsString() + "/" + c->Fields(1).AsString(), "Pat/Quill");
  }
  cover = PrintedCover(*gap);
  EXPECT_TRUE(cover.contains("Prepared by Pat Quill, CFP")) << cover.toStdString();
  EXPECT_FALSE(cover.contains("Morgan Lee")) << cover.toStdString();
  master.AccountFullName = {};
}

}  // namespace
}  // namespace kivu
