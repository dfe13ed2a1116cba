// The overview result page offscreen: the header's spouse rows, the option
// combos (life expectancy rewritten alone, the savings frequency also
// recalculating), the defined-benefit lines and option rows, the printed
// savings choices and the kept display option.
#include "gap/results/pages/pension_overview.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QCoreApplication>
#include <QRadioButton>
#include <QToolButton>

#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/db_fas_method_dialog.h"
#include "gap/results/pages/db_option_grid.h"
#include "gap/results/pages/grid_width_handle.h"
#include "gap/results/pages/overview_grid_options.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_view.h"
#include "model/accounts/income_acts/lump_sum_act.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "pension/federal/fed_supplemental.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "pension/ss_scenario_store.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "bindings/program_script_libraries.h"
#include "shared/cmdline.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "ui/framework/base_form.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class PensionOverviewTest : public ::testing::Test {
protected:
  explicit PensionOverviewTest(int aPlanID = test::kSurvivorOptionsPlan) : H(aPlanID) {}
  DBOptionHousehold H;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmPensionOverview* Page = nullptr;
  std::vector<TPensionCalcValuesAction> Recalcs;

  void Create() {
    Owned = TfrmPensionOverview::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Owned->SetSettingsIni(&Ini);
    Page = static_cast<TfrmPensionOverview*>(Owned.get());
    Page->OnCalcValueChanged = [this](TfrmDBCalcBaseFrame*, TPensionCalcValuesAction aAction,
                                      TRetireSavingsSolutionSet, const std::string&) { Recalcs.push_back(aAction); };
    QCoreApplication::processEvents();  // the queued after-create step
  }
  void Display() {
    Page->UpdateDisplay(pasDisplay);
    QCoreApplication::processEvents();  // the queued option rows
  }
  bool HasCaption(const std::string& aCaption) const {
    const std::vector<std::string> c = Page->HeaderCaptions();
    return std::find(c.begin(), c.end(), aCaption) != c.end();
  }
};

TEST_F(PensionOverviewTest, SpouseRowsOnlyWithASpouse) {
  H.Calcs->SetHasSpouse(false);
  H.Calcs->Client().SetSpousesDOB(0);
  Create();
  Display();
  EXPECT_FALSE(H.Calcs->Client().ShowSpouse());
  std::vector<std::string> captions = Page->HeaderCaptions();
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Age"), 1);
  EXPECT_TRUE(HasCaption("Life Expectancy (Age)"));
  EXPECT_FALSE(HasCaption("Spouse"));

  H.Calcs->Client().SetSpousesDOB(H.Calcs->Spouse().DOB());
  EXPECT_TRUE(H.Calcs->Client().ShowSpouse());
  Display();
  captions = Page->HeaderCaptions();
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Age"), 2);
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Life Expectancy (Age)"), 2);
}

TEST_F(PensionOverviewTest, LifeExpectancyChoiceRewritesOnlyItsRowsAndFrequencyRecalculates) {
  Create();
  Display();
  const int headers = Page->HeaderWrites();
  const int lifeRows = Page->LifeExpectWrites();
  // Age 90 at retirement for a client born May 1966 retiring at 62.
  EXPECT_EQ(Page->HeaderValue("Life Expectancy (Age)", 1), "90y");
  Page->LifeExpectCombo(true)->setCurrentIndex(1);
  EXPECT_EQ(Page->HeaderWrites(), headers);
  EXPECT_EQ(Page->LifeExpectWrites(), lifeRows + 1);
  EXPECT_TRUE(HasCaption("Life Expectancy (Years)"));
  EXPECT_EQ(Page->HeaderValue("Life Expectancy (Years)", 1), "28y");
  EXPECT_EQ(Page->PensionConfig().LifeExpectDisplayOption(), ledoNumYears);
  EXPECT_EQ(Page->LifeExpectCombo(false)->currentIndex(), 1);  // both panels follow
  EXPECT_TRUE(Recalcs.empty());

  Page->SavingsFreqCombo(true)->setCurrentIndex(1);
  EXPECT_EQ(Page->PensionConfig().AddSavingsFreq(), asfPrePaycheck);
  ASSERT_EQ(Recalcs.size(), 1u);
  EXPECT_EQ(Recalcs[0], pcvaNone);
}

TEST_F(PensionOverviewTest, DefinedBenefitLinesAndOptionRows) {
  Create();
  Display();
  const std::vector<std::string> lines = Page->DBLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Final Average Salary|$90,000");
  ASSERT_NE(Page->OptionData(), nullptr);
  EXPECT_EQ(Page->OptionData()->RecordCount(), 21);
  EXPECT_EQ(Page->OptionData()->DBAct(), H.DBAct());
}

TEST_F(PensionOverviewTest, OptionRowsQueuedBeforeAPlanChangeReadTheCurrentAccount) {
  Create();
  Display();
  ASSERT_EQ(Page->OptionData()->DBAct(), H.DBAct());
  // The display queues the rows again; before they are made the client
  // moves to a defined-contribution plan, which frees the account.
  Page->UpdateDisplay(pasDisplay);
  H.Calcs->Client().SetPlanID(901);
  ASSERT_EQ(H.DBAct(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(Page->OptionData()->DBAct(), nullptr);
  EXPECT_EQ(Page->OptionData()->RecordCount(), 0);
  // And back on a defined-benefit plan the rows are the new account's.
  H.Calcs->Client().SetPlanID(test::kSurvivorOptionsPlan);
  ASSERT_NE(H.DBAct(), nullptr);
  Display();
  EXPECT_EQ(Page->OptionData()->DBAct(), H.DBAct());
  EXPECT_EQ(Page->OptionData()->RecordCount(), 21);
}

TEST_F(PensionOverviewTest, AMemberPercentAboveTheLimitIsCorrectedWithAnErrorBox) {
  Create();
  Display();
  TDBOptionData& data = *Page->OptionData();
  int row = -1;
  for (int r = 0; r < data.RecordCount(); ++r)
    if (data.GridData().Items(r).Name == "Joint and Survivor 50%") row = r;
  ASSERT_GE(row, 0);
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  data.SetValue(row, dbogiClientPercent, "120");
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains("The client's percent is above the maximum allowed value of 100%"))
      << dialogs.shown()[0].toStdString();
  EXPECT_DOUBLE_EQ(H.DBAct()->Options().ByName("Joint and Survivor 50%")->ClientPercent(), 100);
  QCoreApplication::processEvents();  // the queued rebuild of the rows
  EXPECT_DOUBLE_EQ(data.GridData().Items(row).ClientPercent, 100);
}

TEST_F(PensionOverviewTest, AFailingOptionProjectionIsToldAndTheActiveOptionStays) {
  Create();
  Display();
  H.DBAct()->SetActiveOptionName("Joint and Survivor 50%");
  const int before = H.DBAct()->ActiveOptionIdx();
  int calls = 0;
  Page->OptionData()->SetSavingsReader([&](TRetireCalcs& aCalcs, TClientSpouse aCS, double aYears) {
    if (++calls == 4) throw EKIVUException("The projection could not be completed.");
    return TDBOptionData::ReadProjectionSavings(aCalcs, aCS, aYears);
  });
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  Display();  // the rows are rebuilt after the display
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains("The projection could not be completed."))
      << dialogs.shown()[0].toStdString();
  EXPECT_EQ(H.DBAct()->ActiveOptionIdx(), before);
}

TEST_F(PensionOverviewTest, ClickingAnotherOptionsCheckBoxMakesItActiveAndRecalculates) {
  Create();
  Display();
  TDBOptionData& data = *Page->OptionData();
  const int active = H.DBAct()->ActiveOptionID();
  int row = 0;
  while (row < data.RecordCount() && data.GridData().Items(row).ID == active) ++row;
  ASSERT_LT(row, data.RecordCount());
  Page->OptionCellClicked(row, dbogiName);  // another column: nothing
  Page->OptionCellClicked(row, dbogiSelected);
  QCoreApplication::processEvents();
  EXPECT_EQ(H.DBAct()->ActiveOptionID(), data.GridData().Items(row).ID);
  EXPECT_TRUE(data.GridData().Items(row).Selected);  // the rows were rebuilt
  EXPECT_TRUE(Page->DataChanged());
  ASSERT_EQ(Recalcs.size(), 1u);
  EXPECT_EQ(Recalcs[0], pcvaAssignFromEditors);
  // The active option's own check box changes nothing.
  Page->OptionCellClicked(row, dbogiSelected);
  QCoreApplication::processEvents();
  EXPECT_EQ(Recalcs.size(), 1u);
}

TEST_F(PensionOverviewTest, GridOptionsInTheDefinedBenefitPanel) {
  Create();
  Display();
  TOverviewGridOptions& options = *Page->GridOptions();
  TDBOptionGrid& grid = *Page->OptionGrid();
  kui::GridView& view = grid.View();
  // Savings to the right of the values.
  options.SavingsPosition()->setCurrentIndex(1);
  EXPECT_EQ(view.rootBand().children().back(), &grid.Band(dbogbSavings));
  // All 21 options in view, the choice kept in the gap settings.
  const int header = view.bandedHeader()->sizeHint().height();
  EXPECT_EQ(view.height(), header + 10 * view.rowHeight() + 2);
  options.Check("lcbDBOptionsVerticalSizeToShowAll")->click();
  EXPECT_TRUE(Page->PensionConfig().DBOptionsVertSizeToShowAll());
  EXPECT_EQ(view.height(), header + 21 * view.rowHeight() + 2);
  // Hiding a survivor column; customization shows the incomes again and
  // locks the name choice.
  options.Check("lcbClientIncome")->click();
  EXPECT_FALSE(view.isColumnShown(grid.Column(dbogiClientIncome)));
  options.Check("lcbDBGridCustomization")->click();
  EXPECT_TRUE(grid.Customization());
  EXPECT_TRUE(view.isColumnShown(grid.Column(dbogiClientIncome)));
  EXPECT_TRUE(options.Check("lcbClientIncome")->isChecked());
  EXPECT_FALSE(options.ShortName()->isEnabled());
  // Full width: the grid and the notes take the page's width, and sizing
  // by hand is off.
  options.Check("lcbDBGridFullWidth")->click();
  EXPECT_TRUE(Page->PensionConfig().DBOptionGridFullSize());
  EXPECT_FALSE(options.Check("lcbDBGridShowHorzSizing")->isEnabled());
  EXPECT_EQ(Page->NotesWidth(), -1);
  // Printing follows the screen.
  Page->PreparePrint();
  EXPECT_EQ(Page->PensionConfig().DBGridAddSavingsPosition(), aspAfterValues);
  // Ann and Bob retire on different dates: the note under the grid says
  // what the savings assume, while a savings column shows.
  EXPECT_FALSE(Page->GridNote().empty());
  EXPECT_EQ(Page->GridNote(), Page->GetAddSavingsMsg(csClient));
  options.Check("lcbDBGridShowAddSavings")->click();
  EXPECT_FALSE(view.isColumnShown(grid.Column(dbogiSavingsToday)));
  EXPECT_FALSE(options.SavingsPosition()->isEnabled());
  EXPECT_TRUE(Page->GridNote().empty());
  EXPECT_TRUE(Recalcs.empty());
}

TEST_F(PensionOverviewTest, DraggingTheHandleBesideTheGridStoresItsWidth) {
  Create();
  Display();
  TGridWidthHandle& handle = *Page->GridWidthHandle();
  EXPECT_TRUE(handle.isHidden());  // sizing by hand is off
  Page->GridOptions()->Check("lcbDBGridShowHorzSizing")->click();
  EXPECT_TRUE(Page->PensionConfig().DBOptionGridAllowHSizing());
  EXPECT_FALSE(handle.isHidden());
  kui::GridView& view = Page->OptionGrid()->View();
  const int start = view.width();
  const auto send = [&](QEvent::Type aType, int aX, Qt::MouseButtons aButtons) {
    QMouseEvent event(aType, QPointF(1, 1), QPointF(aX, 10), aType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      aButtons, Qt::NoModifier);
    QCoreApplication::sendEvent(&handle, &event);
  };
  send(QEvent::MouseButtonPress, 100, Qt::LeftButton);
  send(QEvent::MouseMove, 160, Qt::LeftButton);
  EXPECT_TRUE(handle.Dragging());
  send(QEvent::MouseButtonRelease, 160, Qt::NoButton);
  EXPECT_FALSE(handle.Dragging());
  EXPECT_EQ(view.width(), start + 60);
  EXPECT_EQ(Page->PensionConfig().DBOptionGridHSizing(),
            TDBOptionGridLayout::StoredWidth(start + 60, view.logicalDpiX()));
  EXPECT_EQ(Page->NotesWidth(), start + 60);
  send(QEvent::MouseMove, 400, Qt::NoButton);  // no longer dragging
  EXPECT_EQ(view.width(), start + 60);
  // Shown full width the grid has no handle.
  Page->GridOptions()->Check("lcbDBGridFullWidth")->click();
  EXPECT_TRUE(handle.isHidden());
}

TEST_F(PensionOverviewTest, IncludeDebugNotesOnlyInTheProgramsDebugMode) {
  SetDebugMode(false);
  Create();
  EXPECT_TRUE(Page->IncludeDebugNotes()->isHidden());
  SetDebugMode(true);
  Create();
  EXPECT_FALSE(Page->IncludeDebugNotes()->isHidden());
  SetDebugMode(false);
}

TEST_F(PensionOverviewTest, ResettingCustomizationRecalculates) {
  Create();
  Display();
  TDBActBaseOption& option = *H.DBAct()->Options().ByName("Joint and Survivor 50%");
  option.SetClientPercent(80);
  ASSERT_TRUE(H.DBAct()->OptionsCustomized());
  Page->GridOptions()->ResetButton()->click();
  EXPECT_FALSE(H.DBAct()->OptionsCustomized());
  ASSERT_EQ(Recalcs.size(), 1u);
  EXPECT_EQ(Recalcs[0], pcvaNone);
}

TEST_F(PensionOverviewTest, PrintingTakesTheGridsSavingsChoices) {
  Create();
  Display();
  TDBOptionGridChoices& choices = Page->OptionGrid()->Layout().Choices();
  choices.ShowAddSavings = false;
  choices.ShowAddSavingsInMonths = true;
  choices.SavingsPosition = aspAfterValues;
  Page->PreparePrint();
  EXPECT_FALSE(Page->PensionConfig().DBGridShowAddSavings());
  EXPECT_TRUE(Page->PensionConfig().DBGridShowAddSavingsInMonths());
  EXPECT_EQ(Page->PensionConfig().DBGridAddSavingsPosition(), aspAfterValues);
}

TEST_F(PensionOverviewTest, DetailsDisplayOptionIsKept) {
  Ini.WriteInteger("TfrmPensionOverview", "DBDetailsDisplayOption", 1);
  Create();
  EXPECT_EQ(Page->DBDetailsDisplayOption(), 1);
  Owned.reset();
  EXPECT_EQ(Ini.ReadInteger("TfrmPensionOverview", "DBDetailsDisplayOption", -1), 1);
  Ini.WriteInteger("TfrmPensionOverview", "DBDetailsDisplayOption", 5);
  Create();
  EXPECT_EQ(Page->DBDetailsDisplayOption(), 0);
}

// The Social Security group of a client who claims by a stored scenario (in
// the generic defined-contribution plan: no option rows to project).
class PensionOverviewSSTest : public PensionOverviewTest {
protected:
  PensionOverviewSSTest() : PensionOverviewTest(901) {}
  test::TScenarioStore Store;
  TSocialSecurityAct& SS(TClientSpouse aCS = csClient) {
    return static_cast<TRetirePerson&>(H.Calcs->Persons(aCS)).SocialSecurity();
  }
  void Claim(int aClientID) {
    SS().SetStartMethod(sssmScenario);
    SS().SetDataProvider(&Store, aClientID);
  }
  static std::string Bold(const std::string& aCaption, const std::string& aText) {
    return "<b>" + aCaption + "</b>: " + QString::fromStdString(aText).toHtmlEscaped().toStdString();
  }
};

TEST_F(PensionOverviewSSTest, AChosenScenarioIsNamedUnderTheStartValues) {
  H.Calcs->SetHasSpouse(false);
  H.Calcs->Client().SetSpousesDOB(0);
  // Ann, born 10 May 1966, files at 67 for 1,900 a month.
  Store.Add(1, H.Calcs->Client().DOB(), EncodeDate(2033, 5, 1), 1900).Data.Client().FFirstName = "Ann";
  Claim(1);
  Create();
  Display();
  ASSERT_TRUE(SS().Active());
  const std::vector<std::string> lines = Page->SocialSecurityLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Start Age|67y");
  EXPECT_EQ(lines[1].rfind("Start Date|5/", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "Initial Monthly Value|$1,900");
  const std::string description = SS().StoredScenario()->GetDescription(ssdtCSTogether);
  EXPECT_NE(description.find("files a standard application resulting in a benefit of $1,900 at age 67"),
            std::string::npos)
      << description;
  EXPECT_EQ(lines[3], Bold("Tarnwell Social Security Details:", description));
}

TEST_F(PensionOverviewSSTest, AScenarioThatCannotPayShowsOnlyWhy) {
  // Stored for Ann alone; this analysis has her spouse.
  Store.Add(1, H.Calcs->Client().DOB(), EncodeDate(2033, 5, 1), 1900);
  Claim(1);
  Create();
  Display();
  EXPECT_FALSE(SS().Active());
  EXPECT_EQ(Page->SocialSecurityLines(),
            std::vector<std::string>{Bold("Errors in Tarnwell Social Security Models",
                                          "The Social Security scenario does not includes a spouse and this "
                                          "analysis does include a spouse.")});
}

TEST_F(PensionOverviewSSTest, NoScenarioLabelWithoutAScenarioAndNoGroupWithoutABenefit) {
  SS().SetStartMethod(sssmRetireAge);
  SS().SetValueMethod(ssvmFRAValueFuture);
  SS().SetManualValue(Currency(2100));
  Create();
  Display();
  const std::vector<std::string> lines = Page->SocialSecurityLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("Start Age|", 0), 0u);

  SS().SetStartMethod(sssmNone);
  SS(csSpouse).SetStartMethod(sssmNone);
  Display();
  EXPECT_TRUE(Page->SocialSecurityLines().empty());
}

// The footer: the notes beside the debug values, the notes label's width
// following the option grid.
TEST_F(PensionOverviewTest, NotesTakeTheGridsWidthOrThePagesBesideAFullWidthGrid) {
  Create();
  Display();
  EXPECT_FALSE(Page->FooterStacked());
  kui::GridView& grid = Page->OptionGrid()->View();
  const int width = TDBOptionGridLayout::GridWidth(false, 0, grid.logicalDpiX());
  EXPECT_EQ(grid.width(), width);
  EXPECT_EQ(Page->NotesWidth(), width);

  Page->PensionConfig().SetDBOptionGridAllowHSizing(true);
  Page->PensionConfig().SetDBOptionGridHSizing(700);
  Display();
  EXPECT_EQ(Page->NotesWidth(), TDBOptionGridLayout::GridWidth(true, 700, grid.logicalDpiX()));

  Page->PensionConfig().SetDBOptionGridFullSize(true);
  Display();
  EXPECT_EQ(Page->NotesWidth(), -1);
}

// The client's database row as the page writes it.
class PensionOverviewFASTest : public PensionOverviewTest {
protected:
  kui::MemDataSet Row{{"DBFASMethod", "DBFASValue"}};
  void SetUp() override {
    Row.load({2, 90000.0});
    Create();
    Page->SetPersonRow(csClient, &Row);
    Display();
  }
};

TEST_F(PensionOverviewFASTest, ManualCellWritesTheValueOnlyWhenItChanged) {
  kui::CurrencyEdit* edit = Page->FASManualEdit();
  ASSERT_FALSE(edit->isHidden());
  EXPECT_EQ(edit->text(), "$90,000");
  edit->setText("90000");
  edit->PostEditValue();
  Page->FASManualExit();
  EXPECT_EQ(Row.writes(), 0);

  edit->setText("91234.56");
  edit->PostEditValue();
  Page->FASManualExit();
  EXPECT_EQ(Row.writes(), 1);
  EXPECT_DOUBLE_EQ(Row.value(Row.fieldIndex("DBFASValue")).toDouble(), 91234.56);
  EXPECT_EQ(H.DBAct()->FASManual(), Currency(91234.56));
  EXPECT_TRUE(Page->DataChanged());
  ASSERT_FALSE(Recalcs.empty());
  EXPECT_EQ(Recalcs.back(), pcvaAssignFromEditors);
}

TEST_F(PensionOverviewFASTest, MethodWindowStoresOnlyAChange) {
  Page->SelectFASMethod(Page->FASMethodButton());
  QPointer<TfrmDBFASMethod> dialog = Page->FASMethodDialog();
  ASSERT_TRUE(dialog);
  dialog->OkClick();  // nothing changed
  EXPECT_FALSE(Page->DataChanged());
  EXPECT_EQ(Row.writes(), 0);
  EXPECT_TRUE(Recalcs.empty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  Page->SelectFASMethod(Page->FASMethodButton());
  dialog = Page->FASMethodDialog();
  ASSERT_TRUE(dialog);
  dialog->MethodButton(fasmSimple)->setChecked(true);
  dialog->OkClick();
  EXPECT_TRUE(Page->DataChanged());
  EXPECT_EQ(Row.value(Row.fieldIndex("DBFASMethod")).toInt(), static_cast<int>(fasmSimple));
  ASSERT_EQ(Recalcs.size(), 1u);
  EXPECT_EQ(Recalcs[0], pcvaAssignFromEditors);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
  Display();
  EXPECT_TRUE(Page->FASManualEdit()->isHidden());  // the method's value shows instead
}

// The page for a client in another plan of the seed library.
template <int PlanID>
class PensionOverviewPlanTest : public PensionOverviewTest {
protected:
  PensionOverviewPlanTest() : PensionOverviewTest(PlanID) {}
};

// The generic defined-contribution plan.
using PensionOverviewDCTest = PensionOverviewPlanTest<901>;

TEST_F(PensionOverviewDCTest, RetirementAccountAndSavingsGroups) {
  Create();
  Display();
  EXPECT_TRUE(Page->DBLines().empty());
  const std::vector<std::string> account = Page->GroupLines("lgDCRetirementAccount");
  ASSERT_EQ(account.size(), 3u);
  EXPECT_EQ(account[0].rfind("Retirement Account Balance|$", 0), 0u) << account[0];
  EXPECT_EQ(account[1].rfind("Average Retirement Monthly Payout|$", 0), 0u) << account[1];
  EXPECT_EQ(account[2].rfind("Balance at Life Expectancy|", 0), 0u) << account[2];
  const std::vector<std::string> savings = Page->GroupLines("lgDCAdditionalSavings");
  ASSERT_GE(savings.size(), 4u);
  EXPECT_EQ(savings[0].rfind("Additional Monthly Savings|$", 0), 0u) << savings[0];
  EXPECT_EQ(savings[2].rfind("Lump Sum Now:|$", 0), 0u) << savings[2];
  EXPECT_EQ(savings[3].rfind("Lump Sum at Retirement:|$", 0), 0u) << savings[3];
  EXPECT_TRUE(Page->GroupLines("lgLifeExpectBalances").empty());  // tax-neutral
}

TEST_F(PensionOverviewDCTest, NotesAre450PixelsWideWithoutTheOptionGrid) {
  Create();
  Display();
  EXPECT_EQ(Page->NotesWidth(), 450);
}

TEST_F(PensionOverviewDCTest, FlatTaxShowsPreAndAfterTaxBalancesWithoutCapitalGains) {
  H.Calcs->Settings().SetTaxMethod(rtmFlatTax);
  Create();
  Display();
  const std::vector<std::string> savings = Page->GroupLines("lgDCAdditionalSavings");
  ASSERT_GE(savings.size(), 1u);
  EXPECT_EQ(std::count(savings[0].begin(), savings[0].end(), '|'), 2);  // pre-tax and after-tax
  const std::vector<std::string> balances = Page->GroupLines("lgLifeExpectBalances");
  ASSERT_EQ(balances.size(), 2u);
  EXPECT_EQ(balances[0].rfind("Pre-Tax|", 0), 0u);
  EXPECT_EQ(balances[1].rfind("After-Tax|", 0), 0u);
}

TEST_F(PensionOverviewTest, AccountMessagesShowAlsoForAnAccountTheirErrorLeavesOut) {
  Create();
  Display();
  EXPECT_TRUE(Page->AccountMessages().empty());
  // A lump sum paid before the client retires is an error and keeps the
  // account out of the projection; the page still says so.
  H.Calcs->LumpSumActs().AddAccount(7, "Inheritance", Currency(5000), 0, 61, citClientAge);
  Display();
  const std::vector<std::string> msgs = Page->AccountMessages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].rfind(std::to_string(rmtError) + "|Inheritance|", 0), 0u) << msgs[0];
}

// A client whose plan keeps two cash sub-accounts beside the pension.
class PensionOverviewCashTest : public PensionOverviewPlanTest<905> {
protected:
  // The plan's scripts add the sub-accounts.
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }
};

TEST_F(PensionOverviewCashTest, CashSubAccountsShowTheirBalancesAtRetirement) {
  Create();
  Display();
  for (const std::string& e : H.DBAct()->ScriptErrors()) ADD_FAILURE() << e;
  std::vector<std::string> captions;
  for (const std::string& line : Page->DBLines()) {
    if (line.find("Balance at Retirement|$") == std::string::npos) continue;
    captions.push_back(line.substr(0, line.find('|')));
    EXPECT_NE(line.substr(line.find('|')), "|$0") << line;
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Estimated Deferred Account Balance at Retirement",
                                                "Estimated Health Account Balance at Retirement"}));
}

// The generic defined-benefit plan, whose scripts keep a plan global.
class PensionOverviewScriptedTest : public PensionOverviewPlanTest<900> {
protected:
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }
  void TearDown() override { TKIVUBaseForm::SetDebugMode(false); }
};

TEST_F(PensionOverviewScriptedTest, NotesAboveTheDebugValuesWhenThePromptsShow) {
  TKIVUBaseForm::SetDebugMode(true);
  Create();
  // The plan's own questions answered: the prompts tab shows beside the notes.
  Display();
  ASSERT_FALSE(Page->NotesText().empty());  // the plan's early-retirement note
  EXPECT_TRUE(Page->DebugTabs().contains("Prompts"));
  EXPECT_TRUE(Page->FooterStacked());
  // Without answers there is no prompts tab.
  H.DBAct()->Custom().Answers().Clear();
  Display();
  EXPECT_FALSE(Page->DebugTabs().contains("Prompts"));
  EXPECT_FALSE(Page->FooterStacked());
  TPromptConfigQuestionDefs questions;
  TPromptConfigQuestionDef& question = *questions.Add();
  question.SetQuestionID(7);
  question.SetName("Deferred Retirement Option Plan");
  H.DBAct()->Custom().Answers().Add(&question);
  Display();
  EXPECT_TRUE(Page->DebugTabs().contains("Prompts"));
  EXPECT_TRUE(Page->FooterStacked());
  H.DBAct()->Custom().Answers().Clear();
}

TEST_F(PensionOverviewScriptedTest, ScriptValuesShowOnlyInDebugMode) {
  Create();
  Display();
  EXPECT_TRUE(Page->DebugTabs().isEmpty());
  TKIVUBaseForm::SetDebugMode(true);
  Display();
  EXPECT_TRUE(Page->DebugTabs().contains("Global Vars")) << Page->DebugTabs().join(",").toStdString();
}

// A client in FERS, the program's own seed plan.
class PensionOverviewFERSTest : public PensionOverviewPlanTest<440> {
protected:
  TFederalAccount& Federal() { return *dynamic_cast<TFederalAccount*>(H.DBAct()); }
};

TEST_F(PensionOverviewFERSTest, WithoutSupplementAndLeaveOnlyTheTSPBalancesShow) {
  ASSERT_NE(dynamic_cast<TFederalAccount*>(H.DBAct()), nullptr);
  Create();
  Display();
  ASSERT_FALSE(Federal().Supplemental().Active());  // retiring at 62
  const std::vector<std::string> tsp = Page->GroupLines("lgTSP");
  ASSERT_EQ(tsp.size(), 1u);
  EXPECT_EQ(tsp[0].rfind("Projected Balance at Retirement|$", 0), 0u) << tsp[0];
  EXPECT_TRUE(Page->GroupLines("lgAnnualLeave").empty());
  EXPECT_TRUE(Page->GroupLines("lgFERSSupplement").empty());
  // Federal service in years, months and days: employed 1 June 1998, today
  // 15 March 2026, both days counted.
  const std::string yos = HasCaption("Qualifying YOS") ? "Qualifying YOS" : "Years of Service (YOS)";
  EXPECT_EQ(Page->HeaderValue(yos, 0), "27y 9m 15d");
  EXPECT_TRUE(HasCaption("YOS Credited from Sick Leave"));
}

TEST_F(PensionOverviewFERSTest, SupplementFormulaBeforeSixtyTwo) {
  // Retiring at 61 in May 2027 after 28 years 11 months of service.
  H.Calcs->Client().SetRetireAgeInt(61);
  TFedSupplemental& supplement = Federal().Supplemental();
  supplement.SetSSAge62Method(1);
  supplement.SetSSAge62Value(Currency(1600));
  Create();
  Display();
  ASSERT_TRUE(supplement.Active());
  const std::vector<std::string> lines = Page->GroupLines("lgFERSSupplement");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "|Social Security at Age 62|x|Years of Service (YOS)|\u00F7|40 YOS|=|Monthly Value");
  // 1,600 x 29 whole years (28 years 11 months rounded) / 40.
  EXPECT_EQ(lines[1], "|$1,600|x|29y|\u00F7|40|=|$1,160");
  EXPECT_EQ(lines[2], "The FERS Supplement was Calcualted Using the Following Formula");
}

// A client in the seed plan integrated with Social Security.
using PensionOverviewIntegratedTest = PensionOverviewPlanTest<904>;

TEST_F(PensionOverviewIntegratedTest, IntegrationPanelInsteadOfTheCreditingPanel) {
  Create();
  Display();
  // 90,000 of salary, all below the level: 1.25% for each of 30 years.
  EXPECT_EQ(Page->DBLines(), (std::vector<std::string>{"Socal Security Integration Level|$113,791",
                                                       "Final Average Salary (3 Years)|$90,000",
                                                       "Below SSIL|$90,000 x 1.25% x 30 = $33,750",
                                                       "Above SSIL|$0 x 1.75% x 30 = $0",
                                                       "Total Annual Value|$33,750"}));
}

TEST_F(PensionOverviewIntegratedTest, CappedCreditingShowsTheTierPercentsAsTheAccountKeepsThemAndNoYears) {
  // The plan caps the crediting at 20%: no annual crediting, the tiers'
  // percents over the whole service, with two decimals (four kept, none of
  // them past the second used here).
  H.DBAct()->DBPlan()->Crediting().Methods(0)->SetMaxPercent(20);
  H.DBAct()->Changed();
  Create();
  Display();
  ASSERT_FALSE(H.DBAct()->UseAnnualCrediting());
  const std::vector<std::string> lines = Page->DBLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], "Below SSIL|$90,000 x 37.50% = $33,750");
  EXPECT_EQ(lines[3], "Above SSIL|$0 x 52.50% = $0");
}

TEST_F(PensionOverviewTest, CaptureHoldsThePageUnderItsCaption) {
  Create();
  EXPECT_TRUE(Page->HasCapture());
  kui::TCaptureList capture;
  Page->GetCapture(capture);
  ASSERT_EQ(capture.Count(), 1);
  EXPECT_EQ(capture[0].Description, "Overview");
  EXPECT_NE(capture[0].Handle, 0u);
}

TEST(PensionOverviewClassTest, ClassAnswers) {
  const TDBCalcFrameClass& c = TfrmPensionOverview::Class();
  EXPECT_EQ(c.ClassPageName(), "Overview");
  EXPECT_EQ(c.ClassPageOrder(), 5);
  EXPECT_TRUE(c.ClassRequired());
  EXPECT_EQ(c.ClassPageType(), gptOverview);
  EXPECT_EQ(c.CalcReportPageName(), "Gap_Overview");
}

}  // namespace
}  // namespace kivu

