// The paycheck input page in the running program: after the start-up
// registration, on the paycheck data module over a client database, with the
// client's stored paycheck and the fixture's employer file "Borg". The page
// changes only the paycheck; saving goes through the data module.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "calculators/paycheck/input/pay_contrib_method.h"
#include "calculators/paycheck/input/paycheck_data_frame.h"
#include "calculators/paycheck/input/paycheck_item_values.h"
#include "calculators/paycheck/input/summer_pay_dialog.h"
#include "client_windows_fixture.h"
#include "datamodules/employer_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/employer/employer.h"
#include "plans/employer/employer_local_taxes.h"
#include "plans/tax/tax_tables.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

// The input page with the after-tax move column of the comparison page, to
// check the base's move into Section 125.
class TMovingPaycheckData : public TframePaycheckData {
public:
  using TframePaycheckData::TframePaycheckData;

protected:
  bool AllowMoveTo125() const override { return true; }
};

class PaycheckInputPage : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    FDB->ExecuteSQL("set generator GEN_PAYCHECK_ID to 100", true);
    FSetup = PaycheckSetup();
    ASSERT_NE(FSetup, nullptr);
    FSavedW4 = FSetup->FedPre2020W4Option();
    FSavedBands = FSetup->BandEditors();
    GetMasterDM().LoadFile(test::fcAlphaBorg);
    FDM = std::make_unique<TdmPayCalc>();
    FDM->LoadClient();
    ASSERT_NE(Current().Employer(), nullptr);
  }
  void TearDown() override {
    FFrame.reset();
    if (FPromptYear) {
      FPromptYear->CustomPrompts().Clear();
      FPromptYear->SetCustomPromptsActive(FPromptYearWasActive);
    }
    FDM.reset();
    FSetup->SetFedPre2020W4Option(FSavedW4);
    FSetup->SetBandEditors(FSavedBands);
    FreeEmployerDM();
    ClientListFixture::TearDown();
  }
  template <class TFrame = TframePaycheckData>
  TFrame& Open(TdmPayCalc* aDM = nullptr) {
    FFrame = std::make_unique<TFrame>(nullptr, (aDM ? aDM : FDM.get())->Paychecks());
    FFrame->OnDataChanged = [this](TframePayBaseDataFrame*) { ++FDataChanges; };
    FFrame->EmployerListChanged();
    FFrame->SetActivePerson(csClient);
    FFrame->resize(460, 1000);
    FFrame->show();
    test::PumpEvents();
    return static_cast<TFrame&>(*FFrame);
  }
  TPaycheck& Current() { return FDM->Paycheck(csClient, pitCurrent); }
  // Puts Borg's paychecks on the fallback state table and gives its year the
  // prompt definitions and form script (the shared table is put back after the test).
  bool GiveStateYearPrompts(const char* aDefinitions, const char* aScript) {
    Borg().SetEditorMode(eemAdvanced);
    Borg().HiddenFields().SetHideStateTaxes(false);
    Borg().SetStateTaxTableID(kFallbackStateTaxTableID);
    Current().EmployerChanged();
    Open();
    FPromptYear = FFrame->ActiveStateTaxYear();
    FFrame.reset();
    if (!FPromptYear) return false;
    FPromptYearWasActive = FPromptYear->CustomPromptsActive();
    TMemIniFile ini;
    ini.LoadFromText(aDefinitions);
    FPromptYear->CustomPrompts().LoadFromINIFile(ini, false);
    FPromptYear->CustomPrompts().SetGUIScript(aScript);
    FPromptYear->SetCustomPromptsActive(true);
    return true;
  }
  TEmployer& Borg() { return *Current().Employer(); }
  bool Shown(const char* aItem) { return FFrame->Layout().item(aItem)->isVisible(); }
  template <class T>
  T& Find(const char* aName) {
    T* found = FFrame->findChild<T*>(aName);
    if (!found) throw std::runtime_error(std::string("no control ") + aName);
    return *found;
  }
  // Types the text into the editor and leaves it, as the user does.
  static void Type(kui::ValueEdit& aEditor, const QString& aText) {
    aEditor.setFocus();
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&aEditor, &in);
    aEditor.selectAll();
    QTest::keyClicks(&aEditor, aText);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&aEditor, &out);
    test::PumpEvents();
  }

  TPaySetup* FSetup = nullptr;
  TPaycheckFedPre2020W4 FSavedW4 = pfpwPrompt;
  bool FSavedBands = false;
  std::unique_ptr<TdmPayCalc> FDM;
  std::unique_ptr<TframePaycheckData> FFrame;
  int FDataChanges = 0;
  TTaxYear* FPromptYear = nullptr;
  bool FPromptYearWasActive = false;
};

TEST_F(PaycheckInputPage, TheW4FormDecidesTheFederalItems) {
  struct Case {
    TPaycheckFedPre2020W4 Option;
    bool BoxShown;
  };
  for (const Case& c : {Case{pfpwPrompt, true}, Case{pfpwPre2020, false}, Case{pfpwPost2019, false}}) {
    FSetup->SetFedPre2020W4Option(c.Option);
    Current().SetFedUsePre2020W4(false);
    TframePaycheckData& page = Open();
    SCOPED_TRACE(c.Option);
    EXPECT_EQ(Shown("liFedUsePre2020W4"), c.BoxShown);
    const bool later = c.Option != pfpwPre2020;
    EXPECT_EQ(Shown("liFedAllow"), !later);
    EXPECT_EQ(Shown("liFedMultiJobs"), later);
    EXPECT_EQ(Shown("liFedAddDeduct"), later);
    EXPECT_EQ(Shown("liFedDependents"), later);
    EXPECT_EQ(Shown("liFedOtherIncome"), later);
    (void)page;
  }

  FSetup->SetFedPre2020W4Option(pfpwPrompt);
  TframePaycheckData& page = Open();
  FDataChanges = 0;
  int configChanges = 0;
  page.OnFederalConfigChanged = [&](TframePaycheckData*) { ++configChanges; };
  Find<QCheckBox>("chkFedUsePre2020W4").setChecked(true);
  EXPECT_TRUE(Shown("liFedAllow"));
  EXPECT_FALSE(Shown("liFedMultiJobs"));
  EXPECT_FALSE(Shown("liFedAddDeduct"));
  EXPECT_FALSE(Shown("liFedDependents"));
  EXPECT_FALSE(Shown("liFedOtherIncome"));
  EXPECT_TRUE(Current().FedUsePre2020W4());
  EXPECT_EQ(configChanges, 1);
  EXPECT_EQ(FDataChanges, 1);
  Find<QCheckBox>("chkFedUsePre2020W4").setChecked(false);
  EXPECT_FALSE(Shown("liFedAllow"));
  EXPECT_TRUE(Shown("liFedMultiJobs"));
  EXPECT_TRUE(Shown("liFedAddDeduct"));
  EXPECT_TRUE(Shown("liFedDependents"));
  EXPECT_FALSE(Current().FedUsePre2020W4());
}

TEST_F(PaycheckInputPage, TheEarlierFormOnA2020YearLosesTheLastHStatus) {
  Current().SetFederalTaxYearID(810);
  ASSERT_EQ(Current().FederalTaxYearID(), 810);
  auto statuses = [&](TPaycheckFedPre2020W4 aOption) {
    FSetup->SetFedPre2020W4Option(aOption);
    Open();
    QStringList names;
    auto& combo = Find<QComboBox>("comFedStatus");
    for (int i = 0; i < combo.count(); ++i) names << combo.itemText(i);
    return names;
  };
  const QStringList later = statuses(pfpwPost2019);
  const QStringList earlier = statuses(pfpwPre2020);
  ASSERT_TRUE(later.contains("Head of Household"));
  int lastH = -1;
  for (int i = 0; i < later.size(); ++i)
    if (later[i].startsWith('H')) lastH = i;
  QStringList expected = later;
  expected.removeAt(lastH);
  EXPECT_EQ(earlier, expected);
}

TEST_F(PaycheckInputPage, AStep3AmountReachesThePaycheckAndSurvivesAReload) {
  FSetup->SetFedPre2020W4Option(pfpwPost2019);
  Open();
  Type(Find<kui::CurrencyEdit>("curFedDependents"), "2000");
  Type(Find<kui::CurrencyEdit>("curFedOtherIncome"), "1500.25");
  EXPECT_EQ(Current().FedDependentCredits(), Currency(2000));
  EXPECT_EQ(Current().FedOtherIncome(), Currency(1500.25));
  EXPECT_EQ(FDataChanges, 2);
  FDM->SaveClient();

  auto reloaded = std::make_unique<TdmPayCalc>();
  reloaded->LoadClient();
  EXPECT_EQ(reloaded->Paycheck(csClient, pitCurrent).FedDependentCredits(), Currency(2000));
  Open(reloaded.get());
  EXPECT_EQ(Find<kui::CurrencyEdit>("curFedDependents").Value(), Currency(2000));
  FFrame.reset();
}

TEST_F(PaycheckInputPage, EditorsFilledByThePageNeverWriteBack) {
  Open();
  const int changes = FDataChanges;
  Current().SetIncome(Currency(1234.56));
  FFrame->LoadClient();
  FFrame->UpdateControls();
  EXPECT_EQ(Find<kui::CurrencyEdit>("curIncome").Value(), Currency(1234.56));
  EXPECT_EQ(FDataChanges, changes);
  // Leaving an editor the user did not type into reports nothing either.
  auto& income = Find<kui::CurrencyEdit>("curIncome");
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QCoreApplication::sendEvent(&income, &in);
  QCoreApplication::sendEvent(&income, &out);
  EXPECT_EQ(FDataChanges, changes);
}

TEST_F(PaycheckInputPage, TheBirthDateRangeFollowsTheProgramsClock) {
  ScopedFixedClock in2030(EncodeDate(2030, 6, 15));
  Open();
  const auto& dob = Find<kui::DateEdit>("dteDOB").Properties();
  EXPECT_EQ(dob.MinDate, EncodeDate(1924, 1, 1));
  EXPECT_EQ(dob.MaxDate, EncodeDate(2013, 1, 1));
}

TEST_F(PaycheckInputPage, TheEmploymentDateIsKeptWithinItsRangeFromTheBirthDate) {
  Current().SetDOB(EncodeDate(1980, 1, 1));
  Current().SetDOE(EncodeDate(1990, 1, 1));
  Open();
  FFrame->LoadClient();
  const auto& doe = Find<kui::DateEdit>("dteDOE");
  EXPECT_EQ(doe.Properties().MinDate, EncodeDate(1995, 1, 1));
  EXPECT_EQ(doe.Properties().MaxDate, EncodeDate(2070, 1, 1));
  EXPECT_EQ(doe.Value(), EncodeDate(1995, 1, 1));
}

TEST_F(PaycheckInputPage, WithoutAYearsOfServiceRuleAndAHiddenPensionTheEmploymentDateIsNotAsked) {
  Borg().HiddenFields().SetHidePension(true);
  Current().SetDOE(0);
  Open();
  EXPECT_FALSE(Shown("liDOE"));
  std::vector<std::string> messages;
  EXPECT_TRUE(FFrame->DataValid(&messages));
  EXPECT_TRUE(messages.empty());
}

TEST_F(PaycheckInputPage, NoEmployerFileBlocksTheResultWithItsMessage) {
  Current().SetEmployer(nullptr);
  Open();
  std::vector<std::string> messages;
  EXPECT_FALSE(FFrame->DataValid(&messages));
  EXPECT_EQ(messages, std::vector<std::string>{"Employer File not selected"});
  EXPECT_FALSE(FFrame->Layout().item("liDOB")->frame()->isEnabled());
}

TEST_F(PaycheckInputPage, APromptedDollarLocalTaxGetsADollarEditorAndKeepsATypedValue) {
  TEmployerLocalTax& tax = *Borg().LocalTaxes().Add();
  tax.SetTaxName("City Wage Tax");
  tax.SetTaxPrompt("City Wage Tax");
  tax.SetTaxMethod(ltmDollar);
  tax.SetPromptUser(true);
  Current().LocalTaxes().Rebuild(Borg().LocalTaxes());
  Open();
  ASSERT_EQ(FFrame->LocalTaxEditors().size(), 1u);
  const TPaycheckLocalTaxItem& item = FFrame->LocalTaxEditors().front();
  EXPECT_TRUE(item.Dollar);
  EXPECT_EQ(item.Editor->Properties().DisplayFormat.front(), '$');
  Type(*item.Editor, "12.50");
  ASSERT_NE(Current().LocalTaxes().ByName("City Wage Tax"), nullptr);
  EXPECT_DOUBLE_EQ(Current().LocalTaxes().ByName("City Wage Tax")->Value(), 12.5);
  Current().LocalTaxes().ByName("City Wage Tax")->SetValue(0);  // the rebuild must not take the stored 0
  FFrame->UpdateControls();
  ASSERT_EQ(FFrame->LocalTaxEditors().size(), 1u);
  EXPECT_EQ(FFrame->LocalTaxEditors().front().Editor->Value(), Currency(12.5));
  EXPECT_TRUE(Shown("liLocalTax0"));
  EXPECT_FALSE(Shown("liLocalTax1"));
}

TEST_F(PaycheckInputPage, TheStateYearsPromptDefinitionsAndStoredValuesReachThePromptForm) {
  ASSERT_TRUE(GiveStateYearPrompts("[CustomPrompts]\nCount=2\n[CustomPrompts0]\nPromptType=2\nName=Dependents\n"
                                    "Caption=Dependents\nDefaultValue=1\n[CustomPrompts1]\nPromptType=1\nName=Exempt\n"
                                    "Caption=Exempt\n",
                                    ""));
  int loads = 0;
  FFrame = std::make_unique<TframePaycheckData>(nullptr, FDM->Paychecks());
  FFrame->OnLoadStateCustomPromptData = [&](TframePaycheckData*, TfrmCustomGUIPrompts&) { ++loads; };
  FFrame->EmployerListChanged();
  FFrame->SetActivePerson(csClient);
  test::PumpEvents();
  EXPECT_EQ(loads, 1);
  for (int it = 0; it < kPaycheckIllustrationCount; ++it) {
    TPaycheck& paycheck = FDM->Paycheck(csClient, static_cast<TPaycheckIllustrationType>(it));
    ASSERT_EQ(paycheck.StatePrompts().Prompts().Count(), 2) << it;
  }
  TCustomPromptData* dependents = FFrame->StateCustomPrompts().GetPromptByName("Dependents");
  ASSERT_NE(dependents, nullptr);
  EXPECT_EQ(dependents, Current().StatePrompts().Prompts().Items(0));
  EXPECT_TRUE(FFrame->StatePromptError().empty());

  // The spouse on the same state year answers for herself.
  for (int it = 0; it < kPaycheckIllustrationCount; ++it) {
    TPaycheck& spouse = FDM->Paycheck(csSpouse, static_cast<TPaycheckIllustrationType>(it));
    spouse.SetEmployer(&Borg());
    spouse.EmployerChanged();
  }
  FFrame->SetActivePerson(csSpouse);
  EXPECT_EQ(loads, 2);
  TPaycheck& spouse = FDM->Paycheck(csSpouse, pitCurrent);
  ASSERT_EQ(spouse.StatePrompts().Prompts().Count(), 2);
  EXPECT_EQ(FFrame->StateCustomPrompts().GetPromptByName("Dependents"), spouse.StatePrompts().Prompts().Items(0));
  FFrame.reset();
}

// The data module's own reload: a paycheck moving to a state year with
// active prompts takes the person's stored answers through the event the
// module installs, so a reopened client's paycheck calculates with them.
TEST_F(PaycheckInputPage, StoredStatePromptAnswersReloadThroughTheModulesEvent) {
  ASSERT_TRUE(GiveStateYearPrompts("[CustomPrompts]\nCount=1\n[CustomPrompts0]\nPromptType=2\nName=Dependents\n"
                                    "Caption=Dependents\nDefaultValue=1\n",
                                    ""));
  GetEmployerDM().SaveEmployer(Borg());  // the employer's state table, stored
  const int table = Current().UsedStateTaxTableID();
  ASSERT_EQ(table, kFallbackStateTaxTableID);
  FDM->SetStateCustomPromptStr(csClient,
                               "[" + FDM->GetStateCustomPromptSectionName(csClient, "", table) + "]\nDependents=3\n");
  FDM->PaycheckModified(csClient, pitCurrent);
  FDM->SaveClient();

  TdmPayCalc reopened;
  reopened.LoadClient();
  for (TPaycheckIllustrationType it : {pitCurrent, pitMaximum}) {
    SCOPED_TRACE(it);
    TPaycheck& paycheck = reopened.Paycheck(csClient, it);
    ASSERT_EQ(paycheck.UsedStateTaxTableID(), table);
    paycheck.Invalidate();
    paycheck.Calculate();
    ASSERT_EQ(paycheck.StatePrompts().Prompts().Count(), 1);
    const TCustomPromptData* dependents = paycheck.StatePrompts().Prompts().GetByName("Dependents");
    ASSERT_NE(dependents, nullptr);
    EXPECT_DOUBLE_EQ(dependents->Value().AsDouble(), 3);
  }
}

TEST_F(PaycheckInputPage, AStateTablesEndlessPromptScriptStopsWithoutFreezingThePage) {
  ASSERT_TRUE(GiveStateYearPrompts("[CustomPrompts]\nCount=1\n[CustomPrompts0]\nPromptType=2\nName=Dependents\n"
                                    "Caption=Dependents\n",
                                    "begin while true do begin end; end."));
  Open();
  EXPECT_NE(FFrame->StatePromptError().find("ran too long"), std::string::npos) << FFrame->StatePromptError();
  Type(Find<kui::CurrencyEdit>("curIncome"), "1000");
  EXPECT_EQ(Current().Income(), Currency(1000));
  FFrame.reset();
}

TEST_F(PaycheckInputPage, CtrlEnterInTheEmployerListAsksToEditTheEmployerFile) {
  Open();
  std::vector<int> asked;
  FFrame->OnEditEmployer = [&](TframePaycheckData*, int aID) { asked.push_back(aID); };
  auto& employer = Find<QComboBox>("icbEmployer");
  QTest::keyClick(&employer, Qt::Key_Return);
  EXPECT_TRUE(asked.empty());
  QTest::keyClick(&employer, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(asked, std::vector<int>{test::kEmployerBorg});
  Find<QToolButton>("btnEditEmployer").click();
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(PaycheckInputPage, PickingAnotherEmployerFileAsksTheWindow) {
  Open();
  std::vector<int> picked;
  FFrame->OnAssignNewEmployerFile = [&](TframePaycheckData*, TClientSpouse aCS, int aID) {
    EXPECT_EQ(aCS, csClient);
    picked.push_back(aID);
  };
  auto& employer = Find<QComboBox>("icbEmployer");
  const int acme = employer.findData(test::kEmployerAcme);
  ASSERT_GE(acme, 0);
  employer.setCurrentIndex(acme);
  emit employer.activated(acme);
  EXPECT_EQ(picked, std::vector<int>{test::kEmployerAcme});
  EXPECT_EQ(employer.itemText(0), "Acme");  // sorted by name
}

TEST_F(PaycheckInputPage, TheSummerPayButtonServesOnlyCustomValues) {
  Borg().SetEditorMode(eemAdvanced);  // the simple editor hides summer pay
  Borg().HiddenFields().SetHideSummerPay(false);
  Open();
  ASSERT_TRUE(Shown("liSummerPay"));
  auto& method = Find<QComboBox>("icbSummerPayMethod");
  auto& button = Find<QToolButton>("btnEditSummerPay");
  for (TSummerPayMethod m : {spmInactive, spmERValues, spmCustomValues}) {
    const int index = method.findData(static_cast<int>(m));
    method.setCurrentIndex(index);
    emit method.activated(index);
    EXPECT_EQ(button.isEnabled(), m == spmCustomValues) << m;
    EXPECT_EQ(Current().SummerPayMethod(), m);
  }
}

TEST_F(PaycheckInputPage, TheSummerDialogWritesTheScheduleBackOnlyWhenChanged) {
  Open();
  Current().SetSummerPayMethod(spmCustomValues);
  Current().SummerPay().SetActive(true);
  Current().SummerPay().SetNumberOfChecks(2);
  const int changes = FDataChanges;
  auto answer = [](bool aChange) {
    QTimer::singleShot(0, [aChange] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<TfrmSummerPay*>(w); dialog && dialog->isVisible()) {
          if (aChange) dialog->findChild<QCheckBox*>("chkWithhold457")->click();
          dialog->Confirm();
        }
    });
  };
  answer(false);
  FFrame->EditSummerPay();
  EXPECT_EQ(FDataChanges, changes);
  EXPECT_FALSE(Current().SummerPay().Withhold457());
  answer(true);
  FFrame->EditSummerPay();
  EXPECT_EQ(FDataChanges, changes + 1);
  EXPECT_TRUE(Current().SummerPay().Withhold457());
  EXPECT_EQ(Current().SummerPay().NumberOfChecks(), 2);
}

TEST_F(PaycheckInputPage, TheContributionPopupChangesTheMethodOnlyForAnotherChoice) {
  Borg().SetEditorMode(eemAdvanced);  // the simple editor hides the 457
  Borg().HiddenFields().SetHide457(false);
  Current().SetFour57ContribConfig(pccDollar);
  Open();
  ASSERT_TRUE(Shown("li457Dollar"));
  int fundChanges = 0;
  FFrame->OnRetireFundsChanged = [&](TframePaycheckData*) { ++fundChanges; };
  FFrame->ShowContribMethod(&Find<kui::CurrencyEdit>("cur457Dollar"));
  TfrmPayContribMethod& popup = *FFrame->ContribMethodWindow();
  EXPECT_TRUE(popup.findChild<QRadioButton*>("rbDollar")->isChecked());
  const int changes = FDataChanges;
  popup.Okay();
  test::PumpEvents();
  EXPECT_EQ(fundChanges, 0);
  EXPECT_EQ(FDataChanges, changes);

  FFrame->ShowContribMethod(&Find<kui::CurrencyEdit>("cur457Dollar"));
  popup.findChild<QRadioButton*>("rbPercent")->setChecked(true);
  popup.CancelChoice();
  test::PumpEvents();
  EXPECT_EQ(Current().Four57ContribConfig(), pccDollar);

  FFrame->ShowContribMethod(&Find<kui::CurrencyEdit>("cur457Dollar"));
  popup.findChild<QRadioButton*>("rbPercent")->setChecked(true);
  popup.Okay();
  test::PumpEvents();
  EXPECT_EQ(Current().Four57ContribConfig(), pccPercent);
  EXPECT_EQ(fundChanges, 1);
  EXPECT_EQ(FDataChanges, changes + 1);
  EXPECT_TRUE(Shown("li457Percent"));
  EXPECT_FALSE(Shown("li457Dollar"));
}

TEST_F(PaycheckInputPage, AfterTaxItemsStartFromTheDefaultNamesAndGiveTheTotal) {
  Borg().HiddenFields().SetHideAfterTax(false);
  Current().AfterTaxItems().Clear();
  Open();
  auto& total = Find<kui::CurrencyEdit>("curAfterTax");
  FFrame->EditAfterTaxItems(&total, Current(), {});
  TfrmPaycheckValues& window = *FFrame->PaycheckValuesWindow();
  EXPECT_EQ(window.windowTitle(), "After Tax Deductions");
  ASSERT_EQ(window.Grid()->rowCount(), static_cast<int>(FSetup->DefaultAfterTaxItems().size()));
  ASSERT_GT(window.Grid()->rowCount(), 0);
  EXPECT_EQ(window.TotalText(), "$0.00");
  EXPECT_FALSE(window.ShowMoveTo125Column());

  window.Grid()->item(0, TfrmPaycheckValues::colValue)->setText("25");
  window.CancelEdit();
  EXPECT_EQ(Current().AfterTaxItems().Count(), 0);

  FFrame->EditAfterTaxItems(&total, Current(), {});
  window.Grid()->item(0, TfrmPaycheckValues::colValue)->setText("25");
  const int changes = FDataChanges;
  window.Confirm();
  EXPECT_EQ(Current().AfterTaxItems().TotalValue(), Currency(25));
  EXPECT_EQ(total.Value(), Currency(25));
  EXPECT_EQ(Current().AfterTaxValue(), Currency(25));
  EXPECT_EQ(FDataChanges, changes + 1);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(PaycheckInputPage, MarkedAfterTaxItemsMoveIntoSection125) {
  Borg().HiddenFields().SetHideAfterTax(false);
  Current().AfterTaxItems().Clear();
  Current().AfterTaxItems().Add("Union Dues", Currency(40));
  Current().AfterTaxItems().Add("Parking", Currency(15));
  Current().Sec125Items().Clear();
  Current().SetAfterTaxValue(Currency(55));
  auto& page = Open<TMovingPaycheckData>();
  int moves = 0;
  auto& total = Find<kui::CurrencyEdit>("curAfterTax");
  // As the comparison page does, the handler shows the new Section 125 total.
  page.EditAfterTaxItems(&total, Current(), [&] {
    ++moves;
    page.LoadClient();
  });
  TfrmPaycheckValues& window = *page.PaycheckValuesWindow();
  ASSERT_TRUE(window.ShowMoveTo125Column());
  window.Grid()->item(1, TfrmPaycheckValues::colMove)->setCheckState(Qt::Checked);
  window.Confirm();
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(Current().AfterTaxItems().Count(), 2);
  EXPECT_EQ(Current().AfterTaxItems().Items(1).Value, Currency(0));
  EXPECT_EQ(Current().AfterTaxValue(), Currency(40));
  ASSERT_NE(Current().Sec125Items().ItemByName("Parking"), nullptr);
  EXPECT_EQ(Current().Sec125Items().ItemByName("Parking")->Value, Currency(15));
  EXPECT_EQ(Current().Sec125(), Current().Sec125Items().TotalValue());
}

TEST_F(PaycheckInputPage, ThePageAsAPicture) {
  FSetup->SetBandEditors(true);
  Open();
  EXPECT_TRUE(FFrame->Layout().group("lgIncomes")->property("banded").toBool());
  EXPECT_FALSE(FFrame->Layout().item("liSummerPay")->property("banded").toBool() &&
               FFrame->Layout().item("liSummerPay")->isVisible() &&
               FFrame->Layout().group("lgIncomes")->isVisible());
  EXPECT_GT(FFrame->RequiredWidth(), 0);
  QDir().mkpath(test::ArtifactFolder());
  const QImage shot = FFrame->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(test::ArtifactFolder() + "/paycheck_input_page.png"));
}

}  // namespace
}  // namespace kivu
