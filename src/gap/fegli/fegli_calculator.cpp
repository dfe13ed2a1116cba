#include "gap/fegli/fegli_calculator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "engine/retire_calcs.h"
#include "gap/fegli/data/fegli_chart_series.h"
#include "gap/fegli/data/fegli_data_dm.h"
#include "gap/fegli/data/fegli_grid_data.h"
#include "gap/fegli/data/fegli_inputs.h"
#include "gap/fegli/fegli_codes_window.h"
#include "gap_core/settings/fegli_key_years.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_config.h"
#include "pension/federal/fegli_codes.h"
#include "pension/retire_person/retire_person.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "shared/duration_texts.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "ui/charts/chart.h"
#include "ui/framework/dialogs.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

namespace charts = kui::charts;
constexpr const char* kSection = "TframeFEGLICalculator";
constexpr const char* kWholeDollars = "$#,##0;($#,##0)";

QString Money(Currency aValue) { return QString::fromStdString(Format("%m", {aValue})); }

QColor ToQColor(TColor aColor) { return QColor(aColor & 0xff, (aColor >> 8) & 0xff, (aColor >> 16) & 0xff); }

QString DateText(TDateTime aDate) { return QString::fromStdString(FormatDateTime("m/d/yyyy", aDate)); }

// The dependents grid's columns.
enum { dcName, dcContinue, dcDOB, dcID };

}  // namespace

bool TframeFEGLICalculator::FEGLIEligible(TClientSpouse aCS, const TRetireCalcs* aRetireCalcs) {
  return kivu::FEGLIEligible(aCS, aRetireCalcs);
}

TframeFEGLICalculator::TframeFEGLICalculator(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TServices aServices)
    : QWidget(aOwner),
      FRetireCalcs(aRetireCalcs),
      FServices(std::move(aServices)),
      FPensionSeutp(FServices.PensionSeutp),
      FReportSetup(FServices.ReportSetup) {
  setObjectName("frameFEGLICalculator");
  ++FLoading;
  FFEGLICalcs = std::make_unique<TFEGLIClass>();
  FdmFEGLI = std::make_unique<TdmFEGLIData>(*FServices.DB, FFEGLICalcs.get());
  FGridDataSource = std::make_unique<TFEGILGridData>();
  auto* layout = new QVBoxLayout(this);
  auto* input = new QWidget(this);
  input->setObjectName("lgInput");
  BuildInput(input);
  layout->addWidget(input);
  auto* results = new QWidget(this);
  BuildResults(results);
  layout->addWidget(results, 1);
  TMemIniFile* ini = FServices.Settings;
  FShowPremiumDetails->setChecked(ini ? ini->ReadBool(kSection, "GridShowPremiumDetails", false) : false);
  FShowCoverageDetails->setChecked(ini ? ini->ReadBool(kSection, "GridShowCoverageDetails", true) : true);
  FIncludeCoverageLine->setChecked(ini ? ini->ReadBool(kSection, "AccumPremiumIncCoverage", true) : true);
  const int method = FPensionSeutp ? static_cast<int>(FPensionSeutp->FEGLIYearDisplayMethod()) : 0;
  SetDisplayValues(method);
  FResultTabs->setCurrentIndex(0);
  --FLoading;
  UpdateDisplay();
}

TframeFEGLICalculator::~TframeFEGLICalculator() {
  if (TMemIniFile* ini = FServices.Settings) {
    ini->WriteBool(kSection, "GridShowPremiumDetails", FShowPremiumDetails->isChecked());
    ini->WriteBool(kSection, "GridShowCoverageDetails", FShowCoverageDetails->isChecked());
    ini->WriteBool(kSection, "AccumPremiumIncCoverage", FIncludeCoverageLine->isChecked());
  }
  if (FPensionSeutp) FPensionSeutp->SetFEGLIYearDisplayMethod(static_cast<TFEGLIYearsDisplayMethod>(DisplayValues()));
  FGrid->setGridModel(nullptr);
  FGridModel.reset();
  try {
    FdmFEGLI->SaveData();
  } catch (...) {  // a failing database at close loses only the last edit
  }
}

TRetirePersonBase& TframeFEGLICalculator::Person(TClientSpouse aCS) const { return FRetireCalcs->Persons(aCS); }

// ---- layout ----

void TframeFEGLICalculator::BuildInput(QWidget* aParent) {
  auto* row = new QHBoxLayout(aParent);
  row->setContentsMargins(0, 0, 0, 0);
  auto* personal = new QGroupBox("Personal Information", aParent);
  auto* pg = new QGridLayout(personal);
  auto label = [&](const QString& aCaption, const char* aName, int aRow) {
    auto* caption = new QLabel(aCaption, personal);
    auto* value = new QLabel(personal);
    value->setObjectName(aName);
    pg->addWidget(caption, aRow, 0);
    pg->addWidget(value, aRow, 1);
    return std::make_pair(caption, value);
  };
  FIllustrationFor = label("Illustration For", "lblIllustrationFor", 0).second;
  FDOB = label("Date of Birth", "lblDOB", 1).second;
  FRetireAge = label("Retirement Age", "lblRetireAge", 2).second;
  FRetireMonth = label("Retirement Month", "lblRetireMonth", 3).second;
  FPayPerYear = label("Pay per Year", "lblPayPerYear", 4).second;
  FRaise = label("Anticipated Annual Raise", "lblRaise", 5).second;
  std::tie(FRaiseTimingCaption, FRaiseTiming) = label("Raise Check #:", "lblRaiseTiming", 6);
  std::tie(FIncomeCaption, FIncome) = label("Income per Pay Period:", "lblIncome", 7);
  pg->addWidget(new QLabel("# of Years After Retirement", personal), 8, 0);
  FYears = new QSpinBox(personal);
  FYears->setObjectName("spnYears");
  FYears->setRange(0, 50);
  pg->addWidget(FYears, 8, 1);
  row->addWidget(personal);

  auto* coverage = new QGroupBox("FEGLI Insurance Coverage ", aParent);
  auto* cg = new QGridLayout(coverage);
  FCodesButton = new QPushButton("Configure with FEGLI Codes", coverage);
  FCodesButton->setObjectName("btnFEGLICodes");
  FCodesButton->setLayoutDirection(Qt::RightToLeft);
  FCodesButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  cg->addWidget(FCodesButton, 0, 0, 1, 4);
  auto check = [&](const QString& aCaption, const char* aName) {
    auto* box = new QCheckBox(aCaption, coverage);
    box->setObjectName(aName);
    return box;
  };
  auto combo = [&](const QStringList& aItems, const char* aName) {
    auto* box = new QComboBox(coverage);
    box->setObjectName(aName);
    box->addItems(aItems);
    return box;
  };
  auto spin = [&](int aLow, int aHigh, const char* aName) {
    auto* box = new QSpinBox(coverage);
    box->setObjectName(aName);
    box->setRange(aLow, aHigh);
    return box;
  };
  const QStringList reduce = {"None", "Partial", "Full"};
  FBasic = check("Basic Coverage", "chkBasicCoverage");
  FPostal = check("Postal Employee", "chkPostalEE");
  FBasicReduction = combo({"No Reduction", "50% Reduction", "75% Reduction"}, "cmbBasicReduction");
  FOptionA = check("Option A ($10,000)", "chkOptionA");
  FOptionB = check("Option B", "chkOptionB");
  FOptionBMulti = spin(1, 5, "spnOptionBMultiplier");
  FOptionBReduce = combo(reduce, "cmbOptionBReduce");
  FOptionBCount = spin(0, 5, "spnOptionBMultiReduce");
  FOptionC = check("Option C", "chkOptionC");
  FOptionCSpouse = check("Include Spouse", "chkOptionCSpouse");
  FOptionCMulti = spin(1, 5, "spnOptionCMultiplier");
  FOptionCReduce = combo(reduce, "cmbOptionCReduce");
  FOptionCCount = spin(0, 5, "spnOptionCMultiReduce");
  FDependents = new QPushButton("0 Dependents", coverage);
  FDependents->setObjectName("btnDependents");
  int r = 1;
  cg->addWidget(FBasic, r++, 0, 1, 4);
  cg->addWidget(FPostal, r, 1);
  cg->addWidget(new QLabel("Age 65 Reduction", coverage), r, 2);
  cg->addWidget(FBasicReduction, r++, 3);
  cg->addWidget(FOptionA, r++, 0, 1, 4);
  cg->addWidget(FOptionB, r, 0);
  cg->addWidget(new QLabel("Multiplier", coverage), r, 1);
  cg->addWidget(FOptionBMulti, r++, 2);
  cg->addWidget(new QLabel("Age 65 Multiplier Reduction", coverage), r, 1);
  cg->addWidget(FOptionBReduce, r++, 2);
  cg->addWidget(new QLabel("# of Multiplier to Reduce", coverage), r, 1);
  cg->addWidget(FOptionBCount, r++, 2);
  cg->addWidget(FOptionC, r, 0);
  cg->addWidget(FOptionCSpouse, r++, 1);
  cg->addWidget(new QLabel("Multiplier", coverage), r, 1);
  cg->addWidget(FOptionCMulti, r++, 2);
  cg->addWidget(new QLabel("Age 65 Multiplier Reduction", coverage), r, 1);
  cg->addWidget(FOptionCReduce, r++, 2);
  cg->addWidget(new QLabel("# of Multiplier to Reduce", coverage), r, 1);
  cg->addWidget(FOptionCCount, r++, 2);
  cg->addWidget(new QLabel("Dependents", coverage), r, 1);
  cg->addWidget(FDependents, r++, 2);
  row->addWidget(coverage);

  FDependentsPanel = new QGroupBox("Option C Dependents", aParent);
  FDependentsPanel->setObjectName("pnlDependents");
  auto* dg = new QVBoxLayout(FDependentsPanel);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel("Number of Dependents", FDependentsPanel));
  FDependentCount = new QSpinBox(FDependentsPanel);
  FDependentCount->setObjectName("spnDependents");
  FDependentCount->setRange(0, 9);
  countRow->addWidget(FDependentCount);
  dg->addLayout(countRow);
  FDependentsGrid = new QTableWidget(0, 4, FDependentsPanel);
  FDependentsGrid->setObjectName("grdDependents");
  FDependentsGrid->setHorizontalHeaderLabels({"Name", "Continue After Age 22", "Date of Birth", "ID"});
  FDependentsGrid->setColumnHidden(dcID, true);
  FDependentsGrid->verticalHeader()->hide();
  dg->addWidget(FDependentsGrid);
  FDependentsPanel->hide();
  row->addWidget(FDependentsPanel);

  const auto onCheck = [this](QCheckBox* aBox, const char* aField) {
    connect(aBox, &QCheckBox::toggled, this, [this, aField](bool aOn) { ElectionChanged(aField, aOn ? 1 : 0); });
  };
  onCheck(FBasic, "BASICCOVERAGE");
  onCheck(FPostal, "POSTALEE");
  onCheck(FOptionA, "OPTIONA");
  onCheck(FOptionB, "OPTIONB");
  onCheck(FOptionC, "OPTIONC");
  onCheck(FOptionCSpouse, "OPTIONCSPOUSE");
  const auto onCombo = [this](QComboBox* aBox, const char* aField) {
    connect(aBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, aField](int aIndex) { ElectionChanged(aField, std::max(0, aIndex)); });
  };
  onCombo(FBasicReduction, "BASICREDUCTION");
  onCombo(FOptionBReduce, "OPTIONBAGE65REDUCEMETHOD");
  onCombo(FOptionCReduce, "OPTIONCAGE65REDUCEMETHOD");
  const auto onSpin = [this](QSpinBox* aBox, const char* aField, bool aRecalcOnly) {
    connect(aBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this, aField, aRecalcOnly](int aValue) { ElectionChanged(aField, aValue, aRecalcOnly); });
  };
  onSpin(FOptionBMulti, "OPTIONBMULTIPLIER", false);
  onSpin(FOptionBCount, "OPTIONBAGE65MULTIREDUCE", false);
  onSpin(FOptionCMulti, "OPTIONCMULTIPLIER", false);
  onSpin(FOptionCCount, "OPTIONCAGE65MULTIREDUCE", false);
  onSpin(FYears, "YEARS", true);
  connect(FCodesButton, &QPushButton::clicked, this, [this] { ShowFEGLICodes(); });
  connect(FDependents, &QPushButton::clicked, this, [this] {
    const bool open = !FDependentsPanel->isVisible();
    FDependentsPanel->setVisible(open);
    if (!open) UpdateCalcs();
  });
  connect(FDependentCount, qOverload<int>(&QSpinBox::valueChanged), this, [this](int aCount) {
    if (FLoading == 0) SetDependentCount(aCount);
  });
  connect(FDependentsGrid, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) {
    if (FLoading == 0) DependentEdited(aRow, aColumn);
  });
}

void TframeFEGLICalculator::BuildResults(QWidget* aParent) {
  auto* layout = new QVBoxLayout(aParent);
  layout->setContentsMargins(0, 0, 0, 0);
  FResultTabs = new QTabWidget(aParent);
  FResultTabs->setObjectName("pgResults");
  layout->addWidget(FResultTabs);

  auto* summary = new QWidget(FResultTabs);
  auto* sl = new QVBoxLayout(summary);
  auto* header = new QGridLayout;
  const auto headerValue = [&](const QString& aCaption, const char* aName, int aRow) {
    header->addWidget(new QLabel(aCaption, summary), aRow, 0);
    auto* value = new QLabel(summary);
    value->setObjectName(aName);
    header->addWidget(value, aRow, 1);
    return value;
  };
  FYearsUntilRetire = headerValue("Years Until Retirement", "lblYearsUntilRetire", 0);
  FRetireDate = headerValue("Retirement Date", "lblRetireDate", 1);
  FRetireAgeValue = headerValue("Retirement Age", "lblRetireAgeValue", 2);
  sl->addLayout(header);
  auto* premiums = new QTabWidget(summary);
  premiums->setObjectName("pgPremiums");
  const char* const rows[5] = {"Basic", "Option A", "Option B", "+ Option C", "Total"};
  const char* const tabNames[2] = {"Current Premium", "Average Premiums Until Retirement"};
  for (int t = 0; t < 2; ++t) {
    auto* page = new QWidget(premiums);
    auto* g = new QGridLayout(page);
    const char* const cols[3] = {"Bi-Weekly", "Monthly", "Annually"};
    for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(cols[c], page), 0, c + 1, Qt::AlignRight);
    for (int rr = 0; rr < 5; ++rr) {
      const int gridRow = rr == 4 ? 6 : rr + 1;
      if (rr == 4) {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        g->addWidget(line, 5, 0, 1, 4);
      }
      g->addWidget(new QLabel(rows[rr], page), gridRow, 0);
      for (int c = 0; c < 3; ++c) {
        auto* value = new QLabel(page);
        value->setObjectName(QString("lblSummary%1_%2_%3").arg(t).arg(rr).arg(c));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(value, gridRow, c + 1);
        FSummaryValues[static_cast<std::size_t>(t)][static_cast<std::size_t>(rr)][static_cast<std::size_t>(c)] = value;
      }
    }
    premiums->addTab(page, tabNames[t]);
  }
  premiums->setCurrentIndex(0);
  sl->addWidget(premiums);
  sl->addStretch(1);
  FResultTabs->addTab(summary, "Summary");

  auto* details = new QWidget(FResultTabs);
  auto* dl = new QVBoxLayout(details);
  auto* options = new QHBoxLayout;
  options->addWidget(new QLabel("Display Values", details));
  FDisplayValues = new QComboBox(details);
  FDisplayValues->setObjectName("cmbDisplayValues");
  // Sorted by their texts, each with its view's value.
  FDisplayValues->addItem("All Paychecks", fydmPerPaycheck);
  FDisplayValues->addItem("Each Year", fydmShowYears);
  FDisplayValues->addItem("Key Years", fydmShowKeyYears);
  options->addWidget(FDisplayValues);
  FShowPremiumDetails = new QCheckBox("Show Premium Details", details);
  FShowPremiumDetails->setObjectName("chkShowPremiumDetails");
  FShowCoverageDetails = new QCheckBox("Show Coverage Details", details);
  FShowCoverageDetails->setObjectName("chkShowCoverageDetails");
  options->addWidget(FShowPremiumDetails);
  options->addWidget(FShowCoverageDetails);
  options->addStretch(1);
  dl->addLayout(options);
  FGrid = new kui::GridView(details);
  FGrid->setObjectName("grdYears");
  kui::GridBand* first = FGrid->rootBand().addBand("");
  kui::GridBand* premium = FGrid->rootBand().addBand("Premium");
  kui::GridBand* cover = FGrid->rootBand().addBand("Life Insurance Coverage");
  const struct {
    const char* Caption;
    kui::GridBand* Band;
    bool Money;
  } columns[TFEGILGridData::fgiItemCount] = {
      {"#", first, false},           {"Year", first, false},         {"Age", first, false},
      {"Salary", first, true},       {"Annual", premium, true},      {"Basic", premium, true},
      {"Option A", premium, true},   {"Option B", premium, true},    {"Option C", premium, true},
      {"Accumulated", premium, true}, {"Basic", cover, true},        {"Option A", cover, true},
      {"Option B", cover, true},     {"Option C", cover, true},      {"Total Insurance", cover, true},
  };
  for (int i = 0; i < TFEGILGridData::fgiItemCount; ++i) {
    kui::GridColumn& c = FGrid->columns().add(QString("col%1").arg(i), columns[i].Caption);
    c.Item = i;
    c.Filterable = c.Sortable = c.Hideable = false;
    if (columns[i].Money) {
      c.Kind = kui::CellKind::Currency;
      c.DisplayFormat = kWholeDollars;
      c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    if (i == TFEGILGridData::fgiAge) c.Alignment = Qt::AlignCenter;
    columns[i].Band->addColumn(c);
  }
  // On screen the age comes before the year.
  first->moveColumn(FGrid->columns()[TFEGILGridData::fgiAge], 1);
  FGridModel = kui::GridModel::provider(*FGridDataSource, FGrid->columns());
  FGrid->setGridModel(FGridModel.get());
  FGrid->setColumnFiltering(false);
  FGrid->setColumnSorting(false);
  FGrid->setGroupByBoxVisible(false);
  FGrid->setEditing(false);
  FGrid->setRowSelect(true);
  FGrid->setAutoBandVisibility(false);
  FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& aAt) {
    QMenu menu(this);
    QAction* exportData = menu.addAction("Export Data...");
    if (menu.exec(FGrid->mapToGlobal(aAt)) == exportData) ExportData();
  });
  dl->addWidget(FGrid, 1);
  auto* note = new QLabel("<b>Note:</b> Annual premiums are based on age and not calendar year.", details);
  note->setObjectName("lblYearsNote");
  dl->addWidget(note);
  FResultTabs->addTab(details, "Details");

  auto* chartsPage = new QWidget(FResultTabs);
  auto* cl = new QVBoxLayout(chartsPage);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(new QLabel("Chart Values:", chartsPage));
  const char* const kindNames[3] = {"Annual Premiums", "Accumulated Premium", "Life Insurance Coverage"};
  auto* group = new QButtonGroup(chartsPage);
  for (int k = 0; k < 3; ++k) {
    FChartKinds[static_cast<std::size_t>(k)] = new QRadioButton(kindNames[k], chartsPage);
    FChartKinds[static_cast<std::size_t>(k)]->setObjectName(QString("rbChartKind%1").arg(k));
    group->addButton(FChartKinds[static_cast<std::size_t>(k)], k);
    kinds->addWidget(FChartKinds[static_cast<std::size_t>(k)]);
  }
  FChartKinds[0]->setChecked(true);
  FIncludeCoverageLine = new QCheckBox("Include Life Insurance Coverage Line", chartsPage);
  FIncludeCoverageLine->setObjectName("chkIncludeCoverageLine");
  kinds->addWidget(FIncludeCoverageLine);
  kinds->addStretch(1);
  cl->addLayout(kinds);
  FChartView = new charts::ChartView(chartsPage);
  FChartView->setObjectName("chtFEGLI");
  cl->addWidget(FChartView, 1);
  charts::Chart& chart = Chart();
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  chart.Axis(charts::AxisId::Bottom).TitleText = "Person's Age";
  chart.Axis(charts::AxisId::Left).Automatic = false;
  chart.Axis(charts::AxisId::Left).Minimum = 0;
  chart.Axis(charts::AxisId::Left).LabelsFormat = "$#,##0";
  FResultTabs->addTab(chartsPage, "Charts");

  auto* errors = new QWidget(FResultTabs);
  auto* el = new QVBoxLayout(errors);
  el->addWidget(new QLabel("The following error(s) occured when attempting the calculation:", errors));
  FErrors = new QPlainTextEdit(errors);
  FErrors->setObjectName("memErrors");
  FErrors->setReadOnly(true);
  el->addWidget(FErrors, 1);
  FResultTabs->addTab(errors, "Error Messages");

  connect(FDisplayValues, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
    if (FLoading == 0) RefreshTable();
  });
  for (QCheckBox* box : {FShowPremiumDetails, FShowCoverageDetails})
    connect(box, &QCheckBox::toggled, this, [this](bool) {
      if (FLoading == 0) RefreshTable();
    });
  connect(group, &QButtonGroup::idClicked, this, [this](int) {
    if (FLoading == 0) RefreshChart(CheckedChartKind(), false);
  });
  connect(FIncludeCoverageLine, &QCheckBox::toggled, this, [this](bool) {
    if (FLoading == 0) RefreshChart(CheckedChartKind(), false);
  });
}

charts::Chart& TframeFEGLICalculator::Chart() const { return FChartView->chart(); }

// ---- person and loading ----

void TframeFEGLICalculator::SetClientSpouse(TClientSpouse aValue) {
  if (aValue == FClientSpouse || !FEGLIEligible(aValue, FRetireCalcs)) return;
  FClientSpouse = aValue;
  LoadData(true);
}

void TframeFEGLICalculator::FillPersonLabels() {
  if (!FRetireCalcs) return;
  TRetirePersonBase& p = Person(FClientSpouse);
  FIllustrationFor->setText(QString::fromStdString(FEGLIIllustrationFor(p, FClientSpouse)));
  FDOB->setText(DateText(p.DOB()));
  FRetireAge->setText(QString::number(p.RetireAgeInt()));
  FRetireMonth->setText(QString::fromStdString(FEGLIMonthName(p.RetireMonth())));
  FPayPerYear->setText(QString::number(p.PayPerYear()));
  FRaise->setText(QString::fromStdString(
      GetRaiseDescrip(p.RaiseMethod(), p.Raises(), p.RaiseStartDate(), false)));
  const bool monthly = p.PayPerYear() == 12;
  const bool raiseShown = p.Raises() > 0;
  FRaiseTimingCaption->setVisible(raiseShown);
  FRaiseTiming->setVisible(raiseShown);
  if (monthly && p.RaiseCheckNo() >= 1 && p.RaiseCheckNo() <= 12) {
    FRaiseTimingCaption->setText("Month Raise Occurs:");
    FRaiseTiming->setText(QString::fromStdString(FEGLIMonthName(p.RaiseCheckNo())));
  } else {
    FRaiseTimingCaption->setText("Raise Check #:");
    FRaiseTiming->setText(QString::number(p.RaiseCheckNo()));
  }
  FIncomeCaption->setText(monthly ? "Current Monthly Income:" : "Income per Pay Period:");
  FIncome->setText(Money(p.PayrollIncome()));
}

void TframeFEGLICalculator::LoadData(bool aUpdateGUI) {
  {
    ++FLoading;
    struct Lower {
      int& Count;
      ~Lower() { --Count; }
    } lower{FLoading};
    if (aUpdateGUI) FillPersonLabels();
    const std::int64_t id = FServices.PersonID ? FServices.PersonID(FClientSpouse) : 0;
    FdmFEGLI->LoadData(id);
    FillControlsFromRow();
    FDataLoaded[FClientSpouse] = true;
  }
  UpdateDisplay();
}

void TframeFEGLICalculator::FillControlsFromRow() {
  TDBDataSet& row = FdmFEGLI->dsqFEGLI();
  const auto flag = [&](const char* aField) {
    const TDataSetField& f = row.FieldByName(aField);
    return !f.IsNull() && f.AsBoolean();
  };
  const auto number = [&](const char* aField) {
    const TDataSetField& f = row.FieldByName(aField);
    return f.IsNull() ? 0 : static_cast<int>(f.AsInteger());
  };
  FYears->setValue(number("YEARS"));
  FBasic->setChecked(flag("BASICCOVERAGE"));
  FPostal->setChecked(flag("POSTALEE"));
  FBasicReduction->setCurrentIndex(std::clamp(number("BASICREDUCTION"), 0, 2));
  FOptionA->setChecked(flag("OPTIONA"));
  FOptionB->setChecked(flag("OPTIONB"));
  FOptionBMulti->setValue(number("OPTIONBMULTIPLIER"));
  FOptionBReduce->setCurrentIndex(std::clamp(number("OPTIONBAGE65REDUCEMETHOD"), 0, 2));
  FOptionBCount->setValue(number("OPTIONBAGE65MULTIREDUCE"));
  FOptionC->setChecked(flag("OPTIONC"));
  FOptionCSpouse->setChecked(flag("OPTIONCSPOUSE"));
  FOptionCMulti->setValue(number("OPTIONCMULTIPLIER"));
  FOptionCReduce->setCurrentIndex(std::clamp(number("OPTIONCAGE65REDUCEMETHOD"), 0, 2));
  FOptionCCount->setValue(number("OPTIONCAGE65MULTIREDUCE"));
  FillDependentsGrid();
}

void TframeFEGLICalculator::FillDependentsGrid() {
  ++FLoading;
  TDBDataSet& deps = FdmFEGLI->dsqDependents();
  const int count = deps.Active() ? deps.RecordCount() : 0;
  FDependentsGrid->setRowCount(count);
  for (int i = 0; i < count; ++i) {
    deps.MoveTo(i);
    const bool continues = deps.FieldByName("CONTINUE_22").AsBoolean();
    auto* name = new QTableWidgetItem(QString::fromStdString(deps.FieldByName("NAME").AsString()));
    auto* flag = new QTableWidgetItem;
    flag->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    flag->setCheckState(continues ? Qt::Checked : Qt::Unchecked);
    const TDataSetField& dob = deps.FieldByName("DOB");
    auto* born = new QTableWidgetItem(continues ? "N/A" : dob.IsNull() ? QString() : DateText(dob.AsDateTime()));
    if (continues) born->setFlags(born->flags() & ~Qt::ItemIsEditable);
    FDependentsGrid->setItem(i, dcName, name);
    FDependentsGrid->setItem(i, dcContinue, flag);
    FDependentsGrid->setItem(i, dcDOB, born);
    FDependentsGrid->setItem(i, dcID, new QTableWidgetItem(QString::number(deps.FieldByName("FEGLIDEPENDENT_ID").AsInteger())));
  }
  FDependentCount->setValue(count);
  FDependents->setText(QString("%1 Dependents").arg(count));
  --FLoading;
}

void TframeFEGLICalculator::DependentEdited(int aRow, int aColumn) {
  TDBDataSet& deps = FdmFEGLI->dsqDependents();
  if (aRow < 0 || aRow >= deps.RecordCount()) return;
  deps.MoveTo(aRow);
  deps.Edit();
  QTableWidgetItem* item = FDependentsGrid->item(aRow, aColumn);
  if (!item) return;
  if (aColumn == dcName) deps.FieldByName("NAME").SetAsString(item->text().left(20).toStdString());
  if (aColumn == dcContinue) deps.FieldByName("CONTINUE_22").SetAsBoolean(item->checkState() == Qt::Checked);
  if (aColumn == dcDOB) {
    const QDate d = QDate::fromString(item->text(), "M/d/yyyy");
    if (d.isValid()) deps.FieldByName("DOB").SetAsDateTime(EncodeDate(d.year(), d.month(), d.day()));
  }
  FdmFEGLI->PostPending(deps);
  FillDependentsGrid();
}

void TframeFEGLICalculator::SetDependentCount(int aCount) {
  TDBDataSet& deps = FdmFEGLI->dsqDependents();
  if (!deps.Active()) return;
  aCount = std::clamp(aCount, 0, 9);
  const int have = deps.RecordCount();
  if (aCount < have) {
    // A row the user filled in is not lost to one spin click.
    bool edited = false;
    for (int i = aCount; i < have && !edited; ++i) {
      deps.MoveTo(i);
      edited = deps.FieldByName("NAME").AsString() != "Dependent" ||
               deps.FieldByName("DOB").IsNull() ||
               deps.FieldByName("DOB").AsDateTime() != FEGLIDefaultDependentDOB() ||
               deps.FieldByName("CONTINUE_22").AsBoolean();
    }
    if (edited &&
        kui::Dialogs::current().message(
            QString("Delete the last %1 dependent(s) and the data entered for them?").arg(have - aCount),
            "Option C Dependents", kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo) != mrYes) {
      FillDependentsGrid();
      return;
    }
    for (int i = have - 1; i >= aCount; --i) FdmFEGLI->DeleteDependent(i);
  }
  for (int i = have; i < aCount; ++i) FdmFEGLI->AppendDependent();
  FillDependentsGrid();
}

// ---- elections ----

void TframeFEGLICalculator::WriteField(const char* aField, int aValue) {
  TDBDataSet& row = FdmFEGLI->dsqFEGLI();
  if (!row.Active() || row.IsEmpty()) return;
  TDataSetField& f = row.FieldByName(aField);
  const bool isFlag = f.DataType() == TDBFieldKind::String;
  if (!f.IsNull() && (isFlag ? (f.AsBoolean() ? 1 : 0) : f.AsInteger()) == aValue) return;
  if (row.State() == dsBrowse) row.Edit();
  if (isFlag) f.SetAsBoolean(aValue != 0);
  else f.SetAsInteger(aValue);
}

void TframeFEGLICalculator::ElectionChanged(const char* aField, int aValue, bool aRecalcOnly) {
  if (FLoading > 0) return;
  WriteField(aField, aValue);
  FdmFEGLI->PostPending(FdmFEGLI->dsqFEGLI());
  if (aRecalcOnly) UpdateCalcs();
  else UpdateDisplay();
}

TfrmFEGLICodes* TframeFEGLICalculator::ShowFEGLICodes() {
  if (!FfrmFEGLICodes) {
    FfrmFEGLICodes = new TfrmFEGLICodes(this);
    FfrmFEGLICodes->OnSaveValues = [this](TfrmFEGLICodes* aSender) { ApplyFEGLICode(aSender->CodeIndex()); };
  }
  FfrmFEGLICodes->ShowAt(FCodesButton->mapToGlobal(QPoint(0, FCodesButton->height())));
  return FfrmFEGLICodes;
}

void TframeFEGLICalculator::ApplyFEGLICode(int aCodeIndex) {
  const std::vector<TFEGLICode>& codes = FEGLICodes();
  if (aCodeIndex < 0 || aCodeIndex >= static_cast<int>(codes.size())) return;
  TDBDataSet& row = FdmFEGLI->dsqFEGLI();
  if (!row.Active() || row.IsEmpty()) return;
  kivu::ApplyFEGLICode(row, codes[static_cast<std::size_t>(aCodeIndex)]);
  FdmFEGLI->PostPending(row);
  ++FLoading;
  FillControlsFromRow();
  --FLoading;
  UpdateDisplay();
}

void TframeFEGLICalculator::ApplyEnabling() {
  if (!FRetireCalcs) return;
  const bool client = FEGLIEligible(csClient, FRetireCalcs);
  const bool spouse = FEGLIEligible(csSpouse, FRetireCalcs);
  if (!(client && spouse)) {
    if (client && FClientSpouse == csSpouse) FClientSpouse = csClient;
    else if (spouse && FClientSpouse == csClient) FClientSpouse = csSpouse;
  }
  const bool basic = FBasic->isChecked();
  FPostal->setEnabled(basic);
  FBasicReduction->setEnabled(basic);
  FOptionA->setEnabled(basic);
  FOptionB->setEnabled(basic);
  const bool optionB = basic && FOptionB->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{FOptionBMulti, FOptionBReduce, FOptionBCount}) w->setEnabled(optionB);
  FOptionC->setEnabled(basic);
  const bool optionC = basic && FOptionC->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{FOptionCSpouse, FOptionCMulti, FOptionCReduce, FOptionCCount, FDependents})
    w->setEnabled(optionC);
  TDBDataSet& row = FdmFEGLI->dsqFEGLI();
  if (!row.Active() || row.IsEmpty()) return;
  const auto countRule = [&](QComboBox* aMethod, QSpinBox* aMulti, QSpinBox* aCount, const char* aCountField) {
    const auto method = static_cast<TFEGLIMultiplierReduction>(std::max(0, aMethod->currentIndex()));
    aCount->setVisible(method == fmrPartial);
    ++FLoading;
    aCount->setMaximum(std::max(0, aMulti->value()));
    const TDataSetField& f = row.FieldByName(aCountField);
    const int stored = f.IsNull() ? 0 : static_cast<int>(f.AsInteger());
    const int wanted = FEGLIReduceCount(method, aMulti->value(), stored);
    if (f.IsNull() || wanted != stored) WriteField(aCountField, wanted);
    aCount->setValue(wanted);
    --FLoading;
  };
  countRule(FOptionBReduce, FOptionBMulti, FOptionBCount, "OPTIONBAGE65MULTIREDUCE");
  countRule(FOptionCReduce, FOptionCMulti, FOptionCCount, "OPTIONCAGE65MULTIREDUCE");
  FdmFEGLI->PostPending(row);
}

void TframeFEGLICalculator::UpdateDisplay() {
  if (FLoading > 0) return;
  setUpdatesEnabled(false);
  ApplyEnabling();
  setUpdatesEnabled(true);
  QTimer::singleShot(0, this, [this] { AssignCalcValues(); });
  UpdateCalcs();
}

void TframeFEGLICalculator::UpdateCalcs() {
  if (FLoading > 0 || !FRetireCalcs) return;
  TDBDataSet& row = FdmFEGLI->dsqFEGLI();
  if (!row.Active() || row.IsEmpty()) return;
  TFEGLIClass& m = *FFEGLICalcs;
  AssignFEGLIPerson(m, Person(FClientSpouse), FClientSpouse);
  // A code without Option C left a multiple of 0: the spin (and the row) go to 1.
  const TDataSetField& c = row.FieldByName("OPTIONCMULTIPLIER");
  if (c.IsNull() || c.AsInteger() < 1 || c.AsInteger() > 5) {
    WriteField("OPTIONCMULTIPLIER", 1);
    FdmFEGLI->PostPending(row);
    ++FLoading;
    FOptionCMulti->setValue(1);
    --FLoading;
  }
  AssignFEGLIElections(m, row, FdmFEGLI->dsqDependents());
  if (FPensionSeutp) m.KeyYearRule = FEGLIKeyYearRuleOf(*FPensionSeutp);
  m.Calculate();
  const bool errors = !m.ErrorMsgs().empty();
  for (int t = 0; t < 3; ++t) FResultTabs->setTabVisible(t, !errors);
  FResultTabs->setTabVisible(3, errors);
  if (errors) {
    QStringList lines;
    for (std::size_t i = 0; i < m.ErrorMsgs().size(); ++i)
      lines << QString("%1) %2").arg(i + 1).arg(QString::fromStdString(m.ErrorMsgs()[i]));
    FErrors->setPlainText(lines.join('\n'));
    FResultTabs->setCurrentIndex(3);
  } else {
    FErrors->clear();
    if (FResultTabs->currentIndex() == 3) FResultTabs->setCurrentIndex(0);
  }
  RefreshTable();
  RefreshChart(CheckedChartKind(), false);
  AssignCalcValues();
  if (OnAfterCalcs) OnAfterCalcs(this);
}

void TframeFEGLICalculator::AssignCalcValues() {
  const TFEGLIClass& m = *FFEGLICalcs;
  FYearsUntilRetire->setText(QString::fromStdString(GetYearsDescription(m.YearsUntilRetire(), false, false, true)));
  FRetireDate->setText(DateText(m.RetireDate()));
  FRetireAgeValue->setText(QString::fromStdString(GetYearsDescription(m.RetireAgeDbl(), false, false, true)));
  const TFEGLIAverages* sets[2][3] = {{&m.CurrentBiWeekly(), &m.CurrentMonthly(), &m.CurrentAnnual()},
                                      {&m.AvgsBiWeekly(), &m.AvgsMonthly(), &m.AvgsAnnual()}};
  for (std::size_t t = 0; t < 2; ++t)
    for (std::size_t c = 0; c < 3; ++c) {
      const TFEGLIAverages& a = *sets[t][c];
      const Currency values[5] = {a.Basic, a.OptionA, a.OptionB, a.OptionC, a.Total()};
      for (std::size_t r = 0; r < 5; ++r) FSummaryValues[t][r][c]->setText(Money(values[r]));
    }
}

void TframeFEGLICalculator::UpdateSummary() {
  if (FPensionSeutp) FFEGLICalcs->KeyYearRule = FEGLIKeyYearRuleOf(*FPensionSeutp);
  FFEGLICalcs->Calculate();
  if (DisplayValues() == fydmShowKeyYears) FGridDataSource->SetValues(FFEGLICalcs->KeyYears());
}

// ---- the years table ----

int TframeFEGLICalculator::DisplayValues() const {
  const QVariant v = FDisplayValues->currentData();
  return v.isValid() ? v.toInt() : 0;
}

void TframeFEGLICalculator::SetDisplayValues(int aValue) {
  const int i = FDisplayValues->findData(aValue);
  FDisplayValues->setCurrentIndex(i >= 0 ? i : FDisplayValues->findData(0));
}

void TframeFEGLICalculator::RefreshTable() {
  const auto view = static_cast<TFEGLIYearsDisplayMethod>(DisplayValues());
  if (FPensionSeutp) FPensionSeutp->SetFEGLIYearDisplayMethod(view);
  FGridDataSource->SetValuesType(view);
  kui::GridColumn& year = FGrid->columns()[TFEGILGridData::fgiYear];
  year.Caption = view == fydmPerPaycheck ? "Date" : "Year";
  year.Kind = view == fydmPerPaycheck ? kui::CellKind::Date : kui::CellKind::Text;
  year.DisplayFormat = view == fydmPerPaycheck ? "m/d/yyyy" : "";
  const TFEGLIClass& m = *FFEGLICalcs;
  FGridDataSource->SetValues(view == fydmPerPaycheck ? m.Paychecks() : view == fydmShowYears ? m.Years() : m.KeyYears());
  FGrid->columns()[TFEGILGridData::fgiPremium].Caption = view == fydmPerPaycheck ? "Per Paycheck" : "Annual";
  const bool basic = FBasic->isChecked();
  const bool options[4] = {true, FOptionA->isChecked(), FOptionB->isChecked(), FOptionC->isChecked()};
  for (int k = 0; k < 4; ++k) {
    FGrid->setColumnVisible(FGrid->columns()[TFEGILGridData::fgiBasicPremium + k],
                            FShowPremiumDetails->isChecked() && basic && options[k]);
    FGrid->setColumnVisible(FGrid->columns()[TFEGILGridData::fgiBasicCoverage + k],
                            FShowCoverageDetails->isChecked() && basic && options[k]);
  }
  FGrid->applyLayout();
}

QString TframeFEGLICalculator::ExportData() {
  return kui::ExportGridToFile("Export Grid", *FGrid, nullptr, nullptr);
}

// ---- charts ----

TFEGLIInsuranceValue TframeFEGLICalculator::CheckedChartKind() const {
  for (int k = 0; k < 3; ++k)
    if (FChartKinds[static_cast<std::size_t>(k)]->isChecked()) return static_cast<TFEGLIInsuranceValue>(k);
  return fivPremium;
}

void TframeFEGLICalculator::RefreshChart(TFEGLIInsuranceValue aKind, bool aReportColors) {
  RefreshChart(aKind, aReportColors, FFEGLICalcs->Years(), FEGLIChartKind(aKind).Title);
}

void TframeFEGLICalculator::RefreshChart(TFEGLIInsuranceValue aKind, bool aReportColors, const TFEGLIYears& aYears,
                                         const std::string& aTitle) {
  FIncludeCoverageLine->setVisible(aKind == fivAccumPremium);
  charts::Chart& chart = Chart();
  chart.ClearSeries();
  const TFEGLIChartKind& kind = FEGLIChartKind(aKind);
  chart.Style().Title.Text = QString::fromStdString(aTitle);
  chart.Axis(charts::AxisId::Left).TitleText = QString::fromStdString(kind.LeftAxisTitle);
  const std::vector<TFEGLIChartSeries> plan = FEGLIChartSeries(aYears, aKind, FIncludeCoverageLine->isChecked());
  std::vector<TColor> colors;
  if (aReportColors && FReportSetup) colors = FReportSetup->ReportDefs().GetPrimaryColorArray(static_cast<int>(plan.size()));
  for (std::size_t s = 0; s < plan.size(); ++s) {
    charts::Series& series =
        chart.AddSeries(plan[s].Line ? charts::SeriesKind::Line : charts::SeriesKind::Area, QString::fromStdString(plan[s].Title));
    if (plan[s].Line) {
      series.Style.Pen.Width = 2;
    } else {
      series.Stack = charts::Stacking::Stacked;
      series.Transparency = 20;
      series.Style.Pen.Visible = false;
      series.Style.AreaLinesPen.Visible = false;
    }
    if (s < colors.size()) series.Color = ToQColor(colors[s]);
    else if (FServices.ChartColors) series.Color = ToQColor(FServices.ChartColors->AccountColorByIndex(static_cast<int>(s)));
    for (const TFEGLIChartPoint& p : plan[s].Points) {
      if (p.Value) series.AddXY(p.Age, *p.Value);
      else series.AddNullXY(p.Age);
    }
  }
  chart.Invalidate();
}

bool TframeFEGLICalculator::GetGraphic(TKIVUReportGraphic& aRG, bool aUseColorTheme) {
  const std::optional<TFEGLIChartRequest> request = FEGLIChartRequestOf(aRG.Name());
  if (!request) return false;
  struct Back {
    TframeFEGLICalculator& Self;
    ~Back() {
      Self.RefreshChart(Self.CheckedChartKind(), false);
      QTimer::singleShot(0, &Self, [w = Self.FChartView] { w->updateGeometry(); });
    }
  } back{*this};
  if (request->Person) {
    const TClientSpouse cs = *request->Person;
    if (!FEGLIEligible(cs, FRetireCalcs)) return false;
    TFEGLIClass model;
    ModelFromStoredRow(cs, model);
    model.Calculate();
    const std::string name = FServices.PersonName ? FServices.PersonName(cs) : std::string();
    RefreshChart(request->Kind, aUseColorTheme, model.Years(), FEGLIPersonChartTitle(request->Kind, name));
  } else {
    RefreshChart(request->Kind, aUseColorTheme);
  }
  DrawChartToReportGraphic(Chart(), aRG);
  return true;
}

void TframeFEGLICalculator::SkinChanged() {
  RefreshChart(CheckedChartKind(), false);
  FChartView->updateGeometry();
}

// ---- costs of a person, on a model of their own ----

void TframeFEGLICalculator::ModelFromStoredRow(TClientSpouse aCS, TFEGLIClass& aModel) {
  AssignFEGLIPerson(aModel, Person(aCS), aCS);
  if (FPensionSeutp) aModel.KeyYearRule = FEGLIKeyYearRuleOf(*FPensionSeutp);
  if (aCS == FClientSpouse && FdmFEGLI->dsqFEGLI().Active() && !FdmFEGLI->dsqFEGLI().IsEmpty()) {
    AssignFEGLIElections(aModel, FdmFEGLI->dsqFEGLI(), FdmFEGLI->dsqDependents());
    return;
  }
  const std::int64_t id = FServices.PersonID ? FServices.PersonID(aCS) : 0;
  TDBAccess& db = *FServices.DB;
  std::unique_ptr<TDBDataSet> row = db.CreateDataset(nullptr, "FEGLIInfo", "Person_Id=:Person_Id");
  row->SetParam("Person_Id", id);
  row->Open();
  if (row->IsEmpty()) {
    // Never shown: the elections a new row gets.
    aModel.BasicCoverage = aModel.PostalEmployee = aModel.OptionACoverage = false;
    aModel.OptionBCoverage = aModel.OptionCCoverage = false;
    aModel.OptionCDependents.clear();
    aModel.YearsAfterRetire = 30;
  } else {
    std::unique_ptr<TDBDataSet> deps = db.CreateDataset(nullptr, "FEGLIDependentInfo", "FEGLI_ID=:FEGLI_ID");
    deps->SetParam("FEGLI_ID", row->FieldByName("FEGLI_ID").AsInteger());
    deps->Open();
    AssignFEGLIElections(aModel, *row, *deps);
  }
  db.IBConn().DefaultTransaction().Commit();
}

Currency TframeFEGLICalculator::CurrentCost(TClientSpouse aCS) {
  if (!FEGLIEligible(aCS, FRetireCalcs)) return Currency();
  TFEGLIClass model;
  ModelFromStoredRow(aCS, model);
  model.Calculate();
  return model.Paychecks().empty() ? Currency() : model.Paychecks().front().Premium;
}

Currency TframeFEGLICalculator::RetireMonthlyCost(TClientSpouse aCS) {
  if (!FEGLIEligible(aCS, FRetireCalcs)) return Currency();
  TFEGLIClass model;
  ModelFromStoredRow(aCS, model);
  model.Calculate();
  return FEGLIMonthlyOf(model.CostAtRetire());
}

}  // namespace kivu
