// The employer window in the running program: the Setup tab's "Employer
// Files.." adds, edits and deletes EMPLOYERINFO rows, and refuses to delete
// an employer that paychecks still name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "client_windows_fixture.h"
#include "datamodules/employer_files.h"
#include "datamodules/employer_names_source.h"
#include "plans/employer/employer.h"
#include "shell/main/employer_form.h"
#include "shell/main/master_form.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

class EmployerFiles : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    GetMasterDM().LoadFile(test::fcOpen);
    FMaster->UpdateMenuControls(true, true);
  }
  void TearDown() override {
    FMaster.reset();
    ClientListFixture::TearDown();
  }
  // "Employer Files.." opens the window, which aWhile works and closes.
  void RunEmployers(const std::function<void(TfrmEmployer&)>& aWhile) {
    QAction* action = FMaster->findChild<QAction*>("actEmployerFiles");
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    bool reached = false;
    QTimer::singleShot(0, FMaster.get(), [&] {
      test::PumpEvents();
      TfrmEmployer* form = nullptr;
      for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<TfrmEmployer*>(widget); found && found->isVisible()) form = found;
      ASSERT_NE(form, nullptr);
      reached = true;
      aWhile(*form);
      if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
    });
    action->trigger();
    test::PumpEvents();
    EXPECT_TRUE(reached);
  }
  static int RowOf(TfrmEmployer& aForm, const QString& aName) {
    for (int i = 0; i < aForm.EmployerList().count(); ++i)
      if (aForm.EmployerList().item(i)->text() == aName) return i;
    return -1;
  }
  std::string Stored(const std::string& aName) {
    auto c = FDB->CreateCursor(nullptr, "select PAYPERYEAR, CITY from EMPLOYERINFO where EMPLOYER_NAME = :name");
    c->ParamByName("name").SetAsString(aName);
    c->Open();
    if (c->Eof()) return "(none)";
    return std::to_string(c->Fields(0).AsInteger()) + "|" + (c->Fields(1).IsNull() ? "" : c->Fields(1).AsString());
  }
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(EmployerFiles, NewEmployerIsAddedReopenedAndEdited) {
  const auto before = Count("EMPLOYERINFO");
  RunEmployers([](TfrmEmployer& aForm) {
    EXPECT_EQ(aForm.EmployerList().item(0)->text(), "Acme");  // by name
    aForm.NewButton().click();
    aForm.NameEdit().setText("Lakeside Schools");
    aForm.NameEdit().textEdited("Lakeside Schools");
    aForm.PayPerYearEdit().setValue(26);
    aForm.OKButton().click();
    EXPECT_EQ(aForm.ModalResult(), mrOk);
  });
  EXPECT_EQ(Count("EMPLOYERINFO"), before + 1);
  EXPECT_EQ(Stored("Lakeside Schools"), "26|");

  RunEmployers([](TfrmEmployer& aForm) {
    const int row = RowOf(aForm, "Lakeside Schools");
    ASSERT_GE(row, 0);
    aForm.EmployerList().setCurrentRow(row);
    EXPECT_EQ(aForm.NameEdit().text(), "Lakeside Schools");
    EXPECT_EQ(aForm.PayPerYearEdit().value(), 26);
    aForm.CityEdit().setText("Madison");
    aForm.CityEdit().textEdited("Madison");
    aForm.OKButton().click();
  });
  EXPECT_EQ(Stored("Lakeside Schools"), "26|Madison");

  // Cancel discards the edits.
  RunEmployers([](TfrmEmployer& aForm) {
    aForm.EmployerList().setCurrentRow(RowOf(aForm, "Lakeside Schools"));
    aForm.CityEdit().setText("Oshkosh");
    aForm.CityEdit().textEdited("Oshkosh");
    aForm.CancelButton().click();
  });
  EXPECT_EQ(Stored("Lakeside Schools"), "26|Madison");
}

TEST_F(EmployerFiles, AnEmployerWithoutANameIsNotSaved) {
  const auto before = Count("EMPLOYERINFO");
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  RunEmployers([&](TfrmEmployer& aForm) {
    aForm.NewButton().click();
    aForm.PayPerYearEdit().setValue(12);
    aForm.OKButton().click();
    EXPECT_EQ(aForm.ModalResult(), mrNone);  // stays open
    // Blanks are no name either; nor does choosing another employer store it.
    aForm.NameEdit().setText("   ");
    aForm.NameEdit().textEdited("   ");
    aForm.EmployerList().setCurrentRow(0);
    EXPECT_EQ(aForm.NameEdit().text(), "   ");
    aForm.CancelButton().click();
  });
  EXPECT_EQ(dialogs.shown(), QStringList({"Message: Enter the employer's name before saving the employer file.",
                                          "Message: Enter the employer's name before saving the employer file."}));
  EXPECT_EQ(Count("EMPLOYERINFO"), before);
}

TEST_F(EmployerFiles, DeleteRemovesAnUnusedEmployerAndRefusesOneThatPaychecksName) {
  TEmployer spare;
  spare.SetEmployerName("Spare Parts");
  const int spareID = TEmployerFiles(*FDB).Save(spare);
  const auto before = Count("EMPLOYERINFO");
  const auto paychecks = Count("PAYCHECKINFO");
  struct Case {
    const char* Name;
    int ID;
    const char* Refusal;  // empty: deleted
  } cases[] = {
      {"Acme", test::kEmployerAcme,
       "The employer \"Acme\" is named by 5 paychecks and cannot be deleted. Choose another employer on those "
       "paychecks first."},
      {"Borg", test::kEmployerBorg,
       "The employer \"Borg\" is named by 1 paycheck and cannot be deleted. Choose another employer on that "
       "paycheck first."},
      {"Spare Parts", spareID, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, std::nullopt});
    if (*c.Refusal) dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
    std::vector<int> changed;
    RunEmployers([&](TfrmEmployer& aForm) {
      aForm.OnFileChanged = [&](TfrmEmployer*, int aID) { changed.push_back(aID); };
      aForm.EmployerList().setCurrentRow(RowOf(aForm, c.Name));
      aForm.DeleteButton().click();
      aForm.OKButton().click();
    });
    EXPECT_TRUE(dialogs.allAnswered());
    if (*c.Refusal) {
      ASSERT_EQ(dialogs.shown().size(), 2);
      EXPECT_EQ(dialogs.shown()[1], QString("Message: ") + c.Refusal);
      EXPECT_EQ(Count("EMPLOYERINFO", "EMPLOYER_ID = " + std::to_string(c.ID)), 1);
      EXPECT_TRUE(changed.empty());
    } else {
      EXPECT_EQ(Count("EMPLOYERINFO", "EMPLOYER_ID = " + std::to_string(c.ID)), 0);
      EXPECT_EQ(changed, std::vector<int>{c.ID});
    }
  }
  EXPECT_EQ(Count("EMPLOYERINFO"), before - 1);
  EXPECT_EQ(Count("PAYCHECKINFO"), paychecks);
}

// The client lists' employer names come from the same rows once start-up
// installed the source.
TEST_F(EmployerFiles, TheStartUpListsTheEmployerFilesForTheClientLists) {
  RegisterEmployerFiles();  // other tests replace the start-up's source
  TEmployer unused;
  unused.SetEmployerName("Idle Corp");
  TEmployerFiles(*FDB).Save(unused);
  TEmployerNames all, used;
  GetEmployerNames(all, false);
  GetEmployerNames(used, true);
  EXPECT_EQ(all.Count(), 3);
  ASSERT_EQ(used.Count(), 2);
  ASSERT_NE(used.ByID(test::kEmployerAcme), nullptr);
  EXPECT_EQ(used.ByID(test::kEmployerAcme)->EmployerName, "Acme");
  EXPECT_EQ(used.ByID(unused.EmployerID()), nullptr);
}

}  // namespace
}  // namespace kivu
