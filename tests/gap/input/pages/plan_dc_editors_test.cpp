// The retirement plan page's defined-contribution editors, payout sections
// and cash-balance section over a copy of a current-schema client database
// and the built-in plan library. The generic defined-contribution plan is
// given, for these tests, a Roth account, profit sharing by employee class
// and a mandatory contribution where a test asks for them.
#include "gap/input/pages/plan_dc_editors.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "gap/entry/frames/act_accum_grid.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "gap/entry/frames/retire_plan_contrib_layout_editor.h"
#include "gap/input/pages/plan_questions_menu.h"
#include "gap/input/pages/retirement_plan_page.h"
#include "gap_core/register_gap_settings.h"
#include "gap_core/settings/pension_config.h"
#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/pension_plan_source.h"
#include "model/contrib/dc_profit_sharing.h"
#include "model/contrib/ee_contrib.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "shared/ini_file.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"
#include "bindings/program_script_libraries.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "shared/cmdline.h"
#include "shared/rtl/clock.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/retire_balances.h"

namespace kivu::test {
namespace {

constexpr int kDCPlan = 901;
constexpr int kCashPlan = 905;

// What the generic DC plan is given for a test.
struct TPlanShape {
  bool Roth = false;
  bool Classes = false;
  bool Mandatory = false;
};
TPlanShape gShape;

class PlanDCEditorsTest : public CurrentSchemaFixture {
protected:
  static void SetUpTestSuite() {
    RegisterProgramScriptLibraries();
    RegisterEngineClasses();
  }
  void SetUp() override {
    RegisterBuiltInPlanData();
    PensionManager().Disconnect();
    FreePensionPlanData();
    gShape = {};
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) {
      std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(aPlanID);
      if (auto* dc = dynamic_cast<TDCPlan*>(plan.get()); dc && aPlanID == kDCPlan) {
        dc->SetHasRothAct(gShape.Roth);
        if (gShape.Classes) {
          TDCProfitSharing& ps = dc->ERContrib().ProfitSharing();
          ps.SetMethod(epsmEmployeeClass);
          ps.EmployeeClasses().Add("A", 4);
          ps.EmployeeClasses().Add("B", 2);
        }
        if (gShape.Mandatory) {
          dc->EEContrib().SetMandatory(true);
          dc->EEContrib().SetPreTaxPercent(3);
        }
      }
      return plan;
    });
    CurrentSchemaFixture::SetUp();
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    FreeConfig();
    GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, PAYCHECKVALUE, "
         "PAYPERYEAR, PENSIONPLAN_ID, ENTEREDPLANDATE) values (10, 1, 0, '1975-05-10', 65, 12, 4000, 26, 901, "
         "'2000-01-01')");
  }
  void TearDown() override {
    SetDebugMode(false);
    Close();
    SetMasterDBAccess(nullptr);
    FreeConfig();
    SetPensionPlanLookup({});
    FreePensionPlanData();
    UnregisterBuiltInResource(kPensionDataResource);
    CurrentSchemaFixture::TearDown();
  }
  void Open() {
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    Calcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    TRetirePersonBase& client = Calcs->Client();
    client.SetDOB(EncodeDate(1975, 5, 10));
    client.SetRetireAgeInt(65);
    client.SetRetireMonth(12);
    Data = std::make_unique<TdmFedPenData>(Calcs.get(), true, FDB.get());
    Data->LoadClient();
    Page = std::make_unique<TframeFedClientPension>(nullptr, Calcs.get(), Data.get());
    // The library's example plans are not listed for advisers; the cash
    // account example is offered here.
    Page->dbicbPensionPlans()->addItem("Example Cash Accounts Plan", kCashPlan);
    Page->OnLoadPensionPlan = [this](TframeBaseAdvPension* aPage) {
      Calcs->Persons(csClient).SetPlanID(aPage->PensionPlanID());
    };
    Page->OnDataChanged = [this](TframeBaseAdvPension*, bool) { ++Changes; };
    Page->LoadData();
    Page->AssignCalcValues();
    Page->UpdateControls();
    Changes = 0;
  }
  void Close() {
    Page.reset();
    Data.reset();
    Calcs.reset();
    FreeMasterDM();
  }
  void Store(const std::string& aAssignments) {
    Close();
    Exec("update PERSONINFO set " + aAssignments + " where PERSON_ID=10");
    Open();
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  TDataSetField& Column(const char* aName) { return GetMasterDM().GetCSDataset(csClient).FieldByName(aName); }
  TRetirePerson& Person() { return dynamic_cast<TRetirePerson&>(Calcs->Client()); }
  TPlanDCEditors& DC() { return *Page->DCEditors(); }
  bool Shown(const char* aName) const { return Page->lctrlRetirePrompts()->findElement(aName)->isVisible(); }
  QString Caption(const char* aName) const { return Page->lctrlRetirePrompts()->findElement(aName)->caption(); }
  void ChooseMethod(QComboBox* aList, int aMethod) {
    const int index = aList->findData(aMethod);
    ASSERT_GE(index, 0) << aMethod;
    aList->setCurrentIndex(index);
    emit aList->activated(index);
  }

  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<TframeFedClientPension> Page;
  int Changes = 0;
};

TEST_F(PlanDCEditorsTest, APlanWithoutRothHidesTheRothColumnAndNeitherSavesNorAssignsIt) {
  Store("DCEEROTHELECTIVE=null, DCROTHBALANCE=null");
  EXPECT_TRUE(Shown("lgDCEditors"));
  EXPECT_TRUE(Shown("lgDCEEPreTaxContrib"));
  EXPECT_FALSE(Shown("lgDCRothAct"));
  // The plan's prompts stand at the end of its own group.
  EXPECT_EQ(Page->CustomPrompts()->HostItem()->parentGroup(), Page->Group("lgDCCustomPrompts"));
  DC().EditRothContrib()->SetPercentContrib(5);
  DC().RothBalance()->SetValue(Currency(9000));
  Page->AssignCalcValues();
  EXPECT_DOUBLE_EQ(Person().DCAct()->RothAct().ElectivePercent(), 0);
  Page->SaveData();
  EXPECT_TRUE(Column("DCEERothElective").IsNull());
  EXPECT_TRUE(Column("DCRothBalance").IsNull());
}

TEST_F(PlanDCEditorsTest, ARothPlanShowsBothColumnsAndAContributionReachesTheAccounts) {
  gShape.Roth = true;
  Store("DCEECONTRIBMETHOD_ID=0, DCEEELECTIVE=6, DCEEROTHCONTRIBMETHOD_ID=0, DCEEROTHELECTIVE=2");
  ASSERT_TRUE(Person().DCAct()->HasRothAct());
  EXPECT_TRUE(Shown("lgDCRothAct"));
  EXPECT_DOUBLE_EQ(DC().EditPreTaxContrib()->GetPercentContrib(), 6);
  EXPECT_DOUBLE_EQ(Person().DCAct()->ElectivePercent(), 6);
  EXPECT_DOUBLE_EQ(Person().DCAct()->RothAct().ElectivePercent(), 2);
  DC().EditRothContrib()->SetPercentContrib(3.5);
  Page->AssignCalcValues();
  EXPECT_DOUBLE_EQ(Person().DCAct()->RothAct().ElectivePercent(), 3.5);
  Page->SaveData();
  EXPECT_DOUBLE_EQ(Column("DCEERothElective").AsFloat(), 3.5);
}

TEST_F(PlanDCEditorsTest, ProfitSharingClassMatchesWithoutCaseElseTakesTheLowestRate) {
  gShape.Classes = true;
  Store("PROFITSHARINGCLASSTSA='b'");
  ASSERT_TRUE(Shown("liDCEEProfitSharingClass"));
  EXPECT_EQ(DC().ProfitSharingClass()->currentText(), "B");
  EXPECT_EQ(Column("ProfitSharingClassTSA").AsString(), "b");  // a match is not rewritten
  Store("PROFITSHARINGCLASSTSA='Executive'");
  EXPECT_EQ(DC().ProfitSharingClass()->currentText(), "B");
  EXPECT_EQ(Column("ProfitSharingClassTSA").AsString(), "B");
  EXPECT_EQ(Person().DCAct()->ProfitSharingClass(), "B");
}

TEST_F(PlanDCEditorsTest, AMandatoryContributionShowsItsNote) {
  gShape.Mandatory = true;
  Open();
  ASSERT_TRUE(Shown("lliDCEEMandatoryContrib"));
  EXPECT_EQ(Caption("lliDCEEMandatoryContrib"), "Note: Participant makes a mandatory contribution of 3% of gross pay.");
  EXPECT_EQ(Caption("lgDCEEPreTaxContrib"), "Elective Contributions");
}

TEST_F(PlanDCEditorsTest, MonthlyDollarsAreStoredInThePercentColumnAndClampedWhenSwitched) {
  Store("DCPAYOUTMETHOD_ID=8, DCPAYOUTPERCENT=1500");
  const TPlanPayoutSection& s = DC().PreTaxPayout();
  EXPECT_TRUE(Shown("liDCPreTaxPayoutDollar"));
  EXPECT_EQ(s.Dollar->Value(), 1500);
  s.Dollar->SetValue(1800);
  emit s.Dollar->exited();
  Page->SaveData();
  EXPECT_DOUBLE_EQ(Column("DCPayoutPercent").AsFloat(), 1800);
  ChooseMethod(s.Method, rpmPercentOfAct);
  EXPECT_TRUE(Shown("liDCPreTaxPayoutPercent"));
  EXPECT_EQ(s.Percent->Value(), 100);
}

TEST_F(PlanDCEditorsTest, ADefinedBenefitPlansSaveLeavesTheContributionColumnsAsStored) {
  Store("PENSIONPLAN_ID=900, DCPAYOUTPERCENT=1500, DCMAXCONTRIBPERCENTPERTAX=null, DCPAYOUTMETHOD_ID=7");
  ASSERT_FALSE(Shown("lgDCEditors"));
  Page->SaveData();
  EXPECT_DOUBLE_EQ(Column("DCPayoutPercent").AsFloat(), 1500);
  EXPECT_TRUE(Column("DCMaxContribPercentPerTax").IsNull());
  EXPECT_EQ(Column("DCPayoutMethod_ID").AsInteger(), 7);
}

TEST_F(PlanDCEditorsTest, PayoutTableClampsAndCaptions) {
  Store("DCPAYOUTMETHOD_ID=10, DCPRETAXTIMEHORIZON_ID=2, DCPRETAXASSETALLOC_ID=1, DCPAYOUTPERCENT=8");
  const TPlanPayoutSection& s = DC().PreTaxPayout();
  EXPECT_EQ(s.Percent->Value(), 5.8);
  EXPECT_FALSE(Shown("lgDCPreTaxMarketResponseNote"));
  Store("DCPAYOUTMETHOD_ID=2, DCPAYOUTRATE=60");
  ChooseMethod(DC().PreTaxPayout().Method, rpmAnnuitize);
  EXPECT_EQ(DC().PreTaxPayout().Rate->Value(), 50);
  EXPECT_EQ(Caption("liDCPreTaxPayoutROR"), "Annuity Rate");
  // A client without spouse never sees the annuity reduction.
  EXPECT_FALSE(Shown("liDCPreTaxAnnuityReduceMethod"));
}

TEST_F(PlanDCEditorsTest, AStoredMethodNoLongerOfferedIsReplacedAndWrittenBack) {
  Store("DCPAYOUTMETHOD_ID=7");
  const int method = DC().PreTaxPayout().Method->currentData().toInt();
  EXPECT_NE(method, rpmTSPAnnuity);
  EXPECT_EQ(Column("DCPayoutMethod_ID").AsInteger(), method);
  EXPECT_EQ(Person().DCAct()->StoredPayoutMethod(), method);
}

TEST_F(PlanDCEditorsTest, DistributionStartDatesBeforeTodayAreRefused) {
  Open();
  const kui::DateEdit* date = DC().PreTaxPayout().StartDate;
  ASSERT_TRUE(date->Properties().MinDate.has_value());
  EXPECT_EQ(*date->Properties().MinDate, Date());
  EXPECT_EQ(*date->Properties().MaxDate, EncodeDate(2040 + 50, 12, 31));
}

TEST_F(PlanDCEditorsTest, WithoutTheDebugSwitchNoProjectedBalanceShows) {
  Open();
  EXPECT_FALSE(Shown("lgDCPreTaxRetireBalance"));
  EXPECT_FALSE(Shown("lgDCRothRetireBalance"));
}

TEST_F(PlanDCEditorsTest, WithTheDebugSwitchTheButtonOpensTheAccumulationGrids) {
  SetDebugMode(true);
  gShape.Roth = true;
  Open();
  ASSERT_TRUE(Shown("lgDCPreTaxRetireBalance"));
  ASSERT_TRUE(Shown("liDCPreTaxRetireBalanceBtn"));
  DC().RetireBalanceButton()->click();
  TfrmActAccumGrid* grid = DC().AccumGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->Accounts().size(), 2u);
  EXPECT_EQ(grid->Accounts()[0], Person().DCAct());
  EXPECT_EQ(grid->Accounts()[1], &Person().DCAct()->RothAct());
  EXPECT_FALSE(Shown("liDCPreTaxRetireBalanceBtn"));
  // A recalculation restarts the refresh; its end shows the balance.
  Page->AssignCalcValues();
  EXPECT_EQ(Page->lctrlRetirePrompts()->item("lliDCPreTaxRetireBalance")->caption(), "-");
  EXPECT_TRUE(DC().tmrUpdateCalcs()->isActive());
  DC().UpdateProjectedBalances();
  EXPECT_NE(Page->lctrlRetirePrompts()->item("lliDCPreTaxRetireBalance")->caption(), "-");
  grid->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(DC().AccumGrid(), nullptr);
  EXPECT_TRUE(Shown("liDCPreTaxRetireBalanceBtn"));
}

TEST_F(PlanDCEditorsTest, CashBalanceUsedForIncomeIsLoadedAssignedAndSaved) {
  Store("PENSIONPLAN_ID=905, DBCASHACTASINCOME='T'");
  TDBAccount* db = Person().DBAct();
  ASSERT_NE(db, nullptr);
  ASSERT_TRUE(Shown("lgDBRetireDist"));
  EXPECT_TRUE(Page->lctrlRetirePrompts()->item("chkDBUseCashBalancesAsIncome")->isChecked());
  int active = 0;
  for (TDBCashAccount* c : db->CashActs())
    if (c->Active()) {
      ++active;
      EXPECT_TRUE(c->UseForRetireIncome()) << c->Name();
    }
  EXPECT_EQ(active, 2);
  EXPECT_TRUE(db->CashAct().UseForRetireIncome());
  EXPECT_EQ(DC().CashBalanceLines(), 2);
  EXPECT_TRUE(Shown("lliDBRetireBalancesCaption"));
  EXPECT_EQ(Caption("lliDBRetireBalancesCaption"), "Projected Balances at Retirement");

  Page->lctrlRetirePrompts()->item("chkDBUseCashBalancesAsIncome")->setChecked(false);
  Page->SaveData();
  EXPECT_EQ(Column("DBCashActAsIncome").AsString(), "F");
}

// ---- the configuration-question menu (the generic defined-benefit plan 900
// asks "Elect the COLA", a yes/no entry, "Survivor Coverage", a choice, and
// "Defer the benefit to age 62?", another yes/no entry; the generic
// defined-contribution plan 901 asks "Contribute the Maximum") ----

using PlanQuestionsMenuTest = PlanDCEditorsTest;
constexpr int kQuestionsPlan = 900;

QMenu* SubmenuOf(QMenu& aMenu) {
  for (QAction* a : aMenu.actions())
    if (a->menu()) return a->menu();
  return nullptr;
}
QAction* Answer(QMenu& aSubmenu, int aAnswerID) {
  for (QAction* a : aSubmenu.actions())
    if (a->data().toInt() == aAnswerID) return a;
  return nullptr;
}

TEST_F(PlanQuestionsMenuTest, APlanWithoutQuestionsHidesTheButton) {
  Store("PENSIONPLAN_ID=156");
  EXPECT_FALSE(Page->QuestionsMenu()->ButtonShown());
  // The generic defined-contribution plan asks one yes/no question.
  Store("PENSIONPLAN_ID=901");
  ASSERT_TRUE(Page->QuestionsMenu()->ButtonShown());
  ASSERT_EQ(Page->QuestionsMenu()->pumConfigQuestions()->actions().size(), 1);
  EXPECT_EQ(Page->QuestionsMenu()->pumConfigQuestions()->actions()[0]->text(), "Contribute the Maximum");
  EXPECT_TRUE(Page->QuestionsMenu()->pumConfigQuestions()->actions()[0]->isCheckable());
  Store("PENSIONPLAN_ID=900");
  ASSERT_TRUE(Page->QuestionsMenu()->ButtonShown());
  QMenu& menu = *Page->QuestionsMenu()->pumConfigQuestions();
  ASSERT_EQ(menu.actions().size(), 3);
  EXPECT_EQ(menu.actions()[0]->text(), "Elect the COLA");
  EXPECT_TRUE(menu.actions()[0]->isCheckable());
  EXPECT_EQ(menu.actions()[2]->text(), "Defer the benefit to age 62?");
  EXPECT_TRUE(menu.actions()[2]->isCheckable());
  ASSERT_NE(SubmenuOf(menu), nullptr);
  EXPECT_EQ(SubmenuOf(menu)->actions().size(), 3);
}

TEST_F(PlanQuestionsMenuTest, TheDefaultAnswerOfAnUnansweredChoiceStoresNothing) {
  Store("PENSIONPLAN_ID=900, PENSIONCUSTOMDATA=null");
  QMenu* sub = SubmenuOf(*Page->QuestionsMenu()->pumConfigQuestions());
  ASSERT_NE(sub, nullptr);
  TPensionAccount* act = Person().Pension();
  Answer(*sub, 1)->trigger();
  const TCustomQuestionAnswerValue* value = act->Custom().Answers().GetByQuestionID(2);
  EXPECT_TRUE(!value || value->AnswerID() == 1);
  EXPECT_EQ(Changes, 0);
  TMemIniFile ini;
  Page->QuestionsMenu()->SaveConfigQuestions(ini);
  EXPECT_FALSE(ini.SectionExists("PensionQuestions_900") && ini.ValueExists("PensionQuestions_900", "2"));
  // Another answer is taken and marks the page changed.
  Answer(*sub, 3)->trigger();
  ASSERT_NE(act->Custom().Answers().GetByQuestionID(2), nullptr);
  EXPECT_EQ(act->Custom().Answers().GetByQuestionID(2)->AnswerID(), 3);
  EXPECT_GT(Changes, 0);
}

TEST_F(PlanQuestionsMenuTest, AStoredAnswerThatIsNoIDShowsTheDefault) {
  Store("PENSIONPLAN_ID=900, PENSIONCUSTOMDATA='[PensionQuestions_900]\r\n2=abc\r\n'");
  TPlanQuestionsMenu& menu = *Page->QuestionsMenu();
  QMenu* sub = SubmenuOf(*menu.pumConfigQuestions());
  ASSERT_NE(sub, nullptr);
  menu.PrepareForPopup();
  EXPECT_TRUE(Answer(*sub, 1)->isChecked());
  EXPECT_FALSE(Answer(*sub, 3)->isChecked());
}

TEST_F(PlanQuestionsMenuTest, ASaveWritesOnlyAnswersThatDifferAndNoneForARemovedQuestion) {
  Store("PENSIONPLAN_ID=900, PENSIONCUSTOMDATA='[PensionQuestions_900]\r\n2=3\r\n'");
  TPensionAccount* act = Person().Pension();
  ASSERT_NE(act->Custom().Answers().GetByQuestionID(2), nullptr);
  EXPECT_EQ(act->Custom().Answers().GetByQuestionID(2)->AnswerID(), 3);
  // An answer whose question the plan no longer asks.
  TPromptConfigQuestionDef removed;
  removed.SetQuestionID(9);
  removed.Answers().Add(1, "A", "", "", true);
  removed.Answers().Add(2, "B", "", "", false);
  act->Custom().Answers().Add(&removed)->SetAnswerID(2);
  TMemIniFile ini;
  Page->QuestionsMenu()->SaveConfigQuestions(ini);
  EXPECT_EQ(ini.ReadString("PensionQuestions_900", "2", ""), "3");
  EXPECT_EQ(ini.ReadString("PensionQuestions_900", "1", "none"), "none");
  EXPECT_EQ(ini.ReadString("PensionQuestions_900", "9", "none"), "none");
  act->Custom().Answers().Delete(act->Custom().Answers().IndexOf(act->Custom().Answers().GetByQuestionID(9)));
}

}  // namespace
}  // namespace kivu::test
