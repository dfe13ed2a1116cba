// The federal gap report read from a projection whose client is a member of
// the program's own FERS plan: the summary shows the account's annuity, which
// follows OPM's basic FERS formula (1% of the High-3 for each year of service,
// 1.1% when retiring at 62 or later with 20 years or more).
#include "datamodules/gap_fed_report_persons.h"
#include "pension/tsp_accounts/tsp_accounts.h"

#include <gtest/gtest.h>

#include <cctype>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "pension/federal/fegli.h"
#include "pension/federal_account.h"
#include "pension/pension_plan_source.h"
#include "pension/register_ss_act_kind.h"
#include "pension/social_security_act.h"
#include "model/social_security/ss_estimator.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

// A client born 10 March 1965, employed from 1 April 2000, with a High-3 of
// 100,000, retiring at the end of the birth month.
class GapFedReportPersonsTest : public ::testing::Test {
protected:
  GapFedReportPersonsTest() {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FManager.SetPensionSource(psRes);
    FFactory.SetPensionLoader(MakePensionLoader(FManager));
    SetPensionPlanLookup([this](int aPlanID, TPensionPlanType) { return FFactory.CreatePension(aPlanID); });
    FCalcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    TRetirePerson& p = Client();
    p.SetFirstName("Ann");
    p.SetDOB(EncodeDate(1965, 3, 10));
    p.SetDOE(EncodeDate(2000, 4, 1));
    p.SetRetireMonth(3);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(90);
    p.SetPayPerYear(26);
    p.SetPayrollIncome(Currency(3500));
    p.SetPlanID(kFERSPlanID);
    Account().SetFAS(Currency(100000));
  }
  ~GapFedReportPersonsTest() override {
    FCalcs.reset();
    SetPensionPlanLookup({});
    DisconnectPensionData();
    UnregisterBuiltInResource(kPensionDataResource);
  }
  TRetirePerson& Client() { return static_cast<TRetirePerson&>(FCalcs->Client()); }
  TFederalAccount& Account() { return *dynamic_cast<TFederalAccount*>(Client().DBAct()); }

  // The report run over the projection; the summary's Value1 by caption.
  struct TReport {
    std::unique_ptr<TFedReportProjection> Projection;
    std::unique_ptr<TdmGapFedReports> Module;
    std::string Value(const std::string& aCaption, int aColumn = 1) const {
      const TGrid4ColumnItems& rows = Module->SummaryData();
      for (int i = 0; i < rows.Count(); ++i)
        if (rows[i]->Caption() == aCaption) {
          const TGrid4ColumnItem& row = *rows[i];
          const std::string values[4] = {row.Value1(), row.Value2(), row.Value3(), row.Value4()};
          return values[aColumn - 1];
        }
      return "<none>";
    }
    // The row after the one with the caption.
    const TGrid4ColumnItem* RowAfter(const std::string& aCaption) const {
      const TGrid4ColumnItems& rows = Module->SummaryData();
      for (int i = 0; i + 1 < rows.Count(); ++i)
        if (rows[i]->Caption() == aCaption) return rows[i + 1];
      return nullptr;
    }
  };
  TReport Print(bool aIncludeSS = false) {
    TReport report;
    TFedReportPersonSources sources = FSources;
    sources.PersonName = [](TClientSpouse aCS) { return aCS == csClient ? "Ann Smith" : "Bob Smith"; };
    report.Projection = std::make_unique<TFedReportProjection>(*FCalcs, sources);
    TdmGapFedReports::TSources module;
    TFedReportProjection* projection = report.Projection.get();
    module.Persons = [projection] { return projection->Persons(); };
    module.IncludeSocialSecurity = [aIncludeSS] { return aIncludeSS; };
    report.Module = std::make_unique<TdmGapFedReports>(module);
    report.Module->BeforePrint();
    return report;
  }

  ScopedFixedClock FClock{EncodeDate(2020, 1, 1) + 0.5};
  TPensionManager FManager;
  TPensionFactory FFactory;
  std::unique_ptr<TRetireCalcs> FCalcs;
  TFedReportPersonSources FSources;
};

TEST_F(GapFedReportPersonsTest, TheSummaryShowsTheAnnuityOfTheFERSFormula) {
  struct TCase {
    int RetireAge;
    const char *Service, *Income;
  };
  // Retiring at the end of March 2025 (60) or 2027 (62): 25 or 27 years.
  const TCase cases[] = {
      {60, "25 Years, 0 Months, 0 Days", "$25,000  ($2,083 monthly)"},  // 1% x 25 x 100,000
      {62, "27 Years, 0 Months, 0 Days", "$29,700  ($2,475 monthly)"},  // 1.1% x 27 x 100,000
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.RetireAge);
    Client().SetRetireAgeInt(c.RetireAge);
    const TReport report = Print();
    ASSERT_EQ(report.Module->Persons().size(), 1u);
    EXPECT_EQ(report.Module->ClientSummaryData().StartIdx, 0);
    EXPECT_EQ(report.Value("Retirement Plan"), Account().Name());
    EXPECT_EQ(report.Value("Service Computation Date"), DateToStr(EncodeDate(2000, 4, 1)));
    EXPECT_EQ(report.Value("Current Income per Paycheck"), "$3,500");
    EXPECT_EQ(report.Value("High Average 3 Years"), "$100,000");
    EXPECT_EQ(report.Value("Years of Service"), c.Service);
    EXPECT_EQ(report.Value("Estimated Annual Income"), c.Income);
    EXPECT_EQ(report.Value("Expected Retirement Date"), DateToStr(EncodeDate(1965 + c.RetireAge, 3, 31)));

    // The primary option pays the whole annuity and costs nothing.
    const std::string primary = Account().PrimaryOption()->Name();
    const std::string monthly = c.RetireAge == 60 ? "$2,083" : "$2,475";
    EXPECT_EQ(report.Value(primary), monthly);
    EXPECT_EQ(report.Value(primary, 4), "N/A");
    report.Module->plFedSummary.SetRecordIndex(0);
    EXPECT_EQ(report.Module->plFedSummary.GetFieldValue("PersonName").AsString(), "Ann Smith");
    EXPECT_EQ(report.Module->plFedRptClientSpouse.GetFieldValue("RetirePlan").AsString(), Account().Name());
  }
}

TEST_F(GapFedReportPersonsTest, TheSurvivorOptionsFollowOPMsReductions) {
  // A full survivor annuity costs 10% of the annuity and pays the survivor
  // 50% of it; a partial one costs 5% and pays 25%. On 2,475 a month:
  Client().SetRetireAgeInt(62);
  const TReport report = Print();
  struct TCase {
    const char *Monthly, *Survivor, *MonthlyCost, *AnnualCost;
  };
  const std::pair<const char*, TCase> cases[] = {
      {"Full Survivor Annuity", {"$2,228", "$1,238", "$248", "$2,970"}},  // 2,227.50, 1,237.50, 247.50
      {"Partial Survivor Annuity", {"$2,351", "$619", "$124", "$1,485"}},  // 2,351.25, 618.75, 123.75
  };
  for (const auto& [name, c] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(report.Value(name, 1), c.Monthly);
    EXPECT_EQ(report.Value(name, 2), c.Survivor);
    EXPECT_EQ(report.Value(name, 3), c.MonthlyCost);
    EXPECT_EQ(report.Value(name, 4), c.AnnualCost);
  }
}

TEST_F(GapFedReportPersonsTest, ASpouseWithoutAFederalPlanIsLeftOut) {
  Client().SetRetireAgeInt(62);
  FCalcs->SetHasSpouse(true);
  FCalcs->Spouse().SetDOB(EncodeDate(1966, 5, 1));
  const TReport report = Print();
  ASSERT_EQ(report.Module->Persons().size(), 1u);
  EXPECT_EQ(report.Module->Persons()[0].CS, csClient);
  EXPECT_EQ(report.Module->ClientSummaryData().EndIdx, report.Module->SummaryData().Count() - 1);
  EXPECT_EQ(report.Module->plFedRptClientSpouse.RecordCount(), 1);
}

TEST_F(GapFedReportPersonsTest, TheSocialSecurityBlockAsksThePersonsEstimatorAndPutsItBack) {
  Client().SetRetireAgeInt(62);
  TSocialSecurityAct& ss = Client().SocialSecurity();
  ss.SetStartMethod(sssmRetireAge);
  ss.SetValueMethod(ssvmCalculate);
  ASSERT_TRUE(ss.Active());
  EXPECT_EQ(Print().Value("Social Security"), "<none>");  // not asked for in the settings

  const TReport report = Print(true);
  TSSEstimator& estimator = ss.Estimator();
  EXPECT_EQ(estimator.StartMethod(), sssmRetireAge);
  const TGrid4ColumnItem* header = report.RowAfter("Social Security");
  ASSERT_NE(header, nullptr);
  // Aged 54 with a full retirement age of 67 (born 1965): all three columns.
  EXPECT_EQ(header->RecType(), g4t3ClmHeader);
  EXPECT_EQ(header->Value1(), "Age 62");
  EXPECT_EQ(header->Value2(), "Full Retire. Age");
  EXPECT_EQ(header->Value3(), "Age 70");
  const auto money = [](const std::string& aText) {
    std::string digits;
    for (char c : aText)
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.empty() ? 0.0 : std::stod(digits);
  };
  const TGrid4ColumnItems& rows = report.Module->SummaryData();
  const TGrid4ColumnItem& data = *rows[rows.Count() - 1];
  EXPECT_EQ(data.Caption(), "Est. Monthly Income");
  // Reduced before the full retirement age, raised by delayed credits after it.
  EXPECT_GT(money(data.Value1()), 0);
  EXPECT_LT(money(data.Value1()), money(data.Value2()));
  EXPECT_LT(money(data.Value2()), money(data.Value3()));
}

TEST_F(GapFedReportPersonsTest, LifeInsuranceIsTheAccountsFEGLIProjection) {
  Client().SetRetireAgeInt(62);
  EXPECT_EQ(Print().RowAfter("Federal Employee Group Life Insurance (FEGLI)")->Caption(),
            "Unable to Access FEGLI Values.");

  // Basic coverage is the annual pay rounded up to the next 1,000 plus 2,000
  // (no extra benefit from 45 on): 3,480 x 26 = 90,480 gives 93,000.
  TFEGLIClass& fegli = Account().FEGLI();
  fegli.DOB = Client().DOB();
  fegli.RetireAgeInt = 62;
  fegli.RetireMonth = 3;
  fegli.Salary = Currency(3480);
  fegli.PayPerYear = 26;
  fegli.Calculate();
  ASSERT_TRUE(fegli.ErrorMsgs().empty());
  const TReport report = Print();
  const TGrid4ColumnItem* header = report.RowAfter("Federal Employee Group Life Insurance (FEGLI)");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->RecType(), g4t3ClmHeader);
  EXPECT_EQ(report.RowAfter(header->Caption())->Value1(), "$93,000");
  report.Module->plFedRptFEGLI.SetRecordIndex(0);
  EXPECT_EQ(report.Module->plFedRptFEGLI.GetFieldValue("InsToday"), Variant(Currency(93000)));
}

TEST_F(GapFedReportPersonsTest, TheTSPSummaryIsTheAccountsOwn) {
  Client().SetRetireAgeInt(62);
  TTSPAccount& tsp = Account().TSPAct();
  tsp.SetCurrBalance(Currency(50000));
  tsp.SetContribMethod(0);
  tsp.SetContribPercent(5);
  Account().TSPRothAct().SetIncluded(false);
  const TReport report = Print();
  EXPECT_EQ(report.Value("Current Balance"), "$50,000");
  EXPECT_EQ(report.Value("Contribution"), "5% of Income");
  ASSERT_EQ(report.Module->Persons().size(), 1u);
  const TFedReportPerson& person = report.Module->Persons()[0];
  EXPECT_FALSE(person.Roth.Active);
  // Growth and two years of deposits to 62: more than today's balance, and
  // exactly the figure the account itself projects.
  EXPECT_GT(person.PreTax.RetireBalance.ToDouble(), 50000);
  EXPECT_EQ(person.PreTax.RetireBalance, tsp.RetireBalance());
  EXPECT_EQ(report.Module->plFedRptClientSpouse.GetFieldValue("TSPRetireActBalance"), Variant(tsp.RetireBalance()));
}

TEST_F(GapFedReportPersonsTest, TheTSPAccountsComeThroughTheirHook) {
  Client().SetRetireAgeInt(62);
  FSources.TSPDetails = [](TRetirePerson&, TFederalAccount&, TFedReportPerson& aValues) {
    aValues.PreTax.CurrentBalance = Currency(120000);
    aValues.TSPRows.Contribs.push_back({tspattPreTax, "G Fund", 0});
  };
  const TReport report = Print();
  EXPECT_EQ(report.Value("Current Balance"), "$120,000");
  EXPECT_EQ(report.Module->plFedTSPContribs.RecordCount(), 1);
}

TEST_F(GapFedReportPersonsTest, TheProjectionsSourcesGiveTheModuleItsSettings) {
  Client().SetRetireAgeInt(62);
  TFedReportProjection projection(*FCalcs, {OpenClientPersonNames(), {}});
  const TdmGapFedReports::TSources sources = FedGapReportSources(*FCalcs, projection);
  EXPECT_EQ(sources.ManagerYear, 2020);  // the account manager's year
  EXPECT_EQ(sources.LifeCycleFunds, &TSPLifeCycleFunds());
  TdmGapFedReports dm(sources);
  dm.BeforePrint();
  ASSERT_EQ(dm.Persons().size(), 1u);
  EXPECT_EQ(dm.Persons()[0].Name, "Ann");  // no client file open: the first name
  EXPECT_EQ(dm.plFedRptClientSpouse.GetFieldValue("TSPActName"), Variant("Federal Savings Plan"));
}

}  // namespace
}  // namespace kivu
