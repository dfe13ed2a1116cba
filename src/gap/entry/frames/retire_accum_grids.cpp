#include "gap/entry/frames/retire_accum_grids.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gap_core/results/retire_accum_columns.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_account.h"
#include "platform/griddata/grid_data_source.h"
#include "settings/config.h"
#include "shared/rtl/kivu_object.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

// One account's rows as a grid reads them: one item per column of the
// account's table, each cell the text the printed table shows.
class TAccumGridSource : public griddata::GridDataSource {
public:
  TAccumGridSource(TRetireAccount& aAct, std::vector<TAccumColumn> aColumns, TAccumPreRetireValueType aValueType)
      : FAct(aAct.Handle()), FColumns(std::move(aColumns)), FValueType(aValueType) {}

  const std::vector<TAccumColumn>& Columns() const { return FColumns; }
  int RecordCount() const override {
    const TRetireAccount* act = Act();
    return act ? AccumRows(act->PreRetireValues(), FValueType).Count() : 0;
  }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override {
    const TRetireAccount* act = Act();
    if (!act || aItem < 0 || aItem >= static_cast<griddata::ItemHandle>(FColumns.size())) return Variant::Null();
    const TPreRetireBalances& rows = AccumRows(act->PreRetireValues(), FValueType);
    if (aRecord < 0 || aRecord >= rows.Count()) return Variant::Null();
    return Variant(AccumCellText(FColumns[static_cast<std::size_t>(aItem)].Kind, *rows.Items(static_cast<int>(aRecord))));
  }

private:
  const TRetireAccount* Act() const { return FAct.As<TRetireAccount>(); }

  TObjectHandle FAct;
  std::vector<TAccumColumn> FColumns;
  TAccumPreRetireValueType FValueType;
};

struct TfrmRetireAccumGrids::TAccountGrid {
  std::unique_ptr<TAccumGridSource> Source;
  std::unique_ptr<kui::GridModel> Model;
  kui::GridView* View = nullptr;
  ~TAccountGrid() {
    if (View) View->setGridModel(nullptr);
  }
};

TfrmRetireAccumGrids::TfrmRetireAccumGrids(QWidget* aOwner) : QWidget(aOwner) {
  setObjectName("frmRetireAccumGrids");
  if (TConfig* config = GetConfig()) FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FTabs = new QTabWidget(this);
  FTabs->setObjectName("pgctrlAccounts");
  FNoAccounts = new QLabel("No Accounts with Accumulation Data to Display.", this);
  FNoAccounts->setObjectName("lblNoAccounts");
  FNoAccounts->setAlignment(Qt::AlignCenter);
  layout->addWidget(FTabs, 1);
  layout->addWidget(FNoAccounts, 1);
  FTabs->hide();
  connect(FTabs, &QTabWidget::currentChanged, this, [this](int) {
    if (FGridsActive) UpdateActiveGrid();
  });
}

TfrmRetireAccumGrids::~TfrmRetireAccumGrids() { ClearAccounts(); }

bool TfrmRetireAccumGrids::ShowDetailAccum() const { return FPensionConfig && FPensionConfig->ShowDetailAccum(); }

TAccumPreRetireValueType TfrmRetireAccumGrids::ValueType() const {
  return FPensionConfig ? FPensionConfig->AccumPreRetireValueType() : aprvtAnnualized;
}

kui::GridView* TfrmRetireAccumGrids::Grid(int aIndex) const {
  return aIndex >= 0 && aIndex < GridCount() ? FGrids[static_cast<std::size_t>(aIndex)]->View : nullptr;
}

void TfrmRetireAccumGrids::ClearAccounts() {
  FTabs->blockSignals(true);
  while (FTabs->count() > 0) {
    QWidget* page = FTabs->widget(0);
    FTabs->removeTab(0);
    FGrids.front()->View->setGridModel(nullptr);
    FGrids.front()->View = nullptr;
    FGrids.erase(FGrids.begin());
    delete page;
  }
  FGrids.clear();
  FTabs->blockSignals(false);
  FTabs->hide();
  FNoAccounts->show();
}

void TfrmRetireAccumGrids::UpdateDisplay(const std::vector<TRetireAccount*>& aActs) {
  ClearAccounts();
  const bool detail = ShowDetailAccum();
  const TAccumPreRetireValueType valueType = ValueType();
  FTabs->blockSignals(true);
  for (TRetireAccount* act : aActs) {
    if (!act) continue;
    const TPreRetireValues& values = act->PreRetireValues();
    auto grid = std::make_unique<TAccountGrid>();
    grid->Source = std::make_unique<TAccumGridSource>(*act, AccumColumns(values, detail), valueType);
    auto* view = new kui::GridView;
    view->setObjectName("grdAccount" + QString::number(FGrids.size()));
    const std::vector<TAccumColumn>& columns = grid->Source->Columns();
    std::size_t next = 0;
    for (const TAccumBand& band : AccumBands(values, detail, valueType)) {
      if (band.ColumnCount <= 0) continue;
      kui::GridBand& b = *view->rootBand().addBand(QString::fromStdString(band.Caption));
      for (int k = 0; k < band.ColumnCount && next < columns.size(); ++k, ++next) {
        kui::GridColumn& c = view->columns().add(QString("clm%1").arg(next), QString::fromStdString(columns[next].Caption));
        c.Item = static_cast<int>(next);
        c.Alignment = columns[next].Kind == TAccumColumnKind::Date ? Qt::AlignLeft | Qt::AlignVCenter
                                                                  : Qt::AlignRight | Qt::AlignVCenter;
        c.Width = columns[next].Kind == TAccumColumnKind::Date ? 90 : 100;
        c.Sortable = false;
        c.Filterable = false;
        b.addColumn(c);
      }
    }
    grid->Model = kui::GridModel::provider(*grid->Source, view->columns());
    view->setGridModel(grid->Model.get());
    view->setEditing(false);
    view->setRowSelect(true);
    view->setColumnSorting(false);
    view->setColumnFiltering(false);
    view->applyLayout();
    grid->View = view;
    FTabs->addTab(view, QString::fromStdString(act->Name()));
    FGrids.push_back(std::move(grid));
  }
  FTabs->blockSignals(false);
  FTabs->setVisible(!FGrids.empty());
  FNoAccounts->setVisible(FGrids.empty());
}

void TfrmRetireAccumGrids::Refresh(TAccountGrid& aGrid) {
  aGrid.Source->DataChanged();
  ++FRefreshCount;
}

void TfrmRetireAccumGrids::UpdateActiveGrid() {
  const int current = FTabs->currentIndex();
  if (current < 0 || current >= GridCount()) return;
  Refresh(*FGrids[static_cast<std::size_t>(current)]);
}

void TfrmRetireAccumGrids::DataChanged() {
  if (FGridsActive) UpdateActiveGrid();
}

void TfrmRetireAccumGrids::SetGridsActive(bool aValue) {
  if (FGridsActive == aValue) return;
  FGridsActive = aValue;
  if (FGridsActive) UpdateActiveGrid();
}

}  // namespace kivu
