// The printed account accumulation tables: the five linked pipelines over
// hand-made accounts (counts, bands, headers, rows and cells, with the
// detail-balance and row-kind settings), the template's contract, and the
// template rendered to PDF.
#include "gap/results/pages/retire_accum_acts_print.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "datamodules/master_report_pipelines.h"
#include "gap_core/results/db_option_household.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/pre_retire_values.h"
#include "report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "settings/report_defs.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

report::Template ReadTemplate(const std::string& aName) {
  std::ifstream in(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/templates/" + aName, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return report::Template::Parse(bytes, aName);
}

struct PrintFixture : ::testing::Test {
  test::DBOptionHousehold H;
  TPensionConfig Config;
  TdmRetireAccumActs Data;

  PrintFixture() { Data.SetPensionConfig(&Config); }

  // An account with a balance only: two yearly rows of 1,000 and 1,250.
  TRetireAccount& BalanceOnly(const char* aName, int aID) {
    TRetireAccount& a = *H.Calcs->SavingsActs().AddAccount(aID);
    a.SetName(aName);
    TPreRetireValues& v = a.PreRetireValues();
    v.Clear();
    v.SetHasEEContrib(false);
    v.SetHasERContrib(false);
    v.SetHasContrib(false);
    v.AnnualValues().Add(EncodeDate(2026, 12, 31), Currency(1000));
    v.AnnualValues().Add(EncodeDate(2027, 12, 31), Currency(1250));
    v.ItemizedValues().Add(EncodeDate(2026, 12, 31), Currency(1000));
    return a;
  }

  // Employee contributions of 100 and an employer balance, no employer
  // contributions: three itemized rows in 2026, one yearly row.
  TRetireAccount& EmployerBalance(const char* aName, int aID) {
    TRetireAccount& a = *H.Calcs->SavingsActs().AddAccount(aID);
    a.SetName(aName);
    TPreRetireValues& v = a.PreRetireValues();
    v.Clear();
    v.SetHasERContrib(false);
    v.SetHasERBalance(true);
    v.SetHasContrib(false);
    TPreRetireBalances& rows = v.ItemizedValues();
    for (int m = 1; m <= 3; ++m)
      rows.AddBalance(EncodeDate(2026, m * 4, m == 2 ? 31 : 30), 5, Currency(100), Currency(), Currency(100.0 * m),
                      Currency(), Currency(), Currency(500), Currency(), Currency(), Currency(), Currency(),
                      Currency());
    v.UpdateAnnualizedList(12);
    return a;
  }

  Variant Field(report::JitPipeline& aPipe, int aRecord, const char* aField) {
    aPipe.SetRecordIndex(aRecord);
    return aPipe.GetFieldValue(aField);
  }
  std::string Text(report::JitPipeline& aPipe, int aRecord, const char* aField) {
    return Field(aPipe, aRecord, aField).ToString();
  }
};

TEST_F(PrintFixture, ABalanceOnlyAccountPrintsTheDateAndBalanceUnderThreeBands) {
  Data.Acts().AddRef(&BalanceOnly("Savings", 2));
  Config.SetShowDetailAccum(false);
  Data.PreparePrint();
  EXPECT_EQ(Data.plAccumActs.RecordCount(), 1);
  EXPECT_EQ(Field(Data.plAccumActs, 0, "ColumnCount"), Variant(2));
  EXPECT_EQ(Field(Data.plAccumActs, 0, "depclmcount"), Variant(0)) << "names without regard to case";
  EXPECT_EQ(Field(Data.plAccumActs, 0, "BalanceClmCount"), Variant(1));
  EXPECT_EQ(Text(Data.plAccumActs, 0, "ActName"), "Savings");
  ASSERT_EQ(Data.plAccumActBandHeaders.RecordCount(), 3);
  EXPECT_EQ(Field(Data.plAccumActBandHeaders, 1, "ColumnCount"), Variant(0));
  EXPECT_EQ(Text(Data.plAccumActBandHeaders, 1, "Caption"), "Annual Contributions");
  EXPECT_EQ(Field(Data.plAccumActBandHeaders, 2, "ColumnCount"), Variant(1));
  ASSERT_EQ(Data.plAccumActClmHeader.RecordCount(), 2);
  EXPECT_EQ(Text(Data.plAccumActClmHeader, 0, "Caption"), "Date");
  EXPECT_EQ(Text(Data.plAccumActClmHeader, 1, "Caption"), "Balance");
  EXPECT_EQ(Field(Data.plAccumActClmHeader, 1, "RightLine"), Variant(true));
  // Two yearly rows of two cells each.
  ASSERT_EQ(Data.plAccumActRecords.RecordCount(), 2);
  ASSERT_EQ(Data.plAccumActRecClms.RecordCount(), 4);
  EXPECT_EQ(Text(Data.plAccumActRecClms, 0, "Value"), "12/31/2026");
  EXPECT_EQ(Text(Data.plAccumActRecClms, 3, "Value"), "$1,250");
  EXPECT_EQ(Field(Data.plAccumActRecClms, 3, "ActRec_ID"), Variant(1));
  EXPECT_EQ(Field(Data.plAccumActRecClms, 3, "LineRight"), Variant(true));
  EXPECT_EQ(Field(Data.plAccumActRecClms, 2, "LineRight"), Variant(false));
  EXPECT_EQ(Field(Data.plAccumActRecClms, 3, "IsLastLine"), Variant(true));
  EXPECT_EQ(Field(Data.plAccumActRecClms, 1, "IsLastLine"), Variant(false));
  // Outside the records: an empty value.
  EXPECT_EQ(Field(Data.plAccumActRecClms, 4, "Value"), Variant(std::string()));
  EXPECT_EQ(Field(Data.plAccumActs, 0, "NoSuchField"), Variant::Null());
}

TEST_F(PrintFixture, TwoAccountsKeepHeadersCountsAndCellsAligned) {
  // The employer balance prints although the account has no employer
  // contributions: 1 date + 1 contribution + (employee, employer, accum.,
  // total) balances = 6 columns.
  Data.Acts().AddRef(&BalanceOnly("Savings", 2));
  Data.Acts().AddRef(&EmployerBalance("403(b)", 3));
  Config.SetShowDetailAccum(true);
  Config.SetAccumPreRetireValueType(aprvtItemized);
  Data.PreparePrint();
  EXPECT_EQ(Field(Data.plAccumActs, 0, "ColumnCount"), Variant(3));  // date, balance accum., balance
  EXPECT_EQ(Field(Data.plAccumActs, 1, "ColumnCount"), Variant(6));
  ASSERT_EQ(Data.plAccumActClmHeader.RecordCount(), 9);
  std::vector<std::string> second;
  for (int i = 3; i < 9; ++i) {
    EXPECT_EQ(Field(Data.plAccumActClmHeader, i, "Act_ID"), Variant(1));
    second.push_back(Text(Data.plAccumActClmHeader, i, "Caption"));
  }
  EXPECT_EQ(second, (std::vector<std::string>{"Date", "Employee", "Employee", "Employer", "Balance Accum.",
                                              "Total Balance"}));
  EXPECT_EQ(Text(Data.plAccumActClmHeader, 2, "Caption"), "Balance") << "one detail column only";
  // Bands: 3 per account; the second account's bands are 3, 4, 5.
  ASSERT_EQ(Data.plAccumActBandHeaders.RecordCount(), 6);
  EXPECT_EQ(Field(Data.plAccumActBandHeaders, 4, "Act_ID"), Variant(1));
  EXPECT_EQ(Text(Data.plAccumActBandHeaders, 4, "Caption"), "Contributions") << "itemized rows";
  EXPECT_EQ(Field(Data.plAccumActBandHeaders, 4, "ColumnCount"), Variant(1));
  EXPECT_EQ(Field(Data.plAccumActBandHeaders, 5, "ColumnCount"), Variant(4));
  // Itemized rows: one record per row (1 for the first account, 3 for the
  // second), each with its account's column count of cells.
  ASSERT_EQ(Data.plAccumActRecords.RecordCount(), 4);
  EXPECT_EQ(Field(Data.plAccumActRecords, 3, "Act_ID"), Variant(1));
  ASSERT_EQ(Data.plAccumActRecClms.RecordCount(), 1 * 3 + 3 * 6);
  // The second account's second row: its cells are records 3 + 6 .. 3 + 11.
  std::vector<std::string> row;
  for (int i = 9; i < 15; ++i) {
    EXPECT_EQ(Field(Data.plAccumActRecClms, i, "ActRec_ID"), Variant(2));
    row.push_back(Text(Data.plAccumActRecClms, i, "Value"));
  }
  EXPECT_EQ(row, (std::vector<std::string>{"8/31/2026", "$100", "$200", "$500", "$0", "$700"}));
  EXPECT_EQ(Field(Data.plAccumActRecClms, 11, "HeavyLeftLine"), Variant(true)) << "the first balance column";
  EXPECT_EQ(Field(Data.plAccumActRecClms, 12, "HeavyLeftLine"), Variant(false));
  EXPECT_EQ(Field(Data.plAccumActRecClms, 9 + 6 + 5, "IsLastLine"), Variant(true));

  // Yearly rows instead: the second account's three rows make one.
  Config.SetAccumPreRetireValueType(aprvtAnnualized);
  Data.PreparePrint();
  EXPECT_EQ(Data.plAccumActRecords.RecordCount(), 2 + 1);
  EXPECT_EQ(Text(Data.plAccumActBandHeaders, 4, "Caption"), "Annual Contributions");
}

TEST_F(PrintFixture, TheTemplatesReadOnlyDeclaredFields) {
  report::PipelineDecls decls = TdmRetireAccumActs::Declarations();
  for (const report::PipelineDecl& decl : MasterReportDeclarations()) decls.push_back(decl);
  for (const char* name : {"1357_gap_pre_retire_growth.kvr", "1360_gap_pre_retire_growth_chart.kvr"}) {
    const std::vector<std::string> faults = report::CheckTemplateContract(ReadTemplate(name), decls);
    EXPECT_TRUE(faults.empty()) << name << ": " << faults.front();
  }
}

TEST_F(PrintFixture, TheTablesRenderToPdfWithEachAccountsHeaders) {
  Data.Acts().AddRef(&BalanceOnly("Emergency Savings", 2));
  TRetireAccount& second = EmployerBalance("Employer 403(b)", 3);
  second.SetFootnote("Rolled over at retirement.");
  Data.Acts().AddRef(&second);
  Config.SetShowDetailAccum(true);
  Config.SetAccumPreRetireValueType(aprvtItemized);
  Data.PreparePrint();
  const report::Template tpl = ReadTemplate("1357_gap_pre_retire_growth.kvr");
  const report::Template frame = ReadTemplate("1001_page_frame.kvr");
  report::Report run;
  report::SectionOptions options;
  options.Frame = &frame;
  run.AddSection(tpl, options);
  report::PipelineSet pipes;
  for (report::Pipeline* p : Data.Pipelines()) pipes.Add(*p);
  const TReportDef style = TReportDefs::DefaultDef();
  TOnDemandPipeline def("plReportDef", [&style](std::string_view f) { return ReportDefStyleValue(style, f); });
  pipes.Add(def);
  report::test::ScratchDir dir;
  const std::string file = dir.WriteFile("accum.pdf", report::RenderPdf(run.Run(pipes), {}));
  const std::string text = report::test::PdfText(file);
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(text, {"Account Accumulation", "Emergency Savings", "Balances", "Date",
                                           "Balance Accum.", "Balance", "12/31/2026", "$1,000", "Employer 403(b)",
                                           "Rolled over at retirement.", "Contributions", "Balances", "Date",
                                           "Employee", "Employee", "Employer", "Balance Accum.", "Total Balance",
                                           "4/30/2026", "8/31/2026", "$200", "12/30/2026", "$800"},
                                    &missing))
      << missing << "\n"
      << text;
}

}  // namespace
}  // namespace kivu
