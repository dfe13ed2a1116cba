// The Batch Processing window offscreen on a current-schema database: the
// first opening with empty settings, the controls each process type and
// client list shows, the report count and the employer files without a
// raise, the print checks, the layout lists and their editors, and the
// choices kept between openings.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <set>

#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/register_batch_processing.h"
#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/window/batch_paycheck_window.h"
#include "calculators/batch/window/bp_history_panel.h"
#include "calculators/batch/window/bp_print_config_editor.h"
#include "ui/framework/choice_controls.h"
#include "datamodules/kivu_configs_dm.h"
#include "datamodules/master_dm.h"
#include "support/batch_client_database.h"
#include "reports/records/report_catalogue.h"
#include "reports/tools/report_manifest.h"
#include "settings/config.h"
#include "shared/text_encoding.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/layout_control.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

using kui::ScriptedDialogs;

class BatchWindow : public test::BatchClientFixture {
protected:
  void SetUp() override {
    BatchClientFixture::SetUp();
    SetMasterDBAccess(FDB.get());
    RegisterBatchProcessing();
    FreeConfig();
  }
  void TearDown() override {
    Window.reset();
    test::PumpEvents();
    FreeConfig();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    BatchClientFixture::TearDown();
  }
  static TBPLayoutConfig& Settings() { return *GetConfig()->Get<TBPLayoutConfig>("BP_LAYOUT"); }
  TfrmChildBatchPaycheck& Open(int aCount = 4, TBPEmployerItems aProblems = {}) {
    Window = std::make_unique<TfrmChildBatchPaycheck>();
    Window->PaycheckCountSource = [this](const TBatchParameters& aParams) {
      LastParams = aParams;
      return Count;
    };
    Window->ProblemEmployersSource = [this](const TBatchParameters&) { return Problems; };
    Count = aCount;
    Problems = std::move(aProblems);
    Window->resize(900, 700);
    Window->show();
    test::PumpEvents();
    return *Window;
  }
  static QStringList Items(const QComboBox& aCombo) {
    QStringList items;
    for (int i = 0; i < aCombo.count(); ++i) items << aCombo.itemText(i);
    return items;
  }
  bool Shown(const char* aName) const { return Window->lcMain()->findElement(aName)->isShownInLayout(); }
  void Choose(QRadioButton* aButton) {
    aButton->click();
    test::PumpEvents();
  }
  void Click(QCheckBox* aBox) {
    aBox->click();
    test::PumpEvents();
  }

  std::unique_ptr<TfrmChildBatchPaycheck> Window;
  int Count = 4;
  TBPEmployerItems Problems;
  TBatchParameters LastParams;
  int EmployerID = 0;
  QString EmployerName;
};

TEST_F(BatchWindow, EmptySettingsOpenOnTheContributionAnalysisOfAllPaychecksWithTheFirstLayouts) {
  TfrmChildBatchPaycheck& w = Open();
  EXPECT_EQ(w.SelectedProcessType(), bptPaycheck);
  EXPECT_EQ(w.ClientListType(), biltAll);
  for (QCheckBox* box : {w.lcbIncludeSpouse(), w.lcbExcludeClientWithSpouse(), w.lcbExcludeClientWithAccount(),
                         w.lcbExcludeClientWithGapReports(), w.lcbIncludeReportsWithNoIncome()})
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  EXPECT_FALSE(w.lcMain()->group("lgOptions")->isExpanded());
  EXPECT_TRUE(w.lcMain()->group("lgOptions")->isExpandable());
  EXPECT_EQ(w.spnExcludeClientWithGapReportMonths()->value(), 6);
  EXPECT_FALSE(w.spnExcludeClientWithGapReportMonths()->isEnabled());
  EXPECT_EQ(w.icbSortOrder()->currentText(), "None");
  // An empty CONFIGINFO gets the five presets and one participant gap layout.
  EXPECT_EQ(Items(*w.icbContribAnalysisConfig()),
            QStringList({"Default", "Graphical", "No Graphics", "Short", "Simple"}));
  EXPECT_EQ(Items(*w.icbBatchGapConfigs()), QStringList({"Default"}));
  EXPECT_EQ(w.icbContribAnalysisConfig()->currentText(), "Default");
  EXPECT_EQ(w.icbBatchGapConfigs()->currentText(), "Default");
  EXPECT_EQ(CellText("select count(*) from ConfigInfo where Config_Type_Id=1"), "5");
  EXPECT_EQ(CellText("select count(*) from ConfigInfo where Config_Type_Id=0"), "1");
  EXPECT_EQ(w.lliReportCount()->text(), "4");
  EXPECT_FALSE(w.tabsRoot()->tabBar()->isVisible()) << "no report log before a run";

  // A second window makes no more layouts.
  Window.reset();
  Open();
  EXPECT_EQ(CellText("select count(*) from ConfigInfo"), "6");
}

TEST_F(BatchWindow, ControlsFollowTheProcessType) {
  TfrmChildBatchPaycheck& w = Open();
  const struct {
    QRadioButton* Radio;
    bool Include;
    TBatchProcessType Type;
    bool ContribShown, ContribEnabled, GapShown, IncludeEnabled, ContribAction, GapAction, History;
    const char* ContribAfter;  // the item the contribution layout follows, when it moves
    const char* GapAfter;
  } cases[] = {
      {w.lrbContribAnalysis(), false, bptPaycheck, true, true, false, false, true, false, false, "lrbContribAnalysis",
       nullptr},
      {w.lrbGapAnalysis(), false, bptGap, true, false, true, true, false, true, false, nullptr, "lrbGapAnalysis"},
      {w.lrbGapAnalysis(), true, bptGapWithPay, true, true, true, true, true, true, false,
       "lcbIncludeContribAnalysisWithGap", "lrbGapAnalysis"},
      {w.lrbParticipantBM(), true, bptGapSummary, false, true, true, false, false, true, true, nullptr,
       "lrbParticipantBM"},
  };
  kui::LayoutControl& lc = *w.lcMain();
  for (const auto& c : cases) {
    Choose(c.Radio);
    if (w.lcbIncludeContribAnalysisWithGap()->isChecked() != c.Include) {
      w.lcbIncludeContribAnalysisWithGap()->setEnabled(true);
      Click(w.lcbIncludeContribAnalysisWithGap());
    }
    SCOPED_TRACE(c.Type);
    EXPECT_EQ(w.SelectedProcessType(), c.Type);
    EXPECT_EQ(Shown("liContribAnalysisConfig"), c.ContribShown);
    EXPECT_EQ(w.icbContribAnalysisConfig()->isEnabled(), c.ContribEnabled);
    EXPECT_EQ(Shown("liBatchGapConfigs"), c.GapShown);
    EXPECT_EQ(w.lcbIncludeContribAnalysisWithGap()->isEnabled(), c.IncludeEnabled);
    EXPECT_EQ(w.atContribAnalysisConfig()->isEnabled(), c.ContribAction);
    EXPECT_EQ(w.atBatchGapConfig()->isEnabled(), c.GapAction);
    EXPECT_EQ(Shown("lgGapHistory"), c.History);
    kui::LayoutGroup* process = lc.group("lgBatchProcessType");
    if (c.ContribAfter)
      EXPECT_EQ(process->indexOf(lc.item("liContribAnalysisConfig")),
                process->indexOf(lc.item(c.ContribAfter)) + 1);
    if (c.GapAfter)
      EXPECT_EQ(process->indexOf(lc.item("liBatchGapConfigs")), process->indexOf(lc.item(c.GapAfter)) + 1);
    EXPECT_EQ(w.HasPrintConfig(), c.Type != bptGapSummary);
    EXPECT_EQ(w.CustomHandlePrinting(), c.Type != bptGapSummary);
    EXPECT_EQ(w.ReportType(), c.Type == bptGapSummary ? "BatchGapSum" : "BatchProc");
  }
}

TEST_F(BatchWindow, ControlsAndParametersFollowTheClientList) {
  TfrmChildBatchPaycheck& w = Open();
  w.lcMain()->group("lgOptions")->setExpanded(true);
  Click(w.lcbExcludeClientWithGapReports());
  w.spnExcludeClientWithGapReportMonths()->setValue(9);
  Click(w.lcbExcludeClientWithSpouse());
  const struct {
    QRadioButton* Radio;
    TBatchImportListType Type;
    bool Employer, Group, Client, Exclusions;
    std::vector<int> IDs;
  } cases[] = {
      {w.lrbAllPaychecks(), biltAll, false, false, false, true, {}},
      {w.lrbEmployer(), biltEmployer, true, false, false, true, {w.lcbEmployer()->currentData().toInt()}},
      {w.lrbGroup(), biltClientGroup, false, true, false, true, w.GroupIDs()},
      {w.lrbClient(), biltClient, false, false, true, false, {w.ClientID()}},
  };
  for (const auto& c : cases) {
    Choose(c.Radio);
    SCOPED_TRACE(c.Type);
    EXPECT_EQ(w.ClientListType(), c.Type);
    EXPECT_EQ(Shown("liEmployer"), c.Employer);
    EXPECT_EQ(Shown("liGroup"), c.Group);
    EXPECT_EQ(Shown("liClients"), c.Client);
    for (const char* name : {"lcbIncludeReportsWithNoIncome", "lcbExcludeClientWithSpouse",
                             "lcbExcludeClientWithAccount", "lcbExcludeClientWithGapReports"})
      EXPECT_EQ(Shown(name), c.Exclusions) << name;
    EXPECT_TRUE(Shown("lcbIncludeSpouse"));
    // The count asks with the controls' choice; hidden options ask nothing.
    EXPECT_EQ(LastParams.BatchListType, c.Type);
    EXPECT_EQ(LastParams.IDs, c.IDs);
    EXPECT_EQ(LastParams.ExcludeZeroIncome, c.Exclusions);
    EXPECT_EQ(LastParams.ExcludeClientWithSpouse, c.Exclusions);
    EXPECT_EQ(LastParams.ExcludeClientWithGapReportsMonths, c.Exclusions ? 9 : 0);
  }
}

TEST_F(BatchWindow, AnOptionShowsTheOptionsExpandedUntilAllAreClearAgain) {
  TfrmChildBatchPaycheck& w = Open();
  kui::LayoutGroup* options = w.lcMain()->group("lgOptions");
  ASSERT_FALSE(options->isExpanded());
  Click(w.lcbIncludeSpouse());
  EXPECT_TRUE(options->isExpanded());
  EXPECT_FALSE(options->isExpandable()) << "no collapse button while an option is set";
  Click(w.lcbExcludeClientWithGapReports());
  EXPECT_TRUE(w.spnExcludeClientWithGapReportMonths()->isEnabled());
  Click(w.lcbIncludeSpouse());
  Click(w.lcbExcludeClientWithGapReports());
  EXPECT_TRUE(options->isExpandable());
  EXPECT_TRUE(options->isExpanded()) << "the button comes back without collapsing the group";
}

TEST_F(BatchWindow, TheCountHasThousandsSeparatorsAndProblemFilesStopPrinting) {
  TfrmChildBatchPaycheck& w = Open(1234);
  EXPECT_EQ(w.lliReportCount()->text(), "1,234");
  w.EnablePrinting();
  EXPECT_TRUE(w.PrintAvailable());
  EXPECT_TRUE(w.btnPrint()->isEnabled());
  EXPECT_FALSE(Shown("lgERFiles"));

  const struct {
    TBPEmployerItems Files;
    const char* Start;
  } cases[] = {
      {{{9, "North Plant"}}, "The data in the Employer File below will be used in the report(s) that are going to be "
                             "created.  The file does not have a properly configured raise"},
      {{{9, "North Plant"}, {11, "South Plant"}},
       "The data in the Employer Files listed below will be used in the report(s) that are going to be created.  The "
       "files do not have a properly configured raise"},
  };
  for (const auto& c : cases) {
    Problems = c.Files;
    w.RefreshCounts();
    EXPECT_TRUE(Shown("lgERFiles"));
    EXPECT_TRUE(w.lliERFilesText()->text().startsWith(c.Start)) << w.lliERFilesText()->text().toStdString();
    EXPECT_TRUE(w.lliERFilesText()->text().endsWith("(either the raise check number or raise value is zero)."));
    EXPECT_EQ(w.lbxERFiles()->count(), static_cast<int>(c.Files.size()));
    EXPECT_EQ(w.lbxERFiles()->item(0)->data(Qt::UserRole).toInt(), 9);
    EXPECT_FALSE(w.PrintAvailable());
    EXPECT_FALSE(w.btnPrint()->isEnabled());
  }
  // A double click asks for the employer file editor at that file.
  int asked = 0;
  w.OnEditEmployer = [&asked](TKIVUBaseForm*, int aID) { asked = aID; };
  emit w.lbxERFiles()->itemDoubleClicked(w.lbxERFiles()->item(1));
  EXPECT_EQ(asked, 11);

  Problems.clear();
  Count = 0;
  w.RefreshCounts();
  EXPECT_EQ(w.lliReportCount()->text(), "0");
  EXPECT_FALSE(w.btnPrint()->isEnabled());
  ScriptedDialogs dialogs;
  dialogs.expect({ScriptedDialogs::Kind::Message, mrOk});
  EXPECT_FALSE(w.PreparePrint());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains(
      "There are no paychecks in the selected criteria and therefore they can not be printed."));
  Count = 3;
  w.RefreshCounts();
  EXPECT_TRUE(w.PreparePrint());
}

TEST_F(BatchWindow, PrintingNeedsTheLayoutsOfTheProcessType) {
  TfrmChildBatchPaycheck& w = Open();
  w.icbBatchGapConfigs()->setCurrentIndex(-1);
  EXPECT_TRUE(w.PreparePrint()) << "the contribution analysis needs no participant gap layout";
  Choose(w.lrbGapAnalysis());
  {
    ScriptedDialogs dialogs;
    dialogs.expect({ScriptedDialogs::Kind::Message, mrOk});
    EXPECT_FALSE(w.PreparePrint());
    EXPECT_TRUE(dialogs.shown().value(0).contains("Select a \"Report Layout\" for printing."));
  }
  w.icbBatchGapConfigs()->setCurrentIndex(0);
  w.icbContribAnalysisConfig()->setCurrentIndex(-1);
  EXPECT_TRUE(w.PreparePrint()) << "the participant gap alone needs no contribution analysis layout";
  Click(w.lcbIncludeContribAnalysisWithGap());
  ScriptedDialogs dialogs;
  dialogs.expect({ScriptedDialogs::Kind::Message, mrOk});
  EXPECT_FALSE(w.PreparePrint());
}

TEST_F(BatchWindow, ReportsAreEnabledByTheirPropertiesForEachProcessType) {
  TfrmChildBatchPaycheck& w = Open();
  const struct {
    std::vector<std::string> Properties;
    TKIVUReportEnabled Pay, Gap, Both, Benchmark;
  } cases[] = {
      {{}, treTrue, treTrue, treTrue, treTrue},
      {{"BatchPay"}, treTrue, treFalse, treTrue, treTrue},
      {{"BatchGap"}, treFalse, treTrue, treTrue, treTrue},
      {{"Other"}, treFalse, treFalse, treFalse, treTrue},
  };
  auto enabled = [&](std::vector<std::string> aProperties) {
    std::string name = "Report";
    return w.GetEnableReport(w.ReportType(), "", name, aProperties);
  };
  for (const auto& c : cases) {
    Choose(w.lrbContribAnalysis());
    EXPECT_EQ(enabled(c.Properties), c.Pay);
    Choose(w.lrbGapAnalysis());
    if (w.lcbIncludeContribAnalysisWithGap()->isChecked()) Click(w.lcbIncludeContribAnalysisWithGap());
    EXPECT_EQ(enabled(c.Properties), c.Gap);
    Click(w.lcbIncludeContribAnalysisWithGap());
    EXPECT_EQ(enabled(c.Properties), c.Both);
    Choose(w.lrbParticipantBM());
    EXPECT_EQ(enabled(c.Properties), c.Benchmark);
  }
  Choose(w.lrbContribAnalysis());
  std::string name = "Report";
  std::vector<std::string> none;
  EXPECT_EQ(w.GetEnableReport("Paycheck", "", name, none), treUnassigned);
  TKIVUCalculatorReports reports;
  w.GetReportInfo(reports);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.Items(0)->Description(), "Contribution Analysis Reports");
  EXPECT_EQ(w.CoverTitle(), "Contribution Analysis Report");
  EXPECT_EQ(w.DefaultReportIds(), "1267,1414");
}

// The store's own batch reports, by the property words of the manifest:
// each process type is offered the reports its run makes with their
// disclosures and no other, and the ids checked by default are among the
// participant benchmark's.
TEST_F(BatchWindow, TheStoresBatchReportsAreOfferedWhereTheirRunMakesThem) {
  TfrmChildBatchPaycheck& w = Open();
  const std::vector<report::ReportStoreRow> rows =
      report::ReadReportManifest(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/reports.ini");
  // The report centre lists the reports of the window's report type only.
  auto offered = [&] {
    std::set<int> ids;
    for (const report::ReportStoreRow& row : rows) {
      if (!SameText(row.TypeOfReport, w.ReportType())) continue;
      std::vector<std::string> words;
      for (const std::string& line : SplitLines(row.Properties))
        if (!Trim(line).empty()) words.push_back(line);
      std::string name = row.ReportName;
      if (w.GetEnableReport(w.ReportType(), row.Category, name, words) == treTrue) ids.insert(row.ReportID);
    }
    return ids;
  };
  const struct {
    QRadioButton* Type;
    bool WithContribAnalysis;
    std::set<int> Offered;
  } cases[] = {
      {w.lrbContribAnalysis(), false, {1521, 1522}},
      {w.lrbGapAnalysis(), false, {1523, 1524}},
      {w.lrbGapAnalysis(), true, {1521, 1522, 1523, 1524}},
      {w.lrbParticipantBM(), false, {1267, 1414, 1415}},
  };
  for (const auto& c : cases) {
    Choose(c.Type);
    if (w.lcbIncludeContribAnalysisWithGap()->isChecked() != c.WithContribAnalysis)
      Click(w.lcbIncludeContribAnalysisWithGap());
    SCOPED_TRACE(static_cast<int>(w.SelectedProcessType()));
    EXPECT_EQ(offered(), c.Offered);
  }
  EXPECT_EQ(w.DefaultReportIds(), "1267,1414");
}

TEST_F(BatchWindow, RenamingALayoutInItsEditorRenamesTheComboItemAtOnce) {
  TfrmChildBatchPaycheck& w = Open();
  QComboBox& combo = *w.icbContribAnalysisConfig();
  const int simpleID = combo.itemData(combo.findText("Simple")).toInt();
  combo.setCurrentIndex(combo.findText("Simple"));
  QStringList seenInEditor;
  int shownLayout = 0;
  w.ContribAnalysisEditor = [&](int aLayoutID, std::function<void(QObject*, int, const std::string&)> aOnRename) {
    shownLayout = aLayoutID;
    GetKIVUConfigsDM().RenameConfig(aLayoutID, "Alpha");
    aOnRename(nullptr, aLayoutID, "Alpha");
    seenInEditor = Items(combo);
  };
  w.atContribAnalysisConfig()->trigger();
  EXPECT_EQ(shownLayout, simpleID);
  EXPECT_EQ(seenInEditor, QStringList({"Alpha", "Default", "Graphical", "No Graphics", "Short"}));
  EXPECT_EQ(Items(combo), seenInEditor) << "the list read again after the editor agrees";
  EXPECT_EQ(combo.currentData().toInt(), simpleID) << "the renamed layout stays chosen";

  // The gap editor starts on the gap combo's layout.
  int gapShown = 0;
  w.BatchGapEditor = [&](int aLayoutID, std::function<void(QObject*, int, const std::string&)>) {
    gapShown = aLayoutID;
  };
  Choose(w.lrbGapAnalysis());
  w.atBatchGapConfig()->trigger();
  EXPECT_EQ(gapShown, w.icbBatchGapConfigs()->currentData().toInt());
}

TEST_F(BatchWindow, ChoicesComeBackAtTheNextOpeningAndADeletedLayoutFallsBackToTheFirst) {
  {
    TfrmChildBatchPaycheck& w = Open();
    Choose(w.lrbGapAnalysis());
    Click(w.lcbIncludeContribAnalysisWithGap());
    Choose(w.lrbEmployer());
    w.lcbEmployer()->setCurrentIndex(1);
    EmployerID = w.lcbEmployer()->currentData().toInt();
    EmployerName = w.lcbEmployer()->currentText();
    Click(w.lcbIncludeSpouse());
    Click(w.lcbExcludeClientWithGapReports());
    w.spnExcludeClientWithGapReportMonths()->setValue(12);
    w.icbSortOrder()->setCurrentIndex(2);
    w.icbContribAnalysisConfig()->setCurrentIndex(w.icbContribAnalysisConfig()->findText("Short"));
    w.PrintConfig().SetClientsPerFileMethod(bprocOnePerFile);
    w.PrintConfig().SetReportsPerFile(40);
    w.SetGroupIDs(FPopulation.GroupIds);  // a set of every group
    ASSERT_EQ(w.GroupIDs(), FPopulation.GroupIds);
    Window.reset();
  }
  EXPECT_EQ(Settings().BatchProcess, bptGapWithPay);
  EXPECT_EQ(Settings().EmployerID, EmployerID);
  EXPECT_EQ(Settings().MaxClientsPerFile, 40);
  TfrmChildBatchPaycheck& w = Open();
  EXPECT_EQ(w.SelectedProcessType(), bptGapWithPay);
  EXPECT_EQ(w.ClientListType(), biltEmployer);
  EXPECT_EQ(w.lcbEmployer()->currentText(), EmployerName);
  EXPECT_TRUE(w.lcbIncludeSpouse()->isChecked());
  EXPECT_TRUE(w.lcMain()->group("lgOptions")->isExpanded());
  EXPECT_EQ(w.spnExcludeClientWithGapReportMonths()->value(), 12);
  EXPECT_EQ(w.icbSortOrder()->currentIndex(), 2);
  EXPECT_EQ(w.icbContribAnalysisConfig()->currentText(), "Short");
  EXPECT_EQ(w.PrintConfig().ClientsPerFileMethod(), bprocOnePerFile);
  EXPECT_EQ(w.PrintConfig().ReportsPerFile(), 40);
  EXPECT_TRUE(w.GetPrintMultipleFiles());
  EXPECT_EQ(w.GroupIDs(), FPopulation.GroupIds);

  // The stored layout is deleted: the first layout of the kind is taken.
  const int shortID = w.icbContribAnalysisConfig()->currentData().toInt();
  Window.reset();
  GetKIVUConfigsDM().DeleteConfig(shortID);
  TfrmChildBatchPaycheck& again = Open();
  EXPECT_EQ(again.icbContribAnalysisConfig()->currentText(), "Default");
  EXPECT_EQ(again.icbContribAnalysisConfig()->count(), 4);
}

TEST_F(BatchWindow, TheParticipantBenchmarkPrintsIntoTheFirstHistorySet) {
  TfrmChildBatchPaycheck& w = Open();
  w.EnablePrinting();
  Choose(w.lrbParticipantBM());
  EXPECT_TRUE(Shown("lgGapHistory"));
  EXPECT_EQ(CellText("select Description from GroupHist"), "Default") << "an empty table gets its set";
  EXPECT_GT(w.HistoricalSetID(), 0);
  EXPECT_EQ(w.HistoryPanel()->icbHistoricalData()->currentText(), "Current");
  EXPECT_TRUE(w.PrintAvailable());
  EXPECT_EQ(w.ReportType(), "BatchGapSum");
  EXPECT_FALSE(w.ShowClientInfoOnCover());
  Choose(w.lrbContribAnalysis());
  EXPECT_FALSE(Shown("lgGapHistory"));
}

}  // namespace
}  // namespace kivu
