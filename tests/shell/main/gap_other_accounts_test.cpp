// The "Other Accounts" tab as an adviser meets it: the program's own start
// on a fresh data folder, a client with two savings accounts, a lump sum, a
// known income and an income annuity, and a second client whose accounts
// must stay as they are; the accounts are edited, added, renamed and
// deleted in the Gap Analysis window and saved through the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "datamodules/master_dm.h"
#include "db/upgrade/client_db_builder.h"
#include "datamodules/other_acts_dm.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap/entry/frames/other_acts_frame.h"
#include "gap/entry/other_acts/other_act_editor.h"
#include "gap/input/pages/fed_savings_page.h"
#include "gap/windows/gap_analysis_window.h"
#include "shell/main/gap_window_fixture.h"
#include "shell/main/new_client_dialog.h"
#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_act.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "pension/retire_person/retire_person.h"
#include "settings/data_folders.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shell/main/custom_plans_form.h"
#include "shell/main/employer_form.h"
#include "shell/main/master_form.h"
#include "shell/main/support_databases.h"
#include "shell/startup_registration.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/page_control.h"
#include "ui/setup_pages/setup_window.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using test::Pump;

class GapOtherAccounts : public test::GapWindowFixture {
protected:
  // Each test stores the two clients' accounts (the other client's row
  // among them) and saves what it edits: it starts in a new data folder, on
  // the first start's database, not on the accounts an earlier test left.
  void SetUp() override {
    delete FHome;
    FHome = new test::FreshProgramHome;
    GapWindowFixture::SetUp();
  }
  // A day inside the year: on the first of January the run's opening balance
  // is the year-end balance before it, and that year's distributions start.
  ScopedFixedClock Clock{EncodeDate(2026, 12, 15)};
  static int OtherAccountsTab(TfrmGapAnalysis& aGap) {
    for (int i = 0; i < aGap.pgCtrl()->count(); ++i)
      if (aGap.pgCtrl()->pageCaption(i) == "Other Accounts") return i;
    return -1;
  }
  static TframeOtherActs* ShowOtherAccounts(TfrmGapAnalysis& aGap) {
    const int tab = OtherAccountsTab(aGap);
    if (tab < 0 || !aGap.pgCtrl()->isPageEnabled(tab) || !aGap.pgCtrl()->setCurrentIndex(tab)) {
      for (TframeBaseAdvPension* page : aGap.CalcPages())
        for (int i = 0; i < page->ErrorMsgs().Count(); ++i)
          ADD_FAILURE() << page->PageClass().ClassName() << ": " << page->ErrorMsgs().Items(i)->Description();
      return nullptr;
    }
    Pump();
    auto* page = aGap.pgCtrl()->sheet(tab)->findChild<TframeFedSavings*>();
    return page ? page->frameOtherActs() : nullptr;
  }
  static TframeOtherActEditor* Editor(TframeOtherActs& aFrame, const char* aClass) {
    return dynamic_cast<TframeOtherActEditor*>(aFrame.EditorOf(aClass));
  }
  static void ShowEditorOf(TframeOtherActs& aFrame, TframeOtherActEditor* aEditor) {
    for (std::size_t i = 0; i < aFrame.Editors().size(); ++i)
      if (aFrame.Editors()[i] == aEditor) aFrame.ShowEditor(static_cast<int>(i));
    Pump();
  }
  static QStringList Listed(TframeOtherActEditor& aEditor) {
    QStringList names;
    for (int i = 0; i < aEditor.lbAccounts()->count(); ++i) names << aEditor.lbAccounts()->item(i)->text();
    names.sort();
    return names;
  }
  static void Type(kui::ValueEdit& aEditor, const QString& aText) {
    aEditor.setFocus();
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&aEditor, &in);
    aEditor.selectAll();
    QTest::keyClicks(&aEditor, aText);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&aEditor, &out);
    Pump();
  }

  // The accounts of the two clients, written through the data module as the
  // program writes them; gives the first client's ID.
  int StoreAccounts() {
    TdmMaster& master = GetMasterDM();
    const int client = static_cast<int>(master.ClientID());
    TDBAccess& db = master.DBAccess();
    // A working client, so that the projection has a need to fund.
    db.ExecuteSQL("update PERSONINFO set DOB='1966-03-15', PAYCHECKVALUE=6500, PAYPERYEAR=12, PENSIONPLAN_ID=901, ENTEREDPLANDATE='1996-09-01' where CLIENT_ID=" +
                      std::to_string(client) + " and PERSON_TYPE_ID=0",
                  true);
    master.RefreshData();
    db.ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (900, 'Other', 'Client', 'F')",
                  true);
    TRetireCalcs scratch(true, &NewRetirePerson);
    TdmOtherActs acts(nullptr, true, &db);
    int id = 0;
    for (const auto& [name, balance] : {std::pair{"Brokerage", 10000.0}, std::pair{"Roth IRA", 5000.0}}) {
      acts.AddSavingsAct(client, scratch.SavingsActs(), name, id);
      TSavingsAct* act = scratch.SavingsActs().ByActID(id);
      act->SetBalance(Currency(balance));
      acts.UpdateFullSavingsAct(*act);
    }
    acts.AddSavingsAct(900, scratch.SavingsActs(), "Other's Savings", FOtherClientAct);
    acts.AddLumpSumAct(client, scratch.LumpSumActs(), "Inheritance", id);
    acts.AddKnownIncomeAct(client, scratch.KnownIncomeActs(), "Rental", id);
    acts.AddAnnuityAct(client, scratch.AnnuityIncomeActs(), "Income Annuity", id);
    return client;
  }
  // The names of the stored accounts of a client, in one list.
  static QStringList StoredNames(int aClientID) {
    TDBAccess& db = GetMasterDM().DBAccess();
    TRetireCalcs scratch(true, &NewRetirePerson);
    TdmOtherActs acts(nullptr, true, &db);
    acts.LoadFullSavingsActs(aClientID, scratch.SavingsActs());
    acts.LoadLumpSumActs(aClientID, scratch.LumpSumActs());
    acts.LoadKnownIncomeActs(aClientID, scratch.KnownIncomeActs(), false);
    acts.LoadAnnuityActs(aClientID, scratch.AnnuityIncomeActs());
    QStringList names;
    for (auto* a : scratch.SavingsActs()) names << QString::fromStdString(a->Name());
    for (auto* a : scratch.LumpSumActs()) names << QString::fromStdString(a->Name());
    for (auto* a : scratch.KnownIncomeActs()) names << QString::fromStdString(a->Name());
    for (auto* a : scratch.AnnuityIncomeActs()) names << QString::fromStdString(a->Name());
    names.sort();
    return names;
  }

  int FOtherClientAct = 0;
};

TEST_F(GapOtherAccounts, TheTabListsEditsAndSavesTheClientsAccountsOnly) {
  const int client = StoreAccounts();
  const QStringList otherBefore = StoredNames(900);
  ASSERT_EQ(otherBefore, QStringList{"Other's Savings"});

  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeOtherActs* frame = ShowOtherAccounts(*gap);
  ASSERT_NE(frame, nullptr) << "the Other Accounts tab is not enabled";
  ASSERT_EQ(frame->Editors().size(), 4u);
  TframeOtherActEditor* savings = Editor(*frame, "TframeSavingsEditor");
  TframeOtherActEditor* lumpSums = Editor(*frame, "TframeLumpSumEditor");
  TframeOtherActEditor* incomes = Editor(*frame, "TframeKnownIncomeEditor");
  TframeOtherActEditor* annuities = Editor(*frame, "TframeAnnuityEditor");
  ASSERT_TRUE(savings && lumpSums && incomes && annuities);
  EXPECT_EQ(Listed(*savings), (QStringList{"Brokerage (Client)", "Roth IRA (Client)"}));
  EXPECT_EQ(Listed(*lumpSums), QStringList{"Inheritance (Client)"});
  EXPECT_EQ(Listed(*incomes), QStringList{"Rental (Client)"});
  EXPECT_EQ(Listed(*annuities), QStringList{"Income Annuity (Client)"});
  EXPECT_EQ(gap->RetireCalcs()->SavingsActs().Count(), 2);
  EXPECT_FALSE(gap->DataChanged());

  // One balance typed in reaches the projection's balances at retirement.
  gap->RetireCalcs()->Calculate();
  const Currency atRetirementBefore = gap->RetireCalcs()->SavingsActs().TotalRetireBalance();
  EXPECT_GT(atRetirementBefore, Currency(15000));
  frame->ShowEditor(0);
  savings->SetCurrentAccount(0);
  auto* balance = qobject_cast<kui::CurrencyEdit*>(savings->FieldEditor("curBalance"));
  ASSERT_NE(balance, nullptr);
  Type(*balance, "400000");
  ASSERT_EQ(savings->CurrentAccount()->Name(), "Brokerage");
  EXPECT_EQ(static_cast<TSavingsAct*>(savings->CurrentAccount())->Balance(), Currency(400000));
  EXPECT_TRUE(gap->DataChanged());
  gap->RetireCalcs()->Calculate();
  EXPECT_GT(gap->RetireCalcs()->SavingsActs().TotalRetireBalance(), atRetirementBefore + Currency(390000));

  // Add, rename and delete one of each kind.
  kui::ScriptedDialogs dialogs;
  for (TframeOtherActEditor* editor : {savings, lumpSums, incomes, annuities}) {
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QString::fromStdString(editor->KindCaption() + " new")});
    editor->findChild<QPushButton*>("btnAddAct")->click();
    Pump();
  }
  savings->SetCurrentAccount(savings->lbAccounts()->row(savings->lbAccounts()->findItems("Roth IRA (Client)", Qt::MatchExactly).value(0)));
  dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Roth IRA 2")});
  savings->findChild<QPushButton*>("btnRenameAct")->click();
  lumpSums->SetCurrentAccount(0);
  dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Gift")});
  lumpSums->findChild<QPushButton*>("btnRenameAct")->click();
  incomes->SetCurrentAccount(incomes->lbAccounts()->row(incomes->lbAccounts()->findItems("Rental (Client)", Qt::MatchExactly).value(0)));
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, std::nullopt});
  incomes->findChild<QPushButton*>("btnDeleteAct")->click();
  annuities->SetCurrentAccount(0);
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, std::nullopt});
  annuities->findChild<QPushButton*>("btnDeleteAct")->click();
  Pump();
  EXPECT_TRUE(dialogs.allAnswered());
  CloseGapAnalysis();

  const QStringList stored = StoredNames(client);
  EXPECT_EQ(stored, (QStringList{"Brokerage", "Gift", "Income Annuities new", "Known Incomes new", "Lump Sums new",
                                 "Roth IRA 2", "Savings Accounts new"}))
      << stored.join(", ").toStdString();
  EXPECT_EQ(StoredNames(900), otherBefore);

  // Reopened after a restart: the saved accounts with the typed balance.
  RestartMaster();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  frame = ShowOtherAccounts(*gap);
  ASSERT_NE(frame, nullptr);
  savings = Editor(*frame, "TframeSavingsEditor");
  EXPECT_EQ(Listed(*savings), (QStringList{"Brokerage (Client)", "Roth IRA 2 (Client)", "Savings Accounts new (Client)"}));
  TSavingsAct* brokerage = nullptr;
  for (TSavingsAct* act : gap->RetireCalcs()->SavingsActs())
    if (act->Name() == "Brokerage") brokerage = act;
  ASSERT_NE(brokerage, nullptr);
  EXPECT_EQ(brokerage->Balance(), Currency(400000));
  EXPECT_FALSE(gap->DataChanged());
}

// An inherited IRA (a death in 2022, the chosen distributions waiting for
// retirement): the deceased owner's birth year typed in the window is kept
// across a restart and reaches the projection. Born 1944, the owner died at
// 78, after the required beginning date, so each year end before the
// retirement pays the balance at the year end before over the client's
// single life expectancy (born 1966: 57 in 2023, 29.8 in the Single Life
// Table, less one a year).
TEST_F(GapOtherAccounts, TheDeceasedOwnersBirthYearIsKeptAndBringsTheYearlyDistributions) {
  const int client = StoreAccounts();
  {
    TDBAccess& db = GetMasterDM().DBAccess();
    TRetireCalcs scratch(true, &NewRetirePerson);
    TdmOtherActs acts(nullptr, true, &db);
    acts.LoadFullSavingsActs(client, scratch.SavingsActs());
    TSavingsAct* ira = nullptr;
    for (TSavingsAct* act : scratch.SavingsActs())
      if (act->Name() == "Brokerage") ira = act;
    ASSERT_NE(ira, nullptr);
    ira->SetName("Inherited IRA");
    ira->SetRMDMethod(2);
    ira->SetYearInherited(2022);
    ira->SetSecureActDistStartMethod(rsasRetire);
    // No growth or deposits: each year's distribution shows as it is.
    ira->SetPreRetireInt(0);
    ira->SetDepType(radmDollar);
    ira->SetDepDollar(Currency());
    acts.UpdateFullSavingsAct(*ira);
  }
  const auto inherited = [](TfrmGapAnalysis& aGap) -> TSavingsAct* {
    for (TSavingsAct* act : aGap.RetireCalcs()->SavingsActs())
      if (act->Name() == "Inherited IRA") return act;
    return nullptr;
  };
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeOtherActs* frame = ShowOtherAccounts(*gap);
  ASSERT_NE(frame, nullptr);
  TframeOtherActEditor* savings = Editor(*frame, "TframeSavingsEditor");
  ASSERT_NE(savings, nullptr);
  TSavingsAct* ira = inherited(*gap);
  ASSERT_NE(ira, nullptr);
  EXPECT_EQ(ira->DeceasedBirthYear(), 0);
  gap->RetireCalcs()->Calculate();
  // Without the birth year nothing leaves before the tenth year.
  ASSERT_LT(ira->Person()->RetireYear(), 2032);
  EXPECT_EQ(ira->RetireBalance(), Currency(10000));

  frame->ShowEditor(0);
  savings->SetCurrentAccount(
      savings->lbAccounts()->row(savings->lbAccounts()->findItems("Inherited IRA (Client)", Qt::MatchExactly).value(0)));
  ASSERT_EQ(savings->CurrentAccount(), ira);
  ASSERT_NE(savings->FieldEditor("spnDeceasedBirthYear"), nullptr);
  auto* birthYear = dynamic_cast<kui::ValueEdit*>(savings->FieldEditor("spnDeceasedBirthYear"));
  ASSERT_NE(birthYear, nullptr);
  Type(*birthYear, "1944");
  EXPECT_EQ(ira->DeceasedBirthYear(), 1944);
  EXPECT_TRUE(gap->DataChanged());
  gap->RetireCalcs()->Calculate();
  // The run starts this year, with no year-end balance before it: the
  // distributions are those of the year ends from next year until the
  // retirement (in 2031, before its year end), each the balance at the
  // year end before over the factor of its year.
  Currency expected(10000);
  for (int y = YearOf(Date()) + 1; y < ira->Person()->RetireYear(); ++y)
    if (y >= 2025) expected -= Currency(MoneyRound(expected.ToDouble() / (29.8 - (y - 2023))));
  EXPECT_LT(expected, Currency(10000));
  EXPECT_EQ(ira->RetireBalance(), expected);
  CloseGapAnalysis();

  RestartMaster();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ira = inherited(*gap);
  ASSERT_NE(ira, nullptr);
  EXPECT_EQ(ira->DeceasedBirthYear(), 1944);
  EXPECT_FALSE(gap->DataChanged());
}

// Each calculator request the window raises reaches a handler of the main
// window: the settings request opens the settings editor, the employer and
// plan requests their editors, a cancel the report centre.
TEST_F(GapOtherAccounts, TheCalculatorRequestsReachTheMainWindowsHandlers) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  // The settings request opens the settings editor (cancelled here).
  bool editorShown = false;
  QTimer::singleShot(0, gap, [&] {
    TfrmSetup* setup = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* s = qobject_cast<TfrmSetup*>(w)) setup = s;
    ASSERT_NE(setup, nullptr);
    editorShown = true;
    setup->btnCancel()->click();
  });
  gap->EditSetupRequest(gap, "Gap Analysis:Calculator", "");
  EXPECT_TRUE(editorShown);
  // The employer and custom-plan requests open their editors.
  const auto opens = [&](auto* aWindowType, const std::function<void()>& aRequest) {
    using TWindow = std::remove_pointer_t<decltype(aWindowType)>;
    bool shown = false;
    QTimer::singleShot(0, gap, [&] {
      for (QWidget* w : QApplication::allWidgets())
        if (auto* form = qobject_cast<TWindow*>(w); form && form->isVisible()) {
          shown = true;
          form->SetModalResult(mrCancel);
        }
    });
    aRequest();
    return shown;
  };
  EXPECT_TRUE(opens(static_cast<TfrmEmployer*>(nullptr), [&] { gap->EditEmployerRequest(gap, 1); }));
  EXPECT_TRUE(opens(static_cast<TfrmCustomPensionPlans*>(nullptr), [&] { gap->EditCustomRetirePlanRequest(gap, 10000001); }));
  // A cancel with no report run under way is quietly nothing.
  kui::ScriptedDialogs dialogs;
  gap->DoCancelPrint();
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.shown().join("\n").toStdString();
  // The rename request opens the client name window over the open client,
  // after the calculator's event (it closes the calculator: asked last).
  bool renameShown = false;
  gap->DoRenameClient();
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* form = qobject_cast<TfrmNewName*>(w); form && form->isVisible()) {
        renameShown = true;
        EXPECT_EQ(form->windowTitle(), "Modify Client");
        form->CancelButton().click();
      }
  });
  Pump();  // the rename request is queued
  EXPECT_TRUE(renameShown);
}

// An income annuity with a lifetime income rider entered through its
// editor: the income base's editors show once "Income Base" is ticked, and
// the payout percent is paid on the base, not on the balance. A base of
// 200,000.00 at 5% paid yearly is 10,000.00 in the first year (the balance
// of 150,000.00 would give 7,500.00); it is kept across a save and reopen.
TEST_F(GapOtherAccounts, AnIncomeBaseEnteredInTheAnnuityEditorIsPaidOnAndKept) {
  StoreAccounts();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeOtherActs* frame = ShowOtherAccounts(*gap);
  ASSERT_NE(frame, nullptr);
  TframeOtherActEditor* annuities = Editor(*frame, "TframeAnnuityEditor");
  ASSERT_NE(annuities, nullptr);
  ShowEditorOf(*frame, annuities);
  annuities->SetCurrentAccount(0);
  Pump();
  QWidget* base = annuities->FieldEditor("curIBCurrBalance");
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->isVisibleTo(annuities));
  auto* flag = qobject_cast<QCheckBox*>(annuities->FieldEditor("chkHasIncomeBaseBalance"));
  ASSERT_NE(flag, nullptr);
  flag->click();
  Pump();
  EXPECT_TRUE(base->isVisibleTo(annuities));
  EXPECT_TRUE(annuities->FieldEditor("spnIBROR")->isVisibleTo(annuities));
  const auto choose = [&](const char* aName, int aValue) {
    auto* list = qobject_cast<QComboBox*>(annuities->FieldEditor(aName));
    ASSERT_NE(list, nullptr) << aName;
    const int index = list->findData(aValue);
    ASSERT_GE(index, 0) << aName;
    list->setCurrentIndex(index);
    emit list->activated(index);
    Pump();
  };
  Type(*qobject_cast<kui::CurrencyEdit*>(annuities->FieldEditor("curCurrBalance")), "150000");
  Type(*qobject_cast<kui::CurrencyEdit*>(base), "200000");
  choose("cbPayoutMethod", rapmPercent);
  choose("cbPayoutFreq", rapfAnnually);
  Type(*qobject_cast<kui::SpinEdit*>(annuities->FieldEditor("spnPayoutPercent")), "5");
  auto* act = static_cast<TRetireAnnuityIncomeAct*>(annuities->CurrentAccount());
  ASSERT_NE(act, nullptr);
  ASSERT_TRUE(act->HasIncomeBaseBalance());
  EXPECT_EQ(act->IncomeBase().CurrBalance(), Currency(200000));
  EXPECT_EQ(act->PayoutIncomeBaseBalance(), Currency(200000));
  EXPECT_EQ(act->PayoutValue(), Currency(10000));
  CloseGapAnalysis();

  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  frame = ShowOtherAccounts(*gap);
  ASSERT_NE(frame, nullptr);
  annuities = Editor(*frame, "TframeAnnuityEditor");
  ShowEditorOf(*frame, annuities);
  annuities->SetCurrentAccount(0);
  Pump();
  act = static_cast<TRetireAnnuityIncomeAct*>(annuities->CurrentAccount());
  ASSERT_NE(act, nullptr);
  EXPECT_TRUE(act->HasIncomeBaseBalance());
  EXPECT_EQ(act->IncomeBase().CurrBalance(), Currency(200000));
  EXPECT_EQ(act->PayoutValue(), Currency(10000));
  EXPECT_TRUE(annuities->FieldEditor("curIBCurrBalance")->isVisibleTo(annuities));
  EXPECT_EQ(qobject_cast<kui::CurrencyEdit*>(annuities->FieldEditor("curIBCurrBalance"))->Value(),
            std::optional<Currency>(Currency(200000)));
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// The savings editor speaks the user's words: the owner is "Client", and an
// account without a contribution limit class reads "None", never the
// enumeration's name or the number that marks no class.
TEST_F(GapOtherAccounts, TheSavingsEditorShowsNoInternalNamesOrMarkerValues) {
  StoreAccounts();
  FMaster->resize(1366, 768);
  Pump();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeOtherActs* frame = ShowOtherAccounts(*gap);
  ASSERT_NE(frame, nullptr);
  TframeOtherActEditor* savings = Editor(*frame, "TframeSavingsEditor");
  ASSERT_NE(savings, nullptr);
  ShowEditorOf(*frame, savings);
  savings->SetCurrentAccount(0);
  Pump();
  auto* owner = qobject_cast<QComboBox*>(savings->FieldEditor("cbOwner"));
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->currentText(), "Client");
  for (int i = 0; i < owner->count(); ++i) EXPECT_FALSE(owner->itemText(i).startsWith("cs")) << i;
  auto* limitClass = qobject_cast<QComboBox*>(savings->FieldEditor("cbLimitClass"));
  ASSERT_NE(limitClass, nullptr);
  EXPECT_EQ(limitClass->currentText(), "None");
  EXPECT_GT(limitClass->count(), 1);  // the fund types to choose from
  for (QComboBox* box : savings->findChildren<QComboBox*>())
    for (int i = 0; i < box->count(); ++i)
      EXPECT_FALSE(box->itemText(i).contains("-9999")) << box->objectName().toStdString();
  QDir().mkpath(test::ArtifactFolder());
  EXPECT_TRUE(FMaster->grab().save(test::ArtifactFolder() + "/gap_other_accounts_savings.png"));
}

}  // namespace
}  // namespace kivu
