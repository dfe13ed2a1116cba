#include "gap/input/pages/retire_budget_editor.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "engine/retire_budget_items.h"
#include "gap/input/pages/page_dates.h"
#include "gap_core/input/budget/budget_sheet.h"
#include "gap_core/input/budget/retire_budget_options.h"
#include "gap_core/settings/pension_budget_config.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "shared/enum_info.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

enum { gcItem, gcEssential, gcImportant, gcDiscretionary };
constexpr int kIDRole = Qt::UserRole + 1;
constexpr double kMaxAmount = 99999;
const char* const kMonthCaptions[12] = {"Janary", "February", "March",     "April",   "May",      "June",
                                        "July",   "August",   "September", "October", "November", "December"};

QString Q(std::string_view aText) { return QString::fromUtf8(aText.data(), static_cast<int>(aText.size())); }

QString AmountText(const std::optional<double>& aAmount) {
  if (!aAmount) return {};
  QString digits = QString::number(static_cast<qint64>(std::llround(*aAmount)));
  for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return QStringLiteral("$") + digits;
}

// The amount typed: "" is none; "$1,200" reads 1200; a text that is no
// number gives nothing at all.
std::optional<std::optional<double>> ParseAmount(QString aText) {
  aText.remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
  if (aText.isEmpty()) return std::optional<double>{};
  bool ok = false;
  const double v = aText.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return std::optional<double>(std::clamp(std::round(v), 0.0, kMaxAmount));
}

template <class E>
QComboBox* EnumCombo(QWidget* aOwner, const char* aName) {
  auto* c = new QComboBox(aOwner);
  c->setObjectName(QString::fromUtf8(aName));
  for (E e : EnumChoices<E>()) c->addItem(Q(EnumText(e)), static_cast<int>(e));
  return c;
}

QDoubleSpinBox* Spin(QWidget* aOwner, const char* aName, double aMax, int aDecimals) {
  auto* s = new QDoubleSpinBox(aOwner);
  s->setObjectName(QString::fromUtf8(aName));
  s->setRange(0, aMax);
  s->setDecimals(aDecimals);
  return s;
}

QDateEdit* DateEdit(QWidget* aOwner, const char* aName) {
  auto* d = new QDateEdit(aOwner);
  d->setObjectName(QString::fromUtf8(aName));
  d->setCalendarPopup(true);
  // Wide enough for every stored date, so none is changed by being shown.
  d->setDateRange(QDate(1900, 1, 1), QDate(2099, 1, 1));
  return d;
}

// A caption and its editor on one line that shows and hides as one.
QWidget* Line(QVBoxLayout* aLayout, QWidget* aOwner, QLabel* aLabel, QWidget* aEditor) {
  auto* line = new QWidget(aOwner);
  auto* h = new QHBoxLayout(line);
  h->setContentsMargins(0, 0, 0, 0);
  if (aLabel) h->addWidget(aLabel);
  h->addWidget(aEditor, 1);
  aLayout->addWidget(line);
  return line;
}

TBudgetNoteVisible NoteOption() {
  TConfig* config = GetConfig();
  TPensionBudgetConfig* setting = config ? config->Get<TPensionBudgetConfig>(TPensionBudgetConfig::SectionName) : nullptr;
  return setting ? setting->DisplayNoteOption() : bnvWithContent;
}

TPensionBudgetConfig* BudgetSetting() {
  TConfig* config = GetConfig();
  return config ? config->Get<TPensionBudgetConfig>(TPensionBudgetConfig::SectionName) : nullptr;
}

}  // namespace

TRetireBudgetEditor::TRetireBudgetEditor(QWidget* aOwner) : QWidget(aOwner) {
  setObjectName(QStringLiteral("RetireBudgetEditor"));
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  FConfigButton = new QToolButton(this);
  FConfigButton->setObjectName(QStringLiteral("btnBudgetConfig"));
  FConfigButton->setText(QStringLiteral("Budget Options"));
  left->addWidget(FConfigButton, 0, Qt::AlignLeft);
  FGrid = new QTreeWidget(this);
  FGrid->setObjectName(QStringLiteral("bndvwRetireBudget"));
  FGrid->setColumnCount(4);
  FGrid->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Essential"), QStringLiteral("Important"),
                          QStringLiteral("Discretionary")});
  FGrid->setRootIsDecorated(true);
  FGrid->setSortingEnabled(false);
  FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  FGrid->header()->setSectionResizeMode(gcItem, QHeaderView::Stretch);
  left->addWidget(FGrid, 1);
  outer->addLayout(left, 3);
  BuildPanel();
  outer->addWidget(FPanel, 2);
  BuildMenu();
  connect(FGrid, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* aItem, int aColumn) { CellChanged(aItem, aColumn); });
  connect(FGrid, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* aCurrent, QTreeWidgetItem* aPrevious) { FocusChanged(aCurrent, aPrevious); });
  Refill();
}

void TRetireBudgetEditor::BuildPanel() {
  FPanel = new QGroupBox(QStringLiteral("Configuration"), this);
  FPanel->setObjectName(QStringLiteral("lgBudgetOptions"));
  auto* v = new QVBoxLayout(FPanel);
  FOwnerLabel = new QLabel(QStringLiteral("Expense Related To"), FPanel);
  FOwner = EnumCombo<TRetireBudgetOwner>(FPanel, "icbBudgetExpenseOwner");
  Line(v, FPanel, FOwnerLabel, FOwner);
  FReductionLabel = new QLabel(QStringLiteral("Reduction on First Demise"), FPanel);
  FReduction = Spin(FPanel, "curBudgetReduceOnDemise", 100, 2);
  FReduction->setSuffix(QStringLiteral("%"));
  Line(v, FPanel, FReductionLabel, FReduction);
  FOccursLabel = new QLabel(QStringLiteral("Occurs During"), FPanel);
  FOccurs = EnumCombo<TRetireBudgetOccurs>(FPanel, "icbBudgetExpenseOccurs");
  Line(v, FPanel, FOccursLabel, FOccurs);

  auto* cola = new QGroupBox(QStringLiteral("COLA"), FPanel);
  auto* colaLayout = new QVBoxLayout(cola);
  FCustomCOLA = new QCheckBox(QStringLiteral("Customize COLA"), cola);
  FCustomCOLA->setObjectName(QStringLiteral("chkBudgetCustomizeCOLA"));
  colaLayout->addWidget(FCustomCOLA);
  FCOLARates = new QWidget(cola);
  auto* rates = new QVBoxLayout(FCOLARates);
  rates->setContentsMargins(0, 0, 0, 0);
  FPreRetire = Spin(FCOLARates, "curBudgetCOLAPreRetire", 12, 2);
  FRetire = Spin(FCOLARates, "curBudgetCOLARetire", 12, 2);
  Line(rates, FCOLARates, new QLabel(QStringLiteral("Pre-Retirement"), FCOLARates), FPreRetire);
  Line(rates, FCOLARates, new QLabel(QStringLiteral("Retirement"), FCOLARates), FRetire);
  colaLayout->addWidget(FCOLARates);
  v->addWidget(cola);

  auto* freq = new QGroupBox(QStringLiteral("Expense Frequency"), FPanel);
  FFreqGroup = freq;
  auto* f = new QVBoxLayout(freq);
  FFreq = EnumCombo<TRetireBudgetItemFrequency>(freq, "icbBudgetExpenseItemFreq");
  Line(f, freq, new QLabel(QStringLiteral("Frequency of Expense"), freq), FFreq);
  FAnnual = EnumCombo<TRetireBudgetAnnualSchedule>(freq, "icbBudgetAnnualSchedule");
  Line(f, freq, new QLabel(QStringLiteral("Expense Month"), freq), FAnnual);
  FBiMonthly = EnumCombo<TRetireBudgetBiMonthlySchedule>(freq, "icbBudgetBiMonthlySchedule");
  Line(f, freq, new QLabel(QStringLiteral("Expense Schedule"), freq), FBiMonthly);
  FQuarterly = EnumCombo<TRetireBudgetQrtrlySchedule>(freq, "icbBudgetQrtrlySchedule");
  Line(f, freq, new QLabel(QStringLiteral("Expense Schedule"), freq), FQuarterly);
  FSemiAnnual = EnumCombo<TRetireBudgetSemiAnnuallySchedule>(freq, "icbBudgetSemiAnnualSchedule");
  Line(f, freq, new QLabel(QStringLiteral("Expense Schedule"), freq), FSemiAnnual);
  FEventAge = Spin(freq, "curExpenseEventAge", 120, 2);
  Line(f, freq, new QLabel(QStringLiteral("Client's Age at Event"), freq), FEventAge);
  FEventDate = DateEdit(freq, "dteExpenseEventDate");
  Line(f, freq, new QLabel(QStringLiteral("Date of Event"), freq), FEventDate);
  FMonthsBox = new QGroupBox(QStringLiteral("Months for Expense"), freq);
  auto* months = new QGridLayout(FMonthsBox);
  for (int m = 0; m < 12; ++m) {
    FMonths[m] = new QCheckBox(QString::fromUtf8(kMonthCaptions[m]), FMonthsBox);
    months->addWidget(FMonths[m], m / 3, m % 3);
    connect(FMonths[m], &QCheckBox::clicked, this, [this] { PanelClicked(); });
  }
  f->addWidget(FMonthsBox);
  v->addWidget(freq);

  auto* startEnd = new QGroupBox(QStringLiteral("Start && End of Expense"), FPanel);
  FStartEndGroup = startEnd;
  auto* se = new QVBoxLayout(startEnd);
  FCustomStart = new QCheckBox(QStringLiteral("Expense Has Custom Starting"), startEnd);
  FCustomStart->setObjectName(QStringLiteral("chkBudgetHasCustomStart"));
  se->addWidget(FCustomStart);
  FStartDate = DateEdit(startEnd, "dteExpenseStartDate");
  Line(se, startEnd, new QLabel(QStringLiteral("Starting Date"), startEnd), FStartDate);
  FStartAgeLabel = new QLabel(startEnd);
  FStartAge = Spin(startEnd, "curExpenseStartAge", 120, 2);
  Line(se, startEnd, FStartAgeLabel, FStartAge);
  FCustomEnd = new QCheckBox(QStringLiteral("Expense Has Custom Ending"), startEnd);
  FCustomEnd->setObjectName(QStringLiteral("chkBudgetHasCustomEnd"));
  se->addWidget(FCustomEnd);
  FEndDate = DateEdit(startEnd, "dteExpenseEndDate");
  Line(se, startEnd, new QLabel(QStringLiteral("Ending Date"), startEnd), FEndDate);
  FEndAgeLabel = new QLabel(startEnd);
  FEndAge = Spin(startEnd, "curExpenseEndAge", 120, 2);
  Line(se, startEnd, FEndAgeLabel, FEndAge);
  v->addWidget(startEnd);

  FNoteGroup = new QWidget(FPanel);
  auto* n = new QVBoxLayout(FNoteGroup);
  n->setContentsMargins(0, 0, 0, 0);
  n->addWidget(new QLabel(QStringLiteral("Notes"), FNoteGroup));
  FNotes = new QPlainTextEdit(FNoteGroup);
  FNotes->setObjectName(QStringLiteral("memBudgetNotes"));
  FNotes->installEventFilter(this);
  n->addWidget(FNotes);
  FClearNote = new QPushButton(QStringLiteral("Clear Note"), FNoteGroup);
  FClearNote->setObjectName(QStringLiteral("btnClearNote"));
  n->addWidget(FClearNote, 0, Qt::AlignRight);
  v->addWidget(FNoteGroup);
  v->addStretch();

  connect(FClearNote, &QPushButton::clicked, this, [this] {
    FNotes->clear();
    FNotes->document()->setModified(true);
  });
  for (QComboBox* c : {FOccurs, FFreq, FAnnual, FBiMonthly, FQuarterly, FSemiAnnual})
    connect(c, &QComboBox::activated, this, [this] { PanelClicked(); });
  connect(FOwner, &QComboBox::activated, this, [this] { PanelClicked(true); });
  for (QCheckBox* c : {FCustomCOLA, FCustomStart, FCustomEnd})
    connect(c, &QCheckBox::clicked, this, [this] { PanelClicked(); });
  for (QDoubleSpinBox* s : {FReduction, FPreRetire, FRetire, FEventAge, FStartAge, FEndAge})
    connect(s, &QDoubleSpinBox::editingFinished, this, [this] { PanelEdited(); });
  for (QDateEdit* d : {FEventDate, FStartDate, FEndDate})
    connect(d, &QDateEdit::editingFinished, this, [this] { PanelEdited(); });
}

void TRetireBudgetEditor::BuildMenu() {
  FMenu = new QMenu(this);
  FMenu->setObjectName(QStringLiteral("bpumBudgetConfig"));
  QMenu* method = FMenu->addMenu(QStringLiteral("Retirement Event Method"));
  auto* methods = new QActionGroup(this);
  FAgeMethod = method->addAction(QStringLiteral("&Person's Age"));
  FDateMethod = method->addAction(QStringLiteral("&Date"));
  for (QAction* a : {FAgeMethod, FDateMethod}) {
    a->setCheckable(true);
    methods->addAction(a);
  }
  connect(FAgeMethod, &QAction::triggered, this, [this] { SetMethod(rbsemAge); });
  connect(FDateMethod, &QAction::triggered, this, [this] { SetMethod(rbsemDate); });
  QMenu* display = FMenu->addMenu(QStringLiteral("Display Budget Items"));
  auto* displays = new QActionGroup(this);
  FAllItems = display->addAction(QStringLiteral("&All Items"));
  FWithValues = display->addAction(QStringLiteral("Items with &Values"));
  for (QAction* a : {FAllItems, FWithValues}) {
    a->setCheckable(true);
    displays->addAction(a);
  }
  FAllItems->setChecked(true);
  connect(FAllItems, &QAction::triggered, this, [this] { SetOnlyWithValues(false); });
  connect(FWithValues, &QAction::triggered, this, [this] { SetOnlyWithValues(true); });
  QMenu* columns = FMenu->addMenu(QStringLiteral("Visible Columns"));
  FShowImportant = columns->addAction(QStringLiteral("&Important"));
  FShowDiscretionary = columns->addAction(QStringLiteral("Di&scretionary"));
  FShowImportant->setCheckable(true);
  FShowDiscretionary->setCheckable(true);
  connect(FShowImportant, &QAction::triggered, this, [this](bool aOn) { SetColumnShown(rbpImportant, aOn); });
  connect(FShowDiscretionary, &QAction::triggered, this, [this](bool aOn) { SetColumnShown(rbpDiscretionary, aOn); });
  QMenu* exchange = FMenu->addMenu(QStringLiteral("Export/Import Excel Flie"));
  QAction* exportAction = exchange->addAction(QStringLiteral("&Export Budget to File..."));
  exportAction->setObjectName(QStringLiteral("atBudgetExport"));
  exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
  exportAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(exportAction);
  connect(exportAction, &QAction::triggered, this, [this] { ExportBudget(); });
  QAction* importAction = exchange->addAction(QStringLiteral("&Import Budget from File..."));
  connect(importAction, &QAction::triggered, this, [this] { ImportBudget(); });
  FMenu->addSeparator();
  QAction* config = FMenu->addAction(QStringLiteral("Budget Config..."));
  connect(config, &QAction::triggered, this, [this] {
    if (OnEditSetup) OnEditSetup("Gap Analysis:Budget");
  });
  connect(FMenu, &QMenu::aboutToShow, this, [this] {
    FAgeMethod->setChecked(Method() == rbsemAge);
    FDateMethod->setChecked(Method() == rbsemDate);
    FShowImportant->setChecked(FData.ShowImportant);
    FShowDiscretionary->setChecked(FData.ShowDiscretionary);
  });
  connect(FConfigButton, &QToolButton::clicked, this,
          [this] { FMenu->popup(FConfigButton->mapToGlobal(QPoint(0, FConfigButton->height()))); });
}

void TRetireBudgetEditor::SetPeople(const TBudgetPeople& aPeople) {
  FPeople = aPeople;
  if (FocusedRow()) LoadItemEditors();
  UpdateControls();
}

void TRetireBudgetEditor::Refill() {
  FLoading = true;
  const int focused = FFocusedID;
  FGrid->clear();
  for (int cat = rbcHousing; cat <= rbcMisc; ++cat) {
    QTreeWidgetItem* group = nullptr;
    for (const TRetireBudgetRow& row : FData.Rows()) {
      if (row.Category != cat) continue;
      if (!group) {
        group = new QTreeWidgetItem(FGrid, {Q(EnumText(static_cast<TRetireBudgetCategory>(cat)))});
        group->setFlags(Qt::ItemIsEnabled);
        group->setFirstColumnSpanned(true);
      }
      auto* item = new QTreeWidgetItem(group);
      item->setData(gcItem, kIDRole, row.ID);
      item->setText(gcItem, QString::fromStdString(row.ShownName()));
      for (int p = 0; p < 3; ++p) {
        item->setText(gcEssential + p, AmountText(row.Amounts[static_cast<size_t>(p)]));
        item->setTextAlignment(gcEssential + p, Qt::AlignRight | Qt::AlignVCenter);
      }
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
  }
  FGrid->expandAll();
  ApplyFilter();
  UpdateColumns();
  FLoading = false;
  FFocusedID = -1;
  if (!FocusRow(focused)) {
    LoadItemEditors();
    UpdateControls();
  }
}

void TRetireBudgetEditor::RefreshRows() {
  const bool was = FLoading;
  FLoading = true;
  for (const TRetireBudgetRow& row : FData.Rows())
    if (QTreeWidgetItem* item = ViewItem(row.ID)) {
      const QString name = QString::fromStdString(row.ShownName());
      if (item->text(gcItem) != name) item->setText(gcItem, name);
      for (int p = 0; p < 3; ++p) {
        const QString text = AmountText(row.Amounts[static_cast<size_t>(p)]);
        if (item->text(gcEssential + p) != text) item->setText(gcEssential + p, text);
      }
    }
  FLoading = was;
}

QTreeWidgetItem* TRetireBudgetEditor::ViewItem(int aID) const {
  for (int g = 0; g < FGrid->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = FGrid->topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i)
      if (group->child(i)->data(gcItem, kIDRole).toInt() == aID) return group->child(i);
  }
  return nullptr;
}

bool TRetireBudgetEditor::FocusRow(int aID) {
  QTreeWidgetItem* item = ViewItem(aID);
  if (!item || item->isHidden()) return false;
  FGrid->setCurrentItem(item, gcItem);
  return true;
}

TRetireBudgetRow* TRetireBudgetEditor::RowOf(QTreeWidgetItem* aItem) {
  if (!aItem || !aItem->parent()) return nullptr;
  return FData.RowByID(aItem->data(gcItem, kIDRole).toInt());
}

TRetireBudgetRow* TRetireBudgetEditor::FocusedRow() { return FData.RowByID(FFocusedID); }

void TRetireBudgetEditor::ApplyFilter() {
  for (int g = 0; g < FGrid->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = FGrid->topLevelItem(g);
    bool any = false;
    for (int i = 0; i < group->childCount(); ++i) {
      QTreeWidgetItem* item = group->child(i);
      const TRetireBudgetRow* row = FData.RowByID(item->data(gcItem, kIDRole).toInt());
      const bool shown = !FOnlyWithValues || (row && row->HasAmount());
      item->setHidden(!shown);
      any = any || shown;
    }
    group->setHidden(!any);
  }
  FGrid->setToolTip(FOnlyWithValues ? QStringLiteral("Budget Item has Value") : QString());
}

void TRetireBudgetEditor::UpdateColumns() {
  FGrid->setColumnHidden(gcImportant, !FData.ShowImportant);
  FGrid->setColumnHidden(gcDiscretionary, !FData.ShowDiscretionary);
}

void TRetireBudgetEditor::EditCell(int aID, int aColumn, const QString& aText) {
  if (QTreeWidgetItem* item = ViewItem(aID)) item->setText(aColumn, aText);
}

void TRetireBudgetEditor::CellChanged(QTreeWidgetItem* aItem, int aColumn) {
  if (FLoading) return;
  TRetireBudgetRow* row = RowOf(aItem);
  if (!row) return;
  FLoading = true;
  if (aColumn == gcItem) {
    if (FData.CanRename(*row)) row->Name = CleanBudgetItemName(aItem->text(gcItem).toStdString());
    aItem->setText(gcItem, QString::fromStdString(row->ShownName()));
  } else {
    std::optional<double>& amount = row->Amounts[static_cast<size_t>(aColumn - gcEssential)];
    if (const auto typed = ParseAmount(aItem->text(aColumn))) amount = *typed;
    aItem->setText(aColumn, AmountText(amount));
  }
  FLoading = false;
  if (FOnlyWithValues) ApplyFilter();
  if (row->ID == FFocusedID) UpdateControls();
  Changed();
}

void TRetireBudgetEditor::FocusChanged(QTreeWidgetItem* aCurrent, QTreeWidgetItem* /*aPrevious*/) {
  // A note typed into the memo belongs to the row it was typed for.
  if (!FLoading && FocusedRow() && FNotes->document()->isModified()) {
    StoreItemOptions();
    Changed();
  }
  TRetireBudgetRow* row = RowOf(aCurrent);
  FFocusedID = row ? row->ID : -1;
  LoadItemEditors();
  UpdateControls();
}

bool TRetireBudgetEditor::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == FNotes && aEvent->type() == QEvent::FocusOut && !FLoading && FocusedRow() &&
      FNotes->document()->isModified()) {
    StoreItemOptions();
    Changed();
  }
  return QWidget::eventFilter(aWatched, aEvent);
}

void TRetireBudgetEditor::LoadItemEditors() {
  const bool was = FLoading;
  FLoading = true;
  TRetireBudgetItem item;
  const TRetireBudgetRow* row = FocusedRow();
  ParseBudgetOptions(item, row ? row->Options : std::string(), Method(), FPeople);
  SyncBudgetAgesAndDates(item, Method(), FPeople);
  QString note;
  for (std::size_t i = 0; i < item.Notes.size(); ++i)
    note += (i ? QStringLiteral("\n") : QString()) + QString::fromStdString(item.Notes[i]);
  FNotes->setPlainText(note);
  FNotes->document()->setModified(false);
  FOwner->setCurrentIndex(item.Owner);
  FOccurs->setCurrentIndex(item.Occurs);
  FReduction->setValue(item.ReductionOnFirstDeath);
  FCustomCOLA->setChecked(item.COLA().Custom);
  FPreRetire->setValue(item.COLA().PreRetire());
  FRetire->setValue(item.COLA().Retire());
  const TRetireBudgetFrequency& f = item.Freq();
  FFreq->setCurrentIndex(f.Freq);
  FBiMonthly->setCurrentIndex(f.BiMonthSched);
  FQuarterly->setCurrentIndex(f.QrtrlySched);
  FSemiAnnual->setCurrentIndex(f.SemiAnnualSched);
  FAnnual->setCurrentIndex(f.AnnualSched);
  FEventDate->setDate(ToQDate(f.OneTimeDate));
  FEventAge->setValue(f.OneTimeAge);
  for (int m = 0; m < 12; ++m) FMonths[m]->setChecked(f.GetCustomSched(static_cast<TMonth>(m)));
  const TRetireBudgetDuration& d = item.Duration();
  FCustomStart->setChecked(d.CustomStart);
  FStartDate->setDate(ToQDate(d.StartDate));
  FStartAge->setValue(d.StartAge);
  FCustomEnd->setChecked(d.CustomEnd);
  FEndDate->setDate(ToQDate(d.EndDate));
  FEndAge->setValue(d.EndAge);
  FLoading = was;
}

void TRetireBudgetEditor::FillItem(TRetireBudgetItem& aItem) const {
  const QString note = FNotes->toPlainText();
  aItem.Notes.clear();
  if (!note.isEmpty())
    for (const QString& line : note.split(QLatin1Char('\n'))) aItem.Notes.push_back(line.toStdString());
  aItem.Owner = FPeople.HasSpouse ? static_cast<TRetireBudgetOwner>(FOwner->currentIndex()) : rboBoth;
  aItem.Occurs = FPeople.HasSpouse ? static_cast<TRetireBudgetOccurs>(FOccurs->currentIndex()) : rboAlive;
  aItem.ReductionOnFirstDeath = FReduction->value();
  aItem.COLA().Custom = FCustomCOLA->isChecked();
  aItem.COLA().SetPreRetire(FPreRetire->value());
  aItem.COLA().SetRetire(FRetire->value());
  TRetireBudgetFrequency& f = aItem.Freq();
  f.Freq = static_cast<TRetireBudgetItemFrequency>(FFreq->currentIndex());
  f.BiMonthSched = static_cast<TRetireBudgetBiMonthlySchedule>(FBiMonthly->currentIndex());
  f.QrtrlySched = static_cast<TRetireBudgetQrtrlySchedule>(FQuarterly->currentIndex());
  f.SemiAnnualSched = static_cast<TRetireBudgetSemiAnnuallySchedule>(FSemiAnnual->currentIndex());
  f.AnnualSched = static_cast<TRetireBudgetAnnualSchedule>(FAnnual->currentIndex());
  f.OneTimeDate = FromQDate(FEventDate->date());
  f.OneTimeAge = FEventAge->value();
  for (int m = 0; m < 12; ++m) f.SetCustomSched(static_cast<TMonth>(m), FMonths[m]->isChecked());
  TRetireBudgetDuration& d = aItem.Duration();
  d.CustomStart = FCustomStart->isChecked();
  d.StartDate = FromQDate(FStartDate->date());
  d.StartAge = FStartAge->value();
  d.CustomEnd = FCustomEnd->isChecked();
  d.EndDate = FromQDate(FEndDate->date());
  d.EndAge = FEndAge->value();
}

void TRetireBudgetEditor::StoreItemOptions() {
  TRetireBudgetRow* row = FocusedRow();
  if (!row) return;
  TRetireBudgetItem item;
  FillItem(item);
  row->Options = BudgetOptionsText(item, true, Method(), FPeople);
  FNotes->document()->setModified(false);
}

void TRetireBudgetEditor::PanelClicked(bool aOwnerChanged) {
  if (FLoading || !FocusedRow()) return;
  if (aOwnerChanged) {
    // The ages or dates now belong to the other person.
    TRetireBudgetItem item;
    FillItem(item);
    SyncBudgetAgesAndDates(item, Method(), FPeople);
    FLoading = true;
    FEventAge->setValue(item.Freq().OneTimeAge);
    FEventDate->setDate(ToQDate(item.Freq().OneTimeDate));
    FStartAge->setValue(item.Duration().StartAge);
    FStartDate->setDate(ToQDate(item.Duration().StartDate));
    FEndAge->setValue(item.Duration().EndAge);
    FEndDate->setDate(ToQDate(item.Duration().EndDate));
    FLoading = false;
  }
  Changed();
  StoreItemOptions();
  UpdateControls();
}

void TRetireBudgetEditor::PanelEdited() {
  if (FLoading || !FocusedRow()) return;
  // Each age and date pair follows the side that was edited.
  TRetireBudgetItem item;
  FillItem(item);
  const QObject* edited = sender();
  const auto owner = item.Owner;
  FLoading = true;
  if (edited == FEventDate) FEventAge->setValue(BudgetAgeAt(owner, item.Freq().OneTimeDate, FPeople));
  if (edited == FEventAge) FEventDate->setDate(ToQDate(BudgetDateOfAge(owner, item.Freq().OneTimeAge, FPeople)));
  if (edited == FStartDate) FStartAge->setValue(BudgetAgeAt(owner, item.Duration().StartDate, FPeople));
  if (edited == FStartAge) FStartDate->setDate(ToQDate(BudgetDateOfAge(owner, item.Duration().StartAge, FPeople)));
  if (edited == FEndDate) FEndAge->setValue(BudgetAgeAt(owner, item.Duration().EndDate, FPeople));
  if (edited == FEndAge) FEndDate->setDate(ToQDate(BudgetDateOfAge(owner, item.Duration().EndAge, FPeople)));
  FLoading = false;
  Changed();
  StoreItemOptions();
}

void TRetireBudgetEditor::UpdateControls() {
  const TRetireBudgetRow* row = FocusedRow();
  const bool spouse = FPeople.HasSpouse;
  const auto owner = spouse ? static_cast<TRetireBudgetOwner>(FOwner->currentIndex()) : rboBoth;
  const TBudgetNoteVisible notes = NoteOption();
  FNoteGroup->setVisible(row && (notes == bnvAlways || (notes == bnvWithContent && !FNotes->toPlainText().isEmpty())));
  FPanel->setVisible(row != nullptr);
  if (row)
    FPanel->setTitle(QStringLiteral("Configuration for %1: %2")
                         .arg(Q(EnumText(row->Category)), QString::fromStdString(row->ShownName())));
  UpdateColumns();
  FOwnerLabel->parentWidget()->setVisible(spouse);
  FOccursLabel->parentWidget()->setVisible(spouse && owner != rboBoth);
  FReductionLabel->parentWidget()->setVisible(spouse && owner == rboBoth);
  FCOLARates->setVisible(FCustomCOLA->isChecked());
  const auto freq = static_cast<TRetireBudgetItemFrequency>(FFreq->currentIndex());
  const bool byDate = Method() == rbsemDate;
  FEventAge->parentWidget()->setVisible(freq == rbifOneTime && !byDate);
  FEventDate->parentWidget()->setVisible(freq == rbifOneTime && byDate);
  FAnnual->parentWidget()->setVisible(freq == rbifAnnually);
  FBiMonthly->parentWidget()->setVisible(freq == rbifBiMonthly);
  FQuarterly->parentWidget()->setVisible(freq == rbifQuarterly);
  FSemiAnnual->parentWidget()->setVisible(freq == rbifSemiAnnually);
  FMonthsBox->setVisible(freq == rbifCustomized);
  FStartEndGroup->setVisible(freq != rbifOneTime);
  FStartAge->parentWidget()->setVisible(FCustomStart->isChecked() && !byDate);
  FStartDate->parentWidget()->setVisible(FCustomStart->isChecked() && byDate);
  FEndAge->parentWidget()->setVisible(FCustomEnd->isChecked() && !byDate);
  FEndDate->parentWidget()->setVisible(FCustomEnd->isChecked() && byDate);
  const QString whose = owner == rboSpouse ? QStringLiteral("Spouse's") : QStringLiteral("Client's");
  FStartAgeLabel->setText(QStringLiteral("%1 Age at Start").arg(whose));
  FEndAgeLabel->setText(QStringLiteral("%1 Age at End").arg(whose));
}

void TRetireBudgetEditor::Changed() {
  if (!FLoading && OnChanged) OnChanged();
}

void TRetireBudgetEditor::SetMethod(TRetireBudgetStartEndMethod aMethod) {
  if (aMethod == FData.Method) return;
  if (FocusedRow() && FNotes->document()->isModified()) StoreItemOptions();
  FData.Method = aMethod;
  LoadItemEditors();
  UpdateControls();
  Changed();
}

void TRetireBudgetEditor::SetOnlyWithValues(bool aOn) {
  FOnlyWithValues = aOn;
  FAllItems->setChecked(!aOn);
  FWithValues->setChecked(aOn);
  ApplyFilter();
}

void TRetireBudgetEditor::SetColumnShown(TRetireBudgetPriority aPriority, bool aShown) {
  if (aPriority == rbpImportant) FData.ShowImportant = aShown;
  else if (aPriority == rbpDiscretionary) FData.ShowDiscretionary = aShown;
  UpdateControls();
  Changed();
}

std::string TRetireBudgetEditor::ExportBudget() {
  kui::FileDialogSpec spec;
  spec.Title = QStringLiteral("Export Grid Budget");
  spec.Filter = QStringLiteral("Excel (*.XLSX)|*.XLSX");
  spec.DefaultExt = QStringLiteral("xlsx");
  const std::optional<QString> chosen = kui::Dialogs::current().saveFile(spec);
  if (!chosen || chosen->isEmpty()) return {};
  QString file = *chosen;
  if (!file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) file += QStringLiteral(".xlsx");
  try {
    ExportBudgetTo(file.toStdString());
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromUtf8(e.what()), QStringLiteral("Export Grid Budget"),
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return {};
  }
  return file.toStdString();
}

void TRetireBudgetEditor::ExportBudgetTo(const std::string& aFileName) {
  if (FocusedRow() && FNotes->document()->isModified()) StoreItemOptions();
  TPensionBudgetConfig* setting = BudgetSetting();
  TBudgetSheetOptions options;
  options.IncludeNotes = setting && setting->InlcudeNotesClmWhenExporting();
  options.OnlyWithValues = FOnlyWithValues;
  ExportBudgetSheet(FData, options, aFileName);
  switch (setting ? setting->AfterExportAction() : aeaOpenFolder) {
    case aeaOpenFile: ShellOpen(aFileName); break;
    case aeaOpenFolder: OpenFolderAndSelect(aFileName); break;
    case aeaNone: break;
  }
}

void TRetireBudgetEditor::ImportBudget() {
  kui::FileDialogSpec spec;
  spec.Title = QStringLiteral("Improt Budget Data from Excel File");
  spec.Filter = QStringLiteral("Excel Spreadsheet (*.XLS; *.XLSX)|*.XLS;*.XLSX");
  const std::optional<QString> chosen = kui::Dialogs::current().openFile(spec);
  if (!chosen || chosen->isEmpty()) return;
  try {
    ImportBudgetFrom(chosen->toStdString());
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromUtf8(e.what()), QStringLiteral("Import Budget"), kui::MsgIcon::Error,
                                    kui::mbOK, kui::mbOK);
  }
}

void TRetireBudgetEditor::ImportBudgetFrom(const std::string& aFileName) {
  TPensionBudgetConfig* setting = BudgetSetting();
  ImportBudgetSheet(aFileName, FData, setting && setting->ResetValuesOnImport());
  Refill();
  Changed();
}

}  // namespace kivu
