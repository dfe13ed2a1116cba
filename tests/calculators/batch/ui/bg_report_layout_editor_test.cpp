// The participant gap layout editor on a current-schema database: the save
// question and the "Data Modified" label, adding into an empty store, the
// exchange through the clipboard and a file, and the general pages' rules
// (one-decimal rates, the life expectancy fields, the income tiers).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/new_bp_config_dialog.h"
#include "calculators/batch/ui/roth_inc_tiers_dialog.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "shared/ini_file.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/color_box.h"
#include "ui/framework/dialogs.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using kui::ScriptedDialogs;

class GapLayoutEditor : public test::CurrentSchemaFixture {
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
    TBatchGapReportLayout layout(-10000 - ++FStored, aName);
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
  void Open(int aLayoutID) {
    Editor = std::make_unique<TfrmBatchGapReportLayoutEditor>();
    Editor->SetEnabledSummaryOptions(true);
    Editor->SetLayoutID(aLayoutID);
    Editor->show();
    test::PumpEvents();
  }
  std::string Count() { return CellText("select count(*) from ConfigInfo where Config_Type_Id=0"); }

  ScriptedDialogs Dialogs;
  std::unique_ptr<TfrmBatchGapReportLayoutEditor> Editor;
  int FStored = 0;
};

TEST_F(GapLayoutEditor, TheSaveQuestionOnPickingAndOnClosingAndTheModifiedLabel) {
  const int plain = Store("Plain");
  const int rich = Store("Rich");
  Open(plain);
  EXPECT_FALSE(Editor->lblDataChanged()->isVisible()) << "hidden after the load";
  EXPECT_EQ(Editor->lblDataChanged()->text(), "Data Modified");
  Editor->lcbIncludeSS()->setChecked(false);
  EXPECT_TRUE(Editor->lblDataChanged()->isVisible());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrCancel, {}});
  EXPECT_FALSE(Editor->CloseQuery()) << "Cancel keeps the window open";
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  Editor->icbReportLayout()->SetValue(rich);
  test::PumpEvents();
  EXPECT_TRUE(Dialogs.allAnswered());
  EXPECT_FALSE(Stored(plain)->SocialSecurity().Include);
  EXPECT_EQ(Editor->ActiveLayoutID(), rich);
  EXPECT_TRUE(Editor->lcbIncludeSS()->isChecked());
  EXPECT_FALSE(Editor->lblDataChanged()->isVisible());
  EXPECT_TRUE(Editor->CloseQuery()) << "nothing to ask";
}

TEST_F(GapLayoutEditor, AddingIntoAnEmptyStoreGivesALayoutOfDefaultsWithARealID) {
  Open(0);
  QString proposed;
  QTimer::singleShot(0, Editor.get(), [&] {
    auto* dialog = Editor->findChild<TfrmNewBPConfig*>();
    ASSERT_NE(dialog, nullptr);
    proposed = dialog->edtLayoutName()->text();
    EXPECT_FALSE(dialog->grpInitialSettings()->isVisible());
    dialog->btnOK()->click();
  });
  Editor->btnAdd()->click();
  test::PumpEvents();
  EXPECT_EQ(proposed, "New Participant Gap Layout");
  ASSERT_EQ(Editor->Configs().Count(), 1) << "no ghost entry";
  const int id = Editor->Configs().Items(0)->ConfigID();
  EXPECT_GT(id, 0);
  EXPECT_EQ(Editor->LayoutID(), id);
  EXPECT_EQ(Count(), "1");
  EXPECT_TRUE(Stored(id)->SocialSecurity().Include) << "a new layout's defaults";
}

TEST_F(GapLayoutEditor, AddProposesTheNextFreeNumber) {
  Store("New Participant Gap Layout");
  const int second = Store("New Participant Gap Layout #2");
  Open(second);
  QString proposed;
  QTimer::singleShot(0, Editor.get(), [&] {
    auto* dialog = Editor->findChild<TfrmNewBPConfig*>();
    ASSERT_NE(dialog, nullptr);
    proposed = dialog->edtLayoutName()->text();
    dialog->btnCancel()->click();
  });
  Editor->btnAdd()->click();
  test::PumpEvents();
  EXPECT_EQ(proposed, "New Participant Gap Layout #3");
}

TEST_F(GapLayoutEditor, TheExchangeThroughTheClipboardAndAFile) {
  const int source = Store("Source", [](TBatchGapReportLayout& l) {
    l.PreRetireReturn = 7.5;
    l.DBAccount().Include = true;
    l.DBAccount().Name = "Pension, City";
    l.FundingChangeOptions().HasThresholds = true;
    l.FundingChangeOptions().MaxRelativeValue = 4;
  });
  const int target = Store("Target");
  Open(source);
  const std::string shown = Editor->ExportText();
  Editor->SaveToClipboard();
  Editor->LoadFromClipboard();
  EXPECT_EQ(Editor->ExportText(), shown) << "every page as it was";
  EXPECT_TRUE(Editor->DataChanged()) << "an import marks the layout";
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
  ASSERT_TRUE(Editor->CloseQuery());

  QTemporaryDir folder;
  const QString path = folder.filePath("Source.INI");
  Dialogs.expect({ScriptedDialogs::Kind::Save, mrOk, path});
  Editor->SaveToFile();
  EXPECT_EQ(Dialogs.lastFileSpec().FileName, "Source.INI");
  Editor->icbReportLayout()->SetValue(target);
  test::PumpEvents();
  ASSERT_EQ(Editor->ActiveLayoutID(), target);
  Dialogs.expect({ScriptedDialogs::Kind::Open, mrOk, path});
  Editor->LoadFromFile();
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  EXPECT_TRUE(Editor->CloseQuery());
  EXPECT_TRUE(Dialogs.allAnswered());
  const auto stored = Stored(target);
  EXPECT_DOUBLE_EQ(stored->PreRetireReturn, 7.5);
  EXPECT_EQ(stored->DBAccount().Name, "Pension, City");
  EXPECT_DOUBLE_EQ(stored->FundingChangeOptions().MaxRelativeValue, 4);

  // Text that is no layout, or none at all: the defaults.
  TBatchGapReportLayout defaults(0, "");
  TMemIniFile empty;
  defaults.LoadSettings(empty);
  for (const char* text : {"", "not a layout at all"}) {
    QApplication::clipboard()->setText(text);
    Editor->LoadFromClipboard();
    EXPECT_EQ(Editor->lcbIncludeSS()->isChecked(), defaults.SocialSecurity().Include) << text;
    EXPECT_DOUBLE_EQ(Editor->spnPreRetireReturn()->Value().value_or(-1), defaults.PreRetireReturn) << text;
  }
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutEditor, RatesAreStoredWithOneDecimalHalvesToEven) {
  Open(Store("Rates"));
  for (const auto& [typed, stored] : {std::pair{"6.25", 6.2}, std::pair{"6.35", 6.4}, std::pair{"3.75", 3.8}}) {
    test::TypeInto(*Editor->spnPreRetireReturn(), typed);
    TBatchGapReportLayout layout(0, "");
    Editor->SaveSettings(layout);
    EXPECT_DOUBLE_EQ(layout.PreRetireReturn, stored) << typed;
  }
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutEditor, TheSetupPageShowsTheFieldsOfItsChoices) {
  Open(Store("Setup"));
  Editor->icbPayoutLifeExpectMethod()->SetValue(static_cast<int>(bplemSpecifyYears));
  EXPECT_TRUE(Editor->lciLifeExpectYears()->isVisible());
  EXPECT_FALSE(Editor->lciLifeExpectAge()->isVisible());
  Editor->icbPayoutLifeExpectMethod()->SetValue(static_cast<int>(bplemIRSTables));
  EXPECT_FALSE(Editor->lciLifeExpectYears()->isVisible());
  EXPECT_FALSE(Editor->lciLifeExpectAge()->isVisible());
  Editor->lcbRoundContribUp()->setChecked(true);
  EXPECT_FALSE(Editor->spnContribPercentDecimalCount()->isEnabled());
  Editor->lcbSkipRetiredClients()->setChecked(true);
  EXPECT_EQ(Editor->lblCloseToRetire()->text(), "For Clients that Are Close to Retirement:");
  for (int i = 0; i < Editor->lbxPages()->count(); ++i) EXPECT_NE(Editor->lbxPages()->item(i)->text(), "ESOP");
  QKeyEvent pad3(QEvent::KeyPress, Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
  QCoreApplication::sendEvent(Editor->icbReportLayout(), &pad3);
  EXPECT_EQ(Editor->lblPageCaption()->text(), "Retirement Income");
  QKeyEvent ctrlG(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
  QCoreApplication::sendEvent(Editor->icbReportLayout(), &ctrlG);
  EXPECT_EQ(Editor->lblPageCaption()->text(), "Retirement Income");
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutEditor, TheIncomeTiersFollowTheirCountAndAMiddleTierWithoutIncomeIsRefused) {
  const int id = Store("Tiers", [](TBatchGapReportLayout& l) {
    l.RetireIncomeMethod = bgpimIncomeBased;
    l.UseDefaultRetireIncomeTiers = false;
    l.RetireIncomeTiers().LoadDefaults();
  });
  Open(id);
  ASSERT_EQ(Editor->IncomeTierCount(), 11);
  EXPECT_EQ(Editor->IncomeTierText(10), "No Limit");
  EXPECT_FALSE(Editor->IncomeTiersModel()->canEdit(10, 0));
  test::TypeInto(*Editor->spnNumIncomeTiers(), "13");
  ASSERT_EQ(Editor->IncomeTierCount(), 13);
  for (int r : {0, 1}) {
    EXPECT_DOUBLE_EQ(Editor->IncomeTierIncome(r), 0) << r;
    EXPECT_DOUBLE_EQ(Editor->IncomeTierPercent(r), 80) << r;
  }
  EXPECT_EQ(Editor->IncomeTierText(12), "No Limit");
  test::TypeInto(*Editor->spnNumIncomeTiers(), "1");
  EXPECT_EQ(Editor->IncomeTierCount(), 2);
  test::TypeInto(*Editor->spnNumIncomeTiers(), "20");
  EXPECT_EQ(Editor->IncomeTierCount(), 15);
  // Fifteen tiers, the first four of them new ones without an income.
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrOk, {}});
  EXPECT_FALSE(Editor->CloseQuery());
  EXPECT_TRUE(Dialogs.shown().back().contains("row 1")) << Dialogs.shown().back().toStdString();
  EXPECT_EQ(Stored(id)->RetireIncomeTiers().Count(), 11) << "nothing stored";
  Editor->AssignDefaultIncomeTiers();
  EXPECT_EQ(Editor->IncomeTierCount(), 11);
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  EXPECT_TRUE(Editor->CloseQuery());
  EXPECT_EQ(Stored(id)->RetireIncomeTiers().Count(), 11);
}

TEST_F(GapLayoutEditor, TheRothPageShowsTheChosenTiersOptionsAndTheTierEditorAddsWithTheDefaults) {
  const int id = Store("Roth", [](TBatchGapReportLayout& l) {
    TBatchGapRothAct& roth = l.RothAct();
    roth.IncludeAsSolution = true;
    roth.ContribChangeBasis = bgrciIncome;
    roth.IncFundOption = rsifoRothOnly;
    roth.ContribChangeIncomes.Clear();
    roth.ContribChangeIncomes.Add(Currency(25000))->SetIncFundOption(rsifoPreTaxOnly);
    roth.ContribChangeIncomes.Add(Currency(75000))->SetIncFundOption(rsifoBothSameValue);
  });
  Open(id);
  ASSERT_EQ(Editor->icbRothContribChangeIncomes()->count(), 2);
  EXPECT_TRUE(Editor->RothRadio(0)->isChecked()) << "the first tier: pre-tax only";
  Editor->icbRothContribChangeIncomes()->setCurrentIndex(1);
  EXPECT_TRUE(Editor->RothRadio(2)->isChecked()) << "the second tier: the same value";
  EXPECT_FALSE(Editor->DataChanged()) << "picking a tier only shows it";
  Editor->RothRadio(1)->click();
  EXPECT_TRUE(Editor->DataChanged());
  QTimer::singleShot(0, Editor.get(), [&] {
    auto* dialog = Editor->findChild<TfrmBPRothIncTiers*>();
    ASSERT_NE(dialog, nullptr);
    dialog->TiersModel()->setValue(0, 0, Variant(Currency(50000)));
    dialog->btnOK()->click();
  });
  Editor->EditRothTiers();
  test::PumpEvents();
  TBatchGapReportLayout shown(id, "Roth");
  Editor->SaveSettings(shown);
  const TBGRothChangeContribTiers& tiers = shown.RothAct().ContribChangeIncomes;
  ASSERT_EQ(tiers.Count(), 2);
  EXPECT_EQ(tiers.Items(0)->HighValue(), Currency(50000));
  EXPECT_EQ(tiers.Items(0)->IncFundOption(), rsifoRothOnly) << "a new tier takes the same-for-all options";
  EXPECT_EQ(tiers.Items(1)->HighValue(), Currency(75000));
  EXPECT_EQ(tiers.Items(1)->IncFundOption(), rsifoBothProportionally) << "the kept tier, as the radio set it";
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutEditor, ChartHeightsThemesAndCustomTexts) {
  const int id = Store("Charts");
  Open(id);
  EXPECT_EQ(TfrmBatchGapReportLayoutEditor::ChartHeightText(3), "1.875\"");
  EXPECT_EQ(TfrmBatchGapReportLayoutEditor::ChartHeightText(4), "2\"");
  Editor->tbrChartHeight()->setValue(4);
  EXPECT_EQ(Editor->lblChartHeight()->text(), "2\"");
  Editor->icbChartColorTheme()->SetValue(static_cast<int>(bgcsLight));
  EXPECT_FALSE(Editor->ChartColor(0)->isEnabled()) << "the light theme's colours are its own";
  Editor->icbChartColorTheme()->SetValue(static_cast<int>(bgcsCustom));
  EXPECT_TRUE(Editor->ChartColor(0)->isEnabled());
  Editor->AssignDefaultChartSettings();
  EXPECT_EQ(Editor->ChartColor(2)->Color(), RGBColor(0x00, 0x80, 0x40)) << "Roth account";
  EXPECT_EQ(Editor->ChartColor(0)->Color(), RGBColor(0x4A, 0x7C, 0xFF)) << "Social Security";
  EXPECT_EQ(Editor->tbrChartHeight()->value(), 3);

  Editor->icbCustomTextType()->SetValue(static_cast<int>(bgcttUnableToCalcMsg));
  Editor->lcbCustomTextActive()->click();
  Editor->memCustomTextEnglish()->setPlainText("First, with a comma\n\"Quoted\" line");
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  ASSERT_TRUE(Editor->CloseQuery());
  const auto stored = Stored(id);
  EXPECT_EQ(stored->ChartOptions().CustomRothActColor, RGBColor(0x00, 0x80, 0x40));
  EXPECT_EQ(stored->ChartOptions().ColorScheme, bgcsCustom);
  Editor.reset();
  Open(id);
  Editor->icbCustomTextType()->SetValue(static_cast<int>(bgcttUnableToCalcMsg));
  EXPECT_TRUE(Editor->lcbCustomTextActive()->isChecked());
  EXPECT_EQ(Editor->memCustomTextEnglish()->toPlainText(), "First, with a comma\n\"Quoted\" line");
  EXPECT_FALSE(Editor->DataChanged());
}

TEST_F(GapLayoutEditor, TheFooterChoicesFollowTheTwoLineFooter) {
  Open(Store("Reports"));
  Editor->lcbReportDateOnNewLine()->setChecked(false);
  EXPECT_FALSE(Editor->icbReportSecondLineData()->isEnabled());
  EXPECT_FALSE(Editor->lcbReportShowAdvisorPhoneBelowName()->isEnabled());
  Editor->lcbReportDateOnNewLine()->setChecked(true);
  Editor->icbReportSecondLineData()->SetValue(static_cast<int>(bgfsldDate));
  EXPECT_TRUE(Editor->lcbReportShowAdvisorPhoneBelowName()->isEnabled());
  Editor->icbReportSecondLineData()->SetValue(static_cast<int>(bgfsldAdvisor));
  EXPECT_FALSE(Editor->lcbReportShowAdvisorPhoneBelowName()->isEnabled());
  TBatchGapReportLayout shown(0, "");
  Editor->SaveSettings(shown);
  EXPECT_TRUE(shown.PicturesqueDateOnNewLine);
  EXPECT_EQ(shown.PicturesqueSecondLineData, bgfsldAdvisor);
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

TEST_F(GapLayoutEditor, TheAutoIncreaseStepsDescribeTheirValuesAndNewLimitsResetTheOrder) {
  const int id = Store("Auto", [](TBatchGapReportLayout& l) {
    TBGPaycheckAutoInc& autoInc = l.PropAutoInc();
    autoInc.MinInitialInc = 1;
    autoInc.DeltaInitialInc = 0.75;
    autoInc.MaxInitialInc = 3;
    autoInc.IncYearsMin = 1;
    autoInc.Steps().Initialize();
    l.IncludeAutoIncSolutions = true;
  });
  Open(id);
  const int stepsBefore = Editor->PriorityStepCount();
  std::vector<QString> initial, years;
  for (int r = 0; r < Editor->PriorityStepCount(); ++r) {
    if (Editor->PriorityStep(r) == bpstInitalContrib) initial.push_back(Editor->StepText(r));
    if (Editor->PriorityStep(r) == bpstNumYears) years.push_back(Editor->StepText(r));
  }
  EXPECT_EQ(initial, (std::vector<QString>{"Initial Increase of 1.75%", "Initial Increase of 2.5%",
                                           "Initial Increase of 3%"}))
      << "3.25 held at the maximum";
  ASSERT_GE(years.size(), 3u);
  EXPECT_EQ(years[2], "Increase Years set to 4");

  // Leaving a limit unchanged asks nothing; a new limit asks, and Cancel
  // restores the limits with the order kept.
  test::TypeInto(*Editor->AutoIncLimit(2), "3");
  EXPECT_FALSE(Editor->DataChanged());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrCancel, {}});
  test::TypeInto(*Editor->AutoIncLimit(2), "4");
  EXPECT_TRUE(Dialogs.allAnswered());
  EXPECT_TRUE(Dialogs.shown().back().startsWith(
      "Message: Changes to the Auto-Increase Limits will reset the Auto-Increase Priority."));
  EXPECT_DOUBLE_EQ(Editor->AutoIncLimit(2)->Value().value_or(0), 3);
  EXPECT_EQ(Editor->PriorityStepCount(), stepsBefore);
  EXPECT_FALSE(Editor->DataChanged());
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  test::TypeInto(*Editor->AutoIncLimit(2), "4");
  EXPECT_TRUE(Editor->DataChanged());
  TBatchGapReportLayout expected(0, "");
  Editor->SaveSettings(expected);
  TBGPaycheckAutoInc defaults;
  defaults.Assign(expected.PropAutoInc());
  defaults.Steps().Initialize();
  ASSERT_EQ(Editor->PriorityStepCount(), defaults.Steps().Count()) << "the default order for the new limits";
  for (int r = 0; r < defaults.Steps().Count(); ++r) EXPECT_EQ(Editor->PriorityStep(r), defaults.Steps().Items(r));
  // A new limit after the reset asks nothing: the order is not the user's.
  test::TypeInto(*Editor->AutoIncLimit(2), "5");
  EXPECT_TRUE(Dialogs.allAnswered());
  // Moving a step up exchanges it with the one above, and makes the order the user's.
  const TBPAutoIncStepType first = Editor->PriorityStep(0), second = Editor->PriorityStep(1);
  Editor->grdAutoIncPriority()->setCurrentIndex(Editor->grdAutoIncPriority()->viewIndex(1, 1));
  Editor->MovePriorityStep(-1);
  EXPECT_EQ(Editor->PriorityStep(0), second);
  EXPECT_EQ(Editor->PriorityStep(1), first);
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrCancel, {}});
  test::TypeInto(*Editor->AutoIncLimit(2), "6");
  EXPECT_TRUE(Dialogs.allAnswered()) << "the question is back";
  Dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
}

}  // namespace
}  // namespace kivu
