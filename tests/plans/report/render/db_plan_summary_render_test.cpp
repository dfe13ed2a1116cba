// The defined-benefit plan summary template over the report data of two
// accounts, rendered to PDF and read back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "plans/plan/db_cola.h"
#include "plans/report/db_act_reporting.h"
#include "plans/report/stand_in_db_account.h"
#include "report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

const std::string kTemplateFile = std::string(kivu::test::SourceTreeFolder()) + "/data/reports/templates/1320_db_plan_summary.kvr";

report::Template SummaryTemplate() {
  std::ifstream in(kTemplateFile, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return report::Template::Parse(bytes, "1320_db_plan_summary.kvr");
}

std::unique_ptr<test::TStandInDBAccount> Account(const std::string& aName, TDBPlanCreditingMethod aMethod) {
  auto act = std::make_unique<test::TStandInDBAccount>();
  act->Person.SetDOB(EncodeDate(1970, 5, 1));
  act->Person.SetDOE(EncodeDate(2001, 9, 1));
  act->Plan.SetPlanShortName(aName);
  act->Plan.Printing().SetActive(true);
  act->Plan.Crediting().Add()->SetCreditingMethod(aMethod);
  act->Plan.Crediting().Items(0)->SetFASYears(3);
  act->Plan.PrimaryOption().SetName("Maximum");
  act->Plan.PrimaryOption().SetShortName("Maximum");
  act->Plan.EarlyRetire().AddNormalRetireRequirements(false, 5, 65, 0);
  return act;
}

TEST(DBPlanSummaryTemplate, ReadsOnlyDeclaredFields) {
  const std::vector<std::string> faults =
      report::CheckTemplateContract(SummaryTemplate(), TdmDBActReporting::Declarations());
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(DBPlanSummaryTemplate, TwoAccountsRenderToPdf) {
  auto integrated = Account("County Integrated Plan", dbcmISS);
  integrated->ISS.BelowIncome = Currency(48000);
  integrated->ISS.AboveIncome = Currency(17000);
  integrated->ISS.BelowPercent = 1.5;
  integrated->ISS.AbovePercent = 2;
  integrated->ISS.SSIL = Currency(184500);
  integrated->ISS.BelowValue = Currency(10800);
  integrated->ISS.AboveValue = Currency(3400);
  integrated->ISS.TotalBenefit = Currency(14200);
  integrated->Plan.COLA().SetMethod(comNonCompoundInflation);

  auto tiered = Account("City Service Plan", dbcmYOSFlat);
  for (double bound : {10.0, 20.0, 25.0, 30.0, 99.0})
    tiered->Plan.Crediting().Items(0)->Tiers().AddTier(bound, 1.5 + bound / 100);
  tiered->Plan.COLA().SetMethod(comCompound);
  tiered->Plan.COLA().SetRate(2);
  tiered->Plan.COLA().SetMonth(1);

  TdmDBActReporting dm;
  dm.DBActs() = {integrated.get(), tiered.get()};
  dm.PreparePrint();

  const report::Template tpl = SummaryTemplate();
  report::Report run;
  run.AddSection(tpl);
  const report::PipelineSet pipes = dm.Pipelines();
  report::test::ScratchDir dir;
  const std::string file = dir.WriteFile("summary.pdf", report::RenderPdf(run.Run(pipes), {}));
  std::string text = report::test::PdfText(file);
  // pdftotext -layout spreads words over columns and writes the fi and fl
  // ligatures as one character; compare on single blanks and plain letters.
  for (const auto& [ligature, letters] : {std::pair<std::string, std::string>{"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}})
    for (std::size_t at; (at = text.find(ligature)) != std::string::npos;) text.replace(at, ligature.size(), letters);
  std::string flat;
  for (char c : text) {
    const char d = c == '\n' || c == '\f' ? ' ' : c;
    if (!(d == ' ' && !flat.empty() && flat.back() == ' ')) flat += d;
  }
  for (const char* phrase :
       {"County Integrated Plan", "Below the SSIL", "$48,000", "$14,200", "City Service Plan", "Through 10th",
        "11 through 20", "31+", "A 2% COLA is applied each January.",
        "The COLA is tied to inflation but does not compound", "deemed reliable, but are not guaranteed"})
    EXPECT_NE(flat.find(phrase), std::string::npos) << phrase << "\n" << text;
  EXPECT_EQ(flat.find("Value not handled"), std::string::npos);
  EXPECT_TRUE(report::test::InOrder(flat, {"County Integrated Plan", "City Service Plan"}));
}

}  // namespace
}  // namespace kivu
