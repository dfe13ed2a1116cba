// Output options, printer settings texts, the cover record and file names.
#include "reports/centre/report_centre_rules.h"

#include <gtest/gtest.h>

#include "reports/centre/fake_printers.h"
#include "reports/records/report_catalogue.h"
#include "settings/reports_setup.h"

namespace kivu {
namespace {

struct SettingsTextCase {
  const char* text;
  bool installed;
  const char* printer;
  const char* paper;
  int orientation;
  bool valid;
};

class PrinterSettingsText : public testing::TestWithParam<SettingsTextCase> {};

TEST_P(PrinterSettingsText, Read) {
  test::FakePrinterCatalog printers = test::OfficePrinters();
  if (!GetParam().installed) printers.Installed = {"Laser"};
  const TReportPrinterSettingsText read = ReadPrinterSettingsText(printers, GetParam().text);
  EXPECT_EQ(read.PrinterName, GetParam().printer);
  EXPECT_EQ(read.PaperName, GetParam().paper);
  EXPECT_EQ(read.Orientation, GetParam().orientation);
  EXPECT_EQ(read.Valid, GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(ReportCentre, PrinterSettingsText,
                         testing::Values(SettingsTextCase{"Office%20Jet,Letter,0", true, "Office Jet", "Letter", 0, true},
                                         SettingsTextCase{"Office+Jet,Legal,1", true, "Office Jet", "Legal", 1, true},
                                         SettingsTextCase{"Office%20Jet,Letter,0", false, "Laser", "A4", 1, false},
                                         SettingsTextCase{"Office%20Jet,Letter", true, "Laser", "A4", 1, false},
                                         SettingsTextCase{"Office%20Jet,Letter,2", true, "Laser", "A4", 1, false},
                                         SettingsTextCase{",Letter,0", true, "Laser", "A4", 1, false},
                                         SettingsTextCase{"Office%2,Letter,0", true, "Laser", "A4", 1, false},
                                         SettingsTextCase{"", true, "Laser", "A4", 1, false}),
                         [](const auto& aInfo) { return "Case" + std::to_string(aInfo.index); });

TEST(ReportCentre, PrinterSettingsRoundTripAndTheDefaults) {
  const test::FakePrinterCatalog printers = test::OfficePrinters();
  const std::string text = BuildPrinterSettingsText("Office Jet", "Legal", 0);
  EXPECT_EQ(text, "Office+Jet,Legal,0");
  EXPECT_TRUE(ReadPrinterSettingsText(printers, text).Valid);
  EXPECT_TRUE(PrinterSettingsAreDefault(printers, ReadPrinterSettingsText(printers, "Laser,A4,1")));
  EXPECT_FALSE(PrinterSettingsAreDefault(printers, ReadPrinterSettingsText(printers, "Laser,A4,0")));
  EXPECT_FALSE(PrinterSettingsAreDefault(printers, ReadPrinterSettingsText(printers, "Laser,Letter,1")));
  EXPECT_EQ(ValidPrinterName(printers, "Gone"), "Laser");
  EXPECT_EQ(ValidPrinterName(printers, ""), "Laser");
  EXPECT_EQ(ValidPaperName(printers, "Office Jet", "A4"), "Letter");
  EXPECT_EQ(ValidPaperName(printers, "Office Jet", "Legal"), "Legal");
}

TEST(ReportCentre, PrintersAreAvailableOnlyBeyondThePseudoEntries) {
  test::FakePrinterCatalog printers;
  EXPECT_FALSE(printers.PrintersAvailable());
  printers.Installed = {"Laser"};
  EXPECT_TRUE(printers.PrintersAvailable());
}

TEST(ReportCentre, OutputOptionsAndTheStoredChoice) {
  EXPECT_EQ(OutputFromStored(0, false), rcoPreview);
  EXPECT_EQ(OutputFromStored(3, true), rcoPreview);
  EXPECT_EQ(OutputFromStored(1, true), rcoPrint);
  EXPECT_EQ(OutputFromStored(4, true), rcoUpload);

  TOutputOptionState state;
  state.SelectedOutput = rcoPrint;
  state.SaveToArchive = true;
  EXPECT_EQ(OutputOptions(state), (TKIVUReportOutputOptions{trooPrinter, trooArchive}));
  state.SelectedOutput = rcoPreview;
  EXPECT_EQ(OutputOptions(state), (TKIVUReportOutputOptions{trooPreview}));
  state.ArchivePreviewedReports = true;
  EXPECT_EQ(OutputOptions(state), (TKIVUReportOutputOptions{trooPreview, trooArchive}));
  state.PreviewOnly = true;
  EXPECT_EQ(OutputOptions(state), (TKIVUReportOutputOptions{trooPreview}));

  EXPECT_EQ(CancelDialogCaption({trooPrinter}), "Printing");
  EXPECT_EQ(CancelDialogCaption({trooPreview}), "Generating Preview");
  EXPECT_EQ(CancelDialogCaption({trooPrinter, trooArchive}), "Generating Report");
  EXPECT_EQ(AutoPrintOutputOf({trooPDF, trooArchive}), tbpoPDF);
  EXPECT_EQ(AutoPrintOutputOf({trooPrinter}), tbpoPrinter);
  EXPECT_TRUE(PreviewingReport({}));
}

TEST(ReportCentre, TheActionsArchiveOutputTheButtonsActionAndTheAfterPdfChoice) {
  EXPECT_EQ(ArchiveOutputFlag(true, false), (TKIVUReportOutputOptions{trooArchive}));
  EXPECT_TRUE(ArchiveOutputFlag(true, true).Empty());  // that publication is archived already
  EXPECT_TRUE(ArchiveOutputFlag(false, false).Empty());

  for (auto [output, action] : std::vector<std::pair<TReportCentreOutput, TReportCentreAction>>{
           {rcoPreview, rcaPreview}, {rcoPrint, rcaPrint}, {rcoPDF, rcaSaveAsPDF}, {rcoUpload, rcaUpload},
           {rcoReportIcons, rcaReportIcons}, {static_cast<TReportCentreOutput>(3), rcaPreview}})
    EXPECT_EQ(ActionOfOutput(output), action) << output;

  struct Case {
    int choice;
    bool allSupport;
    TAfterCreatePDFAction expected;
  };
  for (const Case& c : std::vector<Case>{{acpaOpenFile, true, acpaOpenFile},
                                         {acpaOpenFolder, true, acpaOpenFolder},
                                         {acpaNone, true, acpaNone},
                                         {7, true, acpaNone},
                                         {acpaOpenFile, false, acpaNone},
                                         {acpaOpenFolder, false, acpaNone}})
    EXPECT_EQ(EffectiveAfterPdfAction(static_cast<TAfterCreatePDFAction>(c.choice), c.allSupport), c.expected)
        << c.choice << " " << c.allSupport;
}

TEST(ReportCentre, TheColourThemeListAndTheThemeItShows) {
  using Items = std::vector<std::pair<int, std::string>>;
  const Items plain{{0, "Green (Default)"}, {1, "Orange"}, {3, "Blue"}, {4, "Deep Blue"}};
  EXPECT_EQ(ColorThemeItems(false), plain);
  const Items withCustom = ColorThemeItems(true);
  ASSERT_EQ(withCustom.size(), 5u);
  EXPECT_EQ(withCustom[2], (std::pair<int, std::string>{2, "Custom"}));
  EXPECT_EQ(ShownColorTheme(plain, 3, 0), 3);
  EXPECT_EQ(ShownColorTheme(plain, 2, 0), 0);  // the custom theme while it is not active
  EXPECT_EQ(ShownColorTheme(withCustom, 2, 0), 2);
}

TEST(ReportCentre, TheCoverRecordFallsBackToTheOrientationsDefault) {
  TReportsSetup setup;
  const auto exists = [](const std::string& aID) { return aID == "2001" || aID == "1183" || aID == "1443"; };
  setup.SetSelectedCoverID(roLandscape, "abc");
  std::unique_ptr<TCalculatorReport> cover = ChooseCoverRecord(setup, 1, exists);
  EXPECT_EQ(cover->ReportID, "1183");
  EXPECT_EQ(cover->Orientation, 1);
  EXPECT_EQ(cover->ReportSource, trsDBReport);
  EXPECT_TRUE(cover->FixedOrientation);
  EXPECT_FALSE(cover->IncludeInTOC);
  EXPECT_EQ(cover->Properties, "COVER");
  EXPECT_EQ(cover->Caption(), "Cover Page");
  EXPECT_EQ(setup.GetSelectedCoverID(roLandscape), "1183");

  setup.SetSelectedCoverID(roPortrait, "2001");
  EXPECT_EQ(ChooseCoverRecord(setup, 0, exists)->ReportID, "2001");
  setup.SetSelectedCoverID(roPortrait, "3000");  // not in the store
  EXPECT_EQ(ChooseCoverRecord(setup, 0, exists)->ReportID, "1443");
}

TEST(ReportCentre, DefaultReportFileName) {
  TReportsSetup setup;
  TReportClientNames client{17, "", "Jane", "Doe", "Jane Doe"};
  setup.DefaultFileNameMethod = rdfnIDLastFirst;
  EXPECT_EQ(DefaultReportFileName(setup, client), "17 Doe Jane");
  setup.DefaultFileNameMethod = rdfnLastFirstID;
  EXPECT_EQ(DefaultReportFileName(setup, client), "Doe Jane 17");
  setup.DefaultNameUseImportID = true;
  client.ImportID = "X-9";
  EXPECT_EQ(DefaultReportFileName(setup, client), "Doe Jane X-9");
  setup.DefaultFileNameMethod = rdfnFirstLast;
  client.ClientName = "Jane/Doe?";
  EXPECT_EQ(DefaultReportFileName(setup, client), "JaneDoe");
  setup.DefaultFileNameMethod = rdfnFirstLastID;
  client.LastName = "../../etc/Doe";
  EXPECT_EQ(DefaultReportFileName(setup, client).find('/'), std::string::npos);
}

TEST(ReportCentre, PreviewDelay) {
  EXPECT_EQ(PreviewDelayMs(rptSlow), 1000);
  EXPECT_EQ(PreviewDelayMs(rptMedium), 500);
  EXPECT_EQ(PreviewDelayMs(rptFast), 250);
  EXPECT_EQ(PreviewDelayMs(rptInstant), 10);
}

TEST(ReportCentre, ReportDescription) {
  EXPECT_EQ(ReportDescription({"Retirement Gap"}, "Jane Doe"), "WQH Retirement Gap report for Jane Doe");
  EXPECT_EQ(ReportDescription({"A", "B"}, "Jane Doe"), "WQH report for Jane Doe");
}

}  // namespace
}  // namespace kivu

#include "reports/centre/report_tree.h"

namespace kivu {
namespace {

TEST(ReportCentre, TheRowPrinterMenu) {
  const test::FakePrinterCatalog printers = test::OfficePrinters();
  TReportTree tree;
  TReportTreeNode& row = *tree.AddNode(nullptr);
  TCalculatorReport report;
  report.FixedOrientation = false;

  row.SetValue(rtcCustomPrinterCfg, true);
  row.SetValue(rtcPrinterSettings, std::string("Office%20Jet,Letter,0"));
  TRowPrinterMenuState state = RowPrinterMenuState(printers, &report, &row);
  EXPECT_TRUE(state.Opens);
  EXPECT_EQ(state.PrinterName, "Office Jet");
  EXPECT_EQ(state.PaperName, "Letter");
  EXPECT_TRUE(state.Portrait);
  EXPECT_TRUE(state.ItemsEnabled);
  EXPECT_TRUE(state.ClearVisible);
  EXPECT_TRUE(state.ClearEnabled);

  // Landscape on the default printer with its current paper: nothing to clear.
  StoreRowPrinterSettings(row, false, "Laser", "A4", false);
  state = RowPrinterMenuState(printers, &report, &row);
  EXPECT_FALSE(state.ItemsEnabled);
  EXPECT_FALSE(state.ClearEnabled);
  EXPECT_EQ(CellText(row.Value(rtcPrinterSettings)), "Laser,A4,1");

  // An uninstalled printer shows the defaults.
  row.SetValue(rtcPrinterSettings, std::string("Gone,Letter,0"));
  state = RowPrinterMenuState(printers, &report, &row);
  EXPECT_EQ(state.PrinterName, "Laser");
  EXPECT_EQ(state.PaperName, "A4");
  EXPECT_FALSE(state.Portrait);

  ClearRowPrinterSettings(row);
  EXPECT_TRUE(row.Value(rtcPrinterSettings).IsNull());
  EXPECT_FALSE(RowPrinterMenuState(printers, &report, &row).ClearVisible);

  // The cover (fixed orientation) and no report open no menu.
  TCalculatorReport cover;
  cover.FixedOrientation = true;
  EXPECT_FALSE(RowPrinterMenuState(printers, &cover, &row).Opens);
  EXPECT_FALSE(RowPrinterMenuState(printers, nullptr, nullptr).Opens);
}

}  // namespace
}  // namespace kivu
