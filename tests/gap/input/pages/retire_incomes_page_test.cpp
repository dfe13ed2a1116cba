// The Retirement Income page, its special-expense editor and the two
// settings pages of the income need, over a copy of a current-schema client
// database.
#include "gap/input/pages/retire_incomes_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "db/access/db_dataset.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_budget_model.h"
#include "engine/retire_income_models.h"
#include "engine/retire_saving_values.h"
#include "gap/input/pages/retire_budget_editor.h"
#include "gap/input/pages/special_expenses_editor.h"
#include "gap_core/register_gap_settings.h"
#include "gap_core/settings/pension_config.h"
#include "gap_core/settings/retire_income_levels.h"
#include "gap_core/settings/special_expenses_config.h"
#include "gap/windows/gap_setup_forms.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "shared/ini_file.h"
#include "shared/rtl/datetime.h"
#include "ui/framework/dialogs.h"

namespace kivu::test {
namespace {

// The two settings as a first start reads them.
void LoadFromEmptySettings() {
  TMemIniFile empty;
  GetConfig()->Get<TRetirencomeLevels>(TRetirencomeLevels::SectionName)->LoadSettings(empty);
  GetConfig()->Get<TSpecialExpensesConfig>(TSpecialExpensesConfig::SectionName)->LoadSettings(empty);
}

class RetireIncomesPageTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    RegisterEngineClasses();
    FreeConfig();
    GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    LoadFromEmptySettings();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH) values "
         "(10, 1, 0, '1970-03-15', 62, 6)");
    Open();
  }
  void TearDown() override {
    Close();
    SetMasterDBAccess(nullptr);
    FreeConfig();
    CurrentSchemaFixture::TearDown();
  }
  void Open() {
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    Calcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    Data = std::make_unique<TdmFedPenData>(Calcs.get(), true, FDB.get());
    Data->LoadClient();
    Page = std::make_unique<TframeFedRetireIncomes>(nullptr, Calcs.get(), Data.get());
    Page->LoadData();
    Page->UpdateControls();
  }
  void Close() {
    Page.reset();
    Data.reset();
    Calcs.reset();
    FreeMasterDM();
  }
  void Reopen() {
    Close();
    Open();
  }
  // The page's save and the window's save of the data sets.
  void SaveAll() {
    Page->SaveData();
    Data->SaveClient();
  }
  void Store(const std::string& aAssignments) {
    Close();
    Exec("update PENSIONINFO set " + aAssignments + " where CLIENT_ID=1");
    Open();
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  TGapSpecialExpensesEditor& Editor() { return *Page->SpecialExpenseEditor(); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const TSpecialExpenseItem* item : Editor().Items()) names.push_back(item->Name());
    return names;
  }
  TRetirencomeLevels& Levels() { return *GetConfig()->Get<TRetirencomeLevels>(TRetirencomeLevels::SectionName); }

  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<TframeFedRetireIncomes> Page;
};

TEST_F(RetireIncomesPageTest, AnUnreadableStoredBudgetIsReportedAndKeptUntilTheBudgetIsEdited) {
  Store("TaxNeutralIncomeNeedsMethod_ID=2, RETIREBUDGET='[RetireBudget]' || ascii_char(13) || ascii_char(10) || "
        "'Count=100000000'");
  EXPECT_TRUE(Page->rbBudget()->isChecked());
  EXPECT_NE(Page->BudgetLoadError().find("more items"), std::string::npos) << Page->BudgetLoadError();
  SaveAll();
  Reopen();
  EXPECT_FALSE(Page->BudgetLoadError().empty());
}

TEST_F(RetireIncomesPageTest, AStoredBudgetLoadsIntoTheEditorAndReachesTheBudgetModel) {
  Store("TaxNeutralIncomeNeedsMethod_ID=2, RETIREBUDGET='[RetireBudget]' || ascii_char(13) || ascii_char(10) || "
        "'Version=2' || ascii_char(13) || ascii_char(10) || 'Count=1' || ascii_char(13) || ascii_char(10) || "
        "'[RetireBudget_0]' || ascii_char(13) || ascii_char(10) || 'ID=21' || ascii_char(13) || ascii_char(10) || "
        "'EssentialValue=640'");
  ASSERT_TRUE(Page->BudgetLoadError().empty()) << Page->BudgetLoadError();
  EXPECT_EQ(Page->BudgetEditor()->Data().RowByID(21)->Amounts[rbpEssential], 640);
  Page->AssignCalcValues();
  auto* budget = dynamic_cast<TRetireIncomeBudgetModel*>(Calcs->RetireValues().IncomeModels().ActiveModel());
  ASSERT_NE(budget, nullptr);
  ASSERT_EQ(budget->Items().Count(), 1);
  EXPECT_EQ(budget->Items().Items(0)->StoredValue(), Currency(640));
}

TEST_F(RetireIncomesPageTest, AStoredModelChoiceWithoutModelsShowsThePercentOfIncome) {
  Levels().IncomeModels().Clear();
  Store("RetireIncomeMethod_ID=1, TaxNeutralIncomeNeedsMethod_ID=0");
  EXPECT_TRUE(Page->rbPercentOfIncome()->isChecked());
  EXPECT_FALSE(Page->rbPredefinedModel()->isEnabled());
}

TEST_F(RetireIncomesPageTest, TheCustomModelAlwaysHasAFirstRetirementRowAndOnceEventsAreOfferedOnce) {
  Store("RetireIncomeMethod_ID=2, TaxNeutralIncomeNeedsMethod_ID=0");
  EXPECT_TRUE(Page->rbCustomModel()->isChecked());
  TDBDataSet& rows = Data->dsqRetireIncomes();
  ASSERT_EQ(rows.RecordCount(), 1);
  rows.First();
  EXPECT_EQ(rows.FieldByName("RETIREEVENT_ID").AsInteger(), rieFirstRetire);
  rows.Append();
  rows.FieldByName("RETIREEVENT_ID").SetAsInteger(rieBothRetired);
  rows.Post();
  rows.Append();
  rows.FieldByName("RETIREEVENT_ID").SetAsInteger(rieClientAge);
  rows.Post();
  EXPECT_EQ(Page->EventChoices(2), (std::vector<TRetireIncomeEvent>{rieYearsAfterFirstRetire,
                                                                   rieYearsAfterBothRetired, rieClientAge,
                                                                   rieFirstDeceased}));
  EXPECT_EQ(Page->EventChoices(1), (std::vector<TRetireIncomeEvent>{rieYearsAfterFirstRetire, rieBothRetired,
                                                                   rieYearsAfterBothRetired, rieClientAge,
                                                                   rieFirstDeceased}));
  // Without its "First Retirement" row the checks name it, until it is back.
  rows.First();
  rows.Delete();
  Page->ClearDataErrors();
  ASSERT_EQ(Page->ErrorMsgs().Count(), 1);
  EXPECT_EQ(Page->ErrorMsgs().Items(0)->Description(),
            "Custom retirement income events must include the \"First Retirement\" event.");
  Page->UpdateControls();
  EXPECT_EQ(Page->ErrorMsgs().Count(), 0);
}

TEST_F(RetireIncomesPageTest, TaxWiseHidesTheMethodsAndBindsTheAfterTaxAmounts) {
  Store("NeedAfterTaxClient=3100, NEEDDOLLARCLIENT=4200");
  EXPECT_FALSE(Page->grpDollar()->isVisibleTo(Page.get()));
  Calcs->Settings().SetTaxMethod(rtmTaxWise);
  Page->UpdateControls();
  EXPECT_FALSE(Page->grpMethod()->isVisibleTo(Page.get()));
  EXPECT_TRUE(Page->grpDollar()->isVisibleTo(Page.get()));
  EXPECT_EQ(Page->grpDollar()->title(), " Retirement After-Tax Monthly Income ");
  EXPECT_STREQ(Page->DollarColumn(0), "NeedAfterTaxClient");
  EXPECT_DOUBLE_EQ(Page->DollarEdit(0)->value(), 3100);
  EXPECT_FALSE(Page->grpBudget()->isVisibleTo(Page.get()));
}

TEST_F(RetireIncomesPageTest, ADeletedModelIsNotValidAndTheEditRequestNamesTheModelsPage) {
  TPercentIncomeModel* second = Levels().IncomeModels().Add(std::string("Second"));
  second->Events().Add(rieFirstRetire, 0, 0, 70);
  Store("RetireIncomeMethod_ID=1, IncomeModel_ID=" + std::to_string(second->ID()));
  std::string setup, details;
  Page->OnEditSetup = [&](TframeBaseAdvPension*, const std::string& aSetup, const std::string& aDetails) {
    setup = aSetup;
    details = aDetails;
  };
  Page->btnEditModel()->click();
  EXPECT_EQ(setup, "Gap Analysis:Retirement Income Models");
  EXPECT_EQ(details, std::to_string(second->ID()));
  Levels().IncomeModels().Delete(Levels().IncomeModels().IndexByID(second->ID()));
  Page->SetupChanged(TSetupChangedDataSet{scdRetireIncomeModels});
  EXPECT_EQ(Data->dsqPension().FieldByName("IncomeModel_ID").AsInteger(), 2);  // kept as stored
  ASSERT_GE(Page->ErrorMsgs().Count(), 1);
  EXPECT_EQ(Page->ErrorMsgs().Items(0)->Description(), "Retirement income model is not valid.");
}

TEST_F(RetireIncomesPageTest, DefaultItemsTwiceKeepNamesWithinTheColumnAndSaveAndReload) {
  Editor().AddAllDefaultItems();
  Editor().AddAllDefaultItems();
  const std::vector<std::string> expected{"Nursing Home", "LTCI", "Nursing Home-90 days",
                                          "Nursing Home #1", "LTCI #1", "Nursing Home-90 d #1"};
  EXPECT_EQ(Names(), expected);
  SaveAll();
  Reopen();
  EXPECT_EQ(Names(), expected);
}

TEST_F(RetireIncomesPageTest, AnEndDateBefore2026SurvivesTwoFullSaves) {
  Editor().AddNewItem();
  TSpecialExpenseItem* item = Editor().ActiveItem();
  ASSERT_NE(item, nullptr);
  item->SetEndMethod(seemDate);
  item->SetEndDate(EncodeDate(2025, 3, 31));
  SaveAll();
  SaveAll();
  Reopen();
  ASSERT_EQ(Editor().Items().Count(), 1);
  EXPECT_EQ(Editor().Items().Items(0)->EndDate(), EncodeDate(2025, 3, 31));
  SaveAll();
  Reopen();
  EXPECT_EQ(Editor().Items().Items(0)->EndDate(), EncodeDate(2025, 3, 31));
}

TEST_F(RetireIncomesPageTest, ItemsStoredAtHandOffAreUpdatedByTheNextSave) {
  Editor().AddNewItem();
  Page->AssignCalcValues();
  ASSERT_EQ(Data->dsqRetireDistInfo().RecordCount(), 1);
  EXPECT_GT(Editor().Items().Items(0)->ID(), 0);
  Editor().Items().Items(0)->SetCOLA(4);
  SaveAll();
  Reopen();
  ASSERT_EQ(Data->dsqRetireDistInfo().RecordCount(), 1);
  EXPECT_DOUBLE_EQ(Editor().Items().Items(0)->COLA(), 4);
}

TEST_F(RetireIncomesPageTest, UnderTheBudgetTheExpensesAreHiddenButStayStored) {
  Editor().AddNewItem();
  SaveAll();
  Store("TaxNeutralIncomeNeedsMethod_ID=2");
  EXPECT_TRUE(Page->rbBudget()->isChecked());
  EXPECT_FALSE(Page->grpSpecialExpenses()->isVisibleTo(Page.get()));
  Page->AssignCalcValues();
  SaveAll();
  Reopen();
  EXPECT_EQ(Editor().Items().Count(), 1);
}

TEST_F(RetireIncomesPageTest, TheEditorsNamesTypesAndDeletes) {
  for (const std::string row : {std::string("501, 0, 'Care'"), std::string("502, 1, 'care'")})
    Exec(std::string("insert into RETIREDISTINFO (RETIREDIST_ID, CLIENT_ID, DISTTYPE_ID, RETIREDISTNAME, EVENTTYPE_ID, "
                     "DISTVALUE, EVENTSTARTVALUE, DISTLENGTH) values (") +
         row.substr(0, 3) + ", 1" + row.substr(3) + ", 0, 0, 0, 12)");
  Reopen();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Care", "Special Expense #1"}));
  EXPECT_EQ(Editor().txtName()->maxLength(), 20);
  // The first is a lump sum: no end.
  Editor().SetActiveItemName("Care");
  EXPECT_FALSE(Editor().grpEnd()->isVisibleTo(Page.get()));
  // A clash restores the name.
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
  Editor().txtName()->setText("SPECIAL EXPENSE #1");
  Editor().NameEdited();
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_FALSE(dialogs.shown().isEmpty());
  EXPECT_TRUE(dialogs.shown().back().contains("Special Expense name already in use. Name reset to prior name."));
  EXPECT_EQ(Editor().txtName()->text(), "Care");
  Editor().DeleteActiveItem();
  Editor().DeleteActiveItem();
  EXPECT_TRUE(Editor().Items().IsEmpty());
  EXPECT_TRUE(Editor().txtName()->text().isEmpty());
  EXPECT_FALSE(Editor().EditorsPanel()->isEnabled());
  EXPECT_FALSE(Editor().btnDelete()->isEnabled());
}

class GapSetupFormsTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    FreeConfig();
    LoadFromEmptySettings();
  }
  void TearDown() override { FreeConfig(); }
};

TEST_F(GapSetupFormsTest, BothPagesAreOfferedAndRoundTripTheirSettings) {
  RegisterGapSetupForms();
  std::vector<std::string> offered;
  for (const TSetupFormClass* c : SetupFormsToOffer(false)) offered.push_back(c->ClassCalculatorName());
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Gap Analysis:Retirement Income Models"), offered.end());
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Gap Analysis:Special Expenses"), offered.end());

  TRetirencomeLevels& levels = *GetConfig()->Get<TRetirencomeLevels>(TRetirencomeLevels::SectionName);
  levels.IncomeModels().Add(std::string("Second"))->Events().Add(rieFirstRetire, 0, 0, 60);
  TfrmSetupPensionIncomeLvls models;
  models.LoadSettings();
  EXPECT_EQ(models.ActiveModel().ID(), 1);
  models.SetInitDetails("2");
  EXPECT_EQ(models.ActiveModel().Name(), "Second");
  EXPECT_EQ(models.icbModelName()->currentText(), "Second");
  EXPECT_TRUE(models.btnDelete()->isEnabled());
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes});  // "Delete "Second"?"
  models.Delete();
  EXPECT_EQ(models.Models().Count(), 1);
  EXPECT_FALSE(models.btnDelete()->isEnabled());
  dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("retire at 90%; age 70, 80%; age 80+, 70%")});
  models.Rename();  // its own name in other case
  EXPECT_EQ(models.icbModelName()->currentText(), "retire at 90%; age 70, 80%; age 80+, 70%");
  models.Save();
  models.SaveSettings();
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(levels.IncomeModels().Count(), 1);
  EXPECT_EQ(levels.IncomeModels().Items(0)->Name(), "retire at 90%; age 70, 80%; age 80+, 70%");

  TSpecialExpensesConfig& defaults = *GetConfig()->Get<TSpecialExpensesConfig>(TSpecialExpensesConfig::SectionName);
  TfrmGapSpecialExpenses expenses;
  expenses.LoadSettings();
  ASSERT_EQ(expenses.Editor()->Items().Count(), 3);
  expenses.SetInitDetails("LTCI");
  EXPECT_EQ(expenses.Editor()->ActiveItemName(), "LTCI");
  expenses.Editor()->DeleteActiveItem();
  expenses.SaveSettings();
  EXPECT_EQ(defaults.Items().Count(), 2);
}

}  // namespace
}  // namespace kivu::test
