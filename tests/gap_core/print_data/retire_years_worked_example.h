#pragma once
// The printed retirement-years grid's worked example: three retirement
// years of Ann (and Bob as the spouse's columns), a date, client age and one
// need column (2.0 wide), then the accounts A, B (client) and C (spouse) with
// income and balance, total income and shortfall, each 0.8 wide. On a page
// of 4.0625 its account columns split into three bands.
#include "engine/engine_fixture.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/settings/pension_config.h"
#include "gap_core/print_data/retire_record_columns.h"
#include "gap_core/print_data/retire_years_print_dm.h"

namespace kivu::test {

struct TRetireYearsWorkedExample : TEngineHousehold {
  static constexpr int R = 3;
  TRetireValuesTimePeriods Years{rmtAnnualTotal, &Calcs->ActMgr(), nullptr};
  TPensionConfig Config;
  TdmPensionMonthlyValuesPrint Print{*Calcs, Config};
  TRecordingAct& A = AddIncome(Currency(100), "A");
  TRecordingAct& B = AddIncome(Currency(100), "B");
  TRecordingAct& C = AddIncome(Currency(100), "C");

  TRetireYearsWorkedExample() {
    for (int i = 0; i < R; ++i) Years.Add(D(2030 + i, 12, 31), TRetirementStatusSet{csClient}, itpBothRetired);
  }

  void AddWorkedExampleColumns() {
    Print.FRecordDescripClms.Add<TRetireReportRecordDate>(&Years);
    Print.FRecordDescripClms.Add<TRetireReportRecordClientAge>(&Years, true, "Ann");
    Print.FRecordDescripClms.Add<TRetireReportRecordNeedPerson>(&Years, "", rtvtAll);
    for (auto [act, type] : {std::pair{&A, rgratClient}, std::pair{&B, rgratClient}, std::pair{&C, rgratSpouse}}) {
      Print.FAccountValueItems.Add<TRetireReportRecordActIncome>(type, true, rittAfterTax, &Years, false, act);
      Print.FAccountValueItems.Add<TRetireReportRecordActBalance>(type, &Years, act);
    }
    Print.FAccountValueItems.Add<TRetireReportRecordTotalIncome>(&Years, true, rittAfterTax,
                                                                 TRetireAccountRequestTypeSet{},
                                                                 TRetireAccountRequestTypeSet{});
    Print.FAccountValueItems.Add<TRetireReportRecordShortfall>(&Years);
    Print.FClientFirstName = "Ann";
    Print.FSpouseFirstName = "Bob";
  }
};

}  // namespace kivu::test
