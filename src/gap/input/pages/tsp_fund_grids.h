#pragma once
// The fund grids of the TSP page's fund detail mode, one tab each: the
// G/F/C/S/I rows of the person (rate of return, and per account the
// percent allocated and the balance) and, for a mix of lifecycle funds, the
// lifecycle rows (balance and percent allocated per account). Both edit the
// person's allocation rows directly: a typed value is clamped into its
// column's range and posted at once. For a lifecycle model the G/F/C/S/I
// grid shows the model's shares of today and the balances they give, and
// takes no allocation or balance.
//
// What an edit means for the page (the data check, the projection) is the
// page's: it listens to the signals.
#include <QWidget>
#include <memory>

class QTabWidget;

namespace kivu {

class TBaseTSPLifeCycleFund;
class TDBDataSet;

namespace griddata {
class DBRecordSet;
class GridRecordSet;
}  // namespace griddata

namespace kui {
class EditorRepository;
class GridModel;
class GridView;
}  // namespace kui

// What the grids show.
struct TTSPFundGridMode {
  const TBaseTSPLifeCycleFund* Model = nullptr;  // the allocation model
  bool RothIncluded = false;
  // The accounts' current balances, which a lifecycle model divides.
  double PreTaxBalance = 0;
  double RothBalance = 0;
};

class TTSPFundGrids : public QWidget {
  Q_OBJECT
public:
  explicit TTSPFundGrids(QWidget* aParent);
  ~TTSPFundGrids() override;

  // The person's G/F/C/S/I and lifecycle rows; none shows empty grids.
  void SetDataSets(TDBDataSet* aFunds, TDBDataSet* aLifeCycles);
  void SetMode(const TTSPFundGridMode& aMode);
  const TTSPFundGridMode& Mode() const { return FMode; }
  // The grid's height for every row of the tab shown.
  void Resize();
  // Posts an edit still open in a grid.
  void PostPending();

  QTabWidget* grdFedTSP() const { return FTabs; }
  kui::GridView* dbtblvwGFCSIAlloc() const { return FFunds; }
  kui::GridView* dbtblvwLCFAlloc() const { return FLifeCycles; }
  // The lifecycle tab shows (a mixed model).
  bool LifeCycleLevelVisible() const;
  // The text of a cell of a view, its column given by name; the rows in
  // the order they show.
  QString CellText(const kui::GridView& aView, int aRow, const QString& aColumn) const;
  int RowCount(const kui::GridView& aView) const;

  static constexpr int kFundsTab = 0;
  static constexpr int kLifeCyclesTab = 1;

signals:
  // A typed value was posted.
  void dataChanged();
  // The focus went out of the grids.
  void left();
  // Another tab was chosen.
  void viewChanged();

private:
  void BuildFundColumns();
  void BuildLifeCycleColumns();
  void Typed(kui::GridModel& aModel, int aRow);
  double Share(int aRow) const;
  int FundTypeOf(int aRow) const;

  TTSPFundGridMode FMode;
  QTabWidget* FTabs = nullptr;
  kui::GridView* FFunds = nullptr;
  kui::GridView* FLifeCycles = nullptr;
  kui::EditorRepository* FRepository = nullptr;
  TDBDataSet* FFundData = nullptr;
  TDBDataSet* FLifeCycleData = nullptr;
  std::unique_ptr<griddata::DBRecordSet> FFundRecords;
  std::unique_ptr<griddata::DBRecordSet> FLifeCycleRows;
  std::unique_ptr<griddata::GridRecordSet> FLifeCycleRecords;  // in lifecycle order, "L Income" last
  std::unique_ptr<kui::GridModel> FFundModel;
  std::unique_ptr<kui::GridModel> FLifeCycleModel;
  int FResizing = 0;
  QMetaObject::Connection FFocusWatch;
};

}  // namespace kivu
