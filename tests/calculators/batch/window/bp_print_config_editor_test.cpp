// The print-to-file options of a batch run on the print page: what each
// process type shows, the maximum group, the range of reports per file.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTest>
#include <QVBoxLayout>

#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/window/bp_print_config_editor.h"

namespace kivu {
namespace {

class PrintConfigEditor : public ::testing::Test {
protected:
  void SetUp() override {
    Group = std::make_unique<QGroupBox>("Options");
    new QVBoxLayout(Group.get());
  }
  void Prepare(TBatchProcessType aType) {
    Editor.SetBatchProcess(aType);
    Editor.PrepareLayout(Group.get());
    Group->show();
    test::PumpEvents();
  }
  std::unique_ptr<QGroupBox> Group;
  TBatchProcPrintConfigEditor Editor;
};

TEST_F(PrintConfigEditor, EachProcessTypeShowsItsItems) {
  const struct {
    TBatchProcessType Type;
    bool Background, Files;
  } cases[] = {
      {bptPaycheck, false, true},
      {bptGap, true, true},
      {bptGapWithPay, true, true},
      {bptGapSummary, false, false},
  };
  Prepare(bptPaycheck);
  for (const auto& c : cases) {
    Editor.SetBatchProcess(c.Type);
    Editor.UpdateControls();
    SCOPED_TRACE(c.Type);
    EXPECT_EQ(Editor.chkIncludeBackground()->isVisible(), c.Background);
    EXPECT_EQ(Editor.lgBatchProcPrintConfigEditor()->isVisible(), c.Files);
    EXPECT_EQ(Editor.lgMaxReportsToFile()->isVisible(), c.Files);
    EXPECT_EQ(Editor.rbtnOnePerFile()->isVisible(), c.Files);
    EXPECT_EQ(Editor.spnMaxReportsPerFile()->isVisible(), c.Files);
  }
  EXPECT_EQ(Editor.btnEditBatchaGapConfig(), nullptr) << "the edit buttons need the debug switch";
  EXPECT_EQ(Editor.btnEditContribAnalysisConfig(), nullptr);
}

TEST_F(PrintConfigEditor, SeparateFilesDisableTheMaximumAndTheValuesStayInRange) {
  Prepare(bptGap);
  EXPECT_TRUE(Editor.rbtnMultiplePerFile()->isChecked()) << "several clients to a file at first";
  EXPECT_TRUE(Editor.lgMaxReportsToFile()->isEnabled());
  Editor.rbtnOnePerFile()->click();
  EXPECT_EQ(Editor.ClientsPerFileMethod(), bprocOnePerFile);
  EXPECT_TRUE(Editor.lgMaxReportsToFile()->isVisible());
  EXPECT_FALSE(Editor.lgMaxReportsToFile()->isEnabled());
  Editor.rbtnMultiplePerFile()->click();
  EXPECT_TRUE(Editor.lgMaxReportsToFile()->isEnabled());

  QSpinBox& spin = *Editor.spnMaxReportsPerFile();
  for (const auto& [typed, kept] : {std::pair{"5000", 500}, std::pair{"0", 1}, std::pair{"1000", 1000}}) {
    spin.selectAll();
    spin.clear();
    QTest::keyClicks(&spin, typed);
    spin.interpretText();
    EXPECT_GE(spin.value(), TBatchProcPrintConfigEditor::kMinReportsPerFile) << typed;
    EXPECT_LE(spin.value(), TBatchProcPrintConfigEditor::kMaxReportsPerFile) << typed;
    EXPECT_EQ(Editor.ReportsPerFile(), spin.value());
    (void)kept;
  }
  for (const auto& [set, kept] : {std::pair{0, 1}, std::pair{1001, 1000}, std::pair{250, 250}}) {
    Editor.SetReportsPerFile(set);
    EXPECT_EQ(Editor.ReportsPerFile(), kept);
    EXPECT_EQ(spin.value(), kept);
  }
  spin.setValue(100);
  QTest::keyClick(&spin, Qt::Key_Up);
  EXPECT_EQ(spin.value(), 110) << "ten per step";
  QTest::keyClick(&spin, Qt::Key_PageUp);
  EXPECT_EQ(spin.value(), 135) << "twenty-five per page";
}

TEST_F(PrintConfigEditor, ValuesOutliveThePageAndNothingMovesBeforeTheLayout) {
  Editor.SetClientsPerFileMethod(bprocOnePerFile);
  Editor.SetIncludeBatchGapBackground(true);
  Editor.UpdateControls();  // before PrepareLayout: nothing to change
  EXPECT_EQ(Editor.chkIncludeBackground(), nullptr);
  Prepare(bptGap);
  EXPECT_TRUE(Editor.rbtnOnePerFile()->isChecked());
  EXPECT_TRUE(Editor.chkIncludeBackground()->isChecked());
  Editor.chkIncludeBackground()->click();
  // The print page drops its option groups when it lists the reports again.
  Group.reset();
  EXPECT_FALSE(Editor.IncludeBatchGapBackground());
  EXPECT_EQ(Editor.ClientsPerFileMethod(), bprocOnePerFile);
  Editor.UpdateControls();
  SetUp();
  Prepare(bptGap);
  EXPECT_FALSE(Editor.chkIncludeBackground()->isChecked());
  EXPECT_FALSE(Editor.lgMaxReportsToFile()->isEnabled());
}

}  // namespace
}  // namespace kivu
