#include "ui/grid/grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/framework/editor_repository.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_navigator.h"
#include "ui/grid/grid_panels.h"
#include "ui/grid/group_proxy.h"

namespace kivu::kui {

GridView::GridView(QWidget* aParent)
    : QTreeView(aParent),
      FHeader(new BandedHeaderView(this)),
      FDelegate(new GridDelegate(*this)),
      FFooter(new GridFooter(*this)),
      FNavigator(new GridNavigator(*this)) {
  setHeader(FHeader);
  FHeader->setRootBand(&FRoot);
  setRootIsDecorated(false);
  setIndentation(0);
  setUniformRowHeights(true);
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setItemDelegate(FDelegate);
  setEditing(true);
  FFooter->hide();
  FNavigator->hide();
  connect(FHeader, &QHeaderView::sectionResized, this, [this](int aLogical, int, int aNew) {
    if (!FApplying && aLogical >= 0 && aLogical < FColumns.count()) FColumns[aLogical].Width = aNew;
    refreshFooter();
  });
  connect(FHeader, &QHeaderView::sectionMoved, this, [this] { refreshFooter(); });
  connect(FHeader, &BandedHeaderView::bandMoveRequested, this,
          [this](GridBand* aBand, int aPosition) { moveBand(*aBand, aPosition); });
  connect(this, &QTreeView::expanded, this, &GridView::openDetail);
  connect(this, &QTreeView::collapsed, this, &GridView::closeDetail);

  FFindPanel = new GridFindPanel(this);
  FFindPanel->hide();
  connect(FFindPanel, &GridFindPanel::applied, this, [this](const QString& aText) {
    FFindText = aText;
    applyFind();
  });
  connect(FFindPanel, &GridFindPanel::closeRequested, this, [this] { hideFindPanel(); });
  FGroupBox = new GridGroupBox(this);
  FGroupBox->hide();
  connect(FGroupBox, &GridGroupBox::ungroupRequested, this, [this] { setGrouping(-1); });
  connect(FHeader, &QHeaderView::sectionClicked, this, [this](int aColumn) {
    if (!FColumnSorting || !FModel || aColumn < 0 || aColumn >= FColumns.count() || !FColumns[aColumn].Sortable) return;
    const bool again = FProxy && FProxy->sortColumn() == aColumn && FProxy->sortOrder() == Qt::AscendingOrder;
    setSortColumn(aColumn, again ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
  connect(FHeader, &BandedHeaderView::filterButtonClicked, this, [this](int aColumn) { showFilterDropDown(aColumn); });
  connect(FHeader, &BandedHeaderView::sectionDropped, this, [this](int aColumn, const QPoint& aGlobal) {
    if (FGroupBoxShown && FGroupBox->rect().contains(FGroupBox->mapFromGlobal(aGlobal))) setGrouping(aColumn);
  });
}

GridView::~GridView() = default;

void GridView::setGridModel(GridModel* aModel) {
  if (FModel) disconnect(FModel, nullptr, this, nullptr);
  FOpenDetails.clear();
  FModel = aModel;
  // The old proxies go once the view no longer shows them.
  std::unique_ptr<GroupFilterProxy> oldProxy = std::move(FProxy);
  std::unique_ptr<DetailRowProxy> oldDetails = std::move(FDetailProxy);
  if (!aModel) {
    setModel(nullptr);
    return;
  }
  if (oldProxy) {  // the same grouping, filter and order over the new model
    FProxy = std::make_unique<GroupFilterProxy>(*FModel);
    FProxy->setGroupFooters(FGroupFootersShown);
    FProxy->setFilter(oldProxy->filter());
    FProxy->setSort(oldProxy->sortColumn(), oldProxy->sortOrder());
    FProxy->setGroupColumn(oldProxy->groupColumn());
  }
  installViewModel();
  if (FProxy) {  // after the view's own handlers, as in ensureProxy
    connect(FProxy.get(), &QAbstractItemModel::modelReset, this, [this] { groupsRebuilt(); });
    connect(FProxy.get(), &QAbstractItemModel::dataChanged, this, [this] { refreshFooter(); });
  }
  aModel->setRepository(FRepository);
  connect(aModel, &QAbstractItemModel::layoutChanged, this, [this] { refreshFooter(); });
  connect(aModel, &QAbstractItemModel::dataChanged, this, [this] { refreshFooter(); });
  connect(aModel, &QAbstractItemModel::rowsInserted, this, [this] { refreshFooter(); });
  connect(aModel, &QAbstractItemModel::rowsRemoved, this, [this] { refreshFooter(); });
  // Re-applied after every reset: the header forgets hidden sections when
  // its model resets.
  connect(aModel, &QAbstractItemModel::modelReset, this, [this] { applyLayout(); });
  if (oldProxy) groupsRebuilt();
  applyLayout();
}

void GridView::setRepository(EditorRepository* aRepository) {
  FRepository = aRepository;
  if (FModel) FModel->setRepository(aRepository);
}

// ---- columns and bands ----

bool GridView::isColumnShown(const GridColumn& aColumn) const {
  return aColumn.Visible && (!aColumn.Band || aColumn.Band->isShown());
}

std::vector<int> GridView::displayOrder() const {
  std::vector<GridColumn*> ordered;
  FRoot.collectColumns(ordered);
  std::vector<int> order;
  for (const GridColumn* c : ordered) order.push_back(c->Index());
  for (int i = 0; i < FColumns.count(); ++i) {  // columns of no band come last
    if (!FColumns[i].Band) order.push_back(i);
  }
  return order;
}

int GridView::firstVisibleColumn() const {
  for (int logical : displayOrder()) {
    if (isColumnShown(FColumns[logical])) return logical;
  }
  return 0;
}

void GridView::applyLayout() {
  for (int c = 0; c < FColumns.count(); ++c) {  // a column of no band belongs to the root band
    if (!FColumns[c].Band) FRoot.addColumn(FColumns[c]);
  }
  if (!FModel || FHeader->count() != FColumns.count()) {
    updateGeometries();
    return;
  }
  FApplying = true;
  const std::vector<int> order = displayOrder();
  for (int visual = 0; visual < static_cast<int>(order.size()); ++visual) {
    const int from = FHeader->visualIndex(order[static_cast<size_t>(visual)]);
    if (from != visual) FHeader->moveSection(from, visual);
  }
  for (int c = 0; c < FColumns.count(); ++c) {
    FHeader->setSectionHidden(c, !isColumnShown(FColumns[c]));
    if (FHeader->sectionSize(c) != FColumns[c].Width && FColumns[c].Width > 0) FHeader->resizeSection(c, FColumns[c].Width);
  }
  FApplying = false;
  // Expand buttons sit in the first column that shows (a grouping column is often hidden).
  setTreePosition(firstVisibleColumn());
  FHeader->updateGeometry();
  updateGeometries();
  FHeader->viewport()->update();
  refreshFooter();
}

void GridView::setColumnVisible(GridColumn& aColumn, bool aVisible) {
  aColumn.Visible = aVisible;
  if (FAutoBands) FRoot.updateVisibility();
  applyLayout();
}

void GridView::updateBandVisibility() {
  FRoot.updateVisibility();
  applyLayout();
}

void GridView::moveBand(GridBand& aBand, int aPosition) {
  aBand.moveTo(aPosition);
  applyLayout();
}

void GridView::moveColumn(GridColumn& aColumn, int aPositionInBand) {
  if (!aColumn.Band) FRoot.addColumn(aColumn);
  aColumn.Band->moveColumn(aColumn, aPositionInBand);
  applyLayout();
}

void GridView::setColumnWidth(GridColumn& aColumn, int aWidth) {
  aColumn.Width = std::max(1, aWidth);
  applyLayout();
}

// ---- footer, navigator and geometry ----

void GridView::setFooterVisible(bool aVisible) {
  FFooterVisible = aVisible;
  FFooter->setVisible(aVisible);
  updateGeometries();
}

QString GridView::footerText(int aColumn) const { return FFooter->text(aColumn); }

int GridView::footerColumnAt(const QPoint& aViewPoint) const {
  if (!FFooterVisible) return -1;
  return FFooter->columnAt(FFooter->mapFrom(this, aViewPoint));
}

void GridView::setNavigatorButtons(bool aInsert, bool aDelete) {
  FNavigatorVisible = aInsert || aDelete;
  FNavigator->setButtons(aInsert, aDelete);
  FNavigator->setVisible(FNavigatorVisible);
  updateGeometries();
}

int GridView::bottomMargin() const {
  return (FFooterVisible ? FFooter->rowHeight() : 0) + (FNavigatorVisible ? FNavigator->barHeight() : 0);
}

int GridView::topMargin() const {
  return (FFindShown ? FFindPanel->sizeHint().height() : 0) + (FGroupBoxShown ? FGroupBox->sizeHint().height() : 0);
}

void GridView::updateGeometries() {
  // Moving the header and the margins resizes the viewport, which lays out again.
  if (FApplying || FInGeometries) return;
  const int top = topMargin();
  const int bottom = bottomMargin();
  int contents = 0;
  if ((top > 0 || bottom > 0) && model()) {
    for (QModelIndex i = model()->index(0, 0); i.isValid(); i = indexBelow(i)) {
      contents += uniformRowHeights() ? rowHeight() : QTreeView::rowHeight(i);
    }
  }
  // The tree view first lays the viewport out without our margins, then we
  // take them off again: a vertical scroll bar needed only in the shorter
  // viewport is hidden and shown on every pass, and each toggle asks for
  // another pass. When nothing the layout depends on has changed since the
  // last pass, there is nothing to do, which ends that loop.
  const GeometryKey key{size(), top, bottom, contents, FHeader->isHidden() ? -1 : FHeader->sizeHint().height(),
                        FHeader->length(), model()};
  if ((top > 0 || bottom > 0) && FLastGeometry && *FLastGeometry == key) return;
  FInGeometries = true;
  QTreeView::updateGeometries();
  if (top > 0 || bottom > 0) {
    const QMargins m = viewportMargins();  // the header's height on top
    setViewportMargins(m.left(), m.top() + top, m.right(), bottom);
    const QRect vp = viewport()->geometry();
    FHeader->setGeometry(vp.left(), vp.top() - m.top(), vp.width(), m.top());
    // The rows were measured against the taller viewport: the last ones
    // must still scroll into view above the footer.
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, contents - viewport()->height()));
    bar->setPageStep(viewport()->height());
  }
  const QRect vp = viewport()->geometry();
  int y = FHeader->geometry().top() - top;
  if (FFindShown) {
    FFindPanel->setGeometry(vp.left(), y, vp.width(), FFindPanel->sizeHint().height());
    y += FFindPanel->height();
  }
  if (FGroupBoxShown) FGroupBox->setGeometry(vp.left(), y, vp.width(), FGroupBox->sizeHint().height());
  layoutBottom();
  FLastGeometry = key;
  FInGeometries = false;
}

void GridView::layoutBottom() {
  const QRect vp = viewport()->geometry();
  int y = vp.bottom() + 1;
  if (FFooterVisible) {
    FFooter->setGeometry(vp.left(), y, vp.width(), FFooter->rowHeight());
    FFooter->raise();
    y += FFooter->rowHeight();
  }
  if (FNavigatorVisible) {
    FNavigator->setGeometry(vp.left(), y, vp.width(), FNavigator->barHeight());
    FNavigator->raise();
  }
}

void GridView::refreshFooter() {
  if (FFooterVisible) FFooter->update();
}

void GridView::scrollContentsBy(int aDx, int aDy) {
  QTreeView::scrollContentsBy(aDx, aDy);
  if (aDx != 0) refreshFooter();
}

void GridView::currentChanged(const QModelIndex& aCurrent, const QModelIndex& aPrevious) {
  QTreeView::currentChanged(aCurrent, aPrevious);
  if (sourceRow(aCurrent) != sourceRow(aPrevious) || aCurrent.parent() != aPrevious.parent()) {
    emit focusedRowChanged(sourceRow(aCurrent));
  }
  if (aCurrent.column() != aPrevious.column()) emit focusedColumnChanged(aCurrent.isValid() ? aCurrent.column() : -1);
}

void GridView::setRowSelect(bool aOn) {
  FRowSelect = aOn;
  setSelectionBehavior(aOn ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  viewport()->update();
}

void GridView::setEditing(bool aOn) {
  setEditTriggers(aOn ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                      : QAbstractItemView::NoEditTriggers);
}

void GridView::setReadOnlyRows() {
  setColumnFiltering(false);
  setColumnSorting(false);
  setGroupByBoxVisible(false);
  setEditing(false);
  setRowSelect(true);
}

int GridView::rowHeight() const { return fontMetrics().height() + 6; }

int GridView::heightForRows(int aRows) const {
  const int scroll = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
  return 2 * frameWidth() + topMargin() + FHeader->sizeHint().height() + std::max(0, aRows) * rowHeight() +
         bottomMargin() + scroll;
}

void GridView::setHeightToRows(int aRows) { setFixedHeight(heightForRows(aRows)); }

// ---- best fit and copy ----

void GridView::bestFit() {
  if (!FModel) return;
  for (int c = 0; c < FColumns.count(); ++c) {
    if (!isColumnShown(FColumns[c])) continue;
    int width = std::max(sizeHintForColumn(c), fontMetrics().horizontalAdvance(FColumns[c].Caption) + 16);
    if (FColumns[c].Footer) width = std::max(width, fontMetrics().horizontalAdvance(footerText(c)) + 16);
    FColumns[c].Width = width;
  }
  applyLayout();
}

void GridView::fitHeaderTexts() {
  // Room either side of a caption: the header's margins with the same
  // allowance best fit makes.
  constexpr int kCaptionPadding = 16;
  const QFontMetrics metrics = FHeader->fontMetrics();
  for (int c = 0; c < FColumns.count(); ++c) {
    if (!isColumnShown(FColumns[c])) continue;
    const int current = FColumns[c].Width > 0 ? FColumns[c].Width
                                              : (c < FHeader->count() ? FHeader->sectionSize(c) : FHeader->defaultSectionSize());
    FColumns[c].Width = std::max(current, metrics.horizontalAdvance(FColumns[c].Caption) + kCaptionPadding);
  }
  // The deepest bands first, so a band above sees the widths its bands below took.
  std::vector<GridBand*> bands;
  FRoot.collectBands(bands);
  std::stable_sort(bands.begin(), bands.end(), [](const GridBand* a, const GridBand* b) { return a->depth() > b->depth(); });
  for (GridBand* band : bands) {
    if (band->depth() == 0 || !band->isShown() || band->caption().isEmpty()) continue;
    std::vector<GridColumn*> columns;
    band->collectColumns(columns);
    int spanned = 0;
    GridColumn* last = nullptr;
    for (int logical : displayOrder()) {
      GridColumn& column = FColumns[logical];
      if (!isColumnShown(column) || std::find(columns.begin(), columns.end(), &column) == columns.end()) continue;
      spanned += column.Width;
      last = &column;
    }
    const int needed = metrics.horizontalAdvance(band->caption()) + kCaptionPadding;
    if (last && spanned < needed) last->Width += needed - spanned;
  }
  applyLayout();
}

QString GridView::clipboardText() const {
  if (!FModel) return {};
  std::vector<int> shown;
  for (int logical : displayOrder()) {
    if (isColumnShown(FColumns[logical])) shown.push_back(logical);
  }
  QStringList lines;
  const int rows = FHeader->bandRows();
  for (int depth = 1; depth <= rows; ++depth) {
    QStringList cells;
    const GridBand* last = nullptr;
    for (int logical : shown) {
      const GridBand* band = FColumns[logical].Band;
      while (band && band->depth() > depth) band = band->parent();
      const bool starts = band && band->depth() == depth && band != last;
      cells << (starts ? band->caption() : QString());
      last = band && band->depth() == depth ? band : nullptr;
    }
    lines << cells.join('\t');
  }
  QStringList captions;
  for (int logical : shown) captions << FColumns[logical].Caption;
  lines << captions.join('\t');
  for (int r : visibleRecords()) {
    QStringList cells;
    for (int logical : shown) cells << FModel->displayText(r, logical);
    lines << cells.join('\t');
  }
  return lines.join('\n') + '\n';
}

void GridView::copyToClipboard() const { QApplication::clipboard()->setText(clipboardText()); }

}  // namespace kivu::kui

namespace kivu::kui {

// ---- grouping, filtering and sorting ----

GroupFilterProxy& GridView::ensureProxy() {
  if (!FProxy) {
    FProxy = std::make_unique<GroupFilterProxy>(*FModel);
    FProxy->setGroupFooters(FGroupFootersShown);
    // After the view's own handlers: the view closes every row on a reset.
    installViewModel();
    connect(FProxy.get(), &QAbstractItemModel::modelReset, this, [this] { groupsRebuilt(); });
    connect(FProxy.get(), &QAbstractItemModel::dataChanged, this, [this] { refreshFooter(); });
  }
  return *FProxy;
}

bool GridView::detailsActive() const { return !FLevels.empty() && !(FProxy && FProxy->groupColumn() >= 0); }

void GridView::installViewModel() {
  if (!FModel) return;
  QAbstractItemModel* records = FProxy ? static_cast<QAbstractItemModel*>(FProxy.get()) : FModel;
  QAbstractItemModel* shown = records;
  std::unique_ptr<DetailRowProxy> old;
  if (detailsActive()) {
    if (!FDetailProxy || &FDetailProxy->base() != records) {
      old = std::move(FDetailProxy);
      FDetailProxy = std::make_unique<DetailRowProxy>(*records, [this](int aBaseRow) {
        return hasDetail(recordOfBaseRow(aBaseRow));
      });
      connect(FDetailProxy.get(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { FOpenDetails.clear(); });
    }
    shown = FDetailProxy.get();
  }
  if (model() != shown) {
    FOpenDetails.clear();
    setModel(shown);
  }
  if (!detailsActive() && FDetailProxy) old = std::move(FDetailProxy);  // gone after the view let go of it
  updateDecoration();
}

void GridView::updateDecoration() {
  const bool grouped = FProxy && FProxy->groupColumn() >= 0;
  const bool tree = grouped || detailsActive();
  setRootIsDecorated(tree);
  setItemsExpandable(tree);
  setIndentation(tree ? 20 : 0);
  // Detail rows are as tall as their grids.
  setUniformRowHeights(!detailsActive());
}

void GridView::groupsRebuilt() {
  const bool grouped = FProxy && FProxy->groupColumn() >= 0;
  updateDecoration();
  updateGroupBox();
  if (grouped) expandAll();
  applyLayout();
}

void GridView::setGrouping(int aColumn) {
  if (!FModel) return;
  ensureProxy().setGroupColumn(aColumn);
  installViewModel();
}

void GridView::setGroupFootersVisible(bool aVisible) {
  FGroupFootersShown = aVisible;
  if (FModel) ensureProxy().setGroupFooters(aVisible);
}

QString GridView::groupFooterText(int aGroup, int aColumn) const {
  return FProxy ? FProxy->groupFooterText(aGroup, aColumn) : QString();
}

void GridView::setFilter(const griddata::FilterNode& aFilter) {
  if (!FModel) return;
  ensureProxy().setFilter(aFilter);
}

void GridView::setSortColumn(int aColumn, Qt::SortOrder aOrder) {
  if (!FModel) return;
  ensureProxy().setSort(aColumn, aOrder);
  if (aColumn >= 0) FHeader->setSortIndicator(aColumn, aOrder);
  else FHeader->setSortIndicator(-1, Qt::AscendingOrder);
}

void GridView::setColumnSorting(bool aOn) {
  FColumnSorting = aOn;
  FHeader->setSectionsClickable(aOn);
  FHeader->setSortIndicatorShown(aOn);
}

int GridView::recordOfBaseRow(int aBaseRow) const {
  if (!FProxy) return aBaseRow;
  return FProxy->sourceRow(FProxy->index(aBaseRow, 0));
}

int GridView::sourceRow(const QModelIndex& aIndex) const {
  if (!aIndex.isValid()) return -1;
  if (FDetailProxy && aIndex.model() == FDetailProxy.get()) {
    return FDetailProxy->isDetailRow(aIndex) ? -1 : recordOfBaseRow(aIndex.row());
  }
  return FProxy && aIndex.model() == FProxy.get() ? FProxy->sourceRow(aIndex) : aIndex.row();
}

QModelIndex GridView::viewIndex(int aSourceRow, int aColumn) const {
  QModelIndex index = FProxy ? FProxy->indexOfRecord(aSourceRow, aColumn)
                             : (FModel ? FModel->index(aSourceRow, aColumn) : QModelIndex());
  if (index.isValid() && FDetailProxy && model() == FDetailProxy.get()) return FDetailProxy->index(index.row(), aColumn);
  return index;
}

std::vector<int> GridView::visibleRecords() const {
  if (FProxy) return FProxy->visibleRecords();
  std::vector<int> rows;
  for (int r = 0; FModel && r < FModel->recordCount(); ++r) rows.push_back(r);
  return rows;
}

double GridView::columnSum(int aColumn) const {
  if (!FModel) return 0;
  if (!FProxy) return FModel->columnSum(aColumn);
  double sum = 0;
  for (int r : FProxy->visibleRecords()) {
    const Variant v = FModel->value(r, aColumn);
    if (v.IsNumeric() && v.Kind() != Variant::vkBoolean) sum += v.ToDouble();
  }
  return sum;
}

std::vector<bool> GridView::groupExpansion() const {
  std::vector<bool> expanded;
  if (!FProxy || FProxy->groupColumn() < 0) return expanded;
  for (int g = 0; g < FProxy->groupCount(); ++g) expanded.push_back(isExpanded(FProxy->index(g, 0)));
  return expanded;
}

void GridView::setGroupExpansion(const std::vector<bool>& aExpanded) {
  if (!FProxy || FProxy->groupColumn() < 0) return;
  for (int g = 0; g < FProxy->groupCount() && g < static_cast<int>(aExpanded.size()); ++g) {
    setExpanded(FProxy->index(g, 0), aExpanded[static_cast<size_t>(g)]);
  }
}

}  // namespace kivu::kui

namespace kivu::kui {

// ---- dragging rows within their group ----

std::pair<int, int> GridView::cellAt(const QPoint& aViewportPoint) const {
  const QModelIndex index = indexAt(aViewportPoint);
  const int record = sourceRow(index);
  return record >= 0 ? std::pair{record, index.column()} : std::pair{-1, -1};
}

void GridView::mousePressEvent(QMouseEvent* aEvent) {
  FDragRecord = -1;
  if (FDragSortColumn >= 0 && aEvent->button() == Qt::LeftButton) {
    FDragRecord = cellAt(aEvent->position().toPoint()).first;
  }
  QTreeView::mousePressEvent(aEvent);
}

void GridView::mouseReleaseEvent(QMouseEvent* aEvent) {
  const int dragged = FDragRecord;
  FDragRecord = -1;
  QTreeView::mouseReleaseEvent(aEvent);
  if (dragged < 0 || !FModel || aEvent->button() != Qt::LeftButton) return;
  const int target = cellAt(aEvent->position().toPoint()).first;
  if (target == dragged) return;  // dropped on itself
  // The group the dragged row belongs to, in display order.
  std::vector<int> group = visibleRecords();
  if (FProxy && FProxy->groupColumn() >= 0) {
    for (int g = 0; g < FProxy->groupCount(); ++g) {
      const auto& records = FProxy->groupRecords(g);
      if (std::find(records.begin(), records.end(), dragged) != records.end()) group = records;
    }
  }
  const auto to = std::find(group.begin(), group.end(), target);
  if (target < 0 || to == group.end()) {
    emit dropRefused();
    return;
  }
  const auto from = std::find(group.begin(), group.end(), dragged);
  const int toIndex = static_cast<int>(to - group.begin());
  group.erase(from);
  group.insert(group.begin() + toIndex, dragged);
  for (size_t i = 0; i < group.size(); ++i) {
    FModel->storeValue(group[i], FDragSortColumn, Variant(static_cast<std::int64_t>(i)));
  }
  // The dragged row keeps the focus at its new place.
  setCurrentIndex(viewIndex(dragged, firstVisibleColumn()));
  emit rowsReordered(group);
}

}  // namespace kivu::kui

namespace kivu::kui {

// ---- detail levels ----

struct GridView::OpenDetail {
  int Record = -1;
  QPointer<QWidget> Host;
  QPointer<QTabWidget> Tabs;
  std::vector<QPointer<GridView>> Views;
};

GridLevel& GridView::addDetailLevel(const QString& aCaption, griddata::GridDataSource& aSource,
                                    std::function<void(GridView&)> aSetup, int aGroupColumn) {
  auto level = std::make_unique<GridLevel>();
  level->Caption = aCaption;
  level->Source = &aSource;
  level->Setup = std::move(aSetup);
  level->GroupColumn = aGroupColumn;
  FLevels.push_back(std::move(level));
  installViewModel();
  refreshDetailExpanders();
  return *FLevels.back();
}

GridLevel* GridView::detailLevel(const QString& aCaption) const {
  for (const auto& level : FLevels) {
    if (level->Caption.compare(aCaption, Qt::CaseInsensitive) == 0) return level.get();
  }
  return nullptr;
}

void GridView::setDetailLevelVisible(GridLevel& aLevel, bool aVisible) {
  if (aLevel.Visible == aVisible) return;
  aLevel.Visible = aVisible;
  refreshDetailExpanders();
}

void GridView::setDetailTabsVisible(bool aOn) { FDetailTabs = aOn; }

std::vector<GridLevel*> GridView::detailLevelsOf(int aRecord) const {
  std::vector<GridLevel*> levels;
  if (aRecord < 0) return levels;
  for (const auto& level : FLevels) {
    if (level->Visible && level->RecordCount(aRecord) > 0) levels.push_back(level.get());
  }
  return levels;
}

void GridView::refreshDetailExpanders() {
  if (FDetailProxy && model() == FDetailProxy.get()) FDetailProxy->refresh();
}

void GridView::expandAllDetails() {
  if (!FDetailProxy || model() != FDetailProxy.get()) return;
  for (int r = 0; r < FDetailProxy->rowCount(); ++r) {
    const QModelIndex master = FDetailProxy->index(r, 0);
    if (FDetailProxy->hasChildren(master)) setExpanded(master, true);
  }
}

void GridView::collapseAllDetails() {
  if (!FDetailProxy || model() != FDetailProxy.get()) return;
  for (int r = 0; r < FDetailProxy->rowCount(); ++r) setExpanded(FDetailProxy->index(r, 0), false);
  FOpenDetails.clear();
}

bool GridView::isDetailOpen(int aRecord) const {
  return std::any_of(FOpenDetails.begin(), FOpenDetails.end(),
                     [&](const auto& d) { return d->Record == aRecord && d->Host; });
}

int GridView::openDetailCount() const {
  return static_cast<int>(std::count_if(FOpenDetails.begin(), FOpenDetails.end(), [](const auto& d) { return !d->Host.isNull(); }));
}

std::vector<GridView*> GridView::detailViews(int aRecord) const {
  std::vector<GridView*> views;
  for (const auto& d : FOpenDetails) {
    if (d->Record != aRecord || !d->Host) continue;
    for (const auto& v : d->Views) {
      if (v) views.push_back(v.data());
    }
  }
  return views;
}

QTabWidget* GridView::detailTabs(int aRecord) const {
  for (const auto& d : FOpenDetails) {
    if (d->Record == aRecord && d->Host) return d->Tabs.data();
  }
  return nullptr;
}

int GridView::detailRowHeight(const QModelIndex& aIndex) const {
  if (!FDetailProxy || aIndex.model() != FDetailProxy.get() || !FDetailProxy->isDetailRow(aIndex)) return 0;
  const int record = recordOfBaseRow(FDetailProxy->baseRow(aIndex));
  for (const auto& d : FOpenDetails) {
    if (d->Record == record && d->Host) return d->Host->height();
  }
  return rowHeight();
}

void GridView::openDetail(const QModelIndex& aIndex) {
  if (!FDetailProxy || aIndex.model() != FDetailProxy.get() || FDetailProxy->isDetailRow(aIndex)) return;
  const int record = sourceRow(aIndex);
  if (isDetailOpen(record)) return;
  const std::vector<GridLevel*> levels = detailLevelsOf(record);
  if (levels.empty()) return;

  auto detail = std::make_unique<OpenDetail>();
  detail->Record = record;
  auto* host = new QWidget;
  host->setObjectName("gridDetail");
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  const bool tabs = FDetailTabs && levels.size() >= 2;
  QTabWidget* tabWidget = tabs ? new QTabWidget(host) : nullptr;
  if (tabWidget) {
    tabWidget->setDocumentMode(true);
    layout->addWidget(tabWidget);
  }
  int viewHeight = 0;
  // Without tabs only the first level that shows is shown.
  for (GridLevel* level : levels) {
    auto* view = new GridView;
    view->setRepository(FRepository);
    if (level->Setup) level->Setup(*view);
    // The master row is set before the source is first asked for its count.
    GridModel* model = GridModel::provider(*level->Source, view->columns(), record).release();
    model->setParent(host);
    view->setGridModel(model);
    if (level->GroupColumn >= 0) view->setGrouping(level->GroupColumn);  // every group opens
    int rows = 0;
    for (QModelIndex i = view->model()->index(0, 0); i.isValid() && rows < 10; i = view->indexBelow(i)) ++rows;
    view->setHeightToRows(std::max(1, rows));
    viewHeight = std::max(viewHeight, view->height());
    detail->Views.emplace_back(view);
    if (tabWidget) {
      tabWidget->addTab(view, level->Caption);
    } else {
      layout->addWidget(view);
      break;
    }
  }
  const int tabBar = tabWidget ? tabWidget->tabBar()->sizeHint().height() + 2 : 0;
  host->setFixedHeight(viewHeight + tabBar);
  detail->Host = host;
  detail->Tabs = tabWidget;
  FOpenDetails.push_back(std::move(detail));

  const QModelIndex detailRow = FDetailProxy->index(0, 0, aIndex);
  setFirstColumnSpanned(0, aIndex, true);
  setIndexWidget(detailRow, host);
  scheduleDelayedItemsLayout();
}

void GridView::closeDetail(const QModelIndex& aIndex) {
  if (!FDetailProxy || aIndex.model() != FDetailProxy.get() || FDetailProxy->isDetailRow(aIndex)) return;
  const int record = sourceRow(aIndex);
  const QModelIndex detailRow = FDetailProxy->index(0, 0, aIndex);
  if (detailRow.isValid()) {
    QWidget* host = indexWidget(detailRow);
    setIndexWidget(detailRow, nullptr);
    if (host) host->deleteLater();
  }
  FOpenDetails.erase(std::remove_if(FOpenDetails.begin(), FOpenDetails.end(),
                                    [&](const auto& d) { return d->Record == record; }),
                     FOpenDetails.end());
}

}  // namespace kivu::kui

namespace kivu::kui {

void GridView::drawRow(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
  if (FProxy && aIndex.model() == FProxy.get() && FProxy->isGroupFooterRow(aIndex)) {
    drawGroupFooterRow(aPainter, aOption, aIndex);
    return;
  }
  if (!FProxy || aIndex.model() != FProxy.get() || !FProxy->isGroupRow(aIndex)) {
    QTreeView::drawRow(aPainter, aOption, aIndex);
    return;
  }
  const int width = viewport()->width();
  const QRect row(0, aOption.rect.y(), width, aOption.rect.height());
  aPainter->fillRect(row, palette().brush(QPalette::AlternateBase));
  const int x = columnViewportPosition(treePosition());
  const QRect branch(x, row.y(), indentation(), row.height());
  drawBranches(aPainter, branch, aIndex);
  QFont font = aOption.font;
  font.setBold(true);
  aPainter->setFont(font);
  aPainter->setPen(palette().color(QPalette::Text));
  const QRect text(branch.right() + 4, row.y(), std::max(0, width - branch.right() - 8), row.height());
  if (GroupRowTexts) {
    for (const auto& [offset, piece] : GroupRowTexts(aIndex.row(), width)) {
      const QRect at(text.left() + offset, row.y(), std::max(0, text.right() - text.left() - offset), row.height());
      aPainter->drawText(at, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QFontMetrics(font).elidedText(piece, Qt::ElideRight, at.width()));
    }
    return;
  }
  aPainter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(FProxy->groupText(aIndex.row()), Qt::ElideRight, text.width()));
}

// A footer row: the group's summaries in framed cells under their columns,
// like the grid's own footer row.
void GridView::drawGroupFooterRow(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                                  const QModelIndex& aIndex) const {
  const QRect row(0, aOption.rect.y(), viewport()->width(), aOption.rect.height());
  aPainter->fillRect(row, palette().brush(QPalette::Window));
  const int group = aIndex.parent().row();
  for (int c = 0; c < FColumns.count(); ++c) {
    if (header()->isSectionHidden(c) || !FColumns[c].GroupFooter) continue;
    const QRect cell(columnViewportPosition(c), row.y(), columnWidth(c), row.height());
    aPainter->setPen(palette().color(QPalette::Mid));
    aPainter->drawRect(cell.adjusted(1, 1, -2, -2));
    aPainter->setPen(palette().color(QPalette::WindowText));
    const QRect textRect = cell.adjusted(4, 1, -4, -1);
    aPainter->setFont(aOption.font);
    aPainter->drawText(textRect, static_cast<int>(FColumns[c].GroupFooter->Alignment),
                       aOption.fontMetrics.elidedText(FProxy->groupFooterText(group, c), Qt::ElideRight,
                                                      textRect.width()));
  }
}

}  // namespace kivu::kui

namespace kivu::kui {

// ---- find panel ----

void GridView::setFindPanelMode(FindPanelMode aMode) {
  FFindMode = aMode;
  if (aMode == FindPanelMode::Always) showFindPanel();
  else if (aMode == FindPanelMode::Never) {
    FFindShown = false;
    FFindPanel->hide();
    updateGeometries();
  }
}

void GridView::showFindPanel() {
  if (FFindMode == FindPanelMode::Never) return;
  if (!FFindShown) {
    FFindShown = true;
    FFindPanel->show();
    updateGeometries();
  }
  FFindPanel->focusEntry();
}

// Closing the panel drops its search.
void GridView::hideFindPanel() {
  if (FFindMode == FindPanelMode::Always || !FFindShown) return;
  FFindShown = false;
  FFindPanel->hide();
  FFindPanel->setText({});
  updateGeometries();
  setFocus();
}

void GridView::setFindDelay(int aMilliseconds) { FFindPanel->setDelay(aMilliseconds); }

void GridView::setFindText(const QString& aText) { FFindPanel->setText(aText); }

QStringList GridView::findHistory() const { return FFindPanel->history(); }

void GridView::setFindHistory(const QStringList& aHistory) { FFindPanel->setHistory(aHistory); }

void GridView::applyFind() {
  if (!FModel) return;
  std::vector<griddata::FindTerm> terms = griddata::ParseFindText(FFindText.toStdString(), FFindExtended);
  if (terms.empty() && (!FProxy || FProxy->findTerms().empty())) return;
  std::vector<int> columns;
  for (int logical : displayOrder()) {
    if (isColumnShown(FColumns[logical])) columns.push_back(logical);
  }
  ensureProxy().setFind(std::move(terms), std::move(columns));
}

void GridView::keyPressEvent(QKeyEvent* aEvent) {
  if (FFindMode != FindPanelMode::Never && aEvent->matches(QKeySequence::Find)) {
    showFindPanel();
    return;
  }
  QTreeView::keyPressEvent(aEvent);
}

// ---- column filter drop-downs ----

void GridView::setColumnFiltering(bool aOn) {
  FColumnFiltering = aOn;
  if (aOn) {
    FHeader->setFilterButtons([this](int aColumn) { return aColumn < FColumns.count() && FColumns[aColumn].Filterable; });
  } else {
    FHeader->setFilterButtons(nullptr);
  }
}

std::vector<std::pair<QString, Variant>> GridView::filterValues(int aColumn) const {
  std::vector<std::pair<QString, Variant>> values;
  if (!FModel || aColumn < 0 || aColumn >= FColumns.count()) return values;
  QSet<QString> seen;
  for (int r = 0; r < FModel->recordCount(); ++r) {
    const Variant v = FModel->value(r, aColumn);
    if (v.IsEmpty() || v.IsNull()) continue;
    const QString text = FModel->displayText(r, aColumn);
    if (text.isEmpty() || seen.contains(text)) continue;
    seen.insert(text);
    values.emplace_back(text, v);
  }
  std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
    const bool an = a.second.IsNumeric() && a.second.Kind() != Variant::vkBoolean;
    const bool bn = b.second.IsNumeric() && b.second.Kind() != Variant::vkBoolean;
    if (an && bn) return a.second.ToDouble() < b.second.ToDouble();
    return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
  });
  return values;
}

QListWidget* GridView::showFilterDropDown(int aColumn) {
  if (!FModel || aColumn < 0 || aColumn >= FColumns.count() || !FColumns[aColumn].Filterable) return nullptr;
  auto* list = new QListWidget(this);
  list->setWindowFlags(Qt::Popup);
  list->setAttribute(Qt::WA_DeleteOnClose);
  list->setObjectName("gridFilterDropDown");
  list->addItem("(All)");
  for (const auto& [text, value] : filterValues(aColumn)) {
    auto* item = new QListWidgetItem(text, list);
    item->setData(Qt::UserRole, QVariant::fromValue(value));
  }
  const int rows = std::min(list->count(), FFilterRows);
  list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth());
  list->setFixedWidth(std::max(FHeader->sectionSize(aColumn), 150));
  list->move(FHeader->viewport()->mapToGlobal(QPoint(FHeader->sectionViewportPosition(aColumn), FHeader->height())));
  connect(list, &QListWidget::itemClicked, this, [this, list, aColumn](QListWidgetItem* aItem) {
    if (list->row(aItem) == 0) setColumnFilterValue(aColumn, std::nullopt);
    else setColumnFilterValue(aColumn, aItem->data(Qt::UserRole).value<Variant>());
    list->close();
  });
  list->show();
  return list;
}

void GridView::setColumnFilterValue(int aColumn, const std::optional<Variant>& aValue) {
  if (!FModel || aColumn < 0 || aColumn >= FColumns.count()) return;
  const std::string name = FColumns[aColumn].Name.toStdString();
  std::optional<griddata::FilterNode> condition;
  if (aValue) condition = griddata::FilterNode::Condition(name, griddata::FilterOp::Equal, *aValue);
  setFilter(griddata::WithColumnCondition(filter(), name, condition));
}

const griddata::FilterNode& GridView::filter() const {
  static const griddata::FilterNode kNone;
  return FProxy ? FProxy->filter() : kNone;
}

// ---- group-by box and column menu ----

void GridView::setGroupByBoxVisible(bool aVisible) {
  FGroupBoxShown = aVisible;
  FGroupBox->setVisible(aVisible);
  updateGroupBox();
  updateGeometries();
}

void GridView::updateGroupBox() {
  const int column = FProxy ? FProxy->groupColumn() : -1;
  FGroupBox->setGroupCaption(column >= 0 && column < FColumns.count() ? FColumns[column].Caption : QString());
}

QMenu* GridView::createColumnMenu(QWidget* aParent) {
  auto* menu = new QMenu(aParent);
  menu->addSection("Columns");
  for (int logical : displayOrder()) {
    GridColumn& column = FColumns[logical];
    if (!column.Hideable) continue;
    QAction* action = menu->addAction(column.Caption);
    action->setObjectName(column.Name);
    action->setCheckable(true);
    action->setChecked(column.Visible);
    connect(action, &QAction::toggled, this, [this, logical](bool aOn) { setColumnVisible(FColumns[logical], aOn); });
  }
  return menu;
}

void GridView::popupBelow(QMenu& aMenu, const QWidget& aWidget) {
  aMenu.popup(aWidget.mapToGlobal(QPoint(0, aWidget.height())));
}

}  // namespace kivu::kui
