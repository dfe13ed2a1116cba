#pragma once
// A grid on QTreeView: plain or banded table views over a GridModel, with
// a footer row, an optional navigator, row selection without cell focus,
// best fit, copy to the clipboard, a height sized to a number of rows and
// the view state as one text.
#include <optional>
#include <QStringList>
#include <QTreeView>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/griddata/filter_tree.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/detail_rows.h"

class QListWidget;
class QMenu;
class QTabWidget;

namespace kivu::kui {

class BandedHeaderView;
class DetailRowProxy;
class EditorRepository;
class GridDelegate;
class GridFindPanel;
class GridFooter;
class GridGroupBox;
class GridModel;
class GridNavigator;
class GroupFilterProxy;

class GridView : public QTreeView {
  Q_OBJECT
public:
  explicit GridView(QWidget* aParent = nullptr);
  ~GridView() override;

  GridColumns& columns() { return FColumns; }
  const GridColumns& columns() const { return FColumns; }
  GridBand& rootBand() { return FRoot; }
  const GridBand& rootBand() const { return FRoot; }
  // Down the band captions, without regard to case; nullptr when none.
  GridBand* bandByPath(const QStringList& aCaptions) const { return FRoot.find(aCaptions); }
  BandedHeaderView* bandedHeader() const { return FHeader; }

  // The model must be made over this view's columns.
  void setGridModel(GridModel* aModel);
  GridModel* gridModel() const { return FModel; }
  void setRepository(EditorRepository* aRepository);
  EditorRepository* repository() const { return FRepository; }

  // Puts columns, bands and widths into the header; call after changing
  // them directly (the setters below do it themselves).
  void applyLayout();
  void setColumnVisible(GridColumn& aColumn, bool aVisible);
  // A column shows when it and every band above it are visible.
  bool isColumnShown(const GridColumn& aColumn) const;
  // With it on (the default), every change of column visibility applies
  // the band rule (GridBand::updateVisibility).
  void setAutoBandVisibility(bool aOn) { FAutoBands = aOn; }
  void updateBandVisibility();
  void moveBand(GridBand& aBand, int aPosition);
  void moveColumn(GridColumn& aColumn, int aPositionInBand);
  void setColumnWidth(GridColumn& aColumn, int aWidth);
  // Logical column indexes in the order they show (hidden ones included).
  std::vector<int> displayOrder() const;
  int firstVisibleColumn() const;

  void setFooterVisible(bool aVisible);
  bool footerVisible() const { return FFooterVisible; }
  GridFooter* footer() const { return FFooter; }
  // The footer text of a column ("" without a summary).
  QString footerText(int aColumn) const;
  // The column whose footer cell is under a point of the view; -1 when none.
  int footerColumnAt(const QPoint& aViewPoint) const;

  // Grouping, filtering and sorting put a GroupFilterProxy between the
  // model and the view; every group opens when the groups are rebuilt.
  void setGrouping(int aColumn);  // -1: none
  // The texts of a group row, each at its offset from the text's left edge
  // (the row's width given); unset: the group's caption alone.
  std::function<std::vector<std::pair<int, QString>>(int aGroup, int aWidth)> GroupRowTexts;
  // A footer row under each group with the columns' group summaries
  // (GridColumn::GroupFooter), shown while the group is open.
  void setGroupFootersVisible(bool aVisible);
  bool groupFootersVisible() const { return FGroupFootersShown; }
  // The group footer text of a column ("" without a group summary).
  QString groupFooterText(int aGroup, int aColumn) const;
  void setFilter(const griddata::FilterNode& aFilter);
  void setSortColumn(int aColumn, Qt::SortOrder aOrder = Qt::AscendingOrder);
  GroupFilterProxy* proxy() const { return FProxy.get(); }
  // The GridModel row of a view index; -1 for a group or group footer row.
  int sourceRow(const QModelIndex& aIndex) const;
  QModelIndex viewIndex(int aSourceRow, int aColumn) const;
  // The records that show, in display order.
  std::vector<int> visibleRecords() const;
  // Sum of a column over the records that show.
  double columnSum(int aColumn) const;
  // Whether each group row is expanded, in row order; setting it takes as
  // many groups as there are and leaves the rest.
  std::vector<bool> groupExpansion() const;
  void setGroupExpansion(const std::vector<bool>& aExpanded);

  // Rows dragged within their group: a press on a data cell takes the row,
  // a release on a data cell of the same group puts it there and writes the
  // group's new order (0, 1, 2 …) into the sort column and focuses the
  // dragged row. -1 turns it off.
  void setDragReorder(int aSortColumn) { FDragSortColumn = aSortColumn; }
  // The record and column of a data cell under a viewport point; -1 when none.
  std::pair<int, int> cellAt(const QPoint& aViewportPoint) const;

  // Detail levels under the master rows (an ungrouped view). A master row
  // has an expand button only when a visible level has records under it;
  // opening it shows a detail grid per such level, under tabs when two or
  // more show and tabs are on, and every group of a detail grid open.
  GridLevel& addDetailLevel(const QString& aCaption, griddata::GridDataSource& aSource,
                            std::function<void(GridView&)> aSetup, int aGroupColumn = -1);
  GridLevel* detailLevel(const QString& aCaption) const;
  void setDetailLevelVisible(GridLevel& aLevel, bool aVisible);
  void setDetailTabsVisible(bool aOn);
  bool detailTabsVisible() const { return FDetailTabs; }
  // The visible levels with records under a master record.
  std::vector<GridLevel*> detailLevelsOf(int aRecord) const;
  bool hasDetail(int aRecord) const { return !detailLevelsOf(aRecord).empty(); }
  void expandAllDetails();
  void collapseAllDetails();
  // Collapses every row and reads the expand buttons afresh.
  void refreshDetailExpanders();
  bool isDetailOpen(int aRecord) const;
  int openDetailCount() const;
  // The open detail's grids (in level order) and its tabs (nullptr without).
  std::vector<GridView*> detailViews(int aRecord) const;
  QTabWidget* detailTabs(int aRecord) const;
  // The height of a detail row (0 for another row).
  int detailRowHeight(const QModelIndex& aIndex) const;

  // The find panel above the header: never, shown by Ctrl+F (and hidden
  // by Escape or its close button), or always. A text is applied after
  // the delay (250 ms unless set) and goes to the front of the recent texts.
  enum class FindPanelMode { Never, Manual, Always };
  void setFindPanelMode(FindPanelMode aMode);
  FindPanelMode findPanelMode() const { return FFindMode; }
  void showFindPanel();
  void hideFindPanel();
  bool findPanelShown() const { return FFindShown; }
  GridFindPanel* findPanel() const { return FFindPanel; }
  void setFindExtendedSyntax(bool aOn) { FFindExtended = aOn; }
  void setFindDelay(int aMilliseconds);
  // Applies the text at once.
  void setFindText(const QString& aText);
  QString findText() const { return FFindText; }
  QStringList findHistory() const;
  void setFindHistory(const QStringList& aHistory);

  // Column filter drop-downs: a button on each filterable column's caption
  // opens the list "(All)" and the column's values, showing at most
  // filterDropDownRows() items at a time (the rest scroll).
  void setColumnFiltering(bool aOn);
  bool columnFiltering() const { return FColumnFiltering; }
  void setFilterDropDownRows(int aRows) { FFilterRows = std::max(1, aRows); }
  int filterDropDownRows() const { return FFilterRows; }
  // The distinct values of a column over every record, in value order, with their texts.
  std::vector<std::pair<QString, Variant>> filterValues(int aColumn) const;
  // Opens the drop-down under the column's caption (returned for tests; it closes itself).
  QListWidget* showFilterDropDown(int aColumn);
  // Keeps the column's records of that value (nullopt: every value), with the rest of the filter.
  void setColumnFilterValue(int aColumn, const std::optional<Variant>& aValue);
  const griddata::FilterNode& filter() const;

  // Sorting by a click on a sortable column's caption: the first click
  // sorts up, the next one down; the header shows the order.
  void setColumnSorting(bool aOn);
  bool columnSorting() const { return FColumnSorting; }

  // The group-by box above the header: the column grouped by (a click
  // removes the grouping), or the place to drop a column caption.
  void setGroupByBoxVisible(bool aVisible);
  bool groupByBoxVisible() const { return FGroupBoxShown; }
  GridGroupBox* groupByBox() const { return FGroupBox; }

  // A menu of check items, one per hideable column in display order under
  // the heading "Columns", that show and hide the columns.
  QMenu* createColumnMenu(QWidget* aParent);
  // Opens a menu with its top-left corner at the widget's bottom-left corner.
  static void popupBelow(QMenu& aMenu, const QWidget& aWidget);

  void setNavigatorButtons(bool aInsert, bool aDelete);
  GridNavigator* navigator() const { return FNavigator; }

  // Whole rows are selected and no cell shows focus.
  void setRowSelect(bool aOn);
  bool rowSelect() const { return FRowSelect; }
  void setEditing(bool aOn);
  // A grid that is only read: no column filtering, sorting, group-by box
  // or editing, and whole rows selected.
  void setReadOnlyRows();

  int rowHeight() const;
  // The height that shows exactly aRows rows with header, footer and navigator.
  int heightForRows(int aRows) const;
  void setHeightToRows(int aRows);

  // Fits every visible column to its content and caption.
  void bestFit();
  // Widens every shown column to its caption and the last shown column of
  // each shown band until the band spans its caption; narrower widths stay.
  void fitHeaderTexts();
  // The visible bands, column captions and rows as tab-separated text.
  QString clipboardText() const;
  void copyToClipboard() const;

  // Column order, widths, visibility and band placement as one text.
  QString storeViewState() const;
  // False, and nothing changed, for a damaged or foreign text.
  bool restoreViewState(const QString& aText);

signals:
  // The records of the dragged row's group in their new order.
  void rowsReordered(const std::vector<int>& aRecords);
  // A drop on a row of another group (or no data row) was refused.
  void dropRefused();
  void focusedRowChanged(int aRow);
  // The navigator inserted a record there and focused it.
  void recordInserted(int aRecord);
  void focusedColumnChanged(int aColumn);

protected:
  void updateGeometries() override;
  void scrollContentsBy(int aDx, int aDy) override;
  void currentChanged(const QModelIndex& aCurrent, const QModelIndex& aPrevious) override;
  void mousePressEvent(QMouseEvent* aEvent) override;
  void keyPressEvent(QKeyEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;
  // A group row shows its caption across the whole row, whichever columns show.
  void drawRow(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
  void drawGroupFooterRow(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const;

private:
  void layoutBottom();
  GroupFilterProxy& ensureProxy();
  // Puts the right model into the view: the detail rows over the flat
  // records when detail levels exist and nothing groups, else the records.
  void installViewModel();
  bool detailsActive() const;
  void updateDecoration();
  int recordOfBaseRow(int aBaseRow) const;
  void openDetail(const QModelIndex& aIndex);
  void closeDetail(const QModelIndex& aIndex);
  void groupsRebuilt();
  void refreshFooter();
  int bottomMargin() const;
  int topMargin() const;
  void applyFind();
  void updateGroupBox();

  GridColumns FColumns;
  GridBand FRoot;
  GridModel* FModel = nullptr;
  EditorRepository* FRepository = nullptr;
  BandedHeaderView* FHeader;
  GridDelegate* FDelegate;
  GridFooter* FFooter;
  GridNavigator* FNavigator;
  std::unique_ptr<GroupFilterProxy> FProxy;
  std::unique_ptr<DetailRowProxy> FDetailProxy;
  std::vector<std::unique_ptr<GridLevel>> FLevels;
  struct OpenDetail;
  std::vector<std::unique_ptr<OpenDetail>> FOpenDetails;
  bool FDetailTabs = true;
  GridFindPanel* FFindPanel;
  GridGroupBox* FGroupBox;
  FindPanelMode FFindMode = FindPanelMode::Never;
  bool FFindShown = false;
  bool FFindExtended = false;
  QString FFindText;
  bool FColumnFiltering = false;
  bool FColumnSorting = false;
  int FFilterRows = 12;
  bool FGroupBoxShown = false;
  bool FFooterVisible = false;
  bool FGroupFootersShown = false;
  bool FNavigatorVisible = false;
  bool FRowSelect = false;
  bool FAutoBands = true;
  bool FApplying = false;
  bool FInGeometries = false;
  // What the last layout pass was made for (see updateGeometries).
  struct GeometryKey {
    QSize Size;
    int Top, Bottom, Contents, HeaderHeight, HeaderLength;
    const QAbstractItemModel* Model;
    bool operator==(const GeometryKey&) const = default;
  };
  std::optional<GeometryKey> FLastGeometry;
  int FDragSortColumn = -1;
  int FDragRecord = -1;
};

}  // namespace kivu::kui
