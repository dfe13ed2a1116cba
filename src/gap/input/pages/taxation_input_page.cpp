#include "gap/input/pages/taxation_input_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/retire_tax_tables_setup.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_saving_values.h"
#include "gap/input/pages/page_fields.h"
#include "gap/input/pages/page_lists.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/tax/federal_tax_tables.h"
#include "model/tax/tax_table_models.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/percent_spin_box.h"
#include "ui/framework/track_bar.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/setup_pages/setup_retire_tax_tables.h"

namespace kivu {

namespace {

QDoubleSpinBox* Dollars(QWidget* aOwner, double aMax) {
  auto* e = new QDoubleSpinBox(aOwner);
  e->setRange(0, aMax);
  e->setDecimals(0);
  return e;
}

}  // namespace

const TFederalFrameClass& TframeFedTaxation::Class() {
  static const TFederalFrameClassOf<TframeFedTaxation> c("TframeFedTaxation");
  return c;
}

bool TframeFedTaxation::ClassPageAvailable(const TRetireCalcs* aRetireCalcs) {
  return aRetireCalcs && aRetireCalcs->Settings().TaxMethod() == rtmTaxWise;
}

TframeFedTaxation::TframeFedTaxation(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
    : TframeBaseAdvPension(aOwner, aRetireCalcs, aPenData), FPreviewData(std::make_unique<TTaxPreviewDataSource>()) {
  setProperty("helpContext", kHelpContext);
  setObjectName(QStringLiteral("frameFedTaxation"));
  BeginLoad();
  auto* page = new QVBoxLayout(this);
  auto group = [this, page](const char* aCaption) {
    auto* g = new QGroupBox(QString::fromUtf8(aCaption), this);
    page->addWidget(g);
    return new QFormLayout(g);
  };
  auto radio = [this](const char* aCaption, QButtonGroup* aGroup) {
    auto* b = new QRadioButton(QString::fromUtf8(aCaption), this);
    aGroup->addButton(b);
    connect(b, &QRadioButton::clicked, this, [this] { UserChanged(); });
    return b;
  };
  auto list = [this] {
    auto* l = new QComboBox(this);
    connect(l, &QComboBox::activated, this, [this] { UserChanged(); });
    return l;
  };
  auto editButton = [this](QComboBox* aList) {
    auto* b = new QToolButton(this);
    QPixmap icon;
    kui::LoadPNGResource(icon, QStringLiteral("EDIT_16"));
    b->setIcon(QIcon(icon));
    b->setToolTip(QStringLiteral("Edit"));
    connect(b, &QToolButton::clicked, this, [this, aList] { EditCustomTables(aList); });
    return b;
  };
  auto withButton = [this](QWidget* aEditor, QWidget* aButton) {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(aEditor, 1);
    row->addWidget(aButton);
    return box;
  };
  auto exitRefresh = [this](QDoubleSpinBox* aEditor) {
    // Acts when the editor leaves with a value the user changed.
    connect(aEditor, &QDoubleSpinBox::valueChanged, this, [this, aEditor] {
      if (!Loading()) aEditor->setProperty("modified", true);
    });
    connect(aEditor, &QDoubleSpinBox::editingFinished, this, [this, aEditor] {
      if (!aEditor->property("modified").toBool()) return;
      aEditor->setProperty("modified", false);
      UserChanged();
    });
  };

  QFormLayout* fed = group("Federal Taxation");
  auto* fedMethod = new QButtonGroup(this);
  FFedInternal = radio("Use Tax Table from Year", fedMethod);
  FFedCustom = radio("Use Custom Federal Tax Table", fedMethod);
  FFedModel = list();
  FFedCustomModel = list();
  FFedEdit = editButton(FFedCustomModel);
  FFedDeduct = Dollars(this, 999999);
  FCapGains = new kui::PercentSpinBox(this, 0, 90, 2);
  fed->addRow(FFedInternal, FFedModel);
  fed->addRow(FFedCustom, withButton(FFedCustomModel, FFedEdit));
  fed->addRow(QStringLiteral("Total Federal Deductions"), FFedDeduct);
  fed->addRow(QStringLiteral("Capital Gains Tax Bracket"), FCapGains);

  QFormLayout* state = group("State Taxation");
  auto* stateMethod = new QButtonGroup(this);
  FStateNone = radio("Do Not Consider State Taxation", stateMethod);
  FStateCustom = radio("Use Custom Tax Table", stateMethod);
  FStatePercent = radio("Use Flat Percent", stateMethod);
  FStateCustomModel = list();
  FStateEdit = editButton(FStateCustomModel);
  FStateRate = new kui::PercentSpinBox(this, 0, 90, 2);
  FStateDeduct = Dollars(this, 9999999.99);
  state->addRow(FStateNone);
  state->addRow(FStateCustom, withButton(FStateCustomModel, FStateEdit));
  state->addRow(FStatePercent, FStateRate);
  state->addRow(QStringLiteral("Total State Deductions"), FStateDeduct);

  QFormLayout* factor = group("Tax Rate Factor");
  FRateBar = new kui::TrackBar(Qt::Horizontal, this);
  FRateBar->setRange(0, kTaxFactorRateMax);
  FRateBar->OnGetPositionHint = [](int aPosition) {
    return QString::fromStdString(TaxFactorPercentText(aPosition));
  };
  FRateLabel = new QLabel(this);
  FYearBar = new kui::TrackBar(Qt::Horizontal, this);
  FYearBar->setRange(kTaxFactorYearMin, kTaxFactorYearMax);
  FYearBar->OnGetPositionHint = [](int aPosition) { return QStringLiteral("Year #%1").arg(aPosition); };
  FYearLabel = new QLabel(this);
  FAdjThreshold = new QCheckBox(QStringLiteral("Adjust \"Tax Distribution Threshold\" with Factor"), this);
  connect(FAdjThreshold, &QCheckBox::clicked, this, [this] { UserChanged(); });
  for (kui::TrackBar* bar : {FRateBar, FYearBar})
    connect(bar, &QSlider::valueChanged, this, [this] {
      if (!Loading() && !FUpdatingControls) UserChanged();
    });
  factor->addRow(QStringLiteral("Tax Factor Rate"), withButton(FRateBar, FRateLabel));
  factor->addRow(QStringLiteral("Start Year"), withButton(FYearBar, FYearLabel));
  factor->addRow(FAdjThreshold);

  QFormLayout* marginal = group("Marginal Tax Rate");
  FMarginal = new kui::PercentSpinBox(this, 0, 99.99, 2);
  marginal->addRow(new QLabel(QStringLiteral("Enter the Marginal Tax Bracket for this Year (combined Federal and State) "
                                             "that Retirement Contributions are Subject to"),
                              this));
  marginal->addRow(FMarginal);

  QFormLayout* preview = group("Quick Tax Bracket Preview");
  auto* note = new QLabel(QStringLiteral("The Grid Below Shows the Effective Combined Tax-Brackets, in Today's Dollars. "
                                         "Tax-Tables from Prior Years use the Pre-Retirement Inflation Factor from the "
                                         "\"Retirement Incomes\" Tab."),
                          this);
  note->setWordWrap(true);
  FShowAdj = new QCheckBox(QStringLiteral("Show Adjustment for \"%1\"").arg(QStringLiteral("Tax Factor Rate")), this);
  FShowAdj->setChecked(true);
  connect(FShowAdj, &QCheckBox::clicked, this, [this] {
    if (!Loading()) RefreshPreview();
  });
  FPreview = new kui::GridView(this);
  FPreview->setObjectName("bndvwTaxes");
  kui::GridBand* income = FPreview->rootBand().addBand("Income");
  kui::GridBand* taxation = FPreview->rootBand().addBand("Taxation");
  auto column = [this](const char* aName, const char* aCaption, int aItem, kui::GridBand* aBand, bool aMoney) {
    kui::GridColumn& c = FPreview->columns().add(aName, aCaption);
    c.Item = aItem;
    c.Sortable = false;
    c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    if (aMoney) {
      c.Kind = kui::CellKind::Currency;
      c.DisplayFormat = "$,0;($,0)";
    } else {
      c.DisplayFormat = "0.##";
    }
    aBand->addColumn(c);
  };
  column("bndvwTaxesLow", "Low", 0, income, true);
  column("bndvwTaxesHigh", "High", 1, income, true);
  column("bndvwTaxesBaseTax", "Base Tax", 2, taxation, true);
  column("bndvwTaxesRate", "Rate", 3, taxation, false);
  FPreviewModel = kui::GridModel::provider(*FPreviewData, FPreview->columns());
  FPreview->setGridModel(FPreviewModel.get());
  FPreview->setReadOnlyRows();
  FPreview->applyLayout();
  preview->addRow(note);
  preview->addRow(FShowAdj);
  preview->addRow(FPreview);
  page->addStretch(1);
  for (QDoubleSpinBox* e : {FFedDeduct, FCapGains, FMarginal, FStateRate, FStateDeduct}) exitRefresh(e);
  FillInternalModels();
  EndLoad();
}

TframeFedTaxation::~TframeFedTaxation() {
  delete FPreview;
  FPreviewModel.reset();
}

void TframeFedTaxation::AfterCreate() { TframeBaseAdvPension::AfterCreate(); }

TDBDataSet* TframeFedTaxation::Pension() const { return PenData() ? &PenData()->dsqPension() : nullptr; }

bool TframeFedTaxation::HasRow() const { return Pension() && Pension()->Active() && !Pension()->IsEmpty(); }

TRetireIncomeDollarModel* TframeFedTaxation::DollarModel() const {
  if (!RetireCalcs()) return nullptr;
  return dynamic_cast<TRetireIncomeDollarModel*>(RetireCalcs()->RetireValues().IncomeModels().ModelOfClass(
      RetireNeedsModelClassOf<TRetireIncomeDollarModel>()));
}

void TframeFedTaxation::WriteInt(const char* aColumn, int aValue) {
  TDataSetField& f = Pension()->FieldByName(aColumn);
  if (!f.IsNull() && f.AsInteger() == aValue) return;
  if (Pension()->State() == TDataSetState::dsBrowse) Pension()->Edit();
  f.SetAsInteger(aValue);
}

void TframeFedTaxation::WriteFloat(const char* aColumn, double aValue) {
  TDataSetField& f = Pension()->FieldByName(aColumn);
  if (!f.IsNull() && std::fabs(f.AsFloat() - aValue) < kSameWithin) return;
  if (Pension()->State() == TDataSetState::dsBrowse) Pension()->Edit();
  f.SetAsFloat(aValue);
}

void TframeFedTaxation::WriteBool(const char* aColumn, bool aValue) {
  TDataSetField& f = Pension()->FieldByName(aColumn);
  const std::string text = aValue ? "T" : "F";
  if (!f.IsNull() && f.AsString() == text) return;
  if (Pension()->State() == TDataSetState::dsBrowse) Pension()->Edit();
  f.SetAsString(text);
}

void TframeFedTaxation::FillInternalModels() {
  TBaseFederalTaxTableModelClasses classes;
  classes.Assign(FederalTaxTableModelClasses());
  classes.SortOldestToYoungest();
  FFedModel->clear();
  for (int i = 0; i < classes.Count(); ++i)
    FFedModel->addItem(QString::fromStdString(classes.Items(i)->Descrip()), classes.Items(i)->ID());
}

void TframeFedTaxation::FillCustomList(QComboBox* aList, const TCustomTaxTableModels* aTables) {
  const QSignalBlocker quiet(aList);
  const int chosen = ListValue(aList, -1);
  aList->clear();
  if (aTables)
    for (const TCustomTaxTableModel* table : *aTables)
      aList->addItem(QString::fromStdString(table->Name()), table->ID());
  SelectValue(aList, chosen);
}

void TframeFedTaxation::FillCustomLists() {
  const TSetupRetireTaxTables* tables = GetRetireTaxTablesConfig();
  FillCustomList(FFedCustomModel, tables ? &tables->FederalTables() : nullptr);
  FillCustomList(FStateCustomModel, tables ? &tables->StateTables() : nullptr);
}

void TframeFedTaxation::LoadData() {
  TframeBaseAdvPension::LoadData();
  if (!HasRow()) return;
  BeginLoad();
  TDBDataSet& p = *Pension();
  auto i = [&p](const char* aColumn) { return static_cast<int>(p.FieldByName(aColumn).AsInteger()); };
  auto d = [&p](const char* aColumn) { return p.FieldByName(aColumn).AsFloat(); };
  (i("FedTaxMethod_ID") == 1 ? FFedCustom : FFedInternal)->setChecked(true);
  const int state = i("StateTaxMethod_ID");
  (state == 2 ? FStatePercent : state == 1 ? FStateCustom : FStateNone)->setChecked(true);
  FillCustomLists();
  // A row that names no built-in table (a new client's 0) shows the default
  // table, as the projection's model uses it; the row takes it when saved.
  int model = i("FedTaxModel_ID");
  if (!FederalTaxTableModelClasses().IDExists(model))
    if (const TBaseFederalTaxTableModelClass* table = FederalTaxTableModelClasses().DefaultTable()) model = table->ID();
  SelectValue(FFedModel, model);
  // A stored ID that no list item has stays, so the check can name it.
  {
    const QSignalBlocker quiet(FFedCustomModel);
    const int id = i("FEDTAXCUSTOMTABLE_ID");
    SelectValue(FFedCustomModel, id);
  }
  {
    const QSignalBlocker quiet(FStateCustomModel);
    SelectValue(FStateCustomModel, i("STATETAXCUSTOMTABLE_ID"));
  }
  FFedDeduct->setValue(d("FedTaxDeductions"));
  FCapGains->setValue(d("FedStCapitalGainsBracket"));
  FStateRate->setValue(d("STATETAXRATE"));
  FStateDeduct->setValue(d("StateTaxDeductions"));
  FRateBar->setValue(CheckedTaxFactorRate(i("TaxRateFactor")));
  FYearBar->setValue(CheckedTaxFactorYear(i("TaxRateFactorYear")));
  FAdjThreshold->setChecked(p.FieldByName("AdjustTaxThresholdWithRate").AsString() != "F");
  FMarginal->setValue(d("MarginalTaxBracket"));
  EndLoad();
}

void TframeFedTaxation::SaveData() {
  if (!HasRow()) return;
  WriteInt("FedTaxMethod_ID", FFedCustom->isChecked() ? 1 : 0);
  WriteInt("StateTaxMethod_ID", FStatePercent->isChecked() ? 2 : FStateCustom->isChecked() ? 1 : 0);
  if (FFedModel->currentIndex() >= 0) WriteInt("FedTaxModel_ID", ListValue(FFedModel, -1));
  if (FFedCustomModel->currentIndex() >= 0) WriteInt("FEDTAXCUSTOMTABLE_ID", ListValue(FFedCustomModel, -1));
  if (FStateCustomModel->currentIndex() >= 0) WriteInt("STATETAXCUSTOMTABLE_ID", ListValue(FStateCustomModel, -1));
  WriteFloat("FedTaxDeductions", FFedDeduct->value());
  WriteFloat("FedStCapitalGainsBracket", FCapGains->value());
  WriteFloat("STATETAXRATE", FStateRate->value());
  WriteFloat("StateTaxDeductions", FStateDeduct->value());
  WriteInt("TaxRateFactor", FRateBar->value());
  WriteInt("TaxRateFactorYear", FYearBar->value());
  WriteBool("AdjustTaxThresholdWithRate", FAdjThreshold->isChecked());
  WriteFloat("MarginalTaxBracket", FMarginal->value());
}

void TframeFedTaxation::AssignCalcValues() {
  TRetireIncomeDollarModel* m = DollarModel();
  if (!m) return;
  const bool custom = FFedCustom->isChecked();
  QComboBox* fedList = custom ? FFedCustomModel : FFedModel;
  m->SetFedTaxMethod(custom ? ftmCustomModel : ftmInternalModel);
  m->SetFedTaxModelID(ListValue(fedList, -1));
  m->SetFedTaxModelName(fedList->currentText().toStdString());
  m->SetFedDeduct(Currency(FFedDeduct->value()));
  m->SetCapitalGainsRate(FCapGains->value());
  const TStateTaxMethod state = FStatePercent->isChecked() ? stmFlatTax
                                : FStateCustom->isChecked() ? stmCustomModel
                                                            : stmNone;
  m->SetStateTaxMethod(state);
  if (state == stmCustomModel) {
    m->SetStateTaxModelID(ListValue(FStateCustomModel, -1));
    m->SetStateTaxModelName(FStateCustomModel->currentText().toStdString());
  }
  if (state == stmFlatTax) m->SetStateTaxPercent(FStateRate->value());
  m->SetStateDeduct(Currency(FStateDeduct->value()));
  BeginLoad();
  m->SetMarginalTaxBracket(FMarginal->value());
  const int year = FYearBar->value();
  m->SetTaxFactorYear(CheckedTaxFactorYear(year));
  if (year != m->TaxFactorYear()) FYearBar->setValue(m->TaxFactorYear());
  const int rate = FRateBar->value();
  m->SetTaxFactorRate(static_cast<TRetireTaxFactorRate>(CheckedTaxFactorRate(rate)));
  if (rate != m->TaxFactorRate()) FRateBar->setValue(m->TaxFactorRate());
  m->SetAdjustDistThresholdWithFactor(FAdjThreshold->isChecked());
  EndLoad();
  FYearLabel->setText(QString::fromStdString(TaxFactorYearLabel(m->TaxFactorYear())));
  FRateLabel->setText(QString::fromStdString(TaxFactorRateLabel(m->TaxFactorRatePercent())));
}

void TframeFedTaxation::UpdateControls() {
  TframeBaseAdvPension::UpdateControls();
  if (FUpdatingControls) return;
  FUpdatingControls = true;
  struct Done {
    bool& Flag;
    ~Done() { Flag = false; }
  } done{FUpdatingControls};
  const bool custom = FFedCustom->isChecked();
  FFedModel->setEnabled(!custom);
  FFedCustomModel->setEnabled(custom);
  FFedEdit->setEnabled(custom);
  if (custom) {
    const TSetupRetireTaxTables* tables = GetRetireTaxTablesConfig();
    FillCustomList(FFedCustomModel, tables ? &tables->FederalTables() : nullptr);
  }
  FStateCustomModel->setEnabled(FStateCustom->isChecked());
  FStateEdit->setEnabled(FStateCustom->isChecked());
  if (FStateCustom->isChecked()) {
    const TSetupRetireTaxTables* tables = GetRetireTaxTablesConfig();
    FillCustomList(FStateCustomModel, tables ? &tables->StateTables() : nullptr);
  }
  FStateRate->setEnabled(FStatePercent->isChecked());
  FStateDeduct->setEnabled(!FStateNone->isChecked());
  const bool adjusting = FRateBar->value() != kTaxFactorRateNeutral;
  FYearBar->setEnabled(adjusting);
  FAdjThreshold->setEnabled(adjusting);
  FShowAdj->setEnabled(adjusting);
  ClearDataErrors();
  RefreshPreview();
}

void TframeFedTaxation::RefreshPreview() {
  AssignCalcValues();
  const TRetireIncomeDollarModel* m = DollarModel();
  if (!m) {
    FPreviewData->SetRows({});
    return;
  }
  int year, month, day;
  DecodeDate(Date(), year, month, day);
  const double inflation = HasRow() ? Pension()->FieldByName("PreRetireInflation").AsFloat() : 0;
  const double maxRate = RetireCalcs() ? RetireCalcs()->Settings().TaxWiseMaxTaxRate() : 90;
  const bool adjust = FShowAdj->isChecked() && FShowAdj->isEnabled();
  FPreviewData->SetRows(
      TaxPreviewRows(*m, year, inflation, adjust, TaxFactorOfPosition(FRateBar->value()), maxRate));
}

void TframeFedTaxation::ClearDataErrors() {
  TframeBaseAdvPension::ClearDataErrors();
  const TSetupRetireTaxTables* tables = GetRetireTaxTablesConfig();
  if (FFedCustom->isChecked()) {
    const int id = ListValue(FFedCustomModel, -1);
    if (FFedCustomModel->currentIndex() < 0 || !tables || !tables->FederalTables().IDExists(id))
      AddDataError(FFedCustomModel, bdtError, "No custom federal tax model selected.");
  } else if (FFedModel->currentIndex() < 0 || !FederalTaxTableModelClasses().IDExists(ListValue(FFedModel, -1))) {
    AddDataError(FFedModel, bdtError, "No federal tax model selected.");
  }
  if (FStateCustom->isChecked()) {
    const int id = ListValue(FStateCustomModel, -1);
    if (FStateCustomModel->currentIndex() < 0 || !tables || !tables->StateTables().IDExists(id))
      AddDataError(FStateCustomModel, bdtError, "No state tax model selected.");
  }
}

void TframeFedTaxation::SetupChanged(const TSetupChangedDataSet& aDataChanged) {
  TframeBaseAdvPension::SetupChanged(aDataChanged);
  if (!aDataChanged.Contains(scdRetireTaxTables)) return;
  BeginLoad();
  FillCustomLists();
  EndLoad();
  UpdateControls();
}

void TframeFedTaxation::UserChanged() {
  if (Loading()) return;
  SaveData();
  DoDataChanged(true);
  UpdateControls();
}

void TframeFedTaxation::EditCustomTables(QComboBox* aList) {
  const std::string details = aList->currentIndex() >= 0 ? std::to_string(ListValue(aList, -1)) : std::string();
  DoEditSetup(TfrmSetupRetireTaxTables::ClassCalculatorName(), details);
}

}  // namespace kivu
