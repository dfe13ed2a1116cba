// The report data modules' pipelines, known before the template checks run,
// as the program's start-up makes them known.
#include <gtest/gtest.h>

#include "calculators/rmd/model/rmd_dm.h"
#include "db/modules/master_report_pipelines.h"
#include "plans/report/db_act_reporting.h"
#include "reports/engine/pipeline_catalogue.h"
#include "reports/gap_data/db_calcs_dm.h"

namespace {

class ReportModuleDeclarations : public ::testing::Environment {
public:
  void SetUp() override {
    kivu::RegisterDBActReportingPipelines();
    kivu::RegisterMasterReportPipelines();
    kivu::report::RegisterPipelineDeclarations(kivu::TdmDBCalcs::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmRMD::Declarations());
  }
};

[[maybe_unused]] ::testing::Environment* const kDeclarations =
    ::testing::AddGlobalTestEnvironment(new ReportModuleDeclarations);

}  // namespace
