// The federal part of the retirement plan page and its windows, offscreen
// over a copy of a current-schema client database and the built-in federal
// plans: the lists, the hourly-rate estimate, and the deposit, CSRS offset
// and unused sick leave windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "engine/retire_calcs.h"
#include "gap/input/pages/fed_deposit_dialogs.h"
#include "gap/input/pages/fed_offset_dialogs.h"
#include "gap/input/pages/fed_plan_page_groups.h"
#include "gap/input/pages/retirement_plan_page.h"
#include "gap_core/register_gap_settings.h"
#include "gap_core/settings/pension_config.h"
#include "pension/federal/fed_deposit.h"
#include "pension/federal_account.h"
#include "pension/pension_plan_source.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "bindings/program_script_libraries.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "shared/rtl/format.h"
#include "shared/test_dates.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"

namespace kivu::test {
namespace {

class FedPlanPageTest : public CurrentSchemaFixture {
protected:
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }
  void SetUp() override {
    RegisterBuiltInPlanData();
    PensionManager().Disconnect();
    FreePensionPlanData();
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) { return PensionPlanData().LoadPensionPlanData(aPlanID); });
    CurrentSchemaFixture::SetUp();
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    FreeConfig();
    GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    // Born 10 May 1970, retiring at the end of 2030, in service since 1995.
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, PAYPERYEAR, "
         "PAYCHECKVALUE, PENSIONPLAN_ID, ENTEREDPLANDATE) values (10, 1, 0, '1970-05-10', 60, 12, 26, 2080, 440, "
         "'1995-01-01')");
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
  void Open(const std::string& aAssignments = "") {
    Close();
    if (!aAssignments.empty()) Exec("update PERSONINFO set " + aAssignments + " where PERSON_ID=10");
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    Calcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    // The person page gives the person these.
    Calcs->Client().SetDOB(D(1970, 5, 10));
    Calcs->Client().SetRetireAgeInt(60);
    Calcs->Client().SetRetireMonth(12);
    Data = std::make_unique<TdmFedPenData>(Calcs.get(), true, FDB.get());
    Data->LoadClient();
    Page = std::make_unique<TframeFedClientPension>(nullptr, Calcs.get(), Data.get());
    Page->OnLoadPensionPlan = [this](TframeBaseAdvPension* aPage) {
      Calcs->Persons(csClient).SetPlanID(aPage->PensionPlanID());
    };
    Page->LoadData();
    Page->AssignCalcValues();
    Page->UpdateControls();
  }
  void Close() {
    Page.reset();
    Data.reset();
    Calcs.reset();
    FreeMasterDM();
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  TDataSetField& Column(const char* aName) { return GetMasterDM().GetCSDataset(csClient).FieldByName(aName); }
  TRetirePerson& Person() { return dynamic_cast<TRetirePerson&>(Calcs->Client()); }
  TFederalAccount* Federal() { return dynamic_cast<TFederalAccount*>(Person().Pension()); }
  TFedPlanPageGroups& Fed() { return *Page->FedGroups(); }
  bool Shown(const char* aName) const { return Page->lctrlRetirePrompts()->findElement(aName)->isShownInLayout(); }
  static std::vector<std::string> Items(const QComboBox* aList) {
    std::vector<std::string> items;
    for (int i = 0; i < aList->count(); ++i) items.push_back(aList->itemText(i).toStdString());
    return items;
  }
  static void Choose(QComboBox* aList, int aValue) {
    const int index = aList->findData(aValue);
    ASSERT_GE(index, 0);
    aList->setCurrentIndex(index);
    emit aList->activated(index);
  }
  // Types into the editor and leaves it; false when the editor refused the entry.
  static bool Type(kui::ValueEdit* aEditor, const std::string& aText) {
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QCoreApplication::sendEvent(aEditor, &in);
    aEditor->setText(QString::fromStdString(aText));
    emit aEditor->textEdited(aEditor->text());
    const bool accepted = aEditor->PostEditValue();
    QCoreApplication::sendEvent(aEditor, &out);
    return accepted;
  }

  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<TframeFedClientPension> Page;
};

TEST_F(FedPlanPageTest, ARegularEmployeeLosesMandatoryAndStoresRegular) {
  Open("FEDEMPLOYEETYPE_ID=0, FEDRETIREMENTTYPE_ID=3");
  EXPECT_TRUE(Shown("lgFederal"));
  EXPECT_EQ(Items(Fed().dbicbFedRetireType()).size(), 3u);
  EXPECT_EQ(Fed().dbicbFedRetireType()->currentData().toInt(), 0);
  EXPECT_EQ(Column("FEDRETIREMENTTYPE_ID").AsInteger(), 0);
  EXPECT_EQ(Federal()->RetireType(), frtRegular);

  Choose(Fed().dbicbFedEmpType(), fetLawEnforecement);
  const std::vector<std::string> items = Items(Fed().dbicbFedRetireType());
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[3], "Mandatory");
  EXPECT_EQ(Federal()->EEType(), fetLawEnforecement);
}

TEST_F(FedPlanPageTest, GroupsByPlanAndEmploymentType) {
  Open("FEDEMPLOYEETYPE_ID=3");
  EXPECT_TRUE(Shown("lgFERSTransfer"));
  EXPECT_TRUE(Shown("lgFERSSupplement"));
  EXPECT_FALSE(Shown("dbchkSS40Quarters"));
  EXPECT_TRUE(Shown("lgATCVision100"));
  EXPECT_FALSE(Shown("liFedCSRSOffsetValue"));
  EXPECT_TRUE(Shown("liFedDeposit"));
  Open("FEDEMPLOYEETYPE_ID=0, PENSIONPLAN_ID=441");
  EXPECT_FALSE(Shown("lgFERSTransfer"));
  EXPECT_TRUE(Shown("dbchkSS40Quarters"));
  EXPECT_FALSE(Shown("lgATCVision100"));
  EXPECT_TRUE(Shown("liFedCSRSOffsetValue"));
}

TEST_F(FedPlanPageTest, TheHourlyRateIsTheAccountsEstimateUntilEnteredByHand) {
  Open("INCLUDEFEDANNUALLEAVE='T', FEDANNUALLEAVEHOURRATEMETHOD=0");
  // The person page gives the person the pay.
  Person().SetPayPerYear(26);
  Person().SetPayrollIncome(Currency(2080));
  Page->AssignCalcValues();
  // 26 paychecks of $2,080.00 over the 2,087-hour work year.
  EXPECT_EQ(Fed().HourlyRateEstimate()->text(), "$25.91  ");
  EXPECT_FALSE(Fed().HourlyRateEstimate()->isHidden());
  EXPECT_TRUE(Fed().dbcurAnnualLeaveHourlyRate()->isHidden());

  QAction* manual = Fed().HourlyRateMenu()->actions().at(1);
  ASSERT_EQ(manual->text(), "Manually Enter Value");
  manual->trigger();
  EXPECT_FALSE(Fed().dbcurAnnualLeaveHourlyRate()->isHidden());
  ASSERT_TRUE(Type(Fed().dbcurAnnualLeaveHourlyRate(), "31.25"));
  EXPECT_EQ(Federal()->AnnualLeave().CurrHourlyRate(), Currency(31.25));
  Page->SaveData();
  EXPECT_EQ(Column("FedAnnualLeaveHourRateMethod").AsInteger(), 1);
  EXPECT_DOUBLE_EQ(Column("FedAnnualLeaveHourRate").AsFloat(), 31.25);
}

TEST_F(FedPlanPageTest, TheDepositWindowOfAFERSAccount) {
  Open();
  Fed().OpenDeposit(false);
  TfrmFedBaseDeposit* w = Fed().DepositWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "FERS Deposit");
  ASSERT_FALSE(w->Notes().empty());
  EXPECT_EQ(w->Notes()[0]->text(), "A deposit made on or after January 1, 1989 is not allowed and will not be credited.");

  // Service dates outside 1970 to 1988 are refused.
  EXPECT_FALSE(Type(w->StartDate(), DateToStr(D(1969, 12, 31))));
  EXPECT_FALSE(Type(w->EndDate(), DateToStr(D(1989, 1, 1))));
  EXPECT_FALSE(w->StartDate()->Value());

  w->ActiveBox()->setChecked(true);
  ASSERT_TRUE(Type(w->StartDate(), DateToStr(D(1986, 1, 1))));
  ASSERT_TRUE(Type(w->EndDate(), DateToStr(D(1985, 1, 1))));
  EXPECT_FALSE(w->ErrorGroup()->isHidden());
  for (QLabel* l : w->ResultLabels()) EXPECT_EQ(l->text(), "N/A");
  EXPECT_EQ(Federal()->Deposit().CalcMode(), fdcmNormal);

  ASSERT_TRUE(Type(w->EndDate(), DateToStr(D(1987, 12, 31))));
  EXPECT_TRUE(w->ErrorGroup()->isHidden()) << w->ErrorText()->text().toStdString();
  EXPECT_EQ(w->ResultLabels()[1]->text(), "2y 0m 0d");
  EXPECT_FALSE(w->InterestGroup()->isHidden());
  w->MadeBox()->setChecked(true);
  EXPECT_TRUE(w->InterestGroup()->isHidden());
  EXPECT_EQ(Federal()->Deposit().CalcMode(), fdcmNormal);

  w->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(Fed().ServiceValue("Deposit")->text(), "2y 0m 0d");
  EXPECT_EQ(Column("FedDepositActive").AsString(), "T");
  EXPECT_EQ(Column("FedDepositMade").AsString(), "T");
}

TEST_F(FedPlanPageTest, ADepositWindowWithoutAFederalAccountClosesAndLeavesTheRowAlone) {
  Open("FEDDEPOSITACTIVE='T', FEDDEPOSITSTARTDATE='1980-01-01'");
  Fed().OpenDeposit(false);
  TfrmFedBaseDeposit* w = Fed().DepositWindow();
  ASSERT_NE(w, nullptr);
  w->close();
  QCoreApplication::processEvents();
  // The person leaves the federal plan; the window opened again closes at once.
  Person().SetPlanID(901);
  w->DoShow();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(Column("FedDepositActive").AsString(), "T");
  EXPECT_EQ(Column("FedDepositStartDate").AsDateTime(), D(1980, 1, 1));
}

TEST_F(FedPlanPageTest, TheRedepositWindowTitleAndNotes) {
  Open("PENSIONPLAN_ID=439");
  Fed().OpenDeposit(true);
  TfrmFedBaseDeposit* w = Fed().RedepositWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "CSRS Redeposit");
  EXPECT_EQ(w->ActiveBox()->text(), "CSRS Participant Has Taken Distribution on Prior Deposits");
  ASSERT_EQ(w->Notes().size(), 3u);
}

TEST_F(FedPlanPageTest, TheCSRSOffsetWindowByPlan) {
  Open("PENSIONPLAN_ID=439");
  Fed().OpenCSRSOffset();
  TfrmCSRSOffsetCalc* w = Fed().CSRSOffsetWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->OffsetValue()->text(), "N/A");
  EXPECT_EQ(w->Method1()->text(), "N/A");
  w->close();

  // Retiring at the end of 2030: offset service from the end of 2020 is ten years.
  Open("PENSIONPLAN_ID=441, CSRSOFFSETDATE=" + std::to_string(static_cast<int>(D(2020, 12, 31))) +
       ", CSRSOFFSET62SS=1200, CSRSOFFSET62OFFSETSS=900");
  Fed().OpenCSRSOffset();
  w = Fed().CSRSOffsetWindow();
  EXPECT_EQ(w->Years()->text(), "10");
  EXPECT_EQ(w->Method1()->text(), "$300");
  EXPECT_EQ(w->Method2()->text(), "$300");
  EXPECT_EQ(w->OffsetValue()->text(), "$300");
  EXPECT_EQ(Fed().ServiceValue("CSRSOffset")->text(), "$300");
  // The date editor takes the date of employment to today.
  EXPECT_EQ(w->OffsetDate()->Properties().MinDate, D(1995, 1, 1));
  EXPECT_FALSE(Type(w->OffsetDate(), DateToStr(D(1994, 12, 31))));
}

TEST_F(FedPlanPageTest, TheSickLeaveWindowHidesThePostalItemForFERS) {
  Open("CSRSSICKACCUMHOURS=441, CSRSSICKHOURSPERWEEK=0");
  Fed().OpenSickLeave();
  TFederalAddFundsQuickCalc* w = Fed().SickLeaveWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->VAorPostalWorker()->isHidden());
  EXPECT_EQ(w->Result(3)->text(), "2,087");
  EXPECT_EQ(w->Result(4)->text(), "2 Months 16 Days");
  EXPECT_EQ(w->HoursPerPeriod()->Properties().MaxValue, 4);
  w->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(Fed().ServiceValue("SickLeave")->text(), "2m 16d");

  Open("PENSIONPLAN_ID=439");
  Fed().OpenSickLeave();
  EXPECT_FALSE(Fed().SickLeaveWindow()->VAorPostalWorker()->isHidden());
}

TEST_F(FedPlanPageTest, TheOptionsTableFillsOnTheActivePageAndPutsThePersonBack) {
  Open("FEDDISTSTARTMETHOD_ID=2, FEDDISTSTARTAGE=65");
  // A stored start age above 62 is lowered to 62.
  EXPECT_EQ(Fed().dbcurFedRetireDistStartAge()->Value(), 62);
  QTableWidget* table = Fed().RetireOptions();
  EXPECT_EQ(table->item(0, 0)->text(), "Not Assigned");
  Page->OnGetIsActivePage = [](TframeBaseAdvPension*, bool& aActive) { aActive = true; };
  Page->AssignCalcValues();
  EXPECT_EQ(table->item(0, 0)->text(), "60y 7m");
  EXPECT_EQ(table->item(1, 0)->text().toStdString(), DateToStr(D(2030, 12, 31)));
  EXPECT_NE(table->item(1, 1)->text(), "N/A");
  EXPECT_EQ(table->item(7, 1)->text(), "N/A");
  EXPECT_TRUE(Fed().dbcurFedRetireDistStartAge()->isEnabled());
  EXPECT_EQ(Person().RetireAgeInt(), 60);
  EXPECT_EQ(Person().RetireMonth(), 12);
  EXPECT_EQ(Federal()->DistStartMethod(), fdsmSpecificAge);
  EXPECT_FALSE(Federal()->CalcingRetireOptions());
  // The account takes the age at the end of the month the person turns 62.
  EXPECT_NEAR(Federal()->DistStartAge(), 62 + 20 / 360.0, 1e-6);
}

TEST_F(FedPlanPageTest, ATransferWithoutADateIsADataErrorOfTheTransferEditor) {
  Open("FEDTRANSFER_ID=1, FEDTRANSFERDATE=null");
  Page->ClearDataErrors();
  bool found = false;
  for (int i = 0; i < Page->ErrorMsgs().Count(); ++i)
    found = found || Page->ErrorMsgs().Items(i)->Description() == "No date entered for the FERS Transfer Date.";
  EXPECT_TRUE(found);
  EXPECT_TRUE(Fed().dbdteFERSTransfer()->isEnabled());
  Open("FEDTRANSFER_ID=0, FEDTRANSFERDATE=null");
  Page->ClearDataErrors();
  for (int i = 0; i < Page->ErrorMsgs().Count(); ++i)
    EXPECT_NE(Page->ErrorMsgs().Items(i)->Description(), "No date entered for the FERS Transfer Date.");
}

}  // namespace
}  // namespace kivu::test
