#include "calculators/batch/model/bp_layout_migration.h"

#include "calculators/batch/model/bp_layout_names.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "datamodules/kivu_configs_dm.h"
#include "datamodules/master_dm.h"
#include "settings/config.h"
#include "shared/ini_file.h"

namespace kivu {

bool PrepareContribAnalysisLayouts(TdmKIVUConfigs& aDM, TMemIniFile& aSettingsIni) {
  TKIVUConfigItems stored(tcitContribAnalysis);
  aDM.LoadConfigList(stored);
  if (stored.Count() > 0) return false;

  TBPReportLayouts older;
  older.LoadSettings(aSettingsIni);
  if (older.Count() == 0) {
    const TMemIniFile empty;
    for (int i = 0; i < kBPReportDefaultTypeCount; ++i) {
      TBPReportLayout layout(older.NewID(), kBPReportDefaultTypeNames[i]);
      layout.LoadSettings(empty, TBPReportLayout::kBaseSection, static_cast<TBPReportDefaultType>(i));
      aDM.SaveConfig(tcitContribAnalysis, layout);
    }
    const bool hadSections = aSettingsIni.ValueExists("BatchPaycheck", "Count");
    if (hadSections) TBPReportLayouts::RemoveFromINIFile(aSettingsIni);
    return hadSections;
  }
  for (int i = 0; i < older.Count(); ++i) {
    TBPReportLayout& layout = *older.Items(i);
    layout.UpdateConfigName(UniqueLayoutName(layout.Name(), older, i));
    aDM.SaveConfig(tcitContribAnalysis, layout);
  }
  TBPReportLayouts::RemoveFromINIFile(aSettingsIni);
  return true;
}

void PrepareContribAnalysisLayouts() {
  TConfig* config = GetConfig();
  if (!config) return;
  if (PrepareContribAnalysisLayouts(GetKIVUConfigsDM(), config->INIFile())) GetMasterDM().SaveConfig();
}

}  // namespace kivu
