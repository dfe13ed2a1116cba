// "Form Filler" offscreen: the form-filling program's clients held in memory,
// this program's clients in a copy of a current-schema database.
#include "ui/formfiller/form_filler_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "data/formfiller/type_converter.h"
#include "datamodules/init/small_plan_library.h"
#include "db/schema/current_schema_template.h"
#include "ui/framework/dialogs.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu::test {
namespace {

using Kind = kui::ScriptedDialogs::Kind;

// The other program's record store in memory; clients named in Refuse are
// answered with an error when written.
class MemoryStore : public IFormFillerData {
public:
  std::vector<std::string> Records;
  std::vector<std::string> Written;
  std::string Refuse;
  void Connect() override {}
  int RecordCount(int) override { return static_cast<int>(Records.size()); }
  void FirstRecord(int) override { FCurrent = 0; }
  void NextRecord(int) override { ++FCurrent; }
  std::string GetRecord(int, const std::string&) override { return Records.at(FCurrent); }
  int SetRecord(int, const std::string& aXML) override {
    if (!Refuse.empty() && aXML.find(Refuse) != std::string::npos) return 5;
    Written.push_back(aXML);
    return 0;
  }
  void ShutDown() override {}

private:
  std::size_t FCurrent = 0;
};

std::string Record(const std::string& aLast, const std::string& aFirst) {
  TKIVUFullClient c;
  c.ClientHH().Lastname = aLast;
  c.ClientHH().Firstname = aFirst;
  return TTypeConverter().ConvertToXML(c);
}

class FormFillerWindow : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD) values (7, 'adviser7', 'x')", true);
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Dana', 'Ames', 'F')",
                    true);
    FDB->ExecuteSQL("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, GENDER_ID) values "
                    "(10, 1, 0, '1970-03-15', 1)", true);
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (2, 'Cy', 'Bell', 'F')",
                    true);
    FDB->ExecuteSQL("set generator GEN_CLIENT_ID to 500", true);
    FDB->ExecuteSQL("set generator GEN_PERSON_ID to 5000", true);
  }
  std::unique_ptr<TfrmFormFiller> Open(std::unique_ptr<MemoryStore> aStore) {
    FStore = aStore.get();
    auto w = std::make_unique<TfrmFormFiller>(nullptr, *FDB, 7, std::move(aStore));
    w->show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return w;
  }
  std::int64_t Rows(const std::string& aSQL) { return std::stoll(CellText(aSQL)); }
  static void Check(kui::GridView& aGrid, int aRow) { aGrid.gridModel()->setValue(aRow, 0, true); }
  MemoryStore* FStore = nullptr;
};

TEST_F(FormFillerWindow, OpensOnTheProgramsClientsWithBothButtonsWaitingForChecks) {
  auto store = std::make_unique<MemoryStore>();
  store->Records = {Record("Cole", "Ed"), Record("", "Nameless"), "<CLIENTRECORD><broken"};
  kui::ScriptedDialogs dialogs;
  dialogs.expect({Kind::Message, mrOk, {}});  // the unreadable record
  auto w = Open(std::move(store));
  EXPECT_EQ(w->windowTitle(), "Form Filler");
  EXPECT_EQ(w->pgcMain->currentIndex(), TfrmFormFiller::tabKIVUClients);
  EXPECT_EQ(w->pgcMain->tabText(0), "Form Filler Clients");
  EXPECT_EQ(w->KIVUClients().RecordCount(), 2);
  EXPECT_EQ(w->FormFillerClients().RecordCount(), 1) << "a record without a last name is not listed";
  ASSERT_TRUE(dialogs.allAnswered());
  EXPECT_TRUE(dialogs.shown().back().contains("could not be read")) << dialogs.shown().back().toStdString();
  EXPECT_EQ(w->btnAddToFormFiller->text(), "Select clients to add to Form Filler");
  EXPECT_FALSE(w->btnAddToFormFiller->isEnabled());
  EXPECT_EQ(w->btnAddToKIVU->text(), "Select clients to add to KIVU");
  Check(*w->grdKIVU, 0);
  Check(*w->grdKIVU, 1);
  EXPECT_EQ(w->btnAddToFormFiller->text(), "Add selected clients (2) to Form Filler");
  EXPECT_TRUE(w->btnAddToFormFiller->isEnabled());
  w->grdKIVU->gridModel()->setValue(1, 0, false);
  EXPECT_EQ(w->btnAddToFormFiller->text(), "Add selected clients (1) to Form Filler");
}

TEST_F(FormFillerWindow, SendingReportsTheAddedAndTheRefusedClients) {
  auto store = std::make_unique<MemoryStore>();
  store->Refuse = "<ClientLastName>Bell<";
  kui::ScriptedDialogs dialogs;
  auto w = Open(std::move(store));
  Check(*w->grdKIVU, 0);
  Check(*w->grdKIVU, 1);
  dialogs.expect({Kind::Message, mrOk, {}});
  w->btnAddToFormFiller->click();
  ASSERT_TRUE(dialogs.allAnswered());
  EXPECT_TRUE(dialogs.shown().back().contains("Added 1 client(s) to Form Filler"));
  EXPECT_TRUE(dialogs.shown().back().contains("1 client(s) could not be written to Form Filler"))
      << dialogs.shown().back().toStdString();
  ASSERT_EQ(FStore->Written.size(), 1u);
  EXPECT_NE(FStore->Written[0].find("<CLIENT_ID>1</CLIENT_ID>"), std::string::npos);
  EXPECT_NE(FStore->Written[0].find("<ClientSex>Male</ClientSex>"), std::string::npos) << "the person row was read";
  EXPECT_EQ(w->FormFillerClients().RecordCount(), 1) << "the added client joins the other grid";
  EXPECT_EQ(w->KIVUClients().CheckedCount(), 0);
  EXPECT_FALSE(w->btnAddToFormFiller->isEnabled());
}

TEST_F(FormFillerWindow, CopyingInSkipsMatchingNamesCountsAndSendsTheNewIDBack) {
  auto store = std::make_unique<MemoryStore>();
  store->Records = {Record("AMES", "dana"), Record("Cole", "Ed"), Record("Dunn", "Flo")};
  kui::ScriptedDialogs dialogs;
  auto w = Open(std::move(store));
  for (int i = 0; i < 3; ++i) Check(*w->grdFormFiller, i);
  EXPECT_EQ(w->btnAddToKIVU->text(), "Add selected clients (3) to KIVU");
  // The progress text is read while the run lets window messages through.
  QStringList progress;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    const QString t = w->lblProgress->text();
    if (!t.isEmpty() && !progress.contains(t)) progress << t;
  });
  poll.start();
  dialogs.expect({Kind::Message, mrOk, {}});
  w->btnAddToKIVU->click();
  poll.stop();
  EXPECT_EQ(progress, (QStringList{"Adding clients to KIVU (1/2)", "Adding clients to KIVU (2/2)"}));
  ASSERT_TRUE(dialogs.allAnswered());
  EXPECT_TRUE(dialogs.shown().back().contains("Added 2 client(s) to the KIVU database"))
      << dialogs.shown().back().toStdString();
  EXPECT_EQ(Rows("select count(*) from ClientInfo where LastName = 'AMES'"), 0) << "a client of that name exists in any case";
  EXPECT_EQ(Rows("select count(*) from ClientInfo where LastName in ('Cole', 'Dunn') and Agent_Id = 7 and Encrypted = 'F'"), 2);
  EXPECT_EQ(Rows("select count(*) from PersonInfo where Client_Id > 500"), 2);
  EXPECT_EQ(w->KIVUClients().RecordCount(), 4);
  EXPECT_FALSE(w->btnAddToKIVU->isHidden());
  EXPECT_FALSE(w->chkSkipMatching->isHidden());
  EXPECT_TRUE(w->pbImport->isHidden());
  EXPECT_TRUE(w->lblProgress->text().isEmpty());

  // The new client sent back carries its new key.
  Check(*w->grdKIVU, 3);
  dialogs.expect({Kind::Message, mrOk, {}});
  w->btnAddToFormFiller->click();
  ASSERT_EQ(FStore->Written.size(), 1u);
  const std::string id = std::to_string(w->KIVUClients().GetClient(3).ClientId);
  EXPECT_GT(w->KIVUClients().GetClient(3).ClientId, 500);
  EXPECT_NE(FStore->Written[0].find("<CLIENT_ID>" + id + "</CLIENT_ID>"), std::string::npos);
}

}  // namespace
}  // namespace kivu::test
