#include "gap/results/pages/account_values_at_retirement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/results/account_values.h"
#include "gap_core/settings/gap_chart_config.h"
#include "model/accounts/retire_account.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/color_routines.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/dock_site.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

constexpr TColor kWhiteColor = 0xFFFFFF;

bool PersonHasRetireBalance(const TRetirePersonBase& aPerson) {
  for (IRetirePersonAccount* a : aPerson.Accounts())
    if (auto* act = dynamic_cast<TRetireAccount*>(a); act && act->HasRetireBalance()) return true;
  return false;
}

}  // namespace

const TDBCalcFrameClass& TfrmAccountValuesAtRetirement::Class() {
  static const TDBCalcFrameClassOf<TfrmAccountValuesAtRetirement> c("TfrmAccountValuesAtRetirement");
  return c;
}

void RegisterAccountValuesAtRetirementPage() { RegisterDBCalcForm(TfrmAccountValuesAtRetirement::Class()); }

bool TfrmAccountValuesAtRetirement::GetShowPage(TClientSpouse, TPensionActionState, const TRetireCalcs* aCalcs) {
  if (!aCalcs) return false;
  if (aCalcs->SavingsActs().Count() > 0) return true;
  if (PersonHasRetireBalance(aCalcs->Client())) return true;
  return aCalcs->HasSpouse() && PersonHasRetireBalance(aCalcs->Spouse());
}

TfrmAccountValuesAtRetirement::TfrmAccountValuesAtRetirement(QWidget* aOwner, bool aAdvanced,
                                                             TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                                                             TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmAccountValuesAtRetirement");
  FLoading = true;
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FChartView = new charts::ChartView(&main);
  SetPageChartView(FChartView);
  FChartView->setObjectName("chrtAccountValues");
  if (layout) layout->addWidget(FChartView, 1);
  charts::Chart& chart = AccountsChart();
  chart.Style().AllowZoom = false;
  // The footnote about inflation stays hidden on this chart.
  chart.Style().Foot.Text = "Values shown do not account for inflation";
  chart.Style().Foot.Visible = false;

  kui::DockPanel* panel = CreateDockPanel("dpnlGridOptions", "Chart Options");
  auto* side = new QVBoxLayout(panel->content());
  auto* typeGroup = new QGroupBox("Chart Type", panel->content());
  auto* typeLayout = new QVBoxLayout(typeGroup);
  FChartTypeBar = new QRadioButton("Bar Chart", typeGroup);
  FChartTypeBar->setObjectName("lrbChartTypeBar");
  FChartTypePie = new QRadioButton("Pie Chart", typeGroup);
  FChartTypePie->setObjectName("lrbChartTypePie");
  typeLayout->addWidget(FChartTypeBar);
  typeLayout->addWidget(FChartTypePie);
  side->addWidget(typeGroup);
  auto* optionGroup = new QGroupBox("Chart Options", panel->content());
  auto* optionLayout = new QVBoxLayout(optionGroup);
  FView3D = new QCheckBox("View 3-D", optionGroup);
  FView3D->setObjectName("lcbView3D");
  FEachDiffColor = new QCheckBox("View Each Bar a Different Color", optionGroup);
  FEachDiffColor->setObjectName("lcbViewEachDifferentColor");
  optionLayout->addWidget(FView3D);
  optionLayout->addWidget(FEachDiffColor);
  side->addWidget(optionGroup);
  auto* legendGroup = new QGroupBox("Legend Location", panel->content());
  auto* legendLayout = new QVBoxLayout(legendGroup);
  const char* legendCaptions[] = {"Left", "Right", "Top", "Bottom"};
  const char* legendNames[] = {"lrbLegendLeft", "lrbLegendRight", "lrbLegendTop", "lrbLegendBottom"};
  for (int i = 0; i < 4; ++i) {
    FLegend[i] = new QRadioButton(legendCaptions[i], legendGroup);
    FLegend[i]->setObjectName(legendNames[i]);
    legendLayout->addWidget(FLegend[i]);
  }
  side->addWidget(legendGroup);
  side->addStretch(1);

  ReadStoredChoices();
  const auto optionsClicked = [this] {
    if (FLoading || GetLoadingSettings()) return;
    ApplyChartOptions();
  };
  const auto typeClicked = [this] {
    if (FLoading || GetLoadingSettings()) return;
    UpdateDisplay(pasDisplay);
  };
  connect(FView3D, &QCheckBox::toggled, this, optionsClicked);
  for (QRadioButton* r : FLegend) connect(r, &QRadioButton::toggled, this, [optionsClicked](bool aOn) {
      if (aOn) optionsClicked();
    });
  connect(FChartTypeBar, &QRadioButton::toggled, this, typeClicked);
  connect(FEachDiffColor, &QCheckBox::toggled, this, typeClicked);
  setProperty("helpContext", aAdvanced ? 53500 : 1108);
  FLoading = false;
}

TfrmAccountValuesAtRetirement::~TfrmAccountValuesAtRetirement() {
  // Never throws out of a destructor: a failing write keeps the old choices.
  try {
    WriteSettings();
  } catch (const std::exception&) {
  }
}

charts::Chart& TfrmAccountValuesAtRetirement::AccountsChart() const { return FChartView->chart(); }

bool TfrmAccountValuesAtRetirement::PieChart() const { return !FChartTypeBar->isChecked(); }

void TfrmAccountValuesAtRetirement::ReadStoredChoices() {
  TMemIniFile* ini = SettingsIni();
  const auto readInt = [&](const char* aKey, int aDefault) {
    return ini ? ini->ReadInteger(kAccountValuesSection, aKey, aDefault) : aDefault;
  };
  const auto readBool = [&](const char* aKey, bool aDefault) {
    return ini ? ini->ReadBool(kAccountValuesSection, aKey, aDefault) : aDefault;
  };
  const bool wasLoading = FLoading;
  FLoading = true;
  const bool bar = AccountValuesChartType(readInt("ChartType", avcPie)) == avcBar;
  FChartTypeBar->setChecked(bar);
  FChartTypePie->setChecked(!bar);
  FView3D->setChecked(readBool("View3D", false));
  FEachDiffColor->setChecked(readBool("EachDiffColor", false));
  FLegend[AccountValuesLegendAlign(readInt("LegendAlign", 3))]->setChecked(true);
  FLoading = wasLoading;
}

void TfrmAccountValuesAtRetirement::WriteSettings() {
  TMemIniFile* ini = SettingsIni();
  if (!ini) return;
  ini->WriteInteger(kAccountValuesSection, "ChartType", PieChart() ? avcPie : avcBar);
  ini->WriteBool(kAccountValuesSection, "View3D", FView3D->isChecked());
  ini->WriteBool(kAccountValuesSection, "EachDiffColor", FEachDiffColor->isChecked());
  int align = 3;
  for (int i = 0; i < 4; ++i)
    if (FLegend[i]->isChecked()) align = i;
  ini->WriteInteger(kAccountValuesSection, "LegendAlign", align);
}

void TfrmAccountValuesAtRetirement::AfterCreate() {
  TfrmDBCalcBaseFrame::AfterCreate();
  TChartConfig::ConfigChart(AccountsChart(), false);
  TChartConfig::ConfigureChartColors(cctDisplay, AccountsChart());
  ApplyChartOptions();
}

void TfrmAccountValuesAtRetirement::LoadSettings() {
  TfrmDBCalcBaseFrame::LoadSettings();
  ApplyChartOptions();
}

void TfrmAccountValuesAtRetirement::ApplyChartOptions() {
  charts::Chart& chart = AccountsChart();
  chart.Style().View3D = FView3D->isChecked();
  if (chart.SeriesCount() > 0) chart.SeriesAt(0).Style.Marks.Visible = false;
  chart.Style().Legend.Visible = true;
  charts::LegendAlignment align = charts::LegendAlignment::Bottom;
  if (FLegend[0]->isChecked()) align = charts::LegendAlignment::Left;
  else if (FLegend[1]->isChecked()) align = charts::LegendAlignment::Right;
  else if (FLegend[2]->isChecked()) align = charts::LegendAlignment::Top;
  chart.Style().Legend.Alignment = align;
  chart.Invalidate();
}

TRetireSavingsSolutionSet TfrmAccountValuesAtRetirement::GetConfigurableControls(TValueSetFor) const {
  TRetireSavingsSolutionSet set;
  set.Include(cvRetireAge);
  return set;
}

void TfrmAccountValuesAtRetirement::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(FChartView), "Accounts at Retirement");
}

void TfrmAccountValuesAtRetirement::UpdateDisplay(TPensionActionState aState) {
  struct Clean {
    TfrmAccountValuesAtRetirement& Page;
    ~Clean() { Page.SetDirty(false); }
  } clean{*this};
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  charts::Chart& chart = AccountsChart();
  chart.ClearSeries();
  chart.Style().View3D = FView3D->isChecked();
  if (!FRetireCalcs) return;
  const TDateTime first = FRetireCalcs->FirstRetiredDate();
  const bool spouse = FRetireCalcs->HasSpouse();
  chart.Style().Title.Text = QString::fromStdString(AccountValuesTitle(spouse, RetireDatesDiffer(), first));
  chart.Style().Title.Visible = true;
  chart.Axis(charts::AxisId::Left).Labels = true;
  chart.Axis(charts::AxisId::Bottom).Labels = true;
  const bool pie = PieChart();
  FEachDiffColor->setEnabled(!pie);
  const TColor grouped = FGapChartConfig ? FGapChartConfig->GroupedIncome() : 0xCC6600;
  charts::Series& series = chart.AddSeries(pie ? charts::SeriesKind::Pie : charts::SeriesKind::Bar,
                                           "Accounts at Retirement");
  series.Style.Pen.Visible = false;
  series.Color = kui::QColorOf(grouped);
  bool eachColor = true;
  if (!pie) {
    series.Style.Marks.Shape.Transparent = false;
    series.Style.Marks.Shape.Color = kui::QColorOf(BlendColors(grouped, kWhiteColor, 0.8));
    series.Style.Marks.Visible = FRetireCalcs->Settings().TaxMethod() == rtmNone;
    eachColor = FEachDiffColor->isChecked();
  }
  series.ColorEachPoint = eachColor;
  if (chart.Style().Legend.Visible) series.Style.Marks.Visible = false;

  std::vector<TRetireAccount*> accounts;
  const std::vector<TAccountBalanceInput> inputs = AccountBalancesOn(FRetireCalcs->RetireValues(), first, &accounts);
  const TAccountBalanceChart points = AccountBalancePoints(inputs, spouse);
  for (const TAccountBalancePoint& p : points.Points) {
    const TRetireAccount& act = *accounts[static_cast<std::size_t>(p.Index)];
    const QColor color = kui::QColorOf(eachColor ? GetActChartColor(act) : grouped);
    // The label breaks its line with a carriage return; the chart with a line feed.
    series.Add(p.Value, QString::fromStdString(p.Label).replace('\r', '\n'), color);
  }
  chart.Style().SubTitle.Text = QString::fromStdString(AccountValuesSubtitle(spouse, points.Total));
  chart.Style().SubTitle.Visible = true;
  // The common look resets the fonts' colours: the screen's scheme goes
  // back over it (a print draws in its own scheme on top).
  TChartConfig::ConfigChart(chart, false);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  chart.Style().View3D = FView3D->isChecked();
  if (aState == pasPrinting) chart.Style().FontZoom = static_cast<int>(chart.Style().FontZoom * 1.5);
  else chart.Style().FontZoom = 100;
  chart.Invalidate();
}

bool TfrmAccountValuesAtRetirement::GetReportGraphic(TKIVUReportGraphic& aRG) {
  if (!SameText(aRG.Name(), CalcReportPageName())) return false;
  struct Restore {
    TfrmAccountValuesAtRetirement& Page;
    ~Restore() {
      TChartConfig::ConfigureChartColors(cctDisplay, Page.AccountsChart());
      Page.AccountsChart().Style().FontZoom = 100;
      Page.QueuePageChartRedraw();
    }
  } restore{*this};
  UpdateDisplay(pasPrinting);
  const auto printColours = [](charts::Chart& aChart) { TChartConfig::ConfigureChartColors(cctPrinting, aChart); };
  if (aRG.UseBitmap()) aRG.Bitmap() = AccountsChart().ToBitmap(aRG.Rect().size(), false, printColours);
  else aRG.Metafile() = AccountsChart().ToMetafile(aRG.Rect().size(), false, printColours);
  return true;
}

}  // namespace kivu
