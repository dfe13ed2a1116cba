// The DB Buyback Comparison page through the program: for Jane with a
// defined-benefit plan the Gap Analysis window's Calculations page lists it
// and it opens on her stored purchase; once she pays by lump sum the report
// centre offers its report, and printed to PDF it carries the purchase.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "gap/results/pages/db_yos_cost_page.h"
#include "gap_core/results/pension_db_yos_cost.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;
class GapDBBuyBack : public GapWindowSession {};

bool PageListed(TframeFederalCalcs& aCalcs) {
  return ResultPageListed(aCalcs, "DB Buyback Comparison");
}

TEST_F(GapDBBuyBack, ListedOpenedAndPrintedForADefinedBenefitPlan) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  kui::PageControl& tabs = *gap->pgCtrl();
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.pageCaption(i) == "Calculations") tabs.setCurrentIndex(i);
  Pump();
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  ASSERT_TRUE(PageListed(*calcs));
  calcs->SelectLinkByCaption("DB Buyback Comparison");
  Pump();
  auto* page = dynamic_cast<TfrmDBCalcDBYOSCost*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  // Her first visit made her row: nothing chosen yet.
  const std::int64_t jane = GetMasterDM().GetPersonID(csClient);
  TDBAccess& db = GetMasterDM().DBAccess();
  const auto stored = [&](const std::string& aColumn) -> std::int64_t {
    auto tx = db.CreateTransaction(true);
    auto c = db.CreateCursor(tx.get(), "select " + aColumn + " from DBYOSCOSTINFO where PERSON_ID=:person_id");
    c->ParamByName("person_id").SetAsInteger(jane);
    c->Open();
    const std::int64_t value = c->Eof() || c->Fields(0).IsNull() ? -1 : c->Fields(0).AsInteger();
    c.reset();
    tx->Commit();
    return value;
  };
  EXPECT_EQ(stored("NUMMONTHS"), 60);
  EXPECT_EQ(page->UnableText()->text().toStdString(),
            "Enter a method for purchasing years-of-service (lump sum or monthly).");
  page->lrbPaymentLumpSum()->click();
  page->dbicbLumpSumPaymentOccur()->setCurrentIndex(1);  // "Today"
  Pump();
  ASSERT_TRUE(page->BuyBackCalc(csClient).AbleToCalculate());
  EXPECT_TRUE(page->lgUnableToCalc()->isHidden());
  // A typed amount is stored and worked when the editor is left.
  Type(*page->dbcurLumpSumPayment(), "12000");
  EXPECT_EQ(page->BuyBackCalc(csClient).LumpSumValue(), Currency(12000));
  FMaster->SaveData(false);
  Pump();
  EXPECT_EQ(stored("PAYMENTMETHOD"), 1);
  EXPECT_EQ(stored("LUMPSUMDATEMETHOD"), 1);
  EXPECT_EQ(stored("LUMPSUMPAYMENT"), 12000);

  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1349"), listed.end());
  PreviewOnly(*centre, "1349");
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1349"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  const TPensionDBYOSRate& buy = page->BuyBackCalc(csClient);
  for (const std::string& expected :
       {std::string("Purchasing Additional Years of Service"), std::string("Jane"),
        std::string("Payment for Purchasing YOS"), buy.PaymentDescription(), std::string("$12,000"),
        std::string("Income and Rate of Return Comparison Based on Life Expectancy"),
        std::string("Effective Rate-of-Return from Purchasing YOS"), std::string("Total Income Over Life Expectancy")})
    EXPECT_TRUE(text.contains(QString::fromStdString(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(GapDBBuyBack, NotListedForADefinedContributionPlan) {
  ExpectNotOfferedOnADefinedContributionPlan("DB Buyback Comparison", "1349");
}

}  // namespace
}  // namespace kivu
