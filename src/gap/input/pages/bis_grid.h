#pragma once
// The breaks-in-service grid of the retirement plan page: a data-set grid
// over the person's service-history rows (start, end, percent employed)
// with the computed service of each row and the total in the footer. The
// first row's start and the last row's end are not the stored dates: they
// show the start of service and "Retirement" and cannot be edited. The
// navigator inserts before the focused row and deletes the focused row.
//
// The grid posts each edited row at once. What an edit means for the page
// (the default dates of an inserted row, the data check, the projection)
// is the page's: it listens to the signals.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "gap_core/input/plan_page_rules.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDBDataSet;

namespace griddata {
class DBRecordSet;
}

namespace kui {
class EditorRepository;
class GridModel;
class GridView;
}  // namespace kui

// The dates the grid's texts and styles depend on.
struct TBISGridDates {
  TDateTime DOE = 0;         // the person's date of employment
  TDateTime RetireDate = 0;  // the person's retirement date
  TDateTime FirstStart = 0;  // the first row's start of service
};

class TBISGrid : public QWidget {
  Q_OBJECT
public:
  TBISGrid(QWidget* aParent, std::function<TBISGridDates()> aDates);
  ~TBISGrid() override;

  // The service-history data set shown; none shows an empty grid.
  void SetDataSet(TDBDataSet* aDataSet);
  TDBDataSet* DataSet() const { return FDataSet; }
  kui::GridView* View() const { return FView; }
  kui::EditorRepository* Repository() const { return FRepository; }

  // The rows as the rules read them, without moving the data set.
  std::vector<TBISRow> Rows() const;
  int RowCount() const;
  // The text a cell shows (column 0 start, 1 end, 2 percent, 3 service).
  QString CellText(int aRow, int aColumn) const;
  QString TotalText() const;
  bool StartCellInError(int aRow) const;
  bool EndCellInError(int aRow) const;

  // The dates the editable date cells accept.
  void SetEditableDateRange(TDateTime aMin, TDateTime aMax);
  // Sizes the grid for the rows (3 to 10, or the empty-grid height) and
  // repaints it; returns the rows it is sized for.
  int SizeToRows();
  void Repaint();
  // The navigator's insert, before the focused row (the end without one).
  void InsertAtFocusedRow();
  void FocusRow(int aRow);

  static constexpr int kColStart = 1;
  static constexpr int kColEnd = 2;
  static constexpr int kColPercent = 3;
  static constexpr int kColService = 4;

signals:
  // A typed value was posted.
  void cellEdited(int aRow, int aColumn);
  // The navigator inserted a row there (posted with the data set's defaults).
  void rowInserted(int aRow);
  void rowDeleted();
  void focusedRowChanged(int aRow);

private:
  void BuildColumns();
  void CellTyped(int aRow, int aColumn);
  TBISGridDates Dates() const { return FDates ? FDates() : TBISGridDates{}; }

  std::function<TBISGridDates()> FDates;
  kui::GridView* FView = nullptr;
  kui::EditorRepository* FRepository = nullptr;
  TDBDataSet* FDataSet = nullptr;
  std::unique_ptr<griddata::DBRecordSet> FRecords;
  std::unique_ptr<kui::GridModel> FModel;
  int FRowsShown = 3;
};

}  // namespace kivu
