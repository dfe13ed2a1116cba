#include "gap/results/pages/taxation_sub_page.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "ui/chart_config/chart_config.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

std::vector<const TRetireTaxationFrameClass*>& Registry() {
  static std::vector<const TRetireTaxationFrameClass*> classes;
  return classes;
}

bool HasPie(const kui::charts::Chart& aChart) {
  for (int i = 0; i < aChart.SeriesCount(); ++i)
    if (aChart.SeriesAt(i).Kind() == kui::charts::SeriesKind::Pie) return true;
  return false;
}

}  // namespace

const std::vector<const TRetireTaxationFrameClass*>& RetireTaxationFrameClasses() { return Registry(); }

void RegisterRetireTaxationFrame(const TRetireTaxationFrameClass& aClass) {
  auto& classes = Registry();
  if (std::find(classes.begin(), classes.end(), &aClass) == classes.end()) classes.push_back(&aClass);
  std::stable_sort(classes.begin(), classes.end(),
                   [](const auto* a, const auto* b) { return a->SortOrder() < b->SortOrder(); });
}

TframeBaseRetireTaxation::TframeBaseRetireTaxation(QWidget* aOwner, TRetireCalcs* aRetireCalcs,
                                                   TGapChartConfig* aChartColors)
    : TKIVUBaseFrame(aOwner), FRetireCalcs(aRetireCalcs), FChartConfig(aChartColors) {
  kui::EnsureProgramResources();
  FCheckBmp = QImage(QStringLiteral(":/res/CHECK_16.png"));
}

TframeBaseRetireTaxation::~TframeBaseRetireTaxation() = default;

kui::charts::Chart* TframeBaseRetireTaxation::FindChart(const std::string& aChartName) {
  if (aChartName.empty()) return FChart;
  const std::string name = GetChartName();
  return !name.empty() && SameText(aChartName, name) ? FChart : nullptr;
}

bool TframeBaseRetireTaxation::GetImage(const std::string& aChartName, const QRect& aRect, bool aSimple,
                                        TTaxGraphicTarget aImage) {
  if (aChartName.empty() && HasImageRes()) {
    if (aImage.Bitmap) {
      QPixmap picture;
      kui::LoadPNGResource(picture, QString::fromStdString(GetImageResName()));
      *aImage.Bitmap = picture.toImage();
    }
    return true;
  }
  kui::charts::Chart* chart = FindChart(aChartName);
  if (!chart) return false;
  const bool pie = HasPie(*chart);
  struct Restore {
    TframeBaseRetireTaxation& Page;
    kui::charts::Chart& Chart;
    bool Simple;
    bool Pie;
    int Bottom;
    ~Restore() {
      if (Simple) Page.SetSimpleView(false);
      TChartConfig::ConfigureChartColors(cctDisplay, Chart);
      if (Pie) {
        Chart.Style().SubTitle.Visible = false;
        Chart.Style().Margins.Bottom = Bottom;
      }
      QPointer<TframeBaseRetireTaxation> page(&Page);
      QTimer::singleShot(0, &Page, [page] {
        if (page) page->AfterImage();
      });
    }
  } restore{*this, *chart, aSimple, pie, chart->Style().Margins.Bottom};
  if (aSimple) SetSimpleView(true);
  TChartConfig::ConfigureChartColors(cctPrinting, *chart);
  if (pie) {
    chart->Style().SubTitle.Text = QStringLiteral(" ");
    chart->Style().SubTitle.Visible = true;
    chart->Style().Margins.Bottom = 10;
  }
  const QSize size = aRect.size().isValid() && !aRect.size().isEmpty() ? aRect.size() : QSize(128, 128);
  if (aImage.Bitmap) *aImage.Bitmap = chart->ToBitmap(size);
  else if (aImage.Metafile) *aImage.Metafile = chart->ToMetafile(size);
  return true;
}

void TframeBaseRetireTaxation::MarkButton(QAbstractButton* aButton, bool aDown) {
  QFont font = aButton->font();
  font.setBold(aDown);
  aButton->setFont(font);
  aButton->setIcon(aDown ? QIcon(QPixmap::fromImage(FCheckBmp)) : QIcon());
  aButton->setCheckable(true);
  aButton->setChecked(aDown);
}

std::string TframeBaseRetireTaxation::GetAddSavingsNote(TClientSpouse aCS) {
  return OnGetAddSavingsNote ? OnGetAddSavingsNote(this, aCS) : std::string();
}

}  // namespace kivu
