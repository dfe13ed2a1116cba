#include "calculators/batch/charts/bp_chart_picture.h"

#include <algorithm>

#include "calculators/batch/charts/bp_chart_builder.h"
#include "calculators/batch/images/bp_chart_images.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "reports/engine/report_graphics.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const TReportDefs& DefsOf(const TBPChartRequest& aRequest) {
  static const TReportDefs defaults;
  return aRequest.ReportDefs ? *aRequest.ReportDefs : defaults;
}

QSize SizeOf(const QRect& aRect) { return QSize(std::max(1, aRect.width()), std::max(1, aRect.height())); }

void Render(kui::charts::Chart& aChart, TKIVUReportGraphic& aGraphic) {
  const QSize size = SizeOf(aGraphic.Rect());
  if (aGraphic.UseBitmap())
    aGraphic.Bitmap() = aChart.ToBitmap(size);
  else
    aGraphic.Metafile() = aChart.ToMetafile(size);
}

bool DrawAccumulation(const TBPChartRequest& aRequest, TKIVUReportGraphic& aGraphic) {
  const TBPAccumGroup* group = BPAccumGroupAtRecord(*aRequest.Client, aRequest.AccumGroupRecord);
  if (!group || !aRequest.PaycheckLayout) return false;
  const TBPReportLayout& layout = *aRequest.PaycheckLayout;
  const bool split =
      aRequest.Client->RothIncludeProj && layout.Projections().RothAccumValueOption == bprabShowBelowPreTax;
  TBPAccumColors colours;
  auto chart = BuildBPAccumChart(*group, split, DefsOf(aRequest), layout.ChartSettings().ShowHorzLines,
                                 layout.ChartSettings().ShowLinesInFront, colours);
  if (aRequest.ProcessType == bptPaycheck) aGraphic.SetUseBitmap(aRequest.UseBitmapImages);
  PlaceBPAccountsLegend(*chart, SizeOf(aGraphic.Rect()));
  Render(*chart, aGraphic);
  return true;
}

bool DrawPayout(const TBPChartRequest& aRequest, TKIVUReportGraphic& aGraphic) {
  const TBPPayoutRate* rate = BPPayoutRateAtRecord(*aRequest.Client, aRequest.PayoutChartRecord);
  if (!rate || !aRequest.PaycheckLayout) return false;
  const TBPChartSettings& settings = aRequest.PaycheckLayout->ChartSettings();
  auto chart = BuildBPPayoutChart(*rate, DefsOf(aRequest), settings.ShowHorzLines, settings.ShowLinesInFront);
  aGraphic.SetUseBitmap(false);
  Render(*chart, aGraphic);
  return true;
}

bool DrawGap(const TBPChartRequest& aRequest, TKIVUReportGraphic& aGraphic, bool aSecond) {
  if (!aRequest.GapLayout) return false;
  auto chart = BuildBPGapChart(aRequest.Client->GapValues(), *aRequest.GapLayout, aSecond);
  // A drawing, not a bitmap: every report output is a PDF made from vector
  // pages, so the chart stays sharp at any zoom and its legend and axis
  // texts stay text a reader can find or copy.
  aGraphic.SetUseBitmap(false);
  if (!aSecond) PlaceBPGapLegend(*chart, SizeOf(aGraphic.Rect()));
  aGraphic.Metafile() = chart->ToMetafile(SizeOf(aGraphic.Rect()));
  return true;
}

}  // namespace

bool DrawBPChartPicture(const TBPChartRequest& aRequest, TKIVUReportGraphic& aGraphic) {
  if (!aRequest.Client) return false;
  const std::string& name = aGraphic.ChartName();
  if (SameText(name, kImgLiveProjections)) return DrawAccumulation(aRequest, aGraphic);
  if (SameText(name, kImgLivePayouts)) return DrawPayout(aRequest, aGraphic);
  if (SameText(name, kImgLiveGap)) return DrawGap(aRequest, aGraphic, false);
  if (SameText(name, kImgLiveGap2)) return DrawGap(aRequest, aGraphic, true);
  return false;
}

void RegisterBPChartPictures() { SetDefaultBPPictureSource(&DrawBPChartPicture); }

}  // namespace kivu
