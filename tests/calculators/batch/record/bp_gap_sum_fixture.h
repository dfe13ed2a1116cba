#pragma once
// A participant benchmark's report data filled from a small group: clients
// across the age, income and service bands, contributors and not, two
// earlier snapshots and this run's.
#include <string>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu::test {

struct BPGapSumFixture {
  BPGapSumFixture() : Layout(0, "Default"), Module(&Layout) {
    Module.SetGapSummary(&Summary);
    Module.LoadRanges(Layout.SummaryOptions());
  }

  TBPGapSumClient& AddClient(const std::string& aLast, double aAge, double aIncome, double aYos, double aContrib,
                             double aFunded) {
    TBPGapSumClient& c = Summary.AddClient();
    c.FirstName = "Pat";
    c.LastName = aLast;
    c.Age = aAge;
    c.Income = aIncome;
    c.YearsOfService = aYos;
    c.QualifyYos = 1;
    c.CurrContribPercent = aContrib;
    c.PropContribPercent = aContrib + 2;
    c.ContribAmount = aIncome * aContrib / 100 / 12;
    c.AccountBalance = aIncome * aYos * 0.05;
    c.PercentFunded = aFunded;
    c.PercentFundedNoSS = aFunded * 0.6;
    c.RetireIncomePercent = 85;
    c.SSIncomePercent = aFunded * 0.4 * 0.85;
    c.AccountIncomePercent = aFunded * 0.6 * 0.85;
    c.ShortFallPercent = aFunded < 100 ? 85 - (c.SSIncomePercent + c.AccountIncomePercent) : 0;
    c.YearsUntilRetire = 65 - aAge;
    return c;
  }

  // The group, two earlier snapshots and this run's, the tables filled.
  void FillGroup() {
    AddClient("Abel", 24, 31000, 2, 3, 40);
    AddClient("Baker", 33, 48000, 7, 0, 55);
    AddClient("Cole", 37, 62000, 12, 6, 72);
    AddClient("Dunn", 45, 88000, 16, 10, 90);
    AddClient("Ellis", 48, 105000, 22, 12, 110);
    AddClient("Ford", 52, 71000, 18, 0, 48);
    AddClient("Gray", 58, 56000, 25, 8, 95);
    AddClient("Hale", 63, 120000, 30, 16, 120);
    Summary.AddHistorical().SetDate(EncodeDate(2025, 1, 2)).SetCount(6).SetQualified(5).SetParticipants(4);
    Summary.AddHistorical().SetDate(EncodeDate(2026, 1, 2)).SetCount(7).SetQualified(6).SetParticipants(5);
    Summary.AddSelectedHistorical(0);
    Summary.AddSelectedHistorical(1);
    Module.StoreHist();
    Module.FillData();
  }

  ScopedFixedClock Clock{EncodeDate(2027, 1, 1) + EncodeTime(9, 0, 0, 0)};
  TBatchGapReportLayout Layout;
  TBPGapSummary Summary;
  TdmBPGapSumPrint Module;
};

}  // namespace kivu::test
