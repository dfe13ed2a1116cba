#include "ui/setup_pages/setup_retire_tax_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "datamodules/retire_tax_tables_setup.h"
#include "model/tax/tax_table_models.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

constexpr int kFirstYear = 1960;
constexpr int kLastYear = 2100;
constexpr const char* kTopBracket = "Top Bracket";

QToolButton* NewButton(QWidget* aParent, const QString& aName, const QString& aCaption, const QKeySequence& aKey,
                       const QKeySequence& aAltKey) {
  auto* button = new QToolButton(aParent);
  button->setObjectName(aName);
  button->setText(aCaption);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setShortcut(aKey);
  auto* alt = new QShortcut(aAltKey, aParent);
  QObject::connect(alt, &QShortcut::activated, button, [button] {
    if (button->isEnabled()) button->click();
  });
  return button;
}

QString LimitText(double aValue) {
  const QString digits = QLocale::c().toString(std::abs(aValue), 'f', 0);
  QString grouped;
  for (int i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return aValue < 0 ? "($" + grouped + ")" : "$" + grouped;
}

QString RateText(double aValue) {
  const QString text = QLocale::c().toString(std::abs(aValue), 'f', 2) + "%";
  return aValue < 0 ? "(" + text + ")" : text;
}

// A number as the user typed it, "$" and thousands separators allowed.
std::optional<double> ParseNumber(QString aText) {
  aText.remove('$').remove(',').remove('%').remove(' ');
  bool negative = false;
  if (aText.startsWith('(') && aText.endsWith(')')) {
    negative = true;
    aText = aText.mid(1, aText.size() - 2);
  }
  bool ok = false;
  const double value = aText.toDouble(&ok);
  if (!ok) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::string NewTaxTableName(const TCustomTaxTableModels& aModels) {
  for (int n = 1;; ++n) {
    const std::string name = "Tax Table #" + std::to_string(n);
    if (!aModels.ModelExists(name)) return name;
  }
}

TfrmSetupRetireTaxTables::TfrmSetupRetireTaxTables(QWidget* aOwner)
    : TfrmSetupBase(aOwner),
      FFederal(std::make_unique<TCustomTaxTableModels>()),
      FState(std::make_unique<TCustomTaxTableModels>()) {
  setProperty("helpContext", kHelpContext);
  auto* base = new QVBoxLayout(this);
  auto* description = new QLabel(
      "This allows for creating custom federal and state taxation tables for the Gap Analysis calculator.", this);
  description->setWordWrap(true);
  base->addWidget(description);

  auto* toolbar = new QHBoxLayout;
  FNew = NewButton(this, "btnNew", "&New", QKeySequence("Ctrl+N"), QKeySequence("Alt+N"));
  FRename = NewButton(this, "btnRename", "&Rename", QKeySequence("Ctrl+R"), QKeySequence("Alt+R"));
  FDelete = NewButton(this, "btnDelete", "&Delete", QKeySequence("Ctrl+D"), QKeySequence("Alt+D"));
  for (QToolButton* b : {FNew, FRename, FDelete}) toolbar->addWidget(b);
  toolbar->addStretch(1);
  base->addLayout(toolbar);

  auto* working = new QGroupBox("Working With", this);
  working->setObjectName("lcgWorkingWith");
  auto* workingLine = new QHBoxLayout(working);
  FFederalButton = new QRadioButton("Federal", working);
  FFederalButton->setObjectName("rbtnFederal");
  FStateButton = new QRadioButton("State", working);
  FStateButton->setObjectName("rbtnState");
  workingLine->addWidget(FFederalButton);
  workingLine->addWidget(FStateButton);
  base->addWidget(working);

  auto* tables = new QGroupBox("Tax Tables:", this);
  tables->setObjectName("lcgTaxTables");
  auto* tablesLine = new QHBoxLayout(tables);
  tablesLine->addWidget(new QLabel("Tax Table", tables));
  FTaxTable = new QComboBox(tables);
  FTaxTable->setObjectName("icbTaxTable");
  tablesLine->addWidget(FTaxTable, 1);
  tablesLine->addWidget(new QLabel("Tax Year", tables));
  FTaxYear = new QSpinBox(tables);
  FTaxYear->setObjectName("spnTaxYear");
  FTaxYear->setRange(kFirstYear, kLastYear);
  tablesLine->addWidget(FTaxYear);
  base->addWidget(tables);

  FGrid = new QTableWidget(0, 2, this);
  FGrid->setObjectName("grdTiers");
  FGrid->setHorizontalHeaderLabels({"Income Bracket", "Tax Rate"});
  FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  FGrid->verticalHeader()->setVisible(false);
  base->addWidget(FGrid, 1);

  auto* notes = new QLabel("Notes", this);
  QFont bold = notes->font();
  bold.setBold(true);
  notes->setFont(bold);
  base->addWidget(notes);
  base->addWidget(new QLabel("The tax-tier with the highest income bracket will not be capped.", this));
  base->addWidget(new QLabel("To delete a row, focus the row in the grid and press Control-Delete", this));

  connect(FNew, &QToolButton::clicked, this, [this] { New(); });
  connect(FRename, &QToolButton::clicked, this, [this] { Rename(); });
  connect(FDelete, &QToolButton::clicked, this, [this] { Delete(); });
  connect(FFederalButton, &QRadioButton::toggled, this, [this](bool aOn) {
    if (aOn && FShowingState && !FLoading) {
      FShowingState = false;
      ShowActiveList();
    }
  });
  connect(FStateButton, &QRadioButton::toggled, this, [this](bool aOn) {
    if (aOn && !FShowingState && !FLoading) {
      FShowingState = true;
      ShowActiveList();
    }
  });
  connect(FTaxTable, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
    if (!FLoading) SelectModel(aIndex);
  });
  connect(FTaxYear, &QSpinBox::editingFinished, this, [this] { YearEdited(); });
  connect(FGrid, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) { GridItemChanged(aRow, aColumn); });
  auto* deleteRow = new QShortcut(QKeySequence("Ctrl+Del"), FGrid);
  connect(deleteRow, &QShortcut::activated, this, [this] {
    if (FGrid->currentRow() >= 0) FDataSource.Delete(FGrid->currentRow());
  });
  auto* appendRow = new QShortcut(QKeySequence("Ins"), FGrid);
  connect(appendRow, &QShortcut::activated, this, [this] { AppendRow(); });
  FDataSource.OnChanged = [this] {
    FillGrid();
    Changed();
  };
  UpdateEnabling();
}

TfrmSetupRetireTaxTables::~TfrmSetupRetireTaxTables() {
  // The grid lets go of the tiers before the lists are freed.
  FDataSource.OnChanged = nullptr;
  FDataSource.SetTaxTable(nullptr);
}

const TSetupFormClass& TfrmSetupRetireTaxTables::Class() {
  static const TSetupFormClassOf<TfrmSetupRetireTaxTables> info("TfrmSetupRetireTaxTables");
  return info;
}

TSetupRetireTaxTables* TfrmSetupRetireTaxTables::Setup() const {
  return FSetup ? FSetup : GetRetireTaxTablesConfig();
}

void TfrmSetupRetireTaxTables::SetSetup(TSetupRetireTaxTables* aSetup) {
  FSetup = aSetup;
  FCopied = false;
}

void TfrmSetupRetireTaxTables::TakeCopies() {
  if (FCopied) return;
  FCopied = true;
  FDataSource.SetTaxTable(nullptr);
  FActiveModel = nullptr;
  if (const TSetupRetireTaxTables* setup = Setup()) {
    FFederal->Assign(setup->FederalTables());
    FState->Assign(setup->StateTables());
  }
}

TCustomTaxTableModels& TfrmSetupRetireTaxTables::ActiveList() const { return FShowingState ? *FState : *FFederal; }

void TfrmSetupRetireTaxTables::LoadSettings() {
  // The page's copies are taken once; showing them again (after "&Delete")
  // must not bring back what the user removed.
  TakeCopies();
  ++FLoading;
  FFederalButton->setChecked(true);
  FShowingState = false;
  --FLoading;
  ShowActiveList();
}

void TfrmSetupRetireTaxTables::ShowActiveList() {
  ++FLoading;
  {
    const QSignalBlocker block(FTaxTable);
    FTaxTable->clear();
    const TCustomTaxTableModels& list = ActiveList();
    for (int i = 0; i < list.Count(); ++i)
      FTaxTable->addItem(QString::fromStdString(list.Items(i)->Name()), list.Items(i)->ID());
    FTaxTable->setCurrentIndex(list.Count() > 0 ? 0 : -1);
  }
  SelectModel(FTaxTable->currentIndex());
  --FLoading;
  UpdateEnabling();
}

void TfrmSetupRetireTaxTables::SelectModel(int aIndex) {
  ++FLoading;
  TCustomTaxTableModels& list = ActiveList();
  const int index = aIndex >= 0 ? list.IndexByID(FTaxTable->itemData(aIndex).toInt()) : -1;
  FActiveModel = index >= 0 ? list.Items(index) : nullptr;
  FTaxYear->setValue(FActiveModel ? std::clamp<int>(FActiveModel->Year(), kFirstYear, kLastYear) : kFirstYear);
  FDataSource.SetTaxTable(FActiveModel ? &FActiveModel->TaxTableTiers() : nullptr);
  FDataSource.Sort();
  FillGrid();
  --FLoading;
}

void TfrmSetupRetireTaxTables::FillGrid() {
  ++FLoading;
  const QSignalBlocker block(FGrid);
  const int count = FDataSource.RecordCount();
  FGrid->setRowCount(count);
  for (int r = 0; r < count; ++r) {
    auto* limit = new QTableWidgetItem(r == count - 1 ? QString(kTopBracket)
                                                     : LimitText(FDataSource.Value(r, TTaxTiersDataSource::clmIncomeBracket)));
    if (r == count - 1) limit->setFlags(limit->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
    FGrid->setItem(r, TTaxTiersDataSource::clmIncomeBracket, limit);
    FGrid->setItem(r, TTaxTiersDataSource::clmTaxRate,
                   new QTableWidgetItem(RateText(FDataSource.Value(r, TTaxTiersDataSource::clmTaxRate))));
  }
  --FLoading;
}

void TfrmSetupRetireTaxTables::GridItemChanged(int aRow, int aColumn) {
  if (FLoading) return;
  const QTableWidgetItem* item = FGrid->item(aRow, aColumn);
  const std::optional<double> value = item ? ParseNumber(item->text()) : std::nullopt;
  if (!value) {
    FillGrid();  // not a number: the cell shows its value again
    return;
  }
  EditCell(aRow, aColumn, *value);
}

void TfrmSetupRetireTaxTables::EditCell(int aRow, int aColumn, double aValue) {
  if (aRow < 0 || aRow >= FDataSource.RecordCount()) return;
  if (aColumn == TTaxTiersDataSource::clmIncomeBracket) {
    if (aRow == FDataSource.RecordCount() - 1) return;  // the top bracket has no limit to edit
    aValue = std::clamp(aValue, 1.0, 9999999.0);
  } else {
    aValue = std::clamp(aValue, 0.0, 90.0);
  }
  const auto notify = std::move(FDataSource.OnChanged);
  FDataSource.SetValue(aRow, aColumn, aValue);
  FDataSource.OnChanged = notify;
  if (aColumn == TTaxTiersDataSource::clmIncomeBracket) FDataSource.Sort();
  FillGrid();
  Changed();
}

void TfrmSetupRetireTaxTables::AppendRow() {
  if (!FActiveModel) return;
  const auto notify = std::move(FDataSource.OnChanged);
  FDataSource.Append();
  FDataSource.Sort();
  FDataSource.OnChanged = notify;
  FillGrid();
  Changed();
}

void TfrmSetupRetireTaxTables::YearEdited() {
  if (FLoading || !FActiveModel || FActiveModel->Year() == FTaxYear->value()) return;
  FActiveModel->SetYear(static_cast<std::uint16_t>(FTaxYear->value()));
  Changed();
}

void TfrmSetupRetireTaxTables::New() {
  TCustomTaxTableModels& list = ActiveList();
  const std::optional<QString> entered = kui::Dialogs::current().inputBox(
      "Create New Tax Model", "Name:", QString::fromStdString(NewTaxTableName(list)));
  if (!entered) return;
  const std::string name = entered->trimmed().toStdString();
  if (name.empty()) return;
  if (list.ModelExists(name)) {
    kui::Dialogs::current().message("Tax table model name exists. Name must be unique.", "Tax Table Model Name Exists",
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  // New IDs are negative and unique across both lists of the settings.
  int lowest = -1;
  for (const TCustomTaxTableModels* l : {FFederal.get(), FState.get()})
    for (int i = 0; i < l->Count(); ++i) lowest = std::min(lowest, l->Items(i)->ID());
  TCustomTaxTableModel* model = list.Add();
  model->SetID(lowest - 1);
  model->SetName(name);
  model->SetTableType(FShowingState ? tttState : tttFederal);
  model->TaxTableTiers().Add(Currency(-1), 10);
  ++FLoading;
  {
    const QSignalBlocker block(FTaxTable);
    FTaxTable->addItem(QString::fromStdString(name), model->ID());
    FTaxTable->setCurrentIndex(FTaxTable->count() - 1);
  }
  SelectModel(FTaxTable->currentIndex());
  --FLoading;
  Changed();
  UpdateEnabling();
}

void TfrmSetupRetireTaxTables::Rename() {
  if (!FActiveModel) return;
  const std::optional<QString> entered = kui::Dialogs::current().inputBox(
      "Rename Retirement Model", "Name:", QString::fromStdString(FActiveModel->Name()));
  if (!entered) return;
  const std::string name = entered->trimmed().toStdString();
  if (name.empty() || name == FActiveModel->Name()) return;
  const int existing = ActiveList().IndexByName(name);
  if (existing >= 0 && ActiveList().Items(existing) != FActiveModel) {
    kui::Dialogs::current().message(
        QString("A tax table with the name you entered (%1) already exists. Unable to rename tax table.")
            .arg(QString::fromStdString(name)),
        "Model Name Already Exists", kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  FActiveModel->SetName(name);
  FTaxTable->setItemText(FTaxTable->currentIndex(), QString::fromStdString(name));
  Changed();
}

void TfrmSetupRetireTaxTables::Delete() {
  if (!FActiveModel) return;
  const TModalResult answer = kui::Dialogs::current().message(
      QString("Delete \"%1\"?").arg(QString::fromStdString(FActiveModel->Name())), "Delete Model?",
      kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo);
  if (answer != mrYes) return;
  TCustomTaxTableModels& list = ActiveList();
  FDataSource.SetTaxTable(nullptr);
  const int index = list.IndexOf(FActiveModel);
  FActiveModel = nullptr;
  if (index >= 0) list.Delete(index);
  LoadSettings();
  Changed();
}

void TfrmSetupRetireTaxTables::SaveSettings() {
  TSetupRetireTaxTables* setup = Setup();
  if (!setup) return;
  setup->FederalTables().Assign(*FFederal);
  setup->StateTables().Assign(*FState);
  setup->SaveSettingsToDB();
}

void TfrmSetupRetireTaxTables::UpdateEnabling() {
  const bool any = ActiveList().Count() > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{FTaxTable, FTaxYear, FGrid, FRename, FDelete}) w->setEnabled(any);
}

void TfrmSetupRetireTaxTables::Changed() {
  if (!FLoading) DoSetupDataChanged(TSetupChangedDataSet{scdRetireTaxTables});
}

}  // namespace kivu
