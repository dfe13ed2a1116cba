// The employer window of the running program ("Employer Files.." on the
// Setup tab): its retirement plan's edit button opens the plan editor, its
// settings button the settings editor, the state table is chosen from the
// library's state tables, and an employer edited here and in the paycheck
// calculator's settings keeps both edits.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <sstream>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "datamodules/custom_pension_plans_dm.h"
#include "datamodules/employer_dm.h"
#include "datamodules/master_dm.h"
#include "plans/employer/employer.h"
#include "plans/tax/tax_tables.h"
#include "shell/main/custom_plans_form.h"
#include "shell/main/employer_form.h"
#include "shell/main/gap_window_fixture.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

using test::Pump;

class EmployerWindowRequests : public test::GapWindowFixture {
protected:
  // "Employer Files.." opens the window, which aWhile works and closes.
  void RunEmployers(const std::function<void(TfrmEmployer&)>& aWhile) {
    QAction* action = FMaster->findChild<QAction*>("actEmployerFiles");
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    bool reached = false;
    QTimer::singleShot(0, FMaster.get(), [&] {
      Pump();
      TfrmEmployer* form = nullptr;
      for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<TfrmEmployer*>(widget); found && found->isVisible()) form = found;
      ASSERT_NE(form, nullptr);
      reached = true;
      aWhile(*form);
      if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
    });
    action->trigger();
    Pump();
    EXPECT_TRUE(reached);
  }
  // Which editor a click opened: "custom" for the custom plan editor, the
  // settings page's path for the settings editor; each is cancelled.
  static std::string OpenedBy(QAbstractButton& aButton) {
    std::string opened;
    QTimer::singleShot(0, &aButton, [&] {
      for (QWidget* w : QApplication::allWidgets()) {
        if (auto* editor = qobject_cast<TfrmCustomPensionPlans*>(w); editor && editor->isVisible()) {
          opened = "custom";
          editor->SetModalResult(mrCancel);
        }
        if (auto* setup = qobject_cast<TfrmSetup*>(w); setup && setup->isVisible()) {
          opened = setup->ActiveSetup();
          setup->btnCancel()->click();
        }
      }
    });
    aButton.click();
    Pump();
    return opened;
  }
  static void Choose(QComboBox& aList, int aValue) {
    const int index = aList.findData(aValue);
    ASSERT_GE(index, 0) << aValue;
    aList.setCurrentIndex(index);
  }
  static void Type(QLineEdit& aEdit, const QString& aText) {
    aEdit.setText(aText);
    emit aEdit.textEdited(aText);
  }
  // Every column of the employer's row as text.
  std::map<std::string, std::string> Row(int aEmployerID) {
    std::map<std::string, std::string> row;
    TDBAccess& db = GetMasterDM().DBAccess();
    auto c = db.CreateCursor(nullptr, "select * from EMPLOYERINFO where EMPLOYER_ID = :id");
    c->ParamByName("id").SetAsInteger(aEmployerID);
    c->Open();
    EXPECT_FALSE(c->Eof());
    if (c->Eof()) return row;
    for (int i = 0; i < c->FieldCount(); ++i)
      row[c->Fields(i).FieldName()] = c->Fields(i).IsNull() ? "<null>" : c->Fields(i).AsString();
    return row;
  }
  static int StateTable(int aIndex) {
    TNamedIDList tables;
    TaxTables().GetTaxTableNames(true, true, tables);
    return static_cast<int>(tables.size()) > aIndex ? tables[static_cast<std::size_t>(aIndex)].ID : 0;
  }
};

TEST_F(EmployerWindowRequests, ThePlanAndSettingsButtonsOpenTheirEditors) {
  std::istringstream empty;
  TdmCustomPensionPlans plans(GetMasterDM().DBAccess(), [] { return GetMasterDM().AgentID(); });
  const int custom = plans.CreatePlan("Acme 401k", true, empty);
  ASSERT_GT(custom, 0);
  RestartMaster();
  RunEmployers([&](TfrmEmployer& aForm) {
    aForm.NewButton().click();
    EXPECT_EQ(aForm.EditPlanButton().text(), "...");
    Choose(aForm.PensionPlanChooser(), custom);
    EXPECT_EQ(OpenedBy(aForm.EditPlanButton()), "custom");
    Choose(aForm.PensionPlanChooser(), 156);
    EXPECT_EQ(OpenedBy(aForm.EditPlanButton()), "Gap Analysis:Retirement Plans");
    EXPECT_EQ(OpenedBy(aForm.SettingsButton()), "Paycheck:Calculator");
    // The chooser keeps the plan after the editors closed.
    EXPECT_EQ(aForm.PensionPlanChooser().currentData().toInt(), 156);
    aForm.CancelButton().click();
  });
}

TEST_F(EmployerWindowRequests, EditsHereAndInThePaycheckSettingsAreBothKept) {
  const int table = StateTable(1);
  ASSERT_GT(table, 0) << "the library lists no state tables";
  int id = 0;
  RunEmployers([&](TfrmEmployer& aForm) {
    // The state tables are the library's, by name, after "(none)".
    QComboBox& states = aForm.StateTaxTableChooser();
    EXPECT_EQ(states.itemText(0), "(none)");
    EXPECT_EQ(states.findData(table), 2);
    aForm.NewButton().click();
    Type(aForm.NameEdit(), "Lakeside Schools");
    Type(aForm.CityEdit(), "Madison");
    Choose(states, table);
    Choose(aForm.PensionPlanChooser(), 156);
    aForm.OKButton().click();
    EXPECT_EQ(aForm.ModalResult(), mrOk);
    id = aForm.EmployerID();
  });
  ASSERT_GT(id, 0);
  {
    TEmployer stored;
    ASSERT_TRUE(GetEmployerDM().LoadEmployer(id, stored));
    EXPECT_EQ(stored.Contact().City, "Madison");
    EXPECT_EQ(stored.StateTaxTableID(), table);
    EXPECT_EQ(stored.PensionPlan_ID(), 156);
  }

  // The paycheck calculator's employer settings write the rest of the row.
  TEmployer paycheck;
  ASSERT_TRUE(GetEmployerDM().LoadEmployer(id, paycheck));
  paycheck.TSA().SetPercent(4.5);
  paycheck.SetRaisePercent(3);
  paycheck.SetRoundStateTaxes(true);
  GetEmployerDM().SaveEmployer(paycheck);
  const std::map<std::string, std::string> before = Row(id);

  RunEmployers([&](TfrmEmployer& aForm) {
    for (int i = 0; i < aForm.EmployerList().count(); ++i)
      if (aForm.EmployerList().item(i)->text() == "Lakeside Schools") aForm.EmployerList().setCurrentRow(i);
    ASSERT_EQ(aForm.EmployerID(), id);
    EXPECT_EQ(aForm.StateTaxTableChooser().currentData().toInt(), table);
    Type(aForm.CityEdit(), "Oshkosh");
    aForm.OKButton().click();
  });
  std::map<std::string, std::string> after = Row(id);
  EXPECT_EQ(after["CITY"], "Oshkosh");
  after["CITY"] = before.at("CITY");
  for (const auto& [column, value] : before)
    if (column.find("DATETIME") == std::string::npos) EXPECT_EQ(after[column], value) << column;
  TEmployer reread;
  ASSERT_TRUE(GetEmployerDM().LoadEmployer(id, reread));
  EXPECT_DOUBLE_EQ(reread.TSA().Percent(), 4.5);
  EXPECT_DOUBLE_EQ(reread.RaisePercent(), 3);
  EXPECT_TRUE(reread.RoundStateTaxes());
}

}  // namespace
}  // namespace kivu
