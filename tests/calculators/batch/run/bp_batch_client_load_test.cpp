// Loading one batch client from rows the test writes: the stored values out
// of range against what the paycheck calculates with and what the client
// shows, the default state, the missing employer file, the spouse's name,
// and a failure that is logged without the participant's SSN.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/run/bp_client_bounds.h"
#include "calculators/batch/run/bp_client_rows_fixture.h"
#include "datamodules/pay_calc_data_text.h"

namespace kivu {
namespace {

using namespace kivu::test;

class BatchClientLoad : public BatchClientRowsFixture {};

struct LoadCase {
  const char* Name;
  TBPCells Client, Person, Paycheck;
  bool Spouse = false;
  std::function<void(TBPClient&, TPaycheck&, const TdmBatchPaycheck&)> Check;
};

TEST_F(BatchClientLoad, StoredValuesAreForcedIntoTheirRanges) {
  const LoadCase cases[] = {
      {"allowances 150 calculate with 2, the client shows 150", {}, {}, {{"FedAllow", 150}}, false,
       [](TBPClient& c, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_EQ(p.FedAllow(), 2);
         EXPECT_EQ(c.FederalAllow, 150);
       }},
      {"summer pay 50 with the percent method calculates with 16.6666", {}, {},
       {{"SP_Method_Id", 2}, {"SP_Method", 0}, {"SP_Value", 50.0}, {"SP_Numchecks", 80}, {"SP_Aftercheck", 0}}, false,
       [](TBPClient&, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_EQ(p.SummerPayMethod(), spmCustomValues);
         EXPECT_DOUBLE_EQ(p.SummerPay().SubtractValue(), 16.6666);
         EXPECT_EQ(p.SummerPay().NumberOfChecks(), 12);
         EXPECT_EQ(p.SummerPay().AfterCheckNo(), 6);
       }},
      {"summer pay in dollars keeps a value in range", {}, {},
       {{"SP_Method_Id", 2}, {"SP_Method", 1}, {"SP_Value", 150.0}, {"SP_Numchecks", 4}, {"SP_Aftercheck", 0}}, false,
       [](TBPClient&, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_DOUBLE_EQ(p.SummerPay().SubtractValue(), 150);
         EXPECT_EQ(p.SummerPay().AfterCheckNo(), 4);  // the smaller of the checks and 6
       }},
      {"a null date of employment gives 10 years before today", {}, {{"DOE", TBPNull{}}}, {}, false,
       [](TBPClient& c, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_EQ(c.DOE, EncodeDate(2017, 1, 1));
         EXPECT_EQ(p.DOE(), EncodeDate(2017, 1, 1));
       }},
      {"a date of employment 61 years back is replaced too", {}, {{"DOE", TBPDate{EncodeDate(1965, 12, 31)}}}, {},
       false,
       [](TBPClient& c, TPaycheck&, const TdmBatchPaycheck&) { EXPECT_EQ(c.DOE, EncodeDate(2017, 1, 1)); }},
      {"a 79-year-old with retirement age 62 ends at 75", {},
       {{"DOB", TBPDate{EncodeDate(1947, 6, 1)}}, {"RetireAge", 62}}, {}, false,
       [](TBPClient& c, TPaycheck&, const TdmBatchPaycheck&) { EXPECT_EQ(c.RetireAgeInt(), 75); }},
      {"a retirement age just past is raised by one year", {},
       {{"DOB", TBPDate{EncodeDate(1961, 6, 1)}}, {"RetireAge", 64}, {"RetireMonth", 1}}, {}, false,
       [](TBPClient& c, TPaycheck&, const TdmBatchPaycheck&) { EXPECT_EQ(c.RetireAgeInt(), 65); }},
      {"a missing custom state table gives state 78 and one warning naming it", {}, {},
       {{"StateMethod_Id", 1}, {"Alt_State_Id", 9999}}, false,
       [](TBPClient& c, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_EQ(p.StateTaxTableID(), 78);
         EXPECT_EQ(p.UsedStateTaxTableID(), 78);
         ASSERT_EQ(c.Warnings().size(), 1u);
         EXPECT_EQ(c.Warnings()[0], "Unable to locate State tax tables for 9999. Default state assigned");
       }},
      {"a spouse row without SpouseName shows <Spouse> and the client's last name", {}, {}, {}, true,
       [](TBPClient& c, TPaycheck&, const TdmBatchPaycheck&) {
         EXPECT_EQ(c.FirstName, "<Spouse>");
         EXPECT_EQ(c.LastName, "Lee");
         // The spouse shares the client's id: its pictures are kept apart by the person.
         EXPECT_EQ(c.PersonType, 1);
       }},
      {"a spouse row with its own names", {{"SpouseName", std::string("Bo")}, {"Spouse_LastName", std::string("Kim")}},
       {}, {}, true,
       [](TBPClient& c, TPaycheck&, const TdmBatchPaycheck&) {
         EXPECT_EQ(c.FirstName, "Bo");
         EXPECT_EQ(c.LastName, "Kim");
       }},
      {"custom rates out of range give 6.2 % and 1.45 %", {}, {},
       {{"FICAMethod_Id", 1}, {"Alt_FICARate", 20.0}, {"Alt_MedicareRate", 7.0}}, false,
       [](TBPClient&, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_EQ(p.FICARateMethod(), frmUseCustomValues);
         EXPECT_DOUBLE_EQ(p.FICARate(), 6.2);
         EXPECT_DOUBLE_EQ(p.MedicareRate(), 1.45);
       }},
      {"custom rates in range stand; the employer's rates are -1", {}, {},
       {{"FICAMethod_Id", 1}, {"Alt_FICARate", 5.0}, {"Alt_MedicareRate", 2.0}}, false,
       [](TBPClient&, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_DOUBLE_EQ(p.FICARate(), 5);
         EXPECT_DOUBLE_EQ(p.MedicareRate(), 2);
       }},
      {"an unknown FICA method reads as the employer's rates", {}, {}, {{"FICAMethod_Id", 7}}, false,
       [](TBPClient&, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_EQ(p.FICARateMethod(), frmUseERValues);
         EXPECT_DOUBLE_EQ(p.FICARate(), -1);
         EXPECT_DOUBLE_EQ(p.MedicareRate(), -1);
       }},
      {"pay, balances and the additional tax out of range take their defaults", {},
       {{"PaycheckValue", 1500000.0}, {"DCBalance", -5.0}, {"DCRothBalance", 12345.0}},
       {{"FedAddTax", 10000.0}, {"AddIncome", 100000.0}}, false,
       [](TBPClient& c, TPaycheck& p, const TdmBatchPaycheck&) {
         EXPECT_EQ(p.Income(), Currency(1000));
         EXPECT_EQ(p.AddIncome(), Currency(0));
         EXPECT_EQ(p.FedAddTx(), Currency(0));
         EXPECT_EQ(c.FederalAddTax, Currency(10000));
         EXPECT_EQ(c.CurrTSABalance, Currency(0));
         EXPECT_EQ(c.CurrRothBalance, Currency(12345));
         EXPECT_EQ(c.AnnualIncome, Currency(26000));
       }},
      {"a contribution percent above 100 is none", {}, {}, {{"TSAPercent", 120.0}}, false,
       [](TBPClient&, TPaycheck& p, const TdmBatchPaycheck&) { EXPECT_DOUBLE_EQ(p.TSAPercent(), 0); }},
  };
  int id = 1;
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClientPersonPay row = AddClient(id++, c.Client, c.Person, c.Paycheck, c.Spouse);
    auto engine = NewEngine();
    TPaycheck paycheck(&FConfig);
    TBPClient client(engine->BatchGapReportLayout());
    ASSERT_TRUE(engine->LoadBatchClient(client, paycheck, row));
    EXPECT_EQ(client.KIVU_ID, row.Client.ClientId);
    EXPECT_EQ(client.ID, "Unassigned");
    EXPECT_EQ(paycheck.Employer()->EmployerID(), kBPEmployerID);
    EXPECT_TRUE(engine->ErrorLog().empty());
    c.Check(client, paycheck, *engine);
  }
}

TEST_F(BatchClientLoad, TheClientShowsTheEmployerAndTheFederalStatus) {
  const TClientPersonPay row = AddClient(1, {}, {}, {{"FedStatus", std::string("XX")}});
  auto engine = NewEngine();
  TPaycheck paycheck(&FConfig);
  TBPClient client(engine->BatchGapReportLayout());
  ASSERT_TRUE(engine->LoadBatchClient(client, paycheck, row));
  EXPECT_EQ(client.PayPerYear, 26);
  EXPECT_EQ(client.RaiseCheckNo, 7);
  EXPECT_DOUBLE_EQ(client.Raises, 2.5);  // the layout uses the employer's raises
  EXPECT_EQ(client.ERFundType, "403(b)");
  EXPECT_FALSE(client.ERContribDescrip.empty());
  EXPECT_NE(client.ERContribDescripFormatted.find("Employer Contribution"), std::string::npos);
  // An unknown status abbreviation takes the default status of table 88.
  EXPECT_FALSE(paycheck.FedStatus().empty());
  EXPECT_NE(paycheck.FedStatus(), "XX");
  EXPECT_FALSE(client.FederalStatus.empty());
  EXPECT_DOUBLE_EQ(client.CurrTSAPercent, 6);
  EXPECT_EQ(client.CurrTSADollar, Currency(120));
  EXPECT_EQ(client.RetireMonth(), moMarch);  // stored months count from 1
  EXPECT_EQ(client.StateName, TaxTables().GetTaxTableByID(78)->TableName());
}

TEST_F(BatchClientLoad, AMissingEmployerFileSkipsTheRowWithItsLogLine) {
  TClientPersonPay row = AddClient(3, {}, {}, {{"Employer_Id", TBPNull{}}});
  auto engine = NewEngine();
  TPaycheck paycheck(&FConfig);
  TBPClient client(engine->BatchGapReportLayout());
  EXPECT_FALSE(engine->LoadBatchClient(client, paycheck, row));
  ASSERT_EQ(engine->GenerationLog().size(), 1u);
  EXPECT_EQ(engine->GenerationLog()[0],
            "Ann Lee [ID: 3]: Removed because an Employer File was not assigned to their account.");
  EXPECT_EQ(engine->FindEmployer(0), nullptr);
  EXPECT_NE(engine->FindEmployer(kBPEmployerID), nullptr);
}

TEST_F(BatchClientLoad, OneSelectServesEveryClientAndEachEmployerFileIsReadOnce) {
  auto engine = NewEngine();
  TPaycheck paycheck(&FConfig);
  TEmployer* first = nullptr;
  for (int id = 1; id <= 3; ++id) {
    const TClientPersonPay row = AddClient(id, {{"FirstName", std::string("C") + std::to_string(id)}});
    TBPClient client(engine->BatchGapReportLayout());
    ASSERT_TRUE(engine->LoadBatchClient(client, paycheck, row));
    EXPECT_EQ(client.FirstName, "C" + std::to_string(id));
    if (!first) first = paycheck.Employer();
    EXPECT_EQ(paycheck.Employer(), first);
  }
  // A row that is gone (the client was deleted after the selection) is skipped.
  TClientPersonPay gone;
  gone.Client = {99, "", "No", "One"};
  gone.Person.PersonId = 990;
  gone.Paycheck.PaycheckId = 9900;
  TBPClient client(engine->BatchGapReportLayout());
  EXPECT_FALSE(engine->LoadBatchClient(client, paycheck, gone));
}

TEST_F(BatchClientLoad, AFailureIsLoggedWithoutTheSSNAndLoadingGoesOn) {
  // Stored paycheck text past its bound fails the local taxes step.
  const std::string huge(kMaxPaycheckDataText + 1, 'x');
  const TClientPersonPay row = AddClient(4, {}, {}, {{"Data", huge}});
  auto engine = NewEngine();
  TPaycheck paycheck(&FConfig);
  TBPClient client(engine->BatchGapReportLayout());
  ASSERT_TRUE(engine->LoadBatchClient(client, paycheck, row));
  ASSERT_EQ(engine->ErrorLog().size(), 1u);
  EXPECT_EQ(engine->ErrorLog()[0].rfind("Exception occurred in processing batch paycheck: ", 0), 0u);
  EXPECT_NE(engine->ErrorLog()[0].find("(EKIVUException)"), std::string::npos) << engine->ErrorLog()[0];
  EXPECT_EQ(client.SSN, kBPSSN);
  EXPECT_EQ(client.CurrTSABalance, Currency(50000));  // read after the failure
  for (const auto* log : {&engine->ErrorLog(), &engine->GenerationLog(), &engine->WarningLog()})
    for (const std::string& line : *log) EXPECT_EQ(line.find(kBPSSN), std::string::npos) << line;
  for (const std::string& line : client.Warnings()) EXPECT_EQ(line.find(kBPSSN), std::string::npos);
}

TEST(BatchClientBounds, EveryEndOfARangeIsInside) {
  const TBPClientBounds bounds(EncodeDate(2027, 1, 1));
  struct Case {
    const TBPValueBound& Bound;
    double Inside, Outside, Default;
  } cases[] = {
      {bounds.PaycheckValue, 999999, 999999.01, 1000}, {bounds.AddIncome, 99999, -0.01, 0},
      {bounds.Allow, 99, 100, 2},                       {bounds.StateAddAllow, 0, -1, 0},
      {bounds.AddTax, 9999, 9999.5, 0},                 {bounds.Percent, 100, 100.001, 0},
      {bounds.FICARate, 10, 10.5, 6.2},                 {bounds.MedicareRate, 3, 3.01, 1.45},
      {bounds.SPNumChecks, 1, 0, 12},                   {bounds.SPPercent, 33.33, 33.34, 16.6666},
      {bounds.SPDollar, 9999.99, 10000, 0},             {bounds.Balance, 99999990, 99999991, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.Bound.Apply(c.Inside), c.Inside);
    EXPECT_DOUBLE_EQ(c.Bound.Apply(c.Bound.Min), c.Bound.Min);
    EXPECT_DOUBLE_EQ(c.Bound.Apply(c.Outside), c.Default);
  }
  EXPECT_EQ(bounds.PaycheckValue.Apply(Currency(999999.0001)), Currency(1000));
  EXPECT_EQ(bounds.DOE(false, EncodeDate(1967, 1, 1)), EncodeDate(1967, 1, 1));
  EXPECT_EQ(bounds.DOE(false, EncodeDate(2028, 1, 1)), EncodeDate(2028, 1, 1));
  EXPECT_EQ(bounds.DOE(false, EncodeDate(2028, 1, 2)), EncodeDate(2017, 1, 1));
  EXPECT_EQ(bounds.SPAfterCheck(53, 20), 6);
  EXPECT_EQ(BoundedOrdinal(3, 2), 0);
  EXPECT_EQ(BoundedOrdinal(2, 2), 2);
}

}  // namespace
}  // namespace kivu
