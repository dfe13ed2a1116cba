// The DB Buyback Comparison page offscreen over a copy of a current-schema
// client database: the row a person's first visit makes, the payment method
// stored at once, values kept over closing and reopening, a stored choice
// the model does not know, and the report items per person.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "gap/results/buyback/db_yos_cost_dm.h"
#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/db_yos_cost_page.h"
#include "gap_core/results/pension_db_yos_cost.h"
#include "shared/duration_texts.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"

namespace kivu::test {
namespace {

constexpr const char* kNoMethod = "Enter a method for purchasing years-of-service (lump sum or monthly).";

class DBYOSCostPageTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    House = std::make_unique<DBOptionHousehold>();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, SPOUSENAME, ENCRYPTED) values (1, 'Ann', 'Test', "
         "'Bob', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH) values "
         "(10, 1, 0, '1966-05-10', 62, 5)");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH) values "
         "(11, 1, 1, '1967-01-20', 62, 1)");
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    Data = std::make_unique<TdmFedPenData>(nullptr, true, FDB.get());
    Data->LoadClient();
  }
  void TearDown() override {
    Close();
    House.reset();
    Data.reset();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  void Open(TClientSpouse aShown = csClient) {
    Owned = TfrmDBCalcDBYOSCost::Class().Create(nullptr, true, Data.get(), House->Calcs.get(), nullptr);
    Owned->SetSettingsIni(&Ini);
    Page = static_cast<TfrmDBCalcDBYOSCost*>(Owned.get());
    Page->AfterCreate();
    // As the Calculations page creates a result page.
    Page->SetWorkingWith(aShown);
    Page->LoadData();
    Page->UpdateDisplay(pasDisplay);
  }
  void Close() {
    if (Page) Page->SaveData();
    Owned.reset();
    Page = nullptr;
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  // A stored purchase, made before the window opens.
  void StoreRow(int aPersonID, const std::string& aValues) {
    Exec("insert into DBYOSCOSTINFO (PERSON_ID, YOSTOPURCHASE, ADDLIFEYEARS, PAYMENTMETHOD, LUMPSUMPAYMENT, "
         "LUMPSUMDATEMETHOD, LUMPSUMDATE, NUMMONTHS, MONTHLYPAYMENT, MONTHLYDATEMEHTOD, MONTHLYDATE) values (" +
         std::to_string(aPersonID) + ", " + aValues + ")");
  }
  void GiveSpouseThePlan() {
    TRetirePersonBase& bob = House->Calcs->Spouse();
    bob.SetDOE(EncodeDate(2000, 2, 1));
    bob.SetPlanID(kSurvivorOptionsPlan);
    ASSERT_EQ(bob.PlanType(), pptDB);
  }
  std::string Cell(const std::string& aSQL) { return CellText(aSQL); }
  std::vector<int> Groups() {
    std::vector<int> groups;
    TdmDBCalcDBYOSCost& dm = Page->DataModule();
    for (int i = 0; i < dm.PrintItems().Count(); ++i) {
      dm.plDBBuybackItems.SetRecordIndex(i);
      groups.push_back(static_cast<int>(dm.plDBBuybackItemsGetFieldValue("groupid").AsInteger()));
    }
    return groups;
  }
  std::string ItemValue(const std::string& aCaption) {
    const TDBBuyBackReportItems& items = Page->DataModule().PrintItems();
    for (int i = 0; i < items.Count(); ++i)
      if (items.Items(i).Caption() == aCaption) return items.Items(i).Value1();
    return "(none)";
  }

  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<DBOptionHousehold> House;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmDBCalcDBYOSCost* Page = nullptr;
};

TEST_F(DBYOSCostPageTest, AFirstVisitMakesTheRowWithItsDefaultsAndAsksForAMethod) {
  Open();
  EXPECT_EQ(Count("DBYOSCOSTINFO", "PERSON_ID = 10"), 1);
  // Bob has no defined-benefit plan: no row.
  EXPECT_EQ(Count("DBYOSCOSTINFO", "PERSON_ID = 11"), 0);
  EXPECT_EQ(Cell("select YOSTOPURCHASE from DBYOSCOSTINFO where PERSON_ID = 10"), "5");
  EXPECT_EQ(Cell("select LUMPSUMPAYMENT from DBYOSCOSTINFO where PERSON_ID = 10"), "10000");
  EXPECT_EQ(Cell("select NUMMONTHS from DBYOSCOSTINFO where PERSON_ID = 10"), "60");
  EXPECT_EQ(Cell("select MONTHLYPAYMENT from DBYOSCOSTINFO where PERSON_ID = 10"), "1000");
  EXPECT_EQ(Cell("select PAYMENTMETHOD from DBYOSCOSTINFO where PERSON_ID = 10"), "0");
  EXPECT_EQ(Cell("select ADDLIFEYEARS from DBYOSCOSTINFO where PERSON_ID = 10"), "0");
  EXPECT_EQ(Page->dbcurAddCreditingYOS()->Value(), std::optional<double>(5));
  EXPECT_EQ(Page->dbspnNumPayments()->Value(), std::optional<double>(60));
  EXPECT_FALSE(Page->lrbPaymentLumpSum()->isChecked());
  EXPECT_FALSE(Page->lrbPaymentMonthly()->isChecked());
  EXPECT_FALSE(Page->lgUnableToCalc()->isHidden());
  EXPECT_TRUE(Page->lgYOSCalc()->isHidden());
  EXPECT_EQ(Page->UnableText()->text().toStdString(), kNoMethod);
  EXPECT_FALSE(Page->ShowReport({"Gap_DBBuyBack"}));
}

TEST_F(DBYOSCostPageTest, MonthlyPaymentsAreStoredAtOnceAndWorked) {
  Open();
  Page->lrbPaymentMonthly()->click();
  TDBDataSet& row = Page->DataModule().dsqDBYOSCost();
  EXPECT_EQ(row.FieldByName("PAYMENTMETHOD").AsInteger(), 2);
  EXPECT_TRUE(Page->DataChanged());
  EXPECT_EQ(Page->UnableText()->text().toStdString(),
            "Select a method for determining when the monthly payments occur.");
  Page->dbicbMonthlyPaymentsOccur()->setCurrentIndex(1);  // "Start Today"
  EXPECT_EQ(row.FieldByName("MONTHLYDATEMEHTOD").AsInteger(), 1);
  EXPECT_FALSE(Page->lgYOSCalc()->isHidden());
  EXPECT_TRUE(Page->lgUnableToCalc()->isHidden());
  EXPECT_EQ(Page->lgYOSCalc()->currentIndex(), 0);
  const TPensionDBYOSRate& buy = Page->BuyBackCalc(csClient);
  ASSERT_TRUE(buy.AbleToCalculate());
  EXPECT_EQ(Page->ResultText(0, 3, 1).toStdString(),
            BuyBackRateText(buy.Current().CalcedRateOfReturn(), buy.Current().RateOfReturn()));
  EXPECT_EQ(Page->ResultText(1, 0, 2).toStdString(),
            Format("%.0m", {buy.Current().WithAddYOS().MonthlyIncomeAtRetirement() -
                            buy.Current().WithoutAddYOS().MonthlyIncomeAtRetirement()}));
  Page->SaveData();
  EXPECT_EQ(Cell("select PAYMENTMETHOD from DBYOSCOSTINFO where PERSON_ID = 10"), "2");
  EXPECT_EQ(Cell("select MONTHLYDATEMEHTOD from DBYOSCOSTINFO where PERSON_ID = 10"), "1");
}

TEST_F(DBYOSCostPageTest, ValuesSurviveClosingAndReopening) {
  Open();
  Page->lrbPaymentLumpSum()->click();
  Page->dbicbLumpSumPaymentOccur()->setCurrentIndex(2);  // "At Retirement"
  TDBDataSet& row = Page->DataModule().dsqDBYOSCost();
  if (row.State() == dsBrowse) row.Edit();
  row.FieldByName("YOSTOPURCHASE").SetAsFloat(3.25);
  row.FieldByName("LUMPSUMPAYMENT").SetAsFloat(25000);
  Close();
  EXPECT_EQ(Cell("select LUMPSUMPAYMENT from DBYOSCOSTINFO where PERSON_ID = 10"), "25000");
  Open();
  EXPECT_EQ(Count("DBYOSCOSTINFO", "PERSON_ID = 10"), 1);
  EXPECT_TRUE(Page->lrbPaymentLumpSum()->isChecked());
  EXPECT_EQ(Page->dbicbLumpSumPaymentOccur()->currentIndex(), 2);
  EXPECT_EQ(Page->dbcurAddCreditingYOS()->Value(), std::optional<double>(3.25));
  EXPECT_EQ(Page->dbcurLumpSumPayment()->Value(), std::optional<Currency>(Currency(25000)));
  EXPECT_TRUE(Page->BuyBackCalc(csClient).AbleToCalculate());
  EXPECT_EQ(Page->BuyBackCalc(csClient).AddCreditingYOS(), 3.25);
}

TEST_F(DBYOSCostPageTest, AStoredDateMethodThePageDoesNotKnowIsShownAndCanBeChosenAgain) {
  StoreRow(10, "5, 0, 2, 10000, 0, '2026-03-15', 60, 1000, 5, '2026-03-15'");
  Open();
  EXPECT_FALSE(Page->lgUnableToCalc()->isHidden());
  EXPECT_EQ(Page->UnableText()->text().toStdString(), "Invalid value for monthly payment date method: 5");
  // Nothing of it is offered or printed.
  EXPECT_FALSE(Page->ShowReport({"Gap_DBBuyBack"}));
  Page->BeforePrint(nullptr, nullptr);
  EXPECT_EQ(Page->DataModule().PrintItems().Count(), 0);
  EXPECT_EQ(Page->DataModule().plDBBuybackItems.RecordCount(), 0);
  Page->dbicbMonthlyPaymentsOccur()->setCurrentIndex(2);  // "End at Retirement"
  EXPECT_TRUE(Page->lgUnableToCalc()->isHidden());
  EXPECT_TRUE(Page->BuyBackCalc(csClient).AbleToCalculate());
}

TEST_F(DBYOSCostPageTest, APurchaseThatIsNeverRepaidShowsThatNoRateCanBeFound) {
  // Forty years off the life expectancy: it ends before any pension income.
  StoreRow(10, "2, -40, 1, 10000, 1, '2026-03-15', 60, 1000, 0, '2026-03-15'");
  Open();
  ASSERT_TRUE(Page->BuyBackCalc(csClient).AbleToCalculate());
  for (int column = 0; column < 3; ++column)
    EXPECT_EQ(Page->ResultText(0, 3, column).toStdString(), "(Can not calculate)") << column;
}

TEST_F(DBYOSCostPageTest, WithoutASpousePlanEveryItemIsTheClientsGroup) {
  StoreRow(10, "2, 0, 1, 10000, 1, '2026-03-15', 60, 1000, 0, '2026-03-15'");
  Open();
  ASSERT_TRUE(Page->ShowReport({"Gap_DBBuyBack"}));
  Page->BeforePrint(nullptr, nullptr);
  const TdmDBCalcDBYOSCost& dm = Page->DataModule();
  ASSERT_GT(dm.PrintItems().Count(), 0);
  EXPECT_EQ(dm.ClientGroupIdxEnd(), dm.PrintItems().Count() - 1);
  EXPECT_EQ(Groups(), std::vector<int>(static_cast<std::size_t>(dm.PrintItems().Count()), 0));
  EXPECT_EQ(dm.plDBBuybackItems.RecordCount(), dm.PrintItems().Count());
  EXPECT_EQ(dm.PrintItems().Items(0).RecType(), bbrtMemo);
  EXPECT_EQ(ItemValue("Person"), GetMasterDM().GetPersonName(csClient));
  EXPECT_EQ(ItemValue("Payment for Purchasing YOS"), "One Lump Sum Payment of $10,000 today (March, 2026).");
  EXPECT_EQ(ItemValue("Crediting Years of Service (YOS) to Purchase"), GetYearsDescription(2, false));
  EXPECT_TRUE(Page->BuyBackCalc(csClient).Active());
  EXPECT_FALSE(Page->BuyBackCalc(csSpouse).Active());
}

TEST_F(DBYOSCostPageTest, AnUnableClientAndAnAbleSpouseNeverShownPrintOnlyTheSpouse) {
  GiveSpouseThePlan();
  // The client's purchase has no payment method; Bob's is complete but the
  // page never shows him.
  StoreRow(11, "1, 0, 1, 5000, 2, '2026-03-15', 60, 1000, 0, '2026-03-15'");
  Open(csClient);
  ASSERT_FALSE(Page->BuyBackCalc(csClient).AbleToCalculate());
  ASSERT_TRUE(Page->ShowReport({"Gap_DBBuyBack"}));
  Page->BeforePrint(nullptr, nullptr);
  const TdmDBCalcDBYOSCost& dm = Page->DataModule();
  EXPECT_EQ(dm.ClientGroupIdxEnd(), -1);
  ASSERT_GT(dm.PrintItems().Count(), 0);
  EXPECT_EQ(Groups(), std::vector<int>(static_cast<std::size_t>(dm.PrintItems().Count()), 1));
  EXPECT_EQ(ItemValue("Person"), GetMasterDM().GetPersonName(csSpouse));
  EXPECT_EQ(ItemValue("Payment for Purchasing YOS"), "One Lump Sum Payment of $5,000 at retirement (January, 2029).");
}

TEST_F(DBYOSCostPageTest, ALumpSumOnASpecificDatePrintsTheStoredDate) {
  StoreRow(10, "2, 0, 1, 10000, 3, '2027-02-03', 60, 1000, 0, '2026-04-30'");
  Open();
  Page->BeforePrint(nullptr, nullptr);
  EXPECT_EQ(ItemValue("Payment for Purchasing YOS"),
            "One Lump Sum Payment of $10,000 at a specific date (February, 2027).");
  // The other fields by name, in any case; an unknown one is empty.
  TdmDBCalcDBYOSCost& dm = Page->DataModule();
  dm.plDBBuybackItems.SetRecordIndex(0);
  EXPECT_EQ(dm.plDBBuybackItemsGetFieldValue("RECTYPE").AsInteger(), bbrtMemo);
  EXPECT_EQ(dm.plDBBuybackItemsGetFieldValue("Value1").AsString(), "");
  EXPECT_EQ(dm.plDBBuybackItemsGetFieldValue("NoSuchField").AsString(), "");
  dm.plDBBuybackItems.SetRecordIndex(dm.PrintItems().Count());
  EXPECT_EQ(dm.plDBBuybackItemsGetFieldValue("Caption").AsString(), "");
}

}  // namespace
}  // namespace kivu::test
