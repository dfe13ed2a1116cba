#include "gap/setup_pages/setup_retire_dist_priority.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "settings/config.h"
#include "shared/diag_logger.h"
#include "ui/framework/check_list_box.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/drag_list_box.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

constexpr int kValueRole = Qt::UserRole;

constexpr std::array<const char*, kTaxNeutralPriorityCount> kTaxNeutralNames = {
    "Lower Retire Rate-of-Return", "Higher Retire Rate-of-Return", "Smaller Retirement Balance",
    "Larger Retirement Balance",   "Retirement Plans",             "Savings Accounts",
    "Side Fund",                   "Payout Method",                "DB Cash Account",
    "Income Annuity"};
constexpr int kPayoutMethodPriority = 7;
constexpr std::array<const char*, 11> kPayoutMethodNames = {
    "Annuitize",   "Retain Principal", "Use Funds as Needed",        "Amortize, No Inflation",
    "Amortize with Inflation", "Percent of Account", "RMD Only", "TSP Annuity", "Dollar Value, No Inflation",
    "Dollar Value with Inflation", "Market Responsive"};
constexpr std::array<const char*, 4> kTaxKindNames = {"Fully Taxable", "Non-Taxable", "Capital Gains",
                                                      "Partially Taxable"};
constexpr std::array<const char*, kTaxWiseMethodCount> kSensitivityNames = {"Disregard Brackets", "Below Threshold",
                                                                           "Above Threshold"};

QListWidgetItem* NewItem(const char* aText, int aValue) {
  auto* item = new QListWidgetItem(QString::fromUtf8(aText));
  item->setData(kValueRole, aValue);
  return item;
}

int ItemValue(const QListWidget& aList, int aRow) { return aList.item(aRow)->data(kValueRole).toInt(); }

int RowOfValue(const QListWidget& aList, int aValue) {
  for (int i = 0; i < aList.count(); ++i)
    if (ItemValue(aList, i) == aValue) return i;
  return -1;
}

// Moves the item of aValue to aPosition, keeping its selection.
void MoveValueTo(QListWidget& aList, int aValue, int aPosition) {
  const int from = RowOfValue(aList, aValue);
  if (from < 0 || aPosition >= aList.count() || from == aPosition) return;
  QListWidgetItem* item = aList.takeItem(from);
  aList.insertItem(aPosition, item);
}

template <class T>
void MoveInside(std::vector<T>& aList, T aValue, size_t aPosition) {
  const auto it = std::find(aList.begin(), aList.end(), aValue);
  if (it == aList.end() || aPosition >= aList.size()) return;
  aList.erase(it);
  aList.insert(aList.begin() + static_cast<std::ptrdiff_t>(aPosition), aValue);
}

QToolButton* NewButton(const char* aName, const char* aHint, const char* aGlyph) {
  auto* button = new QToolButton;
  button->setObjectName(QString::fromUtf8(aName));
  button->setToolTip(QString::fromUtf8(aHint));
  button->setAutoRaise(true);
  button->setIcon(QIcon(QStringLiteral(":/") + QString::fromUtf8(aGlyph)));
  button->setText(QString::fromUtf8(aHint));
  return button;
}

kui::DragListBox* NewList(const char* aName, const QString& aGroup, bool aMulti) {
  auto* list = new kui::DragListBox(aGroup);
  list->setObjectName(QString::fromUtf8(aName));
  list->setSelectionMode(aMulti ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  list->setDragEnabled(true);
  list->setAcceptDrops(true);
  list->setDragDropMode(QAbstractItemView::DragDrop);
  return list;
}

QLabel* Header(const char* aText) {
  auto* label = new QLabel(QString::fromUtf8(aText));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

QWidget* Captioned(const char* aCaption, QWidget* aControl) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QString::fromUtf8(aCaption)));
  layout->addWidget(aControl, 1);
  return box;
}

}  // namespace

TfrmSetupRetireDistPriority::TfrmSetupRetireDistPriority(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  if (TConfig* config = GetConfig()) {
    FConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
    FDefaultSetup = config->Get<TDefaultSetup>(TDefaultSetup::SectionName);
  }
  auto* outer = new QVBoxLayout(this);
  FTabs = new QTabWidget(this);
  FTabs->setObjectName("lgMain");
  outer->addWidget(FTabs);

  // ---- tax neutral ----
  auto* neutral = new QWidget;
  auto* neutralLayout = new QVBoxLayout(neutral);
  neutralLayout->addWidget(Header("Priority of Tax Neutral Distribution during Retirement"));
  auto* row = new QHBoxLayout;
  FUnselected = NewList("lbxTaxNeutralUnSelected", "TaxNeutral", false);
  FSelected = NewList("lbxTaxNeutralSelected", "TaxNeutral", true);
  FMoveRight = NewButton("btnTaxNeutralMoveRight", "Move Selected Items Right", "MOVE_RIGHT_32");
  FMoveLeft = NewButton("btnTaxNeutralMoveLeft", "Move Selected Items Left", "MOVE_LEFT_32");
  FClearRight = NewButton("btnTaxNeutralClearRight", "Clear all Selected Items", "MOVE_ALL_LEFT_32");
  FSelectedUp = NewButton("btnTaxNeutralUp", "Up", "UP_ARROW_32");
  FSelectedDown = NewButton("btnTaxNeutralDown", "Down", "DOWN_ARROW_32");
  row->addWidget(Captioned("Unselected Distribution Priority Items", FUnselected), 1);
  auto* moves = new QVBoxLayout;
  for (QToolButton* b : {FMoveRight, FMoveLeft, FClearRight}) moves->addWidget(b);
  moves->addStretch();
  row->addLayout(moves);
  row->addWidget(Captioned("Distribution Priority Items and Order", FSelected), 1);
  auto* upDown = new QVBoxLayout;
  upDown->addWidget(FSelectedUp);
  upDown->addWidget(FSelectedDown);
  upDown->addStretch();
  row->addLayout(upDown);
  neutralLayout->addLayout(row, 1);
  auto* payoutRow = new QHBoxLayout;
  FPayoutMethods = NewList("lbxTaxNeutralPayoutMethods", {}, true);
  FPayoutUp = NewButton("btnTaxNeutralPayoutMethodUp", "Up", "UP_ARROW_32");
  FPayoutDown = NewButton("btnTaxNeutralPayoutMethodDown", "Down", "DOWN_ARROW_32");
  payoutRow->addWidget(Captioned("Payout Method Distribution Priority", FPayoutMethods), 1);
  auto* payoutButtons = new QVBoxLayout;
  payoutButtons->addWidget(FPayoutUp);
  payoutButtons->addWidget(FPayoutDown);
  payoutButtons->addStretch();
  payoutRow->addLayout(payoutButtons);
  neutralLayout->addLayout(payoutRow, 1);
  FTabs->addTab(neutral, "Tax Neutral Distributions");

  // ---- tax wise ----
  auto* wise = new QWidget;
  auto* wiseLayout = new QVBoxLayout(wise);
  wiseLayout->addWidget(Header("Priority of Tax Wise Distribution during Retirement"));
  FSensitivity = new kui::ImageComboBox;
  FSensitivity->setObjectName("icbTaxBracketSensativity");
  for (int m = 0; m < kTaxWiseMethodCount; ++m)
    FSensitivity->AddImageItem(m, QString::fromUtf8(kSensitivityNames[static_cast<size_t>(m)]));
  FSensitivity->SetValue(0);
  auto* sensitivityRow = new QHBoxLayout;
  sensitivityRow->addWidget(new QLabel("Tax Bracket Sensitivity"));
  sensitivityRow->addWidget(FSensitivity, 1);
  wiseLayout->addLayout(sensitivityRow);
  FThreshold = new kui::SpinEdit;
  FThreshold->setObjectName("curTaxBracketTreshold");
  FThreshold->Properties().IsInteger = false;
  FThreshold->Properties().DisplayFormat = "0.00%";
  FThreshold->SetNullable(false);
  auto* thresholdRow = new QHBoxLayout;
  thresholdRow->addWidget(new QLabel("Default Tax Bracket Threshold"));
  thresholdRow->addWidget(FThreshold, 1);
  wiseLayout->addLayout(thresholdRow);
  auto* checkRow = new QHBoxLayout;
  FTaxWise = new kui::CheckListBox;
  FTaxWise->setObjectName("clbTaxWiseSelected");
  FTaxWise->setDragDropMode(QAbstractItemView::InternalMove);
  checkRow->addWidget(Captioned("Account Types Allowed and Distribution Order", FTaxWise), 1);
  FTaxWiseUp = NewButton("btnTaxWiseUp", "Up", "UP_ARROW_32");
  FTaxWiseDown = NewButton("btnTaxWiseDown", "Down", "DOWN_ARROW_32");
  FTaxWiseReset = NewButton("btnTaxWiseReset", "Reset", "REFRESH_24");
  auto* wiseButtons = new QVBoxLayout;
  for (QToolButton* b : {FTaxWiseUp, FTaxWiseDown, FTaxWiseReset}) wiseButtons->addWidget(b);
  wiseButtons->addStretch();
  checkRow->addLayout(wiseButtons);
  wiseLayout->addLayout(checkRow, 1);
  FTabs->addTab(wise, "Tax Wise Distributions");

  connect(FMoveRight, &QToolButton::clicked, this, [this] { MoveRight(); });
  connect(FMoveLeft, &QToolButton::clicked, this, [this] { MoveLeft(); });
  connect(FClearRight, &QToolButton::clicked, this, [this] { ClearRight(); });
  connect(FSelectedUp, &QToolButton::clicked, this, [this] { MoveSelectedBlock(*FSelected, -1); });
  connect(FSelectedDown, &QToolButton::clicked, this, [this] { MoveSelectedBlock(*FSelected, 1); });
  connect(FPayoutUp, &QToolButton::clicked, this, [this] { MoveSelectedBlock(*FPayoutMethods, -1); });
  connect(FPayoutDown, &QToolButton::clicked, this, [this] { MoveSelectedBlock(*FPayoutMethods, 1); });
  connect(FTaxWiseUp, &QToolButton::clicked, this, [this] { MoveTaxWise(-1); });
  connect(FTaxWiseDown, &QToolButton::clicked, this, [this] { MoveTaxWise(1); });
  connect(FTaxWiseReset, &QToolButton::clicked, this, [this] { ResetTaxWise(); });
  connect(FUnselected, &QListWidget::itemDoubleClicked, this, [this] { MoveRight(); });
  connect(FSelected, &QListWidget::itemDoubleClicked, this, [this] { MoveLeft(); });
  // A drop between the lists: the unselected list stays sorted.
  for (kui::DragListBox* list : {FUnselected, FSelected, FPayoutMethods}) {
    connect(list, &kui::DragListBox::itemsMoved, this, [this] {
      if (FLoading) return;
      FUnselected->sortItems();
      MarkChanged();
    });
    connect(list, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  }
  connect(FTaxWise->model(), &QAbstractItemModel::rowsMoved, this, [this] {
    if (!FLoading) MarkChanged();
  });
  connect(FTaxWise, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(FTaxWise, &kui::CheckListBox::checkChanged, this, [this](int) {
    if (!FLoading) MarkChanged();
  });
  connect(FSensitivity, &QComboBox::currentIndexChanged, this, [this] { SensitivityChanged(); });
  connect(FThreshold, &kui::ValueEdit::exited, this, [this] { MarkChanged(); });
  FSelected->installEventFilter(this);
  FTaxWise->installEventFilter(this);
}

const TSetupFormClass& TfrmSetupRetireDistPriority::Class() {
  static const TSetupFormClassOf<TfrmSetupRetireDistPriority> c("TfrmSetupRetireDistPriority");
  return c;
}

bool TfrmSetupRetireDistPriority::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(aEvent);
    if (key->modifiers() & Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
      const int direction = key->key() == Qt::Key_Up ? -1 : 1;
      if (aWatched == FSelected) MoveSelectedBlock(*FSelected, direction);
      else if (aWatched == FTaxWise) MoveTaxWise(direction);
      return true;
    }
  }
  return TfrmSetupBase::eventFilter(aWatched, aEvent);
}

void TfrmSetupRetireDistPriority::LoadSettings() {
  if (!FConfig) return;
  FLoading = true;
  const TGapActDist& dist = FConfig->ActDist();
  FUnselected->clear();
  FSelected->clear();
  for (int p = 0; p < kTaxNeutralPriorityCount; ++p) FUnselected->addItem(NewItem(kTaxNeutralNames[static_cast<size_t>(p)], p));
  FUnselected->sortItems();
  FPayoutMethods->clear();
  for (TRetirePayoutMethod m : TGapActDist::DefaultPayoutMethodPriority())
    if (!TPensionConfig::ExcludedPayoutMethods().Contains(m))
      FPayoutMethods->addItem(NewItem(kPayoutMethodNames[static_cast<size_t>(m)], m));
  const std::vector<int> priorities =
      dist.TaxNeutralPriorities.empty() ? TGapActDist::DefaultTaxNeutralPriorities() : dist.TaxNeutralPriorities;
  for (int p : priorities) {
    const int row = RowOfValue(*FUnselected, p);
    if (row >= 0) FSelected->addItem(FUnselected->takeItem(row));
  }
  for (QListWidget* list : {static_cast<QListWidget*>(FUnselected), static_cast<QListWidget*>(FSelected)})
    if (list->count() > 0) list->setCurrentRow(0);
  for (size_t i = 0; i < dist.PayoutMethodPriority.size(); ++i)
    MoveValueTo(*FPayoutMethods, dist.PayoutMethodPriority[i], static_cast<int>(i));
  if (FPayoutMethods->count() > 0) FPayoutMethods->setCurrentRow(0);
  FTaxWise->clear();
  for (int k = 0; k < static_cast<int>(kTaxKindNames.size()); ++k)
    FTaxWise->AddCheckItem(QString::fromUtf8(kTaxKindNames[static_cast<size_t>(k)]), k);
  FTaxWiseConfig = dist;
  if (FDefaultSetup) FThreshold->SetValue(FDefaultSetup->TaxWiseBracketTreshold());
  ShowTaxWiseMethod();
  if (FTaxWise->count() > 0) FTaxWise->setCurrentRow(0);
  FLoading = false;
  FDataChanged = false;
  UpdateButtons();
}

void TfrmSetupRetireDistPriority::SaveSettings() {
  if (!FConfig) return;
  TGapActDist& dist = FConfig->ActDist();
  dist.TaxNeutralPriorities.clear();
  for (int i = 0; i < FSelected->count(); ++i) {
    const int p = ItemValue(*FSelected, i);
    if (std::find(dist.TaxNeutralPriorities.begin(), dist.TaxNeutralPriorities.end(), p) ==
        dist.TaxNeutralPriorities.end())
      dist.TaxNeutralPriorities.push_back(p);
  }
  for (int i = 0; i < FPayoutMethods->count(); ++i)
    MoveInside(dist.PayoutMethodPriority, static_cast<TRetirePayoutMethod>(ItemValue(*FPayoutMethods, i)),
               static_cast<size_t>(i));
  StoreTaxWiseMethod();
  dist.TaxWisePriority = FTaxWiseConfig.TaxWisePriority;
  dist.TaxWiseAllowed = FTaxWiseConfig.TaxWiseAllowed;
  FThreshold->PostEditValue();
  if (FDefaultSetup && FThreshold->Value()) FDefaultSetup->SetTaxWiseBracketTreshold(*FThreshold->Value());
  if (FDataChanged) DoSetupDataChanged(TSetupChangedDataSet{scdRetireActDistPriority});
}

TTaxWiseDistPrioirtyMethod TfrmSetupRetireDistPriority::ShownMethod() const {
  const QVariant value = FSensitivity->Value();
  const int m = value.isValid() ? value.toInt() : 0;
  return static_cast<TTaxWiseDistPrioirtyMethod>(std::clamp(m, 0, kTaxWiseMethodCount - 1));
}

void TfrmSetupRetireDistPriority::ShowTaxWiseMethod() {
  const bool wasLoading = FLoading;
  FLoading = true;
  FLastTaxWiseMethod = ShownMethod();
  const size_t m = static_cast<size_t>(FLastTaxWiseMethod);
  const auto& order = FTaxWiseConfig.TaxWisePriority[m];
  for (size_t i = 0; i < order.size(); ++i) MoveValueTo(*FTaxWise, order[i], static_cast<int>(i));
  const auto& allowed = FTaxWiseConfig.TaxWiseAllowed[m];
  const bool checks = FLastTaxWiseMethod != twdpmIgnoreBrackets;
  for (int i = 0; i < FTaxWise->count(); ++i) {
    QListWidgetItem* item = FTaxWise->item(i);
    if (checks) {
      const auto kind = static_cast<TRetireTaxWiseDistPriority>(FTaxWise->ItemValue(i).toInt());
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      FTaxWise->SetChecked(i, std::find(allowed.begin(), allowed.end(), kind) != allowed.end());
    } else {
      // Every kind may be drawn when brackets are disregarded: no check marks.
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setData(Qt::CheckStateRole, QVariant());
    }
  }
  FLoading = wasLoading;
}

void TfrmSetupRetireDistPriority::StoreTaxWiseMethod() {
  const size_t m = static_cast<size_t>(FLastTaxWiseMethod);
  auto& order = FTaxWiseConfig.TaxWisePriority[m];
  for (int i = 0; i < FTaxWise->count(); ++i)
    MoveInside(order, static_cast<TRetireTaxWiseDistPriority>(FTaxWise->ItemValue(i).toInt()), static_cast<size_t>(i));
  auto& allowed = FTaxWiseConfig.TaxWiseAllowed[m];
  // Hidden check marks leave the allowed kinds as they are.
  if (FLastTaxWiseMethod != twdpmIgnoreBrackets) {
    allowed.clear();
    for (int i = 0; i < FTaxWise->count(); ++i)
      if (FTaxWise->Checked(i)) allowed.push_back(static_cast<TRetireTaxWiseDistPriority>(FTaxWise->ItemValue(i).toInt()));
  }
  if (IsLoggingOn()) {
    std::string kinds;
    for (TRetireTaxWiseDistPriority k : allowed) kinds += (kinds.empty() ? "" : ", ") + std::string(kTaxKindNames[k]);
    DiagLogger().Send(std::string("Saving sort order for ") + kSensitivityNames[m] + ": " + kinds);
  }
}

void TfrmSetupRetireDistPriority::SensitivityChanged() {
  if (FLoading) return;
  StoreTaxWiseMethod();
  ShowTaxWiseMethod();
  UpdateButtons();
}

void TfrmSetupRetireDistPriority::MoveItem(QListWidget& aSource, int aRow, QListWidget& aTarget, int aTargetRow) {
  if (aRow < 0 || aRow >= aSource.count()) return;
  QListWidgetItem* item = aSource.takeItem(aRow);
  const int at = aTargetRow < 0 || aTargetRow >= aTarget.count() ? aTarget.count() : aTargetRow + 1;
  aTarget.insertItem(at, item);
  aTarget.clearSelection();
  aTarget.setCurrentItem(item);
  if (!FLoading && aSource.count() > 0) aSource.setCurrentRow(std::min(aRow, aSource.count() - 1));
  MarkChanged();
}

void TfrmSetupRetireDistPriority::MoveRight() {
  MoveItem(*FUnselected, FUnselected->currentRow(), *FSelected, -1);
}

void TfrmSetupRetireDistPriority::MoveLeft() {
  MoveItem(*FSelected, FSelected->currentRow(), *FUnselected, -1);
  FUnselected->sortItems();
}

void TfrmSetupRetireDistPriority::ClearRight() {
  if (FSelected->count() == 0) return;
  while (FSelected->count() > 0) FUnselected->addItem(FSelected->takeItem(0));
  FUnselected->sortItems();
  MarkChanged();
}

void TfrmSetupRetireDistPriority::MoveSelectedBlock(QListWidget& aList, int aDirection) {
  std::vector<int> rows;
  for (int i = 0; i < aList.count(); ++i)
    if (aList.item(i)->isSelected()) rows.push_back(i);
  if (rows.empty()) return;
  if ((aDirection < 0 && rows.front() == 0) || (aDirection > 0 && rows.back() == aList.count() - 1)) return;
  QListWidgetItem* current = aList.currentItem();
  // The item beside the block jumps to its other side.
  const int beside = aDirection < 0 ? rows.front() - 1 : rows.back() + 1;
  QListWidgetItem* other = aList.takeItem(beside);
  aList.insertItem(aDirection < 0 ? rows.back() : rows.front(), other);
  other->setSelected(false);
  if (current) aList.setCurrentItem(current, QItemSelectionModel::NoUpdate);
  MarkChanged();
}

void TfrmSetupRetireDistPriority::MoveTaxWise(int aDirection) {
  const int row = FTaxWise->currentRow();
  const int to = row + aDirection;
  if (row < 0 || to < 0 || to >= FTaxWise->count()) return;
  QListWidgetItem* item = FTaxWise->takeItem(row);
  FTaxWise->insertItem(to, item);
  FTaxWise->setCurrentItem(item);
  MarkChanged();
}

void TfrmSetupRetireDistPriority::ResetTaxWise() {
  StoreTaxWiseMethod();
  auto& order = FTaxWiseConfig.TaxWisePriority[static_cast<size_t>(FLastTaxWiseMethod)];
  const auto defaults = TGapActDist::DefaultTaxWiseOrder(FLastTaxWiseMethod);
  const bool changed = order != defaults;
  order = defaults;
  ShowTaxWiseMethod();
  // Open windows copy the priorities only when told the page changed them.
  if (changed) MarkChanged();
  UpdateButtons();
}

void TfrmSetupRetireDistPriority::MarkChanged() {
  FDataChanged = true;
  UpdateButtons();
}

void TfrmSetupRetireDistPriority::UpdateButtons() {
  const int selectedRow = FSelected->currentRow();
  const int payoutRow = FPayoutMethods->currentRow();
  const int wiseRow = FTaxWise->currentRow();
  FMoveLeft->setEnabled(selectedRow >= 0);
  FMoveRight->setEnabled(FUnselected->currentRow() >= 0);
  FClearRight->setEnabled(FSelected->count() > 0);
  FSelectedUp->setEnabled(selectedRow > 0);
  FSelectedDown->setEnabled(selectedRow >= 0 && selectedRow < FSelected->count() - 1);
  FPayoutUp->setEnabled(payoutRow > 0);
  FPayoutDown->setEnabled(payoutRow >= 0 && payoutRow < FPayoutMethods->count() - 1);
  FTaxWiseUp->setEnabled(wiseRow >= 0);
  FTaxWiseDown->setEnabled(wiseRow >= 0 && wiseRow < FTaxWise->count() - 1);
  FPayoutMethods->setEnabled(RowOfValue(*FSelected, kPayoutMethodPriority) >= 0);
}

}  // namespace kivu
