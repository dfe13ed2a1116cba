// The contribution-analysis layout editor on a current-schema database: the
// save question before the shown layout is left, add, delete and rename
// with the layout the command started on, the page hot keys, the column
// limit, the value type with a Roth account, the presets and the tiers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <sstream>

#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/ui/bp_report_layout_editor.h"
#include "calculators/batch/ui/bp_value_grid.h"
#include "calculators/batch/ui/new_bp_config_dialog.h"
#include "calculators/batch/ui/roth_inc_tiers_dialog.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/grid/grid_model.h"

namespace kivu {
namespace {

using kui::ScriptedDialogs;

class LayoutEditor : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    SetMasterDBAccess(FDB.get());
    Alpha = Store("Alpha", [](TBPReportLayout& l) { l.Paycheck().ShowMaxContrib = true; });
    Beta = Store("Beta", [](TBPReportLayout& l) { l.Paycheck().ShowMaxContrib = false; });
  }
  void TearDown() override {
    Editor.reset();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  int Store(const std::string& aName, const std::function<void(TBPReportLayout&)>& aSet = {}) {
    TdmKIVUConfigs dm(*FDB);
    TBPReportLayout layout(-20000 - ++FStored, aName);
    if (aSet) aSet(layout);
    dm.SaveConfig(tcitContribAnalysis, layout);
    return layout.ConfigID();
  }
  std::unique_ptr<TBPReportLayout> Stored(int aID) {
    TdmKIVUConfigs dm(*FDB);
    TKIVUConfigItems names(tcitContribAnalysis);
    dm.LoadConfigList(names);
    const TKIVUConfigItem* entry = names.ByID(aID);
    auto layout = std::make_unique<TBPReportLayout>(aID, entry ? entry->Name() : "");
    dm.LoadConfig(*layout);
    return layout;
  }
  std::string StoredName(int aID) {
    return CellText("select Config_Name from ConfigInfo where Config_Id=" + std::to_string(aID));
  }
  void Open(int aLayoutID) {
    Editor = std::make_unique<TfrmBPReportLayoutEditor>();
    Editor->SetLayoutID(aLayoutID);
    Editor->show();
    test::PumpEvents();
  }
  void Pick(int aLayoutID) {
    Editor->icbReportLayout()->SetValue(aLayoutID);
    test::PumpEvents();
  }
  void Ctrl(int aKey, Qt::KeyboardModifiers aExtra = {}) {
    QKeyEvent press(QEvent::KeyPress, aKey, Qt::ControlModifier | aExtra);
    QCoreApplication::sendEvent(Editor->icbReportLayout(), &press);
  }
  QString ShownPage() const { return Editor->lblPageCaption()->text(); }

  ScriptedDialogs Dialogs;
  std::unique_ptr<TfrmBPReportLayoutEditor> Editor;
  int Alpha = 0, Beta = 0;
  int FStored = 0;
};

TEST_F(LayoutEditor, TheSaveQuestionAsCancelNoAndYes) {
  struct Case {
    TModalResult Answer;
    int PickerAfter;
    bool StoredChange;
    bool StarAfter;
  };
  for (const Case c : {Case{mrCancel, 0, false, true}, Case{mrNo, 1, false, false}, Case{mrYes, 1, true, false}}) {
    SCOPED_TRACE(c.Answer);
    Open(Alpha);
    ASSERT_EQ(Editor->ActiveLayoutID(), Alpha);
    EXPECT_TRUE(Editor->chkShowMaxContrib()->isChecked());
    EXPECT_FALSE(Editor->lblDataChanged()->isVisible());
    Editor->chkShowMaxContrib()->setChecked(false);
    EXPECT_TRUE(Editor->lblDataChanged()->isVisible());
    Dialogs.expect({ScriptedDialogs::Kind::Message, c.Answer, {}});
    Pick(Beta);
    EXPECT_TRUE(Dialogs.allAnswered());
    EXPECT_EQ(Dialogs.shown().back(), "Message: Data Changed. Do you wish to save it?");
    EXPECT_EQ(Editor->LayoutID(), c.PickerAfter == 0 ? Alpha : Beta);
    EXPECT_EQ(Editor->ActiveLayoutID(), Editor->LayoutID());
    EXPECT_EQ(Editor->lblDataChanged()->isVisible(), c.StarAfter);
    EXPECT_EQ(Stored(Alpha)->Paycheck().ShowMaxContrib, !c.StoredChange) << "as CONFIGINFO holds it";
    if (c.PickerAfter == 1) {
      EXPECT_FALSE(Editor->chkShowMaxContrib()->isChecked()) << "Beta's own value";
    }
    if (c.Answer == mrCancel) {
      EXPECT_TRUE(Editor->DataChanged());
      Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});  // the close asks too
      EXPECT_TRUE(Editor->CloseQuery());
    }
    Editor.reset();
  }
}

TEST_F(LayoutEditor, AddProposesTheNextFreeNumberAndShowsTheNewLayout) {
  Store("New Layout");
  Store("New Layout #2");
  Open(Alpha);
  QString proposed;
  QTimer::singleShot(0, Editor.get(), [&] {
    auto* dialog = Editor->findChild<TfrmNewBPConfig*>();
    ASSERT_NE(dialog, nullptr);
    proposed = dialog->edtLayoutName()->text();
    dialog->icbDefaultLayouts()->SetValue(static_cast<int>(rdtShort));
    dialog->btnOK()->click();
  });
  Editor->btnAdd()->click();
  test::PumpEvents();
  EXPECT_EQ(proposed, "New Layout #3");
  EXPECT_EQ(Editor->icbReportLayout()->currentText(), "New Layout #3");
  const int id = Editor->LayoutID();
  EXPECT_GT(id, 0) << "the stored row's key, no temporary id";
  EXPECT_EQ(StoredName(id), "New Layout #3");
  EXPECT_EQ(Editor->Configs().Count(), 5);
  EXPECT_FALSE(Editor->DataChanged());
  // The "Short" preset: growth rates 6, 8 and 10.
  ASSERT_EQ(Editor->grdRates()->RowCount(), 3);
  EXPECT_DOUBLE_EQ(Editor->grdRates()->Value(2), 10);
}

TEST_F(LayoutEditor, DeleteIsOfferedOnlyWithTwoOrMoreLayouts) {
  Open(Beta);
  EXPECT_TRUE(Editor->btnDelete()->isEnabled());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  Editor->btnDelete()->click();
  test::PumpEvents();
  EXPECT_EQ(Dialogs.shown().back(), "Message: Are you sure you want to delete active (Beta) configuration?");
  EXPECT_EQ(CellText("select count(*) from ConfigInfo where Config_Type_Id=1"), "1");
  EXPECT_EQ(Editor->LayoutID(), Alpha);
  EXPECT_FALSE(Editor->btnDelete()->isEnabled());
}

TEST_F(LayoutEditor, RenameToATakenNameAnsweredNoRenamesTheLayoutTheCommandStartedOn) {
  Open(Alpha);
  std::vector<std::pair<int, std::string>> renamed;
  Editor->OnRenameLayout = [&](QObject*, int aID, const std::string& aName) { renamed.emplace_back(aID, aName); };
  Editor->chkShowMaxContrib()->setChecked(false);
  Dialogs.expect({ScriptedDialogs::Kind::Input, mrOk, QString("Beta")});
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});  // "Layout already exists ..."
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});  // unsaved edits before the switch
  Dialogs.expect({ScriptedDialogs::Kind::Input, mrOk, QString("Gamma")});
  Editor->btnRename()->click();
  test::PumpEvents();
  EXPECT_TRUE(Dialogs.allAnswered());
  ASSERT_GE(Dialogs.shown().size(), 3);
  EXPECT_EQ(Dialogs.shown()[1], "Message: Layout already exists. Do you still wish to rename the layout?");
  EXPECT_EQ(Dialogs.shown()[2], "Message: Data Changed. Do you wish to save it?");
  EXPECT_EQ(StoredName(Alpha), "Gamma");
  EXPECT_EQ(StoredName(Beta), "Beta");
  EXPECT_FALSE(Stored(Alpha)->Paycheck().ShowMaxContrib) << "the edit was stored before the switch";
  EXPECT_EQ(renamed, (std::vector<std::pair<int, std::string>>{{Alpha, "Gamma"}}));
  EXPECT_EQ(Editor->LayoutID(), Beta) << "the picker stays on the layout shown";
  EXPECT_GE(Editor->icbReportLayout()->findText("Gamma"), 0);
}

TEST_F(LayoutEditor, PagesAnswerCtrlWithADigitOfEitherRow) {
  Open(Alpha);
  EXPECT_TRUE(Editor->lblHotKeyNote()->text().contains("\"9\""));
  Ctrl(Qt::Key_9);
  EXPECT_EQ(ShownPage(), "Miscellaneous");
  Ctrl(Qt::Key_4, Qt::KeypadModifier);
  EXPECT_EQ(ShownPage(), "Contributions");
  EXPECT_TRUE(Editor->Page(3)->isVisible());
  EXPECT_FALSE(Editor->Page(8)->isVisible());
  Ctrl(Qt::Key_A);
  EXPECT_EQ(ShownPage(), "Contributions");
  QKeyEvent shifted(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  QCoreApplication::sendEvent(Editor.get(), &shifted);
  EXPECT_EQ(ShownPage(), "Contributions") << "Ctrl must be the only modifier";
}

TEST_F(LayoutEditor, TheColumnLimitHoldsTheNumberOfContributions) {
  Open(Alpha);
  Editor->chkShowCurrentContrib()->setChecked(true);
  Editor->chkShowMaxContrib()->setChecked(true);
  Editor->icbContribMethod()->SetValue(static_cast<int>(ecmPercent));
  Editor->chkShowAnnualIncrease()->setChecked(true);
  test::TypeInto(*Editor->spnNumContribs(), "7");
  EXPECT_EQ(Editor->spnNumContribs()->Value(), std::optional<double>(5));
  EXPECT_EQ(Editor->grdContribValues()->RowCount(), 5);
  Editor->chkShowAnnualIncrease()->setChecked(false);
  test::TypeInto(*Editor->spnNumContribs(), "7");
  EXPECT_EQ(Editor->spnNumContribs()->Value(), std::optional<double>(6));
}

TEST_F(LayoutEditor, WithTheRothAccountTheValuesAreRelative) {
  Open(Alpha);
  Editor->chkShowCurrentContrib()->setChecked(true);
  Editor->icbContribValueType()->SetValue(static_cast<int>(bpcvtAbsolute));
  TBPReportLayout absolute(0, "x");
  Editor->SaveSettings(absolute);
  EXPECT_EQ(absolute.Paycheck().ContribValueType(), bpcvtAbsolute);
  Editor->chkIncludeRothAct()->setChecked(true);
  EXPECT_FALSE(Editor->icbContribValueType()->isEnabled());
  EXPECT_EQ(Editor->icbContribValueType()->currentText(), "Relative Values");
  TBPReportLayout withRoth(0, "x");
  Editor->SaveSettings(withRoth);
  EXPECT_EQ(withRoth.Paycheck().ContribValueType(), bpcvtOffset);
}

TEST_F(LayoutEditor, ThePresetShortMarksTheLayoutModifiedAndKeepsItsName) {
  Open(Alpha);
  QMenu* presets = Editor->btnApplyDefaults()->menu();
  ASSERT_NE(presets, nullptr);
  QAction* shortPreset = presets->findChild<QAction*>("actPreset4");
  ASSERT_NE(shortPreset, nullptr);
  EXPECT_EQ(shortPreset->text(), "Short");
  shortPreset->trigger();
  EXPECT_TRUE(Editor->DataChanged());
  EXPECT_TRUE(Editor->lblDataChanged()->isVisible());
  EXPECT_EQ(Editor->icbReportLayout()->currentText(), "Alpha");
  TBPReportLayout shown(Alpha, "Alpha");
  Editor->SaveSettings(shown);
  ASSERT_EQ(shown.Projections().Rates.Count(), 3);
  EXPECT_DOUBLE_EQ(shown.Projections().Rates.Items(0).Rate, 6);
  EXPECT_TRUE(shown.Projections().Years.empty());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
  EXPECT_TRUE(Editor->CloseQuery());
}

TEST_F(LayoutEditor, TheTierEditorChangesOnlyWhatItsListChanged) {
  const int byAge = Store("By Age", [](TBPReportLayout& l) {
    TBPRothActOptions& roth = l.Paycheck().RothAct;
    roth.Include = true;
    roth.ContribChangeBasis = bgrciAge;
    roth.IncFundOption = bpraicoRothOnly;
    for (double bound : {50.0, 99.0}) roth.ContribChangeAges.Add(Currency(bound))->SetIncFundOption(bpraicoSplitValue);
  });
  Open(byAge);
  ASSERT_EQ(Editor->icbAgeTiers()->count(), 2);
  EXPECT_TRUE(Editor->rbRothIncOption(bpraicoSplitValue)->isChecked()) << "the first tier's own option";
  auto edit = [&](const std::function<void(TfrmBPRothIncTiers&)>& aChange) {
    QTimer::singleShot(0, Editor.get(), [&] {
      auto* dialog = Editor->findChild<TfrmBPRothIncTiers*>();
      ASSERT_NE(dialog, nullptr);
      aChange(*dialog);
      dialog->btnOK()->click();
    });
    Editor->EditRothTiers();
    test::PumpEvents();
  };
  edit([](TfrmBPRothIncTiers&) {});
  EXPECT_EQ(Editor->icbAgeTiers()->count(), 2);
  EXPECT_FALSE(Editor->DataChanged()) << "an unchanged list";
  edit([](TfrmBPRothIncTiers& aDialog) { aDialog.TiersModel()->setValue(0, 0, Variant(Currency(60))); });
  EXPECT_TRUE(Editor->DataChanged());
  ASSERT_EQ(Editor->icbAgeTiers()->count(), 2);
  EXPECT_EQ(Editor->icbAgeTiers()->itemData(0).toInt(), 60);
  TBPReportLayout shown(byAge, "By Age");
  Editor->SaveSettings(shown);
  const TBPRothChangeContribTiers& ages = shown.Paycheck().RothAct.ContribChangeAges;
  ASSERT_EQ(ages.Count(), 2);
  EXPECT_EQ(ages.Items(0)->HighValue(), Currency(60));
  EXPECT_EQ(ages.Items(0)->IncFundOption(), bpraicoRothOnly) << "a new tier takes the same-for-all options";
  EXPECT_EQ(ages.Items(1)->IncFundOption(), bpraicoSplitValue) << "the kept tier keeps its own";
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
  EXPECT_TRUE(Editor->CloseQuery());
}

}  // namespace
}  // namespace kivu
