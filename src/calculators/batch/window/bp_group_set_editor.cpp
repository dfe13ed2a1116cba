#include "calculators/batch/window/bp_group_set_editor.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/batch/model/bp_group_sets.h"
#include "datamodules/master_dm.h"
#include "ui/framework/glyph_button.h"
#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

constexpr int kIDRole = Qt::UserRole;

QToolButton* MoveButton(const char* aName, const char* aHint, const char* aGlyph, QWidget* aParent) {
  auto* button = new QToolButton(aParent);
  button->setObjectName(aName);
  button->setToolTip(aHint);
  button->setAutoRaise(true);
  QPixmap glyph;
  kui::LoadPNGResource(glyph, aGlyph);
  if (glyph.isNull()) button->setText(aHint);
  else button->setIcon(QIcon(glyph));
  return button;
}

std::vector<int> ItemIDs(const QListWidget& aList) {
  std::vector<int> ids;
  for (int i = 0; i < aList.count(); ++i) ids.push_back(aList.item(i)->data(kIDRole).toInt());
  return ids;
}

void AddGroupItem(QListWidget& aList, const TKIVUGroup& aGroup) {
  auto* item = new QListWidgetItem(QString::fromStdString(aGroup.Name()), &aList);
  item->setData(kIDRole, aGroup.ID());
}

}  // namespace

TGroupSetListBox::TGroupSetListBox(QWidget* aParent) : QListWidget(aParent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
}

bool TGroupSetListBox::FromPartner(const QDropEvent& aEvent) const {
  return FPartner && aEvent.source() == FPartner;
}

void TGroupSetListBox::dragEnterEvent(QDragEnterEvent* aEvent) {
  if (FromPartner(*aEvent)) aEvent->acceptProposedAction();
  else aEvent->ignore();
}

void TGroupSetListBox::dragMoveEvent(QDragMoveEvent* aEvent) {
  if (FromPartner(*aEvent)) aEvent->acceptProposedAction();
  else aEvent->ignore();
}

void TGroupSetListBox::dropEvent(QDropEvent* aEvent) {
  if (!FromPartner(*aEvent)) {
    aEvent->ignore();
    return;
  }
  emit droppedFromPartner();
  // The editor moved the items; the drag must not take them from the source again.
  aEvent->setDropAction(Qt::CopyAction);
  aEvent->accept();
}

TfrmBatchGroupGroup::TfrmBatchGroupGroup(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Tool) {
  setObjectName("frmBatchGroupGroup");
  setWindowTitle("Group Set Editor");
  setProperty("helpContext", kHelpContext);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Unselected Groups", this));
  auto* filterRow = new QHBoxLayout;
  FFilter = new QLineEdit(this);
  FFilter->setObjectName("edtFilter");
  auto* filterLabel = new QLabel("Contains Filter", this);
  filterLabel->setBuddy(FFilter);
  FClear = new QToolButton(this);
  FClear->setObjectName("btnClear");
  FClear->setText("Clear");
  filterRow->addWidget(filterLabel);
  filterRow->addWidget(FFilter, 1);
  filterRow->addWidget(FClear);
  left->addLayout(filterRow);
  FUnselected = new TGroupSetListBox(this);
  FUnselected->setObjectName("lbxUnselected");
  left->addWidget(FUnselected, 1);

  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  FMoveRight = MoveButton("btnMoveRight", "Move Group Right", "MOVE_RIGHT_32", this);
  FMoveLeft = MoveButton("btnMoveLeft", "Move Group Left", "MOVE_LEFT_32", this);
  FMoveAllLeft = MoveButton("btnMoveAllLeft", "Move All Left", "MOVE_ALL_LEFT_32", this);
  middle->addWidget(FMoveRight);
  middle->addWidget(FMoveLeft);
  middle->addSpacing(20);
  middle->addWidget(FMoveAllLeft);
  middle->addStretch(1);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Selected Groups", this));
  FSelected = new TGroupSetListBox(this);
  FSelected->setObjectName("lbxSelected");
  right->addWidget(FSelected, 1);
  FUnselected->SetPartner(FSelected);
  FSelected->SetPartner(FUnselected);

  auto* lists = new QHBoxLayout;
  lists->addLayout(left, 1);
  lists->addLayout(middle);
  lists->addLayout(right, 1);

  FOK = kui::GlyphButton("btnOK", "&OK", "CHECK_24", this);
  FOK->setDefault(true);
  FCancel = kui::GlyphButton("btnCancel", "&Cancel", "CANCEL_24", this);
  auto* footer = new QHBoxLayout;
  footer->addStretch(1);
  footer->addWidget(FOK);
  footer->addWidget(FCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(footer);

  connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(FMoveRight, &QToolButton::clicked, this, [this] { MoveRight(); });
  connect(FMoveLeft, &QToolButton::clicked, this, [this] { MoveLeft(); });
  connect(FMoveAllLeft, &QToolButton::clicked, this, [this] {
    MoveAllItems(*FSelected, *FUnselected);
    FillUnselected();
    UpdateButtons();
  });
  connect(FUnselected, &QListWidget::itemDoubleClicked, this, [this] { MoveRight(); });
  connect(FSelected, &QListWidget::itemDoubleClicked, this, [this] { MoveLeft(); });
  connect(FSelected, &TGroupSetListBox::droppedFromPartner, this, [this] { MoveRight(); });
  connect(FUnselected, &TGroupSetListBox::droppedFromPartner, this, [this] { MoveLeft(); });
  connect(FFilter, &QLineEdit::textChanged, this, [this] {
    FillUnselected();
    UpdateButtons();
  });
  connect(FClear, &QToolButton::clicked, this, [this] {
    ClearFilter();
    FFilter->setFocus();
  });
  for (QListWidget* list : {static_cast<QListWidget*>(FUnselected), static_cast<QListWidget*>(FSelected)})
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  UpdateButtons();
  resize(520, 360);
}

void TfrmBatchGroupGroup::FillSelected() {
  TKIVUGroups groups;
  ReadClientGroupRows(GetMasterDM().DBAccess(), groups);
  for (const TKIVUGroup* group : groups)
    if (std::find(FSelectedIds.begin(), FSelectedIds.end(), group->ID()) != FSelectedIds.end())
      AddGroupItem(*FSelected, *group);
}

void TfrmBatchGroupGroup::FillUnselected() {
  // Read before emptying: a failed read leaves the list as it was.
  TKIVUGroups groups;
  ReadClientGroupRows(GetMasterDM().DBAccess(), groups);
  const std::vector<int> chosen = ItemIDs(*FSelected);
  const QString filter = FFilter->text().toLower();
  const QSignalBlocker quiet(FUnselected);
  FUnselected->clear();
  for (const TKIVUGroup* group : groups) {
    if (std::find(chosen.begin(), chosen.end(), group->ID()) != chosen.end()) continue;
    if (!filter.isEmpty() && !QString::fromStdString(group->Name()).toLower().contains(filter)) continue;
    AddGroupItem(*FUnselected, *group);
  }
}

void TfrmBatchGroupGroup::MoveSelectedItems(QListWidget& aFrom, QListWidget& aTo) {
  std::vector<int> rows;
  for (int i = 0; i < aFrom.count(); ++i)
    if (aFrom.item(i)->isSelected()) rows.push_back(i);
  for (int row : rows) aTo.addItem(aFrom.item(row)->clone());
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) delete aFrom.takeItem(*it);
  for (int i = 0; i < aTo.count(); ++i) aTo.item(i)->setSelected(false);
}

void TfrmBatchGroupGroup::MoveAllItems(QListWidget& aFrom, QListWidget& aTo) {
  for (int i = 0; i < aFrom.count(); ++i) {
    aTo.addItem(aFrom.item(i)->clone());
    aTo.item(aTo.count() - 1)->setSelected(false);
  }
  aFrom.clear();
}

void TfrmBatchGroupGroup::UpdateButtons() {
  FMoveRight->setEnabled(FUnselected->count() > 0 && !FUnselected->selectedItems().isEmpty());
  FMoveLeft->setEnabled(FSelected->count() > 0 && !FSelected->selectedItems().isEmpty());
  FMoveAllLeft->setEnabled(FSelected->count() > 0);
}

void TfrmBatchGroupGroup::ClearFilter() {
  {
    const QSignalBlocker quiet(FFilter);
    FFilter->clear();
  }
  FillUnselected();
  UpdateButtons();
}

void TfrmBatchGroupGroup::MoveRight() {
  MoveSelectedItems(*FUnselected, *FSelected);
  FillUnselected();
  UpdateButtons();
}

void TfrmBatchGroupGroup::MoveLeft() {
  MoveSelectedItems(*FSelected, *FUnselected);
  FillUnselected();
  UpdateButtons();
}

void TfrmBatchGroupGroup::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  if (FShown) return;
  FShown = true;
  FSelected->clear();
  FillSelected();
  ClearFilter();
  UpdateButtons();
  if (QWidget* main = ApplicationMainWindow()) {
    const QRect frame = main->frameGeometry();
    move(frame.center() - QPoint(width() / 2, height() / 2));
  }
}

void TfrmBatchGroupGroup::hideEvent(QHideEvent* aEvent) {
  if (FShown) {
    FShown = false;
    FSelectedIds = ItemIDs(*FSelected);
    FSelected->clear();
    FUnselected->clear();
  }
  TKIVUBaseForm::hideEvent(aEvent);
}

}  // namespace kivu
