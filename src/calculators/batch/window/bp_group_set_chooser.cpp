#include "calculators/batch/window/bp_group_set_chooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/window/bp_group_set_editor.h"
#include "datamodules/master_dm.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "shared/scoped_count.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/modal_display.h"

namespace kivu {

namespace {

constexpr int kRowIDRole = Qt::UserRole;
constexpr int kSortRole = Qt::UserRole + 1;

QToolButton* LookupButton(const char* aName, const char* aGlyph, const char* aHint, QWidget* aParent) {
  auto* button = new QToolButton(aParent);
  button->setObjectName(aName);
  button->setToolTip(aHint);
  QPixmap glyph;
  kui::LoadPNGResource(glyph, aGlyph);
  if (glyph.isNull()) button->setText("...");
  else button->setIcon(QIcon(glyph));
  return button;
}

}  // namespace

TBPGroupSetChooser::TBPGroupSetChooser(QWidget* aParent) : QWidget(aParent) {
  setObjectName("bpGroupSetChooser");
  FRows = new QStandardItemModel(0, kColumnCount, this);
  FRows->setHorizontalHeaderLabels({"Name", "Date"});
  FRows->setSortRole(kSortRole);
  FLookup = new QComboBox(this);
  FLookup->setObjectName(kControlName);
  FView = new QTreeView(FLookup);
  FView->setRootIsDecorated(false);
  FView->header()->setSortIndicatorShown(true);
  FView->header()->setSectionsClickable(true);
  FLookup->setView(FView);
  FLookup->setModel(FRows);
  FLookup->setModelColumn(clmName);
  FLookup->setCurrentIndex(-1);

  FEditBtn = LookupButton("lcbGroupEditBtn", "EDIT_16", "Edit Group Set", this);
  FGroupDeleteBtn = LookupButton("lcbGroupDeleteBtn", "DB_DELETE_16", "Delete Group Set", this);
  FGroupDeleteBtn->setVisible(false);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(FLookup, 1);
  layout->addWidget(FEditBtn);
  layout->addWidget(FGroupDeleteBtn);

  FLookup->installEventFilter(this);
  connect(FEditBtn, &QToolButton::clicked, this, [this] { EditGroupSet(); });
  connect(FGroupDeleteBtn, &QToolButton::clicked, this, [this] { DeleteGroupSet(); });
  connect(FLookup, &QComboBox::currentIndexChanged, this, [this] { LookupChanged(); });
  connect(FView->header(), &QHeaderView::sectionClicked, this, [this](int aColumn) {
    if (aColumn < 0 || aColumn >= kColumnCount) return;
    SetColumnSortOrder(aColumn, FSortOrders[aColumn] == 1 ? 2 : 1);
  });
}

TBPGroupSetChooser::~TBPGroupSetChooser() = default;

void TBPGroupSetChooser::ReadGroups(TKIVUGroups& aGroups) const { ReadClientGroupRows(GetMasterDM().DBAccess(), aGroups); }

void TBPGroupSetChooser::LoadFromConfig(const TBPLayoutConfig& aConfig) {
  std::vector<std::vector<int>> lists;
  for (int i = 0; i < aConfig.GroupLists().Count(); ++i) lists.push_back(aConfig.GroupLists().Items(i));
  SetGroupLists(lists, aConfig.GroupIDs());
}

void TBPGroupSetChooser::SaveToConfig(TBPLayoutConfig& aConfig) {
  TBPGroups& stored = aConfig.GroupLists();
  stored.Clear();
  for (const std::vector<int>& ids : GroupLists()) stored.AddGroup(ids);
  aConfig.SetGroupIDs(SelectedGroupIDs());
  aConfig.GroupID = GroupID();
}

void TBPGroupSetChooser::SetGroupLists(const std::vector<std::vector<int>>& aLists,
                                       const std::vector<int>& aGroupIDs) {
  TKIVUGroups groups;
  ReadGroups(groups);
  FChoice.Load(aLists, aGroupIDs, groups);
  FillGroupList();
  SelectGroupFromIDs();
}

std::vector<int> TBPGroupSetChooser::SelectedGroupIDs() { return FChoice.SelectedGroupIDs(GroupID()); }

int TBPGroupSetChooser::GroupID() const {
  const int row = FLookup->currentIndex();
  if (row < 0 || row >= FRows->rowCount()) return 0;
  return FRows->item(row, clmName)->data(kRowIDRole).toInt();
}

void TBPGroupSetChooser::SetGroupID(int aValue) {
  TLoading loading(FLoading);
  int found = -1;
  for (int row = 0; row < FRows->rowCount() && found < 0; ++row)
    if (FRows->item(row, clmName)->data(kRowIDRole).toInt() == aValue) found = row;
  FLookup->setCurrentIndex(found);
  UpdateDeleteButton();
}

void TBPGroupSetChooser::FillGroupList() {
  TKIVUGroups groups;
  ReadGroups(groups);
  const int shown = GroupID();
  {
    TLoading loading(FLoading);
    FRows->removeRows(0, FRows->rowCount());
    const auto append = [this](int aID, const std::string& aName, const QString& aDate, double aDateOrder) {
      auto* name = new QStandardItem(QString::fromStdString(aName));
      name->setData(aID, kRowIDRole);
      name->setData(QString::fromStdString(aName).toCaseFolded(), kSortRole);
      auto* date = new QStandardItem(aDate);
      date->setData(aDateOrder, kSortRole);
      FRows->appendRow({name, date});
    };
    for (const TKIVUGroup* group : groups)
      append(group->ID(), group->Name(),
             group->DateTime() == 0 ? QString() : QString::fromStdString(DateTimeToStr(group->DateTime())),
             group->DateTime());
    for (int i = 0; i < FChoice.Sets().Count(); ++i) {
      const TGroupedItem& set = FChoice.Sets().Items(i);
      append(set.NumericID(), set.Name, QString(), -1);
    }
    ApplySortOrders();
  }
  SetGroupID(shown);
}

void TBPGroupSetChooser::SelectGroupFromIDs() { SetGroupID(FChoice.LookupValueForIDs()); }

void TBPGroupSetChooser::EditGroupSet() {
  TfrmBatchGroupGroup editor(this);
  editor.SetSelected(SelectedGroupIDs());
  if (kui::ShowModalForm(&editor) != mrOk || editor.SelectedIds().empty()) return;
  TKIVUGroups groups;
  ReadGroups(groups);
  FChoice.ChooseGroups(editor.SelectedIds(), groups);
  FillGroupList();
  SelectGroupFromIDs();
  emit selectionChanged();
}

void TBPGroupSetChooser::DeleteGroupSet() {
  const int shown = GroupID();
  if (!IsGroupSetID(shown) || FChoice.Sets().IndexOfSetID(shown) < 0) return;
  const int next = FChoice.DeleteGroupSet(shown);
  FillGroupList();
  SetGroupID(next);
  FChoice.GroupSelectionChanged(GroupID());
  emit selectionChanged();
}

bool TBPGroupSetChooser::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == FLookup && aEvent->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(aEvent);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() & Qt::ControlModifier) {
      EditGroupSet();
      return true;  // consumed
    }
  }
  return QWidget::eventFilter(aWatched, aEvent);
}

void TBPGroupSetChooser::LookupChanged() {
  if (FLoading > 0) return;
  UpdateDeleteButton();
  FChoice.GroupSelectionChanged(GroupID());
  emit selectionChanged();
}

void TBPGroupSetChooser::UpdateDeleteButton() { FGroupDeleteBtn->setVisible(IsGroupSetID(GroupID())); }

int TBPGroupSetChooser::ColumnSortOrder(int aColumn) const {
  return aColumn >= 0 && aColumn < kColumnCount ? FSortOrders[aColumn] : 0;
}

void TBPGroupSetChooser::SetColumnSortOrder(int aColumn, int aOrder) {
  if (aColumn < 0 || aColumn >= kColumnCount) return;
  // One column orders the list at a time.
  for (int& order : FSortOrders) order = 0;
  FSortOrders[aColumn] = aOrder == 1 || aOrder == 2 ? aOrder : 0;
  TLoading loading(FLoading);
  ApplySortOrders();
}

void TBPGroupSetChooser::ApplySortOrders() {
  for (int column = 0; column < kColumnCount; ++column) {
    if (FSortOrders[column] == 0) continue;
    const Qt::SortOrder order = FSortOrders[column] == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    FRows->sort(column, order);
    FView->header()->setSortIndicator(column, order);
    return;
  }
  FView->header()->setSortIndicator(-1, Qt::AscendingOrder);
}

std::string TBPGroupSetChooser::SortOrderKey(int aColumn) {
  return std::string(kControlName) + "_ClmSortOrder_" + std::to_string(aColumn);
}

void TBPGroupSetChooser::LoadSortOrders(const TMemIniFile& aIni) {
  int orders[kColumnCount];
  for (int column = 0; column < kColumnCount; ++column) {
    const int order = aIni.ReadInteger(kSection, SortOrderKey(column), FSortOrders[column]);
    orders[column] = order >= 0 && order <= 2 ? order : 0;
  }
  for (int column = 0; column < kColumnCount; ++column) FSortOrders[column] = orders[column];
  TLoading loading(FLoading);
  ApplySortOrders();
}

void TBPGroupSetChooser::StoreSortOrders(TMemIniFile& aIni) const {
  for (int column = 0; column < kColumnCount; ++column)
    aIni.WriteInteger(kSection, SortOrderKey(column), FSortOrders[column]);
}

}  // namespace kivu
