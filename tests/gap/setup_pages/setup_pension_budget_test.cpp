// The two budget settings pages as the settings editor makes them: listed,
// loaded from the adviser's settings and saved back; the stored values that
// fall back to their defaults.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>

#include "gap_core/settings/pension_budget_config.h"
#include "gap/setup_pages/setup_pension_budget.h"
#include "shared/ini_file.h"
#include "gap/setup_pages/gap_setup_page_fixture.h"

namespace kivu::test {
namespace {

class PensionBudgetPagesTest : public GapSetupPageTest {
protected:
  static TPensionBudgetConfig& Budget() {
    return *GetConfig()->Get<TPensionBudgetConfig>(TPensionBudgetConfig::SectionName);
  }
};

TEST_F(PensionBudgetPagesTest, BothPagesAreOffered) {
  std::vector<std::string> names;
  for (const TSetupFormClass* c : SetupFormsToOffer(false)) names.push_back(c->ClassCalculatorName());
  EXPECT_NE(std::find(names.begin(), names.end(), "Gap Analysis:Budget"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Gap Analysis:Retirement Budget"), names.end());
}

TEST_F(PensionBudgetPagesTest, StoredValuesOutOfRangeOrMissingReadTheirDefaults) {
  TMemIniFile ini;
  ini.LoadFromText("[GapBudget]\r\nDisplayNoteOption=7\r\nResetValuesOnImport=1\r\n");
  TPensionBudgetConfig setting;
  setting.LoadSettings(ini);
  EXPECT_EQ(setting.DisplayNoteOption(), bnvWithContent);
  EXPECT_EQ(setting.AfterExportAction(), aeaOpenFolder);
  EXPECT_TRUE(setting.ResetValuesOnImport());
  ini.LoadFromText("[GapBudget]\r\nAfterExportAction=3\r\nDisplayNoteOption=2\r\n");
  setting.LoadSettings(ini);
  EXPECT_EQ(setting.AfterExportAction(), aeaNone);
  EXPECT_EQ(setting.DisplayNoteOption(), bnvNever);
}

TEST_F(PensionBudgetPagesTest, TheBudgetPageRoundTripsGapBudget) {
  auto& page = Open<TfrmSetupPensionBudget>("TfrmSetupPensionBudget");
  EXPECT_TRUE(page.NoteOption(bnvWithContent)->isChecked());
  EXPECT_TRUE(page.AfterExport(aeaOpenFolder)->isChecked());
  page.NoteOption(bnvAlways)->setChecked(true);
  page.AfterExport(aeaOpenFile)->setChecked(true);
  page.chkResetValuesOnImport()->setChecked(true);
  page.chkIncludeNotes()->setChecked(true);
  page.SaveSettings();
  const std::string text = Stored();
  Reopen(text);
  TMemIniFile ini;
  ini.LoadFromText(text);
  EXPECT_EQ(ini.ReadInteger("GapBudget", "DisplayNoteOption", -1), bnvAlways);
  EXPECT_EQ(ini.ReadInteger("GapBudget", "AfterExportAction", -1), aeaOpenFile);
  EXPECT_TRUE(ini.ReadBool("GapBudget", "InlcudeNotesClmWhenExporting", false));
  auto& again = Open<TfrmSetupPensionBudget>("TfrmSetupPensionBudget");
  EXPECT_TRUE(again.NoteOption(bnvAlways)->isChecked());
  EXPECT_TRUE(again.AfterExport(aeaOpenFile)->isChecked());
  EXPECT_TRUE(again.chkResetValuesOnImport()->isChecked());
  EXPECT_TRUE(again.chkIncludeNotes()->isChecked());
}

TEST_F(PensionBudgetPagesTest, TheRetirementBudgetPageRoundTripsTheBudgetSettings) {
  auto& page = Open<TfrmSetupPensionIncomeBudget>("TfrmSetupPensionIncomeBudget");
  EXPECT_TRUE(page.chkImportant()->isChecked());
  EXPECT_TRUE(page.rbAge()->isChecked());
  EXPECT_FALSE(page.speNumberOfColors()->isEnabled());  // default colours in use
  page.chkImportant()->setChecked(false);
  page.rbDate()->setChecked(true);
  page.chkRenameAll()->setChecked(true);
  page.chkUseDefaultColors()->click();
  ASSERT_TRUE(page.speNumberOfColors()->isEnabled());
  page.speNumberOfColors()->setValue(3);
  EXPECT_EQ(page.grdColors()->rowCount(), 3);
  EXPECT_EQ(page.grdColors()->item(2, 0)->text(), "Color #3");
  const std::vector<TColor> colors = page.GridColors();
  page.SaveSettings();
  Reopen(Stored());
  const TRetireBudgetSetup& b = Pension().Budget();
  EXPECT_FALSE(b.IncludeImportantPriority());
  EXPECT_EQ(b.EventMethod(), rbsemDate);
  EXPECT_TRUE(b.RenameAllBudgetItems());
  EXPECT_FALSE(b.UseDefaultChartColors());
  EXPECT_EQ(b.SeriesColors(), colors);
  auto& again = Open<TfrmSetupPensionIncomeBudget>("TfrmSetupPensionIncomeBudget");
  EXPECT_EQ(again.grdColors()->rowCount(), 3);
  EXPECT_TRUE(again.rbDate()->isChecked());
  again.btnAssignDefaultColors()->click();
  EXPECT_EQ(again.grdColors()->rowCount(), TRetireBudgetSetup::DefaultColorCount);
  EXPECT_TRUE(Changed.Contains(scdRetireBudget));
}

}  // namespace
}  // namespace kivu::test
