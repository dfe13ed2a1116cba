// Gap-analysis and savings defaults from the adviser's "Default" settings.
#include "datamodules/init/gap_info_init.h"
#include "gap_core/settings/default_setup.h"
#include "init_fixture.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

using GapInfoInitTest = InitFixture;

TEST_F(GapInfoInitTest, InsertsTakeTheSettingsAndSavingsNeverGetTheTSPAnnuity) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 30));
  TDefaultSetup& d = DefaultSetupForNewRows();
  const TDefaultSetup saved = d;
  d.SetInflation(2.75);
  d.SetUseSlushFund(true);
  d.SetFed1040Deduct(Currency(1500));
  d.SetGapPayoutMethod({}, rpmTSPAnnuity);

  CreateTable("PENSIONINFO", TPensionInfoInit::Fields(),
              {"SAVINGSACTIVE", "KNOWNINCOMEACTIVE", "CASHINFUSIONACTIVE", "INCMONTHLYSAVINGS", "USEDEFAULTDISTMETHOD",
               "USEDEFAULTACCUMRATE", "USEDEFAULTDISTRATE", "USESLUSHFUND", "TRACKASSETTYPES", "USEINCOMEBUCKETS",
               "USESGLIDEPATH", "SIDEFUNDUSESGLIDEPATH", "ADJUSTTAXTHRESHOLDWITHRATE", "QUICKGAPUSEFLATTAX",
               "SETTINGS", "CUSTOMVALUES", "RETIREBUDGET", "INCOMEBUCKETS"});
  CreateTable("SAVINGSINFO", TSavingsInfoInit::Fields(),
              {"FUND_NAME", "HASTRANSFER", "RETIRETRANSFERHASCUSTOMTAXRATE", "CHANGECONTRIB", "USESGLIDEPATH",
               "CONTRIBINCHASMAXCONTRIB", "ACTACTIVE", "TARGETACT", "DETAILCUSTOMIZEDATA",
               "RETIRETRANSSOURCEUNIQUENAME", "ASSOCIATEDROTHACT"});
  EXPECT_EQ(sqltext::SplitFields(TPensionInfoInit::Fields()).size(), 83u);
  EXPECT_EQ(sqltext::SplitFields(TSavingsInfoInit::Fields()).size(), 75u);

  auto tx = FDB->CreateTransaction(false);
  for (const auto& [table, fields, init] :
       {std::tuple{"PENSIONINFO", TPensionInfoInit::Fields(), &TPensionInfoInit::Initialize},
        std::tuple{"SAVINGSINFO", TSavingsInfoInit::Fields(), &TSavingsInfoInit::Initialize}}) {
    auto ins = FDB->CreateDSQL(tx.get(), TDBAccess::BuildInsert(table, "ROW_ID," + fields));
    init(*ins);
    ins->ParamByName("ROW_ID").SetAsInteger(1);
    ins->ExecSQL();
  }
  tx->Commit();
  d = saved;
  EXPECT_EQ(Row("PENSIONINFO", "INFLATION, ONEINFLATION, USESLUSHFUND, FEDTAXDEDUCTIONS, NEEDDOLLARBOTH, "
                               "MARGINALTAXBRACKET, DEFAULTDISTMETHOD_ID, SETTINGS"),
            "2.75|2.75|T|1500|5000|25|2|<null>");
  const std::string savings = Row("SAVINGSINFO", "FUND_NAME, DEPPERYEAR, YEARINHERITED, TIMEHORIZON_ID, DISTMETHOD_ID");
  EXPECT_EQ(savings.substr(0, savings.rfind('|')), "Unnamed|12|2025|40");
  EXPECT_NE(savings.substr(savings.rfind('|') + 1), std::to_string(static_cast<int>(rpmTSPAnnuity)));
}

}  // namespace
}  // namespace kivu::test
