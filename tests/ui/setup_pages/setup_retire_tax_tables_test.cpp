// The retirement tax tables page offscreen over its own settings object:
// naming new tables, refusing a taken name, the grid's order and limits, the
// enabling of an empty list, and that only OK reaches the settings object.
#include "ui/setup_pages/setup_retire_tax_tables.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "datamodules/retire_tax_tables_setup.h"
#include "model/tax/tax_table_models.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

// Answers input boxes in turn and keeps the names they proposed.
class TNameDialogs : public kui::Dialogs {
public:
  TNameDialogs() { install(this); }
  ~TNameDialogs() override { install(nullptr); }
  std::vector<std::optional<QString>> Answers;
  std::vector<QString> Proposed;
  std::vector<QString> Messages;
  TModalResult MessageResult = mrYes;
  TModalResult message(const QString& aText, const QString&, kui::MsgIcon, kui::MsgButtons,
                       kui::MsgButton) override {
    Messages.push_back(aText);
    return MessageResult;
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString& aDefault) override {
    Proposed.push_back(aDefault);
    if (Answers.empty()) return std::nullopt;
    auto answer = Answers.front();
    Answers.erase(Answers.begin());
    return answer;
  }
  std::optional<QString> openFile(const kui::FileDialogSpec&) override { return std::nullopt; }
  std::optional<QString> saveFile(const kui::FileDialogSpec&) override { return std::nullopt; }
};

TCustomTaxTableModel* AddModel(TCustomTaxTableModels& aList, const std::string& aName, int aYear = 2024) {
  TCustomTaxTableModel* model = aList.Add();
  model->SetName(aName);
  model->SetYear(static_cast<std::uint16_t>(aYear));
  model->TaxTableTiers().Add(Currency(20000), 10);
  model->TaxTableTiers().Add(Currency(-1), 20);
  return model;
}

std::vector<std::string> TableNames(const TCustomTaxTableModels& aList) {
  std::vector<std::string> names;
  for (int i = 0; i < aList.Count(); ++i) names.push_back(aList.Items(i)->Name());
  return names;
}

struct TPage {
  TPage() {
    Page.SetSetup(&Setup);
    Page.LoadSettings();
    Page.OnSetupDataChanged = [this](TfrmSetupBase*, const TSetupChangedDataSet& aSet) {
      if (aSet.Contains(scdRetireTaxTables)) ++Raised;
    };
  }
  TSetupRetireTaxTables Setup;
  TfrmSetupRetireTaxTables Page;
  int Raised = 0;
};

TEST(SetupRetireTaxTables, NewProposesTheSmallestFreeNumberWithOneTopBracketAtTenPercent) {
  TPage p;
  TNameDialogs dialogs;
  // No answer is a cancel; the proposal is still recorded.
  p.Page.btnNew()->click();
  ASSERT_EQ(dialogs.Proposed.size(), 1u);
  EXPECT_EQ(dialogs.Proposed[0].toStdString(), "Tax Table #1");
  EXPECT_EQ(p.Page.FederalCopy().Count(), 0);

  dialogs.Answers = {QString("Tax Table #1")};
  p.Page.New();
  ASSERT_EQ(p.Page.FederalCopy().Count(), 1);
  const TCustomTaxTableModel& model = *p.Page.FederalCopy().Items(0);
  ASSERT_EQ(model.TaxTableTiers().Count(), 1);
  EXPECT_DOUBLE_EQ(model.TaxTableTiers().Items(0)->Percent(), 10);
  EXPECT_LT(model.TaxTableTiers().Items(0)->High(), Currency(0));
  ASSERT_EQ(p.Page.grdTiers()->rowCount(), 1);
  EXPECT_EQ(p.Page.grdTiers()->item(0, 0)->text().toStdString(), "Top Bracket");
  EXPECT_EQ(p.Page.grdTiers()->item(0, 1)->text().toStdString(), "10.00%");
  EXPECT_FALSE(p.Page.grdTiers()->item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(p.Raised, 1);

  TCustomTaxTableModels numbered;
  AddModel(numbered, "Tax Table #1");
  AddModel(numbered, "Tax Table #3");
  EXPECT_EQ(NewTaxTableName(numbered), "Tax Table #2");
  // A taken name is refused with its message.
  dialogs.Answers = {QString("tax table #1")};
  p.Page.New();
  EXPECT_EQ(p.Page.FederalCopy().Count(), 1);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].toStdString(), "Tax table model name exists. Name must be unique.");
}

TEST(SetupRetireTaxTables, RenamingToAnotherModelsNameIsRefusedAndTheModelKeepsItsName) {
  TPage p;
  AddModel(p.Setup.FederalTables(), "Tax Table #1");
  AddModel(p.Setup.FederalTables(), "Mine");
  TfrmSetupRetireTaxTables page;
  page.SetSetup(&p.Setup);
  page.LoadSettings();
  page.icbTaxTable()->setCurrentIndex(1);
  ASSERT_EQ(page.ActiveModel()->Name(), "Mine");
  TNameDialogs dialogs;
  dialogs.Answers = {QString("Tax Table #1")};
  page.Rename();
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].toStdString(),
            "A tax table with the name you entered (Tax Table #1) already exists. Unable to rename tax table.");
  EXPECT_EQ(TableNames(page.FederalCopy()), (std::vector<std::string>{"Tax Table #1", "Mine"}));
  dialogs.Answers = {QString("Ours")};
  page.Rename();
  EXPECT_EQ(TableNames(page.FederalCopy()), (std::vector<std::string>{"Tax Table #1", "Ours"}));
  EXPECT_EQ(page.icbTaxTable()->itemText(1).toStdString(), "Ours");
}

TEST(SetupRetireTaxTables, RowsSortWithTheTopBracketLastAndLimitsKeepFourDecimals) {
  TSetupRetireTaxTables setup;
  AddModel(setup.FederalTables(), "A");
  TfrmSetupRetireTaxTables page;
  page.SetSetup(&setup);
  page.LoadSettings();
  page.AppendRow();
  const TTaxTableTiers& tiers = page.ActiveModel()->TaxTableTiers();
  ASSERT_EQ(tiers.Count(), 3);
  EXPECT_LT(tiers.Items(2)->High(), Currency(0));  // the top bracket stays last
  // The new row (limit 0) is first; entering a limit sorts it among the others.
  page.EditCell(0, TTaxTiersDataSource::clmIncomeBracket, 50000);
  EXPECT_EQ(tiers.Items(0)->High(), Currency(20000));
  EXPECT_EQ(tiers.Items(1)->High(), Currency(50000));
  EXPECT_LT(tiers.Items(2)->High(), Currency(0));
  EXPECT_EQ(page.grdTiers()->item(1, 0)->text().toStdString(), "$50,000");
  EXPECT_EQ(page.grdTiers()->item(2, 0)->text().toStdString(), "Top Bracket");

  TTaxTiersDataSource& source = page.DataSource();
  source.SetValue(0, TTaxTiersDataSource::clmIncomeBracket, 1234.56789);
  EXPECT_DOUBLE_EQ(source.Value(0, TTaxTiersDataSource::clmIncomeBracket), 1234.5679);
  source.SetValue(0, TTaxTiersDataSource::clmTaxRate, 12.5);
  EXPECT_DOUBLE_EQ(source.Value(0, TTaxTiersDataSource::clmTaxRate), 12.5);
}

TEST(SetupRetireTaxTables, AnEmptyStateListDisablesItsEditorsAndDeletingAStateModelShowsFederal) {
  TSetupRetireTaxTables setup;
  AddModel(setup.FederalTables(), "Fed");
  AddModel(setup.StateTables(), "Ohio");
  TfrmSetupRetireTaxTables page;
  page.SetSetup(&setup);
  page.LoadSettings();
  page.rbtnState()->setChecked(true);
  ASSERT_EQ(page.ActiveModel()->Name(), "Ohio");
  TNameDialogs dialogs;
  dialogs.MessageResult = mrYes;
  page.Delete();
  EXPECT_TRUE(page.rbtnFederal()->isChecked());
  ASSERT_NE(page.ActiveModel(), nullptr);
  EXPECT_EQ(page.ActiveModel()->Name(), "Fed");
  EXPECT_EQ(page.StateCopy().Count(), 0);
  page.rbtnState()->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{page.icbTaxTable(), page.spnTaxYear(), page.grdTiers(),
                                                    page.btnRename(), page.btnDelete()})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(page.btnNew()->isEnabled());
}

TEST(SetupRetireTaxTables, EditsReachTheSettingsObjectOnlyOnSave) {
  TSetupRetireTaxTables setup;
  AddModel(setup.FederalTables(), "Fed");
  AddModel(setup.FederalTables(), "Other");
  {
    // New, Rename and Delete, then the page closes without OK (Cancel).
    TfrmSetupRetireTaxTables page;
    page.SetSetup(&setup);
    page.LoadSettings();
    int raised = 0;
    page.OnSetupDataChanged = [&](TfrmSetupBase*, const TSetupChangedDataSet& aSet) {
      raised += aSet.Contains(scdRetireTaxTables);
    };
    TNameDialogs dialogs;
    dialogs.Answers = {QString("Added"), QString("Renamed")};
    page.New();
    page.Rename();
    page.icbTaxTable()->setCurrentIndex(0);
    dialogs.MessageResult = mrYes;
    page.Delete();
    page.spnTaxYear()->setValue(1999);
    emit page.spnTaxYear()->editingFinished();
    EXPECT_EQ(TableNames(page.FederalCopy()), (std::vector<std::string>{"Other", "Renamed"}));
    EXPECT_EQ(raised, 4);  // new, rename, delete and the year
  }
  EXPECT_EQ(TableNames(setup.FederalTables()), (std::vector<std::string>{"Fed", "Other"}));
  EXPECT_EQ(setup.FederalTables().Items(0)->Year(), 2024);
}

}  // namespace
}  // namespace kivu
