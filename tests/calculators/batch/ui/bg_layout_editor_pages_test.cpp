// The participant gap layout editor's adjusting scenario and benchmark
// pages, the hot keys that keep the not-offered page's key, dragging the
// auto-escalation steps, and the editor opened the way the batch window
// opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using kui::ScriptedDialogs;

class GapLayoutPages : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    SetMasterDBAccess(FDB.get());
  }
  void TearDown() override {
    Editor.reset();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  int Store(const std::string& aName, const std::function<void(TBatchGapReportLayout&)>& aSet = {}) {
    TdmKIVUConfigs dm(*FDB);
    TBatchGapReportLayout layout(-20000 - ++FStored, aName);
    TMemIniFile empty;
    layout.LoadSettings(empty);
    if (aSet) aSet(layout);
    dm.SaveConfig(tcitBatchGap, layout);
    return layout.ConfigID();
  }
  std::unique_ptr<TBatchGapReportLayout> Stored(int aID) {
    TdmKIVUConfigs dm(*FDB);
    auto layout = std::make_unique<TBatchGapReportLayout>(aID, "");
    dm.LoadConfig(*layout);
    return layout;
  }
  void Open(int aLayoutID, bool aSummaryOptions = true) {
    Editor = std::make_unique<TfrmBatchGapReportLayoutEditor>();
    Editor->SetEnabledSummaryOptions(aSummaryOptions);
    Editor->SetLayoutID(aLayoutID);
    Editor->resize(900, 700);
    Editor->show();
    test::PumpEvents();
  }
  void ShowPage(const QString& aCaption) {
    for (int i = 0; i < Editor->lbxPages()->count(); ++i)
      if (Editor->lbxPages()->item(i)->text() == aCaption) Editor->ShowPage(i);
    test::PumpEvents();
  }
  // Records of the grid in display order.
  std::vector<int> Order(TBGOverChangeType aType) {
    std::vector<int> records;
    for (int r = 0; r < Editor->ChangeRowCount(aType); ++r) records.push_back(Editor->ChangeRow(aType, r).Record);
    return records;
  }
  void Pick(TBGOverChangeType aType, int aRecord, int aField) {
    kui::GridModel* model = Editor->ChangeModel(aType);
    model->setData(model->index(aRecord, 0), QVariant::fromValue(Variant(std::int64_t{aField})),
                   kui::GridModel::ValueRole);
  }
  void Drag(kui::GridView& aGrid, int aFrom, int aTo, int aColumn) {
    const QPoint from = aGrid.visualRect(aGrid.viewIndex(aFrom, aColumn)).center();
    const QPoint to = aGrid.visualRect(aGrid.viewIndex(aTo, aColumn)).center();
    QTest::mousePress(aGrid.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseRelease(aGrid.viewport(), Qt::LeftButton, {}, to);
    test::PumpEvents();
  }
  void Key(QWidget* aTarget, int aKey, Qt::KeyboardModifiers aModifiers) {
    QKeyEvent press(QEvent::KeyPress, aKey, aModifiers);
    QCoreApplication::sendEvent(aTarget, &press);
  }

  ScriptedDialogs Dialogs;
  std::unique_ptr<TfrmBatchGapReportLayoutEditor> Editor;
  int FStored = 0;
};

void FourOverFundedChanges(TBatchGapReportLayout& aLayout) {
  TBGOverFundedChanges& over = aLayout.FundingChangeOptions().OverFundedChanges();
  over.Clear();
  over.Add(bgffcSocialSecurity, 10, 50);
  over.Add(bgffcRetireAge, 1, 60);
  over.Add(bgffcPercentOfIncome, 5, 120);
  over.Add(bgffcSocialSecurity, 20, 30);
  aLayout.FundingChangeOptions().AllowAdjScenario = true;
}

TEST_F(GapLayoutPages, HotKeysKeepTheKeysOfTheFifteenPagesThoughESOPIsNotOffered) {
  Open(Store("Keys"));
  struct Case {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Page;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::ControlModifier, "Adjusting Scenario"},
      {Qt::Key_B, Qt::ControlModifier, "Auto-Escalate as a Solution"},
      {Qt::Key_C, Qt::ControlModifier, "Customize Text"},
      {Qt::Key_D, Qt::ControlModifier, "Customize Text"},  // ESOP's key: nothing happens
      {Qt::Key_E, Qt::ControlModifier, "Participant Benchmarks"},
      {Qt::Key_F, Qt::ControlModifier, "Reports"},
      {Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier, "Retirement Income"},
      {Qt::Key_G, Qt::ControlModifier, "Retirement Income"},
      {Qt::Key_9, Qt::ControlModifier, "Contribution Limits"},
  };
  for (const Case& c : cases) {
    Key(Editor->icbReportLayout(), c.Key, c.Modifiers);
    EXPECT_EQ(Editor->lblPageCaption()->text(), c.Page) << c.Key;
  }
  EXPECT_EQ(Editor->PageCount(), 14);
  EXPECT_TRUE(Editor->lblHotKeyNote()->text().contains("\"F\" to quickly access a new page."))
      << Editor->lblHotKeyNote()->text().toStdString();
}

TEST_F(GapLayoutPages, PickingAChangeTypeSetsItsValuesPerGrid) {
  Open(Store("Changes", FourOverFundedChanges));
  ShowPage("Adjusting Scenario");
  struct Case {
    TBGOverChangeType Grid;
    int Field;
    double ChangeBy, Limit;
  };
  const Case cases[] = {
      {bgoctOverFunded, bgffcRetireAge, 1, 60},      {bgoctOverFunded, bgffcPercentOfIncome, 5, 120},
      {bgoctOverFunded, bgffcSocialSecurity, 10, 50}, {bgoctUnderFunded, bgufcRetireAge, 1, 70},
      {bgoctUnderFunded, bgufcPercentOfIncome, 5, 60}, {bgoctUnderFunded, bgufcSocialSecurity, 10, 100},
  };
  for (const Case& c : cases) {
    ASSERT_GT(Editor->ChangeRowCount(c.Grid), 0);
    Pick(c.Grid, 0, c.Field);
    const auto row = Editor->ChangeRow(c.Grid, 0);
    EXPECT_EQ(row.Field, c.Field);
    EXPECT_DOUBLE_EQ(row.ChangeBy, c.ChangeBy) << c.Grid << " " << c.Field;
    EXPECT_DOUBLE_EQ(row.Limit, c.Limit) << c.Grid << " " << c.Field;
  }
  kui::GridModel* over = Editor->ChangeModel(bgoctOverFunded);
  EXPECT_EQ(over->index(1, 0).data().toString(), "Decrease Retirement Age");
  EXPECT_EQ(over->index(1, 1).data().toString(), "1");
  EXPECT_EQ(over->index(2, 2).data().toString(), "120.0%");
  EXPECT_EQ(over->index(3, 1).data().toString(), "20%");
  EXPECT_EQ(Editor->ChangeModel(bgoctUnderFunded)->index(0, 0).data().toString(), "Increase Social Security");
  EXPECT_TRUE(Editor->DataChanged());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutPages, ChangeRowsReorderByDragAndButtonsAndANewRowGoesLast) {
  const int id = Store("Order", FourOverFundedChanges);
  Open(id);
  ShowPage("Adjusting Scenario");
  Editor->findChild<QTabWidget*>("tabFundingChanges")->setCurrentIndex(1);
  test::PumpEvents();
  kui::GridView& grid = *Editor->ChangeGrid(bgoctOverFunded);
  ASSERT_TRUE(grid.isVisible());
  Drag(grid, 0, 2, 0);
  EXPECT_EQ(Order(bgoctOverFunded), (std::vector<int>{1, 2, 0, 3})) << "2, 3, 1, 4 by former position";
  EXPECT_EQ(grid.sourceRow(grid.currentIndex()), 0) << "the dropped row keeps the focus";

  grid.setCurrentIndex(grid.viewIndex(3, 0));
  test::PumpEvents();
  EXPECT_TRUE(Editor->ChangeUpButton(bgoctOverFunded)->isEnabled());
  EXPECT_FALSE(Editor->ChangeDownButton(bgoctOverFunded)->isEnabled()) << "the last row";
  Editor->ChangeUpButton(bgoctOverFunded)->click();
  EXPECT_EQ(Order(bgoctOverFunded), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(grid.sourceRow(grid.currentIndex()), 3);

  // The navigator's insert: sort order after the largest, Social Security.
  kui::GridModel& model = *Editor->ChangeModel(bgoctOverFunded);
  ASSERT_TRUE(model.insertRecord(0));
  emit grid.recordInserted(0);
  ASSERT_EQ(Editor->ChangeRowCount(bgoctOverFunded), 5);
  const auto added = Editor->ChangeRow(bgoctOverFunded, 4);
  EXPECT_EQ(added.Record, 0);
  EXPECT_EQ(added.Field, bgffcSocialSecurity);
  EXPECT_DOUBLE_EQ(added.ChangeBy, 10);
  EXPECT_DOUBLE_EQ(added.Limit, 50);
  EXPECT_EQ(VarToIntDef(model.value(0, 3), -1), 4);
  kui::GridModel& under = *Editor->ChangeModel(bgoctUnderFunded);
  const int before = under.recordCount();
  ASSERT_TRUE(under.insertRecord(before));
  emit Editor->ChangeGrid(bgoctUnderFunded)->recordInserted(before);
  EXPECT_DOUBLE_EQ(Editor->ChangeRow(bgoctUnderFunded, before).Limit, 100);

  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  EXPECT_TRUE(Editor->CloseQuery());
  const auto stored = Stored(id);
  const TBGOverFundedChanges& changes = stored->FundingChangeOptions().OverFundedChanges();
  ASSERT_EQ(changes.Count(), 5);
  const double changeBy[] = {1, 5, 20, 10, 10};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(changes.Items(i)->ChangeValue, changeBy[i]) << i;
  EXPECT_EQ(changes.Items(4)->ChangeField, bgffcSocialSecurity);
  EXPECT_EQ(stored->FundingChangeOptions().UnderFundedChanges().Count(), before + 1);
}

TEST_F(GapLayoutPages, SpecificAgeClearsAndDisablesTheReCalculateBox) {
  Open(Store("Life", [](TBatchGapReportLayout& l) {
    FourOverFundedChanges(l);
    l.FundingChangeOptions().AdjLifeExpectancyOnRetireAgeChange = true;
  }));
  QCheckBox* box = Editor->lcbTresholdAdjLifeExpectancyOnRetireAgeChange();
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(box->isEnabled());
  Editor->icbPayoutLifeExpectMethod()->SetValue(static_cast<int>(bplemSpecifyAge));
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(box->isEnabled());
  Editor->icbPayoutLifeExpectMethod()->SetValue(static_cast<int>(bplemIRSTables));
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(box->isChecked()) << "enabled again without a tick";
  Editor->lcbAllowAdjScenario()->setChecked(false);
  EXPECT_FALSE(Editor->ChangeGrid(bgoctOverFunded)->isEnabled());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutPages, DraggingAPriorityStepPutsItAtTheDropRow) {
  Open(Store("Steps", [](TBatchGapReportLayout& l) { l.IncludeAutoIncSolutions = true; }));
  ShowPage("Auto-Escalate as a Solution");
  ASSERT_GE(Editor->PriorityStepCount(), 3);
  std::vector<TBPAutoIncStepType> before;
  for (int r = 0; r < Editor->PriorityStepCount(); ++r) before.push_back(Editor->PriorityStep(r));
  Drag(*Editor->grdAutoIncPriority(), 0, 2, 1);
  std::vector<TBPAutoIncStepType> expected = before;
  expected.erase(expected.begin());
  expected.insert(expected.begin() + 2, before[0]);
  std::vector<TBPAutoIncStepType> after;
  for (int r = 0; r < Editor->PriorityStepCount(); ++r) after.push_back(Editor->PriorityStep(r));
  EXPECT_EQ(after, expected);
  kui::GridView* grid = Editor->grdAutoIncPriority();
  EXPECT_EQ(grid->sourceRow(grid->currentIndex()), 2);
  EXPECT_TRUE(Editor->DataChanged());
  // Ctrl+Up still moves the focused step.
  Key(grid, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Editor->PriorityStep(1), before[0]);
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutPages, TheChartListKeepsAllChartsAndTheOnesNotOfferedStayHidden) {
  const int id = Store("Charts", [](TBatchGapReportLayout& l) { l.SummaryOptions().QualifiedField = bsqftQualified; });
  Open(id);
  ShowPage("Participant Benchmarks");
  EXPECT_EQ(Editor->lblBenchmarkNote()->text(), "These values only affect Participant Benchmark Reports.");
  ASSERT_EQ(Editor->BenchmarkChartCount(), 15);
  const int offered[] = {1, 4, 6, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Editor->BenchmarkChart(i).ID, offered[i]);
  // Each chart shows the name stored with it (made with the wording of its day).
  EXPECT_EQ(Editor->BenchmarkChart(0).Text, "Eligible Number By Date");
  EXPECT_EQ(Editor->BenchmarkChart(14).Text, "Percent Funded By Age");

  Editor->lbCharts()->item(1)->setCheckState(Qt::Unchecked);  // chart 4
  EXPECT_TRUE(Editor->DataChanged());
  Editor->lbCharts()->setCurrentRow(14);
  Key(Editor->lbCharts(), Qt::Key_Up, Qt::ShiftModifier);  // 28 above 27
  EXPECT_EQ(Editor->BenchmarkChart(13).ID, 28);
  EXPECT_EQ(Editor->lbCharts()->currentRow(), 13);
  // The wording changes no text in the list.
  Editor->findChild<kui::ImageComboBox*>("icbBSumQualifiedParticipant")->SetValue(int{bsqftEligible});
  EXPECT_EQ(Editor->BenchmarkChart(0).Text, "Eligible Number By Date");

  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  EXPECT_TRUE(Editor->CloseQuery());
  const auto stored = Stored(id);
  const TGapSummaryOptions& summary = stored->SummaryOptions();
  ASSERT_EQ(summary.ChartCount(), kGapSummaryChartCount);
  for (int i = 0; i < summary.ChartCount(); ++i) {
    const TGapSummaryChartItem& chart = *summary.Chart(i);
    if (!TfrmBatchGapReportLayoutEditor::IsOfferedChart(chart.ID)) {
      EXPECT_FALSE(chart.Visible) << chart.ID;
      EXPECT_EQ(chart.ID, i) << "a chart not offered keeps its place";
    }
    if (chart.ID == 4) EXPECT_FALSE(chart.Visible);
    if (chart.ID == 17) EXPECT_TRUE(chart.Visible);
  }
  EXPECT_EQ(summary.Chart(27)->ID, 28);
  EXPECT_EQ(summary.Chart(28)->ID, 27);

  // Loaded again: the same list, and the hidden charts stay hidden.
  Open(id);
  EXPECT_EQ(Editor->BenchmarkChart(13).ID, 28);
  EXPECT_FALSE(Editor->BenchmarkChart(1).Visible);
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  Editor->lbCharts()->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_TRUE(Editor->CloseQuery());
  const auto again = Stored(id);
  for (int i = 0; i < again->SummaryOptions().ChartCount(); ++i) {
    const TGapSummaryChartItem& chart = *again->SummaryOptions().Chart(i);
    if (!TfrmBatchGapReportLayoutEditor::IsOfferedChart(chart.ID)) EXPECT_FALSE(chart.Visible) << chart.ID;
  }
}

TEST_F(GapLayoutPages, TheDateFormatAndTheSummaryTabs) {
  const ScopedFixedClock clock(EncodeDate(2027, 1, 1));
  const int id = Store("Dates");
  Open(id, false);
  QTabWidget* tabs = Editor->tabBenchmarks();
  EXPECT_FALSE(tabs->isTabVisible(0));
  EXPECT_FALSE(tabs->isTabVisible(1));
  EXPECT_TRUE(tabs->isTabVisible(2));
  Editor.reset();
  Open(id, true);
  EXPECT_TRUE(Editor->tabBenchmarks()->isTabVisible(0));
  EXPECT_TRUE(Editor->tabBenchmarks()->isTabVisible(1));
  QComboBox* format = Editor->cbxDateFormat();
  EXPECT_EQ(format->currentText(), "mm/dd/yyyy");
  struct Case {
    const char* Typed;
    const char* Kept;
  };
  const Case cases[] = {{"mm/yyyy", "mm/yyyy"}, {"''", "mm/dd/yyyy"}, {"yyyy", "yyyy"}, {"\"\"", "mm/dd/yyyy"}};
  for (const Case& c : cases) {
    format->setEditText(c.Typed);
    EXPECT_EQ(format->currentText(), c.Kept) << c.Typed;
  }
  format->setEditText("mm/yyyy");
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  EXPECT_TRUE(Editor->CloseQuery());
  EXPECT_EQ(Stored(id)->SummaryOptions().AnnualDateFormat, "mm/yyyy");
}

TEST_F(GapLayoutPages, TheBenchmarkColourListItsNamesAndItsButtons) {
  const int id = Store("Colors", [](TBatchGapReportLayout& l) {
    TGapSummaryOptions& s = l.SummaryOptions();
    s.ColorMethod = bpcmCustom;
    s.DefaultColors = false;
    s.CustomColors().clear();
    for (int i = 0; i < 20; ++i) s.CustomColors().push_back(RGBColor(i, 0, 0));
    s.CustomColors()[1] = RGBColor(0, 255, 255);
  });
  Open(id);
  ShowPage("Participant Benchmarks");
  ASSERT_EQ(Editor->BenchmarkColorCount(), 20);
  EXPECT_EQ(Editor->lbChartColors()->item(0)->text(), "Black");
  EXPECT_EQ(Editor->lbChartColors()->item(1)->text(), "Aqua");
  EXPECT_EQ(Editor->lbChartColors()->item(2)->text(), "2.0.0");
  EXPECT_FALSE(Editor->btnChartColorsAddColor()->isEnabled()) << "twenty colours";
  EXPECT_FALSE(Editor->btnChartColorsDeleteColor()->isEnabled()) << "none selected";
  Editor->lbChartColors()->setCurrentRow(2);
  EXPECT_TRUE(Editor->btnChartColorsDeleteColor()->isEnabled());
  Editor->btnChartColorsDeleteColor()->click();
  EXPECT_EQ(Editor->BenchmarkColorCount(), 19);
  EXPECT_TRUE(Editor->btnChartColorsAddColor()->isEnabled());
  Editor->AddBenchmarkColor(RGBColor(0xF0, 0xF8, 0xFF));
  EXPECT_EQ(Editor->lbChartColors()->currentRow(), 19);
  EXPECT_EQ(Editor->lbChartColors()->item(19)->text(), "Aliceblue");
  Key(Editor->lbChartColors(), Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(Editor->BenchmarkColor(18), RGBColor(0xF0, 0xF8, 0xFF));
  EXPECT_EQ(Editor->lbChartColors()->item(18)->text(), "Aliceblue");

  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  EXPECT_TRUE(Editor->CloseQuery());
  const auto stored = Stored(id);
  const TColorList& colors = stored->SummaryOptions().CustomColors();
  ASSERT_EQ(colors.size(), 20u);
  EXPECT_EQ(colors[18], RGBColor(0xF0, 0xF8, 0xFF));
  EXPECT_EQ(colors[2], RGBColor(3, 0, 0));

  // Default colours refill the list and lock it; the theme method locks both.
  Editor->lcbDefaultColors()->setChecked(true);
  EXPECT_EQ(Editor->BenchmarkColorCount(), static_cast<int>(TGapSummaryOptions().CustomColors().size()));
  EXPECT_FALSE(Editor->lbChartColors()->isEnabled());
  EXPECT_FALSE(Editor->btnChartColorsAddColor()->isEnabled());
  Editor->cbColorMethod()->SetValue(int{bpcmTheme});
  EXPECT_FALSE(Editor->lcbDefaultColors()->isEnabled());
  EXPECT_TRUE(Editor->findChild<kui::ImageComboBox*>("cbColorTheme")->isEnabled());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutPages, DataRangesShowTheirDirectionTheirInclusiveBoundAndMinimaFromTheMaxima) {
  const int id = Store("Ranges");
  Open(id);
  ShowPage("Participant Benchmarks");
  struct Shown {
    int Tab;
    const char* MinCaption;
    const char* MaxCaption;
    const char* First;
    const char* Last;
  };
  const Shown shown[] = {
      {0, "Minimum ( >= )", "Maximum ( < )", "60+", "20-29"},  // descending: the open row first
      {1, "Minimum ( >= )", "Maximum ( < )", "Under $25,000", "$100,000 and Higher"},
      {2, "Minimum ( > )", "Maximum ( <= )", "6 - 10 Years", ">20 Years"},
      {4, "Minimum ( > )", "Maximum ( <= )", "0 - 20%", "100%+"},
  };
  for (const Shown& c : shown) {
    kui::GridView* grid = Editor->RangeGrid(c.Tab);
    EXPECT_EQ(grid->columns()[0].Caption, c.MinCaption) << c.Tab;
    EXPECT_EQ(grid->columns()[1].Caption, c.MaxCaption) << c.Tab;
    const int rows = Editor->RangeRowCount(c.Tab);
    ASSERT_GT(rows, 1);
    EXPECT_EQ(Editor->RangeRow(c.Tab, 0).Text, c.First) << c.Tab;
    EXPECT_EQ(Editor->RangeRow(c.Tab, rows - 1).Text, c.Last) << c.Tab;
  }
  EXPECT_FALSE(Editor->DataChanged());

  // Maxima 30, 40 and -1 give the minima -1, 30 and 40.
  kui::GridModel* age = Editor->RangeModel(0);
  while (age->recordCount() > 3) age->deleteRecord(age->recordCount() - 1);
  const double maxima[] = {30, 40, -1};
  for (int r = 0; r < 3; ++r)
    age->setData(age->index(r, 1), QVariant::fromValue(Variant(maxima[r])), kui::GridModel::ValueRole);
  const double minima[] = {-1, 30, 40};
  for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(age->value(r, 0).ToDouble(), minima[r]) << r;
  EXPECT_TRUE(Editor->DataChanged());

  // A click on the maximum header moves the "=" there, and it is kept.
  emit Editor->RangeGrid(0)->bandedHeader()->sectionClicked(1);
  EXPECT_EQ(Editor->RangeGrid(0)->columns()[0].Caption, "Minimum ( > )");
  EXPECT_EQ(Editor->RangeGrid(0)->columns()[1].Caption, "Maximum ( <= )");
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  EXPECT_TRUE(Editor->CloseQuery());
  {
    const auto stored = Stored(id);
    TGapSummaryRange& range = *stored->SummaryOptions().GetRangeByName("Age");
    EXPECT_FALSE(range.EqualMin);
    ASSERT_EQ(range.Count(), 3);
    EXPECT_DOUBLE_EQ(range.Items(0)->Max, -1) << "display order: descending";
    EXPECT_DOUBLE_EQ(range.Items(0)->Min, 40);
  }
  Open(id);
  ShowPage("Participant Benchmarks");
  EXPECT_EQ(Editor->RangeGrid(0)->columns()[1].Caption, "Maximum ( <= )");
  EXPECT_EQ(Editor->RangeRowCount(0), 3);

  // Ctrl+Left and Ctrl+Right in a range grid switch its tabs, wrapping.
  Editor->tabBenchmarks()->setCurrentIndex(3);
  test::PumpEvents();
  Key(Editor->RangeGrid(0), Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(Editor->tabDataRanges()->currentIndex(), 4);
  Key(Editor->RangeGrid(4), Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Editor->tabDataRanges()->currentIndex(), 0);

  Editor->AssignRangeDefaults(0);
  EXPECT_EQ(Editor->RangeRowCount(0), 5);
  EXPECT_TRUE(Editor->RangeMinimumInclusive(0));
  EXPECT_TRUE(Editor->DataChanged());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

// The batch window's way in: the editor opened modally on a layout, a
// change on each page of its own, Yes on closing stores them.
TEST_F(GapLayoutPages, OpenedAsTheBatchWindowOpensItTheChangesAreStoredOnClosing) {
  Store("First");
  const int id = Store("Second", FourOverFundedChanges);
  int renamed = 0;
  bool driven = false;
  int tries = 0;
  std::function<void()> drive = [&] {
    TfrmBatchGapReportLayoutEditor* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<TfrmBatchGapReportLayoutEditor*>(w)) editor = found;
      else if (auto* child = w->findChild<TfrmBatchGapReportLayoutEditor*>()) editor = child;
    }
    // Until the window is up with its layout loaded.
    if ((!editor || !editor->isVisible() || editor->BenchmarkChartCount() == 0) && ++tries < 200) {
      QTimer::singleShot(10, drive);
      return;
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ActiveLayoutID(), id);
    EXPECT_TRUE(editor->tabBenchmarks()->isTabVisible(1)) << "the window shows the summary tabs";
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(editor->icbReportLayout(), &ctrlA);
    EXPECT_EQ(editor->lblPageCaption()->text(), "Adjusting Scenario");
    kui::GridModel* over = editor->ChangeModel(bgoctOverFunded);
    over->setData(over->index(0, 0), QVariant::fromValue(Variant(std::int64_t{bgffcRetireAge})),
                  kui::GridModel::ValueRole);
    QKeyEvent ctrlE(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier);
    QCoreApplication::sendEvent(editor->icbReportLayout(), &ctrlE);
    EXPECT_EQ(editor->lblPageCaption()->text(), "Participant Benchmarks");
    editor->lbCharts()->item(0)->setCheckState(Qt::Unchecked);
    Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
    driven = true;
    editor->btnClose()->click();
  };
  QTimer::singleShot(0, drive);
  EditParticipantGapLayouts(id, [&](QObject*, int, const std::string&) { ++renamed; });
  ASSERT_TRUE(driven);
  EXPECT_TRUE(Dialogs.allAnswered());
  const auto stored = Stored(id);
  const TBGOverFundedChange& first = *stored->FundingChangeOptions().OverFundedChanges().Items(0);
  EXPECT_EQ(first.ChangeField, bgffcRetireAge);
  EXPECT_DOUBLE_EQ(first.ChangeValue, 1);
  EXPECT_DOUBLE_EQ(first.ChangeLimit, 60);
  for (int i = 0; i < stored->SummaryOptions().ChartCount(); ++i)
    if (stored->SummaryOptions().Chart(i)->ID == 1) EXPECT_FALSE(stored->SummaryOptions().Chart(i)->Visible);
  EXPECT_EQ(renamed, 0);
}

}  // namespace
}  // namespace kivu
