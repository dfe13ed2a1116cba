#include "calculators/seventy2t/seventy2t_pages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calculators/seventy2t/model/seventy2_calc.h"
#include "calculators/seventy2t/model/seventy2t_setup.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "shared/text_utils.h"
#include "shared/rtl/format.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

std::vector<T72tPageClass>& Registry() {
  static std::vector<T72tPageClass> classes;
  return classes;
}

template <class TPage>
T72tPageClass PageClassOf(const char* aName) {
  return {aName, TPage::kPageOrder,
          [](QWidget* aOwner, TSeventy2Calc& aCalcs, T72tSetup& aSetup) -> std::unique_ptr<Tframe72TBaseCalc> {
            return std::make_unique<TPage>(aOwner, aCalcs, aSetup);
          }};
}

}  // namespace

Tframe72TBaseCalc::Tframe72TBaseCalc(QWidget* aOwner, TSeventy2Calc& aCalcs, T72tSetup& aSetup)
    : QWidget(aOwner), FCalcs(aCalcs), FSetup(aSetup) {}

const std::vector<T72tPageClass>& Seventy2tPageClasses() { return Registry(); }

void Register72tPage(T72tPageClass aClass) {
  auto& classes = Registry();
  for (const T72tPageClass& c : classes)
    if (c.Name == aClass.Name) return;
  classes.push_back(std::move(aClass));
  std::stable_sort(classes.begin(), classes.end(),
                   [](const T72tPageClass& a, const T72tPageClass& b) { return a.PageOrder < b.PageOrder; });
}

void Register72tPages() {
  Register72tPage(PageClassOf<Tframe72tPayoutOptions>("Tframe72tPayoutOptions"));
  Register72tPage(PageClassOf<Tframe72tRateHistory>("Tframe72tRateHistory"));
}

Tframe72tPayoutOptions::Tframe72tPayoutOptions(QWidget* aOwner, TSeventy2Calc& aCalcs, T72tSetup& aSetup)
    : Tframe72TBaseCalc(aOwner, aCalcs, aSetup), FChart(new kui::charts::ChartView(this)) {
  setObjectName("Tframe72tPayoutOptions");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FChart);
  kui::charts::Chart& chart = FChart->chart();
  chart.Style().Legend.Visible = false;
  kui::charts::Series& series = chart.AddSeries(kui::charts::SeriesKind::HorizBar, "Payout");
  series.Color = QColor(0, 128, 0);
  series.MarksFormat = QStringLiteral("$#,##0.00");
  series.Style.Marks.Visible = true;
  TChartConfig::ConfigChart(chart, true);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
}

void Tframe72tPayoutOptions::UpdateDisplay() {
  kui::charts::Chart& chart = FChart->chart();
  chart.Axis(kui::charts::AxisId::Bottom).TitleText = QString::fromStdString(CalcMethodText(FCalcs.CalcMethod()));
  kui::charts::Series& series = chart.SeriesAt(0);
  series.Clear();
  series.Add(FCalcs.DistByLifeExpect().ToDouble(), QStringLiteral("Divided\nby Life\nExpectancy"));
  series.Add(FCalcs.DistAmortized().ToDouble(), QStringLiteral("Amortized"));
  series.Add(FCalcs.DistAnnuitized().ToDouble(), QStringLiteral("Annuitized"));
  chart.OnGetMarkText = [](const kui::charts::Series& aSeries, int aIndex, const QString&) {
    return QString::fromStdString(FormatCurr("$#,##0.00", Currency(aSeries.Point(aIndex).Y)));
  };
  chart.Invalidate();
}

bool Tframe72tPayoutOptions::GetReportGraphic(TKIVUReportGraphic& aGraphic) {
  if (!SameText(aGraphic.Name(), "img72tChart")) return false;
  UpdateDisplay();
  DrawChartToReportGraphic(FChart->chart(), aGraphic);
  return true;
}

Tframe72tRateHistory::Tframe72tRateHistory(QWidget* aOwner, TSeventy2Calc& aCalcs, T72tSetup& aSetup)
    : Tframe72TBaseCalc(aOwner, aCalcs, aSetup),
      FShowAll(new QCheckBox(QStringLiteral("Show Rates for All Years"), this)),
      FYears(new kui::SpinEdit(this)),
      FChart(new kui::charts::ChartView(this)) {
  setObjectName("Tframe72tRateHistory");
  auto* layout = new QVBoxLayout(this);
  auto* options = new QHBoxLayout;
  options->addWidget(FShowAll);
  options->addWidget(new QLabel(QStringLiteral("Show Rates for Last \"X\" Years:"), this));
  options->addWidget(FYears);
  options->addStretch(1);
  layout->addLayout(options);
  layout->addWidget(FChart, 1);
  FYears->Properties().MinValue = 1;
  FYears->Properties().MaxValue = 99;
  FYears->Properties().IsInteger = true;
  FShowAll->setChecked(FSetup.HistoryChartShowAllYears());
  FYears->SetValue(FSetup.HistoryChartYears());
  kui::charts::Chart& chart = FChart->chart();
  chart.Style().Title.Text = QStringLiteral("Historic 72(t) Rate");
  chart.Style().Legend.Visible = false;
  chart.AddSeries(kui::charts::SeriesKind::Line, "Rate").Color = QColor(0, 0, 128);
  connect(FShowAll, &QCheckBox::clicked, this, [this] { UpdateDisplay(); });
  connect(FYears, &kui::ValueEdit::exited, this, [this] { UpdateDisplay(); });
}

Tframe72tRateHistory::~Tframe72tRateHistory() {
  FSetup.SetHistoryChartShowAllYears(FShowAll->isChecked());
  FSetup.SetHistoryChartYears(static_cast<int>(std::lround(FYears->Value().value_or(5))));
}

bool Tframe72tRateHistory::PageEnabled() const { return !FSetup.Rates().Empty(); }

void Tframe72tRateHistory::UpdateDisplay() {
  const T72Rates& rates = FSetup.Rates();
  const bool all = FShowAll->isChecked();
  FYears->setEnabled(!all);
  std::optional<TDateTime> start;
  if (!all && !rates.Empty()) {
    const int years = std::clamp(static_cast<int>(std::lround(FYears->Value().value_or(5))), 1, 99);
    TDateTime last = rates[0].Date();
    for (const T72Rate& r : rates) last = std::max(last, r.Date());
    start = static_cast<double>(Round(IncMonth(last, -years * 12)));
  }
  kui::charts::Series& series = FChart->chart().SeriesAt(0);
  series.Clear();
  for (const T72Rate& r : rates) {
    if (start && r.Date() < *start) continue;
    series.Add(r.Value(), QString::fromStdString(FormatDateTime("mmmm\nyyyy", r.Date())));
  }
  FChart->chart().Invalidate();
}

}  // namespace kivu
