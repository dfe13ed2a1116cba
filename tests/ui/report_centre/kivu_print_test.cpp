// The report centre window: its tree, the disclaimer block, the output
// choice, the printer state and a picture of the window.
#include "ui/report_centre/kivu_print.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QMenu>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "centre_window_world.h"
#include "platform/file_size_limit.h"
#include "reports/centre/partner_upload.h"
#include "reports/engine/report_test_support.h"
#include "reports/records/report_printer_settings.h"
#include "shared/ini_file.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/pdf_viewer.h"
#include "support/build_paths.h"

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

  const QString dir = QString(kivu::test::ArtifactsFolder());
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
  // Only printing needs a printer: the PDF (the stored choice) is still made.
  ASSERT_EQ(window->SelectedOutput(), rcoPDF);
  EXPECT_TRUE(window->btnPrint->isEnabled());
  window->SelectOutput(rcoPrint);
  window->UpdateControls(true);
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

// The preview opens on the window's right-hand side with the report's page
// count; printing from it prints that PDF, and a reset empties it.
TEST_F(ReportCentreWindow, APreviewShowsOnTheRightWithItsPageCount) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  EXPECT_FALSE(window->lygPreview->isVisibleTo(window.get()));
  EXPECT_EQ(window->PreviewPageCount(), 0);
  window->SelectOutput(rcoPreview);
  window->ExecutePrint();
  EXPECT_TRUE(FDevices.Previews.empty());  // not handed to another program
  EXPECT_TRUE(window->lygPreview->isVisibleTo(window.get()));
  const int pages = window->PreviewPageCount();
  EXPECT_GE(pages, static_cast<int>(Checked(*window).size()));  // a page per checked report, and the cover
  report::test::ScratchDir dir;
  const std::string pdf = dir.WriteFile("preview.pdf", window->PreviewViewer().Data());
  const std::string info = report::test::PdfInfo(pdf);
  EXPECT_TRUE(QString::fromStdString(info).contains(QRegularExpression(QString("Pages: +%1\n").arg(pages)))) << info;
  bool shown = false;
  for (QLabel* label : window->PreviewViewer().findChildren<QLabel*>())
    shown = shown || label->text() == QString(" of %1").arg(pages);
  EXPECT_TRUE(shown);
  EXPECT_EQ(window->PreviewViewer().PublicationNumber(), window->Generation().ReportGenIdx());
  window->PreviewViewer().OnPrint();
  ASSERT_EQ(FDevices.PrintedPdfs.size(), 1u);
  EXPECT_EQ(FDevices.PrintedPdfs[0], window->PreviewViewer().Data().toStdString());
  window->ResetPreview();
  EXPECT_EQ(window->PreviewPageCount(), 0);
}

// The preview's Save writes a file the adviser alone can read; a save that
// fails says so and leaves the older file as it was.
TEST_F(ReportCentreWindow, ThePreviewsSaveWritesAPrivateFileAndShowsAFailure) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  window->SelectOutput(rcoPreview);
  window->ExecutePrint();
  QToolButton* save = nullptr;
  for (QToolButton* button : window->PreviewViewer().findChildren<QToolButton*>())
    if (button->text() == "Save") save = button;
  ASSERT_NE(save, nullptr);
  report::test::ScratchDir dir;
  const std::string file = dir.Path("Client.pdf");
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, QString::fromStdString(file)});
  save->click();
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::ifstream saved(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), window->PreviewViewer().Data().toStdString());

  std::ofstream(file, std::ios::binary | std::ios::trunc) << "an earlier report";
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, QString::fromStdString(file)});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  {
    TFileSizeLimit limit(1024);
    save->click();
  }
  ASSERT_FALSE(dialogs.shown().isEmpty());
  EXPECT_TRUE(dialogs.shown().last().contains("Unable to save the file")) << dialogs.shown().last().toStdString();
  std::ifstream kept(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier report");
  EXPECT_TRUE(dialogs.allAnswered());
}

// The program carries no page style, so its reports print on white; with a
// page-style picture every page of the run prints over it, and the small
// white-filled texts and the memos let it show.
TEST_F(ReportCentreWindow, EveryPageOfARunPrintsOverThePageStyle) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  EXPECT_TRUE(window->Generation().PageStylePicture.isNull());
  window->Generation().LoadTemplate = [](int, const std::string& aID) {
    return "<report xmlns=\"urn:kivu:report:1\" paper=\"Letter\" margins=\"0 0 0 0\"><title height=\"10\">"
           "<text x=\"0.5\" y=\"0.5\" w=\"4\" h=\"0.3\">Report " + aID + "</text>"
           "<memo x=\"0\" y=\"4.8\" w=\"8.5\" h=\"0.9\" back-color=\"#FFFFFF\">A memo over the page</memo>"
           "<text x=\"0\" y=\"5.7\" w=\"8.5\" h=\"0.7\" size=\"9\" back-color=\"#FFFFFF\">A note</text>"
           "</title></report>";
  };
  window->SelectOutput(rcoPreview);
  const auto centreIsRed = [&](int aPages) {
    report::test::ScratchDir dir;
    const std::string pdf = dir.WriteFile("styled.pdf", window->PreviewViewer().Data());
    int red = 0;
    for (int page = 1; page <= aPages; ++page) {
      // Over the memo (5.5 inches down) and over the note (6.1 inches down).
      const QImage image = report::test::PdfPageImage(pdf, page, 20, dir);
      const auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
      red += isRed(image.pixelColor(image.width() / 2, 110)) && isRed(image.pixelColor(image.width() / 2, 122)) ? 1 : 0;
    }
    return red;
  };
  window->ExecutePrint();
  const int pages = window->PreviewPageCount();
  ASSERT_GT(pages, 1);
  EXPECT_EQ(centreIsRed(pages), 0);

  // Four inches square: over the memo and the note on portrait and landscape pages.
  QImage style(384, 384, QImage::Format_RGB32);
  style.fill(Qt::red);
  window->Generation().PageStylePicture = style;
  window->ResetPreview();
  window->ExecutePrint();
  ASSERT_EQ(window->PreviewPageCount(), pages);
  EXPECT_EQ(centreIsRed(pages), pages);
}

// The preview options take the place of the preview: shown while no preview
// is, usable while an optional report is checked.
TEST_F(ReportCentreWindow, ThePreviewOptionsShowWhileThePreviewDoesNot) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  QWidget* options = window->lygPreviewOptions;
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isAncestorOf(window->chkGeneratePreview));
  // Its "Preview" button makes the preview whatever the output.
  EXPECT_TRUE(window->btnGeneratePreview->isVisibleTo(window.get()));
  EXPECT_EQ(window->btnGeneratePreview->text(), "Preview");
  window->UpdateControls(true);
  EXPECT_TRUE(options->isVisibleTo(window.get()));
  EXPECT_TRUE(options->isEnabled());

  window->SelectOutput(rcoPreview);
  window->ExecutePrint();
  ASSERT_TRUE(window->lygPreview->isVisibleTo(window.get()));
  EXPECT_FALSE(options->isVisibleTo(window.get()));
  window->UpdateControls(true);
  EXPECT_FALSE(options->isVisibleTo(window.get())) << "hidden while the preview shows";

  window->ResetPreview();
  EXPECT_FALSE(window->lygPreview->isVisibleTo(window.get()));
  EXPECT_TRUE(window->lygSettings->isVisibleTo(window.get()));
  EXPECT_TRUE(options->isVisibleTo(window.get()));

  window->UpdateControls(false);
  EXPECT_FALSE(options->isEnabled());
  window->ClearAll();
  window->UpdateControls(true);
  EXPECT_TRUE(options->isVisibleTo(window.get()));
  EXPECT_FALSE(options->isEnabled()) << "no optional report is checked";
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

std::string ReadAll(const std::string& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class NoOpenPdfWindow : public GapWindow {
public:
  bool SupportsOpenPDFReport() const override { return false; }
};

class FilePerReportWindow : public GapWindow {
public:
  bool GetPrintMultipleFiles() const override { return true; }
};

// An installed partner upload that keeps what it was sent.
class RecordingPartnerUpload : public TPartnerPdfUpload {
public:
  RecordingPartnerUpload() { SetPartnerPdfUpload(this); }
  ~RecordingPartnerUpload() override { SetPartnerPdfUpload(nullptr); }
  bool UploadPDFs(const std::vector<std::string>& aFiles) override {
    for (const std::string& file : aFiles) {
      std::ifstream in(file, std::ios::binary);
      Sent.emplace_back(file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return true;
  }
  std::vector<std::pair<std::string, std::string>> Sent;
};

class ReportCentreActions : public ReportCentreWindow {
protected:
  std::unique_ptr<TfrmKIVUPrint> OpenWith(TfrmKIVUPrintable& aWindow) {
    auto window = std::make_unique<TfrmKIVUPrint>(nullptr, FContext);
    TKIVUReportCategory* general = window->Reports().Add(&aWindow, "PENSION", "Retirement Gap")->Categories().Add("");
    general->Reports().Add()->SetValues("1175", "", "Income Summary", "", 0, false, false, "", trsDBReport, true,
                                        false, false, "", false, 1, true);
    general->Reports().Add()->SetValues("1400", "", "Important Disclosures", "", 0, true, false, "", trsDBReport,
                                        true, false, false, "", false, 0, true);
    window->PrepareDisplay();
    window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
    return window;
  }
  report::test::ScratchDir FDir;
};

TEST_F(ReportCentreActions, SaveAsPdfAsksForTheFileWritesItOpensItAndRepublishesTheSecondTime) {
  FSetup.AutoNameReports = true;
  FSetup.DefaultReportPath = FDir.Path("Reports") + "/";
  FSetup.AfterCreatePDFAction = acpaOpenFile;
  std::unique_ptr<TfrmKIVUPrint> window = OpenWith(FGap);
  window->SelectOutput(rcoPDF);
  window->UpdateControls(true);
  EXPECT_TRUE(window->lygPDFSettings->isVisible());
  EXPECT_TRUE(window->rbOpenPDF->isChecked());

  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, QString::fromStdString(FDir.Path("Jane Doe.PDF"))});
  window->ExecutePrint();
  ASSERT_TRUE(dialogs.allAnswered());
  EXPECT_EQ(dialogs.lastFileSpec().Title, "Save Report to PDF");
  EXPECT_EQ(dialogs.lastFileSpec().DefaultExt, "pdf");
  EXPECT_EQ(dialogs.lastFileSpec().Filter, "PDF File (*.pdf)|*.pdf|");
  EXPECT_EQ(kui::NameFilters(dialogs.lastFileSpec().Filter), QStringList{"PDF File (*.pdf)"})
      << "the dialog offers the PDF device's files";
  EXPECT_EQ(dialogs.lastFileSpec().InitialDir.toStdString(), FSetup.DefaultReportPath);
  EXPECT_EQ(dialogs.lastFileSpec().FileName, "Jane Doe");  // auto-named
  const std::string first = FDir.Path("Jane Doe.pdf");
  ASSERT_TRUE(std::filesystem::exists(first));
  EXPECT_EQ(FDevices.OpenedFiles, (std::vector<std::string>{first}));
  EXPECT_EQ(FSetup.LastReportPath, FDir.Path(""));

  // The same reports again: the stored PDF goes to the new file, no new run.
  window->rbOpenFolder->setChecked(true);
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, QString::fromStdString(FDir.Path("Copy"))});
  window->ExecutePrint();
  EXPECT_EQ(window->Generation().ReportGenIdx(), 1);
  EXPECT_EQ(ReadAll(FDir.Path("Copy.pdf")), ReadAll(first));
  EXPECT_EQ(FDevices.OpenedFolders, (std::vector<std::string>{FDir.Path("Copy.pdf")}));

  // A cancelled dialog writes nothing.
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrCancel, std::nullopt});
  window->atSaveAsPDFExecute();
  EXPECT_EQ(FDevices.OpenedFiles.size() + FDevices.OpenedFolders.size(), 2u);
  window->SaveSettings();
  EXPECT_EQ(FSetup.AfterCreatePDFAction, acpaOpenFolder);  // the last choice is kept
}

TEST_F(ReportCentreActions, AWindowWhosePdfsMayNotBeOpenedHidesTheChoiceAndNothingIsOpened) {
  FSetup.AfterCreatePDFAction = acpaOpenFile;
  NoOpenPdfWindow closed;
  std::unique_ptr<TfrmKIVUPrint> window = OpenWith(closed);
  window->SelectOutput(rcoPDF);
  window->UpdateControls(true);
  EXPECT_FALSE(window->lygPDFSettings->isVisible());
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, QString::fromStdString(FDir.Path("Closed.pdf"))});
  window->ExecutePrint();
  EXPECT_TRUE(std::filesystem::exists(FDir.Path("Closed.pdf")));
  EXPECT_TRUE(FDevices.OpenedFiles.empty());
  window->SaveSettings();
  EXPECT_EQ(FSetup.AfterCreatePDFAction, acpaNone);
}

TEST_F(ReportCentreActions, AWindowThatWantsOneFilePerReportIsAskedForAFolder) {
  FilePerReportWindow perReport;
  FSetup.DefaultReportPath = FDir.Path("");
  std::vector<std::string> asked;
  FContext.ChoosePrintDirectory = [&](const std::string& aInitial) -> std::optional<std::string> {
    asked.push_back(aInitial);
    return asked.size() == 1 ? std::optional<std::string>() : FDir.Path("Out");
  };
  std::unique_ptr<TfrmKIVUPrint> window = OpenWith(perReport);
  window->atSaveAsPDFExecute();  // cancelled
  EXPECT_EQ(window->Generation().ReportGenIdx(), 0);
  window->atSaveAsPDFExecute();
  EXPECT_EQ(asked, (std::vector<std::string>{FDir.Path(""), FDir.Path("")}));
  EXPECT_EQ(window->Generation().PrintDirectory, FDir.Path("Out") + "/");
  EXPECT_EQ(FSetup.LastReportPath, FDir.Path("Out") + "/");
  EXPECT_EQ(window->Generation().ReportGenIdx(), 1);
}

TEST_F(ReportCentreActions, TheUploadSendsOnePrivateFileNamedForClientAndReportThroughThePartnerUpload) {
  FDevices.ThroughPartnerUpload = true;
  std::unique_ptr<TfrmKIVUPrint> window = OpenWith(FGap);
  window->SelectOutput(rcoUpload);
  {
    RecordingPartnerUpload partner;
    window->ExecutePrint();
    ASSERT_EQ(partner.Sent.size(), 1u);
    const auto [file, bytes] = partner.Sent[0];  // a copy: Sent grows below
    EXPECT_EQ(std::filesystem::path(file).filename(), "Jane Doe_Retirement Gap.pdf");
    EXPECT_EQ(bytes, window->Generation().PdfStream());
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file).parent_path()));
    // Uploading again sends the same PDF without a new run.
    window->atUploadPDFToWQHExecute();
    ASSERT_EQ(partner.Sent.size(), 2u);
    EXPECT_EQ(partner.Sent[1].second, bytes);
    EXPECT_EQ(window->Generation().ReportGenIdx(), 1);
    EXPECT_TRUE(FDevices.Errors.empty());
  }
  // No partner upload installed: one message, nothing sent.
  window->atUploadPDFToWQHExecute();
  EXPECT_EQ(FDevices.Errors,
            (std::vector<std::string>{"Upload to WQH Server: Uploading reports to the partner site is not available."}));
}

TEST_F(ReportCentreWindow, TheConfigurationMenuShowsTheSettingsEnablesThePrinterItemsAndWritesTheTogglesBack) {
  TReportPrinterSettingsList remembered;
  FContext.PrinterSettings = &remembered;
  FSetup.PrintDirectlyToPrinter = true;
  FSetup.AlwaysSelectCoverPage = false;
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  window->UpdateConfigMenu();
  EXPECT_TRUE(window->atPrintDirectly->isChecked());
  EXPECT_FALSE(window->atAlwaysSelectCover->isChecked());
  EXPECT_TRUE(window->atAutoGenPreview->isEnabled());
  // Nothing remembered and no row with its own settings.
  EXPECT_FALSE(window->chkPersistMainPrinter->isEnabled());
  EXPECT_FALSE(window->chkPersistReportSettings->isEnabled());
  EXPECT_FALSE(window->atClearAllPrinterSettings->isEnabled());

  TReportTreeNode& row = *window->Tree().FindReport("1175");
  row.SetValue(rtcCustomPrinterCfg, true);
  row.SetValue(rtcPrinterSettings, std::string("Office%20Jet,Letter,0"));
  window->UpdateConfigMenu();
  EXPECT_FALSE(window->chkPersistMainPrinter->isEnabled());
  EXPECT_TRUE(window->chkPersistReportSettings->isEnabled());
  EXPECT_TRUE(window->atClearAllPrinterSettings->isEnabled());
  row.SetValue(rtcCustomPrinterCfg, false);  // settings text alone is not enough
  remembered.SetDefaultPrinterSettings("paper=3;orientation=0");
  window->UpdateConfigMenu();
  EXPECT_TRUE(window->chkPersistMainPrinter->isEnabled());
  EXPECT_FALSE(window->chkPersistReportSettings->isEnabled());
  EXPECT_TRUE(window->atClearAllPrinterSettings->isEnabled());

  window->atPrintDirectly->setChecked(false);
  window->atAlwaysSelectCover->setChecked(true);
  window->atAutoGenPreview->setChecked(false);
  window->StoreConfigMenuToggles();
  EXPECT_FALSE(FSetup.PrintDirectlyToPrinter);
  EXPECT_TRUE(FSetup.AlwaysSelectCoverPage);
  EXPECT_FALSE(FSetup.AutoGeneratePreview);
  window->atShowReportPreview->setChecked(!FSetup.ShowReportPreview);
  EXPECT_EQ(FSetup.ShowReportPreview, window->atShowReportPreview->isChecked());
}

TEST_F(ReportCentreWindow, TheCoverLayoutMenuStoresTheLayoutAndChoosesTheCoverAgain) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  window->SelectOutput(rcoPrint);
  window->ExecutePrint();
  ASSERT_FALSE(window->Generation().PdfStream().empty());
  // Every row of the gap catalogue is landscape, so the automatic cover is too.
  EXPECT_EQ(FSetup.GetSelectedCoverID(roLandscape), "1183");
  window->SelectCoverLayout(rcplPortrait);
  EXPECT_EQ(FSetup.CoverPageLayout, rcplPortrait);
  EXPECT_EQ(FSetup.GetSelectedCoverID(roPortrait), "1443");
  EXPECT_TRUE(window->Generation().PdfStream().empty());  // the old pages went with the old cover
  emit window->pumCoverLayout->aboutToShow();
  QStringList checked;
  for (QAction* action : window->pumCoverLayout->actions())
    if (action->isChecked()) checked << action->text();
  EXPECT_EQ(checked, QStringList{"&Portrait"});
}

TEST_F(ReportCentreWindow, TheFooterContinueSettingAndItsPosition) {
  FSetup.FooterShowContinue = false;
  FSetup.FooterContinueLocation = rfcpRight;
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  EXPECT_FALSE(window->chkFooterShowContinue->isChecked());
  EXPECT_EQ(window->cbxFooterContinueLocation->currentText(), "Right of Branding");
  EXPECT_FALSE(window->cbxFooterContinueLocation->isEnabled());
  window->chkFooterShowContinue->setChecked(true);
  EXPECT_TRUE(FSetup.FooterShowContinue);
  EXPECT_TRUE(window->cbxFooterContinueLocation->isEnabled());
  window->cbxFooterContinueLocation->setCurrentIndex(0);
  EXPECT_EQ(FSetup.FooterContinueLocation, rfcpLeft);
}

TEST_F(ReportCentreActions, TheColourSchemeBoxSetsTheActiveThemeAndShowsOnlyWhereEveryCalculatorFollowsIt) {
  FSetup.ReportDefs().SetActiveReportType(rdtCustom1);  // not listed while no custom theme is active
  std::unique_ptr<TfrmKIVUPrint> window = OpenWith(FGap);
  EXPECT_TRUE(window->icbColorThemes->isVisible());
  EXPECT_EQ(window->icbColorThemes->count(), 4);
  EXPECT_EQ(window->icbColorThemes->currentText(), "Green (Default)");
  EXPECT_EQ(FSetup.ReportDefs().ActiveReportType(), rdtCustom1);  // showing changes nothing
  window->icbColorThemes->setCurrentIndex(window->icbColorThemes->findText("Blue"));
  EXPECT_EQ(FSetup.ReportDefs().ActiveReportType(), rdtBlue);

  class Plain : public GapWindow {
  public:
    bool SupportsReportColorScheme() const override { return false; }
  } plain;
  std::unique_ptr<TfrmKIVUPrint> other = OpenWith(plain);
  EXPECT_FALSE(other->icbColorThemes->isVisible());
}

TEST_F(ReportCentreActions, AWindowWithPrintOptionsGetsItsOwnGroupAndAnEmptyOneIsHidden) {
  class WithOptions : public GapWindow {
  public:
    bool HasPrintConfig() const override { return true; }
    void ConfigPrintOptions(QWidget* aGroup) override {
      if (Fill) aGroup->layout()->addWidget(new QCheckBox("Show Survivor Pages", aGroup));
    }
    bool Fill = true;
  } options;
  std::unique_ptr<TfrmKIVUPrint> window = OpenWith(options);
  auto groups = window->lygCalculatorOptions->findChildren<QGroupBox*>();
  ASSERT_EQ(groups.size(), 1);
  EXPECT_EQ(groups[0]->title(), "Retirement Gap Options");
  EXPECT_TRUE(groups[0]->isVisible());
  ASSERT_NE(groups[0]->findChild<QCheckBox*>(), nullptr);

  // The next display rebuilds the groups: one that stays empty is hidden.
  options.Fill = false;
  window->PrepareDisplay();
  groups = window->lygCalculatorOptions->findChildren<QGroupBox*>();
  ASSERT_EQ(groups.size(), 1);
  EXPECT_FALSE(window->lygCalculatorOptions->isVisible());
  EXPECT_FALSE(groups[0]->isVisibleTo(window->lygCalculatorOptions));

  std::unique_ptr<TfrmKIVUPrint> plain = OpenWith(FGap);
  EXPECT_TRUE(plain->lygCalculatorOptions->findChildren<QGroupBox*>().isEmpty());
}

}  // namespace
}  // namespace kivu::test
