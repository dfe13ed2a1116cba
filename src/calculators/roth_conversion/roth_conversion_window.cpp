#include "calculators/roth_conversion/roth_conversion_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calculators/roth_conversion/model/roth_analysis_calc.h"
#include "calculators/roth_conversion/model/roth_conversion_record.h"
#include "calculators/roth_conversion/model/roth_conversion_setup.h"
#include "calculators/roth_conversion/model/roth_report_data.h"
#include "calculators/roth_conversion/roth_result_pages.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "gap_core/settings/default_setup.h"
#include "model/tax/federal_tax_tables.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "settings/config.h"
#include "shared/cmdline.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/calculator_body.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/editors.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/track_bar.h"

namespace kivu {

namespace {

// The client's birth date: the program's range relative to today.
TDateTime ClientDOBMin() { return EncodeDate(YearOf(Date()) - 106, 1, 1); }
TDateTime ClientDOBMax() { return EncodeDate(YearOf(Date()) - 17, 1, 1); }

QFormLayout* FormOf(QGroupBox* aGroup) { return static_cast<QFormLayout*>(aGroup->layout()); }

QGroupBox* Group(QWidget* aParent, QVBoxLayout* aInto, const char* aCaption) {
  auto* group = new QGroupBox(QString::fromUtf8(aCaption), aParent);
  auto* form = new QFormLayout;
  group->setLayout(form);
  aInto->addWidget(group);
  return group;
}

double SpinValue(const kui::SpinEdit* aEdit, double aDefault = 0) { return aEdit->Value().value_or(aDefault); }
Currency MoneyValue(const kui::CurrencyEdit* aEdit) { return aEdit->Value().value_or(Currency()); }

double NewClientRaises() {
  if (TConfig* config = GetConfig())
    if (const auto* defaults = config->Get<TDefaultSetup>(TDefaultSetup::SectionName)) return defaults->Raises();
  return 3.0;
}

QIcon PngIcon(const char* aName) {
  QPixmap picture;
  kui::LoadPNGResource(picture, QString::fromLatin1(aName));
  return QIcon(picture);
}

}  // namespace

const TCalculateFormClass& TfrmCalcRothConversion::Class() {
  static const TCalculateFormClassOf<TfrmCalcRothConversion> cls("TfrmCalcRothConversion");
  return cls;
}

TfrmCalcRothConversion::TfrmCalcRothConversion(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner),
      FCalc(std::make_unique<TRothAnlaysisCalc>()),
      FData(std::make_unique<TRothConversionData>()),
      FConfig(RothConversionSetup()) {
  setWindowTitle(QStringLiteral("Roth Conversion"));
  setProperty("helpContext", kHelpContext);
  FReport = std::make_unique<TdmRothCalcs>(*FCalc, FConfig);
  // One recalculation after the last of a burst of changes; a timer of a
  // closed window is freed with it and never fires.
  FRecalcTimer = new kui::Timer(this, kRecalcDelayMs, false);
  FRecalcTimer->OnTimer = [this] {
    FRecalcTimer->SetEnabled(false);
    Recalculate();
  };
  FTrackTimer = new kui::Timer(this, kTrackBarDelayMs, false);
  FTrackTimer->OnTimer = [this] {
    FTrackTimer->SetEnabled(false);
    MarkChanged();
  };

  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  const kui::CalculatorBody made = kui::MakeCalculatorBody(*this, [this](QWidget* aInputs) { BuildInputs(aInputs); });
  QWidget* body = made.Body;
  QHBoxLayout* row = made.Row;
  QScrollArea* scroll = made.Scroll;
  QWidget* inputs = made.Inputs;
  // Wide enough for the editors beside their captions; long check box
  // texts may scroll.
  scroll->setMinimumWidth(std::min(inputs->sizeHint().width(), 440) + scroll->verticalScrollBar()->sizeHint().width());
  FInputArea = scroll;
  row->addWidget(scroll, 0);
  auto* results = new QWidget(body);
  auto* rv = new QVBoxLayout(results);
  FFullViewButton = new QToolButton(results);
  FFullViewButton->setObjectName(QStringLiteral("btnFullView"));
  FFullViewButton->setIcon(PngIcon("WINDOW_FULL_28"));
  FFullViewButton->setToolTip(QStringLiteral("Full Screen"));
  connect(FFullViewButton, &QToolButton::clicked, this, [this] { SetFullView(!FFullView); });
  rv->addWidget(FFullViewButton, 0, Qt::AlignRight);
  FErrorGroup = new QGroupBox(QStringLiteral("Data Entry Error"), results);
  auto* ev = new QVBoxLayout(FErrorGroup);
  FErrorText = new QLabel(FErrorGroup);
  FErrorText->setWordWrap(true);
  ev->addWidget(FErrorText);
  rv->addWidget(FErrorGroup);
  FErrorGroup->hide();
  FTabs = new QTabWidget(results);
  FTabs->setObjectName(QStringLiteral("pgcResults"));
  FPages = new TRothResultPages(*FTabs, *FCalc, FConfig);
  connect(FTabs, &QTabWidget::currentChanged, this, [this](int aIndex) {
    if (aIndex == 1) FPages->RefreshStoryboard(FullyConverted());
  });
  rv->addWidget(FTabs, 1);
  row->addWidget(results, 5);

  FDockSite = new kui::DockSite(this, QStringLiteral("dstRothConversion"));
  auto* main = new QVBoxLayout(&FDockSite->mainPanel());
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(body);
  FDockSite->setAutoHideTiming(500, 0, 0);
  FOptionsPanel = FDockSite->createSidePanel(QStringLiteral("dpnlCalcOptions"), QStringLiteral("Calc Options && Config"));
  BuildOptions(FOptionsPanel->content());
  connect(FOptionsPanel, &kui::DockPanel::activated, this, [this] {
    SyncOptions();
    FOptionsPanel->setPanelSize(FOptionsPanel->content()->sizeHint().width());
  });
  FDockSite->setHideImmediately(true);
  FOptionsPanel->SetAutoHide(true);
  FDockSite->setHideImmediately(false);
  layout->addWidget(FDockSite, 1);
  FPrintAvailable = true;
  SyncOptions();
  FLoading = 0;
  UpdateControls();
}

TfrmCalcRothConversion::~TfrmCalcRothConversion() {
  // Nothing recalculates once the window goes.
  FRecalcTimer->SetEnabled(false);
  FTrackTimer->SetEnabled(false);
  delete FPages;
}

// ---- editors ----

kui::CurrencyEdit* TfrmCalcRothConversion::Money(QGroupBox* aGroup, const char* aCaption, double aMax) {
  auto* e = new kui::CurrencyEdit(aGroup);
  e->Properties().MinValue = Currency(0);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = "$,0;($,0)";
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), e);
  connect(e, &kui::ValueEdit::exited, this, [this] { MarkChanged(); });
  return e;
}

kui::SpinEdit* TfrmCalcRothConversion::Number(QGroupBox* aGroup, const char* aCaption, double aMin, double aMax,
                                              const char* aFormat, bool aInteger) {
  auto* e = new kui::SpinEdit(aGroup);
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = aInteger;
  e->Properties().DisplayFormat = aFormat;
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), e);
  connect(e, &kui::ValueEdit::exited, this, [this] { MarkChanged(); });
  return e;
}

TfrmCalcRothConversion::TTrackPair TfrmCalcRothConversion::Bracket(QGroupBox* aGroup, const char* aCaption, int aMax,
                                                                   const char* aFormat) {
  auto* line = new QWidget(aGroup);
  auto* h = new QHBoxLayout(line);
  h->setContentsMargins(0, 0, 0, 0);
  auto* bar = new kui::TrackBar(Qt::Horizontal, line);
  bar->setRange(0, aMax);
  bar->setMinimumWidth(90);
  auto* edit = new kui::SpinEdit(line);
  edit->setMaximumWidth(80);
  edit->setMinimumWidth(60);
  edit->Properties().MinValue = 0;
  edit->Properties().MaxValue = aMax;
  edit->Properties().DisplayFormat = aFormat;
  h->addWidget(bar, 1);
  h->addWidget(edit);
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), line);
  // The bar and its edit show one value; a moved bar recalculates once it
  // rests, an edited value moves the bar at once.
  connect(bar, &QSlider::valueChanged, this, [this, bar, edit](int aPosition) {
    if (std::fabs(SpinValue(edit) - aPosition) >= 0.01) edit->SetValue(static_cast<double>(aPosition));
    (void)bar;
    if (FLoading) return;
    FTrackTimer->SetEnabled(false);
    FTrackTimer->SetEnabled(true);
  });
  connect(edit, &kui::ValueEdit::exited, this, [this, bar, edit] {
    const int position = static_cast<int>(std::lround(SpinValue(edit)));
    if (bar->value() != position) {
      ++FLoading;
      bar->setValue(position);
      --FLoading;
    }
    MarkChanged();
  });
  return {bar, edit};
}

QCheckBox* TfrmCalcRothConversion::Check(QGroupBox* aGroup, const char* aCaption) {
  // The long captions wrap beside their box instead of widening the inputs.
  auto* line = new QWidget(aGroup);
  auto* h = new QHBoxLayout(line);
  h->setContentsMargins(0, 0, 0, 0);
  auto* c = new QCheckBox(line);
  c->setAccessibleName(QString::fromUtf8(aCaption));
  auto* caption = new QLabel(QString::fromUtf8(aCaption), line);
  caption->setWordWrap(true);
  h->addWidget(c, 0, Qt::AlignTop);
  h->addWidget(caption, 1);
  FormOf(aGroup)->addRow(line);
  connect(c, &QCheckBox::toggled, this, [this] {
    if (FLoading) return;
    UpdateControls();
    MarkChanged();
  });
  return c;
}

QComboBox* TfrmCalcRothConversion::Choice(QGroupBox* aGroup, const char* aCaption) {
  auto* list = new QComboBox(aGroup);
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), list);
  connect(list, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading) return;
    UpdateControls();
    MarkChanged();
  });
  return list;
}

void TfrmCalcRothConversion::BuildInputs(QWidget* aPanel) {
  auto* v = new QVBoxLayout(aPanel);
  QGroupBox* personal = Group(aPanel, v, "Personal");
  FDOB = new kui::DateEdit(personal);
  FDOB->Properties().MinDate = ClientDOBMin();
  FDOB->Properties().MaxDate = ClientDOBMax();
  FormOf(personal)->addRow(QStringLiteral("Client's Date of Birth"), FDOB);
  connect(FDOB, &kui::ValueEdit::exited, this, [this] {
    if (FLoading) return;
    // The birth date belongs to the client: it goes into the client's row.
    TDBDataSet& client = GetMasterDM().dsqClient();
    const TDataSetField& field = client.FieldByName("DOB");
    if (auto value = FDOB->Value())
      if (field.IsNull() || std::fabs(field.AsDateTime() - *value) > 0.0001) {
        if (client.State() == dsBrowse) client.Edit();
        client.FieldByName("DOB").SetAsDateTime(*value);
      }
    MarkChanged();
  });

  QGroupBox* account = Group(aPanel, v, "Account Information");
  FActValue = Money(account, "Amount for Roth Conversion", 9999999);
  FNonDeduct = Money(account, "Non-Deductible IRA balance", 9999999);
  FGrowthYears = Number(account, "Number of Years Until Distribution", 1, 99, "", true);
  connect(FGrowthYears, &kui::ValueEdit::valueChanged, this, [this] { MarkChanged(); });
  FRothBonus = Number(account, "Single Premium Conversion Bonus", 0, 50, "0.0%");
  FTimePeriod = Choice(account, "Conversion Time Period");
  for (int i = 0; i < 3; ++i) FTimePeriod->addItem(QString::fromUtf8(RothConversionTimePeriodCaptions()[i]), i);
  FConvertYears = Number(account, "Number of Years to Convert", 1, 99, "", true);
  FAnnualAmount = Money(account, "Annual Amount to Convert", 999999);

  QGroupBox* taxes = Group(aPanel, v, "Federal and State Marginal Tax Bracket");
  FTaxesPaidBy = Choice(taxes, "Taxes Paid By");
  for (int i = 0; i < 2; ++i) FTaxesPaidBy->addItem(QString::fromUtf8(RothConversionTaxesPaidByCaptions()[i]), i);
  FNoPenalty =
      Check(taxes, "Account Owner is at Least 59\u00bd at Conversion and is not Subject to a 10% Penalty.");
  FAGIKnown = Check(taxes, "Client's Federal Adjusted Gross Income (AGI) for Tax Year is Known");
  FFedTaxTbl = Choice(taxes, "Federal Tax Table");
  TBaseFederalTaxTableModelClasses tables;
  tables.Assign(FederalTaxTableModelClasses());
  tables.SortOldestToYoungest();
  for (int i = 0; i < tables.Count(); ++i)
    FFedTaxTbl->addItem(QString::fromStdString(tables.Items(i)->Descrip()), tables.Items(i)->ID());
  FAGI = Money(taxes, "Current Calendar Years Adjusted Gross Income (AGI)", 9999999);
  FAGI->setToolTip(QStringLiteral("The federal tax is figured on the AGI less the tax table's standard deduction."));
  FAGICOLA = Number(taxes, "Annual Increase in AGI", 0, 12, ",0.##%;(,0.##%)");
  FTaxTableCOLA = Number(taxes, "Annual Increase in Tax Table", 0, 99, ",0.##%;(,0.##%)");
  const TTrackPair state = Bracket(taxes, "Marginal State Tax Bracket", 45, ",0%;(,0%)");
  FStateBar = state.Bar;
  FStateEdit = state.Edit;
  const TTrackPair conversion = Bracket(taxes, "Federal and State Tax Bracket for Conversion", 90, "0%");
  FConversionBar = conversion.Bar;
  FConversionEdit = conversion.Edit;
  const TTrackPair payout = Bracket(taxes, "Marginal Federal and State Tax Bracket for Distribution", 90, "0%;(0%)");
  FPayoutBar = payout.Bar;
  FPayoutEdit = payout.Edit;

  QGroupBox* rates = Group(aPanel, v, "Rates of Return");
  FIRAROR = Number(rates, "Qualified Plan Rate of Return", 0, 12, "0.00%");
  FRothROR = Number(rates, "Roth IRA Rate of Return", 0, 12, "0.00%;(0.00%)");
  FAfterTaxROR = Number(rates, "Non-Qualified After-Tax Rate of Return", 0, 12, "0.00%;(0.00%)");
  FInputGroups = {personal, account, taxes, rates};
  v->addStretch();
}

void TfrmCalcRothConversion::BuildOptions(QWidget* aPanel) {
  auto* v = new QVBoxLayout(aPanel);
  auto* grid = new QGroupBox(QStringLiteral("Grid Config"), aPanel);
  auto* gv = new QVBoxLayout(grid);
  gv->addWidget(new QLabel(QStringLiteral("Grid Values"), grid));
  FAnnualValues = new QRadioButton(QStringLiteral("Annual Values"), grid);
  FMonthlyValues = new QRadioButton(QStringLiteral("Monthly Values"), grid);
  FShowFooters = new QCheckBox(QStringLiteral("Show Footers"), grid);
  FShowPennies = new QCheckBox(QStringLiteral("Show Pennies"), grid);
  for (QWidget* w : std::initializer_list<QWidget*>{FAnnualValues, FMonthlyValues, FShowFooters, FShowPennies})
    gv->addWidget(w);
  FAnnualValues->setChecked(true);
  FShowFooters->setChecked(true);
  FShowPennies->setVisible(IsDebugMode());
  FExportGrid = new QPushButton(QStringLiteral("Export Grid"), grid);
  FExportGrid->setObjectName(QStringLiteral("btnExportGrid"));
  FExportGrid->setVisible(IsDebugMode());
  gv->addWidget(FExportGrid);
  connect(FExportGrid, &QPushButton::clicked, this, [this] { FPages->ExportGrid(); });
  FCopyGrid = new QPushButton(QStringLiteral("Copy Grid to Clipboard"), grid);
  FCopyGrid->setObjectName(QStringLiteral("btnCopyGrid"));
  FCopyGrid->setVisible(IsDebugMode());
  gv->addWidget(FCopyGrid);
  connect(FCopyGrid, &QPushButton::clicked, this, [this] { FPages->CopyOverviewToClipboard(); });
  auto gridOptions = [this] {
    FPages->SetGridOptions(FMonthlyValues->isChecked(), FShowFooters->isChecked(), FShowPennies->isChecked());
  };
  connect(FMonthlyValues, &QRadioButton::toggled, this, gridOptions);
  connect(FShowFooters, &QCheckBox::toggled, this, gridOptions);
  connect(FShowPennies, &QCheckBox::toggled, this, gridOptions);
  v->addWidget(grid);

  auto* calc = new QGroupBox(QStringLiteral("Calculation Options"), aPanel);
  auto* cv = new QVBoxLayout(calc);
  FOptTaxesPaidBy = new QCheckBox(QStringLiteral("Allow Taxes to be Paid IRA Conversion"), calc);
  FOptBonus = new QCheckBox(QStringLiteral("Show Roth Conversion Bonus"), calc);
  FOptAGI = new QCheckBox(QStringLiteral("Allow Federal Taxation using AGI"), calc);
  for (QCheckBox* c : {FOptTaxesPaidBy, FOptBonus, FOptAGI}) cv->addWidget(c);
  v->addWidget(calc);
  auto* story = new QGroupBox(QStringLiteral("Story Board Config"), aPanel);
  auto* sv = new QVBoxLayout(story);
  FOptMoneyBag = new QCheckBox(QStringLiteral("Use Money Bag Icons"), story);
  sv->addWidget(FOptMoneyBag);
  v->addWidget(story);
  v->addStretch();
  for (QCheckBox* c : {FOptTaxesPaidBy, FOptBonus, FOptAGI, FOptMoneyBag})
    connect(c, &QCheckBox::toggled, this, [this] { OptionsChanged(); });
}

void TfrmCalcRothConversion::SyncOptions() {
  ++FLoading;
  FOptTaxesPaidBy->setChecked(FConfig.ShowTaxesPaidBy);
  FOptBonus->setChecked(FConfig.ShowConvertBonus);
  FOptAGI->setChecked(FConfig.AllowFedAGITaxation);
  FOptMoneyBag->setChecked(FConfig.StoryBoardUseMoneyBagIcon);
  --FLoading;
}

void TfrmCalcRothConversion::OptionsChanged() {
  if (FLoading) return;
  if (FConfig.ShowTaxesPaidBy == FOptTaxesPaidBy->isChecked() && FConfig.ShowConvertBonus == FOptBonus->isChecked() &&
      FConfig.AllowFedAGITaxation == FOptAGI->isChecked() &&
      FConfig.StoryBoardUseMoneyBagIcon == FOptMoneyBag->isChecked())
    return;
  FConfig.ShowTaxesPaidBy = FOptTaxesPaidBy->isChecked();
  FConfig.ShowConvertBonus = FOptBonus->isChecked();
  FConfig.AllowFedAGITaxation = FOptAGI->isChecked();
  FConfig.StoryBoardUseMoneyBagIcon = FOptMoneyBag->isChecked();
  UpdateControls();
  Recalculate();
}

void TfrmCalcRothConversion::ShowRow(QWidget* aField, bool aVisible) {
  for (QGroupBox* group : FInputGroups)
    if (FormOf(group)->indexOf(aField) >= 0) {
      FormOf(group)->setRowVisible(aField, aVisible);
      return;
    }
  // A track bar's row holds the line around it.
  if (QWidget* line = aField->parentWidget())
    for (QGroupBox* group : FInputGroups)
      if (FormOf(group)->indexOf(line) >= 0) FormOf(group)->setRowVisible(line, aVisible);
}

int TfrmCalcRothConversion::EffectiveTaxesPaidBy() const {
  if (!FConfig.ShowTaxesPaidBy) return rctpbNonQualified;
  return FTaxesPaidBy->currentIndex() < 0 ? 0 : FTaxesPaidBy->currentData().toInt();
}

int TfrmCalcRothConversion::EffectiveTaxMethod() const {
  return FConfig.AllowFedAGITaxation && FAGIKnown->isChecked() ? ratmAGI : ratmAvgTaxRate;
}

void TfrmCalcRothConversion::UpdateControls() {
  ShowRow(FRothBonus, FConfig.ShowConvertBonus);
  ShowRow(FTaxesPaidBy, FConfig.ShowTaxesPaidBy);
  const int period = FTimePeriod->currentIndex() < 0 ? 0 : FTimePeriod->currentData().toInt();
  ShowRow(FConvertYears, period == rctpNumYears);
  ShowRow(FAnnualAmount, period == rctpAnnualAmt);
  ShowRow(FAGIKnown, FConfig.AllowFedAGITaxation);
  const bool agi = EffectiveTaxMethod() == ratmAGI;
  for (QWidget* w : std::initializer_list<QWidget*>{FStateBar, FFedTaxTbl, FAGI, FAGICOLA, FTaxTableCOLA})
    ShowRow(w, agi);
  ShowRow(FConversionBar, !agi);
  const bool nonQualified = EffectiveTaxesPaidBy() == rctpbNonQualified;
  ShowRow(FAfterTaxROR, nonQualified);
  ShowRow(FNoPenalty, !nonQualified);
}

// ---- the record ----

void TfrmCalcRothConversion::LoadClient(bool& aContinue) {
  const int defaultTable = FFedTaxTbl->count() > 0 ? FFedTaxTbl->itemData(0).toInt() : 0;
  TRothConversionValues values;
  try {
    values = TRothConversionValues::FromText(FData->LoadData(), defaultTable, NewClientRaises());
  } catch (const EKIVUException& e) {
    // A record too large to read: its message, and the window does not
    // open, so the stored row stays as it is.
    kui::ShowMessage(e.what());
    aContinue = false;
    return;
  }
  LoadValues(values);
  Activate();
  Recalculate();
  aContinue = true;
}

void TfrmCalcRothConversion::LoadValues(const TRothConversionValues& aValues) {
  ++FLoading;
  FPages->SetLoading(true);
  FActValue->SetValue(aValues.ActValue);
  FNonDeduct->SetValue(aValues.NonDeduct);
  FGrowthYears->SetValue(static_cast<double>(aValues.GrowthYears));
  FRothBonus->SetValue(aValues.RothBonus);
  FTimePeriod->setCurrentIndex(std::max(0, FTimePeriod->findData(aValues.Method)));
  FConvertYears->SetValue(static_cast<double>(aValues.NumYears));
  FAnnualAmount->SetValue(aValues.AnnualAmount);
  FIRAROR->SetValue(aValues.IRAROR);
  FRothROR->SetValue(aValues.RothROR);
  FAfterTaxROR->SetValue(aValues.NonQualifedROR);
  FTaxesPaidBy->setCurrentIndex(std::max(0, FTaxesPaidBy->findData(aValues.PayTaxWithDist)));
  FNoPenalty->setChecked(aValues.NoPenalty);
  FAGIKnown->setChecked(aValues.KnownAGI);
  FFedTaxTbl->setCurrentIndex(std::max(0, FFedTaxTbl->findData(aValues.FedTaxTableID)));
  FTaxTableCOLA->SetValue(aValues.TierCOLA);
  FAGI->SetValue(Currency(aValues.AGI));
  FAGICOLA->SetValue(aValues.AGICOLA);
  FStateBar->setValue(aValues.StateTaxBracket);
  FStateEdit->SetValue(static_cast<double>(aValues.StateTaxBracket));
  FConversionBar->setValue(aValues.ConversionBracket);
  FConversionEdit->SetValue(static_cast<double>(aValues.ConversionBracket));
  FPayoutBar->setValue(aValues.PayoutTaxRate);
  FPayoutEdit->SetValue(static_cast<double>(aValues.PayoutTaxRate));
  FAnnualValues->setChecked(true);
  --FLoading;
  FPages->SetLoading(false);
  FDataChanged = false;
  FTabs->setCurrentIndex(0);
  UpdateControls();
}

TRothConversionValues TfrmCalcRothConversion::SaveValues() const {
  TRothConversionValues v;
  v.ActValue = MoneyValue(FActValue);
  v.NonDeduct = MoneyValue(FNonDeduct);
  v.GrowthYears = static_cast<int>(SpinValue(FGrowthYears, 30));
  v.RothBonus = SpinValue(FRothBonus);
  v.Method = FTimePeriod->currentIndex() < 0 ? 0 : FTimePeriod->currentData().toInt();
  v.NumYears = static_cast<int>(SpinValue(FConvertYears, 1));
  v.AnnualAmount = MoneyValue(FAnnualAmount);
  v.IRAROR = SpinValue(FIRAROR);
  v.RothROR = SpinValue(FRothROR);
  v.NonQualifedROR = SpinValue(FAfterTaxROR);
  v.PayTaxWithDist = FTaxesPaidBy->currentIndex() < 0 ? 0 : FTaxesPaidBy->currentData().toInt();
  v.NoPenalty = FNoPenalty->isChecked();
  v.KnownAGI = FAGIKnown->isChecked();
  v.FedTaxTableID = FFedTaxTbl->currentData().toInt();
  v.TierCOLA = SpinValue(FTaxTableCOLA);
  // The AGI is kept in whole dollars, the cents cut off.
  v.AGI = static_cast<int>(std::trunc(MoneyValue(FAGI).ToDouble()));
  v.AGICOLA = SpinValue(FAGICOLA);
  v.StateTaxBracket = FStateBar->value();
  v.ConversionBracket = FConversionBar->value();
  v.PayoutTaxRate = FPayoutBar->value();
  return v;
}

void TfrmCalcRothConversion::SaveClient() {
  TCalculateForm::SaveClient();
  FData->SaveData(SaveValues().ToText());
  FDataChanged = false;
}

// ---- recalculation ----

void TfrmCalcRothConversion::MarkChanged() {
  if (FLoading) return;
  FDataChanged = true;
  // Each change restarts the quiet period.
  FRecalcTimer->SetEnabled(false);
  FRecalcTimer->SetEnabled(true);
}

void TfrmCalcRothConversion::Recalculate() {
  if (FLoading) return;
  ++FRecalcCount;
  TRothAnlaysisCalc& c = *FCalc;
  if (!FDOB->Value()) {
    ++FLoading;
    FDOB->SetValue(EncodeDate(1980, 1, 1));
    --FLoading;
  }
  c.SetDOB(*FDOB->Value());
  TRothConversionValues values = SaveValues();
  values.StateTaxBracket = static_cast<int>(std::lround(SpinValue(FStateEdit)));
  values.ConversionBracket = static_cast<int>(std::lround(SpinValue(FConversionEdit)));
  values.PayoutTaxRate = static_cast<int>(std::lround(SpinValue(FPayoutEdit)));
  values.ApplyTo(c);
  c.AGI = MoneyValue(FAGI);
  c.ShowConvertBonus = FConfig.ShowConvertBonus;
  c.TaxesPaidBy = static_cast<TRothConversionTaxesPaidBy>(EffectiveTaxesPaidBy());
  c.TaxMethod = static_cast<TRothConversionTaxMethod>(EffectiveTaxMethod());
  c.Calculate();
  if (!c.Errors().empty()) {
    FErrorText->setText(QString::fromStdString(c.Errors().front()));
    FErrorGroup->show();
    FTabs->hide();
    return;
  }
  FErrorGroup->hide();
  FTabs->show();
  FPages->Refresh(FullyConverted());
}

bool TfrmCalcRothConversion::FullyConverted() const {
  const TRothAnalysisTimes& months = FCalc->Months();
  return months.Count() > 0 && months[months.Count() - 1]->Convert().IRABalance <= Currency(0);
}

void TfrmCalcRothConversion::Activate() {
  const TDateTime dob = std::floor(GetMasterDM().ClientDOB());
  if (dob <= 0) return;
  const std::optional<TDateTime> shown = FDOB->Value();
  if (shown && std::floor(*shown) == dob) return;
  ++FLoading;
  FDOB->SetValue(dob);
  --FLoading;
  Recalculate();
}

bool TfrmCalcRothConversion::event(QEvent* aEvent) {
  const QEvent::Type type = aEvent->type();
  if ((type == QEvent::Show || type == QEvent::ParentChange) && !property("rothActivationHooked").toBool()) {
    // The main window's MDI area tells its child when it comes to the top.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
      if (auto* host = qobject_cast<kui::MdiHost*>(w)) {
        connect(host, &kui::MdiHost::ChildActivated, this, [this](QWidget* aChild) {
          if (aChild == this) Activate();
        });
        setProperty("rothActivationHooked", true);
        break;
      }
  }
  return TCalculateForm::event(aEvent);
}

void TfrmCalcRothConversion::SetFullView(bool aValue) {
  FFullView = aValue;
  FInputArea->setVisible(!aValue);
  FFullViewButton->setIcon(PngIcon(aValue ? "WINDOW_MINIMIZE_28" : "WINDOW_FULL_28"));
  FPages->SetFullView(aValue);
}

// ---- printing ----

void TfrmCalcRothConversion::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(), ClassGetName());
}

TKIVUReportEnabled TfrmCalcRothConversion::GetEnableReport(const std::string& aReportType, const std::string&,
                                                           std::string&, std::vector<std::string>& aProperties) {
  if (!SameText(aReportType, ReportType())) return treFalse;
  bool storyboard = false;
  for (const std::string& property : aProperties) storyboard = storyboard || SameText(property, "Storyboard");
  return !storyboard || FullyConverted() ? treTrue : treFalse;
}

bool TfrmCalcRothConversion::PreparePrint() {
  FReport->PreparePrint();
  return true;
}

void TfrmCalcRothConversion::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  for (int g = 0; g < aRGL.Count(); ++g) {
    TKIVUReportGraphic& graphic = aRGL.Items(g);
    if (SameText(graphic.Name(), "RothConversion")) DrawChartToReportGraphic(FPages->Chart()->chart(), graphic);
    else if (SameText(graphic.Name(), "RothOverview")) FPages->DrawOverviewGraphic(graphic);
  }
}

void TfrmCalcRothConversion::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FReport->Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmCalcRothConversion::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "Roth Conversion");
}

void TfrmCalcRothConversion::SkinChanged() {
  TCalculateForm::SkinChanged();
  FPages->SkinChanged();
}

}  // namespace kivu
