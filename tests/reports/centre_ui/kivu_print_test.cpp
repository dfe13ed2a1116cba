// The report centre window: its tree, the disclaimer block, the output
// choice, the printer state and a picture of the window.
#include "reports/centre_ui/kivu_print.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QMenu>
#include <QDir>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "centre_window_world.h"
#include "reports/records/report_printer_settings.h"
#include "shared/ini_file.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"

namespace kivu::test {
namespace {

class GapWindow : public TestPrintable {
public:
  GapWindow() : TestPrintable("Retirement Gap") {}
  std::string DefaultReportIds() const override { return "1175, 1178, 1182, 1327, 1362"; }
};

class ReportCentreWindow : public testing::Test, protected CentreWindowWorld {
protected:
  // The gap window's catalogue, with or without its disclosure report.
  std::unique_ptr<TfrmKIVUPrint> Open(bool aWithDisclosure = true) {
    auto window = std::make_unique<TfrmKIVUPrint>(nullptr, FContext);
    TKIVUReportCategory* general = window->Reports().Add(&FGap, "PENSION", "Retirement Gap")->Categories().Add("");
    for (const char* id : {"1175", "1178", "1180", "1182", "1327", "1362"}) {
      TCalculatorReport& r = *general->Reports().Add();
      r.SetValues(id, "", std::string("Report ") + id, "", 0, false, false, "", trsDBReport, true, false, false, "",
                  false, 1, true);
    }
    if (aWithDisclosure)
      general->Reports().Add()->SetValues("1400", "", "Important Disclosures", "", 0, true, false, "", trsDBReport,
                                          true, false, false, "", false, 0, true);
    window->resize(420, 520);
    window->PrepareDisplay();
    return window;
  }
  std::vector<std::string> Checked(TfrmKIVUPrint& aWindow) {
    std::vector<std::string> ids;
    for (TReportTreeNode* row : aWindow.Tree().LeafReportRows())
      if (row->Checked()) ids.push_back(row->ReportID());
    return ids;
  }

  GapWindow FGap;
};

TEST_F(ReportCentreWindow, TheGapCatalogueShowsItsDefaultsUnderOneCalculatorRow) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  ASSERT_EQ(window->treReports->topLevelItemCount(), 1);
  QTreeWidgetItem* calc = window->treReports->topLevelItem(0);
  EXPECT_EQ(calc->text(1), "Retirement Gap");
  EXPECT_EQ(calc->childCount(), 7);
  EXPECT_EQ(Checked(*window), (std::vector<std::string>{"1175", "1178", "1182", "1327", "1362", "1400"}));
  EXPECT_EQ(calc->child(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(calc->child(2)->checkState(0), Qt::Unchecked);
  EXPECT_TRUE(window->lygSettings->isEnabled());
  EXPECT_TRUE(window->btnSelectAll->isEnabled());

  const QString dir = QStringLiteral(KIVU_ARTIFACT_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + "/report_centre_window.png"));
}

TEST_F(ReportCentreWindow, AGroupWithoutADisclaimerBlocksTheWindowAndClosesIt) {
  std::unique_ptr<TfrmKIVUPrint> window = Open(false);
  int closeRequests = 0;
  window->FOnRequestClose = [&] { ++closeRequests; };
  EXPECT_EQ(window->DisclaimerErrors(),
            (std::vector<std::string>{"No disclaimer/disclosure report found for reports in General Reports."}));
  EXPECT_FALSE(window->lygSettings->isEnabled());
  EXPECT_TRUE(window->DisclaimerTimer().Enabled());
  EXPECT_EQ(window->DisclaimerTimer().Interval(), 1000);
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  window->DisclaimerTimer().Tick();
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains("No disclaimer/disclosure report found for reports in General Reports."));
  EXPECT_EQ(closeRequests, 1);
  EXPECT_FALSE(window->DisclaimerTimer().Enabled());
}

TEST_F(ReportCentreWindow, TheStoredOutputChoiceAndThePrinterState) {
  for (auto [stored, present, expected] : std::vector<std::tuple<int, bool, TReportCentreOutput>>{
           {0, false, rcoPreview}, {3, true, rcoPreview}, {1, true, rcoPrint}, {2, true, rcoPDF}}) {
    if (present) FIni.WriteInteger("Printing", "Output", stored);
    else FIni.DeleteKey("Printing", "Output");
    std::unique_ptr<TfrmKIVUPrint> window = Open();
    EXPECT_EQ(window->SelectedOutput(), expected) << stored;
  }
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  EXPECT_TRUE(window->btnPrint->isEnabled());
  EXPECT_EQ(window->btnPrinterSetup->text(), "Setup Printer...");
  FPrinters.Installed.clear();  // only the two pseudo entries
  window->UpdateControls(true);
  EXPECT_EQ(window->btnPrinterSetup->text(), "No Printers Available");
  EXPECT_FALSE(window->btnPrint->isEnabled());
}

TEST_F(ReportCentreWindow, PrintingTwiceRepublishesTheFirstPdf) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  window->SelectOutput(rcoPrint);
  window->ExecutePrint();
  window->ExecutePrint();
  ASSERT_EQ(FDevices.PrintedPdfs.size(), 2u);
  EXPECT_EQ(FDevices.PrintedPdfs[0], FDevices.PrintedPdfs[1]);
  EXPECT_EQ(window->Generation().ReportGenIdx(), 1);
  EXPECT_EQ(FIni.ReadInteger("Printing", "Output", 0), 1);
}

TEST_F(ReportCentreWindow, NothingReentersOrClosesTheWindowWhileARunIsUnderWay) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  bool closedInside = true;
  FGap.OnBeforePrint = [&](TPrintSetStatus, TPrintGetCancel) {
    window->ExecutePrint();     // a second Print click
    window->GeneratePreview();  // the preview timer
    closedInside = window->close();
  };
  window->ExecutePrint();
  FGap.OnBeforePrint = nullptr;
  EXPECT_FALSE(closedInside);
  EXPECT_EQ(FGap.BeforePrints, 1);
  EXPECT_TRUE(window->close());
}

TEST_F(ReportCentreWindow, ClearingAllCustomPrinterSettingsAsksFirst) {
  TReportPrinterSettingsList remembered;
  remembered.Add("1175", true, "Office%20Jet,Letter,0");
  remembered.SetDefaultPrinterName("Office Jet");
  FContext.PrinterSettings = &remembered;
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  TReportTreeNode& row = *window->Tree().FindReport("1175");
  EXPECT_EQ(CellText(row.Value(rtcPrinterSettings)), "Office%20Jet,Letter,0");
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo, {}});
  window->ClearAllCustomPrinterSettings();
  EXPECT_EQ(remembered.Count(), 1);
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, {}});
  window->ClearAllCustomPrinterSettings();
  EXPECT_TRUE(row.Value(rtcPrinterSettings).IsNull());
  EXPECT_EQ(remembered.Count(), 0);
  EXPECT_EQ(remembered.DefaultPrinterName(), "");
  // Saving stores every row's settings back: none are left.
  window->SaveSettings();
  EXPECT_EQ(remembered.Count(), 0);
}

TEST_F(ReportCentreWindow, TheMainPrinterSetupStartsFromTheRememberedPrinterAndKeepsAConfirmedChoice) {
  TReportPrinterSettingsList remembered;
  FContext.PrinterSettings = &remembered;
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  window->SelectOutput(rcoPrint);
  window->ExecutePrint();
  ASSERT_FALSE(window->Generation().PdfStream().empty());

  // Nothing remembered: the default printer, in the window's orientation;
  // a cancelled dialog changes nothing (the preview was reset on opening).
  EXPECT_FALSE(window->EditPrinterSettings());
  ASSERT_EQ(FDevices.Setups.size(), 1u);
  EXPECT_EQ(FDevices.Setups[0].PrinterName, FPrinters.DefaultPrinterName());
  EXPECT_EQ(FDevices.Setups[0].DeviceSettings, "");
  EXPECT_EQ(FDevices.Setups[0].Orientation, 1);
  EXPECT_EQ(remembered.DefaultPrinterName(), "");

  FDevices.Chosen = TMainPrinterSetup{"Laser", "paper=3;orientation=0", 0};
  window->ExecutePrint();
  window->btnPrinterSetup->click();
  EXPECT_TRUE(window->Generation().PdfStream().empty());
  EXPECT_FALSE(window->Generation().HasArchive());
  EXPECT_EQ(remembered.DefaultPrinterName(), "Laser");
  EXPECT_EQ(remembered.DefaultPrinterSettings(), "paper=3;orientation=0");

  // The next setup opens on the remembered printer and its settings.
  FDevices.Chosen.reset();
  window->EditPrinterSettings();
  EXPECT_EQ(FDevices.Setups.back().PrinterName, "Laser");
  EXPECT_EQ(FDevices.Setups.back().DeviceSettings, "paper=3;orientation=0");
}

TEST_F(ReportCentreWindow, ThePrinterFlagsAreReadAtCreationAndSavedUnderTheirOwnKeys) {
  FIni.WriteBool("Printer", "RememberMainPrinter", true);
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  EXPECT_TRUE(window->chkPersistMainPrinter->isChecked());
  EXPECT_TRUE(window->chkPersistReportSettings->isChecked());
  EXPECT_FALSE(FIni.ValueExists("Printer", "RememberMainPrinter"));
  window->chkPersistReportSettings->setChecked(false);
  window->chkCoverPage->setChecked(false);
  window->SaveSettings();
  EXPECT_TRUE(FIni.ReadBool("Printer", "PersistMainPrinter", false));
  EXPECT_TRUE(FIni.ValueExists("Printer", "PersistReportSeetings"));
  EXPECT_FALSE(FIni.ReadBool("Printer", "PersistReportSeetings", true));
  EXPECT_FALSE(FSetup.PrintCoverPage);
}

TEST_F(ReportCentreWindow, ThePrinterMenuOpensForReportRowsButNotForTheCover) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  EXPECT_FALSE(window->PopupPrinterMenu(nullptr, QPoint(10, 10)));  // the cover's orientation is fixed
  EXPECT_EQ(window->PrinterMenu(), nullptr);
  TReportTreeNode& row = *window->Tree().FindReport("1175");
  row.SetValue(rtcCustomPrinterCfg, true);
  row.SetValue(rtcPrinterSettings, std::string("Office%20Jet,Letter,0"));
  ASSERT_TRUE(window->PopupPrinterMenu(&row, QPoint(10, 10)));
  auto* printer = window->PrinterMenu()->findChild<QComboBox*>("cbxPrinter");
  auto* paper = window->PrinterMenu()->findChild<QComboBox*>("cbxPaper");
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->currentText(), "Office Jet");
  EXPECT_EQ(paper->currentText(), "Letter");
  // Another printer: its page sizes, the chosen size kept where it offers it, the row's text updated.
  printer->setCurrentText("Laser");
  EXPECT_EQ(CellText(row.Value(rtcPrinterSettings)), "Laser,Letter,0");
  QCoreApplication::processEvents();  // the queued reopening
  EXPECT_EQ(window->PrinterMenu()->findChild<QComboBox*>("cbxPrinter")->currentText(), "Laser");
  window->PrinterMenu()->close();
}

}  // namespace
}  // namespace kivu::test
