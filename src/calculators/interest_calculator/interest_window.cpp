#include "calculators/interest_calculator/interest_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "calculators/interest_calculator/accum_dist_grid_data.h"
#include "calculators/interest_calculator/dist_grid_data.h"
#include "calculators/interest_calculator/record/interest_calc_dm.h"
#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "settings/config.h"
#include "ui/framework/capture_list.h"
#include "shared/ini_file.h"
#include "settings/system_setup.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/de_styles.h"
#include "ui/framework/qt_text.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

bool EqualsIgnoreCase(const std::string& aLeft, const char* aRight) {
  return QString::fromStdString(aLeft).compare(QLatin1String(aRight), Qt::CaseInsensitive) == 0;
}

// Edited rates and amounts stand out in bold.
const kui::TGridStyle& EditedStyle() {
  static const kui::TGridStyle style = [] {
    kui::TGridStyle s;
    s.Font = QApplication::font();
    s.Font.setBold(true);
    s.FontAssigned = true;
    return s;
  }();
  return style;
}

TIntCalcSetup* IntCalcSetup() {
  TConfig* config = GetConfig();
  return config ? config->Get<TIntCalcSetup>("IntCalc") : nullptr;
}

bool IncludeTaxRate() {
  const TIntCalcSetup* setup = IntCalcSetup();
  return setup && setup->IncludeTaxRate();
}

// The grids' context menu entry that saves the table through the export's save dialog.
void AddSaveToFile(kui::GridView& aGrid, const char* aName, QObject* aContext, std::function<void()> aSave) {
  aGrid.setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* save = new QAction("Save to File...", &aGrid);
  save->setObjectName(aName);
  save->setToolTip("Save Table to File");
  QObject::connect(save, &QAction::triggered, aContext, std::move(aSave));
  aGrid.addAction(save);
}

const char* const kFootnote =
    "Changes may have been made to the deposits and/or interest rates in the calculation grid. The changes to these "
    "values are included in the %s, but not in the calculation on the left.";
}  // namespace

int TfrmChildInterest::ClassGetShortCut() { return static_cast<int>(Qt::CTRL | Qt::Key_I); }

const TCalculateFormClass& TfrmChildInterest::Class() {
  static const TCalculateFormClassOf<TfrmChildInterest> c("TfrmChildInterest");
  return c;
}

TfrmChildInterest::TfrmChildInterest(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  setObjectName("frmChildInterest");
  setWindowTitle("Interest Calculator");
  setProperty("helpContext", 1057);
  // Below the client header that the calculator base lays out.
  auto* outer = static_cast<QVBoxLayout*>(layout());
  auto* body = new QHBoxLayout;
  outer->addLayout(body);
  auto* values = new QGroupBox("Accumulation Values");
  values->setObjectName("grpValues");
  auto* form = new QFormLayout(values);
  body->addWidget(values);
  auto caption = [&](const std::string& aField, const std::string& aText, QWidget* aEditor) {
    auto* label = new QLabel(Q(aText));
    label->setObjectName(Q("cap" + aField));
    form->addRow(label, aEditor);
    FCaptions.emplace_back(aField, label);
  };
  auto number = [&](const std::string& aField, const std::string& aText, double aMin, double aMax, int aDecimals) {
    auto* edit = new QDoubleSpinBox;
    edit->setObjectName(Q("edt" + aField));
    edit->setRange(aMin, aMax);
    edit->setDecimals(aDecimals);
    caption(aField, aText, edit);
    FEditors.emplace_back(aField, edit);
    connect(edit, &QDoubleSpinBox::editingFinished, this, [this, aField, edit] {
      if (FLoading) return;
      StoreField(aField, edit->value());
      Calculate();
    });
  };
  auto list = [&](const std::string& aField, const std::string& aText) {
    auto* box = new QComboBox;
    box->setObjectName(Q("cb" + aField));
    caption(aField, aText, box);
    connect(box, &QComboBox::activated, this, [this, aField, box](int) {
      if (FLoading) return;
      StoreField(aField, box->currentData().toInt());
      Calculate();
    });
    return box;
  };
  FFundType = list("TYPEOFFUND_ID", "Type of Fund");
  for (int f = 0; f < kFundTypeCount; ++f) FFundType->addItem(Q(FundTypeName(static_cast<TIntCalcTypeOfFund>(f))), f);
  FCalcType = list("CALCULATION_ID", "Calculation Type");
  number("PRESENTVALUE", "Current Account Value", -999999999.99, 999999999.99, 2);
  number("INTERESTRATE", "Interest Rate", 0, 12, 4);
  number("NUMBEROFYEARS", "Number of Years", 0, 99.9999, 4);
  FDepType = list("DEPOSITTYPE_ID", "Type of Deposit");
  FPerYear = new QSpinBox;
  FPerYear->setObjectName("spnDEPOSITSAYEAR");
  FPerYear->setRange(0, 52);
  caption("DEPOSITSAYEAR", "Deposits per Year", FPerYear);
  connect(FPerYear, &QSpinBox::editingFinished, this, [this] {
    if (FLoading) return;
    StoreField("DEPOSITSAYEAR", FPerYear->value());
    Calculate();
  });
  number("AMOUNTOFDEPOSIT", "Deposit Amount", 0, 999999.99, 2);
  number("PERCENTOFINCOME", "Percent of Income to Deposit", 0, 100, 2);
  number("INCREASEINDEPOSIT", "Annual Increase", 0, 99999.99, 4);
  FTiming = list("DEPOSITSOCCUR_ID", "Deposits made at");
  FTiming->addItem("Beginning of Period", 0);
  FTiming->addItem("End of Period", 1);
  number("TAXRATE", "Tax Rate", 0, 50, 4);
  number("FUTUREVALUE", "Estimated Value", -999999999.99, 999999999.99, 2);
  FCalcButton = new QPushButton("Calculate");
  FCalcButton->setObjectName("btnCalculate");
  FCalcButton->setToolTip("Place the cursor on the line you wish to calculate and press this button.");
  FCalcButton->setAccessibleName("Calculate Cursor\rLine (Ctrl-F10)");
  FCalcButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10));
  // The focus stays on the line to calculate.
  FCalcButton->setFocusPolicy(Qt::NoFocus);
  FCalcButton->setEnabled(false);
  connect(FCalcButton, &QPushButton::clicked, this, [this] { CalculateCursorLine(); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* aNow) {
    if (aNow && isAncestorOf(aNow)) FCalcButton->setEnabled(CursorField(aNow) >= 0);
  });
  FResult = new QLabel;
  FResult->setObjectName("lblResult");
  form->addRow(FCalcButton, FResult);

  FDistGroup = new QGroupBox("Distribution Values");
  FDistGroup->setObjectName("grpDistValues");
  auto* distForm = new QFormLayout(FDistGroup);
  std::swap(form, distForm);
  FDistStart = new QLabel;
  FDistStart->setObjectName("lblDistStart");
  auto* startCaption = new QLabel("Balance at Start of Distribution");
  form->addRow(startCaption, FDistStart);
  number("INTERESTRATEDIST", "Interest Rate", 0, 12, 4);
  number("NUMBEROFYEARSDIST", "Number of Years", 0, 99.9999, 4);
  FDistPerYear = new QSpinBox;
  FDistPerYear->setObjectName("spnDEPOSITSAYEARDIST");
  FDistPerYear->setRange(1, 52);
  caption("DEPOSITSAYEARDIST", "Distributions per Year", FDistPerYear);
  connect(FDistPerYear, &QSpinBox::editingFinished, this, [this] {
    if (FLoading) return;
    StoreField("DEPOSITSAYEARDIST", FDistPerYear->value());
    Calculate();
  });
  FDistDepType = list("DEPOSITTYPEDIST_ID", "Type of Distribution");
  for (int m = dtLevel; m <= dtIncDollar; ++m)
    FDistDepType->addItem(Q(m == dtLevel ? LevelAmountName(tofDistributions)
                                         : IncreaseMethodName(static_cast<TIntCalcDepIncMethod>(m))),
                          m);
  number("AMOUNTOFDEPOSITDIST", "Distribution Amount", 0, 999999.99, 2);
  number("INCREASEINDEPOSITDIST", "Annual Increase in Distribution", 0, 99999.99, 4);
  FDistTiming = list("DEPOSITSOCCURDIST_ID", "Distributions made at");
  FDistTiming->addItem("Beginning of Period", 0);
  FDistTiming->addItem("End of Period", 1);
  number("TAXRATEDIST", "Tax Rate", 0, 50, 4);
  number("FUTUREVALUEDIST", "Final Account Value", -999999999.99, 999999999.99, 2);
  FDistSolve = list("DISTCALCFIELD_ID", "Calculate");
  FDistSolve->addItem(Q(DistSolveOptionName(icdcoPayment)), 0);
  FDistSolve->addItem(Q(DistSolveOptionName(icdcoFutureValue)), 1);
  FDistResult = new QLabel;
  FDistResult->setObjectName("lblDistResult");
  form->addRow(FDistResult);
  std::swap(form, distForm);
  body->addWidget(FDistGroup);

  auto* area = new QVBoxLayout;
  body->addLayout(area, 2);
  FError = new QLabel;
  FError->setObjectName("lblError");
  FError->setWordWrap(true);
  FError->hide();
  area->addWidget(FError);
  FTabs = new QTabWidget;
  FTabs->setObjectName("tabCalculations");
  area->addWidget(FTabs);
  auto* gridPage = new QWidget;
  auto* gridLayout = new QVBoxLayout(gridPage);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  BuildYearsGrid();
  gridLayout->addWidget(FGrid, 2);
  FDistSource = std::make_unique<TDistGridData>(FDistCalc);
  FDistGrid = new kui::GridView;
  FDistGrid->setObjectName("grdDistributions");
  const std::pair<TDistGridData::Item, const char*> kDistColumns[] = {
      {TDistGridData::dgiNumber, "Year"},
      {TDistGridData::dgiAmount, "Distribution Amount"},
      {TDistGridData::dgiAnnualAmount, "Annual Distribution"},
      {TDistGridData::dgiAccumulated, "Accum. Distribution"},
      {TDistGridData::dgiBalance, "Account Balance"}};
  for (const auto& [item, caption] : kDistColumns) {
    kui::GridColumn& column = FDistGrid->columns().add(QString("clmDist%1").arg(static_cast<int>(item)), caption);
    column.Item = item;
    column.Filterable = false;
    column.Sortable = false;
    column.Width = item == TDistGridData::dgiNumber ? 60 : 130;
    if (item != TDistGridData::dgiNumber) {
      column.Kind = kui::CellKind::Currency;
      column.DisplayFormat = "$#,##0.00;-$#,##0.00";
      column.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    FDistGrid->rootBand().addColumn(column);
  }
  FDistModel = kui::GridModel::provider(*FDistSource, FDistGrid->columns());
  FDistGrid->setGridModel(FDistModel.get());
  FDistGrid->setColumnFiltering(false);
  FDistGrid->setColumnSorting(false);
  FDistGrid->setGroupByBoxVisible(false);
  FDistGrid->setRowSelect(true);
  AddSaveToFile(*FDistGrid, "actSaveDistTable", this, [this] { SaveDistributionTable(); });
  FDistGrid->hide();
  gridLayout->addWidget(FDistGrid, 1);
  FTabs->addTab(gridPage, "Grid");
  FChartView = new kui::charts::ChartView;
  FChartView->setObjectName("chtInterest");
  kui::charts::Chart& chart = FChartView->chart();
  TChartConfig::ConfigChart(chart, false);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  chart.Axis(kui::charts::AxisId::Left).TitleText = "Hypothetical Account Value";
  chart.Axis(kui::charts::AxisId::Left).LabelsFormat = "$#,##0";
  auto* chartPage = new QWidget;
  auto* chartLayout = new QVBoxLayout(chartPage);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addWidget(FChartView, 1);
  auto* transparencyRow = new QHBoxLayout;
  transparencyRow->addWidget(new QLabel("Transparency"));
  // Tenths: an area series shows position × 10 % see-through.
  FTransparency = new QSlider(Qt::Horizontal);
  FTransparency->setObjectName("trkTransparency");
  FTransparency->setRange(0, 10);
  FTransparency->setValue(3);
  transparencyRow->addWidget(FTransparency, 1);
  chartLayout->addLayout(transparencyRow);
  connect(FTransparency, &QSlider::valueChanged, this, [this] { FillChart(); });
  FTabs->addTab(chartPage, "Chart");
  FChartView->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (int s = 0; s < 2; ++s)
    for (bool area : {false, true}) {
      auto* action = new QAction(FChartView);
      action->setObjectName(QString("actSeries%1%2").arg(s + 1).arg(area ? "Area" : "Line"));
      action->setCheckable(true);
      FChartView->addAction(action);
      connect(action, &QAction::triggered, this, [this, s, area] {
        if (TIntCalcSetup* setup = IntCalcSetup()) {
          if (s == 0) setup->SetChartSeries1Area(area);
          else setup->SetChartSeries2Area(area);
        }
        FillChart();
      });
    }
  connect(FTabs, &QTabWidget::currentChanged, this, [this] {
    FCarry->setVisible(FTabs->currentIndex() == 0);
    UpdateFootnote();
  });
  FFootnote = new QLabel;
  FFootnote->setObjectName("lblFootnote");
  FFootnote->setWordWrap(true);
  area->addWidget(FFootnote);
  auto* footer = new QHBoxLayout;
  FCarry = new QCheckBox("Ca&rry Values Down Column");
  FCarry->setObjectName("chkCarryValues");
  connect(FCarry, &QCheckBox::toggled, this, [this](bool aOn) { FYearsSource->SetCarryChanges(aOn); });
  FFullPageBox = new QCheckBox("F&ull Page");
  FFullPageBox->setObjectName("chkFullPage");
  FConfigButton = new QToolButton;
  FConfigButton->setObjectName("btnConfig");
  FConfigButton->setText("Config");
  FConfigButton->setPopupMode(QToolButton::InstantPopup);
  footer->addWidget(FCarry);
  footer->addWidget(FFullPageBox);
  footer->addStretch();
  footer->addWidget(FConfigButton);
  area->addLayout(footer);
  connect(FFullPageBox, &QCheckBox::toggled, this, [this](bool aOn) { SetFullPage(aOn); });
  BuildConfigMenu();
  FReport = std::make_unique<TdmInterestCalc>(FCalc1, FCalc2, FDistCalc);
  if (const TIntCalcSetup* setup = IntCalcSetup())
    FGridView = static_cast<TIntCalcGridDisplayType>(std::clamp(setup->GridDisplayType(), 0, 2));
  // Left-aligned columns when the settings file asks for them; the window never writes the choice.
  TConfig* config = GetConfig();
  TMemIniFile* ini = config ? config->FileINIFile() : nullptr;
  SetAlignLeft(ini && ini->ReadInteger("TfrmChildInterest", "ColumnDisplay", 0) == 1);
}

int TfrmChildInterest::CursorField(QWidget* aFocus) const {
  static const std::pair<const char*, TIntCalcCalculateInterestField> kLines[] = {
      {"PRESENTVALUE", cifPresentValue},      {"INTERESTRATE", cifInterestRate},
      {"NUMBEROFYEARS", cifNumOfYears},       {"FUTUREVALUE", cifFutureValue},
      {"AMOUNTOFDEPOSIT", cifAmountOfDeposit}, {"INCREASEINDEPOSIT", cifDepositInc}};
  for (QWidget* w = aFocus; w && w != this; w = w->parentWidget()) {
    if (w == FPerYear) return cifNumDepPerYear;
    for (const auto& [field, line] : kLines)
      if (w == Editor(field)) return line;
  }
  return -1;
}

void TfrmChildInterest::CalculateCursorLine() {
  if (!FRecord) return;
  const int line = CursorField(QApplication::focusWidget());
  const auto method = FRecord->FieldByName("DEPOSITTYPE_ID").AsInteger();
  const bool increaseSolvable = method == dtIncPercent || method == dtIncDollar;
  if (line >= 0 && FundType() != tofAccumAndDist && (line != cifDepositInc || increaseSolvable))
    StoreField("CALCULATION_ID", line);
  // The inputs come back from full-page mode.
  FFullPageBox->setChecked(false);
  Calculate();
}

void TfrmChildInterest::BuildConfigMenu() {
  auto* menu = new QMenu(FConfigButton);
  menu->setObjectName("mnuConfig");
  FConfigButton->setMenu(menu);
  auto* views = new QActionGroup(menu);
  const std::pair<const char*, TIntCalcGridDisplayType> kViews[] = {
      {"Display &Annual, Total Deposit Value", gdtAnnual},
      {"Annual Rows, &Individual Deposit Value", gdtIndividual},
      {"Display All &Deposits", gdtAllValues}};
  for (const auto& [text, view] : kViews) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    action->setData(static_cast<int>(view));
    views->addAction(action);
    connect(action, &QAction::triggered, this, [this, view = view] { SetGridView(view); });
  }
  menu->addSeparator();
  QAction* tax = menu->addAction("Include Tax &Rate");
  tax->setObjectName("actIncludeTaxRate");
  tax->setCheckable(true);
  connect(tax, &QAction::triggered, this, [this](bool aOn) { SetIncludeTaxRate(aOn); });
  menu->addSeparator();
  auto* columns = new QActionGroup(menu);
  QAction* left = menu->addAction("Align &Left");
  QAction* full = menu->addAction("Use &Full Width");
  for (QAction* a : {left, full}) {
    a->setCheckable(true);
    columns->addAction(a);
  }
  connect(left, &QAction::triggered, this, [this] { SetAlignLeft(true); });
  connect(full, &QAction::triggered, this, [this] { SetAlignLeft(false); });
  QAction* bestFit = menu->addAction("Grid Apply &Best Fit");
  connect(bestFit, &QAction::triggered, this, [this] {
    FGrid->bestFit();
    FDistGrid->fitHeaderTexts();
  });
  connect(menu, &QMenu::aboutToShow, this, [this, views, tax, left, full, bestFit] {
    for (QAction* a : views->actions()) a->setChecked(a->data().toInt() == FGridView);
    tax->setChecked(IncludeTaxRate());
    left->setChecked(FAlignLeft);
    full->setChecked(!FAlignLeft);
    bestFit->setEnabled(FAlignLeft);
  });
}

void TfrmChildInterest::BuildYearsGrid() {
  FYearsSource = std::make_unique<TAccumDistGridData>(FCalc1, FCalc2);
  FGrid = new kui::GridView;
  FGrid->setObjectName("grdYears");
  FYearsBands[0] = FGrid->rootBand().addBand("Account 1");
  FYearsBands[1] = FGrid->rootBand().addBand("Account 2");
  using D = TAccumDistGridData;
  struct ColumnDef {
    const char* Name;
    const char* Caption;  // the fund type's captions replace the empty ones
    int Item;
    int Band;
  };
  static const ColumnDef kColumns[] = {
      {"clmNumber", "#", D::agiNumber, 0},          {"clmYear", "Year", D::agiYear, 0},
      {"clmRate", "Interest Rate", D::agiRate, 0},   {"clmAmount", "", D::agiAmount, 0},
      {"clmAnnual", "", D::agiAnnualAmount, 0},      {"clmAccum", "", D::agiAccumulated, 0},
      {"clmBalance", "Balance", D::agiBalance, 0},   {"clmRate2", "Interest Rate", D::agiRate2, 1},
      {"clmAmount2", "", D::agiAmount2, 1},          {"clmAnnual2", "", D::agiAnnualAmount2, 1},
      {"clmAccum2", "", D::agiAccumulated2, 1},      {"clmBalance2", "Balance", D::agiBalance2, 1},
      {"clmGain", "Account  #1 Gain", D::agiGain, 1}};
  for (const ColumnDef& def : kColumns) {
    kui::GridColumn& column = FGrid->columns().add(def.Name, def.Caption);
    const int item = def.Item;
    column.Item = item;
    column.Filterable = false;
    column.Sortable = false;
    column.Hideable = false;
    const bool number = item == D::agiNumber || item == D::agiYear;
    column.Width = number ? 60 : 120;
    column.Alignment = number ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
    const int own = D::AccountOf(item) == 2 ? item - D::kSecondOffset : item;
    const bool rate = own == D::agiRate;
    const bool amount = own == D::agiAmount || own == D::agiAnnualAmount;
    if (!number) column.Kind = rate ? kui::CellKind::Spin : kui::CellKind::Currency;
    if (rate || amount) {
      column.ReadOnly = false;
      column.CanEdit = [this, item](const kui::GridCell& aCell) { return FYearsSource->CanEdit(aCell.Row, item); };
      const int edited = item + (rate ? D::agiRateEdited - D::agiRate : D::agiAmountEdited - own);
      column.Style = [this, edited](const kui::GridCell& aCell) -> const kui::TGridStyle* {
        const Variant flag = FYearsSource->GetValue(aCell.Row, edited);
        return !flag.IsNull() && flag.AsBoolean() ? &EditedStyle() : nullptr;
      };
    }
    // The texts the year rows always showed: money to the cent, rates to four places.
    column.DisplayText = [this, item, rate, number, own](const kui::GridCell& aCell) -> std::optional<QString> {
      if (aCell.Value.IsNull() || aCell.Value.IsEmpty()) return QString();
      if (own == D::agiAnnualAmount && !FYearsSource->AmountShown(aCell.Row, D::AccountOf(item))) return "N/A";
      if (number) return QString::number(aCell.Value.ToDouble());
      if (rate) return Q(FormatFloat("0.0000", aCell.Value.ToDouble()));
      return Q(Format("%m", {aCell.Value.ToDouble()}));
    };
    FYearsBands[def.Band]->addColumn(column);
  }
  FYearsModel = kui::GridModel::provider(*FYearsSource, FGrid->columns());
  FGrid->setGridModel(FYearsModel.get());
  FGrid->setColumnFiltering(false);
  FGrid->setColumnSorting(false);
  FGrid->setGroupByBoxVisible(false);
  FGrid->setAutoBandVisibility(false);
  FGrid->setEditing(true);
  // The grid's edit returns before the rows are reprojected, so the editor
  // closes on rows that are still there.
  connect(FYearsModel.get(), &kui::GridModel::cellEdited, this,
          [this](int, int aColumn) {
            GridValuesEdited(TAccumDistGridData::AccountOf(static_cast<int>(FGrid->columns()[aColumn].Item)));
          },
          Qt::QueuedConnection);
  AddSaveToFile(*FGrid, "actSaveYearsTable", this, [this] { SaveYearsTable(); });
}

TfrmChildInterest::~TfrmChildInterest() {
  // The grids go before the models and the rows they read.
  delete FDistGrid;
  FDistGrid = nullptr;
  delete FGrid;
  FGrid = nullptr;
}

QLabel* TfrmChildInterest::Caption(const std::string& aField) const {
  for (const auto& [field, label] : FCaptions)
    if (field == aField) return label;
  return nullptr;
}

QDoubleSpinBox* TfrmChildInterest::Editor(const std::string& aField) const {
  for (const auto& [field, edit] : FEditors)
    if (field == aField) return edit;
  return nullptr;
}

TIntCalcTypeOfFund TfrmChildInterest::FundType() const {
  return static_cast<TIntCalcTypeOfFund>(std::clamp<std::int64_t>(FRecord->FieldByName("TYPEOFFUND_ID").AsInteger(), 0, 3));
}

TIntCalcCalculateInterestField TfrmChildInterest::SolvedField() const {
  return static_cast<TIntCalcCalculateInterestField>(
      std::clamp<std::int64_t>(FRecord->FieldByName("CALCULATION_ID").AsInteger(), 0, kCalcFieldCount - 1));
}

void TfrmChildInterest::LoadRecord(std::int64_t aClientID) {
  if (FRecord && FRecord->Active() && aClientID == FClientID) return;
  FClientID = aClientID;
  TDBAccess& db = GetMasterDM().DBAccess();
  FRecord = db.CreateDataset(nullptr, "InterestCalcInfo", "Client_Id=:Client_Id");
  FRecord->SetParam("Client_Id", aClientID);
  FRecord->Open();
  if (FRecord->IsEmpty()) {
    FRecord->Append();
    FRecord->FieldByName("INTERESTCALC_ID").SetAsInteger(db.GeneratorValue("GEN_INTERESTCALC_ID", 1));
    FRecord->FieldByName("CLIENT_ID").SetAsInteger(aClientID);
    FRecord->FieldByName("TYPEOFFUND_ID").SetAsInteger(tofFutureValue);
    FRecord->FieldByName("CALCULATION_ID").SetAsInteger(cifFutureValue);
    FRecord->Post();
  }
  // Every number left empty reads as 0.
  bool edited = false;
  for (int i = 0; i < FRecord->FieldCount(); ++i) {
    TDataSetField& field = FRecord->Fields(i);
    if (!field.IsNull() || EqualsIgnoreCase(field.FieldName(), "INTERESTCALC_ID") || EqualsIgnoreCase(field.FieldName(), "CLIENT_ID")) continue;
    if (!edited) FRecord->Edit();
    edited = true;
    field.SetAsFloat(0);
  }
  if (edited) FRecord->Post();
}

void TfrmChildInterest::LoadClient(bool& aContinue) {
  aContinue = true;
  LoadRecord(GetMasterDM().ClientID());
  FFullPageBox->setChecked(false);
  FTabs->setCurrentIndex(0);
  FillControls();
  Calculate();
}

void TfrmChildInterest::SaveClient() {
  if (FRecord && (FRecord->State() == TDataSetState::dsEdit || FRecord->State() == TDataSetState::dsInsert))
    FRecord->Post();
}

bool TfrmChildInterest::DataChanged() const {
  return FRecord && (FRecord->State() == TDataSetState::dsEdit || FRecord->State() == TDataSetState::dsInsert);
}

void TfrmChildInterest::StoreField(const std::string& aField, double aValue) {
  if (FRecord->State() == TDataSetState::dsBrowse) FRecord->Edit();
  TDataSetField& field = FRecord->FieldByName(aField);
  if (aField.find("_ID") != std::string::npos || aField.rfind("DEPOSITSAYEAR", 0) == 0)
    field.SetAsInteger(static_cast<std::int64_t>(std::llround(aValue)));
  else field.SetAsFloat(aValue);
  // A new kind of amounts starts without a yearly increase.
  if (aField == "DEPOSITTYPE_ID") FRecord->FieldByName("INCREASEINDEPOSIT").SetAsFloat(0);
  if (aField == "DEPOSITTYPEDIST_ID") FRecord->FieldByName("INCREASEINDEPOSITDIST").SetAsFloat(0);
}

void TfrmChildInterest::FillControls() {
  ++FLoading;
  for (const auto& [field, edit] : FEditors) edit->setValue(FRecord->FieldByName(field).AsFloat());
  FPerYear->setValue(static_cast<int>(FRecord->FieldByName("DEPOSITSAYEAR").AsInteger()));
  FDistPerYear->setValue(std::max<int>(1, static_cast<int>(FRecord->FieldByName("DEPOSITSAYEARDIST").AsInteger())));
  FFundType->setCurrentIndex(FundType());
  FTiming->setCurrentIndex(FRecord->FieldByName("DEPOSITSOCCUR_ID").AsInteger() == 1 ? 1 : 0);
  FDistSolve->setCurrentIndex(FRecord->FieldByName("DISTCALCFIELD_ID").AsInteger() == 1 ? 1 : 0);
  FDistTiming->setCurrentIndex(FRecord->FieldByName("DEPOSITSOCCURDIST_ID").AsInteger() == 1 ? 1 : 0);
  FDistDepType->setCurrentIndex(
      std::clamp(static_cast<int>(FRecord->FieldByName("DEPOSITTYPEDIST_ID").AsInteger()), 0, 2));
  --FLoading;
  Relayout();
}

void TfrmChildInterest::Relayout() {
  ++FLoading;
  const TIntCalcTypeOfFund fund = FundType();
  // A stored timing or kind of amounts this window does not offer reads as the first.
  const int kinds = fund == tofFutureValue || fund == tofAccumAndDist ? 4 : 3;
  for (const auto& [column, count] : {std::pair<const char*, int>{"DEPOSITSOCCUR_ID", 2}, {"DEPOSITSOCCURDIST_ID", 2},
                                      {"DEPOSITTYPE_ID", kinds}, {"DEPOSITTYPEDIST_ID", 3}}) {
    const std::int64_t stored = FRecord->FieldByName(column).AsInteger();
    if (stored < 0 || stored >= count) StoreField(column, 0);
  }
  const auto method = static_cast<TIntCalcDepIncMethod>(FRecord->FieldByName("DEPOSITTYPE_ID").AsInteger());
  const bool paycheck = method == dtPercentPaycheck;
  findChild<QGroupBox*>("grpValues")->setTitle(Q(GridCaption(fund, 6)));
  Caption("PRESENTVALUE")->setText(Q(PresentValueCaption(fund)));
  Caption("DEPOSITTYPE_ID")->setText(Q(TypeCaption(fund)));
  Caption("DEPOSITSAYEAR")->setText(Q(paycheck ? "Paychecks per Year" : PerYearCaption(fund)));
  Caption("AMOUNTOFDEPOSIT")->setText(Q(paycheck ? "Gross Paycheck Value" : AmountCaption(fund)));
  Caption("DEPOSITSOCCUR_ID")->setText(Q(GridCaption(fund, 0)));
  Caption("FUTUREVALUE")->setText(Q(GridCaption(fund, 4)));
  const char* kind = AmountKind(fund) == 0 ? "Deposit" : AmountKind(fund) == 1 ? "Distribution" : "Payment";
  Caption("INCREASEINDEPOSIT")->setText(
      Q(paycheck ? std::string("Annual Raise")
                 : Format("Annual Increase %s %s", {std::string(method == dtIncDollar ? "per" : "in"), std::string(kind)})));
  FDepType->clear();
  const int methods = fund == tofFutureValue || fund == tofAccumAndDist ? 4 : 3;
  for (int m = 0; m < methods; ++m)
    FDepType->addItem(Q(m == 0 ? LevelAmountName(fund) : IncreaseMethodName(static_cast<TIntCalcDepIncMethod>(m))), m);
  FDepType->setCurrentIndex(std::clamp(static_cast<int>(method), 0, methods - 1));
  FCalcType->clear();
  for (int f : {cifPresentValue, cifInterestRate, cifNumOfYears, cifNumDepPerYear, cifAmountOfDeposit, cifDepositInc,
                cifFutureValue}) {
    if (f == cifDepositInc && method != dtIncPercent && method != dtIncDollar) continue;
    FCalcType->addItem(Q(SolvedFieldName(fund, static_cast<TIntCalcCalculateInterestField>(f))), f);
  }
  FCalcType->setCurrentIndex(std::max(0, FCalcType->findData(static_cast<int>(SolvedField()))));
  const bool combined = fund == tofAccumAndDist;
  Caption("CALCULATION_ID")->setVisible(!combined);
  FCalcType->setVisible(!combined);
  FDistGroup->setVisible(combined);
  const bool tax = IncludeTaxRate();
  const TIntCalcCalculateInterestField solved = combined ? cifFutureValue : SolvedField();
  // The input of the field being solved gives way to the result.
  const auto show = [this](const std::string& aField, bool aVisible) {
    Caption(aField)->setVisible(aVisible);
    if (QDoubleSpinBox* edit = Editor(aField)) edit->setVisible(aVisible);
  };
  show("PRESENTVALUE", solved != cifPresentValue);
  show("INTERESTRATE", solved != cifInterestRate);
  show("NUMBEROFYEARS", solved != cifNumOfYears);
  show("FUTUREVALUE", solved != cifFutureValue);
  show("AMOUNTOFDEPOSIT", solved != cifAmountOfDeposit);
  show("PERCENTOFINCOME", paycheck);
  show("INCREASEINDEPOSIT", method != dtLevel && solved != cifDepositInc);
  show("TAXRATE", tax);
  Caption("DEPOSITSAYEAR")->setVisible(solved != cifNumDepPerYear);
  FPerYear->setVisible(solved != cifNumDepPerYear);
  const auto distMethod = static_cast<TIntCalcDepIncMethod>(FRecord->FieldByName("DEPOSITTYPEDIST_ID").AsInteger());
  const bool distFuture = FRecord->FieldByName("DISTCALCFIELD_ID").AsInteger() == icdcoFutureValue;
  show("AMOUNTOFDEPOSITDIST", distFuture);
  show("FUTUREVALUEDIST", !distFuture);
  show("INCREASEINDEPOSITDIST", distMethod != dtLevel);
  Caption("INCREASEINDEPOSITDIST")
      ->setText(Q(Format("Annual Increase %s %s",
                         {std::string(distMethod == dtIncDollar ? "per" : "in"), std::string("Distribution")})));
  show("TAXRATEDIST", tax);
  FFullPageBox->setEnabled(!combined);
  --FLoading;
}

void TfrmChildInterest::Calculate() {
  if (FLoading) return;
  Relayout();
  FError->hide();
  FTabs->show();
  FCalcFailed = false;
  const TIntCalcTypeOfFund fund = FundType();
  TDBDataSet& r = *FRecord;
  const auto method = static_cast<TIntCalcDepIncMethod>(std::clamp<std::int64_t>(r.FieldByName("DEPOSITTYPE_ID").AsInteger(), 0, 3));
  const TIntCalcCalculateInterestField field = fund == tofAccumAndDist ? cifFutureValue : SolvedField();
  FCalc1 = TIntCalcClass();
  FCalc1.SetCalcType(fund == tofFutureValue || fund == tofAccumAndDist ? ictAccum : ictDist);
  FCalc1.SetIsLoan(fund == tofLoan);
  FCalc1.SetCurrentValue(r.FieldByName("PRESENTVALUE").AsFloat());
  FCalc1.SetIntRate(r.FieldByName("INTERESTRATE").AsFloat());
  FCalc1.SetNumYears(r.FieldByName("NUMBEROFYEARS").AsFloat());
  const int perYear = std::max<int>(0, static_cast<int>(r.FieldByName("DEPOSITSAYEAR").AsInteger()));
  FCalc1.SetDepPerYear(perYear);
  FCalc1.SetDepIncMethod(method);
  double amount = perYear > 0 || field == cifNumDepPerYear ? r.FieldByName("AMOUNTOFDEPOSIT").AsFloat() : 0;
  if (method == dtPercentPaycheck) amount = MoneyRound(amount * r.FieldByName("PERCENTOFINCOME").AsFloat() / 100);
  FCalc1.SetDepValue(amount);
  FCalc1.SetDepIncValue(r.FieldByName("INCREASEINDEPOSIT").AsFloat());
  FCalc1.SetDepOccur(r.FieldByName("DEPOSITSOCCUR_ID").AsInteger() == 1 ? doEndOfPeriod : doBeginningOfPeriod);
  FCalc1.SetTaxRate(IncludeTaxRate() ? r.FieldByName("TAXRATE").AsFloat() : 0);
  FCalc1.SetFutureValue(r.FieldByName("FUTUREVALUE").AsFloat());
  std::string message;
  const double result = FCalc1.CalcField(field, message);
  const std::string name = SolvedFieldName(fund, field);
  if (message.empty()) {
    static const char* kColumns[] = {"PRESENTVALUE", "INTERESTRATE", "NUMBEROFYEARS", "FUTUREVALUE",
                                     "DEPOSITSAYEAR", "AMOUNTOFDEPOSIT", "INCREASEINDEPOSIT"};
    ++FLoading;
    const double stored = field == cifInterestRate || field == cifNumOfYears ? RoundToDecimals(result, 4) : result;
    StoreField(kColumns[field], stored);
    if (field != cifFutureValue) StoreField("FUTUREVALUE", FCalc1.FutureValue());
    const bool money = field == cifPresentValue || field == cifAmountOfDeposit || field == cifFutureValue ||
                       (field == cifDepositInc && method == dtIncDollar);
    const std::string shown = money ? Format("%m", {stored})
                              : field == cifNumDepPerYear ? Format("%d", {static_cast<int>(stored)})
                              : field == cifNumOfYears    ? TrimmedValue(stored, 4)
                                                          : TrimmedPercent(stored, 4);
    FResult->setText(Q("Calculated " + name + ": " + shown));
    --FLoading;
    FillControls();
  } else {
    FCalcFailed = true;
    FError->setText(Q("Calculation Error\n" + message));
    FError->show();
    FTabs->hide();
    FResult->setText(Q("Calculated " + name + ": N/A"));
  }
  if (fund == tofAccumAndDist && !FCalcFailed) {
    FDistCalc = TIntCalcClass();
    FDistCalc.SetCalcType(ictDist);
    FDistCalc.SetCurrentValue(FCalc1.FutureValue());
    FDistCalc.SetIntRate(r.FieldByName("INTERESTRATEDIST").AsFloat());
    FDistCalc.SetNumYears(r.FieldByName("NUMBEROFYEARSDIST").AsFloat());
    FDistCalc.SetDepPerYear(std::max<int>(1, static_cast<int>(r.FieldByName("DEPOSITSAYEARDIST").AsInteger())));
    FDistCalc.SetDepValue(r.FieldByName("AMOUNTOFDEPOSITDIST").AsFloat());
    FDistCalc.SetDepIncMethod(
        static_cast<TIntCalcDepIncMethod>(std::clamp<std::int64_t>(r.FieldByName("DEPOSITTYPEDIST_ID").AsInteger(), 0, 2)));
    FDistCalc.SetDepIncValue(r.FieldByName("INCREASEINDEPOSITDIST").AsFloat());
    FDistCalc.SetDepOccur(r.FieldByName("DEPOSITSOCCURDIST_ID").AsInteger() == 1 ? doEndOfPeriod : doBeginningOfPeriod);
    FDistCalc.SetTaxRate(IncludeTaxRate() ? r.FieldByName("TAXRATEDIST").AsFloat() : 0);
    FDistCalc.SetFutureValue(r.FieldByName("FUTUREVALUEDIST").AsFloat());
    FDistStart->setText(Q(Format("%m", {FCalc1.FutureValue()})));
    const bool solveFuture = r.FieldByName("DISTCALCFIELD_ID").AsInteger() == icdcoFutureValue;
    const double dist = FDistCalc.CalcField(solveFuture ? cifFutureValue : cifAmountOfDeposit, message);
    if (message.empty()) {
      FDistResult->setText(Q("Calculated " + DistSolveOptionName(solveFuture ? icdcoFutureValue : icdcoPayment) + ": " +
                             Format("%m", {dist})));
    } else {
      FCalcFailed = true;
      FError->setText(Q("Error in Distribution Calculation\n" + message));
      FError->show();
      FTabs->hide();
    }
  }
  if (FFullPageBox->isChecked()) SetFullPage(true);
  else RefreshViews();
}

const TIntCalcDeposits& TfrmChildInterest::Rows(const TIntCalcClass& aCalc) const {
  return FGridView == gdtAllValues ? aCalc.Deposits() : aCalc.Years();
}

TIntCalcDeposits& TfrmChildInterest::Rows(TIntCalcClass& aCalc) {
  return FGridView == gdtAllValues ? aCalc.Deposits() : aCalc.Years();
}

void TfrmChildInterest::Reproject(TIntCalcClass& aCalc) {
  if (FGridView == gdtAllValues) aCalc.CalcDeposits(false, false);
  else aCalc.CalcFromYears();
}

kui::charts::Chart& TfrmChildInterest::ChartData() const { return FChartView->chart(); }

void TfrmChildInterest::SetFullPage(bool aOn) {
  const bool combined = FRecord && FundType() == tofAccumAndDist;
  if (aOn && combined) {
    QSignalBlocker block(FFullPageBox);
    FFullPageBox->setChecked(false);
    aOn = false;
  }
  if (aOn) {
    FCalc2.Assign(FCalc1);
    FCalc2.CalcDeposits(false, false);
  }
  findChild<QGroupBox*>("grpValues")->setVisible(!aOn);
  FDistGroup->setVisible(!aOn && combined);
  RefreshViews();
}

void TfrmChildInterest::SetGridView(TIntCalcGridDisplayType aView) {
  if (aView == FGridView) return;
  // Year edits reach their periods before the periods are shown; period
  // edits are already in the year rows, which every projection rebuilds.
  if (FGridView != gdtAllValues && aView == gdtAllValues) {
    if (FCalc1.Years().Count() > 0) FCalc1.CalcFromYears();
    if (FFullPageBox->isChecked() && FCalc2.Years().Count() > 0) FCalc2.CalcFromYears();
  }
  FGridView = aView;
  if (TIntCalcSetup* setup = IntCalcSetup()) setup->SetGridDisplayType(aView);
  RefreshViews();
}

void TfrmChildInterest::SetIncludeTaxRate(bool aOn) {
  if (TIntCalcSetup* setup = IntCalcSetup()) setup->SetIncludeTaxRate(aOn);
  Calculate();
}

void TfrmChildInterest::SetAlignLeft(bool aOn) {
  FAlignLeft = aOn;
  FGrid->header()->setSectionResizeMode(aOn ? QHeaderView::Interactive : QHeaderView::Stretch);
  if (aOn) FGrid->bestFit();
}

void TfrmChildInterest::RefreshViews() {
  FillGrid();
  FillDistGrid();
  FillChart();
  UpdateFootnote();
}

void TfrmChildInterest::UpdateFootnote() {
  const bool two = FFullPageBox->isChecked();
  const bool edited = Rows(FCalc1).Changed() || (two && Rows(FCalc2).Changed());
  FFootnote->setVisible(!two || edited);
  FFootnote->setText(Q(Format(kFootnote, {std::string(FTabs->currentIndex() == 1 ? "chart above"
                                                                               : "caluclations above")})));
}

void TfrmChildInterest::FillGrid() {
  ++FLoading;
  const TIntCalcTypeOfFund fund = FundType();
  const bool two = FFullPageBox->isChecked();
  const bool annual = FGridView == gdtAnnual;
  const bool all = FGridView == gdtAllValues;
  FYearsBands[0]->setCaption(fund == tofAccumAndDist ? "Accumulation" : "Account 1");
  FYearsBands[1]->setVisible(two);
  kui::GridColumns& columns = FGrid->columns();
  for (const char* name : {"clmAmount", "clmAmount2"}) columns.byName(name)->Caption = Q(GridCaption(fund, 2));
  for (const char* name : {"clmAnnual", "clmAnnual2"}) columns.byName(name)->Caption = Q(GridCaption(fund, 1));
  for (const char* name : {"clmAccum", "clmAccum2"}) columns.byName(name)->Caption = Q(GridCaption(fund, 3));
  columns.byName("clmNumber")->Visible = all;
  columns.byName("clmYear")->Visible = !all;
  for (const char* name : {"clmAmount", "clmAmount2"}) columns.byName(name)->Visible = !annual;
  for (const char* name : {"clmAnnual", "clmAnnual2"}) columns.byName(name)->Visible = annual;
  FYearsSource->SetDataView(FGridView);
  FYearsSource->SetShowSecond(two);
  FYearsSource->SetEditable(fund != tofAccumAndDist);
  FYearsSource->SetCarryChanges(FCarry->isChecked());
  FGrid->applyLayout();
  FYearsSource->DataChanged();
  if (FAlignLeft) FGrid->bestFit();
  --FLoading;
}

void TfrmChildInterest::FillDistGrid() {
  const bool combined = FundType() == tofAccumAndDist;
  FDistGrid->setVisible(combined);
  const bool annual = FGridView == gdtAnnual;
  FDistGrid->columns()[0].Caption = FGridView == gdtAllValues ? "#" : "Year";
  FDistGrid->setColumnVisible(FDistGrid->columns()[1], !annual);
  FDistGrid->setColumnVisible(FDistGrid->columns()[2], annual);
  FDistGrid->applyLayout();
  FDistSource->SetDataView(FGridView);
  FDistSource->SetShown(combined && !FCalcFailed);
  FDistSource->DataChanged();
}

QString TfrmChildInterest::SaveDistributionTable() {
  return kui::ExportGridToFile("Save Table to File", *FDistGrid, nullptr, nullptr);
}

void TfrmChildInterest::FillChart() {
  using namespace kui::charts;
  Chart& chart = FChartView->chart();
  const TIntCalcTypeOfFund fund = FundType();
  const bool two = FFullPageBox->isChecked();
  const bool combined = fund == tofAccumAndDist && FDistCalc.Years().Count() > 0 && !FCalcFailed;
  const TIntCalcSetup* setup = IntCalcSetup();
  const bool area1 = setup && setup->ChartSeries1Area();
  const bool area2 = setup && setup->ChartSeries2Area();
  chart.ClearSeries();
  chart.ClearTools();
  FDistMarker.reset();
  chart.Axis(AxisId::Bottom).TitleText =
      Q(FGridView == gdtAllValues ? AmountPlural(fund)
                                  : fund != tofFutureValue ? "Distribution Years" : "Accumulation Years");
  Series& balance = chart.AddSeries(area1 ? SeriesKind::Area : SeriesKind::Line, two ? "Account 1" : "Account Balance");
  balance.Color = QColor(0, 0, 160);
  Series& second =
      chart.AddSeries(area2 ? SeriesKind::Area : SeriesKind::Line, two ? "Account 2" : Q(GridCaption(fund, 3)));
  second.Color = QColor(0, 140, 0);
  const int transparency = FTransparency->value() * 10;
  // Beyond 80 % the later series of a distribution, loan or combined
  // illustration draw no fill at all, so the balance stays readable.
  const auto seeThrough = [fund, transparency](Series& aSeries, bool aLater) {
    if (aSeries.Kind() != SeriesKind::Area) return;
    aSeries.Transparency = aLater && fund != tofFutureValue && transparency > 80 ? 100 : transparency;
  };
  seeThrough(balance, false);
  seeThrough(second, true);
  FTransparency->setEnabled(area1 || area2);
  const QList<QAction*> choices = FChartView->actions();
  for (QAction* action : choices) {
    const bool first = action->objectName().startsWith("actSeries1");
    const bool isArea = action->objectName().endsWith("Area");
    action->setText((first ? balance.Title : second.Title) + (isArea ? ": Area Series" : ": Line Series"));
    action->setChecked(isArea == (first ? area1 : area2));
  }
  const TIntCalcDeposits& rows = Rows(FCalc1);
  const TIntCalcDeposits& rows2 = Rows(FCalc2);
  for (int i = 0; i < rows.Count(); ++i) {
    const TIntCalcDeposit& y = rows.Items(i);
    const QString label = QString::number(y.Period(), 'f', 2);
    balance.AddXY(y.Period(), y.EndBalance(), label);
    if (two) {
      if (i < rows2.Count()) second.AddXY(y.Period(), rows2.Items(i).EndBalance(), label);
    } else second.AddXY(y.Period(), y.AccumDep(), label);
  }
  if (combined) {
    Series& third = chart.AddSeries(area2 ? SeriesKind::Area : SeriesKind::Line, "Accumulated Distributions");
    third.Color = QColor(160, 0, 0);
    seeThrough(third, true);
    const double years = FCalc1.NumYears();
    const double start = FGridView == gdtAllValues ? years * std::max(1, FCalc1.DepPerYear()) : years;
    const TIntCalcDeposits& dist = Rows(FDistCalc);
    for (int i = 1; i < dist.Count(); ++i) {
      const TIntCalcDeposit& y = dist.Items(i);
      const double x = start + y.Period();
      const QString label = QString::number(x, 'f', 2);
      balance.AddXY(x, y.EndBalance(), label);
      third.AddXY(x, y.AccumDep(), label);
    }
    if (years > 0) {
      FDistMarker = start;
      ChartPen pen;
      pen.Color = QColor(128, 128, 128);
      pen.Style = Qt::DashLine;
      chart.AddColorLine({AxisId::Bottom, start, pen});
    }
  }
  // The marker's caption follows its line wherever the chart is drawn.
  chart.OnAfterDraw = [this](QPainter& aPainter, const ChartGeometry& aGeometry) {
    if (!FDistMarker) return;
    const double x = aGeometry.ToPixel(AxisId::Bottom, *FDistMarker);
    aPainter.save();
    // In the colours of the scheme the chart is being drawn in, screen or print.
    aPainter.setPen(aGeometry.Source ? aGeometry.Source->Style().Axis(AxisId::Bottom).LabelsFont.Color
                                     : QColor(Qt::black));
    aPainter.drawText(QPointF(x + 4, aGeometry.PlotArea.top() + 14), "Distributions");
    aPainter.restore();
  };
  TChartConfig::ConfigChartSeries(cctDisplay, chart);
  FChartView->Refresh();
}

void TfrmChildInterest::EditYearRate(int aYear, double aRate, int aAccount) {
  FYearsSource->SetCarryChanges(FCarry->isChecked());
  if (FYearsSource->EditRate(aYear, aRate, aAccount)) GridValuesEdited(aAccount);
}

void TfrmChildInterest::EditAmount(int aRow, double aAmount, int aAccount) {
  FYearsSource->SetCarryChanges(FCarry->isChecked());
  if (FYearsSource->EditAmount(aRow, aAmount, aAccount)) GridValuesEdited(aAccount);
}

void TfrmChildInterest::GridValuesEdited(int aAccount) {
  Reproject(aAccount == 2 ? FCalc2 : FCalc1);
  if (aAccount == 1 && FFullPageBox->isChecked()) Reproject(FCalc2);
  RefreshViews();
}

QString TfrmChildInterest::SaveYearsTable() {
  return kui::ExportGridToFile("Save Table to File", *FGrid, nullptr, nullptr);
}

std::string TfrmChildInterest::ReportType() const {
  return FRecord && FundType() == tofAccumAndDist ? "INTCALCAD" : "INTCALC";
}

std::string TfrmChildInterest::CoverTitle() const {
  static const char* k[] = {"Hypothetical Accumulation Report", "Hypothetical Distribution Report",
                            "Hypothetical Loan Report", "Hypothetical Accum. & Dist. Report"};
  return FRecord ? k[FundType()] : k[0];
}

bool TfrmChildInterest::PrintAvailable() const { return !FCalcFailed; }

void TfrmChildInterest::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "Interest Calculator");
}

void TfrmChildInterest::SkinChanged() {
  TCalculateForm::SkinChanged();
  TChartConfig::ConfigureChartColors(cctDisplay, FChartView->chart());
  FChartView->chart().Invalidate();
}

bool TfrmChildInterest::PreparePrint() {
  if (!PrintAvailable() || !FRecord) return false;
  TdmInterestCalc& data = *FReport;
  data.SetRecord(*FRecord);
  data.GridDisplayType = FGridView;
  data.CalcType = FundType();
  data.CalcField = SolvedField();
  data.UseTaxRate = IncludeTaxRate();
  data.DistCalcField = FRecord->FieldByName("DISTCALCFIELD_ID").AsInteger() == 1 ? icdcoFutureValue : icdcoPayment;
  data.Show2ndAct = FFullPageBox->isChecked();
  if (FRecord->FieldByName("DEPOSITTYPE_ID").AsInteger() == dtPercentPaycheck) {
    data.PaycheckValue = FRecord->FieldByName("AMOUNTOFDEPOSIT").AsFloat();
    data.PercentOfPaycheck = FRecord->FieldByName("PERCENTOFINCOME").AsFloat();
  }
  data.PreparePrint();
  FillChart();
  return true;
}

void TfrmChildInterest::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FReport->Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmChildInterest::GetReportGraphics(TKIVUReportGraphics& aGraphics) {
  for (int g = 0; g < aGraphics.Count(); ++g)
    if (SameText(aGraphics.Items(g).Name(), "InterestCalcChart"))
      DrawChartToReportGraphic(FChartView->chart(), aGraphics.Items(g));
}

void TfrmChildInterest::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(),
               std::string("Interest Calculator") + (FFullPageBox->isChecked() ? ", 2 Accounts" : ", 1 Account"));
}

TKIVUReportEnabled TfrmChildInterest::GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                                      std::string& aReportName, std::vector<std::string>& aProperties) {
  (void)aCategory, (void)aProperties;
  if (aReportType != ReportType()) return treFalse;
  const TIntCalcTypeOfFund fund = FundType();
  const std::string title = GridCaption(fund, 5);
  if (fund != tofFutureValue && !title.empty()) {
    if (aReportName == "Present Value") aReportName = title;
    else if (aReportName == "Chart") aReportName += " - " + title;
  }
  return treTrue;
}

}  // namespace kivu
