// Withholding by the employer's payroll period, as the adviser meets it: an
// employer made in the employer window ("Employer Files..") takes the table
// of its pays per year, its paychecks in the paycheck window are withheld
// on that period, and a stored employer whose table and pays per year differ
// is noted in both windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "datamodules/master_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "plans/employer/employer.h"
#include "plans/tax/tax_tables.h"
#include "shell/main/employer_form.h"
#include "shell/main/paycheck_program_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class PaycheckWithholdingPeriod : public PaycheckProgramSession {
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
  static int RowOf(TfrmEmployer& aForm, const QString& aName) {
    for (int i = 0; i < aForm.EmployerList().count(); ++i)
      if (aForm.EmployerList().item(i)->text() == aName) return i;
    return -1;
  }
  // New, a name and the pays per year typed, the state tax table chosen
  // (when one is named), OK.
  void MakeEmployer(const QString& aName, int aPayPerYear, TWithholdingTable aExpectedTable,
                    const QString& aStateTable = QString()) {
    RunEmployers([&](TfrmEmployer& aForm) {
      aForm.NewButton().click();
      aForm.NameEdit().setText(aName);
      emit aForm.NameEdit().textEdited(aName);
      aForm.PayPerYearEdit().setValue(aPayPerYear);
      EXPECT_EQ(aForm.WithholdingTableEdit().currentData().toInt(), static_cast<int>(aExpectedTable));
      EXPECT_TRUE(aForm.WithholdingNote().text().isEmpty());
      if (!aStateTable.isEmpty()) {
        const int index = aForm.StateTaxTableChooser().findText(aStateTable);
        ASSERT_GE(index, 0) << aStateTable.toStdString() << " is not offered";
        aForm.StateTaxTableChooser().setCurrentIndex(index);
      }
      aForm.OKButton().click();
      EXPECT_EQ(aForm.ModalResult(), mrOk);
    });
  }
  int StoredInt(const std::string& aSQL) {
    auto c = GetMasterDM().DBAccess().CreateCursor(nullptr, aSQL);
    c->Open();
    return c->Eof() ? -1 : c->Fields(0).AsInteger();
  }
  int EmployerIDOf(const std::string& aName) {
    return StoredInt("select EMPLOYER_ID from EMPLOYERINFO where EMPLOYER_NAME = '" + aName + "'");
  }
  // The paycheck window on the client's current paycheck, the employer
  // chosen in its employer box.
  TfrmPayCalc* OpenOn(int aEmployerID) {
    TfrmPayCalc* window = Find();
    if (!window) {
      QAction* action = FMaster->ProgramAction(TfrmPayCalc::Class());
      if (!action) return nullptr;
      action->trigger();
      for (int i = 0; i < 20 && !Find(); ++i) Pump(1);
      Pump();
      window = Find();
    }
    if (!window) return nullptr;
    window->EmployerFileChanged(aEmployerID);
    auto* employer = window->findChild<QComboBox*>("icbEmployer");
    if (!employer) return nullptr;
    const int index = employer->findData(aEmployerID);
    if (index < 0) return nullptr;
    employer->setCurrentIndex(index);
    emit employer->activated(index);
    Pump();
    return window;
  }
  // $5,000 a paycheck on the 2026 table, a 2020 or later Form W-4.
  static TPaycheck& Paycheck(TfrmPayCalc& aWindow, const char* aStatus, bool aStep2) {
    // The library's "Current" year of the federal withholding table is 2026.
    constexpr int year2026 = 816;
    EXPECT_TRUE(TaxTables().FederalTable()->Years().IDExists(year2026));
    TPaycheck& p = aWindow.DataModule().Paycheck(csClient, pitCurrent);
    p.SetFederalTaxYearID(year2026);
    p.SetFedUsePre2020W4(false);
    p.SetFedStatus(aStatus);
    p.SetFedMultipleJobs(aStep2);
    p.SetIncome(5000);
    p.Invalidate();
    aWindow.DataModule().InvalidatePaychecks();
    return p;
  }
};

// Pub. 15-T (2026), Worksheet 1A with the annual percentage method tables,
// $5,000 of wages a paycheck, no pre-tax deductions:
//  12 pays (monthly table), 60,000 a year.
//   Single, standard schedule: 60,000 - 8,600 = 51,400; 1,240 + 12 % of
//     (51,400 - 19,900) = 5,020 a year, 418.33 a paycheck, marginal 12 %.
//   Married filing jointly, standard: 60,000 - 12,900 = 47,100; 2,480 + 12 %
//     of (47,100 - 44,100) = 2,840, 236.67 a paycheck, 12 %.
//   Married, Step 2 box: the checkbox schedule, no line 1g: 1,240 + 12 % of
//     (60,000 - 28,500) = 5,020, 418.33, 12 %.
//   Single, Step 2 box: 2,900 + 22 % of (60,000 - 33,250) = 8,785, 732.08, 22 %.
//  26 pays (biweekly), 130,000: single 121,400; 17,966 + 24 % of
//    (121,400 - 113,200) = 19,934, 766.69, 24 %.
//  52 pays (weekly), 260,000: single 251,400; 41,024 + 32 % of
//    (251,400 - 209,275) = 54,504, 1,048.15, 32 %.
TEST_F(PaycheckWithholdingPeriod, ANewEmployersPaychecksAreWithheldOnItsPaysPerYear) {
  MakeEmployer("Monthly District", 12, wtMonthly);
  MakeEmployer("Biweekly District", 26, wtBiWeekly);
  MakeEmployer("Weekly District", 52, wtWeekly);
  EXPECT_EQ(StoredInt("select WITHHOLDINGTABLE_ID from EMPLOYERINFO where EMPLOYER_NAME = 'Monthly District'"),
            static_cast<int>(wtMonthly));

  struct Case {
    const char* Employer;
    const char* Status;
    bool Step2;
    double Withheld;
    double Marginal;
  } cases[] = {
      {"Monthly District", "S", false, 418.33, 12},   {"Monthly District", "M", false, 236.67, 12},
      {"Monthly District", "M", true, 418.33, 12},    {"Monthly District", "S", true, 732.08, 22},
      {"Biweekly District", "S", false, 766.69, 24}, {"Weekly District", "S", false, 1048.15, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Employer) + " " + c.Status + (c.Step2 ? " Step 2" : ""));
    TfrmPayCalc* window = OpenOn(EmployerIDOf(c.Employer));
    ASSERT_NE(window, nullptr);
    auto* note = window->findChild<QLabel*>("lblWithholdingNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().isEmpty());
    TPaycheck& p = Paycheck(*window, c.Status, c.Step2);
    EXPECT_EQ(p.FedTaxCalc(), Currency(c.Withheld));
    EXPECT_DOUBLE_EQ(p.FedTaxBracketCalc(), c.Marginal);
  }
}

// A stored employer keeps its weekly table beside 12 pays a year; both
// windows say the weekly period is used, and the paycheck is withheld on it
// (52 x 5,000, single: 1,048.15 as above).
TEST_F(PaycheckWithholdingPeriod, AStoredEmployersDifferingTableIsNoted) {
  GetMasterDM().DBAccess().ExecuteSQL(
      "insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME, PAYPERYEAR, WITHHOLDINGTABLE_ID) "
      "values (5101, 'Old Weekly Table', 12, 0)",
      true);
  const QString expected = "Withholding uses the weekly payroll period (52 a year), not the 12 pays per year.";
  RunEmployers([&](TfrmEmployer& aForm) {
    const int row = RowOf(aForm, "Old Weekly Table");
    ASSERT_GE(row, 0);
    aForm.EmployerList().setCurrentRow(row);
    EXPECT_EQ(aForm.WithholdingTableEdit().currentData().toInt(), static_cast<int>(wtWeekly));
    EXPECT_EQ(aForm.WithholdingNote().text(), expected);
    EXPECT_FALSE(aForm.WithholdingNote().isHidden());
    // Choosing the monthly table takes the note away.
    aForm.WithholdingTableEdit().setCurrentIndex(aForm.WithholdingTableEdit().findData(static_cast<int>(wtMonthly)));
    EXPECT_TRUE(aForm.WithholdingNote().isHidden());
    aForm.CancelButton().click();
  });
  EXPECT_EQ(StoredInt("select WITHHOLDINGTABLE_ID from EMPLOYERINFO where EMPLOYER_ID = 5101"),
            static_cast<int>(wtWeekly));  // not changed by being opened

  TfrmPayCalc* window = OpenOn(5101);
  ASSERT_NE(window, nullptr);
  auto* note = window->findChild<QLabel*>("lblWithholdingNote");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), expected);
  TPaycheck& p = Paycheck(*window, "S", false);
  EXPECT_EQ(p.FedTaxCalc(), Currency(1048.15));
  EXPECT_DOUBLE_EQ(p.FedTaxBracketCalc(), 32);
}

// Each state's own table withholds a teacher's paycheck: the employer file
// names the state's table in the employer window, the paycheck window works
// the paycheck on it (12 pays of 5,000, 60,000 a year, each table's default
// year 2026). The amounts are worked by hand from each state's formula:
//  New Jersey, rate A, 2: 58,000: 795 + 18,000 x 6.1 % = 1,893.00 / 12 = 157.75
//  Illinois, 2 basic: 60,000 - 5,850 = 54,150 x 4.95 % = 2,680.425 / 12 = 223.37
//  Georgia, A, 1 dependent: 60,000 - 16,000 = 44,000 x 5.09 % = 2,239.60 / 12 = 186.63
//  North Carolina, single, 1: 60,000 - 15,250 = 44,750 x 3.99 % = 1,785.525 / 12 = 148.79
//  Virginia, 1: 60,000 - 8,750 - 930 = 50,320: 720 + 33,320 x 5.75 % = 2,635.90 / 12 = 219.66
//  Michigan, 2: 60,000 - 11,800 = 48,200 x 4.25 % = 2,048.50 / 12 = 170.71
//  Indiana, 1: 59,000 x 2.95 % = 1,740.50 / 12 = 145.04
//  Kentucky: 60,000 - 3,360 = 56,640 x 3.5 % = 1,982.40 / 12 = 165.20
//  Mississippi, single: 60,000 - 8,300 - 10,000 = 41,700 x 4 % = 1,668 / 12 = 139.00
//  Colorado, single: 60,000 - 5,000 = 55,000 x 4.4 % = 2,420 / 12 = 201.67
TEST_F(PaycheckWithholdingPeriod, EachStatesPaycheckIsWithheldByItsOwnTable) {
  struct Case {
    const char* Table;
    const char* Status;
    int Allow;
    double Withheld;
  } cases[] = {
      {"New Jersey", "S", 2, 157.75}, {"Illinois", "S", 2, 223.37},      {"Georgia", "A", 1, 186.63},
      {"North Carolina", "S", 1, 148.79}, {"Virginia", "S", 1, 219.66}, {"Michigan", "S", 2, 170.71},
      {"Indiana", "S", 1, 145.04},    {"Kentucky", "S", 0, 165.20},      {"Mississippi", "S", 0, 139.00},
      {"Colorado", "S", 0, 201.67},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Table);
    const QString name = QString(c.Table) + " District";
    MakeEmployer(name, 12, wtMonthly, c.Table);
    const int id = EmployerIDOf(name.toStdString());
    TfrmPayCalc* window = OpenOn(id);
    ASSERT_NE(window, nullptr);
    TPaycheck& p = Paycheck(*window, "S", false);
    TTaxTable* table = TaxTables().GetTaxTableByID(p.UsedStateTaxTableID());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableName(), c.Table);
    p.SetStateStatus(c.Status);
    p.SetStateAllow(c.Allow);
    p.SetStateAddAllow(0);
    EXPECT_EQ(p.StateTaxCalc(), Currency(c.Withheld));
  }
}

// The household lives in a state whose table the employer file does not
// use: the paycheck window says which table withholds, and says nothing once
// the household's state is the table's.
TEST_F(PaycheckWithholdingPeriod, APaycheckOffTheEmployeesStateTableSaysWhichTableItUses) {
  MakeEmployer("Coastal District", 12, wtMonthly, "California");
  TDBDataSet* master = nullptr;
  for (const auto& [name, set] : GetMasterDM().DataSets())
    if (name == "dsqMaster") master = set;
  ASSERT_NE(master, nullptr);
  ASSERT_TRUE(master->Active());
  const auto setState = [&](const char* aState) {
    if (master->State() == dsBrowse) master->Edit();
    master->FieldByName("State").SetAsString(aState);
  };
  setState("OR");
  TfrmPayCalc* window = OpenOn(EmployerIDOf("Coastal District"));
  ASSERT_NE(window, nullptr);
  auto* note = window->findChild<QLabel*>("lblStateTableNote");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text().toStdString(),
            "State withholding uses the California table: the tax tables have none for Oregon, the employee's state.");
  EXPECT_FALSE(note->isHidden());
  setState("NJ");
  window = OpenOn(EmployerIDOf("Coastal District"));
  EXPECT_EQ(note->text().toStdString(),
            "State withholding uses the California table, not the table of the employee's state, New Jersey.");
  setState("CA");
  window = OpenOn(EmployerIDOf("Coastal District"));
  EXPECT_TRUE(note->text().isEmpty());
}

}  // namespace
}  // namespace kivu
