#include "calculators/roth_conversion/roth_result_pages.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QFileInfo>
#include <array>
#include <map>

#include "calculators/roth_conversion/model/roth_analysis_calc.h"
#include "calculators/roth_conversion/model/roth_conversion_setup.h"
#include "calculators/roth_conversion/model/roth_overview_data.h"
#include "calculators/roth_conversion/roth_convert_grid_data.h"
#include "calculators/roth_conversion/roth_overview_grid_data.h"
#include "calculators/roth_conversion/roth_overview_report.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "settings/data_folders.h"
#include "shared/cmdline.h"
#include "shared/rtl/format.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

// The grid's bands: an uncaptioned date band, then the two futures, each
// with its IRA and outside account.
struct TGridBandSpec {
  const char* Caption;
  const char* SubCaption;
  std::array<int, 4> Items;
  int Count;
};
const TGridBandSpec kGridBands[] = {
    {"", "", {TConvertGridData::cgdDate}, 1},
    {"Non-Converted Values", "IRA", {TConvertGridData::cgdNonConvIRA, TConvertGridData::cgdNonConvRMD}, 2},
    {"Non-Converted Values", "Non-Qualified", {TConvertGridData::cgdNonConvNonQual}, 1},
    {"Converted Values", "IRA",
     {TConvertGridData::cgdConvIRA, TConvertGridData::cgdConverted, TConvertGridData::cgdConvTax,
      TConvertGridData::cgdConvRMD},
     4},
    {"Converted Values", "", {TConvertGridData::cgdRoth, TConvertGridData::cgdConvNonQual}, 2},
};

const char* GridCaption(int aItem) {
  switch (aItem) {
    case TConvertGridData::cgdDate: return "Date";
    case TConvertGridData::cgdConverted: return "Balance Converted";
    case TConvertGridData::cgdConvTax: return "Taxation on Conversion";
    case TConvertGridData::cgdNonConvRMD:
    case TConvertGridData::cgdConvRMD: return "RMD";
    case TConvertGridData::cgdConvNonQual: return "Non-Qualified Balance";
    case TConvertGridData::cgdRoth: return "Roth Balance";
    default: return "Balance";
  }
}

bool HasFooter(int aItem) {
  return aItem == TConvertGridData::cgdNonConvRMD || aItem == TConvertGridData::cgdConvTax ||
         aItem == TConvertGridData::cgdConvRMD || aItem == TConvertGridData::cgdConverted;
}

QString Text(const std::string& aText) { return QString::fromStdString(aText); }

// A column of a read-only grid bound to its source's item: never sorted,
// filtered or hidden by the user.
kui::GridColumn& AddFixedColumn(kui::GridView& aGrid, const QString& aName, const QString& aCaption, int aItem,
                                int aWidth) {
  kui::GridColumn& column = aGrid.columns().add(aName, aCaption);
  column.Item = aItem;
  column.Filterable = false;
  column.Sortable = false;
  column.Hideable = false;
  column.Width = aWidth;
  return column;
}

// The grid over its source, read-only: no sorting, grouping, filtering or
// editing, whole rows selected, the footer shown.
std::unique_ptr<kui::GridModel> ShowReadOnly(kui::GridView& aGrid, griddata::GridDataSource& aSource) {
  std::unique_ptr<kui::GridModel> model = kui::GridModel::provider(aSource, aGrid.columns());
  aGrid.setGridModel(model.get());
  aGrid.setColumnFiltering(false);
  aGrid.setColumnSorting(false);
  aGrid.setGroupByBoxVisible(false);
  aGrid.setEditing(false);
  aGrid.setRowSelect(true);
  aGrid.setFooterVisible(true);
  return model;
}

}  // namespace

TRothResultPages::~TRothResultPages() = default;

TRothResultPages::TRothResultPages(QTabWidget& aTabs, const TRothAnlaysisCalc& aCalc, TSetupRothConversion& aConfig)
    : FCalc(aCalc), FConfig(aConfig) {
  auto* comparison = new QWidget(&aTabs);
  BuildComparison(comparison);
  aTabs.addTab(comparison, QStringLiteral("Comparison"));
  FStoryPage = new QWidget(&aTabs);
  BuildStoryboard(FStoryPage);
  aTabs.addTab(FStoryPage, QStringLiteral("Story Board"));
  auto* questions = new QWidget(&aTabs);
  BuildQuestions(questions);
  aTabs.addTab(questions, QStringLiteral("Q&&A"));
  auto* grid = new QWidget(&aTabs);
  BuildGrid(grid);
  aTabs.addTab(grid, QStringLiteral("Grid"));
}

void TRothResultPages::BuildComparison(QWidget* aPage) {
  auto* v = new QVBoxLayout(aPage);
  FChart = new kui::charts::ChartView(aPage);
  FChart->setObjectName(QStringLiteral("chtComparison"));
  kui::charts::Chart& chart = FChart->chart();
  struct TSeriesLook {
    const char* Title;
    QColor Color;
  };
  const TSeriesLook looks[] = {{"Qualified", QColor(244, 193, 100)},
                               {"Non-Qualified", QColor(252, 228, 146)},
                               {"Roth IRA", QColor(113, 204, 138)}};
  kui::charts::Series* series[3];
  for (int i = 0; i < 3; ++i) {
    series[i] = &chart.AddSeries(kui::charts::SeriesKind::Bar, QString::fromUtf8(looks[i].Title));
    series[i]->Color = looks[i].Color;
    series[i]->Stack = kui::charts::Stacking::Stacked;
  }
  FIRASeries = series[0];
  FNonQualSeries = series[1];
  FRothSeries = series[2];
  TChartConfig::ConfigChart(chart, false);
  chart.Style().Legend.Alignment = kui::charts::LegendAlignment::Top;
  chart.Axis(kui::charts::AxisId::Left).TitleText = QStringLiteral("Account Balance");
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  v->addWidget(FChart, 3);

  // The overview: row captions, then "Comparison of Values" with today's
  // and the future values, each total in the footer.
  FOverviewData = std::make_unique<TRothOverviewGridData>(FCalc);
  FOverview = new kui::GridView(aPage);
  FOverview->setObjectName(QStringLiteral("grdOverview"));
  const char* const captions[] = {"", "Pre-Conversion", "Converted Values", "Non-Converted", "Converted"};
  for (int item = 0; item < TRothOverviewGridData::ogdCount; ++item) {
    kui::GridColumn& column =
        AddFixedColumn(*FOverview, QStringLiteral("clmOverview%1").arg(item), QString::fromUtf8(captions[item]), item,
                       item == TRothOverviewGridData::ogdCaption ? 150 : 120);
    if (item == TRothOverviewGridData::ogdCaption) continue;
    column.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    kui::Summary total;
    total.Kind = kui::SummaryKind::Custom;
    total.TextFunc = [this, item](const kui::GridColumn&, double) { return OverviewFooter(item); };
    column.Footer = total;
  }
  FOverview->rootBand().addBand(QString())->addColumn(FOverview->columns()[TRothOverviewGridData::ogdCaption]);
  kui::GridBand* comparison = FOverview->rootBand().addBand(QStringLiteral("Comparison of Values"));
  kui::GridBand* current = comparison->addBand(QStringLiteral("Current Values"));
  current->addColumn(FOverview->columns()[TRothOverviewGridData::ogdPreConversion]);
  current->addColumn(FOverview->columns()[TRothOverviewGridData::ogdConverted]);
  kui::GridBand* future = comparison->addBand(QStringLiteral("Future Values"));
  future->addColumn(FOverview->columns()[TRothOverviewGridData::ogdFutureNonConverted]);
  future->addColumn(FOverview->columns()[TRothOverviewGridData::ogdFutureConverted]);
  FOverviewModel = ShowReadOnly(*FOverview, *FOverviewData);
  FOverview->applyLayout();
  v->addWidget(FOverview, 2);
}

void TRothResultPages::BuildStoryboard(QWidget* aPage) {
  auto* v = new QVBoxLayout(aPage);
  FProblem = new QGroupBox(QStringLiteral("Image Cannot be Displayed"), aPage);
  auto* pv = new QVBoxLayout(FProblem);
  FNoteHeader = new QLabel(FProblem);
  FConvertNote = new QLabel(
      QStringLiteral("To display the Storyboard the IRA must be fully converted before the distribution occurs."),
      FProblem);
  FSizeNote = new QLabel(FProblem);
  for (QLabel* label : {FNoteHeader, FConvertNote, FSizeNote}) {
    label->setWordWrap(true);
    pv->addWidget(label);
  }
  v->addWidget(FProblem);
  FImage = new QLabel(aPage);
  FImage->setObjectName(QStringLiteral("imgStoryboard"));
  FImage->setAlignment(Qt::AlignCenter);
  FImage->setMinimumSize(1, 1);
  // The picture is made for the area's size; it must not make the area grow.
  FImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  v->addWidget(FImage, 1);
  FProblem->hide();
  FStory = std::make_unique<TRothOverviewReport>();
  const char* const pictures[] = {"ROTHCONV_PIGGOLD", "ROTHCONV_PIGGREEN", "ROTHCONV_MONEYBAG"};
  for (int i = 0; i < 3; ++i) {
    QPixmap picture;
    kui::LoadPNGResource(picture, QString::fromLatin1(pictures[i]));
    FStory->Images().SetImage(i + 1, picture.toImage());
  }
}

void TRothResultPages::FillStoryboardInputs() {
  const TRothConversionResults& r = FCalc.Results();
  const bool nonQualified = FCalc.TaxesPaidBy == rctpbNonQualified;
  TRothOverviewReport& story = *FStory;
  story.SetUseMoneyBags(FConfig.StoryBoardUseMoneyBagIcon);
  const Currency values[] = {FCalc.IRABalance,
                             nonQualified ? r.CurrentNonQualBalance : r.ConvertedTaxesToday,
                             r.RothAfterConversion,
                             Currency(FCalc.GrowthYears),
                             r.FutureNonConvertIRA,
                             r.FutureNonConvertTaxes,
                             r.FutureNonConvertIRAAfterTax,
                             r.FutureNonConvertNonQual,
                             r.FutureNonConvertIRAAfterTax + r.FutureNonConvertNonQual,
                             r.FutureConvertRoth,
                             r.FutureConvertRoth};
  for (int i = 0; i < 11; ++i) {
    Currency value = values[i];
    // The taxes are shown as amounts paid, whatever their sign in the model.
    if ((i == 1 && !nonQualified) || i == 5) value = value < Currency(0) ? Currency(0) - value : value;
    story.DataPoints().SetValue(i + 1, value);
  }
  story.DataPoints().SetYearsToConvert(r.YearsToConvert);
  if (r.TotalIRARMD > Currency(0)) {
    story.SetOptionalText(0, Format("%.0m\rin RMDs\r(pre-tax)", {r.TotalIRARMD}));
    story.SetOptionalText(1, r.TotalCOnvertedRMD > Currency(0) ? Format("%.0m\rin RMDs\r(pre-tax)", {r.TotalCOnvertedRMD})
                                                                 : std::string("RMDs not\rrequired"));
  } else {
    story.SetOptionalText(0, "");
    story.SetOptionalText(1, "");
  }
  story.SetTaxesPaidByNonQualifiedAccount(nonQualified);
  story.SetNoTaxDistPenalty(FCalc.NoTaxDistPenalty);
}

bool TRothResultPages::DrawOverviewGraphic(TKIVUReportGraphic& aGraphic) {
  TRothOverviewReport& story = *FStory;
  const TTextAntialiasMode mode = story.TextAntialiasMode();
  const std::array<int, 4> margins{story.PaintMargins().Left(), story.PaintMargins().Top(),
                                   story.PaintMargins().Right(), story.PaintMargins().Bottom()};
  story.SetTextAntialiasMode(taSuperSample16);
  story.PaintMargins().SetMargins(0, 0, 0, 0);
  const QSize size = aGraphic.Rect().size();
  if (aGraphic.UseBitmap()) aGraphic.Bitmap() = story.CaptureToBitmap(size.width(), size.height());
  else aGraphic.Metafile() = story.CaptureToMetafile(true, size.width(), size.height());
  story.SetTextAntialiasMode(mode);
  story.PaintMargins().SetMargins(margins[0], margins[1], margins[2], margins[3]);
  return !aGraphic.GraphicIsEmpty();
}

void TRothResultPages::BuildQuestions(QWidget* aPage) {
  auto* v = new QVBoxLayout(aPage);
  FQuestions = new QTreeWidget(aPage);
  FQuestions->setObjectName(QStringLiteral("tlQnA"));
  FQuestions->setColumnCount(2);
  FQuestions->setHeaderHidden(true);
  FQuestions->setWordWrap(true);
  FQuestions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont question(QStringLiteral("Tahoma"));
  question.setBold(true);
  const QFont answer(QStringLiteral("Tahoma"));
  int number = 1;
  for (const TRothConversionQnA& entry : RothConversionQnATable()) {
    auto* node = new QTreeWidgetItem(FQuestions);
    node->setText(0, QStringLiteral("\r#%1").arg(number++));
    node->setText(1, QStringLiteral("\r") + QString::fromUtf8(entry.Question));
    node->setFont(0, question);
    node->setFont(1, question);
    auto* child = new QTreeWidgetItem(node);
    child->setText(1, QString::fromUtf8(entry.Answer) + QStringLiteral("\r"));
    child->setFont(1, answer);
  }
  FQuestions->expandAll();
  v->addWidget(FQuestions);
}

void TRothResultPages::BuildGrid(QWidget* aPage) {
  auto* v = new QVBoxLayout(aPage);
  FGridData = std::make_unique<TConvertGridData>();
  FGrid = new kui::GridView(aPage);
  FGrid->setObjectName(QStringLiteral("grdYears"));
  // Columns in item order, so that a column's index is its item.
  for (int item = 0; item < TConvertGridData::cgdCount; ++item) {
    kui::GridColumn& column = AddFixedColumn(*FGrid, QStringLiteral("clm%1").arg(item),
                                             QString::fromUtf8(GridCaption(item)), item,
                                             item == TConvertGridData::cgdDate ? 130 : 110);
    if (item != TConvertGridData::cgdDate) {
      column.Kind = kui::CellKind::Currency;
      column.Alignment = Qt::AlignRight | Qt::AlignVCenter;
      if (HasFooter(item)) column.Footer = kui::Summary{};
    }
  }
  std::map<std::string, kui::GridBand*> parents;
  for (const TGridBandSpec& spec : kGridBands) {
    kui::GridBand*& parent = parents[spec.Caption];
    if (!parent) parent = FGrid->rootBand().addBand(QString::fromUtf8(spec.Caption));
    kui::GridBand* band = *spec.Caption ? parent->addBand(QString::fromUtf8(spec.SubCaption)) : parent;
    for (int i = 0; i < spec.Count; ++i) band->addColumn(FGrid->columns()[spec.Items[static_cast<std::size_t>(i)]]);
  }
  FGridModel = ShowReadOnly(*FGrid, *FGridData);
  ApplyGridFormats();
  v->addWidget(FGrid);
}

void TRothResultPages::ApplyGridFormats() {
  const bool pennies = FShowPennies && IsDebugMode();
  const std::string format = pennies ? "$,0.00;($,0.00)" : "$,0;($,0)";
  for (int item = TConvertGridData::cgdNonConvIRA; item < TConvertGridData::cgdCount; ++item) {
    kui::GridColumn& column = FGrid->columns()[item];
    column.DisplayFormat = format;
    if (column.Footer) column.Footer->Format = format;
  }
  FGrid->applyLayout();
}

QString TRothResultPages::ExportGrid() const {
  const QString file = kui::ExportGridToFile(QStringLiteral("Export RMD Conversion Values"), *FGrid, nullptr, nullptr);
  if (!file.isEmpty() && QFileInfo::exists(file)) OpenFolderAndSelect(file.toStdString());
  return file;
}

bool TRothResultPages::GridMonthly() const { return FMonthly && IsDebugMode(); }

QString TRothResultPages::Money(double aValue) const {
  const bool pennies = FShowPennies && IsDebugMode();
  return Text(FormatFloat(pennies ? "$#,##0.00;($#,##0.00)" : "$#,##0;($#,##0)", aValue));
}

void TRothResultPages::Refresh(bool aFullyConverted) {
  FillChart();
  FillStoryboardInputs();
  RefreshStoryboard(aFullyConverted);
  FillOverview();
  FillGrid();
}

void TRothResultPages::FillChart() {
  const TRothConversionResults& r = FCalc.Results();
  const bool nonQualified = FCalc.TaxesPaidBy == rctpbNonQualified;
  for (kui::charts::Series* s : {FIRASeries, FNonQualSeries, FRothSeries}) s->Clear();
  FNonQualSeries->Visible = nonQualified;
  FNonQualSeries->ShowInLegend = nonQualified;
  const QString years = QString::number(FCalc.GrowthYears);
  const QString categories[] = {QStringLiteral("Today\rPrior to Conversion"), QStringLiteral("Today\rAfter Conversion"),
                                years + QStringLiteral(" Years\rWithout Conversion\rAfter Tax"),
                                years + QStringLiteral(" Years\rWith Conversion\rAfter Tax")};
  auto put = [&](kui::charts::Series* aSeries, const QString& aCategory, const Currency* aValue) {
    if (aValue) aSeries->Add(aValue->ToDouble(), aCategory);
    else aSeries->AddNull(aCategory);
  };
  put(FIRASeries, categories[0], &FCalc.IRABalance);
  put(FNonQualSeries, categories[0], nonQualified ? &r.CurrentNonQualBalance : nullptr);
  put(FRothSeries, categories[0], nullptr);
  put(FIRASeries, categories[1], nullptr);
  put(FNonQualSeries, categories[1], nullptr);
  put(FRothSeries, categories[1], &r.ConvertedRoth);
  put(FIRASeries, categories[2], &r.FutureNonConvertIRAAfterTax);
  put(FNonQualSeries, categories[2], nonQualified ? &r.FutureNonConvertNonQual : nullptr);
  put(FRothSeries, categories[2], nullptr);
  put(FIRASeries, categories[3], nullptr);
  put(FNonQualSeries, categories[3], nullptr);
  put(FRothSeries, categories[3], &r.FutureConvertRoth);
  FChart->chart().Invalidate();
}

void TRothResultPages::FillOverview() {
  FOverviewData->DataChanged();
  FOverview->footer()->update();
}

QString TRothResultPages::OverviewFooter(int aItem) const {
  if (FLoading) return QStringLiteral("N/A");
  const TRothConversionResults& r = FCalc.Results();
  Currency total;
  switch (aItem) {
    case TRothOverviewGridData::ogdPreConversion: total = r.TotalCurrent; break;
    case TRothOverviewGridData::ogdConverted: total = r.TotalConverted; break;
    // The future without the conversion after the tax on its distribution.
    case TRothOverviewGridData::ogdFutureNonConverted: total = r.TotalFutureNonConvert - r.FutureNonConvertTaxes; break;
    case TRothOverviewGridData::ogdFutureConverted: total = r.TotalFutureConverted; break;
    default: return {};
  }
  return Text(Format("%.0m", {total}));
}

void TRothResultPages::FillGrid() {
  FGridData->SetList(GridMonthly() ? &FCalc.Months() : &FCalc.Years());
  FGrid->setFooterVisible(FShowFooters);
  const bool nonQualified = FCalc.TaxesPaidBy == rctpbNonQualified;
  FGrid->setColumnVisible(FGrid->columns()[TConvertGridData::cgdNonConvNonQual], nonQualified);
  FGrid->setColumnVisible(FGrid->columns()[TConvertGridData::cgdConvNonQual], nonQualified);
}

void TRothResultPages::RefreshStoryboard(bool aFullyConverted) {
  LayoutStoryboard(aFullyConverted, FImage->size());
}

void TRothResultPages::LayoutStoryboard(bool aFullyConverted, QSize aImageArea) {
  FFullyConverted = aFullyConverted;
  const bool small = aImageArea.width() < kMinStoryWidth || aImageArea.height() < kMinStoryHeight;
  FConvertNote->setVisible(!aFullyConverted);
  FSizeNote->setVisible(small);
  if (small)
    FSizeNote->setText(Text(Format(
        "Image size must be at least %d x %d. (The current size is %d x %d). Clicking the \"Full Screen\" Icon at "
        "the Top/Right May Resolve the Issue",
        {kMinStoryWidth, kMinStoryHeight, aImageArea.width(), aImageArea.height()})));
  FNoteHeader->setText(!aFullyConverted && small ? QStringLiteral("Notes:") : QStringLiteral("Note:"));
  const bool problem = !aFullyConverted || small;
  FProblem->setVisible(problem);
  FImage->setVisible(!problem);
  if (problem) {
    FImage->clear();
    return;
  }
  const QImage picture = FStory->CaptureToBitmap(aImageArea.width(), aImageArea.height());
  if (picture.isNull()) FImage->clear();
  else FImage->setPixmap(QPixmap::fromImage(picture));
}

void TRothResultPages::SetFullView(bool aFullView) {
  FOverview->setVisible(!aFullView);
  RefreshStoryboard(FFullyConverted);
}

void TRothResultPages::SetGridOptions(bool aMonthly, bool aShowFooters, bool aShowPennies) {
  FMonthly = aMonthly;
  FShowFooters = aShowFooters;
  FShowPennies = aShowPennies;
  FConfig.MonthlyGrid = GridMonthly();
  ApplyGridFormats();
  FillGrid();
}

void TRothResultPages::CopyOverviewToClipboard() const { FOverview->copyToClipboard(); }

void TRothResultPages::SkinChanged() {
  TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
  FChart->chart().Invalidate();
}

}  // namespace kivu
