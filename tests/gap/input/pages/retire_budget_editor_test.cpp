// The budget editor offscreen: the panel without a spouse, hidden priority
// columns, a typed 0, the value filter, a note left by moving to another
// row, and the after-export actions handed the exact file name.
#include "gap/input/pages/retire_budget_editor.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "engine/retire_budget_items.h"
#include "gap_core/input/budget/retire_budget_options.h"
#include "gap_core/input/budget/retire_budget_text.h"
#include "gap_core/register_gap_settings.h"
#include "gap_core/settings/pension_budget_config.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "settings/register_shared_settings.h"
#include "shared/ini_file.h"
#include "shared/rtl/datetime.h"
#include "shared/url_escape.h"

namespace kivu::test {
namespace {

class RetireBudgetEditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    FreeConfig();
    Setting().SetDisplayNoteOption(bnvAlways);
    TBudgetPeople people;
    people.ClientBirth = EncodeDate(1961, 5, 2);
    FEditor.SetPeople(people);
    FEditor.resize(1000, 700);
    FEditor.show();
  }
  void TearDown() override {
    SetShellOpener({});
    SetFolderOpener({});
    SetFolderItemSelector({});
    FreeConfig();
  }
  static TPensionBudgetConfig& Setting() {
    return *GetConfig()->Get<TPensionBudgetConfig>(TPensionBudgetConfig::SectionName);
  }
  TRetireBudgetEditor FEditor;
};

TEST_F(RetireBudgetEditorTest, WithoutASpouseTheOwnerIsBothAndTheSpouseOptionsHide) {
  ASSERT_TRUE(FEditor.FocusRow(1));
  EXPECT_TRUE(FEditor.lgBudgetOptions()->isVisible());
  EXPECT_EQ(FEditor.lgBudgetOptions()->title(), "Configuration for Housing: Mortgage/Rent");
  EXPECT_FALSE(FEditor.OwnerLabel()->isVisibleTo(&FEditor));
  EXPECT_FALSE(FEditor.OccursLabel()->isVisibleTo(&FEditor));
  EXPECT_FALSE(FEditor.ReductionLabel()->isVisibleTo(&FEditor));
  FEditor.icbBudgetExpenseOwner()->setCurrentIndex(rboSpouse);  // left over from another client
  FEditor.StoreItemOptions();
  TRetireBudgetItem item;
  ParseBudgetOptions(item, FEditor.Data().RowByID(1)->Options, rbsemAge, {});
  EXPECT_EQ(item.Owner, rboBoth);

  TBudgetPeople couple = FEditor.People();
  couple.HasSpouse = true;
  FEditor.SetPeople(couple);
  EXPECT_TRUE(FEditor.OwnerLabel()->isVisibleTo(&FEditor));
  EXPECT_TRUE(FEditor.ReductionLabel()->isVisibleTo(&FEditor));
  EXPECT_FALSE(FEditor.OccursLabel()->isVisibleTo(&FEditor));
}

TEST_F(RetireBudgetEditorTest, HiddenColumnsKeepTheirAmountsButDoNotReachTheModelAndZerosBecomeEmpty) {
  FEditor.EditCell(21, 1, "0");
  FEditor.EditCell(21, 2, "$1,200");
  FEditor.EditCell(21, 3, "45");
  FEditor.SetColumnShown(rbpImportant, false);
  EXPECT_TRUE(FEditor.bndvwRetireBudget()->isColumnHidden(2));
  TRetireBudgetItems items;
  AssignBudgetModel(FEditor.Data(), items, FEditor.People());
  FEditor.RefreshRows();
  ASSERT_EQ(items.Count(), 1);
  EXPECT_EQ(items.Items(0)->Priority, rbpDiscretionary);
  EXPECT_EQ(FEditor.ViewItem(21)->text(1), "");
  EXPECT_EQ(FEditor.ViewItem(21)->text(2), "$1,200");
  const TMemIniFile saved = [&] {
    TMemIniFile ini;
    ini.LoadFromText(SaveBudget(FEditor.Data(), FEditor.People()));
    return ini;
  }();
  EXPECT_EQ(saved.ReadFloat("RetireBudget_0", "ImportantValue", 0), 1200);
  EXPECT_FALSE(saved.ReadBool("RetireBudget", "IncludeImportantPriority", true));
}

TEST_F(RetireBudgetEditorTest, WithItemsWithValuesARowWhoseAmountsAreClearedLeavesTheView) {
  FEditor.EditCell(3, 1, "150");
  FEditor.SetOnlyWithValues(true);
  EXPECT_FALSE(FEditor.ViewItem(3)->isHidden());
  EXPECT_TRUE(FEditor.ViewItem(1)->isHidden());
  FEditor.EditCell(3, 1, "");
  EXPECT_TRUE(FEditor.ViewItem(3)->isHidden());
  FEditor.SetOnlyWithValues(false);
  EXPECT_FALSE(FEditor.ViewItem(3)->isHidden());
}

TEST_F(RetireBudgetEditorTest, ANoteTypedAndLeftByMovingToAnotherRowIsSaved) {
  int changes = 0;
  FEditor.OnChanged = [&] { ++changes; };
  FEditor.EditCell(4, 1, "90");
  ASSERT_TRUE(FEditor.FocusRow(4));
  ASSERT_TRUE(FEditor.memBudgetNotes()->isVisibleTo(&FEditor));
  FEditor.memBudgetNotes()->setFocus();
  FEditor.memBudgetNotes()->insertPlainText("Ask about the flood rider");
  ASSERT_TRUE(FEditor.FocusRow(5));
  EXPECT_GE(changes, 2);
  TMemIniFile ini;
  ini.LoadFromText(SaveBudget(FEditor.Data(), FEditor.People()));
  TMemIniFile options;
  options.LoadFromText(URLDecodeStr(ini.ReadString("RetireBudget_0", "Options", "")));
  EXPECT_EQ(URLDecodeStr(options.ReadString("RetireBudget", "Note", "")), "Ask about the flood rider");
  ASSERT_TRUE(FEditor.FocusRow(4));
  EXPECT_EQ(FEditor.memBudgetNotes()->toPlainText(), "Ask about the flood rider");
}

TEST_F(RetireBudgetEditorTest, TheNoteBoxFollowsTheSetting) {
  Setting().SetDisplayNoteOption(bnvWithContent);
  ASSERT_TRUE(FEditor.FocusRow(2));
  EXPECT_FALSE(FEditor.NoteGroup()->isVisibleTo(&FEditor));
  Setting().SetDisplayNoteOption(bnvNever);
  FEditor.Data().RowByID(1)->Options = SetBudgetOptionsNote("", "kept");
  ASSERT_TRUE(FEditor.FocusRow(1));
  EXPECT_FALSE(FEditor.NoteGroup()->isVisibleTo(&FEditor));
  Setting().SetDisplayNoteOption(bnvWithContent);
  ASSERT_TRUE(FEditor.FocusRow(2));
  ASSERT_TRUE(FEditor.FocusRow(1));
  EXPECT_TRUE(FEditor.NoteGroup()->isVisibleTo(&FEditor));
}

TEST_F(RetireBudgetEditorTest, EachAfterExportActionGetsTheExactPathAndStartsNoProcess) {
  QTemporaryDir folder;
  const std::string file = (folder.path() + "/a;b $(x).xlsx").toStdString();
  std::vector<std::string> opened, shown;
  SetShellOpener([&](const std::string& aFile) { opened.push_back(aFile); });
  SetFolderItemSelector([&](const std::string& aFile) {
    shown.push_back(aFile);
    return true;
  });
  SetFolderOpener([&](const std::string& aFolder) {
    shown.push_back("folder:" + aFolder);
    return true;
  });
  FEditor.EditCell(1, 1, "700");
  Setting().SetAfterExportAction(aeaOpenFile);
  FEditor.ExportBudgetTo(file);
  Setting().SetAfterExportAction(aeaOpenFolder);
  FEditor.ExportBudgetTo(file);
  Setting().SetAfterExportAction(aeaNone);
  FEditor.ExportBudgetTo(file);
  EXPECT_EQ(opened, std::vector<std::string>{file});
  EXPECT_EQ(shown, std::vector<std::string>{GetLongFullPath(file)});
  EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
}

}  // namespace
}  // namespace kivu::test
