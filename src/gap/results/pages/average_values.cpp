#include "gap/results/pages/average_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "gap_core/results/overview_values.h"
#include "gap_core/settings/gap_chart_config.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/color_routines.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

// The texts break their lines with a carriage return; the chart with a line
// feed, or with "<br>" in a text with tags, which it shows as rich text.
QString ChartText(const std::string& aText) {
  const QString text = Q(aText);
  return QString(text).replace('\r', text.contains('<') ? QStringLiteral("<br>") : QStringLiteral("\n"));
}

constexpr int kFixedColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kUniqueNameColumn = 2;

int ComboValue(const QComboBox& aCombo, int aDefault) {
  return aCombo.currentIndex() < 0 ? aDefault : aCombo.currentIndex();
}

}  // namespace

const TDBCalcFrameClass& TfrmDBCalcAverageValues::Class() {
  static const TDBCalcFrameClassOf<TfrmDBCalcAverageValues> c("TfrmDBCalcAverageValues");
  return c;
}

void RegisterAverageValuesPage() { RegisterDBCalcForm(TfrmDBCalcAverageValues::Class()); }

TfrmDBCalcAverageValues::TfrmDBCalcAverageValues(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                                 TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmDBCalcAverageValues");
  ++FLoading;
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FChartView = new charts::ChartView(&main);
  SetPageChartView(FChartView);
  FChartView->setObjectName("chrtAvgValues");
  if (layout) layout->addWidget(FChartView, 1);
  charts::Chart& chart = AvgChart();
  chart.Style().Title.Text = "Monthly Average Incomes During Retirement";
  chart.Style().Legend.Visible = false;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  chart.Style().View3D = false;
  chart.Style().AllowZoom = false;
  chart.Axis(charts::AxisId::Bottom).TitleText = "Monthly Value";
  chart.Axis(charts::AxisId::Bottom).LabelsFormat = "$#,##0";
  chart.Style().Axis(charts::AxisId::Left).Grid.Visible = false;
  chart.Style().Axis(charts::AxisId::Left).Ticks.Visible = false;
  chart.Style().Axis(charts::AxisId::Left).MinorTicks.Visible = false;
  chart.Style().Axis(charts::AxisId::Left).LabelSeparation = 0;
  chart.OnGetAxisLabel = [](charts::AxisId, double, const QString& aText) -> QString {
    if (aText == "0") return "Need";
    if (aText == "1") return "Incomes";
    return aText;
  };
  chart.OnGetMarkText = [this](const charts::Series& aSeries, int aIndex, const QString& aText) -> QString {
    if (FIncludeValueInName) {
      if (aIndex >= 0 && aIndex < aSeries.Count() && aSeries.Point(aIndex).Label.startsWith("Shortfall"))
        return ChartText(FShortfallMark);
      return {};
    }
    QString plain = aText;
    plain.remove(',');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? Q(OverviewMoney(Currency(value))) : aText;
  };

  kui::DockPanel* panel = CreateDockPanel("dpnlChartOptions", "Chart Options");
  auto* side = new QVBoxLayout(panel->content());
  FIncludeExcess = new QCheckBox("Include Income from Accounts Above the Client's Need", panel->content());
  FIncludeExcess->setObjectName("lcbIncludeExcessIncome");
  side->addWidget(FIncludeExcess);
  auto* typeGroup = new QGroupBox("Chart Type", panel->content());
  auto* typeLayout = new QVBoxLayout(typeGroup);
  FChartTypeBar = new QRadioButton("Bar Chart", typeGroup);
  FChartTypeBar->setObjectName("lrbChartTypeBar");
  FChartTypePie = new QRadioButton("Pie Chart", typeGroup);
  FChartTypePie->setObjectName("lrbChartTypePie");
  FChartTypeBar->setChecked(true);
  typeLayout->addWidget(FChartTypeBar);
  typeLayout->addWidget(FChartTypePie);
  side->addWidget(typeGroup);
  auto* optionGroup = new QGroupBox("Chart Options", panel->content());
  auto* optionLayout = new QVBoxLayout(optionGroup);
  optionLayout->addWidget(new QLabel("Pie Chart Legend Location", optionGroup));
  FPieLegendAlign = new QComboBox(optionGroup);
  FPieLegendAlign->setObjectName("icbPieLegendAlign");
  FPieLegendAlign->addItems({"Left", "Right", "Top", "Bottom"});
  optionLayout->addWidget(FPieLegendAlign);
  optionLayout->addWidget(new QLabel("Pie Chart Data", optionGroup));
  FPieChartData = new QComboBox(optionGroup);
  FPieChartData->setObjectName("icbPieChartData");
  FPieChartData->addItems({"Income by Account", "By Income Type"});
  optionLayout->addWidget(FPieChartData);
  FShowIncomeByType = new QCheckBox("Show Income by Type in Chart's Subfooter", optionGroup);
  FShowIncomeByType->setObjectName("lcbShowIncomeByTypeInChartSubFooter");
  FIncludeShortfall = new QCheckBox("Include Shortfall Income as Income Type", optionGroup);
  FIncludeShortfall->setObjectName("lcbIncludeShortfallIncomeAsIincomeType");
  FView3D = new QCheckBox("View 3-D", optionGroup);
  FView3D->setObjectName("lcbView3D");
  for (QCheckBox* c : {FShowIncomeByType, FIncludeShortfall, FView3D}) optionLayout->addWidget(c);
  side->addWidget(optionGroup);
  FFixedIncomeGroup = new QGroupBox("Fixed Income Accounts", panel->content());
  FFixedIncomeGroup->setObjectName("lgFixedIncomeMethod");
  auto* fixedLayout = new QVBoxLayout(FFixedIncomeGroup);
  fixedLayout->addWidget(new QLabel("Fixed Income Account Method", FFixedIncomeGroup));
  FFixedIncomeActMethod = new QComboBox(FFixedIncomeGroup);
  FFixedIncomeActMethod->setObjectName("icbFixedIncomeActMethod");
  FFixedIncomeActMethod->addItems({"Automatic", "Manual"});
  fixedLayout->addWidget(FFixedIncomeActMethod);
  FFixedIncomeActs = new QTableWidget(0, 3, FFixedIncomeGroup);
  FFixedIncomeActs->setObjectName("tvwFixedIncomeActs");
  FFixedIncomeActs->setHorizontalHeaderLabels({"Fixed", "Name", "UniqueName"});
  FFixedIncomeActs->setColumnHidden(kUniqueNameColumn, true);
  FFixedIncomeActs->verticalHeader()->hide();
  FFixedIncomeActs->horizontalHeader()->setStretchLastSection(true);
  FFixedIncomeActs->setSelectionMode(QAbstractItemView::NoSelection);
  fixedLayout->addWidget(FFixedIncomeActs);
  side->addWidget(FFixedIncomeGroup);

  ReadSettings();

  connect(FChartTypeBar, &QRadioButton::toggled, this, [this] {
    if (FLoading > 0) return;
    ApplyChartOptions();
    UpdateDisplay(pasDisplay);
  });
  connect(FView3D, &QCheckBox::toggled, this, [this] {
    if (FLoading == 0) ApplyChartOptions();
  });
  connect(FPieLegendAlign, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) ApplyChartOptions();
  });
  connect(FIncludeExcess, &QCheckBox::toggled, this, [this] { UpdateDisplay(pasDisplay); });
  const auto redraw = [this] {
    if (FLoading == 0) UpdateDisplay(pasDisplay);
  };
  connect(FPieChartData, &QComboBox::currentIndexChanged, this, redraw);
  connect(FShowIncomeByType, &QCheckBox::toggled, this, redraw);
  connect(FIncludeShortfall, &QCheckBox::toggled, this, redraw);
  connect(FFixedIncomeActMethod, &QComboBox::currentIndexChanged, this, [this] { FixedIncomeChanged(); });
  connect(FFixedIncomeActs, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* aItem) {
    if (aItem && aItem->column() == kFixedColumn) FixedIncomeChanged();
  });
  setProperty("helpContext", aAdvanced ? 53400 : 1109);
  --FLoading;
}

TfrmDBCalcAverageValues::~TfrmDBCalcAverageValues() {
  // Never throws out of a destructor: a failing write keeps the old choices.
  try {
    WriteSettings();
  } catch (const std::exception&) {
  }
  AvgChart().ClearSeries();
}

charts::Chart& TfrmDBCalcAverageValues::AvgChart() const { return FChartView->chart(); }

void TfrmDBCalcAverageValues::ReadSettings() {
  TMemIniFile* ini = SettingsIni();
  if (!ini) return;
  ++FLoading;
  const bool pie = ini->ReadInteger(kAverageValuesSection, "ChartType", 0) == 1;
  FChartTypePie->setChecked(pie);
  FChartTypeBar->setChecked(!pie);
  FIncludeShortfall->setChecked(ini->ReadBool(kAverageValuesSection, "IncludeShortfallIncome", false));
  FView3D->setChecked(ini->ReadBool(kAverageValuesSection, "View3D", false));
  const int align = ini->ReadInteger(kAverageValuesSection, "LegendAlign", 3);
  FPieLegendAlign->setCurrentIndex(align >= 0 && align <= 3 ? align : 3);
  const int data = ini->ReadInteger(kAverageValuesSection, "PieChartData", 0);
  FPieChartData->setCurrentIndex(data == 1 ? 1 : 0);
  FShowIncomeByType->setChecked(ini->ReadBool(kAverageValuesSection, "ShowIncomeTypeInFooter", true));
  --FLoading;
}

void TfrmDBCalcAverageValues::WriteSettings() {
  TMemIniFile* ini = SettingsIni();
  if (!ini) return;
  ini->WriteInteger(kAverageValuesSection, "ChartType", FChartTypePie->isChecked() ? 1 : 0);
  ini->WriteBool(kAverageValuesSection, "IncludeShortfallIncome", FIncludeShortfall->isChecked());
  ini->WriteBool(kAverageValuesSection, "View3D", FView3D->isChecked());
  ini->WriteInteger(kAverageValuesSection, "LegendAlign", ComboValue(*FPieLegendAlign, 3));
  ini->WriteInteger(kAverageValuesSection, "PieChartData", ComboValue(*FPieChartData, 0));
  ini->WriteBool(kAverageValuesSection, "ShowIncomeTypeInFooter", FShowIncomeByType->isChecked());
}

void TfrmDBCalcAverageValues::AfterCreate() {
  TfrmDBCalcBaseFrame::AfterCreate();
  charts::Chart& chart = AvgChart();
  TChartConfig::ConfigChart(chart, true);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  charts::ChartAxisStyle& bottom = chart.Style().Axis(charts::AxisId::Bottom);
  bottom.Grid.Visible = true;
  bottom.Grid.Style = Qt::DotLine;
  bottom.Grid.Color = QColor(187, 187, 187);
  chart.Style().Axis(charts::AxisId::Left).LabelSeparation = 0;
  ApplyChartOptions();
}

void TfrmDBCalcAverageValues::LoadSettings() {
  TfrmDBCalcBaseFrame::LoadSettings();
  ApplyChartOptions();
}

void TfrmDBCalcAverageValues::LoadData() {
  ++FLoading;
  const int method = FdmPenData ? ReadFixedIncomeActMethod(FdmPenData->Settings()) : fimAutomatic;
  FFixedIncomeActMethod->setCurrentIndex(method);
  // The grid's choices are the loaded client's: rows come anew from its settings.
  FFixedIncomeActs->setRowCount(0);
  --FLoading;
  FDataChanged = false;
}

void TfrmDBCalcAverageValues::SaveData() {
  if (!FdmPenData) return;
  TMemIniFile& settings = FdmPenData->Settings();
  WriteFixedIncomeActMethod(settings, ComboValue(*FFixedIncomeActMethod, fimAutomatic));
  if (!FRetireCalcs) return;
  TRetireAccounts accounts;
  FRetireCalcs->RetireValues().GetAccounts(accounts);
  for (const TFixedIncomeChoice& c : GridChoices())
    for (int i = 0; i < accounts.Count(); ++i)
      if (accounts.Items(i) && SameText(accounts.Items(i)->UniqueName(), c.UniqueName)) {
        settings.WriteBool(kAverageValuesSection, FixedIncomeKey(c.UniqueName), c.Fixed);
        break;
      }
}

TRetireSavingsSolutionSet TfrmDBCalcAverageValues::GetConfigurableControls(TValueSetFor) const {
  TRetireSavingsSolutionSet set;
  for (TRetireSavingsSolution s :
       {cvDBOption, cvDCAccumROR, cvDCPayoutROR, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation})
    set.Include(s);
  return set;
}

void TfrmDBCalcAverageValues::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(FChartView), "Average Values");
}

bool TfrmDBCalcAverageValues::IsPieChart(bool aPrinting) const {
  if (aPrinting && FdmPenData && FdmPenData->InputMode() == gimPlanAndSavingsAnalysis) return true;
  return FChartTypePie->isChecked();
}

void TfrmDBCalcAverageValues::ApplyChartOptions() {
  charts::Chart& chart = AvgChart();
  chart.Style().View3D = FView3D->isChecked();
  const bool pie = IsPieChart(false);
  chart.Style().Legend.Visible = pie;
  static const charts::LegendAlignment aligns[] = {charts::LegendAlignment::Left, charts::LegendAlignment::Right,
                                                   charts::LegendAlignment::Top, charts::LegendAlignment::Bottom};
  chart.Style().Legend.Alignment = aligns[ComboValue(*FPieLegendAlign, 3)];
  FPieLegendAlign->setEnabled(pie);
  chart.Invalidate();
}

Currency TfrmDBCalcAverageValues::AccountIncome(const TRetireAccount& aAct, bool aExcess) const {
  return FRetireCalcs->RetireValues().Averages().IncomeByAccount(&aAct, {}, {rartTransfer}, rittAfterTax, aExcess);
}

std::vector<TFixedIncomeChoice> TfrmDBCalcAverageValues::GridChoices() const {
  std::vector<TFixedIncomeChoice> choices;
  for (int r = 0; r < FFixedIncomeActs->rowCount(); ++r) {
    const QTableWidgetItem* fixed = FFixedIncomeActs->item(r, kFixedColumn);
    const QTableWidgetItem* name = FFixedIncomeActs->item(r, kUniqueNameColumn);
    if (!fixed || !name) continue;
    choices.push_back({name->text().toStdString(), fixed->checkState() == Qt::Checked});
  }
  return choices;
}

void TfrmDBCalcAverageValues::RefreshFixedIncomeGrid() {
  ++FLoading;
  const QSignalBlocker block(FFixedIncomeActs);
  TRetireAccounts accounts;
  FRetireCalcs->RetireValues().CollectAccounts(accounts, false);
  std::vector<TRetireAccount*> shown;
  for (int i = 0; i < accounts.Count(); ++i)
    if (TRetireAccount* act = accounts.Items(i); act && AccountIncome(*act, FIncludeExcess->isChecked()) != Currency())
      shown.push_back(act);
  SortAccounts(shown, 0);
  for (int r = FFixedIncomeActs->rowCount() - 1; r >= 0; --r) {
    const QTableWidgetItem* name = FFixedIncomeActs->item(r, kUniqueNameColumn);
    const std::string unique = name ? name->text().toStdString() : std::string();
    const bool kept = std::any_of(shown.begin(), shown.end(),
                                  [&](const TRetireAccount* a) { return SameText(a->UniqueName(), unique); });
    if (!kept) FFixedIncomeActs->removeRow(r);
  }
  FFixedIncomeActs->setSortingEnabled(false);
  for (TRetireAccount* act : shown) {
    const std::string unique = act->UniqueName();
    bool present = false;
    for (const TFixedIncomeChoice& c : GridChoices()) present = present || SameText(c.UniqueName, unique);
    if (present) continue;
    const bool fixed = FdmPenData ? FdmPenData->Settings().ReadBool(kAverageValuesSection, FixedIncomeKey(unique),
                                                                   IsDefaultFixedIncome(*act))
                                  : IsDefaultFixedIncome(*act);
    const int r = FFixedIncomeActs->rowCount();
    FFixedIncomeActs->insertRow(r);
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    check->setCheckState(fixed ? Qt::Checked : Qt::Unchecked);
    FFixedIncomeActs->setItem(r, kFixedColumn, check);
    auto* name = new QTableWidgetItem(Q(act->ActName()));
    name->setFlags(Qt::ItemIsEnabled);
    FFixedIncomeActs->setItem(r, kNameColumn, name);
    FFixedIncomeActs->setItem(r, kUniqueNameColumn, new QTableWidgetItem(Q(unique)));
  }
  FFixedIncomeActs->sortItems(kNameColumn, Qt::AscendingOrder);
  --FLoading;
}

void TfrmDBCalcAverageValues::FixedIncomeChanged() {
  if (FLoading > 0) return;
  FDataChanged = true;
  // Redrawn once the edit is posted.
  QTimer::singleShot(0, this, [this] { UpdateDisplay(pasDisplay); });
}

void TfrmDBCalcAverageValues::UpdateDisplay(TPensionActionState aState) {
  struct Clean {
    TfrmDBCalcAverageValues& Page;
    ~Clean() { Page.SetDirty(false); }
  } clean{*this};
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  const bool printing = aState == pasPrinting;
  const auto method = static_cast<TFixedIncomeActMethod>(ComboValue(*FFixedIncomeActMethod, fimAutomatic));
  const bool pie = IsPieChart(printing);
  const int pieData = ComboValue(*FPieChartData, 0);
  const bool excess = FIncludeExcess->isChecked();
  charts::Chart& chart = AvgChart();
  chart.ClearSeries();
  chart.Style().SubFoot.Text.clear();
  FItems.clear();
  FShortfallMark.clear();
  FShares = {};
  if (!FRetireCalcs) return;
  RefreshFixedIncomeGrid();

  const bool byType = pie && pieData == 1;
  FFixedIncomeGroup->setEnabled(byType || FShowIncomeByType->isChecked());
  FFixedIncomeActs->setEnabled(FFixedIncomeGroup->isEnabled() && method == fimManual);
  FShowIncomeByType->setEnabled(!byType);
  FIncludeShortfall->setEnabled(pie || pieData == 1 || FShowIncomeByType->isChecked());
  const bool includeShortfall = FIncludeShortfall->isChecked();

  if (!pie && printing) {
    chart.OnAfterDraw = [this, &chart](QPainter& aPainter, const charts::ChartGeometry& aGeometry) {
      const charts::ChartPen& pen = chart.Style().Axis(charts::AxisId::Bottom).AxisPen;
      aPainter.save();
      aPainter.setPen(QPen(pen.Color, pen.Width));
      const double top = aGeometry.ChartRect.top();
      const double axis = aGeometry.PlotArea.bottom();
      aPainter.drawLine(QPointF(0, top), QPointF(FChartWidth, top));
      aPainter.drawLine(QPointF(0, axis), QPointF(FChartWidth, axis));
      aPainter.restore();
    };
  } else {
    chart.OnAfterDraw = nullptr;
  }

  charts::Series* series = nullptr;
  if (!pie) {
    series = &chart.AddSeries(charts::SeriesKind::HorizBar, "Average Values");
    series->Style.Marks.Visible = true;
    series->Style.Marks.Shape.Transparent = true;
    series->BarWidthPercent = 60;
    series->ColorEachPoint = true;
    series->Style.Pen.Visible = false;
    series->MarksHtml = true;
    chart.Style().Axis(charts::AxisId::Left).LabelsAlignRight = true;
  } else {
    series = &chart.AddSeries(charts::SeriesKind::Pie, "Average Values");
    series->Donut = printing && FdmPenData && FdmPenData->InputMode() == gimPlanAndSavingsAnalysis;
    series->Style.Pen.Width = 2;
    series->Style.Pen.Visible = false;
    series->Style.Marks.Visible = false;
    series->ColorEachPoint = true;
  }
  TChartConfig::ConfigMarks(series->Style.Marks);

  TRetireSavingValues& values = FRetireCalcs->RetireValues();
  TRetireAccounts accounts;
  values.GetAccounts(accounts);
  const TRetireValuesTimePeriod& period = values.Averages();
  const std::vector<TFixedIncomeChoice> choices = GridChoices();
  std::vector<TAvgIncomeAccount> incomes;
  std::vector<TRetireAccount*> byIndex;
  for (int i = 0; i < accounts.Count(); ++i) {
    TRetireAccount* act = accounts.Items(i);
    if (!act) continue;
    incomes.push_back({act->ActShortName(), act->UniqueName(), AccountIncome(*act, excess),
                       IsFixedIncome(method, *act, choices)});
    byIndex.push_back(act);
  }
  FShares = SumIncomeTypes(incomes, includeShortfall, period.Shortfall());
  FShortfallMark = ShortfallMarkText(period.TotalNeed(), period.PercentShortfall());

  TAvgChartRequest request;
  request.Bars = !pie;
  request.ByIncomeType = byType;
  request.IncludeValueInName = FIncludeValueInName;
  request.IncludeShortfall = includeShortfall;
  request.Shortfall = period.Shortfall();
  request.TotalNeed = period.TotalNeed();
  FItems = AvgChartItems(incomes, request);
  for (const TAvgChartItem& item : FItems) {
    QColor color;
    switch (item.Kind) {
      case TAvgChartItemKind::Shortfall:
        if (FGapChartConfig) color = kui::QColorOf(FGapChartConfig->Shortfall());
        break;
      case TAvgChartItemKind::IncomeGoal:
        if (FGapChartConfig) color = kui::QColorOf(FGapChartConfig->IncomeNeed());
        break;
      case TAvgChartItemKind::Account:
        color = kui::QColorOf(GetActChartColor(*byIndex[static_cast<std::size_t>(item.Index)]));
        break;
      case TAvgChartItemKind::IncomeType:
        if (item.Index == itIncomeShortfall) {
          const TRetireAccount* sideFund = nullptr;
          for (const TRetireAccount* act : byIndex)
            if (act->RetireAccountType() == ratSideFund) sideFund = act;
          color = sideFund ? kui::QColorOf(GetActChartColor(*sideFund))
                           : (FGapChartConfig ? kui::QColorOf(FGapChartConfig->SideFund()) : QColor());
        }
        break;
    }
    if (!color.isValid() && item.Kind != TAvgChartItemKind::IncomeType)
      color = FGapChartConfig ? kui::QColorOf(FGapChartConfig->GetColorIndex(series->Count())) : QColor();
    series->Add(item.Value, ChartText(item.Label), color);
  }
  if (FShowIncomeByType->isChecked())
    chart.Style().SubFoot.Text = Q(IncomeTypeSentence(FShares, includeShortfall));
  chart.Style().SubFoot.Visible = !chart.Style().SubFoot.Text.isEmpty();
  chart.Invalidate();
}

bool TfrmDBCalcAverageValues::GetReportGraphic(TKIVUReportGraphic& aRG) {
  if (!SameText(aRG.Name(), CalcReportPageName())) return false;
  charts::Chart& chart = AvgChart();
  FChartWidth = aRG.Rect().width();
  UpdateDisplay(pasPrinting);
  const QString title = chart.Style().Title.Text;
  const QString labelFont = chart.Style().Axis(charts::AxisId::Bottom).LabelsFont.Name;
  const bool leftAxis = chart.Style().Axis(charts::AxisId::Left).AxisPen.Visible;
  struct Restore {
    TfrmDBCalcAverageValues& Page;
    QString Title, LabelFont;
    bool LeftAxis;
    ~Restore() {
      charts::Chart& c = Page.AvgChart();
      Page.FIncludeValueInName = true;
      TChartConfig::ConfigureChartColors(cctDisplay, c);
      Page.QueuePageChartRedraw();
      c.Style().Axis(charts::AxisId::Bottom).LabelsFont.Name = LabelFont;
      c.Style().Title.Text = Title;
      c.Style().Axis(charts::AxisId::Left).AxisPen.Visible = LeftAxis;
      try {
        Page.ApplyChartOptions();
        Page.UpdateDisplay(pasDisplay);
      } catch (const std::exception&) {
      }
    }
  } restore{*this, title, labelFont, leftAxis};
  const bool planAndSavings = FdmPenData && FdmPenData->InputMode() == gimPlanAndSavingsAnalysis;
  const bool pie = IsPieChart(true);
  const auto adjustForMode = [&] {
    if (!planAndSavings) return;
    chart.Style().Title.Text.clear();
    chart.Style().Axis(charts::AxisId::Bottom).LabelsFont.Name = "Arial";
    chart.Style().Axis(charts::AxisId::Left).AxisPen.Visible = false;
  };
  adjustForMode();
  if (PrintValuesInMarks(pie, chart.SeriesCount(), chart.SeriesCount() > 0 ? chart.SeriesAt(0).Count() : 0)) {
    // Values move from the labels into the marks.
    FIncludeValueInName = false;
    ApplyChartOptions();
    UpdateDisplay(pasPrinting);
    adjustForMode();
  }
  chart.Style().Legend.Visible = pie;
  const auto printColours = [](charts::Chart& aChart) {
    TChartConfig::ConfigureChartColors(cctPrinting, aChart);
    aChart.Style().Title.Shape.Font.Color = QColor(0, 81, 137);
  };
  if (aRG.UseBitmap()) aRG.Bitmap() = chart.ToBitmap(aRG.Rect().size(), false, printColours);
  else aRG.Metafile() = chart.ToMetafile(aRG.Rect().size(), false, printColours);
  return true;
}

}  // namespace kivu
