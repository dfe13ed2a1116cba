// The report centre's remembered report lists and its data window, reached
// the program's way: a calculator's print request opens the centre in the
// backstage's "Print" tab of the real main window over the main data module.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <fstream>

#include "db/access/db_dataset.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "reports/centre/data_set_stream.h"
#include "ui/report_centre/debug_window.h"
#include "ui/report_centre/kivu_print.h"
#include "ui/report_centre/kivu_print_sort.h"
#include "reports/records/report_catalogue.h"
#include "settings/reports_setup.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/program_messages.h"
#include "shell/startup_registration.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/messages.h"
#include "ui/framework/test_calculators.h"

namespace kivu {
namespace {

// A calculator with a required disclosure A and two optional reports B and C.
class TListsCalc : public TTestCalc<TListsCalc> {
public:
  using TTestCalc::TTestCalc;
  static std::string ClassGetName() { return "Lists Test"; }
  static int ClassCalculatorOrder() { return 1; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TListsCalc> cls("TListsCalc");
    return cls;
  }
  void MakePrintable() { FPrintAvailable = true; }
  void GetReportInfo(TKIVUCalculatorReports& aReports) override {
    TKIVUReportCategory* general = aReports.Add(this, "LISTS", "Lists Test")->Categories().Add("");
    const auto add = [general](const char* aID, const char* aCaption, bool aRequired) {
      general->Reports().Add()->SetValues(aID, "", aCaption, "", 0, aRequired, false, "", trsDBReport, true, false,
                                          false, "", false, 0, true);
    };
    add("A", "Important Disclosures", true);
    add("B", "Client Summary", false);
    add("C", "Income Detail", false);
  }
};

void Pump() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

class ReportCentreSideWindows : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FDB->ExecuteSQL("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD, FIRSTNAME, LASTNAME) values "
                    "(7, 'adviser', 'Wq7-unusual-secret', 'Pat', 'Planner')",
                    true);
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, AGENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values "
                    "(5, 7, 'Jane', 'Sample', 'F')",
                    true);
    ASSERT_TRUE(GetMasterDM().LoginAgent(true, false, "adviser", "Wq7-unusual-secret") ||
                GetMasterDM().LoginAgent(true, false, "adviser", ""));
    GetMasterDM().LoadFile(5);
    TReportsSetup& setup = NewRowSettings<TReportsSetup>("Reports");
    setup.AutoGeneratePreview = false;
    setup.DefaultConfigs().Clear();
    FMaster->resize(1000, 700);
    FMaster->show();
    Pump();
  }
  void TearDown() override {
    TKIVUBaseForm::SetDebugMode(false);
    FMaster.reset();
    Pump();
    CurrentSchemaFixture::TearDown();
  }

  // The print request of the open calculator (opened on first use).
  TfrmKIVUPrint* RequestPrint() {
    if (!FCalc) {
      FCalc = new TListsCalc(nullptr);
      FCalc->MakePrintable();
      FMaster->Mdi().AddChild(FCalc);
    }
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});  // no report store in the test's folder
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  }

  static QStringList RowCaptions(TfrmKIVUPrint& aCentre) {
    QStringList captions;
    QTreeWidgetItem* calc = aCentre.treReports->topLevelItem(0);
    for (int i = 0; calc && i < calc->childCount(); ++i) captions << calc->child(i)->text(1);
    return captions;
  }

  std::unique_ptr<TfrmMaster> FMaster;
  TListsCalc* FCalc = nullptr;
};

TEST_F(ReportCentreSideWindows, TheConfigurationMenuStoresAndSelectsTheDefaultReports) {
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  QStringList items;
  for (QAction* action : centre->pumReportConfig->actions())
    if (!action->isSeparator()) items << action->text();
  for (const char* text : {"Set Current &Selected Reports as Default Selection", "Select &Default Reports",
                           "&Re-Order Reports...", "&Clear Customized Sort Order"})
    EXPECT_TRUE(items.contains(text)) << text;
  emit centre->pumReportConfig->aboutToShow();
  EXPECT_FALSE(centre->atSelectDefaultReports->isEnabled());
  EXPECT_FALSE(centre->atClearSortOrder->isEnabled());
  emit centre->pumReportConfig->aboutToHide();

  centre->Tree().FindReport("B")->SetChecked(true);
  centre->Tree().FindReport("C")->SetChecked(false);
  centre->atSaveDefaultReports->trigger();
  const TCalculatorReportConfig* stored =
      NewRowSettings<TReportsSetup>("Reports").DefaultConfigs().GetByTypeAndCat("LISTS", "");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->CheckedReportIDs, std::vector<std::string>{"B"});

  // The centre opened again ticks the stored reports on "Select Default Reports".
  FMaster->BackstageView().CloseView();
  Pump();
  centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  centre->ClearAll();
  centre->Tree().FindReport("C")->SetChecked(true);
  emit centre->pumReportConfig->aboutToShow();
  EXPECT_TRUE(centre->atSelectDefaultReports->isEnabled());
  emit centre->pumReportConfig->aboutToHide();
  centre->atSelectDefaultReports->trigger();
  EXPECT_TRUE(centre->Tree().FindReport("B")->Checked());
  EXPECT_FALSE(centre->Tree().FindReport("C")->Checked());
  EXPECT_TRUE(centre->Tree().FindReport("A")->Checked());
}

TEST_F(ReportCentreSideWindows, ReorderingThroughTheSortWindowAndClearingTheOrderAfterAsking) {
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  ASSERT_EQ(RowCaptions(*centre), (QStringList{"Important Disclosures", "Client Summary", "Income Detail"}));
  bool shown = false;
  centre->FRunSortWindow = [&](TfrmKIVUPrintSort& aWindow) {
    aWindow.show();
    Pump();
    shown = true;
    // One calculator and one category: the label and no category box.
    EXPECT_FALSE(aWindow.comCalculators->isVisibleTo(&aWindow));
    EXPECT_EQ(aWindow.lliCalculator->text(), "Lists Test");
    EXPECT_FALSE(aWindow.lygCategory->isVisibleTo(&aWindow));
    EXPECT_EQ(aWindow.DataSource().ReportOrderIds(), "A, B, C");
    EXPECT_FALSE(aWindow.sbtnUp->isEnabled());
    aWindow.grdReports->setCurrentCell(2, 1);
    EXPECT_FALSE(aWindow.sbtnDown->isEnabled());
    aWindow.MoveUp();
    aWindow.MoveUp();
    EXPECT_EQ(aWindow.DataSource().ReportOrderIds(), "C, A, B");
    // A drag from elsewhere is refused; one within the grid onto another row is taken.
    EXPECT_FALSE(aWindow.grdReports->AcceptsDrag(aWindow.comCalculators, 1));
    EXPECT_FALSE(aWindow.grdReports->AcceptsDrag(aWindow.grdReports, 0));
    EXPECT_TRUE(aWindow.grdReports->AcceptsDrag(aWindow.grdReports, 2));
    return mrOk;
  };
  centre->atReorderReports->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(RowCaptions(*centre), (QStringList{"Income Detail", "Important Disclosures", "Client Summary"}));
  TCalculatorReportConfigs& configs = NewRowSettings<TReportsSetup>("Reports").DefaultConfigs();
  ASSERT_NE(configs.GetByTypeAndCat("LISTS", ""), nullptr);
  EXPECT_EQ(configs.GetByTypeAndCat("LISTS", "")->ReportIdOrder, (std::vector<std::string>{"C", "A", "B"}));
  configs.Add("OTHER", "").ReportIdOrder = {"9"};

  emit centre->pumReportConfig->aboutToShow();
  EXPECT_TRUE(centre->atClearSortOrder->isEnabled());
  emit centre->pumReportConfig->aboutToHide();
  {
    kui::ScriptedDialogs no;
    no.expect({kui::ScriptedDialogs::Kind::Message, mrNo, {}});
    centre->atClearSortOrder->trigger();
    EXPECT_TRUE(no.allAnswered());
    EXPECT_TRUE(no.shown().join("\n").contains("Do you wish to clear the customized sort order?"));
  }
  EXPECT_TRUE(configs.GetByTypeAndCat("LISTS", "")->OrderSet());
  EXPECT_EQ(RowCaptions(*centre).value(0), "Income Detail");
  {
    kui::ScriptedDialogs yes;
    yes.expect({kui::ScriptedDialogs::Kind::Message, mrYes, {}});
    yes.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});  // the reload finds no report store either
    centre->atClearSortOrder->trigger();
  }
  EXPECT_FALSE(configs.GetByTypeAndCat("LISTS", "")->OrderSet());
  EXPECT_EQ(configs.GetByTypeAndCat("OTHER", "")->ReportIdOrder, std::vector<std::string>{"9"});
  EXPECT_EQ(RowCaptions(*centre), (QStringList{"Important Disclosures", "Client Summary", "Income Detail"}));
}

TEST_F(ReportCentreSideWindows, TheDebugWindowIsThereInDebugModeOnlyAndSavesNoPassword) {
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  EXPECT_FALSE(centre->btnShowDebugWindow->isVisibleTo(centre));
  centre->ToggleDebugGroup();  // shown by hand outside debug mode: still no data window
  EXPECT_FALSE(centre->btnShowDebugWindow->isVisibleTo(centre));
  centre->ShowDebugWindow();
  EXPECT_EQ(centre->DebugWindow(), nullptr);

  FMaster->BackstageView().CloseView();
  Pump();
  TKIVUBaseForm::SetDebugMode(true);
  centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  ASSERT_TRUE(centre->btnShowDebugWindow->isVisibleTo(centre));
  centre->btnShowDebugWindow->click();
  Pump();
  auto* debug = qobject_cast<TfrmDebugWindow*>(centre->DebugWindow());
  ASSERT_NE(debug, nullptr);
  for (const char* name : {"dsqMaster", "dsqClient", "dsqSpouse"}) EXPECT_TRUE(debug->ListedNames().contains(name));
  debug->close();
  Pump();

  // A data set over the advisers found by the search of the owner.
  std::unique_ptr<TDBDataSet> agents = GetMasterDM().DBAccess().CreateDataset(nullptr, "AGENTINFO", "");
  agents->Open();
  QWidget owner;
  owner.setObjectName("frmOwner");
  auto* frame = new QObject(&owner);
  frame->setObjectName("fraInner");
  new TDataSetComponent(frame, "dsqAgents", *agents);
  auto* window = new TfrmDebugWindow(&owner);
  EXPECT_TRUE(window->ListedNames().isEmpty());
  window->show();
  Pump();
  ASSERT_EQ(window->ListedNames(), QStringList{"frmOwner\\fraInner\\dsqAgents"});
  window->SelectItem(-1);
  EXPECT_FALSE(window->PopupDataSetMenu(QPoint(0, 0)));
  window->SelectItem(0);
  for (int c = 0; c < window->grdData->columnCount(); ++c)
    EXPECT_NE(window->grdData->horizontalHeaderItem(c)->text().toUpper(), "LOGINPASSWORD");

  const std::string file = FFolder->Path() + "/agents.stm";
  kui::ScriptedDialogs save;
  save.expect({kui::ScriptedDialogs::Kind::Save, mrOk, QString::fromStdString(file)});
  window->SaveToFile();
  EXPECT_TRUE(save.allAnswered());
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find("Wq7-unusual-secret"), std::string::npos);
  EXPECT_EQ(QByteArray::fromStdString(bytes).toUpper().indexOf("LOGINPASSWORD"), -1);
  EXPECT_NE(bytes.find("adviser"), std::string::npos);
  std::istringstream back(bytes);
  const TDataSetStream read = ReadDataSetStream(back);
  EXPECT_EQ(read, CopyDataSet(*agents));
  EXPECT_FALSE(read.Rows.empty());
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  delete window;
}

}  // namespace
}  // namespace kivu
