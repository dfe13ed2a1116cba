// The TSP input page over a copy of a current-schema client database and the
// built-in plan library: availability, what shows, the corrections of stored
// values and what reaches the person's TSP pair.
#include "gap/input/pages/tsp_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "engine/retire_calcs.h"
#include "gap_core/register_gap_settings.h"
#include "gap_core/settings/pension_config.h"
#include "pension/federal_account.h"
#include "pension/retire_person/retire_person.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "pension/pension_plan_source.h"
#include "bindings/program_script_libraries.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"

namespace kivu::test {
namespace {

class TSPPageTest : public CurrentSchemaFixture {
protected:
  static void SetUpTestSuite() {
    RegisterProgramScriptLibraries();
    RegisterTSPLifeCycleFunds();
  }
  void SetUp() override {
    RegisterBuiltInPlanData();
    PensionManager().Disconnect();
    FreePensionPlanData();
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) { return PensionPlanData().LoadPensionPlanData(aPlanID); });
    CurrentSchemaFixture::SetUp();
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    FreeConfig();
    Config = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, FIRSTNAME, DOB, RETIREAGE, RETIREMONTH, "
         "PENSIONPLAN_ID, ENTEREDPLANDATE, PAYPERYEAR, PAYCHECKVALUE) values (10, 1, 0, 'Ann', '1975-05-10', 62, 5, "
         "440, '2000-01-01', 26, 3000)");
  }
  void TearDown() override {
    Close();
    SetMasterDBAccess(nullptr);
    FreeConfig();
    SetPensionPlanLookup({});
    FreePensionPlanData();
    UnregisterBuiltInResource(kPensionDataResource);
    CurrentSchemaFixture::TearDown();
  }
  void Open(int aPlanID = 440, bool aDetail = false) {
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    Calcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    Calcs->Settings().SetTSPUseDetailMode(aDetail);
    TRetirePersonBase& client = Calcs->Client();
    client.SetDOB(EncodeDate(1975, 5, 10));
    client.SetRetireAgeInt(62);
    client.SetRetireMonth(5);
    client.SetPayPerYear(26);
    client.SetPayrollIncome(Currency(3000));
    client.SetPlanID(aPlanID);
    Data = std::make_unique<TdmFedPenData>(Calcs.get(), true, FDB.get());
    Data->LoadClient();
    Page = std::make_unique<TframeFedClientTSP>(nullptr, Calcs.get(), Data.get());
    Page->resize(1000, 900);
    Page->LoadData();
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
  TFederalAccount& Account() {
    return *dynamic_cast<TFederalAccount*>(dynamic_cast<TRetirePerson&>(Calcs->Client()).Pension());
  }
  bool HasMessage(const std::string& aPart) const {
    for (int i = 0; i < Page->ErrorMsgs().Count(); ++i)
      if (Page->ErrorMsgs().Items(i)->Description().find(aPart) != std::string::npos) return true;
    return false;
  }
  static void Type(kui::ValueEdit& aEditor, const QString& aText) {
    aEditor.setFocus();
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&aEditor, &in);
    aEditor.selectAll();
    for (const QChar ch : aText) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(&aEditor, &press);
    }
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&aEditor, &out);
    QCoreApplication::processEvents();
  }
  static void Choose(QComboBox& aList, int aValue) {
    const int index = aList.findData(aValue);
    ASSERT_GE(index, 0) << aValue;
    aList.setCurrentIndex(index);
    emit aList.activated(index);
  }

  TPensionConfig* Config = nullptr;
  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<TframeFedClientTSP> Page;
};

TEST_F(TSPPageTest, AvailabilityByPlanAndSpouse) {
  struct Case {
    int PlanID;
    bool Available;
  };
  Open();
  for (const Case& c : {Case{439, true}, Case{440, true}, Case{441, true}, Case{156, false}, Case{438, false},
                        Case{442, false}}) {
    Calcs->Client().SetPlanID(c.PlanID);
    EXPECT_EQ(TframeFedClientTSP::ClassPageAvailable(Calcs.get()), c.Available) << c.PlanID;
  }
  // The spouse page of a client without a spouse: unavailable, shown only
  // while the settings always show the TSP tab.
  ASSERT_FALSE(Calcs->HasSpouse());
  EXPECT_FALSE(TframeFedSposueTSP::ClassPageAvailable(Calcs.get()));
  Config->SetAlwaysShowTSPTab(true);
  EXPECT_TRUE(TframeFedSposueTSP::ClassPageVisible(Calcs.get()));
  Config->SetAlwaysShowTSPTab(false);
  EXPECT_FALSE(TframeFedSposueTSP::ClassPageVisible(Calcs.get()));
  Calcs->Client().SetPlanID(440);
  EXPECT_TRUE(TframeFedClientTSP::ClassPageVisible(Calcs.get()));
}

// The fund detail mode: the stored custom allocation of 60 % C and 40 % G
// reaches the accounts, and a model that names no fund leaves them without
// funds and says so.
TEST_F(TSPPageTest, InTheFundDetailModeTheStoredAllocationReachesTheAccount) {
  Exec("update PERSONINFO set FEDTSPBALANCE=100000, FEDTSPPERCENT=5, TSPCONTRIBMETHOD_ID=0, FEDTSPMODEL_ID=1 "
       "where PERSON_ID=10");
  Exec("insert into TSPALLOCINFO (TSPALLOC_ID, PERSON_ID, TSPTYPE_ID, ALLOCATION, BALANCE, RATE) "
       "values (501, 10, 0, 40, 40000, 2)");
  Exec("insert into TSPALLOCINFO (TSPALLOC_ID, PERSON_ID, TSPTYPE_ID, ALLOCATION, BALANCE, RATE) "
       "values (502, 10, 2, 60, 60000, 10)");
  Open(440, true);
  EXPECT_TRUE(Page->Shown(Page->dbicbFundMethods()));
  EXPECT_EQ(Page->dbicbFundMethods()->currentData().toInt(), 1);
  TTSPAccount& preTax = Account().TSPAct();
  ASSERT_NE(preTax.LifeCycleFund(), nullptr);
  EXPECT_TRUE(preTax.IsCustomAlloc());
  ASSERT_EQ(preTax.GFCSIFunds().Count(), 2);
  EXPECT_NEAR(preTax.GFCSIFunds().GetElectivePercent(tspC), 60, 1e-9);
  EXPECT_NEAR(preTax.GFCSIFunds().GetElectivePercent(tspG), 40, 1e-9);
  EXPECT_FALSE(HasMessage("TSP allocation model not selected."));
  const Currency mixed = preTax.RetireBalance();

  Close();
  Exec("update TSPALLOCINFO set ALLOCATION=100, BALANCE=100000 where TSPALLOC_ID=501");
  Exec("update TSPALLOCINFO set ALLOCATION=0, BALANCE=0 where TSPALLOC_ID=502");
  Open(440, true);
  EXPECT_NE(Account().TSPAct().RetireBalance(), mixed);

  Close();
  Exec("update PERSONINFO set FEDTSPMODEL_ID=null where PERSON_ID=10");
  Open(440, true);
  EXPECT_EQ(Account().TSPAct().LifeCycleFund(), nullptr);
  EXPECT_EQ(Account().TSPAct().GFCSIFunds().Count(), 0);
  EXPECT_TRUE(HasMessage("TSP allocation model not selected."));
}

// The fund detail mode puts the settings side by side and both distribution
// panels into "TSP Distribution Options"; the simple mode puts each panel back
// into its account's group.
TEST_F(TSPPageTest, TheFundDetailModeGathersTheDistributionPanels) {
  using Orientation = kui::LayoutGroup::Orientation;
  for (const bool detail : {true, false, true}) {
    Open(440, detail);
    kui::LayoutControl& layout = *Page->lcTSP();
    SCOPED_TRACE(detail);
    EXPECT_EQ(layout.group("lgTSPConfig")->orientation(), detail ? Orientation::Horizontal : Orientation::Vertical);
    EXPECT_EQ(layout.group("lgTSPDistributions")->isVisible(), detail);
    EXPECT_EQ(layout.group("lgPreTaxDist")->parentGroup()->name(), detail ? "lgTSPDistributions" : "lgPreTaxContrib");
    EXPECT_EQ(layout.group("lgRothDist")->parentGroup()->name(), detail ? "lgTSPDistributions" : "lgRothContrib");
    Close();
  }
}

// A mix holding L 2025, expired as L 2010 and L 2020 are: the move button and
// the error show, and the move sums the expired funds into "L Income", also
// when that row did not exist; a chosen L 2025 becomes "L Income".
TEST_F(TSPPageTest, ExpiredLifeCycleFundsMoveToLIncome) {
  Exec("update PERSONINFO set FEDTSPBALANCE=100000, FEDTSPPERCENT=5, TSPCONTRIBMETHOD_ID=0, FEDTSPMODEL_ID=2 "
       "where PERSON_ID=10");
  Exec("insert into TSPCUSTOMALLOCINFO (TSPCUSTOMALLOC_ID, PERSON_ID, LIFECYCLE_ID, ALLOCATION, BALANCE) "
       "values (601, 10, 2025, 30, 1000)");
  Exec("insert into TSPCUSTOMALLOCINFO (TSPCUSTOMALLOC_ID, PERSON_ID, LIFECYCLE_ID, ALLOCATION, BALANCE) "
       "values (602, 10, 2020, 20, 500)");
  Exec("insert into TSPCUSTOMALLOCINFO (TSPCUSTOMALLOC_ID, PERSON_ID, LIFECYCLE_ID, ALLOCATION, BALANCE) "
       "values (603, 10, 2050, 50, 2000)");
  Open(440, true);
  ASSERT_TRUE(Account().TSPAct().IsMixedAlloc());
  EXPECT_TRUE(Page->HasExpiredLifeCycleFunds());
  EXPECT_TRUE(Page->Shown(Page->btnMoveExpiredLifeCycleFunds()));
  EXPECT_TRUE(HasMessage("should be transferred to \"L Income\""));
  Page->btnMoveExpiredLifeCycleFunds()->click();
  EXPECT_FALSE(Page->HasExpiredLifeCycleFunds());
  EXPECT_FALSE(HasMessage("should be transferred"));
  const TTSPMixedAlloc* income = nullptr;
  for (const TTSPMixedAlloc* a : Account().TSPAct().MixedAllocs()) {
    ASSERT_NE(a->Fund(), nullptr);
    EXPECT_FALSE(a->Fund()->HasExpired()) << a->Fund()->Name();
    if (a->Fund()->ID() == 3) income = a;
  }
  ASSERT_NE(income, nullptr);
  EXPECT_EQ(income->Balance(), Currency(1500));
  EXPECT_EQ(income->Contrib(), Currency(50));

  Close();
  Exec("update PERSONINFO set FEDTSPMODEL_ID=2025 where PERSON_ID=10");
  Open(440, true);
  EXPECT_TRUE(Page->Shown(Page->btnMoveExpiredLifeCycleFunds()));
  Page->btnMoveExpiredLifeCycleFunds()->click();
  ASSERT_NE(Account().TSPAct().LifeCycleFund(), nullptr);
  EXPECT_EQ(Account().TSPAct().LifeCycleFund()->ID(), 3);
  EXPECT_EQ(Column("FEDTSPMODEL_ID").AsInteger(), 3);
}

TEST_F(TSPPageTest, TheStoredValuesReachTheAccountWithoutChangingTheRow) {
  Store("FEDTSPBALANCE=100000, FEDTSPPERCENT=5, TSPCONTRIBMETHOD_ID=0");
  EXPECT_EQ(Account().TSPAct().CurrBalance(), Currency(100000));
  EXPECT_GT(Account().TSPAct().RetireBalance(), Currency(100000));
  EXPECT_EQ(GetMasterDM().GetCSDataset(csClient).State(), TDataSetState::dsBrowse);
  EXPECT_FALSE(Page->DataChanged());
  // The matching note belongs to FERS alone.
  EXPECT_TRUE(Page->Element("lliTSPMatching")->isVisible());
  for (int plan : {439, 441}) {
    Close();
    Exec("update PERSONINFO set PENSIONPLAN_ID=" + std::to_string(plan) + " where PERSON_ID=10");
    Open(plan);
    EXPECT_FALSE(Page->Element("lliTSPMatching")->isVisible()) << plan;
    EXPECT_EQ(Account().TSPAct().CurrBalance(), Currency(100000)) << plan;
  }
}

TEST_F(TSPPageTest, TheContributionMethodDecidesWhichEditorsShow) {
  struct Case {
    int Method;
    bool Roth;
    bool Percent, Dollar, PercentOfMax;
  };
  for (const Case& c : {Case{0, false, true, false, false}, Case{1, false, false, true, false},
                        Case{2, false, false, false, false}, Case{2, true, false, false, true}}) {
    Store("TSPCONTRIBMETHOD_ID=" + std::to_string(c.Method) + ", FEDTSPUSEROTHACT='" + (c.Roth ? "T" : "F") + "'");
    EXPECT_EQ(Page->Shown(Page->PreTax().Percent), c.Percent) << c.Method << c.Roth;
    EXPECT_EQ(Page->Shown(Page->PreTax().Dollar), c.Dollar) << c.Method << c.Roth;
    EXPECT_EQ(Page->Shown(Page->dbspnPreTaxPercentOfMax()), c.PercentOfMax) << c.Method << c.Roth;
    EXPECT_EQ(Page->Element("lgRothContrib")->isVisible(), c.Roth) << c.Method << c.Roth;
    EXPECT_EQ(Account().TSPAct().PreTaxPercentOfMax(), c.Roth ? 0 : 100) << c.Method << c.Roth;
  }
}

TEST_F(TSPPageTest, AStoredPercentAboveTheCapReachesTheModelCorrectedAndTheRowOnlyOnSave) {
  Store("DCPAYOUTMETHOD_ID=10, DCPRETAXTIMEHORIZON_ID=2, DCPRETAXASSETALLOC_ID=1, DCPAYOUTPERCENT=8");
  EXPECT_DOUBLE_EQ(Account().TSPAct().PayoutPercent(), 5.8);
  EXPECT_TRUE(HasMessage("5.8"));
  EXPECT_DOUBLE_EQ(Column("DCPayoutPercent").AsFloat(), 8);
  EXPECT_EQ(GetMasterDM().GetCSDataset(csClient).State(), TDataSetState::dsBrowse);
  EXPECT_TRUE(Page->Shown(Page->PreTax().PayoutPercent));
  EXPECT_FALSE(Page->Element("lgPreTaxMarketResponseNote")->isVisible());
  Page->SaveData();
  EXPECT_DOUBLE_EQ(Column("DCPayoutPercent").AsFloat(), 5.8);
}

TEST_F(TSPPageTest, TwentyYearsWithOptionFourShowsTheNote) {
  Store("DCPAYOUTMETHOD_ID=10, DCPRETAXTIMEHORIZON_ID=0, DCPRETAXASSETALLOC_ID=2, DCPAYOUTPERCENT=3");
  EXPECT_TRUE(Page->Element("lgPreTaxMarketResponseNote")->isVisible());
  EXPECT_DOUBLE_EQ(*Page->PreTax().PayoutPercent->Properties().MaxValue, 9.9);
}

TEST_F(TSPPageTest, AnOutOfRangeTypedBalanceKeepsThePreviousValueAndTellsTheRange) {
  Store("FEDTSPBALANCE=25000");
  kui::CurrencyEdit& balance = *Page->PreTax().Balance;
  Type(balance, "2000000000");
  EXPECT_EQ(balance.Value(), std::optional<Currency>(Currency(25000)));
  EXPECT_FALSE(balance.ErrorHint().isEmpty());
  EXPECT_TRUE(balance.ErrorHint().contains("999,999,999")) << balance.ErrorHint().toStdString();
  EXPECT_DOUBLE_EQ(Column("FedTSPBalance").AsFloat(), 25000);
  Type(balance, "30000");
  EXPECT_DOUBLE_EQ(Column("FedTSPBalance").AsFloat(), 30000);
  EXPECT_EQ(Account().TSPAct().CurrBalance(), Currency(30000));
  EXPECT_TRUE(Page->DataChanged());
}

TEST_F(TSPPageTest, AnOtherSurvivorBornLastYearIsAccepted) {
  Store("DCPAYOUTMETHOD_ID=7, TSPPRETAXANNITY_ID=0");
  kui::DateEdit& dob = *Page->PreTax().AnnuityOtherDOB;
  const TDateTime child = EncodeDate(YearOf(Date()) - 1, 3, 1);
  Type(dob, QString::fromStdString(DateToStr(child)));
  EXPECT_EQ(dob.Value(), std::optional<TDateTime>(child));
  EXPECT_TRUE(dob.ErrorHint().isEmpty()) << dob.ErrorHint().toStdString();
}

TEST_F(TSPPageTest, ChoosingTheStartAgeStoresTheDefaultAndTheModelGetsIt) {
  Store("DCPAYOUTMETHOD_ID=2");
  Choose(*Page->PreTax().StartMethod, 2);
  // The retirement age (the end of the month of the 62nd birthday) plus 5.
  const double expected = Calcs->Client().RetireAgeDbl() + 5;
  EXPECT_NEAR(expected, 67.06, 0.01);
  EXPECT_DOUBLE_EQ(Column("DCDistStartValue").AsFloat(), expected);
  EXPECT_DOUBLE_EQ(Account().TSPAct().DistStartValue(), expected);
  EXPECT_TRUE(Page->Shown(Page->PreTax().StartValue));
}

TEST_F(TSPPageTest, TheLoanItemsFollowTheBoxAndTheRothAccount) {
  Store("HASTSPLOAN='F', FEDTSPUSEROTHACT='T'");
  EXPECT_FALSE(Page->Shown(Page->dbcurTSPLoanPayment()));
  Page->dbchkHasTSPLoan()->click();
  EXPECT_EQ(Column("HasTSPLoan").AsString(), "T");
  EXPECT_TRUE(Page->Shown(Page->dbcurTSPLoanPayment()));
  EXPECT_TRUE(Page->Shown(Page->dbspnTSPLoanNumPayments()));
  EXPECT_TRUE(Page->Shown(Page->dbcurTSPLoanPercentRoth()));
  // No payments yet: no loan for the projection.
  EXPECT_FALSE(Account().TSPAct().HasLoan());
  Page->dbchkIncludeRothAccount()->click();
  EXPECT_FALSE(Page->Shown(Page->dbcurTSPLoanPercentRoth()));
  EXPECT_FALSE(Page->Element("lgRothContrib")->isVisible());
}

TEST_F(TSPPageTest, TheAnnuityButtonStoresTheOptionTheWindowGives) {
  Store("DCPAYOUTMETHOD_ID=7, TSPPRETAXANNITY_ID=0");
  ASSERT_TRUE(Page->Shown(Page->PreTax().AnnuityID));
  // Nothing installed: the button changes nothing.
  Page->PreTax().AnnuityEdit->click();
  EXPECT_EQ(Column("TSPPreTaxAnnity_ID").AsInteger(), 0);
  TTSPActTaxType asked = tspattRoth;
  SetTSPAnnuityValuesWindow([&asked](TframeFedBaseTSP&, TTSPActTaxType aType, TClientSpouse) -> std::optional<int> {
    asked = aType;
    return tao2B;
  });
  Page->PreTax().AnnuityEdit->click();
  SetTSPAnnuityValuesWindow({});
  EXPECT_EQ(asked, tspattPreTax);
  EXPECT_EQ(Column("TSPPreTaxAnnity_ID").AsInteger(), tao2B);
  EXPECT_EQ(Account().TSPAct().AnnuityOption(), tao2B);
  EXPECT_EQ(Page->PreTax().AnnuityID->currentData().toInt(), tao2B);
}

}  // namespace
}  // namespace kivu::test
