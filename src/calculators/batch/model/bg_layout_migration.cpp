#include "calculators/batch/model/bg_layout_migration.h"

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_layout_names.h"
#include "datamodules/kivu_configs_dm.h"
#include "datamodules/master_dm.h"
#include "settings/config.h"
#include "shared/ini_file.h"

namespace kivu {

bool PrepareBatchGapLayouts(TdmKIVUConfigs& aDM, TMemIniFile& aSettingsIni) {
  TKIVUConfigItems stored(tcitBatchGap);
  aDM.LoadConfigList(stored);
  if (stored.Count() > 0) return false;

  TBatchGapReportLayouts older;
  older.LoadSettings(aSettingsIni);
  if (older.Count() == 0) {
    TBatchGapReportLayout layout(older.NewID(), "Default");
    const TMemIniFile empty;
    layout.LoadSettings(empty, TBatchGapReportLayout::kBaseSection);
    aDM.SaveConfig(tcitBatchGap, layout);
    const bool hadSections = aSettingsIni.ValueExists(TBatchGapReportLayouts::kOlderSection, "Count");
    if (hadSections) TBatchGapReportLayouts::RemoveFromINIFile(aSettingsIni);
    return hadSections;
  }
  for (int i = 0; i < older.Count(); ++i) {
    TBatchGapReportLayout& layout = *older.Items(i);
    layout.UpdateConfigName(UniqueLayoutName(layout.Name(), older, i));
    aDM.SaveConfig(tcitBatchGap, layout);
  }
  TBatchGapReportLayouts::RemoveFromINIFile(aSettingsIni);
  return true;
}

void PrepareBatchGapLayouts() {
  TConfig* config = GetConfig();
  if (!config) return;
  if (PrepareBatchGapLayouts(GetKIVUConfigsDM(), config->INIFile())) GetMasterDM().SaveConfig();
}

}  // namespace kivu
