#include "shell/chart_colour_sources.h"

#include <QColor>

#include "ui/chart_config/chart_config.h"
#include "settings/config.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "ui/framework/skin_color_mgr.h"
#include "ui/framework/color_convert.h"

namespace kivu {
namespace {

TReportDef ActiveReportDef() {
  TConfig* config = GetConfig();
  TReportsSetup* reports = config ? config->Get<TReportsSetup>("Reports") : nullptr;
  return reports ? reports->ReportDefs().ActiveDef() : TReportDefs::DefaultDef();
}

}  // namespace

void InstallChartColourSources() {
  SetChartSkinColorsSource([] {
    const kui::TSkinColorMgr& skin = *kui::GetSkinColorMgr();
    return TChartSkinColors{kui::QColorOf(skin.ContentColor()), kui::QColorOf(skin.ContentTextColor()),
                            kui::QColorOf(skin.GridLine())};
  });
  SetChartReportDefSource([] {
    const TReportDef def = ActiveReportDef();
    return TChartReportDefColors{kui::QColorOf(def.CaptionFontColor), kui::QColorOf(def.TitleFontColor),
                                 kui::QColorOf(def.SubHeaderFontColor), kui::QColorOf(def.VertLineColor)};
  });
}

}  // namespace kivu
