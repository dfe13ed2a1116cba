// The plan rows of a federal member (the program's own FERS plan) in a full
// Gap Analysis projection, with the TSP parts and their distributions.
#include "db_calcs_fixture.h"

#include "pension/federal_account.h"
#include "pension/tsp_accounts/tsp_accounts.h"

namespace kivu::test {
namespace {

constexpr int kFERSPlan = 440;

struct DBCalcsFederalRowsTest : DBCalcsSeedPlanHousehold {
  explicit DBCalcsFederalRowsTest(bool aAdvanced = true) : DBCalcsSeedPlanHousehold(aAdvanced) {
    Client().SetDOE(EncodeDate(2001, 9, 1));
    Client().SetPlanID(kFERSPlan);
  }
  TFederalAccount& Act() { return *dynamic_cast<TFederalAccount*>(Client().DBAct()); }
  std::vector<std::string> PlanRows() { return RowsUnder("Ann's Data", "Retirement Plan Data"); }
  bool Has(const std::string& aRow) {
    const std::vector<std::string> rows = PlanRows();
    return std::find(rows.begin(), rows.end(), aRow) != rows.end();
  }
};

TEST_F(DBCalcsFederalRowsTest, TheFederalRowsOfAFERSMember) {
  DM->PreparePrint();
  EXPECT_TRUE(Has("D | Retirement Plan Data | Service Computation Date | 9/1/2001"));
  EXPECT_TRUE(Has("N | Retirement Plan Data | Note: Service Computation Date does not account for any unpurchased "
                  "military time. | group 0"));
  EXPECT_TRUE(Has("D | Retirement Plan Data | Employee Type | Regular"));
  EXPECT_TRUE(Has("D | Retirement Plan Data | Retirement Type | Regular"));
  EXPECT_TRUE(Has("D | Retirement Plan Data | CSRS Transferee | No"));
  EXPECT_TRUE(Has("T | Retirement Plan Data | Federal Savings Plan-Pre-Tax"));
  EXPECT_FALSE(Has("D | Retirement Plan Data | Date Entered Plan | 9/1/2001"));
  // The TSP balance closes the detail lines.
  const TDBPostCalcDetails& details = DM->PrintData().DBPostCalcDetails;
  ASSERT_GE(details.Count(), 1);
  const std::string& caption = details.Items(details.Count() - 1)->Caption;
  EXPECT_EQ(caption.rfind("Estimated " + Act().TSPAct().Name(), 0), 0u) << caption;
  EXPECT_NE(caption.find(" Balance at Retirement"), std::string::npos) << caption;
  EXPECT_TRUE(details.Items(details.Count() - 1)->OffsetBottom);
}

TEST_F(DBCalcsFederalRowsTest, OnlyAFiftyPercentJointLifeOtherAnnuityNamesTheBeneficiaryRule) {
  TTSPAccount& tsp = Act().TSPAct();
  tsp.SetPayoutMethod(rpmTSPAnnuity);
  const std::string note = "N | Retirement Plan Data | Calculation assumes non-spouse beneficiary lives at least as "
                           "long as Ann. | group 0";
  tsp.SetAnnuityOption(tao5B);
  DM->PreparePrint();
  EXPECT_TRUE(Has("D | Retirement Plan Data | TSP Annuity | Joint Life Other-50%, Level Payments"));
  EXPECT_TRUE(Has(note));
  tsp.SetAnnuityOption(tao5A);
  DM->PreparePrint();
  EXPECT_TRUE(Has("D | Retirement Plan Data | TSP Annuity | Joint Life Other-100%, Level Payments"));
  EXPECT_FALSE(Has(note));
}

// A TSP account on the maximum contribution: its contribution line says so.
TEST_F(DBCalcsFederalRowsTest, TheTSPContributionLineTellsTheMaximum) {
  TTSPAccount& tsp = Act().TSPAct();
  tsp.SetContribMethod(2);
  DM->PreparePrint();
  const std::vector<std::string> rows = PlanRows();
  const auto line = std::find_if(rows.begin(), rows.end(), [](const std::string& aRow) {
    return aRow.find("Contributes the maximum allowable contribution.") != std::string::npos;
  });
  EXPECT_NE(line, rows.end()) << ::testing::PrintToString(rows);
  // Through the contribution face the account answers as it is set.
  const ICashActContrib* contrib = Supports<ICashActContrib>(static_cast<TRetireAccount*>(&tsp));
  ASSERT_NE(contrib, nullptr);
  EXPECT_EQ(contrib->ContribMethod(), radmMaximum);
  EXPECT_EQ(contrib->MaxContribSharePercent(), 100);
}

struct DBCalcsQuickGapFederalTest : DBCalcsFederalRowsTest {
  DBCalcsQuickGapFederalTest() : DBCalcsFederalRowsTest(false) {}
};

TEST_F(DBCalcsQuickGapFederalTest, AQuickGapProjectionShowsNoFederalRows) {
  DM->PreparePrint();
  EXPECT_TRUE(Has("D | Retirement Plan Data | Date Entered Plan | 9/1/2001"));
  EXPECT_FALSE(Has("D | Retirement Plan Data | Employee Type | Regular"));
}

}  // namespace
}  // namespace kivu::test
