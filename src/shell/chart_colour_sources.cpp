#include "shell/chart_colour_sources.h"

#include <QColor>

#include "reports/chart_config/chart_config.h"
#include "settings/config.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "ui/framework/skin_color_mgr.h"

namespace kivu {
namespace {

QColor ColourOf(TColor aColor) { return QColor(aColor & 0xFF, (aColor >> 8) & 0xFF, (aColor >> 16) & 0xFF); }

TReportDef ActiveReportDef() {
  TConfig* config = GetConfig();
  TReportsSetup* reports = config ? config->Get<TReportsSetup>("Reports") : nullptr;
  return reports ? reports->ReportDefs().ActiveDef() : TReportDefs::DefaultDef();
}

}  // namespace

void InstallChartColourSources() {
  SetChartSkinColorsSource([] {
    const kui::TSkinColorMgr& skin = *kui::GetSkinColorMgr();
    return TChartSkinColors{ColourOf(skin.ContentColor()), ColourOf(skin.ContentTextColor()),
                            ColourOf(skin.GridLine())};
  });
  SetChartReportDefSource([] {
    const TReportDef def = ActiveReportDef();
    return TChartReportDefColors{ColourOf(def.CaptionFontColor), ColourOf(def.TitleFontColor),
                                 ColourOf(def.SubHeaderFontColor), ColourOf(def.VertLineColor)};
  });
}

}  // namespace kivu
