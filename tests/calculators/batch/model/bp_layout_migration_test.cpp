// The first opening of batch processing moves the older contribution
// analysis layouts of the adviser's settings into CONFIGINFO, or stores the
// five presets, on a real current-schema database.
#include <gtest/gtest.h>

#include "calculators/batch/model/bp_layout_migration.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "db/access/db_access.h"
#include "db/schema/current_schema_template.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

class ContribLayoutMigration : public test::CurrentSchemaFixture {
protected:
  std::vector<std::unique_ptr<TBPReportLayout>> StoredLayouts() {
    TdmKIVUConfigs dm(*FDB);
    TKIVUConfigItems items(tcitContribAnalysis);
    dm.LoadConfigList(items);
    std::vector<std::unique_ptr<TBPReportLayout>> layouts;
    for (int i = 0; i < items.Count(); ++i) {
      auto layout = std::make_unique<TBPReportLayout>(items.Items(i)->ConfigID(), items.Items(i)->Name());
      dm.LoadConfig(*layout);
      layouts.push_back(std::move(layout));
    }
    return layouts;
  }
};

TEST_F(ContribLayoutMigration, AnEmptyStoreGetsTheFivePresetsWithTheirOwnValues) {
  TMemIniFile settings;
  TdmKIVUConfigs dm(*FDB);
  EXPECT_FALSE(PrepareContribAnalysisLayouts(dm, settings));
  const auto layouts = StoredLayouts();
  ASSERT_EQ(layouts.size(), 5u);
  const char* names[] = {"Default", "Simple", "No Graphics", "Graphical", "Short"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(layouts[static_cast<std::size_t>(i)]->Name(), names[i]);
  EXPECT_EQ(layouts[2]->Projections().DisplayMethod, bprdmGrid);
  EXPECT_EQ(layouts[3]->Projections().DisplayMethod, bprdmChart);
  EXPECT_TRUE(layouts[0]->Projections().DisplayBothAtRetire);
  EXPECT_FALSE(layouts[4]->Projections().ShowNonRetireYears);
  EXPECT_FALSE(PrepareContribAnalysisLayouts(dm, settings));
  EXPECT_EQ(StoredLayouts().size(), 5u) << "the presets are made once";
}

TEST_F(ContribLayoutMigration, OlderLayoutsMoveAndLeaveTheSettings) {
  TMemIniFile settings;
  settings.WriteInteger("BatchPaycheck", "Count", 2);
  settings.WriteInteger("BatchPaycheck", "BatchProcessType", 1);  // the run's own settings stay
  settings.WriteString("BatchPaycheck_1", "Name", "Payroll");
  settings.WriteString("BatchPaycheck_2", "Name", "payroll");
  TdmKIVUConfigs dm(*FDB);
  EXPECT_TRUE(PrepareContribAnalysisLayouts(dm, settings));
  const auto layouts = StoredLayouts();
  ASSERT_EQ(layouts.size(), 2u);
  EXPECT_EQ(layouts[0]->Name(), "Payroll");
  EXPECT_EQ(layouts[1]->Name(), "payroll (2)");
  EXPECT_FALSE(settings.ValueExists("BatchPaycheck", "Count"));
  EXPECT_EQ(settings.ReadInteger("BatchPaycheck", "BatchProcessType", 0), 1);
  for (const std::string& section : settings.ReadSections())
    EXPECT_NE(FoldCase(section).rfind("batchpaycheck_", 0), 0u) << section;
  EXPECT_FALSE(PrepareContribAnalysisLayouts(dm, settings));
}

}  // namespace
}  // namespace kivu
