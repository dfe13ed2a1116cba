#include "gap/windows/gap_setup_forms.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "gap/input/pages/special_expenses_editor.h"
#include "gap_core/settings/retire_income_levels.h"
#include "gap_core/settings/special_expenses_config.h"
#include "gap/setup_pages/setup_federal.h"
#include "gap/setup_pages/setup_defaults.h"
#include "gap/setup_pages/setup_pension.h"
#include "gap/setup_pages/setup_pension_budget.h"
#include "gap/setup_pages/setup_pension_printing.h"
#include "gap/setup_pages/setup_retire_dist_priority.h"
#include "settings/config.h"
#include "shared/enum_info.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

enum { gcEvent, gcAge, gcYears, gcPercent };

bool OncePerModel(int aEvent) { return aEvent == rieFirstRetire || aEvent == rieBothRetired || aEvent == rieFirstDeceased; }
bool YearsEvent(int aEvent) { return aEvent == rieYearsAfterFirstRetire || aEvent == rieYearsAfterBothRetired; }

QString EventText(TRetireIncomeEvent aEvent) {
  const std::string_view t = EnumText(aEvent);
  return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

QToolButton* ToolButton(QWidget* aOwner, const char* aCaption, const QKeySequence& aKey, const char* aName) {
  auto* b = new QToolButton(aOwner);
  b->setObjectName(QString::fromUtf8(aName));
  b->setText(QString::fromUtf8(aCaption));
  b->setShortcut(aKey);
  return b;
}

}  // namespace

// ---- income models ----

TfrmSetupPensionIncomeLvls::TfrmSetupPensionIncomeLvls(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", kHelpContext);
  auto* outer = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  FSave = ToolButton(this, "&Save", QKeySequence(QStringLiteral("Ctrl+S")), "btnSave");
  FNew = ToolButton(this, "&New", QKeySequence(QStringLiteral("Ctrl+N")), "btnNew");
  FRename = ToolButton(this, "&Rename", QKeySequence(QStringLiteral("Ctrl+R")), "btnRename");
  FDelete = ToolButton(this, "&Delete", QKeySequence(QStringLiteral("Ctrl+D")), "btnDelete");
  for (QToolButton* b : {FSave, FNew, FRename, FDelete}) tools->addWidget(b);
  tools->addStretch();
  outer->addLayout(tools);
  outer->addWidget(new QLabel(QStringLiteral("This allows for creating pre-defined income models for retirement"), this));
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(QStringLiteral("Model Name"), this));
  FModelName = new QComboBox(this);
  FModelName->setObjectName(QStringLiteral("icbModelName"));
  nameRow->addWidget(FModelName, 1);
  outer->addLayout(nameRow);
  FGrid = new QTableWidget(0, 4, this);
  FGrid->setObjectName(QStringLiteral("tblvwRetireIncomes"));
  FGrid->setHorizontalHeaderLabels({QStringLiteral("Event"), QStringLiteral("Client's Age"), QStringLiteral("Years After"),
                                    QStringLiteral("Percent of Income")});
  outer->addWidget(FGrid, 1);
  auto* rows = new QHBoxLayout;
  auto* add = ToolButton(this, "Add Event", {}, "btnAddEvent");
  auto* remove = ToolButton(this, "Delete Event", {}, "btnDeleteEvent");
  rows->addWidget(add);
  rows->addWidget(remove);
  rows->addStretch();
  outer->addLayout(rows);
  connect(FSave, &QToolButton::clicked, this, [this] { Save(); });
  connect(FNew, &QToolButton::clicked, this, [this] { New(); });
  connect(FRename, &QToolButton::clicked, this, [this] { Rename(); });
  connect(FDelete, &QToolButton::clicked, this, [this] { Delete(); });
  connect(FModelName, &QComboBox::activated, this, [this](int aIndex) { SwitchTo(aIndex); });
  connect(FGrid, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) { GridEdited(aRow, aColumn); });
  connect(add, &QToolButton::clicked, this, [this] {
    FActiveIncomeModel.Events().Add();
    FillGrid();
    MarkChanged();
  });
  connect(remove, &QToolButton::clicked, this, [this] {
    const int row = FGrid->currentRow();
    if (row < 0 || row >= FActiveIncomeModel.Events().Count()) return;
    FActiveIncomeModel.Events().Delete(row);
    FillGrid();
    MarkChanged();
  });
  if (TRetirencomeLevels* setting = Setting()) FModels.Assign(setting->IncomeModels());
}

const TSetupFormClass& TfrmSetupPensionIncomeLvls::Class() {
  static const TSetupFormClassOf<TfrmSetupPensionIncomeLvls> c("TfrmSetupPensionIncomeLvls");
  return c;
}

TRetirencomeLevels* TfrmSetupPensionIncomeLvls::Setting() const {
  TConfig* config = GetConfig();
  return config ? config->Get<TRetirencomeLevels>(TRetirencomeLevels::SectionName) : nullptr;
}

void TfrmSetupPensionIncomeLvls::LoadSettings() {
  {
    const QSignalBlocker block(FModelName);
    FModelName->clear();
    for (const TPercentIncomeModel* m : FModels) FModelName->addItem(QString::fromStdString(m->Name()), m->ID());
    FModelName->setCurrentIndex(FModels.IsEmpty() ? -1 : 0);
  }
  if (!FModels.IsEmpty()) FActiveIncomeModel.Assign(*FModels.Items(0));
  FillGrid();
  FDataChanged = false;
  UpdateButtons();
}

void TfrmSetupPensionIncomeLvls::SaveSettings() {
  AskToSave(false);
  if (TRetirencomeLevels* setting = Setting()) setting->IncomeModels().Assign(FModels);
}

void TfrmSetupPensionIncomeLvls::SetInitDetails(const std::string& aValue) {
  TfrmSetupBase::SetInitDetails(aValue);
  bool ok = false;
  const int id = QString::fromStdString(aValue).toInt(&ok);
  if (!ok || id <= 0) return;
  const int index = FModelName->findData(id);
  if (index < 0) return;
  {
    const QSignalBlocker block(FModelName);
    FModelName->setCurrentIndex(index);
  }
  SwitchTo(index);
}

void TfrmSetupPensionIncomeLvls::ShowActiveID() {
  const QSignalBlocker block(FModelName);
  FModelName->setCurrentIndex(FModelName->findData(FActiveIncomeModel.ID()));
}

bool TfrmSetupPensionIncomeLvls::AskToSave(bool aWithCancel) {
  if (FModelName->currentIndex() < 0 || !FDataChanged) return true;
  const TModalResult answer = kui::Dialogs::current().message(
      QStringLiteral("Income model has changed. Save changes?"), QStringLiteral("Save Changes?"),
      kui::MsgIcon::Question, kui::mbYes | kui::mbNo | (aWithCancel ? kui::mbCancel : 0u), kui::mbYes);
  if (answer == mrYes) Save();
  return answer != mrCancel;
}

void TfrmSetupPensionIncomeLvls::SwitchTo(int aIndex) {
  const int id = aIndex >= 0 ? FModelName->itemData(aIndex).toInt() : -1;
  if (id == FActiveIncomeModel.ID() && aIndex >= 0 && FModels.ModelByID(id) && !FDataChanged) return;
  if (!AskToSave(true)) {
    ShowActiveID();
    return;
  }
  if (const TPercentIncomeModel* model = FModels.ModelByID(id)) FActiveIncomeModel.Assign(*model);
  FillGrid();
  FDataChanged = false;
  UpdateButtons();
}

void TfrmSetupPensionIncomeLvls::FillGrid() {
  FFilling = true;
  const TPercentIncomeLevelEvents& events = FActiveIncomeModel.Events();
  FGrid->setRowCount(events.Count());
  for (int r = 0; r < events.Count(); ++r) {
    const TPercentIncomeLevelEvent& e = *events.Items(r);
    auto* list = new QComboBox(FGrid);
    for (TRetireIncomeEvent choice : EnumChoices<TRetireIncomeEvent>()) {
      bool usedElsewhere = false;
      for (int o = 0; o < events.Count(); ++o) usedElsewhere = usedElsewhere || (o != r && events.Items(o)->EventType == choice);
      if (choice == e.EventType || !OncePerModel(choice) || !usedElsewhere) list->addItem(EventText(choice), choice);
    }
    list->setCurrentIndex(list->findData(e.EventType));
    connect(list, &QComboBox::activated, this, [this, r, list] {
      if (r >= FActiveIncomeModel.Events().Count()) return;
      FActiveIncomeModel.Events().Items(r)->EventType = static_cast<TRetireIncomeEvent>(list->currentData().toInt());
      QMetaObject::invokeMethod(this, [this] {
        FillGrid();
        MarkChanged();
      }, Qt::QueuedConnection);
    });
    FGrid->setCellWidget(r, gcEvent, list);
    const auto cell = [&](int aColumn, bool aApplies, double aValue, const char* aSuffix) {
      auto* item = new QTableWidgetItem(aApplies ? QString::number(aValue, 'f', 2) + QString::fromUtf8(aSuffix)
                                                 : QStringLiteral("N/A"));
      if (!aApplies) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      FGrid->setItem(r, aColumn, item);
    };
    cell(gcAge, e.EventType == rieClientAge, e.Age, "");
    cell(gcYears, YearsEvent(e.EventType), e.Years, "");
    cell(gcPercent, true, e.Percent, "%");
  }
  FFilling = false;
}

void TfrmSetupPensionIncomeLvls::GridEdited(int aRow, int aColumn) {
  if (FFilling || aRow < 0 || aRow >= FActiveIncomeModel.Events().Count()) return;
  QString text = FGrid->item(aRow, aColumn)->text();
  text.remove(QLatin1Char('%'));
  bool ok = false;
  double value = text.trimmed().toDouble(&ok);
  if (!ok) value = 0;
  TPercentIncomeLevelEvent& e = *FActiveIncomeModel.Events().Items(aRow);
  switch (aColumn) {
    case gcAge: e.Age = value; break;
    case gcYears: e.Years = value; break;
    case gcPercent: e.Percent = value; break;
    default: return;
  }
  MarkChanged();
}

void TfrmSetupPensionIncomeLvls::MarkChanged() {
  if (!FDataChanged) {
    FDataChanged = true;
    DoSetupDataChanged(TSetupChangedDataSet{scdRetireIncomeModels});
  }
  UpdateButtons();
}

void TfrmSetupPensionIncomeLvls::UpdateButtons() {
  const bool items = FModelName->count() > 0;
  FModelName->setEnabled(items);
  FGrid->setEnabled(items);
  FSave->setEnabled(FModelName->currentIndex() >= 0 && FDataChanged && items);
  FRename->setEnabled(items);
  FDelete->setEnabled(FModels.Count() > 1);
}

void TfrmSetupPensionIncomeLvls::Save() {
  const int index = FModelName->findData(FActiveIncomeModel.ID());
  const std::string name = index >= 0 ? FModelName->itemText(index).toStdString() : FActiveIncomeModel.Name();
  if (name != FActiveIncomeModel.Name()) FActiveIncomeModel.SetName(name);
  if (TPercentIncomeModel* model = FModels.ModelByID(FActiveIncomeModel.ID())) model->Assign(FActiveIncomeModel);
  FDataChanged = false;
  UpdateButtons();
}

void TfrmSetupPensionIncomeLvls::New() {
  if (!AskToSave(true)) return;
  const std::optional<QString> entered = kui::Dialogs::current().inputBox(
      QStringLiteral("Create New Retirement Model"), QStringLiteral("Name:"),
      QString::fromStdString(NewIncomeModelName(FModels)));
  if (!entered) return;
  const std::string name = entered->trimmed().toStdString();
  if (FModels.ModelExists(name)) {
    kui::Dialogs::current().message(QStringLiteral("Retirement Income model exists. Name must be unique."),
                                    QStringLiteral("Retirement Model Name Exists"), kui::MsgIcon::Error, kui::mbOK,
                                    kui::mbOK);
    return;
  }
  TPercentIncomeModel* model = FModels.Add(name);
  model->Events().Add(rieFirstRetire, 0, 0, 80);
  FActiveIncomeModel.Assign(*model);
  {
    const QSignalBlocker block(FModelName);
    FModelName->addItem(QString::fromStdString(name), model->ID());
    FModelName->setCurrentIndex(FModelName->count() - 1);
  }
  FillGrid();
  FDataChanged = false;
  UpdateButtons();
}

void TfrmSetupPensionIncomeLvls::Rename() {
  if (FModelName->currentIndex() < 0) return;
  const std::optional<QString> entered = kui::Dialogs::current().inputBox(
      QStringLiteral("Rename Retirement Model"), QStringLiteral("Name:"), FModelName->currentText());
  if (!entered) return;
  const std::string name = entered->trimmed().toStdString();
  if (IncomeModelNameTaken(FModels, name, FModelName->currentData().toInt())) {
    kui::Dialogs::current().message(
        QStringLiteral("A model with the name you entered (%1) already exists. Unable to rename model.")
            .arg(QString::fromStdString(name)),
        QStringLiteral("Model Name Already Exists"), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  FModelName->setItemText(FModelName->currentIndex(), QString::fromStdString(name));
  MarkChanged();
}

void TfrmSetupPensionIncomeLvls::Delete() {
  if (FModels.Count() <= 1 || FModelName->currentIndex() < 0) return;
  const TModalResult answer = kui::Dialogs::current().message(
      QStringLiteral("Delete \"%1\"?").arg(FModelName->currentText()), QStringLiteral("Delete Model?"),
      kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo);
  if (answer != mrYes) return;
  const int index = FModels.IndexByID(FActiveIncomeModel.ID());
  if (index >= 0) FModels.Delete(index);
  LoadSettings();
}

// ---- special expenses ----

TfrmGapSpecialExpenses::TfrmGapSpecialExpenses(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  auto* outer = new QVBoxLayout(this);
  auto* text = new QLabel(QStringLiteral("Add default Special Expenses items that can be quickly added to client "
                                         "records with a few mouse clicks."),
                          this);
  text->setWordWrap(true);
  outer->addWidget(text);
  auto* host = new QWidget(this);
  outer->addWidget(host, 1);
  FEditor = new TGapSpecialExpensesEditor(this, nullptr, host, false);
}

const TSetupFormClass& TfrmGapSpecialExpenses::Class() {
  static const TSetupFormClassOf<TfrmGapSpecialExpenses> c("TfrmGapSpecialExpenses");
  return c;
}

TSpecialExpensesConfig* TfrmGapSpecialExpenses::Setting() const {
  TConfig* config = GetConfig();
  return config ? config->Get<TSpecialExpensesConfig>(TSpecialExpensesConfig::SectionName) : nullptr;
}

void TfrmGapSpecialExpenses::LoadSettings() {
  if (TSpecialExpensesConfig* setting = Setting()) FEditor->Items().Assign(setting->Items());
  FEditor->Load();
}

void TfrmGapSpecialExpenses::SaveSettings() {
  if (TSpecialExpensesConfig* setting = Setting()) setting->Items().Assign(FEditor->Items());
}

void TfrmGapSpecialExpenses::SetInitDetails(const std::string& aValue) {
  TfrmSetupBase::SetInitDetails(aValue);
  FEditor->SetActiveItemName(aValue);
}

void RegisterGapSetupForms() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupForm(TfrmSetupPensionIncomeLvls::Class());
  RegisterSetupForm(TfrmGapSpecialExpenses::Class());
  RegisterSetupForm(TfrmSetupPension::Class());
  RegisterSetupForm(TfrmSetupDefaults::Class());
  RegisterBudgetSetupForms();
  RegisterSetupForm(TfrmSetupRetireDistPriority::Class());
  RegisterSetupForm(TfrmSetupPensionPrinting::Class());
  RegisterSetupForm(TfrmSetupFederal::Class());
}

}  // namespace kivu
