// The TSP fund detail mode through the Gap Analysis window: a FERS client's
// TSP grows to retirement by the allocation model chosen on the TSP page,
// each model by the mix of its own funds, and the TSP Account Summary (the
// page behind "TSP Fund Overview") shows the allocation that is projected.
//
// Worked by hand: the client, born 10 December 1969, retires at 57 on
// 31 December 2026 with $100,000 in the TSP, paid quarterly with no pay (so
// neither deposits nor agency money). "Today" is 1 January 2026. The
// generic quarterly schedule pays on 31 March, 30 June, 30 September and
// 31 December: periods of 90, 91, 92 and 92 days from 31 December 2025.
// The funds' rates of return: G 2 %, F 3 %, C 10 %, S 8 %, I 7 %. A period
// grows by the daily factor of its quarter's mix, f = the sum of each
// fund's share x (1 + its rate)^(1/365), to the power of its days; the
// interest is rounded to cents.
// - L 2050, 2026 quarters (G/F/C/S/I): 11.33/7.45/40.15/16.00/25.07,
//   11.38/7.47/40.12/15.96/25.07, 11.44/7.49/40.09/15.92/25.06,
//   11.49/7.52/40.06/15.88/25.05: f = 1.000197250993, 1.000197131621,
//   1.000196999136, 1.000196869324; interest 1,790.93, 1,842.32, 1,895.18,
//   1,928.55: $107,456.98.
// - L Income: 67.06/5.44/14.29/3.58/9.63, 66.84/5.42/14.42/3.61/9.71,
//   66.61/5.40/14.55/3.64/9.80, 66.38/5.38/14.68/3.67/9.89:
//   f = 1.000103510402, 1.000103925917, 1.000104354546, 1.000104783174;
//   interest 935.90, 959.05, 982.91, 996.49: $103,874.35.
// - A custom 100 % G: 1.02 over the year's 365 days; interest 489.48,
//   497.35, 505.32, 507.85: $102,000.00.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/retire_calcs.h"
#include "gap/input/pages/tsp_page.h"
#include "gap_core/input/tsp_page_values.h"
#include "gap_core/settings/pension_config.h"
#include "gap/tsp/tsp_overview_page.h"
#include "gap/windows/federal_calcs_page.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "settings/config.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapTSPDetailGrowth : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    FPension = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    ASSERT_NE(FPension, nullptr);
    FPension->SetTSPUseDetailMode(true);
    TdmMaster& master = GetMasterDM();
    const std::string client = std::to_string(master.ClientID());
    master.DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1969-12-10', RETIREAGE=57, RETIREMONTH=12, PAYCHECKVALUE=0, PAYPERYEAR=4, "
        "PENSIONPLAN_ID=440, DOE='2005-09-01', ENTEREDPLANDATE='2005-09-01', FEDTSPBALANCE=100000, "
        "FEDTSPPERCENT=0, TSPCONTRIBMETHOD_ID=0, DCRATE=6, FEDTSPUSEROTHACT='F', FEDTSPMODEL_ID=2050 "
        "where CLIENT_ID=" + client + " and PERSON_TYPE_ID=0",
        true);
    // The five funds' rows with their rates; G holds the custom model's money.
    const std::string person = std::to_string(master.GetPersonID(csClient));
    const double rates[] = {2, 3, 10, 8, 7};
    for (int fund = tspG; fund <= tspI; ++fund)
      master.DBAccess().ExecuteSQL(
          "insert into TSPALLOCINFO (TSPALLOC_ID, PERSON_ID, TSPTYPE_ID, RATE, ALLOCATION, BALANCE) values "
          "(gen_id(GEN_TSPALLOC_ID, 1), " + person + ", " + std::to_string(fund) + ", " +
              std::to_string(rates[fund]) + (fund == tspG ? ", 100, 100000)" : ", 0, 0)"),
          true);
    master.RefreshData();
  }
  void TearDown() override {
    if (FPension) FPension->SetTSPUseDetailMode(false);
    GapWindowSession::TearDown();
  }
  // Today's pre-tax holdings as the summary page's allocation pie shows
  // them, largest first.
  static std::vector<double> Holdings(TfrmTSPOverview& aSummary) {
    std::vector<double> values;
    const kui::charts::Series& pie = aSummary.AllocChart().SeriesAt(1);
    for (int i = 0; i < pie.Count(); ++i)
      if (pie.Point(i).Y > 0) values.push_back(pie.Point(i).Y);
    std::sort(values.rbegin(), values.rend());
    return values;
  }

  ScopedFixedClock FClock{EncodeDate(2026, 1, 1) + 0.5};
  TPensionConfig* FPension = nullptr;
};

TEST_F(GapTSPDetailGrowth, EachAllocationModelProjectsAYearOfItsOwnMix) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_TRUE(gap->RetireCalcs()->Settings().TSPUseDetailMode());
  TframeFedClientTSP* tsp = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(tsp, nullptr);
  Pump();
  TFederalAccount* federal = FederalAccountOf(*gap->RetireCalcs(), csClient);
  ASSERT_NE(federal, nullptr);
  ASSERT_EQ(gap->RetireCalcs()->Persons(csClient).RetireDate(), EncodeDate(2026, 12, 31));
  const struct {
    int Model;
    Currency Balance;
    std::vector<double> Holdings;  // today's quarter of the model's mix
  } cases[] = {
      {2050, Currency(107456.98), {40150, 25070, 16000, 11330, 7450}},
      {3, Currency(103874.35), {67060, 14290, 9630, 5440, 3580}},
      {1, Currency(102000), {100000}},
  };
  for (const auto& c : cases) {
    Choose(*tsp->dbicbFundMethods(), c.Model);
    FMaster->SaveData(false);
    Pump();
    ASSERT_NE(federal->TSPAct().LifeCycleFund(), nullptr) << c.Model;
    EXPECT_EQ(federal->TSPAct().LifeCycleFund()->ID(), c.Model);
    EXPECT_EQ(federal->TSPAct().RetireBalance(), c.Balance) << c.Model;

    ShowCalculationsAndRequestPrint(*gap);
    TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
    ASSERT_NE(calcs, nullptr);
    calcs->SelectLinkByCaption("TSP Account Summary");
    Pump();
    auto* summary = dynamic_cast<TfrmTSPOverview*>(calcs->ActiveCalculator());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(Holdings(*summary), c.Holdings) << c.Model;
    tsp = ShowPage<TframeFedClientTSP>(*gap);
    ASSERT_NE(tsp, nullptr);
  }
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
