#include "gap/input/pages/special_expenses_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "gap/input/pages/page_dates.h"
#include "gap_core/settings/special_expenses_config.h"
#include "model/accounts/bad_data_msgs.h"
#include "model/person/retire_person_base.h"
#include "settings/config.h"
#include "shared/enum_info.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

// The name editor takes what the client database stores.
constexpr int kNameLength = static_cast<int>(SPECIAL_EXPENSE_MAX_NAME);

QDoubleSpinBox* Number(QWidget* aOwner, double aMin, double aMax, int aDecimals, const char* aName) {
  auto* e = new QDoubleSpinBox(aOwner);
  e->setObjectName(QString::fromUtf8(aName));
  e->setRange(aMin, aMax);
  e->setDecimals(aDecimals);
  return e;
}

QDateEdit* DateEditor(QWidget* aOwner, const char* aName) {
  auto* e = new QDateEdit(aOwner);
  e->setObjectName(QString::fromUtf8(aName));
  e->setCalendarPopup(true);
  e->setDateRange(QDate::currentDate(), QDate(2199, 12, 31));
  return e;
}

template <class T>
QString Text(T aValue) {
  return QString::fromUtf8(EnumText(aValue).data(), static_cast<int>(EnumText(aValue).size()));
}

}  // namespace

TGapSpecialExpensesEditor::TGapSpecialExpensesEditor(QObject* aOwner, TRetirePersonBase* aClient,
                                                     QWidget* aParentGroup, bool aDefaultsMenu)
    : QObject(aOwner), FItems(aClient, aClient ? aClient->Spouse() : nullptr), FDefaultsMenu(aDefaultsMenu) {
  auto* outer = new QHBoxLayout(aParentGroup);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Special Expenses"), aParentGroup));
  FList = new QListWidget(aParentGroup);
  FList->setObjectName(QStringLiteral("lbSpecialExpenses"));
  FList->setMinimumSize(120, 200);
  left->addWidget(FList);
  auto* buttons = new QHBoxLayout;
  FAdd = new QToolButton(aParentGroup);
  FAdd->setObjectName(QStringLiteral("btnAdd"));
  FAdd->setText(QStringLiteral("Add"));
  FAdd->setFixedSize(70, 30);
  FDelete = new QPushButton(QStringLiteral("Delete"), aParentGroup);
  FDelete->setObjectName(QStringLiteral("btnDelete"));
  FDelete->setFixedSize(70, 30);
  buttons->addWidget(FAdd);
  buttons->addWidget(FDelete);
  left->addLayout(buttons);
  outer->addLayout(left);
  outer->addSpacing(20);

  FEditors = new QWidget(aParentGroup);
  auto* columns = new QVBoxLayout(FEditors);
  auto* first = new QFormLayout;
  columns->addLayout(first);
  FName = new QLineEdit(FEditors);
  FName->setObjectName(QStringLiteral("txtName"));
  FName->setMaxLength(kNameLength);
  first->addRow(QStringLiteral("Name"), FName);
  FActive = new QCheckBox(FEditors);
  first->addRow(QStringLiteral("Is Active"), FActive);
  FOwner = new QComboBox(FEditors);
  FOwner->addItem(QStringLiteral("Client"), csClient);
  FOwner->addItem(QStringLiteral("Spouse"), csSpouse);
  first->addRow(QStringLiteral("Owner"), FOwner);
  FType = new QComboBox(FEditors);
  for (TSpecialExpenseFreq f : {sefLumpSum, sefMonthly, sefAnnaully}) FType->addItem(Text(f), f);
  first->addRow(QStringLiteral("Type"), FType);
  FStartMethod = new QComboBox(FEditors);
  first->addRow(QStringLiteral("Start Method"), FStartMethod);
  FStartForm = first;
  FStartAge = Number(FEditors, SPECIAL_EXPENSE_MIN_AGE, SPECIAL_EXPENSE_MAX_AGE, 2, "curStartAge");
  first->addRow(QStringLiteral("Start Age"), FStartAge);
  FStartYears = Number(FEditors, 0, SPECIAL_EXPENSE_MAX_YEARS, 2, "curStartYears");
  first->addRow(QStringLiteral("# Years After Retirement"), FStartYears);
  FStartDate = DateEditor(FEditors, "dtStartDate");
  first->addRow(QStringLiteral("Start Date"), FStartDate);
  FEndGroup = new QWidget(FEditors);
  FEndGroup->setObjectName(QStringLiteral("grpEnd"));
  FEndForm = new QFormLayout(FEndGroup);
  FEndForm->setContentsMargins(0, 0, 0, 0);
  FEndMethod = new QComboBox(FEndGroup);
  FEndForm->addRow(QStringLiteral("End Method"), FEndMethod);
  FEndAge = Number(FEndGroup, SPECIAL_EXPENSE_MIN_AGE, SPECIAL_EXPENSE_MAX_AGE, 2, "curEndAge");
  FEndForm->addRow(QStringLiteral("End Age"), FEndAge);
  FEndDate = DateEditor(FEndGroup, "dtEndDate");
  FEndForm->addRow(QStringLiteral("End Date"), FEndDate);
  FEndMonths = new QSpinBox(FEndGroup);
  FEndMonths->setRange(1, SPECIAL_EXPENSE_MAX_MONTHS);
  FEndForm->addRow(QStringLiteral("# of Months"), FEndMonths);
  FEndYears = Number(FEndGroup, 0, SPECIAL_EXPENSE_MAX_YEARS, 2, "curEndYears");
  FEndForm->addRow(QStringLiteral("# of Years"), FEndYears);
  columns->addWidget(FEndGroup);
  FValueForm = new QFormLayout;
  columns->addLayout(FValueForm);
  FValue = Number(FEditors, 0, 9999999, 0, "curValue");
  FValue->setPrefix(QStringLiteral("$"));
  FValueForm->addRow(QStringLiteral("Expense Value Today"), FValue);
  FCOLA = Number(FEditors, 0, 20, 2, "curCOLA");
  FCOLA->setSuffix(QStringLiteral("%"));
  FValueForm->addRow(QStringLiteral("Annual Increase"), FCOLA);
  FTaxable = new QCheckBox(FEditors);
  FValueForm->addRow(QStringLiteral("Taxable"), FTaxable);
  outer->addWidget(FEditors, 1);

  if (FDefaultsMenu) {
    FMenu = new QMenu(FAdd);
    QAction* all = FMenu->addAction(QStringLiteral("Add &All Default Items"), this, [this] { AddAllDefaultItems(); });
    QMenu* one = FMenu->addMenu(QStringLiteral("Add Default &Item"));
    QAction* edit = FMenu->addAction(QStringLiteral("&Edit Defaults..."), this, [this] {
      if (OnEditConfig) OnEditConfig();
    });
    connect(FMenu, &QMenu::aboutToShow, this, [this, all, one, edit] {
      TSpecialExpensesConfig* config = Config();
      const bool any = config && !config->Items().IsEmpty();
      all->setEnabled(any);
      one->setEnabled(any);
      edit->setEnabled(static_cast<bool>(OnEditConfig));
      one->clear();
      if (config)
        for (const TSpecialExpenseItem* item : config->Items()) {
          const std::string name = item->Name();
          one->addAction(QString::fromStdString(name), this, [this, name] { AddDefaultItem(name); });
        }
    });
    FAdd->setMenu(FMenu);
    FAdd->setPopupMode(QToolButton::MenuButtonPopup);
  }

  connect(FAdd, &QToolButton::clicked, this, [this] { AddNewItem(); });
  connect(FDelete, &QPushButton::clicked, this, [this] { DeleteActiveItem(); });
  connect(FList, &QListWidget::currentRowChanged, this, [this] {
    if (FLoading == 0) ShowItem();
  });
  connect(FName, &QLineEdit::editingFinished, this, [this] {
    if (FName->isModified()) NameEdited();
  });
  const auto stored = [this](QObject* aSender) {
    return [this, aSender] {
      if (FLoading == 0) StoreEditors(aSender);
    };
  };
  for (QComboBox* list : {FOwner, FType, FStartMethod, FEndMethod})
    connect(list, &QComboBox::currentIndexChanged, this, stored(list));
  for (QCheckBox* check : {FActive, FTaxable}) connect(check, &QCheckBox::toggled, this, stored(check));
  for (QDoubleSpinBox* number : {FStartAge, FStartYears, FEndAge, FEndYears, FValue, FCOLA})
    connect(number, &QDoubleSpinBox::editingFinished, this, stored(number));
  for (QDateEdit* date : {FStartDate, FEndDate}) connect(date, &QDateEdit::dateChanged, this, stored(date));
  connect(FEndMonths, &QSpinBox::editingFinished, this, stored(FEndMonths));
  UpdateControls();
}

TSpecialExpensesConfig* TGapSpecialExpensesEditor::Config() const {
  TConfig* config = FDefaultsMenu ? GetConfig() : nullptr;
  return config ? config->Get<TSpecialExpensesConfig>(TSpecialExpensesConfig::SectionName) : nullptr;
}

TSpecialExpenseItem* TGapSpecialExpensesEditor::ActiveItem() const {
  const int row = FList->currentRow();
  return row >= 0 && row < FItems.Count() ? FItems.Items(row) : nullptr;
}

std::string TGapSpecialExpensesEditor::ActiveItemName() const {
  const TSpecialExpenseItem* item = ActiveItem();
  return item ? item->Name() : std::string();
}

void TGapSpecialExpensesEditor::SetActiveItemName(const std::string& aName) {
  for (int i = 0; i < FItems.Count(); ++i)
    if (SameText(FItems.Items(i)->Name(), aName)) {
      ++FLoading;
      FList->setCurrentRow(i);
      --FLoading;
      ShowItem();
      return;
    }
}

void TGapSpecialExpensesEditor::Load() {
  ++FLoading;
  const int row = FList->currentRow();
  FList->clear();
  for (const TSpecialExpenseItem* item : FItems) FList->addItem(QString::fromStdString(item->Name()));
  if (FItems.Count() > 0) FList->setCurrentRow(row >= 0 && row < FItems.Count() ? row : 0);
  --FLoading;
  ShowItem();
}

void TGapSpecialExpensesEditor::LoadActiveItem() { ShowItem(); }

void TGapSpecialExpensesEditor::ClearItems() {
  ++FLoading;
  FList->clear();
  FItems.Clear();
  --FLoading;
  ShowItem();
}

void TGapSpecialExpensesEditor::GetErrors(TBadDataMsgs& aErrors) {
  for (TSpecialExpenseItem* item : FItems) item->GetErrors(FHasSpouse, aErrors);
}

void TGapSpecialExpensesEditor::EndUpdate() {
  if (FLoading > 0 && --FLoading == 0 && FChanged) {
    FChanged = false;
    UpdateControls();
  }
}

void TGapSpecialExpensesEditor::SetHasSpouse(bool aValue) {
  if (FHasSpouse == aValue) return;
  FHasSpouse = aValue;
  ShowItem();
}

void TGapSpecialExpensesEditor::SetShowTaxable(bool aValue) {
  if (FShowTaxable == aValue) return;
  FShowTaxable = aValue;
  UpdateControls();
}

void TGapSpecialExpensesEditor::FillMethodLists(const TSpecialExpenseItem* aItem) {
  FStartMethod->clear();
  for (TSpecialExpenseStartMethod m : EnumChoices<TSpecialExpenseStartMethod>())
    if (FHasSpouse || !SPECIAL_EXPENSE_SPOUSE_START_METHODS.Contains(m) || (aItem && aItem->StartMethod() == m))
      FStartMethod->addItem(Text(m), m);
  FEndMethod->clear();
  for (TSpecialExpenseEndMethod m : EnumChoices<TSpecialExpenseEndMethod>())
    if (FHasSpouse || !SPECIAL_EXPENSE_SPOUSE_END_METHODS.Contains(m) || (aItem && aItem->EndMethod() == m))
      FEndMethod->addItem(Text(m), m);
  const auto select = [](QComboBox* aList, int aValue) {
    const int i = aList->findData(aValue);
    aList->setCurrentIndex(i >= 0 ? i : 0);
  };
  if (aItem) {
    select(FStartMethod, aItem->StartMethod());
    select(FEndMethod, aItem->EndMethod());
  }
}

void TGapSpecialExpensesEditor::ShowItem() {
  ++FLoading;
  const TSpecialExpenseItem* item = ActiveItem();
  FillMethodLists(item);
  const TDateTime today = Date();
  if (!item) {
    FName->clear();
    for (QComboBox* list : {FOwner, FType, FStartMethod, FEndMethod}) list->setCurrentIndex(list->count() ? 0 : -1);
    for (QDoubleSpinBox* number : {FStartAge, FStartYears, FEndAge, FEndYears, FValue, FCOLA}) number->clear();
    FTaxable->setChecked(false);
    FActive->setChecked(false);
  } else {
    FName->setText(QString::fromStdString(item->Name()));
    FName->setModified(false);
    FActive->setChecked(item->Active());
    FOwner->setCurrentIndex(FOwner->findData(item->Person()));
    FType->setCurrentIndex(FType->findData(item->Freq()));
    const double startAge = item->StartAge();
    FStartAge->setValue(startAge > 0 && startAge >= SPECIAL_EXPENSE_MIN_AGE && startAge <= SPECIAL_EXPENSE_MAX_AGE
                            ? startAge
                            : FStartAge->minimum());
    FStartYears->setValue(item->StartYears());
    FStartDate->setDate(ToQDate(item->StartDate() >= today ? item->StartDate() : today));
    FEndAge->setValue(item->EndAge() > 0 ? item->EndAge() : FEndAge->minimum());
    FEndDate->setDate(ToQDate(item->EndDate() >= today ? item->EndDate() : today));
    FEndMonths->setValue(item->EndMonths() >= 1 ? item->EndMonths() : 1);
    FEndYears->setValue(item->EndYears() > 0 ? item->EndYears() : 0);
    FValue->setValue(item->Value().ToDouble());
    FCOLA->setValue(item->COLA());
    FTaxable->setChecked(item->Taxable());
  }
  --FLoading;
  UpdateControls();
}

void TGapSpecialExpensesEditor::StoreEditors(QObject* aSender) {
  TSpecialExpenseItem* item = ActiveItem();
  if (!item) return;
  item->SetPerson(static_cast<TClientSpouse>(FOwner->currentData().toInt()));
  item->SetActive(FActive->isChecked());
  item->SetFreq(static_cast<TSpecialExpenseFreq>(FType->currentData().toInt()));
  if (FStartMethod->currentIndex() >= 0) {
    item->SetStartMethod(static_cast<TSpecialExpenseStartMethod>(FStartMethod->currentData().toInt()));
    switch (item->StartMethod()) {
      case resmAge: item->SetStartAge(FStartAge->value()); break;
      case resmDate:
        // A date before today shows as today; it changes only when edited.
        if (aSender == FStartDate) item->SetStartDate(FromQDate(FStartDate->date()));
        break;
      case resmYearsAfterRetire: item->SetStartYears(FStartYears->value()); break;
      default: break;
    }
  }
  if (FEndMethod->currentIndex() >= 0) {
    item->SetEndMethod(static_cast<TSpecialExpenseEndMethod>(FEndMethod->currentData().toInt()));
    switch (item->EndMethod()) {
      case seemAge: item->SetEndAge(FEndAge->value()); break;
      case seemDate:
        if (aSender == FEndDate) item->SetEndDate(FromQDate(FEndDate->date()));
        break;
      case seemmMonths: item->SetEndMonths(FEndMonths->value()); break;
      case seemNumYears: item->SetEndYears(FEndYears->value()); break;
      default: break;
    }
  }
  item->SetValue(Currency(std::round(FValue->value() * 10000) / 10000));
  item->SetCOLA(FCOLA->value());
  item->SetTaxable(FTaxable->isChecked());
  Changed();
}

void TGapSpecialExpensesEditor::NameEdited() {
  TSpecialExpenseItem* item = ActiveItem();
  FName->setModified(false);
  if (!item) return;
  const std::string name = FName->text().trimmed().toStdString();
  kui::Dialogs& dialogs = kui::Dialogs::current();
  if (name.empty()) {
    FName->setText(QString::fromStdString(item->Name()));
    dialogs.message(QStringLiteral("Data must be entered for the Special Expense name."),
                    QStringLiteral("Enter Special Expense Name"), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  for (const TSpecialExpenseItem* other : FItems)
    if (other != item && SameText(other->Name(), name)) {
      FName->setText(QString::fromStdString(item->Name()));
      dialogs.message(QStringLiteral("Special Expense name already in use. Name reset to prior name."),
                      QStringLiteral("Name Already in Use"), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
      return;
    }
  item->SetName(name);
  FList->currentItem()->setText(QString::fromStdString(name));
  Changed();
}

void TGapSpecialExpensesEditor::AddNewItem() {
  TSpecialExpenseItem* item = FItems.Add();
  item->SetName(FItems.GetNewName(""));
  ++FLoading;
  FList->addItem(QString::fromStdString(item->Name()));
  FList->setCurrentRow(FList->count() - 1);
  --FLoading;
  ShowItem();
  FName->setFocus();
  Changed();
}

void TGapSpecialExpensesEditor::AddCopy(const TSpecialExpenseItem& aDefault) {
  const std::string name = FItems.GetNewName(aDefault.Name());
  TSpecialExpenseItem* item = FItems.Add();
  const int id = item->ID();
  item->Assign(aDefault);
  item->SetID(id);
  item->SetName(name);
  FList->addItem(QString::fromStdString(name));
}

void TGapSpecialExpensesEditor::AddAllDefaultItems() {
  TSpecialExpensesConfig* config = Config();
  if (!config || config->Items().IsEmpty()) return;
  ++FLoading;
  for (const TSpecialExpenseItem* item : config->Items()) AddCopy(*item);
  FList->setCurrentRow(FList->count() - 1);
  --FLoading;
  ShowItem();
  FName->setFocus();
  Changed();
}

void TGapSpecialExpensesEditor::AddDefaultItem(const std::string& aName) {
  TSpecialExpensesConfig* config = Config();
  const int index = config ? config->Items().IndexOfName(aName) : -1;
  if (index < 0) return;
  ++FLoading;
  AddCopy(*config->Items().Items(index));
  FList->setCurrentRow(FList->count() - 1);
  --FLoading;
  ShowItem();
  FName->setFocus();
  Changed();
}

void TGapSpecialExpensesEditor::DeleteActiveItem() {
  const int row = FList->currentRow();
  if (row < 0 || row >= FItems.Count()) return;
  ++FLoading;
  delete FList->takeItem(row);
  FItems.Delete(row);
  FList->setCurrentRow(FItems.Count() == 0 ? -1 : std::max(0, row - 1));
  --FLoading;
  ShowItem();
  Changed();
}

void TGapSpecialExpensesEditor::UpdateControls() {
  if (FLoading > 0) {
    FChanged = true;
    return;
  }
  const TSpecialExpenseItem* item = ActiveItem();
  const bool selected = item != nullptr;
  FEditors->setEnabled(selected);
  FDelete->setEnabled(selected);
  FList->setEnabled(selected);
  FStartForm->setRowVisible(FOwner, FHasSpouse);
  const int start = selected ? FStartMethod->currentData().toInt() : -1;
  FStartForm->setRowVisible(FStartAge, start == resmAge);
  FStartForm->setRowVisible(FStartYears, start == resmYearsAfterRetire);
  FStartForm->setRowVisible(FStartDate, start == resmDate);
  FEndGroup->setVisible(selected && FType->currentData().toInt() != sefLumpSum);
  const int end = selected ? FEndMethod->currentData().toInt() : -1;
  FEndForm->setRowVisible(FEndAge, end == seemAge);
  FEndForm->setRowVisible(FEndDate, end == seemDate);
  FEndForm->setRowVisible(FEndMonths, end == seemmMonths);
  FEndForm->setRowVisible(FEndYears, end == seemNumYears);
  FValueForm->setRowVisible(FTaxable, FShowTaxable);
}

void TGapSpecialExpensesEditor::Changed() {
  if (FLoading > 0) {
    FChanged = true;
    return;
  }
  if (OnDataChanged) OnDataChanged();
  UpdateControls();
}

}  // namespace kivu
