// The projection report data over a real projection: the cost-of-waiting
// rows and their restore, the accumulation and distribution years, the
// summary paging, the prompts and the pipelines' field rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "paycheck/projection/pay_proj_builders.h"
#include "pay_proj_fixture.h"
#include "shared/rtl/format.h"

namespace kivu::test {
namespace {

std::vector<std::string> Texts(TdmPayProjPrint& aData, const char* aPipeline, const char* aField) {
  std::vector<std::string> out;
  report::JitPipeline* p = aData.Pipeline(aPipeline);
  for (int i = 0; i < p->RecordCount(); ++i) {
    p->SetRecordIndex(i);
    out.push_back(p->GetFieldValue(aField).ToString());
  }
  return out;
}

using PayProjCostOfWaiting = PayProjFixture;

TEST_F(PayProjCostOfWaiting, RetiringTwoYearsAwayShowsTodayHalfOneAndTheLongestWait) {
  ASSERT_NEAR(Client().YearsUntilRetire(), 2.2, 0.1);
  Prepare(pitProposed1);
  const TPayPrjoCTWYears& cases = FData->CTWYears();
  ASSERT_EQ(cases.Count(), 5);
  std::vector<double> waits;
  for (int i = 0; i < cases.Count(); ++i) waits.push_back(cases.Items(i)->YearsToWait());
  EXPECT_EQ(waits, (std::vector<double>{0, 0.5, 1, 1.5, 2}));
  EXPECT_EQ(FData->CTWRecordIndexes(), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(FData->Pipeline("plCostToWait")->RecordCount(), 4);
  EXPECT_EQ(Texts(*FData, "plCostToWait", "Years"), (std::vector<std::string>{"Today", "½", "1", "2"}));
  // The host was asked for the current scenario before the no-wait case and
  // for the illustrated one after it.
  EXPECT_EQ(FAssigned, (std::vector<TPayProjScenario>{ppsCurrent, ppsSelected}));

  // Putting off a raise from 5 % to 10 % costs more the longer one waits.
  EXPECT_GT(cases.Items(0)->ActBalance(), Currency());
  for (int i = 1; i < cases.Count(); ++i) {
    EXPECT_GT(cases.Items(i)->BalanceDollarChange(), cases.Items(i - 1)->BalanceDollarChange()) << i;
    EXPECT_EQ(cases.Items(i)->BalanceDollarChange(), cases.Items(0)->ActBalance() - cases.Items(i)->ActBalance());
  }
  EXPECT_EQ(Field("plCostToWait", 3, "ActValueChangeDollar").AsCurrency(), cases.Items(4)->BalanceDollarChange());
  EXPECT_TRUE(Field("plCostToWait", 0, "RecId").IsNull());
}

TEST_F(PayProjCostOfWaiting, TheAccountsAreLeftAsTheIllustratedPaycheckWithoutEvents) {
  Prepare(pitProposed1);
  const Currency before = DC().RetireActBalance();
  FData->UpdateCTW(pitProposed1);
  EXPECT_EQ(DC().CustomContribChanges().Events().Count(), 0);
  EXPECT_EQ(DC().DepositIncrease().Method(), sadimNone);
  EXPECT_EQ(DC().ContribMethod(), radmPercentOfPay);
  EXPECT_DOUBLE_EQ(DC().ContribValue(), 10);
  EXPECT_EQ(DC().RetireActBalance(), before);
}

TEST_F(PayProjCostOfWaiting, RetiringWithinSixMonthsGivesOnlyTheNoWaitCase) {
  Client().SetRetireAgeInt(59);  // May 2026, two months away
  Client().SetRetireMonth(12);
  ASSERT_LT(Client().YearsUntilRetire(), 0.5);
  Prepare(pitProposed1);
  EXPECT_EQ(FData->CTWYears().Count(), 1);
  EXPECT_EQ(FData->CTWRecordIndexes(), (std::vector<int>{0}));
  EXPECT_EQ(FData->Pipeline("plCostToWait")->RecordCount(), 1);
  EXPECT_EQ(Field("plCostToWait", 0, "Years").AsString(), "Today");
  EXPECT_TRUE(Field("plCostToWait", 1, "Years").IsNull());
}

TEST_F(PayProjCostOfWaiting, TheDescriptionNamesEachChangedSide) {
  Prepare(pitCurrent);
  EXPECT_EQ(Field("plPayProjectConfig", 0, "CTWDescrip").AsString(),
            "There are not changes to the retirement accounts and therefore no cost to wait is illustrated below.");
  Prepare(pitProposed1);
  const std::string text = Field("plPayProjectConfig", 0, "CTWDescrip").AsString();
  EXPECT_EQ(text.rfind("If the account is to earn 6% until retirement, ", 0), 0u) << text;
  EXPECT_NE(text.find("from 5% to 10% for the "), std::string::npos) << text;
  EXPECT_NE(text.find("waiting  have on"), std::string::npos);
}

using PayProjYears = PayProjFixture;

TEST_F(PayProjYears, YearZeroShowsTheCurrentBalancesAndTheFirstYearItsOwnDeposits) {
  Prepare(pitCurrent);
  const TPayProjAccumYears& years = FData->AccumYears();
  ASSERT_GE(years.Count(), 3);
  const TPayProjAccumYear& today = *years.Items(0);
  EXPECT_EQ(today.Year(), 0);
  EXPECT_EQ(today.Age(), 59);  // born May 1966, today 15 March 2026
  EXPECT_EQ(today.TotalDeposit(), Currency());
  EXPECT_EQ(today.TSA().Balance(), Currency(25000));
  EXPECT_EQ(today.Other().Balance(), Currency(60000));
  EXPECT_EQ(Field("plActGrowth", 0, "BalanceTotal").AsCurrency(), Currency(85000));
  EXPECT_TRUE(Field("plActGrowth", 0, "EEAnnualTSADep").IsNull());  // blank on row 0

  const TPayProjAccumYear& first = *years.Items(1);
  EXPECT_EQ(first.Year(), 1);
  EXPECT_EQ(first.Age(), 60);  // the age reached this calendar year
  EXPECT_GT(first.TSA().EEDeposit(), Currency());
  EXPECT_EQ(first.TSA().AccumEEDep(), first.TSA().EEDeposit());
  EXPECT_EQ(first.TSA().AccumERDep(), first.TSA().ERDeposit());
  EXPECT_EQ(first.Other().AccumEEDep(), first.Other().EEDeposit());
  const TPayProjAccumYear& second = *years.Items(2);
  EXPECT_EQ(second.TSA().AccumEEDep(), first.TSA().EEDeposit() + second.TSA().EEDeposit());
  EXPECT_EQ(Field("plActGrowth", 2, "EEAnnualTSADep").AsCurrency(), second.TSA().EEDeposit());
  EXPECT_EQ(FData->Pipeline("plActGrowth")->RecordCount(), years.Count());
}

TEST_F(PayProjYears, DistributionYearsAccumulateTheAnnualIncome) {
  Prepare(pitCurrent);
  TRetireSavingValues& values = H.Calcs->RetireValues();
  const TPayProjDistYears& years = FData->DistYears();
  ASSERT_GT(values.MonthlyValues().Count(), 0);
  ASSERT_EQ(years.Count(), values.AnnualValues().Count() + 1);
  EXPECT_EQ(years.Items(0)->Year(), 0);
  EXPECT_EQ(years.Items(0)->AccumDist(), Currency());
  Currency running;
  for (int k = 0; k < values.AnnualValues().Count(); ++k) {
    running += values.AnnualValues().Items(k)->GetTotalIncome({}, {}, rittAfterTax, {});
    EXPECT_EQ(years.Items(k + 1)->AccumDist(), running) << k;
    EXPECT_EQ(years.Items(k + 1)->Year(), k + 1);
  }
}

TEST_F(PayProjYears, WithoutMonthlyPeriodsThereIsNoDistributionYearZero) {
  Prepare(pitCurrent);
  TRetireSavingValues& values = H.Calcs->RetireValues();
  TPayProjDistYears years;
  BuildDistYears(years, nullptr, values.AnnualValues(), GetPayProjReportActs(Client(), &FEmployer), true);
  ASSERT_EQ(years.Count(), values.AnnualValues().Count());
  EXPECT_EQ(years.Items(0)->Year(), 1);
  EXPECT_EQ(years.Items(0)->AccumDist(), values.AnnualValues().Items(0)->GetTotalIncome({}, {}, rittAfterTax, {}));
}

TEST_F(PayProjYears, APeriodOfOneToTwelveMonthsIsDividedByItsMonths) {
  TRetireValuesTimePeriod month;
  month.AddAccount(&DC(), rartRequired, Currency(700), Currency(700), Currency(700), Currency(), Currency(1000),
                   Currency());
  TPayProjActs acts;
  acts.TSA = &DC();
  struct TCase {
    int Months;
    Currency Dist;
  };
  // 700 a month: 4,900 over 7 months, 8,400 over 12; 13 months stay whole.
  for (const TCase& c : {TCase{1, 700}, TCase{7, 700}, TCase{12, 700}, TCase{13, 9100}}) {
    TRetireValuesTimePeriod period;
    period.Assign(month);
    for (int i = 1; i < c.Months; ++i) period.AddValues(month);
    ASSERT_EQ(period.NumberOfMonths(), c.Months);
    TPayProjDistYear year(1, 62, 0, Currency());
    FillDistYear(year, period, acts, false);
    EXPECT_EQ(year.TSA().Dist(), c.Dist) << c.Months;
    EXPECT_EQ(year.Other().Dist(), Currency());
  }
  // A third of a cent rounds to the cent: 1,000 over 3 months → 333.33.
  TRetireValuesTimePeriod third;
  third.AddAccount(&DC(), rartRequired, Currency(1000), Currency(1000), Currency(1000), Currency(), Currency(),
                   Currency());
  TRetireValuesTimePeriod quarter;
  quarter.Assign(third);
  TRetireValuesTimePeriod none;
  quarter.AddValues(none);
  quarter.AddValues(none);
  TPayProjDistYear year(1, 62, 0, Currency());
  FillDistYear(year, quarter, acts, false);
  EXPECT_EQ(year.TSA().Dist(), Currency(333.33));
}

using PayProjSummary = PayProjFixture;

TEST_F(PayProjSummary, SummaryPagingShowsEveryFifthRowAndTheLast) {
  struct TCase {
    int Years, Records;
    std::vector<int> Rows;
  };
  const TCase cases[] = {{0, 0, {}}, {1, 1, {0}}, {6, 2, {0, 5}}, {7, 3, {0, 5, 6}}, {11, 3, {0, 5, 10}},
                         {12, 4, {0, 5, 10, 11}}};
  for (const TCase& c : cases) {
    EXPECT_EQ(TdmPayProjPrint::GetRecordCount(ppsSummary, c.Years), c.Records) << c.Years;
    EXPECT_EQ(TdmPayProjPrint::GetRecordCount(ppsDetails, c.Years), c.Years);
    std::vector<int> rows;
    for (int i = 0; i < c.Records; ++i) rows.push_back(TdmPayProjPrint::GetSummaryModeIdx(i, c.Years));
    EXPECT_EQ(rows, c.Rows) << c.Years;
  }
}

TEST_F(PayProjSummary, ThePayoutSummaryStartsWithTheFirstPayoutYearsDistribution) {
  Prepare(pitCurrent);
  const TPayProjDistYears& years = FData->DistYears();
  ASSERT_GE(years.Count(), 2);
  EXPECT_EQ(FData->Pipeline("plActPayoutSummary")->RecordCount(),
            TdmPayProjPrint::GetRecordCount(ppsSummary, years.Count()));
  EXPECT_EQ(Field("plActPayoutSummary", 0, "MonthlyDist").AsCurrency(), years.Items(1)->TotalDist());
  EXPECT_EQ(Field("plActPayoutSummary", 0, "Year").AsInteger(), 0);
  EXPECT_EQ(Field("plActPayoutSummary", 0, "EndOfYearBalance").AsCurrency(), years.Items(0)->TotalBalance());
  EXPECT_EQ(Field("plActPayoutSummary", 1, "Year").AsInteger(), std::min(5, years.Count() - 1));
  // The detail list leaves a distribution of row 0 blank when it is 0.
  EXPECT_EQ(Field("plActPayout", 1, "MonthlyDist").AsCurrency(), years.Items(1)->TotalDist());
}

using PayProjPrompts = PayProjFixture;

TEST_F(PayProjPrompts, ThePaycheckSummaryAndTheProjectionBlocks) {
  Prepare(pitCurrent);
  std::vector<std::string> prompts = Texts(*FData, "plPayProjPrompts", "Prompt");
  ASSERT_GE(prompts.size(), 5u);
  EXPECT_EQ(prompts[0], "Paycheck Summary");
  EXPECT_EQ(Field("plPayProjPrompts", 0, "PromptType").AsInteger(), 3);
  EXPECT_EQ(prompts[1], "Income per Paycheck");
  EXPECT_EQ(Field("plPayProjPrompts", 1, "Value").AsString(), "$3,000");
  for (const char* p : {"Accumulation", "Contributions per Year", "Current Account Balance(s)",
                        "Accumulation Rate of Return", "Annual Raises", "Distribution", "Calculated Values",
                        "Years Until Retirement", "Estimated Balance(s) at Retirement",
                        "Initial Annual Monthly Distribution"})
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), p), prompts.end()) << p;
  const auto at = [&](const char* aPrompt) {
    const int i = static_cast<int>(std::find(prompts.begin(), prompts.end(), aPrompt) - prompts.begin());
    return Field("plPayProjPrompts", i, "Value").AsString();
  };
  EXPECT_EQ(at("Contributions per Year"), "26");
  EXPECT_EQ(at("Current Account Balance(s)"), "$85,000");
  EXPECT_EQ(at("Accumulation Rate of Return"), "6%");
  EXPECT_EQ(at("Annual Raises"), "3%");
  EXPECT_EQ(at("Estimated Balance(s) at Retirement"), Format("%.0m", {FData->DistYears().Items(0)->TotalBalance()}));

  // A pre-tax sentence of 21 characters or more is one memo item.
  const std::string tsaName = GetTSAName(&FEmployer);
  const TProjPromptItems& items = FData->ProjPrompts();
  int memos = 0;
  for (int i = 0; i < items.Count(); ++i) {
    const TProjPromptItem& item = *items.Items(i);
    if (item.Prompt().rfind(tsaName + " Pre-Tax", 0) != 0) continue;
    ++memos;
    EXPECT_EQ(item.PromptType(), TProjPromptType::pptMemo);
    EXPECT_EQ(item.Prompt().rfind(tsaName + " Pre-Tax: ", 0), 0u) << item.Prompt();
    EXPECT_GE(item.Prompt().size(), (tsaName + " Pre-Tax: ").size() + 21);
  }
  EXPECT_EQ(memos, 1);
}

using PayProjPipelines = PayProjFixture;

TEST_F(PayProjPipelines, FieldNamesIgnoreCaseAndAnythingOutsideGivesNull) {
  Prepare(pitCurrent);
  EXPECT_EQ(Field("plActGrowth", 1, "YEAR").AsInteger(), 1);
  EXPECT_EQ(Field("plActGrowth", 1, "age").AsInteger(), 60);
  EXPECT_TRUE(Field("plActGrowth", 1, "NoSuchField").IsNull());
  const int count = FData->Pipeline("plActGrowth")->RecordCount();
  EXPECT_TRUE(Field("plActGrowth", count, "Year").IsNull());
  EXPECT_TRUE(Field("plActGrowth", -1, "Year").IsNull());
  EXPECT_TRUE(Field("plCostToWait", 99, "AvgPayout").IsNull());
  EXPECT_TRUE(Field("plPayProjPrompts", 999, "Prompt").IsNull());
  EXPECT_TRUE(Field("plPayProjZeroPercentAccum", 0, "Year").IsNull());
  EXPECT_EQ(Field("plPayProjectConfig", 0, "GROWTH_INTEREST_PIC").AsString(), "6%");
  EXPECT_FALSE(Field("plPayProjectConfig", 0, "HasRoth").AsBoolean());
  EXPECT_NE(Field("plPayProjectConfig", 0, "disclaimer").AsString().find("compounded annually"), std::string::npos);
  // Every pipeline counts its own records; none is left to run unbounded.
  for (const report::PipelineDecl& decl : TdmPayProjPrint::Declarations())
    EXPECT_LT(FData->Pipeline(decl.Name)->RecordCount(), report::kUnboundedRecordCount) << decl.Name;
  EXPECT_EQ(TdmPayProjPrint::Declarations().size(), 11u);
}

TEST_F(PayProjPipelines, TheContributionRowsNameThePlan) {
  Prepare(pitCurrent);
  ASSERT_EQ(FData->Pipeline("plPayContribInfo")->RecordCount(), 1);
  EXPECT_EQ(Field("plPayContribInfo", 0, "ActName").AsString(), GetTSAName(&FEmployer));
  EXPECT_FALSE(Field("plPayContribInfo", 0, "ContribDescrip").AsString().empty());
}

using PayProjAssign = PayProjFixture;

TEST_F(PayProjAssign, TheQuickMaximumWithoutEventsMaximisesBothSidesOfBothPlans) {
  FEmployer.HiddenFields().SetHide457(false);
  FEmployer.HiddenFields().SetHideTSARoth(false);
  FEmployer.HiddenFields().SetHide457Roth(false);
  Client().AddPensionAccount(kGenericDCPlan);
  TDCAccount* four57 = GetFirst457Act(Client());
  ASSERT_NE(four57, nullptr);
  AssignPaycheckToClient(pitMaximum, false, Client(), Paycheck(pitMaximum));
  EXPECT_EQ(DC().ContribMethod(), radmMaximum);
  EXPECT_EQ(four57->ContribMethod(), radmMaximum);
  if (GetHasTSARoth(&FEmployer)) EXPECT_EQ(DC().RothAct().ContribMethod(), radmMaximum);
  if (GetHas457Roth(&FEmployer)) EXPECT_EQ(four57->RothAct().ContribMethod(), radmMaximum);
  EXPECT_EQ(Client().PayrollIncome(), Currency(3000));
  EXPECT_EQ(Client().PayPerYear(), 26);

  // The current paycheck keeps its own methods.
  AssignPaycheckToClient(pitCurrent, false, Client(), Paycheck(pitCurrent));
  EXPECT_EQ(DC().ContribMethod(), radmPercentOfPay);
  EXPECT_DOUBLE_EQ(DC().ContribValue(), 5);
  EXPECT_EQ(four57->ContribMethod(), radmDollar);

  // A hidden 457 takes the client's 457 accounts away.
  FEmployer.HiddenFields().SetHide457(true);
  AssignPaycheckToClient(pitCurrent, false, Client(), Paycheck(pitCurrent));
  EXPECT_EQ(Client().PensionAccounts().Count(), 0);
}

TEST_F(PayProjAssign, WithEventsTheContributionIsTheFirstEventAtYearZero) {
  AssignPaycheckToClient(pitProposed1, true, Client(), Paycheck(pitProposed1));
  const TContribChangeEvents& events = DC().CustomContribChanges().Events();
  ASSERT_EQ(events.Count(), 1);
  EXPECT_TRUE(events.Items(0)->AlwaysFirst());
  EXPECT_DOUBLE_EQ(events.Items(0)->Years(), 0);
  EXPECT_EQ(events.Items(0)->ContribMethod(), radmPercentOfPay);
  EXPECT_DOUBLE_EQ(events.Items(0)->ContribValue(), 10);
  EXPECT_EQ(DC().DepositIncrease().Method(), sadimCustomize);
  EXPECT_EQ(DC().CustomContribChanges().ChangeEventType(), ccetYears);

  // A planned change two years out adds a second event there.
  TPayActContribChange& change = Paycheck(pitProposed1).ContribChanges().GetChanges(praTSAPreTax);
  change.SetChangeContrib(true);
  change.SetChangeContribYears(2);
  change.SetFutureContribMethod(radmPercentOfPay);
  change.SetFutureContribPercent(12);
  AssignPaycheckToClient(pitProposed1, true, Client(), Paycheck(pitProposed1));
  ASSERT_EQ(events.Count(), 2);
  EXPECT_DOUBLE_EQ(events.Items(1)->Years(), 2);
  EXPECT_DOUBLE_EQ(events.Items(1)->Tag(), 2);
  EXPECT_DOUBLE_EQ(events.Items(1)->ContribValue(), 12);
}

}  // namespace
}  // namespace kivu::test
