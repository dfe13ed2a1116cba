// The participant benchmark's summary charts as the report reads them: the
// catalogue's visibility and display order, the chart pipeline (one record
// per display position) and the "imgLive<ChartName>" placeholders. The
// drawing itself is the chart source's, installed by the batch charts.
#include <QPicture>
#include <QRect>

#include "calculators/batch/images/bp_gap_sum_chart_source.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bg_summary_chart_sets.h"
#include "calculators/batch/model/bg_summary_options.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "reports/engine/report_graphics.h"
#include "settings/config.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr int kChartImageWidth = 660;
constexpr int kChartImageHeight = 245;
constexpr int kTallChartImageHeight = 490;  // the two participant cross charts

bool InCatalogue(int aIndex) { return aIndex >= 0 && aIndex < TdmBPGapSumPrint::ChartCount(); }

}  // namespace

void TdmBPGapSumPrint::DefineChartPipeline() {
  for (int i = 0; i < ChartCount(); ++i) {
    FChartOrder[static_cast<std::size_t>(i)] = i;
    FChartVisible[static_cast<std::size_t>(i)] = GapSummaryChartAvailable(i);
  }
  FPicture = std::make_unique<QPicture>();
  auto charts = std::make_unique<report::JitPipeline>("plPartBenchGapSumCharts");
  using report::FieldType;
  for (const char* name : {"ChartName", "ChartTitle", "ChartDescription"}) charts->AddField({name, FieldType::String});
  charts->AddField({"Visible", FieldType::Boolean});
  charts->AddField({"Order", FieldType::Integer});
  charts->AddField({"ChartNo", FieldType::Integer});
  charts->AddField({"ScatterChartHeight", FieldType::Double});
  charts->AddField({"ChartImage", FieldType::Graphic});
  charts->SetRecordCount(ChartCount());
  charts->OnGetFieldValue = [this](report::JitPipeline& aPipeline, std::string_view aField) {
    return plPartBenchGapSumChartsGetFieldValue(aPipeline.RecordIndex(), aField);
  };
  charts->OnGetFieldAsPicture = [this](report::JitPipeline& aPipeline, std::string_view aField) {
    return plPartBenchGapSumChartsGetFieldAsPicture(aPipeline.RecordIndex(), aField);
  };
  FPipelines.Add(*charts);
  FOwnedPipelines.push_back(std::move(charts));
}

TdmBPGapSumPrint::TChartItem TdmBPGapSumPrint::GetChartItem(int aIndex) const {
  TChartItem item;
  if (!InCatalogue(aIndex)) return item;
  item.Name = GapSummaryChartInfo(aIndex).Key;
  item.Visible = ChartVisible(aIndex);
  item.Order = FChartOrder[static_cast<std::size_t>(aIndex)];
  return item;
}

void TdmBPGapSumPrint::SetChartItem(int aIndex, const TChartItem& aValue) {
  if (!InCatalogue(aIndex)) return;
  FChartVisible[static_cast<std::size_t>(aIndex)] = aValue.Visible && GapSummaryChartAvailable(aIndex);
  MoveChartOrder(aIndex, aValue.Order);
}

void TdmBPGapSumPrint::MoveChartOrder(int aIndex, int aOrder) {
  if (!InCatalogue(aIndex) || !InCatalogue(aOrder)) return;
  int& moved = FChartOrder[static_cast<std::size_t>(aIndex)];
  if (moved == aOrder) return;
  for (int& order : FChartOrder) {
    if (order != aOrder) continue;
    order = moved;
    moved = aOrder;
  }
}

bool TdmBPGapSumPrint::ChartVisible(int aIndex) const {
  return InCatalogue(aIndex) && FChartVisible[static_cast<std::size_t>(aIndex)] && GapSummaryChartAvailable(aIndex);
}

int TdmBPGapSumPrint::ChartOrder(int aIndex) const {
  return InCatalogue(aIndex) ? FChartOrder[static_cast<std::size_t>(aIndex)] : -1;
}

int TdmBPGapSumPrint::ChartIndexOfRecord(int aRecord) const {
  for (int i = 0; i < ChartCount(); ++i)
    if (FChartOrder[static_cast<std::size_t>(i)] == aRecord) return i;
  return aRecord;
}

int TdmBPGapSumPrint::IndexOfChartName(std::string_view aName) {
  if (aName.empty()) return -1;
  for (int i = 0; i < ChartCount(); ++i)
    if (SameText(aName, GapSummaryChartInfo(i).Key)) return i;
  return -1;
}

std::string TdmBPGapSumPrint::ChartNameOfImage(std::string_view aImageName) {
  if (aImageName.size() < 7 || !SameText(aImageName.substr(0, 7), "imgLive")) return {};
  return std::string(aImageName.substr(7));
}

std::string TdmBPGapSumPrint::QualifiedTitle() const {
  return FReportLayout ? FReportLayout->SummaryOptions().QualifiedFieldText() : kBatchSumQualifiedFieldTextNames[0];
}

std::string TdmBPGapSumPrint::ChartTitle(int aIndex) const {
  if (!InCatalogue(aIndex)) return {};
  const std::string title = GapSummaryChartInfo(aIndex).Title;
  return FReportLayout ? FReportLayout->SummaryOptions().GetQualifiedPlanText(title) : title;
}

std::string TdmBPGapSumPrint::ChartDescription(int aIndex) const {
  if (!InCatalogue(aIndex)) return {};
  const std::string text = GapSummaryChartDescription(aIndex);
  return FReportLayout ? FReportLayout->SummaryOptions().GetQualifiedPlanText(text) : text;
}

const TBPPrintingConfig& TdmBPGapSumPrint::PrintingSettings() const {
  if (TConfig* config = GetConfig())
    if (auto* settings = config->Get<TBPPrintingConfig>("BP_PRINTING")) return *settings;
  static const TBPPrintingConfig defaults;  // settings not loaded: the defaults draw
  return defaults;
}

void TdmBPGapSumPrint::GetChartGraphic(int aIndex, QPicture& aPicture, const QRect& aRect) const {
  if (!InCatalogue(aIndex)) return;
  const TBPGapSumChartSource& source = DefaultBPGapSumChartSource();
  if (!source) return;
  source(*this, aIndex, QSize(std::max(1, aRect.width()), std::max(1, aRect.height())), aPicture);
}

void TdmBPGapSumPrint::GetGraphics(TKIVUReportGraphics& aGraphics) const {
  for (int g = 0; g < aGraphics.Count(); ++g) {
    TKIVUReportGraphic& graphic = aGraphics.Items(g);
    const int i = IndexOfChartName(ChartNameOfImage(graphic.Name()));
    if (i < 0 || !ChartVisible(i)) continue;
    QPicture picture;
    GetChartGraphic(i, picture, graphic.Rect());
    graphic.Metafile() = picture;
    graphic.SetUseBitmap(false);
  }
}

Variant TdmBPGapSumPrint::plPartBenchGapSumChartsGetFieldValue(int aRecord, std::string_view aFieldName) const {
  const int i = ChartIndexOfRecord(aRecord);
  if (!InCatalogue(i)) return {};
  if (SameText(aFieldName, "ChartName")) return std::string(GapSummaryChartInfo(i).Key);
  if (SameText(aFieldName, "Visible")) return ChartVisible(i);
  if (SameText(aFieldName, "Order")) return FChartOrder[static_cast<std::size_t>(i)];
  if (SameText(aFieldName, "ChartTitle")) return ChartTitle(i);
  if (SameText(aFieldName, "ChartDescription")) return ChartDescription(i);
  if (SameText(aFieldName, "ChartNo")) return i;
  if (SameText(aFieldName, "ScatterChartHeight")) return PrintingSettings().ScatterChartHeight;
  return {};
}

report::FieldPicture TdmBPGapSumPrint::plPartBenchGapSumChartsGetFieldAsPicture(int aRecord,
                                                                               std::string_view aFieldName) {
  if (!SameText(aFieldName, "ChartImage")) return {};
  const int i = IndexOfChartName(AssignVarStr(plPartBenchGapSumChartsGetFieldValue(aRecord, "ChartName")));
  const bool tall = i == 13 || i == 14;
  GetChartGraphic(i, *FPicture, QRect(0, 0, kChartImageWidth, tall ? kTallChartImageHeight : kChartImageHeight));
  report::FieldPicture result;
  if (FPicture->isNull()) return result;
  result.Kind = report::FieldPicture::TKind::Metafile;
  result.Data.assign(FPicture->data(), FPicture->size());
  return result;
}

}  // namespace kivu
