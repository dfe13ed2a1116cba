#include "calculators/asset_allocation/portfolio_options.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QSplitter>

#include "calculators/asset_allocation/model/aa_model.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "shared/amount_texts.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_encoding.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/color_convert.h"

namespace kivu {

namespace {

using kui::charts::Chart;
using kui::charts::Series;
using kui::charts::SeriesKind;

// One slice a fund of weight above 0, its share of the total in percent.
void FillAllocation(Chart& aChart, const TAAFunds& aFunds) {
  aChart.ClearSeries();
  Series& series = aChart.AddSeries(SeriesKind::Pie);
  series.ColorEachPoint = true;
  series.Style.Marks.Visible = false;
  const double total = aFunds.TotalWeight();
  for (const TAAFund* fund : aFunds)
    if (fund->FWeight > 0)
      series.Add(fund->FWeight / total * 100, QString::fromStdString(AAFundLabel(fund->FName)));
}

void StylePie(Chart& aChart) {
  TChartConfig::ConfigChart(aChart, false);
  auto& style = aChart.Style();
  style.Shadow.Visible = false;
  style.Legend.Alignment = kui::charts::LegendAlignment::Right;
  style.Legend.Shape.Frame.Visible = false;
  style.Legend.Shape.Shadow.Visible = false;
  style.Title.Visible = false;
}

}  // namespace

std::string AAFundLabel(const std::string& aName, int aWrapAt) {
  const std::vector<std::string> lines = SplitLines(aName);
  std::string label = lines.empty() ? std::string() : Trim(lines.front());
  if (static_cast<int>(label.size()) <= aWrapAt) return label;
  // The first blank at or after the middle (counted from 1), not the last
  // character.
  const size_t blank = label.find(' ', label.size() / 2 - 1);
  if (blank != std::string::npos && blank + 1 < label.size()) label[blank] = '\n';
  return label;
}

TfrmPortfolioOptions::TfrmPortfolioOptions(QWidget* aOwner)
    : QWidget(aOwner),
      FScore(new QLabel(this)),
      FPortfolioLabel(new QLabel(this)),
      FPortfolios(new QComboBox(this)),
      FFamilyCaption(new QLabel(QStringLiteral("Fund Family"), this)),
      FFamilies(new QComboBox(this)),
      FFunds(new QTableWidget(0, 2, this)),
      FChart(new kui::charts::ChartView(this)) {
  setObjectName(QStringLiteral("frmPortfolioOptions"));
  FFunds->setHorizontalHeaderLabels({QStringLiteral("Fund"), QStringLiteral("Allocation")});
  FFunds->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  FFunds->verticalHeader()->hide();
  FFunds->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  form->addRow(QStringLiteral("Score"), FScore);
  auto* portfolioRow = new QHBoxLayout();
  portfolioRow->addWidget(FPortfolioLabel);
  portfolioRow->addWidget(FPortfolios, 1);
  form->addRow(QStringLiteral("Portfolio"), portfolioRow);
  form->addRow(FFamilyCaption, FFamilies);
  layout->addLayout(form);
  FChart->setObjectName(QStringLiteral("chtAllocation"));
  StylePie(FChart->chart());
  TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(FFunds);
  split->addWidget(FChart);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);
  connect(FPortfolios, &QComboBox::currentIndexChanged, this, [this] { PortfolioChosen(); });
  connect(FFamilies, &QComboBox::currentIndexChanged, this, [this] {
    if (const TAAPortfolio* p = SelectedPortfolio(); p && FFamilies->currentIndex() >= 0)
      FChosenFamily[p->FID] = FFamilies->currentData().toInt();
    ShowFunds();
  });
}

void TfrmPortfolioOptions::UpdateValues(std::shared_ptr<const TAAQuestionnaire> aQuestionnaire, double aScore1,
                                        double aScore2) {
  if (aQuestionnaire != FQuestionnaire) FChosenFamily.clear();
  FQuestionnaire = std::move(aQuestionnaire);
  FPortfolios->blockSignals(true);
  FPortfolios->clear();
  std::vector<const TAAPortfolio*> inRange;
  if (FQuestionnaire) {
    FScore->setText(QString::fromStdString(FQuestionnaire->FormattedScore(aScore1, aScore2)));
    const TAAPortfolios& models = FQuestionnaire->FModels;
    if (models.FScoreModel == aapsmGrid) {
      if (const TAAPortfolio* p = models.GetByID(models.FGridData.GetPortfolioIDFromGrid(aScore1, aScore2)))
        inRange.push_back(p);
    } else {
      std::vector<int> ids;
      FQuestionnaire->GetIDsInRange(ids, aScore1, aScore2);
      for (int id : ids)
        if (const TAAPortfolio* p = models.GetByID(id)) inRange.push_back(p);
    }
    for (const TAAPortfolio* p : inRange)
      FPortfolios->addItem(QString::fromStdString(models.FUseDescrpAsPortName && !p->FDescription.empty()
                                                      ? p->FDescription
                                                      : p->FName),
                           p->FID);
  } else {
    FScore->setText(QString());
  }
  FPortfolios->blockSignals(false);
  FPortfolioLabel->setText(inRange.empty() ? QStringLiteral("No Portfolios") : FPortfolios->itemText(0));
  FPortfolioLabel->setVisible(inRange.size() <= 1);
  FPortfolios->setVisible(inRange.size() > 1);
  if (!inRange.empty()) FPortfolios->setCurrentIndex(0);
  PortfolioChosen();
}

const TAAPortfolio* TfrmPortfolioOptions::SelectedPortfolio() const {
  if (!FQuestionnaire || FPortfolios->currentIndex() < 0) return nullptr;
  return FQuestionnaire->FModels.GetByID(FPortfolios->currentData().toInt());
}

const TAAFamilyFund* TfrmPortfolioOptions::SelectedFamily() const {
  const TAAPortfolio* p = SelectedPortfolio();
  if (!p || FFamilies->currentIndex() < 0) return nullptr;
  return p->FFamilies.GetByID(FFamilies->currentData().toInt());
}

int TfrmPortfolioOptions::SelectedPortfolioID() const {
  const TAAPortfolio* p = SelectedPortfolio();
  return p ? p->FID : -1;
}

int TfrmPortfolioOptions::SelectedFamilyID() const {
  const TAAFamilyFund* f = SelectedFamily();
  return f ? f->FID : -1;
}

void TfrmPortfolioOptions::PortfolioChosen() {
  const TAAPortfolio* p = SelectedPortfolio();
  FFamilies->blockSignals(true);
  FFamilies->clear();
  const bool families = p && p->FPortfolioMethod == aapmtFamilyFunds;
  if (families) {
    for (const TAAFamilyFund* f : p->FFamilies) FFamilies->addItem(QString::fromStdString(f->FName), f->FID);
    // The family chosen earlier for this portfolio, else its default.
    const auto chosen = FChosenFamily.find(p->FID);
    const TAAFamilyFund* preferred = chosen != FChosenFamily.end() ? p->FFamilies.GetByID(chosen->second)
                                                                    : p->FFamilies.DefaultFamily();
    const int index = preferred ? FFamilies->findData(preferred->FID) : 0;
    FFamilies->setCurrentIndex(index < 0 ? 0 : index);
  }
  FFamilies->blockSignals(false);
  FFamilies->setVisible(families);
  FFamilyCaption->setVisible(families);
  ShowFunds();
}

int TfrmPortfolioOptions::ChartID() const {
  const TAAPortfolio* p = SelectedPortfolio();
  if (!p) return -1;
  return p->FPortfolioMethod == aapmtFamilyFunds ? SelectedFamilyID() : p->FID;
}

const TAAFunds& TfrmPortfolioOptions::FundsOf(int aID) const {
  if (!FQuestionnaire) throw EKIVUException(Format("Portfolio not found. Chart not updated. [%d]", {aID}));
  if (FQuestionnaire->FPortfolioMethod == aapmtFamilyFunds) {
    const TAAFamilyFund* family = FQuestionnaire->FModels.GetFamilyByID(aID);
    if (!family) throw EKIVUException(Format("Family fund not found. Chart not updated. [%d]", {aID}));
    return family->FFunds;
  }
  const TAAPortfolio* portfolio = FQuestionnaire->FModels.GetByID(aID);
  if (!portfolio) throw EKIVUException(Format("Portfolio not found. Chart not updated. [%d]", {aID}));
  return portfolio->FFunds;
}

void TfrmPortfolioOptions::RedrawChart() {
  const int id = ChartID();
  FChart->setVisible(id >= 0);
  if (id < 0) return;
  const TAAFunds& funds = FundsOf(id);
  // Nothing to divide: the chart stays as it was.
  if (funds.TotalWeight() <= 0) return;
  FillAllocation(FChart->chart(), funds);
  TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
  FChart->chart().SeriesAt(0).Style.Marks.Visible = false;
  FChart->update();
}

void TfrmPortfolioOptions::SkinChanged() {
  TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
  FChart->update();
}

void TfrmPortfolioOptions::GetGraphics(int aID, TKIVUReportGraphic& aGraphic) const {
  const TAAFunds& funds = FundsOf(aID);
  if (funds.TotalWeight() <= 0) return;
  Chart chart;
  StylePie(chart);
  chart.Style().Legend.Alignment = kui::charts::LegendAlignment::Bottom;
  chart.Style().Legend.Shape.Font.Size = 8;
  chart.Style().Border.Visible = false;
  FillAllocation(chart, funds);
  DrawChartToReportGraphic(chart, aGraphic);
}

std::vector<std::uint32_t> TfrmPortfolioOptions::SliceColors() {
  Series series(SeriesKind::Pie, QString());
  constexpr int kSlices = 64;  // more than any fund list; the palette repeats past its end
  for (int i = 0; i < kSlices; ++i) series.Add(1);
  std::vector<std::uint32_t> colors;
  for (int i = 0; i < kSlices; ++i) colors.push_back(kui::TColorOf(series.PointColor(i)));
  return colors;
}

void TfrmPortfolioOptions::ShowFunds() {
  FFunds->setRowCount(0);
  const TAAPortfolio* p = SelectedPortfolio();
  FChart->setVisible(p != nullptr);
  if (!p) return;
  const TAAFamilyFund* family = SelectedFamily();
  const TAAFunds& funds = p->FPortfolioMethod == aapmtFamilyFunds && family ? family->FFunds : p->FFunds;
  const double total = funds.TotalWeight();
  for (const TAAFund* fund : funds) {
    const int row = FFunds->rowCount();
    FFunds->insertRow(row);
    FFunds->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(AAFundLabel(fund->FName))));
    const double share = total > 0 ? fund->FWeight * 100 / total : 0;
    FFunds->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(TrimmedPercent(share, 2))));
  }
  FFunds->resizeRowsToContents();
  RedrawChart();
}

}  // namespace kivu
