#include "gap/results/pages/pension_monthly_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "engine/tax_wise_income.h"
#include "gap_core/results/retire_grid_options.h"
#include "gap_core/settings/pension_config.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "settings/config.h"
#include "shared/cmdline.h"
#include "shared/highlight_colors.h"
#include "shared/ini_file.h"
#include "ui/grid/grid_footer.h"
#include "shared/rtl/format.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

// The designed bands under "Incomes", in order; three of them never get columns.
const char* const kIncomeBands[] = {"Client",    "Spouse",         "Savings Accounts", "Known Incomes",
                                    "Annuity Accounts", "Lump Sums", "Life Insurance", "Bucket Strategy",
                                    "Side Fund", "IULs"};

const char* const kBudgetCategories[] = {"Housing",   "Meals", "Personal", "Heath Care",   "Familty Care",
                                         "Transport", "Taxes", "Leisure",  "Miscellaneous"};

QRadioButton* Radio(const char* aName, const char* aCaption, QWidget* aParent, QLayout* aLayout) {
  auto* r = new QRadioButton(aCaption, aParent);
  r->setObjectName(aName);
  aLayout->addWidget(r);
  return r;
}

QCheckBox* Check(const char* aName, const char* aCaption, QWidget* aParent, QLayout* aLayout) {
  auto* c = new QCheckBox(aCaption, aParent);
  c->setObjectName(aName);
  aLayout->addWidget(c);
  return c;
}

kui::GridColumn& MoneyColumn(kui::GridView& aView, const QString& aName, const QString& aCaption, int aItem,
                             const std::string& aFormat, bool aFooter) {
  kui::GridColumn& c = aView.columns().add(aName, aCaption);
  c.Item = aItem;
  c.Kind = kui::CellKind::Currency;
  c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  c.DisplayFormat = aFormat;
  c.Sortable = false;
  if (aFooter) {
    kui::Summary sum;
    sum.Format = aFormat.substr(0, aFormat.find(';'));
    c.Footer = sum;
  }
  return c;
}

kui::GridColumn& TextColumn(kui::GridView& aView, const QString& aName, const QString& aCaption, int aItem) {
  kui::GridColumn& c = aView.columns().add(aName, aCaption);
  c.Item = aItem;
  c.Sortable = false;
  return c;
}

}  // namespace

TfrmPensionMonthlyValues::TfrmPensionMonthlyValues(QWidget* aOwner, TdmDBCalcs* admCalcs, TRetireCalcs* aRetireCalcs,
                                                   TPensionConfig* aSetupPension, TMemIniFile* aSettingsIni)
    : TKIVUBaseForm(aOwner),
      FSetupPension(aSetupPension),
      FSettingsIni(aSettingsIni),
      FRetireCalcs(aRetireCalcs),
      FdmCalcs(admCalcs) {
  ++FLoading;
  setObjectName("frmPensionMonthlyValues");
  TConfig* config = GetConfig();
  if (!FSetupPension && config) FSetupPension = config->Get<TPensionConfig>("PENSION_CONFIG");
  if (!FSettingsIni && config) FSettingsIni = &config->INIFile();
  if (FSettingsIni) FSettings.Load(*FSettingsIni);
  FGridRetireData = std::make_unique<TMonthlyValueDataSource>(FGridColumns);
  if (FSetupPension) FGridRetireData->SetIncludeExcessIncome(FSetupPension->PrintGridIncludeExcessIncome());
  const TAnnualTaxationItems* years =
      FRetireCalcs ? &FRetireCalcs->RetireValues().TaxWiseIncome().TaxationItems() : nullptr;
  FdsTaxBrackets = std::make_unique<TTaxBracketDataSource>(*FGridRetireData, years);
  FdsActTaxes = std::make_unique<TActTaxesDataSource>(*FGridRetireData);
  FdsActTransfers = std::make_unique<TActTransferDS>(*FGridRetireData);
  FdsGridBudgetData = std::make_unique<TMonthlyBudgetDataSource>(*FGridRetireData);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FGridLayout = new QVBoxLayout;
  layout->addLayout(FGridLayout, 1);
  FMenu = new QMenu(this);
  FMenu->setObjectName("popGrid");
  connect(FMenu->addAction("Expand All"), &QAction::triggered, this, [this] {
    if (FView) FView->expandAllDetails();
  });
  connect(FMenu->addAction("Collapse All"), &QAction::triggered, this, [this] {
    if (FView) FView->collapseAllDetails();
  });
  CreateOptions();
  ApplyColumnHighlights();
  --FLoading;
}

TfrmPensionMonthlyValues::~TfrmPensionMonthlyValues() {
  SaveGridSettings();
  // The view reads the sources and the value objects: it goes first.
  delete FView;
  FView = nullptr;
  FModel.reset();
}

void TfrmPensionMonthlyValues::CreateOptions() {
  FConfig = new QWidget(this);
  FConfig->setObjectName("lctrlConfig");
  FConfig->hide();
  auto* config = new QVBoxLayout(FConfig);
  FIncludeExcess = Check("lcbIncludeExcessIncome", "Include Income from Accounts Above the Client's Need", FConfig,
                         config);
  auto* display = new QGroupBox("Display Values", FConfig);
  auto* displayLayout = new QVBoxLayout(display);
  FAnnual = Radio("lrbAnnualTotals", "Annual Totals", display, displayLayout);
  FMonthlyAvgs = Radio("lrbMonthlyAvgs", "Annual Monthly Averages", display, displayLayout);
  FMonthly = Radio("lrbMonthly", "Monthly", display, displayLayout);
  FWarning = new QLabel(
      "Setting \"Display Values\" to \"Monthly\" may significantly increase the the time required to generate the "
      "data for the \"Retirement Years-Grid\" report, and the length (number of pages) for the report.",
      display);
  FWarning->setObjectName("Warning");
  FWarning->setWordWrap(true);
  displayLayout->addWidget(FWarning);
  config->addWidget(display);
  auto* incomeType = new QGroupBox("Income Type", FConfig);
  incomeType->setObjectName("lgIncomeType");
  auto* incomeLayout = new QVBoxLayout(incomeType);
  FAfterTax = Radio("lrbTWDSAfterTax", "After-Tax", incomeType, incomeLayout);
  FPreTax = Radio("lrbTWDSPreTax", "Pre-Tax", incomeType, incomeLayout);
  FAfterTax->setChecked(true);
  config->addWidget(incomeType);
  auto* rows = new QGroupBox("Row Headers", FConfig);
  auto* rowsLayout = new QVBoxLayout(rows);
  FShowDate = Check("lcbShowDateClm", "Date Column", rows, rowsLayout);
  FAge[ryghacNoAgeClm] = Radio("lrbNoAgeClm", "No Age Column", rows, rowsLayout);
  FAge[ryghacClientOnly] = Radio("lrbClientAgeOnly", "Only Client's Age", rows, rowsLayout);
  FAge[ryghacClientSpouseOneClm] = Radio("lrbClientSpouseOneClm", "Client & Spouse Ages, One Column", rows, rowsLayout);
  FAge[ryghacClientSpouseTwoClms] =
      Radio("lrbClientSpouseTwoClms", "Client & Spouse Ages, Two Columns", rows, rowsLayout);
  FNeedInOneColumn = Check("lcbShowIncomeInOneColumn", "Show Income Needed in One Column", rows, rowsLayout);
  FSpecialExpenses = new QComboBox(rows);
  FSpecialExpenses->setObjectName("cbSpecialExpenses");
  rowsLayout->addWidget(FSpecialExpenses);
  // Only the full gap analysis offers special expenses.
  FSpecialExpenses->setVisible(FRetireCalcs && FRetireCalcs->Advanced());
  config->addWidget(rows);
  auto* columns = new QGroupBox("Account Columns", FConfig);
  auto* columnsLayout = new QVBoxLayout(columns);
  FColumnMode[rgcmIncomeAndBalances] = Radio("lrbIncomeAndBalances", "Income & Balances", columns, columnsLayout);
  FColumnMode[rgcmIncome] = Radio("lrbIncome", "Income", columns, columnsLayout);
  FColumnMode[rgcmBalances] = Radio("lrbBalances", "Balances", columns, columnsLayout);
  FColumnMode[rgcmIncomeAndBalances]->setChecked(true);
  FTotalIncome = Check("lcbTotalIncomeColumn", "Total Income Column", columns, columnsLayout);
  FPercentTaxed = Check("lcbShowAnnualPercentTaxed", "Show Annual Percent Taxed", columns, columnsLayout);
  config->addWidget(columns);
  auto* colors = new QGroupBox("Column Colors", FConfig);
  auto* colorsLayout = new QVBoxLayout(colors);
  FHighlight = Check("lcbHighlightColumnsByType", "Highlight Columns by Column Type", colors, colorsLayout);
  config->addWidget(colors);
  auto* footer = new QGroupBox("Footer", FConfig);
  auto* footerLayout = new QVBoxLayout(footer);
  FShowFooter = Check("lcbShowFooterRow", "Show Footer Row", footer, footerLayout);
  FFooterFont = new QComboBox(footer);
  FFooterFont->setObjectName("cbFooterFont");
  FFooterFont->addItem("Normal", rgffNormal);
  FFooterFont->addItem("Always Different", rgffAlwaysDifferent);
  FFooterFont->addItem("Change on Mouse Over", rgffChangeOnMouseOver);
  footerLayout->addWidget(FFooterFont);
  FFooterOffset = new QSpinBox(footer);
  FFooterOffset->setObjectName("spnFooterFontOffset");
  FFooterOffset->setRange(0, 2);
  footerLayout->addWidget(FFooterOffset);
  FFooterBold = Check("lcbFooterFontBold", "Bold Font", footer, footerLayout);
  config->addWidget(footer);
  FDebug = new QWidget(this);
  FDebug->setObjectName("lctrlDebug");
  FDebug->hide();
  auto* debug = new QVBoxLayout(FDebug);
  FShowPennies = Check("lcbShowPennies", "Show Pennies", FDebug, debug);
  FShowPennies->setChecked(FSettings.ShowPennies);
  FShowFooter->setChecked(FSettings.ShowFooterRow);
  FFooterFont->setCurrentIndex(FSettings.FooterFontOption);
  FFooterOffset->setValue(FSettings.FooterFontOffset);
  FFooterBold->setChecked(FSettings.FooterFontBold);

  if (FSetupPension) {
    FShowDate->setChecked(FSetupPension->RetireYearsGridShowDate());
    FAge[FSetupPension->RetireYearsGridAgeOption()]->setChecked(true);
    FNeedInOneColumn->setChecked(FSetupPension->ShowIncomeInOneColumn());
    FHighlight->setChecked(FSetupPension->Grid().UseColors());
    FIncludeExcess->setChecked(FSetupPension->PrintGridIncludeExcessIncome());
    FTotalIncome->setChecked(FSetupPension->PrintGridShowTotalIncomeColumn());
    FPercentTaxed->setChecked(FSetupPension->PrintGridShowAnnualPercentTaxed());
    const TRetireGridDisplayValues stored = FSetupPension->GridDisplayValues();
    FMonthlyAvgs->setChecked(true);
    if (stored == rgdvAnnual) FAnnual->setChecked(true);
    if (stored == rgdvMonthly) FMonthly->setChecked(true);
  } else {
    FMonthlyAvgs->setChecked(true);
  }

  for (QRadioButton* r : {FAnnual, FMonthlyAvgs, FMonthly})
    connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
      if (!aOn || FLoading > 0) return;
      const TRetireGridDisplayValues chosen = ChosenDisplay();
      if (FSetupPension && chosen != FSetupPension->GridDisplayValues()) {
        FSetupPension->SetGridDisplayValues(chosen);
        if (FdmCalcs) FdmCalcs->SetGridDisplayValues(chosen);
      }
      UpdateDisplay();
    });
  connect(FIncludeExcess, &QCheckBox::toggled, this, [this](bool aOn) {
    if (FLoading > 0) return;
    if (FSetupPension) FSetupPension->SetPrintGridIncludeExcessIncome(aOn);
    FGridRetireData->SetIncludeExcessIncome(aOn);
  });
  for (QRadioButton* r : {FAfterTax, FPreTax})
    connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
      if (!aOn || FLoading > 0) return;
      if (FSetupPension) FSetupPension->SetRetireYearsGridTaxType(Options().TaxType);
      UpdateDisplay();
      if (FView) FView->viewport()->update();
    });
  for (QRadioButton* r : FColumnMode)
    connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
      if (!aOn || FLoading > 0) return;
      UpdateVisibleColumns();
      UpdateDisplay();
    });
  connect(FTotalIncome, &QCheckBox::toggled, this, [this](bool aOn) {
    if (FLoading > 0) return;
    if (FSetupPension) FSetupPension->SetPrintGridShowTotalIncomeColumn(aOn);
    UpdateVisibleColumns();
  });
  connect(FPercentTaxed, &QCheckBox::toggled, this, [this](bool aOn) {
    if (FLoading > 0) return;
    if (FSetupPension) FSetupPension->SetPrintGridShowAnnualPercentTaxed(aOn);
    UpdateGridValues();
    UpdateDisplay();
  });
  connect(FShowFooter, &QCheckBox::toggled, this, [this] {
    if (FLoading == 0) UpdateDisplay();
  });
  FillSpecialExpenseChoices();
  connect(FShowDate, &QCheckBox::toggled, this, [this] { RowHeaderOptionChanged(); });
  for (QRadioButton* r : FAge)
    connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) RowHeaderOptionChanged();
    });
  connect(FNeedInOneColumn, &QCheckBox::toggled, this, [this] { RowHeaderOptionChanged(); });
  connect(FSpecialExpenses, &QComboBox::activated, this, [this] { RowHeaderOptionChanged(); });
  connect(FHighlight, &QCheckBox::toggled, this, [this] {
    if (FLoading == 0) ApplyColumnHighlights();
  });
  connect(FFooterFont, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) UpdateDisplay();
  });
  connect(FFooterOffset, &QSpinBox::valueChanged, this, [this] {
    if (FLoading == 0) UpdateDisplay();
  });
  connect(FFooterBold, &QCheckBox::toggled, this, [this] {
    if (FLoading == 0) UpdateDisplay();
  });
  connect(FShowPennies, &QCheckBox::toggled, this, [this] {
    if (FLoading == 0) ApplyShowPennies();
  });
}

TRetireGridDisplayValues TfrmPensionMonthlyValues::ChosenDisplay() const {
  if (FAnnual->isChecked()) return rgdvAnnual;
  if (FMonthly->isChecked()) return rgdvMonthly;
  return rgdvMonthlyAvgs;
}

TRetireGridPlanOptions TfrmPensionMonthlyValues::Options() const {
  TRetireGridPlanOptions o;
  o.DebugMode = IsDebugMode();
  if (FSetupPension) {
    o.ShowYear = FSetupPension->RetireYearsGridShowYear();
    o.ShowDate = FSetupPension->RetireYearsGridShowDate();
    o.AgeOption = FSetupPension->RetireYearsGridAgeOption();
    o.AgeDecimals = FSetupPension->RetireYearsGridAgeDecimals();
    o.NeedInOneColumn = FSetupPension->ShowIncomeInOneColumn();
    o.SpecialExpenses = FSetupPension->ShowSpecialExpenses();
    o.IgnoredIncomeColumn = FSetupPension->RetireGridIgnoredIncomeColumn();
  }
  o.IncludeExcessIncome = FIncludeExcess->isChecked();
  o.ShowAnnualPercentTaxed = FPercentTaxed->isChecked();
  const TRetireTaxMethod method = FRetireCalcs ? FRetireCalcs->Settings().TaxMethod() : rtmNone;
  o.TaxType = GetIncomeTaxType(method, FPreTax->isChecked());
  return o;
}

TRetireValuesTimePeriods* TfrmPensionMonthlyValues::GetDisplayPeriods() const {
  if (!FRetireCalcs) return nullptr;
  TRetireSavingValues& values = FRetireCalcs->RetireValues();
  switch (ChosenDisplay()) {
    case rgdvAnnual: return &values.AnnualValues();
    case rgdvMonthly: return &values.MonthlyValues();
    case rgdvMonthlyAvgs: break;
  }
  return &values.MonthlyAvgs();
}

std::string TfrmPensionMonthlyValues::MoneyFormat() const {
  return FShowPennies->isChecked() ? "$,0.00;($,0.00)" : "$,0;($,0)";
}

QString TfrmPensionMonthlyValues::FooterText(int aColumn, double aSum) const {
  if (aColumn < 0 || aColumn >= static_cast<int>(FPlan.Columns.size())) return "N/A";
  const TRetireGridPlanColumn& c = FPlan.Columns[static_cast<size_t>(aColumn)];
  // The projection's own totals stand under the average months; years and
  // months show what the grid sums.
  if (c.HasFooterText && (ChosenDisplay() == rgdvMonthlyAvgs || c.AlwaysOverride))
    return QString::fromStdString(c.FooterText);
  const std::string format = MoneyFormat();
  return QString::fromStdString(FormatFloat(format.substr(0, format.find(';')), aSum));
}

void TfrmPensionMonthlyValues::DataChanged() {
  if (FDisplayActive) UpdateGridValues();
  else FDirty = true;
}

void TfrmPensionMonthlyValues::SetDisplayActive(bool aValue) {
  if (FLoading == 0 && FFirstTime) {
    if (FdmCalcs && FSetupPension) FdmCalcs->SetGridDisplayValues(FSetupPension->GridDisplayValues());
    FFirstTime = false;
  }
  if (!aValue) {
    FDisplayActive = false;
    FGridRetireData->SetActive(false);
    return;
  }
  if (FDirty) UpdateGridValues();
  FDisplayActive = true;
  FGridRetireData->SetActive(true);
  UpdateDisplay();
}

void TfrmPensionMonthlyValues::UpdateGridValues() {
  UpdateMonthlyIncomeGrid();
  FGridRetireData->DataChanged();
  FIncludeExcess->setEnabled(FRetireCalcs && FRetireCalcs->RetireValues().GetHasIgnoredIncome());
}

void TfrmPensionMonthlyValues::UpdateMonthlyIncomeGrid() {
  if (!FRetireCalcs) return;
  TRetireGridPlan plan = BuildRetireGridPlan(*FRetireCalcs, Options());
  const bool rebuild = GetRecreateColumns(FGridColumns, FCaptions, FNoDist, plan);
  FPlan = std::move(plan);
  if (rebuild) BuildView();
  FGridColumns.SetValues(GetDisplayPeriods());
  FGridColumns.Init1();
  FGridRetireData->DataChanged();
  FDirty = false;
}

void TfrmPensionMonthlyValues::BuildView() {
  delete FView;
  FModel.reset();
  FGridColumns.Clear();
  FCaptions.clear();
  FNoDist.clear();
  FView = new kui::GridView(this);
  FView->setObjectName("bndtblMonthlyValues");
  FView->setColumnSorting(false);
  FView->setColumnFiltering(IsDebugMode());
  FView->setGroupByBoxVisible(false);
  // The designed bands; "Client" and "Spouse" take the first names.
  std::map<std::vector<std::string>, kui::GridBand*> bands;
  kui::GridBand& root = FView->rootBand();
  for (const char* caption : {"", "Income Needed", "Incomes", "Totals"}) bands[{caption}] = root.addBand(caption);
  for (const char* caption : kIncomeBands) bands[{"Incomes", caption}] = bands[{"Incomes"}]->addBand(caption);
  bands[{"Incomes", "Client"}]->setCaption(QString::fromStdString(FPlan.ClientName));
  bands[{"Incomes", "Spouse"}]->setCaption(QString::fromStdString(FPlan.SpouseName));
  const TRetireGridPlanOptions options = Options();
  TRetireValuesTimePeriods* periods = GetDisplayPeriods();
  const std::string money = MoneyFormat();
  for (size_t i = 0; i < FPlan.Columns.size(); ++i) {
    const TRetireGridPlanColumn& planned = FPlan.Columns[i];
    kui::GridBand*& band = bands[planned.BandPath];
    if (!band) {
      std::vector<std::string> parent(planned.BandPath.begin(), planned.BandPath.end() - 1);
      kui::GridBand* above = bands[parent];
      band = (above ? above : &root)->addBand(QString::fromStdString(planned.BandPath.back()));
    }
    kui::GridColumn& c = FView->columns().add(QString("clm%1").arg(i), QString::fromStdString(planned.Caption));
    c.Item = static_cast<griddata::ItemHandle>(i);
    c.Sortable = false;
    c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    if (planned.Money) {
      c.Kind = kui::CellKind::Currency;
      c.DisplayFormat = planned.Kind == rgckActAltBalance ? ",0;(,0)" : money;
    } else if (planned.Kind == rgckPercentTaxed) {
      c.Kind = kui::CellKind::Percent;
      c.DisplayFormat = "0.00";
    } else if (planned.Kind == rgckDate) {
      c.Kind = kui::CellKind::Date;
    }
    if (planned.Footer) {
      kui::Summary sum;
      sum.Format = money.substr(0, money.find(';'));
      sum.TextFunc = [this, i](const kui::GridColumn&, double aSum) { return FooterText(static_cast<int>(i), aSum); };
      c.Footer = sum;
    }
    const TRetireGridColumnStyle style = planned.Style;
    c.Style = [this, style](const kui::GridCell&) { return StyleOf(style); };
    band->addColumn(c);
    FGridColumns.Adopt(MakeRetireGridValue(planned, *FRetireCalcs, options, periods, &c));
    FCaptions.push_back(planned.Caption);
    FNoDist.push_back(planned.NoDist);
  }
  FGridColumns.SetValues(periods);
  FModel = kui::GridModel::provider(*FGridRetireData, FView->columns());
  FView->setGridModel(FModel.get());
  AddDetailLevels();
  FGridLayout->addWidget(FView);
  FView->applyLayout();
  UpdateVisibleColumns();
  FView->bestFit();
  FMenuAttached = false;
  FView->viewport()->setMouseTracking(true);
  FView->viewport()->installEventFilter(this);
  if (QWidget* footerRow = FView->footer()) {
    footerRow->setMouseTracking(true);
    footerRow->installEventFilter(this);
  }
  FView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FView, &QWidget::customContextMenuRequested, this, [this](const QPoint& aPos) {
    if (FMenuAttached && FView) FMenu->popup(FView->viewport()->mapToGlobal(aPos));
  });
}

void TfrmPensionMonthlyValues::AddDetailLevels() {
  // A detail's grid is made when its row opens: it takes the money format of
  // that moment, so "Show Pennies" reaches details opened after it changed.
  FView->addDetailLevel("Budget Items", *FdsGridBudgetData, [this](kui::GridView& v) {
    const std::string money = MoneyFormat();
    kui::GridBand* band = v.rootBand().addBand("Budget Items");
    kui::GridColumn& category = TextColumn(v, "clmCategory", "Category", 0);
    category.Visible = false;
    category.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
      const auto index = VarToIntDef(aCell.Value, -1);
      if (index < 0 || index > 8) return std::nullopt;
      return QString(kBudgetCategories[index]);
    };
    band->addColumn(category);
    band->addColumn(TextColumn(v, "clmName", "Name", 1));
    band->addColumn(MoneyColumn(v, "clmValue", "Value", 2, money, false));
    band->addColumn(MoneyColumn(v, "clmImportant", "Important", 3, money, false));
    band->addColumn(MoneyColumn(v, "clmDiscretionary", "Discretionary", 4, money, false));
  }, 0);
  FView->addDetailLevel("Taxation by Account", *FdsActTaxes, [this](kui::GridView& v) {
    const std::string money = MoneyFormat();
    kui::GridColumn& bracket = TextColumn(v, "clmTaxBracket", "Tax Bracket", 0);
    bracket.Kind = kui::CellKind::Percent;
    v.rootBand().addColumn(bracket);
    v.rootBand().addColumn(TextColumn(v, "clmAccount", "Account", 1));
    const char* names[] = {"Pre-Tax Income", "Taxes Paid", "After-Tax Income"};
    for (int i = 0; i < 3; ++i) {
      kui::GridColumn& c = MoneyColumn(v, QString("clmActTax%1").arg(i), names[i], 2 + i, money, true);
      c.GroupFooter = c.Footer;
      v.rootBand().addColumn(c);
    }
    v.setFooterVisible(true);
  });
  FView->addDetailLevel("Income Needed Tax Brackets", *FdsTaxBrackets, [this](kui::GridView& v) {
    const std::string money = MoneyFormat();
    kui::GridBand* bracket = v.rootBand().addBand("Bracket");
    kui::GridBand* taxation = v.rootBand().addBand("Taxation");
    kui::GridColumn& type = TextColumn(v, "clmTypeID", "Type", 0);
    type.Visible = false;
    bracket->addColumn(type);
    bracket->addColumn(TextColumn(v, "clmType", "Type", 1));
    bracket->addColumn(MoneyColumn(v, "clmLow", "Low", 2, money, false));
    bracket->addColumn(MoneyColumn(v, "clmHigh", "High", 3, money, false));
    kui::GridColumn& rate = TextColumn(v, "clmRate", "Rate", 4);
    rate.Kind = kui::CellKind::Percent;
    bracket->addColumn(rate);
    taxation->addColumn(MoneyColumn(v, "clmPreTax", "Pre-Tax", 5, money, true));
    taxation->addColumn(MoneyColumn(v, "clmTaxesPaid", "Taxes Paid", 6, money, true));
    taxation->addColumn(MoneyColumn(v, "clmAfterTax", "After-Tax", 7, money, true));
    v.setFooterVisible(true);
  });
  FView->addDetailLevel("Transfers", *FdsActTransfers, [this](kui::GridView& v) {
    const std::string money = MoneyFormat();
    kui::GridColumn& date = TextColumn(v, "clmDate", "Date", 0);
    date.Kind = kui::CellKind::Date;
    v.rootBand().addColumn(date);
    v.rootBand().addColumn(TextColumn(v, "clmDescription", "Description", 1));
    v.rootBand().addColumn(MoneyColumn(v, "clmAmount", "Value", 2, money, false));
  });
}

void TfrmPensionMonthlyValues::UpdateVisibleColumns() {
  if (!FView) return;
  int mode = rgcmIncomeAndBalances;
  for (int m = 0; m < 3; ++m)
    if (FColumnMode[m]->isChecked()) mode = m;
  FView->setAutoBandVisibility(false);
  for (size_t i = 0; i < FPlan.Columns.size(); ++i) {
    const TRetireGridPlanColumn& c = FPlan.Columns[i];
    const bool header = FGridColumns[static_cast<int>(i)]->IsHeader();
    FView->columns()[static_cast<int>(i)].Visible =
        header || RetireGridColumnVisible(c, static_cast<TRetireGridColumnMode>(mode), FTotalIncome->isChecked());
  }
  FView->setAutoBandVisibility(true);
  FView->updateBandVisibility();
}

void TfrmPensionMonthlyValues::UpdateDetailLevels() {
  if (!FView || !FRetireCalcs) return;
  const TRetireTaxMethod method = FRetireCalcs->Settings().TaxMethod();
  const bool budget = FRetireCalcs->RetireValues().IncomeMethod() == ritnmBudget;
  const bool byAccount = method == rtmTaxWise;
  const bool brackets = method == rtmTaxWise && ChosenDisplay() != rgdvMonthly;
  const std::pair<const char*, bool> levels[] = {{"Budget Items", budget},
                                                 {"Taxation by Account", byAccount},
                                                 {"Income Needed Tax Brackets", brackets},
                                                 {"Transfers", FPlan.ShowTransfers}};
  for (const auto& [caption, visible] : levels)
    if (kui::GridLevel* level = FView->detailLevel(caption)) FView->setDetailLevelVisible(*level, visible);
  FMenuAttached = budget || byAccount || brackets;
  FView->setDetailTabsVisible(int(budget) + int(byAccount) + int(brackets) >= 2);
}

QMenu* TfrmPensionMonthlyValues::PopupMenu() const { return FMenuAttached ? FMenu : nullptr; }

void TfrmPensionMonthlyValues::ApplyShowPennies() {
  if (!FView) return;
  const std::string money = MoneyFormat();
  const std::string footer = money.substr(0, money.find(';'));
  for (size_t i = 0; i < FPlan.Columns.size(); ++i) {
    kui::GridColumn& c = FView->columns()[static_cast<int>(i)];
    if (FPlan.Columns[i].Money && FPlan.Columns[i].Kind != rgckActAltBalance) c.DisplayFormat = money;
    if (c.Footer) c.Footer->Format = footer;
  }
  // The details already open: their money columns, footers and group summaries.
  if (FView->openDetailCount() > 0)
    for (int r = 0; r < FView->gridModel()->recordCount(); ++r)
      for (kui::GridView* detail : FView->detailViews(r)) {
        if (!detail) continue;
        for (int i = 0; i < detail->columns().count(); ++i) {
          kui::GridColumn& c = detail->columns()[i];
          if (c.Kind != kui::CellKind::Currency) continue;
          c.DisplayFormat = money;
          if (c.Footer) c.Footer->Format = footer;
          if (c.GroupFooter) c.GroupFooter->Format = footer;
        }
        detail->applyLayout();
        detail->viewport()->update();
      }
  FView->applyLayout();
  FView->bestFit();
  FView->viewport()->update();
}

void TfrmPensionMonthlyValues::UpdateDisplay() {
  ++FLoading;
  const TRetireTaxMethod method = FRetireCalcs ? FRetireCalcs->Settings().TaxMethod() : rtmNone;
  FWarning->setVisible(ChosenDisplay() == rgdvMonthly);
  if (auto* group = FConfig->findChild<QGroupBox*>("lgIncomeType")) group->setVisible(method != rtmNone);
  FFooterFont->setEnabled(FShowFooter->isChecked());
  FFooterOffset->setEnabled(FShowFooter->isChecked() && FFooterFont->currentIndex() != rgffNormal);
  FFooterBold->setEnabled(FFooterOffset->isEnabled());
  FPercentTaxed->setVisible(method != rtmNone);
  TRetireValuesTimePeriods* periods = GetDisplayPeriods();
  const bool changed = periods != FGridColumns.Values();
  const TRetireIncomeTaxType taxType = Options().TaxType;
  FGridColumns.SetTaxType(taxType);
  FGridRetireData->SetTaxType(taxType);
  FGridRetireData->SetIncomeTypes(gaitIncomeAndTx);
  if (changed) FGridRetireData->SetColumnData(periods);
  if (FView) {
    FView->setFooterVisible(FShowFooter->isChecked());
    ApplyFooterFont(FFooterFont->currentIndex() == rgffAlwaysDifferent);
    UpdateDetailLevels();
    ApplyShowPennies();
    if (changed) FView->refreshDetailExpanders();
  }
  --FLoading;
}

TRetireGridSettings TfrmPensionMonthlyValues::CurrentSettings() const {
  TRetireGridSettings s = FSettings;
  s.ShowPennies = FShowPennies->isChecked();
  s.ShowFooterRow = FShowFooter->isChecked();
  s.FooterFontOption = FFooterFont->currentIndex();
  s.FooterFontOffset = FFooterOffset->value();
  s.FooterFontBold = FFooterBold->isChecked();
  return s;
}

void TfrmPensionMonthlyValues::SaveGridSettings() {
  if (FSettingsIni && FSetupPension) CurrentSettings().Save(*FSettingsIni, *FSetupPension, false);
}

void TfrmPensionMonthlyValues::ApplyFooterFont(bool aDifferent) {
  if (!FView || !FView->footer()) return;
  const QFont grid = FView->font();
  const TRetireGridFooterFontLook look =
      RetireGridFooterFont(grid.pointSize(), grid.bold(), CurrentSettings(), aDifferent);
  QFont font = grid;
  font.setPointSize(look.PointSize);
  font.setBold(look.Bold);
  if (FView->footer()->font() != font) {
    FView->footer()->setFont(font);
    FView->footer()->updateGeometry();
  }
}

bool TfrmPensionMonthlyValues::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (FView && aEvent->type() == QEvent::MouseMove && FShowFooter->isChecked() &&
      FFooterFont->currentIndex() == rgffChangeOnMouseOver) {
    const bool overFooter =
        aWatched == FView->footer() &&
        FView->footer()->columnAt(static_cast<QMouseEvent*>(aEvent)->position().toPoint()) >= 0;
    ApplyFooterFont(overFooter);
  } else if (FView && aEvent->type() == QEvent::Leave && aWatched == FView->footer() &&
             FFooterFont->currentIndex() == rgffChangeOnMouseOver) {
    ApplyFooterFont(false);
  }
  return TKIVUBaseForm::eventFilter(aWatched, aEvent);
}

const kui::TGridStyle* TfrmPensionMonthlyValues::StyleOf(TRetireGridColumnStyle aStyle) const {
  return FStyleAssigned[aStyle] ? &FStyles[aStyle] : nullptr;
}

void TfrmPensionMonthlyValues::ApplyColumnHighlights() {
  FStyles = {};
  FStyleAssigned = {};
  if (FSetupPension) {
    TPensionGridConfig& grid = FSetupPension->Grid();
    grid.SetUseColors(FHighlight->isChecked());
    if (grid.UseColors()) {
      // Identifier 0 is "None": no colour (the palette keeps black there).
      auto set = [this](TRetireGridColumnStyle aStyle, int aColorID, bool aBold) {
        kui::TGridStyle& style = FStyles[aStyle];
        const TColor color = aColorID > 0 ? HighlightColorByID(aColorID) : clNone;
        if (color != clNone) {
          style.Color = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
          FStyleAssigned[aStyle] = true;
        }
        if (aBold) {
          style.Font = FView ? FView->font() : font();
          style.Font.setBold(true);
          style.FontAssigned = true;
          FStyleAssigned[aStyle] = true;
        }
      };
      set(rgcsRowHeader, grid.RowHeaderColorID(), false);
      set(rgcsNeed, grid.NeedColorID(), false);
      set(rgcsFixedIncome, grid.IncomeColorID(), false);
      set(rgcsTotalIncome, grid.IncomeColorID(), grid.BoldTotalIncome());
      set(rgcsBalance, grid.BalanceColorID(), false);
      set(rgcsShortfall, grid.ShortfallColorID(), grid.BoldShortfall());
    }
  }
  if (FView) FView->viewport()->update();
}

void TfrmPensionMonthlyValues::FillSpecialExpenseChoices() {
  ++FLoading;
  const int current = FSpecialExpenses->currentIndex() >= 0 ? FSpecialExpenses->currentData().toInt()
                      : FSetupPension                       ? FSetupPension->ShowSpecialExpenses()
                                                            : sseInIneed;
  const bool dollar = FRetireCalcs && FRetireCalcs->RetireValues().IncomeModels().UseDollarModel();
  const TSpecialExpenseChoices choices = UpdateSpecialExpenseChoices(FNeedInOneColumn->isChecked(), dollar, current);
  FSpecialExpenses->clear();
  for (const auto& [caption, value] : choices.Entries) FSpecialExpenses->addItem(QString::fromStdString(caption), value);
  FSpecialExpenses->setCurrentIndex(FSpecialExpenses->findData(choices.Value));
  if (FSetupPension) FSetupPension->SetShowSpecialExpenses(static_cast<TShowSpecialExpenses>(choices.Value));
  --FLoading;
}

void TfrmPensionMonthlyValues::RowHeaderOptionChanged() {
  if (FLoading > 0) return;
  if (FSetupPension) {
    FSetupPension->SetRetireYearsGridShowDate(FShowDate->isChecked());
    for (int a = 0; a < 4; ++a)
      if (FAge[a]->isChecked())
        FSetupPension->SetRetireYearsGridAgeOption(static_cast<TRetireYearsGridRowHeaderAgeConfig>(a));
    FSetupPension->SetShowIncomeInOneColumn(FNeedInOneColumn->isChecked());
    if (FSpecialExpenses->currentIndex() >= 0)
      FSetupPension->SetShowSpecialExpenses(static_cast<TShowSpecialExpenses>(FSpecialExpenses->currentData().toInt()));
  }
  FillSpecialExpenseChoices();
  UpdateDisplay();
  UpdateGridValues();
}

}  // namespace kivu
