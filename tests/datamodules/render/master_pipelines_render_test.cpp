// A template of ours over the adviser and cover pipelines of the main data
// module, rendered to PDF and read back.
#include <gtest/gtest.h>

#include "datamodules/init/new_row_settings.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/gap_fed_reports_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "settings/agent_setup.h"

namespace kivu::test {
namespace {

const char* const kCoverTemplate = R"(<report xmlns="urn:kivu:report:1" margins="0.5 0.5 0.5 0.5" font="Arial" size="10">
  <uses pipeline="plAgent" fields="FullName,PhoneInfo"/>
  <uses pipeline="plClientCover" fields="ClientAndSpouseName"/>
  <title height="1">
    <text x="0" y="0" w="6" h="0.3">Prepared for {plClientCover.ClientAndSpouseName}</text>
    <text x="0" y="0.4" w="6" h="0.3">Prepared by {plAgent.FullName}</text>
  </title>
</report>
)";

class MasterPipelinesRenderTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
  }
};

TEST_F(MasterPipelinesRenderTest, TheCoverNamesTheAdviserAndTheHousehold) {
  FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, SPOUSENAME, SPOUSE_LASTNAME, ENCRYPTED) "
                  "values (1, 'Ann', 'Smith', 'Bob', 'Jones', 'F')",
                  true);
  FDB->ExecuteSQL("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, "
                  "PENSIONPLAN_ID, GENDER_ID) values (10, 1, 0, '1970-03-15', 62, 6, 156, 0)",
                  true);
  TAgentSetup& agent = NewRowSettings<TAgentSetup>("Agents");
  const std::string first = agent.FirstName(), last = agent.LastName();
  agent.SetAdviserName("Pat", "Quill");
  {
    TdmMaster master(*FDB);
    master.LoadFile(1);
    master.BeforePrint();
    report::PipelineSet pipes;
    for (report::Pipeline* p : master.ReportPipelines()) pipes.Add(*p);
    const report::Template cover = report::Template::Parse(kCoverTemplate, "cover.kvr");
    report::Report run;
    run.AddSection(cover);
    report::test::ScratchDir dir;
    const std::string file = dir.WriteFile("cover.pdf", report::RenderPdf(run.Run(pipes), {}));
    const std::string text = report::test::PdfText(file);
    EXPECT_NE(text.find("Ann Smith and Bob Jones"), std::string::npos) << text;
    EXPECT_NE(text.find(agent.FullName()), std::string::npos) << text;
  }
  agent.SetAdviserName(first, last);
}

const char* const kFedSummaryTemplate = R"(<report xmlns="urn:kivu:report:1" margins="0.5 0.5 0.5 0.5" font="Arial" size="10">
  <detail pipeline="plFedRptClientSpouse" height="0.3">
    <text x="0" y="0" w="6" h="0.25">Summary of {Name}</text>
    <subreport pipeline="plFedSummary">
      <detail height="0.22"><text x="0" y="0" w="7" h="0.2">{Caption} {Value1}</text></detail>
    </subreport>
  </detail>
</report>
)";

TEST(FedSummaryRender, TheSummaryNamesTheClientAndTheSurvivorOptions) {
  TFedReportPerson client;
  client.CS = csClient;
  client.DefinedBenefitPlan = true;
  client.FederalAccount = true;
  client.Name = "Ann Smith";
  client.Options = {{"Maximum Annuity", Currency(2000), Currency(0), true},
                    {"Full Survivor Annuity", Currency(1800), Currency(1000)}};
  TdmGapFedReports::TSources sources;
  sources.Persons = [client] { return std::vector<TFedReportPerson>{client}; };
  TdmGapFedReports dm(sources);
  dm.PreparePrint();
  dm.BeforePrint();
  report::PipelineSet pipes;
  for (report::Pipeline* p : dm.Pipelines()) pipes.Add(*p);
  const report::Template summary = report::Template::Parse(kFedSummaryTemplate, "summary.kvr");
  report::Report run;
  run.AddSection(summary);
  report::test::ScratchDir dir;
  const std::string file = dir.WriteFile("summary.pdf", report::RenderPdf(run.Run(pipes), {}));
  const std::string text = report::test::PdfText(file);
  for (const char* phrase : {"Summary of Ann Smith", "Survivor Benefit Options", "Maximum Annuity",
                             "Full Survivor Annuity"})
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase << "\n" << text;
}

}  // namespace
}  // namespace kivu::test
