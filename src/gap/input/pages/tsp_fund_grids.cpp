#include "gap/input/pages/tsp_fund_grids.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "db/access/db_dataset.h"
#include "gap_core/input/tsp_fund_detail.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "platform/griddata/db_record_set.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "ui/framework/de_styles.h"
#include "ui/framework/editor_repository.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr const char* kRate = "edtrepTSPRate";
constexpr const char* kAllocationPercent = "edtrepTSPAllocation";
constexpr const char* kWholeDollars = "edtrepTSPBalance";
constexpr const char* kCents = "edtrepTSPLCFBalance";
constexpr const char* kContribDollars = "edtrepTSPContribDollar";
constexpr const char* kPercentPicture = ",0.0000%";
constexpr int kIncomeFund = 3;  // "L Income" comes after the dated funds
const char* const kFundLetters[] = {"G", "F", "C", "S", "I"};

// An entry outside the editor's range takes the nearest limit.
template <class TEdit>
kui::ValidateHandler Clamp(double aMin, double aMax) {
  return [aMin, aMax](QObject* aSender, std::string& aDisplay, std::string& /*aError*/, bool& aInError) {
    auto* editor = qobject_cast<TEdit*>(aSender);
    if (!editor) return;
    double value = 0;
    try {
      if constexpr (std::is_same_v<TEdit, kui::CurrencyEdit>)
        value = kui::CurrencyEdit::ParseEntry(aDisplay).ToDouble();
      else
        value = editor->ParseEntry(aDisplay);
    } catch (const EConvertError&) {
      return;  // no number: the editor keeps its value
    }
    if (value < aMin || value > aMax) aDisplay = std::to_string(std::clamp(value, aMin, aMax));
    aInError = false;
  };
}

// The lifecycle rows in the order the adviser reads them: by fund, with
// "L Income" after the dated funds.
class TLifeCycleOrder : public griddata::GridRecordSet {
public:
  explicit TLifeCycleOrder(griddata::DBRecordSet& aRows) : FRows(aRows) {
    FToken = FRows.AddResetListener([this] {
      Sort();
      NotifyReset();
    });
    FRecordToken = FRows.AddRecordListener([this](int aStored) {
      const auto at = std::find(FOrder.begin(), FOrder.end(), aStored);
      if (at != FOrder.end()) NotifyRecord(static_cast<int>(at - FOrder.begin()));
    });
    Sort();
  }
  ~TLifeCycleOrder() override {
    FRows.RemoveListener(FToken);
    FRows.RemoveListener(FRecordToken);
  }
  int FieldCount() const override { return FRows.FieldCount(); }
  std::string FieldName(int aField) const override { return FRows.FieldName(aField); }
  int RecordCount() const override { return static_cast<int>(FOrder.size()); }
  Variant Value(int aRecord, int aField) const override { return FRows.Value(Stored(aRecord), aField); }
  void SetValue(int aRecord, int aField, const Variant& aValue) override {
    FRows.SetValue(Stored(aRecord), aField, aValue);
  }
  // The grid neither inserts nor deletes lifecycle rows.
  void InsertRecord(int /*aBefore*/) override {}
  void DeleteRecord(int /*aRecord*/) override {}
  void Post() override { FRows.Post(); }
  void Cancel() override { FRows.Cancel(); }
  int EditingRecord() const override {
    const int stored = FRows.EditingRecord();
    const auto at = std::find(FOrder.begin(), FOrder.end(), stored);
    return at == FOrder.end() ? -1 : static_cast<int>(at - FOrder.begin());
  }

private:
  int Stored(int aRecord) const {
    return aRecord >= 0 && aRecord < RecordCount() ? FOrder[static_cast<size_t>(aRecord)] : -1;
  }
  void Sort() {
    const int field = FRows.FindField("LIFECYCLE_ID");
    FOrder.resize(static_cast<size_t>(FRows.RecordCount()));
    std::iota(FOrder.begin(), FOrder.end(), 0);
    const auto key = [this, field](int aRecord) {
      const Variant id = FRows.Value(aRecord, field);
      const double v = id.IsEmpty() || id.IsNull() ? 0 : id.ToDouble();
      return v == kIncomeFund ? 1e9 : v;
    };
    std::stable_sort(FOrder.begin(), FOrder.end(), [&key](int a, int b) { return key(a) < key(b); });
  }

  griddata::DBRecordSet& FRows;
  std::vector<int> FOrder;
  int FToken = 0;
  int FRecordToken = 0;
};

bool Inside(const QWidget* aWidget, const QWidget* aOuter) {
  for (const QWidget* w = aWidget; w; w = w->parentWidget())
    if (w == aOuter) return true;
  return false;
}

// A grid column of the fund grids: read-only unless it has an editor, fixed
// in place (neither sorted, filtered nor hidden), numbers on the right.
kui::GridColumn& AddFundColumn(kui::GridColumns& aColumns, kui::GridBand& aBand, const std::string& aName,
                               const char* aCaption, const char* aField, kui::CellKind aKind, const char* aItem,
                               int aWidth) {
  kui::GridColumn& c = aColumns.add(QString::fromStdString(aName), QString::fromUtf8(aCaption));
  if (aField) c.FieldName = aField;
  c.Kind = aKind;
  if (aItem) c.RepositoryItem = QString::fromUtf8(aItem);
  c.ReadOnly = aItem == nullptr;
  c.Sortable = c.Filterable = false;
  c.Hideable = false;
  c.Width = aWidth;
  if (aKind != kui::CellKind::Text) c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  aBand.addColumn(c);
  return c;
}

}  // namespace

TTSPFundGrids::TTSPFundGrids(QWidget* aParent) : QWidget(aParent) {
  setObjectName(QStringLiteral("pnlFedTSPGrids"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FTabs = new QTabWidget(this);
  FTabs->setObjectName(QStringLiteral("grdFedTSP"));
  layout->addWidget(FTabs);
  FRepository = new kui::EditorRepository(this);
  kui::SpinRepositoryItem* rate = FRepository->addPercent(QString::fromUtf8(kRate));
  rate->Properties.MinValue = -12;
  rate->Properties.MaxValue = 12;
  rate->Properties.OnValidate = Clamp<kui::SpinEdit>(-12, 12);
  kui::SpinRepositoryItem* percent = FRepository->addPercent(QString::fromUtf8(kAllocationPercent));
  percent->Properties.MinValue = 0;
  percent->Properties.MaxValue = 100;
  percent->Properties.OnValidate = Clamp<kui::SpinEdit>(0, 100);
  const auto money = [this](const char* aName, double aMax, const char* aFormat) {
    kui::CurrencyRepositoryItem* item = FRepository->addCurrency(QString::fromUtf8(aName));
    item->Properties.MinValue = Currency();
    item->Properties.MaxValue = Currency(aMax);
    item->Properties.DisplayFormat = aFormat;
    item->Properties.OnValidate = Clamp<kui::CurrencyEdit>(0, aMax);
  };
  money(kWholeDollars, 999999999, "$,0");
  money(kCents, 999999999, "$,0.00");
  money(kContribDollars, 999999.99, "$,0.00");

  const auto view = [this](const char* aName, const QString& aCaption) {
    auto* v = new kui::GridView(FTabs);
    v->setObjectName(QString::fromUtf8(aName));
    v->setRepository(FRepository);
    v->setEditing(true);
    v->setFooterVisible(true);
    FTabs->addTab(v, aCaption);
    return v;
  };
  FFunds = view("dbtblvwGFCSIAlloc", QStringLiteral("Allocation"));
  FLifeCycles = view("dbtblvwLCFAlloc", QStringLiteral("Life Cycle Funds Allocation"));
  BuildFundColumns();
  BuildLifeCycleColumns();
  FTabs->setTabVisible(kLifeCyclesTab, false);
  connect(FTabs, &QTabWidget::currentChanged, this, [this] {
    PostPending();
    emit viewChanged();
  });
  // Leaving the grids posts what is being typed, as a click elsewhere does.
  FFocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* aOld, QWidget* aNow) {
    if (Inside(aOld, this) && !Inside(aNow, this)) {
      PostPending();
      emit left();
    }
  });
}

TTSPFundGrids::~TTSPFundGrids() {
  // The views give up the focus while they are destroyed, after this part
  // of the object is gone.
  disconnect(FFocusWatch);
  FFunds->setGridModel(nullptr);
  FLifeCycles->setGridModel(nullptr);
  FFundModel.reset();
  FLifeCycleModel.reset();
  FLifeCycleRecords.reset();
  FLifeCycleRows.reset();
  FFundRecords.reset();
}

void TTSPFundGrids::BuildFundColumns() {
  kui::GridColumns& columns = FFunds->columns();
  kui::GridBand* fund = FFunds->rootBand().addBand(QString());
  kui::GridBand* preTax = FFunds->rootBand().addBand(QStringLiteral("Pre-Tax"));
  kui::GridBand* roth = FFunds->rootBand().addBand(QStringLiteral("Roth"));
  const auto add = [&columns](kui::GridBand* aBand, const std::string& aName, const char* aCaption,
                              const char* aField, kui::CellKind aKind, const char* aItem) -> kui::GridColumn& {
    return AddFundColumn(columns, *aBand, aName, aCaption, aField, aKind, aItem, 100);
  };
  kui::GridColumn& type = add(fund, "dbtblvwGFCSIAllocFund", "Fund", "TSPTYPE_ID", kui::CellKind::Text, nullptr);
  type.Width = 50;
  type.Alignment = Qt::AlignCenter;
  type.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Value.IsEmpty() || aCell.Value.IsNull()) return QString();
    const int t = static_cast<int>(aCell.Value.ToDouble());
    return t >= tspG && t <= tspI ? QString::fromUtf8(kFundLetters[t]) : QString();
  };
  add(fund, "dbtblvwGFCSIAllocRate", "Rate of Return", "RATE", kui::CellKind::Percent, kRate);
  kui::GridColumn& share = add(fund, "dbtblvwGFCSIAllocAllocation", "Allocation", nullptr, kui::CellKind::Text, nullptr);
  share.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  share.DisplayText = [this](const kui::GridCell& aCell) -> std::optional<QString> {
    return QString::fromStdString(TSPFundAllocationText(Share(aCell.Row)));
  };
  kui::Summary percentSum;
  percentSum.Format = kPercentPicture;
  kui::Summary moneySum;
  moneySum.Format = "$,0";
  const auto side = [&](kui::GridBand* aBand, const char* aPrefix, const char* aAllocation, const char* aBalance,
                        bool aRoth) {
    const std::string p = std::string("dbtblvwGFCSIAlloc") + aPrefix;
    kui::GridColumn& allocation = add(aBand, (p + "Allocation").c_str(), "Percent Allocated", aAllocation,
                                      kui::CellKind::Percent, kAllocationPercent);
    allocation.Footer = percentSum;
    kui::GridColumn& balance =
        add(aBand, (p + "Balance").c_str(), "Balance", aBalance, kui::CellKind::Currency, kWholeDollars);
    balance.Footer = moneySum;
    // A lifecycle model divides the account's balance by its shares.
    balance.CanEdit = [this](const kui::GridCell&) { return FMode.Model && FMode.Model->IsCustom(); };
    balance.DisplayText = [this, aRoth](const kui::GridCell& aCell) -> std::optional<QString> {
      if (FMode.Model && FMode.Model->IsCustom()) return std::nullopt;
      return QString::fromStdString(
          TSPFundBalanceText(aRoth ? FMode.RothBalance : FMode.PreTaxBalance, Share(aCell.Row)));
    };
    balance.Style = [this](const kui::GridCell&) -> const kui::TGridStyle* {
      return FMode.Model && FMode.Model->IsCustom() ? &kui::GetDEStyles()->styContentEditable : nullptr;
    };
  };
  side(preTax, "PreTax", "ALLOCATION", "BALANCE", false);
  side(roth, "Roth", "ROTHALLOCATION", "ROTHBALANCE", true);
  FFunds->applyLayout();
}

void TTSPFundGrids::BuildLifeCycleColumns() {
  kui::GridColumns& columns = FLifeCycles->columns();
  kui::GridBand* fund = FLifeCycles->rootBand().addBand(QString());
  kui::GridBand* preTax = FLifeCycles->rootBand().addBand(QStringLiteral("Pre-Tax"));
  kui::GridBand* roth = FLifeCycles->rootBand().addBand(QStringLiteral("Roth"));
  const auto add = [&columns](kui::GridBand* aBand, const std::string& aName, const char* aCaption,
                              const char* aField, kui::CellKind aKind, const char* aItem) -> kui::GridColumn& {
    return AddFundColumn(columns, *aBand, aName, aCaption, aField, aKind, aItem, 110);
  };
  kui::GridColumn& name = add(fund, "dbtblvwLCFAllocName", "Fund", "LIFECYCLE_ID", kui::CellKind::Text, nullptr);
  name.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Value.IsEmpty() || aCell.Value.IsNull()) return QString();
    const TBaseTSPLifeCycleFund* f = TSPLifeCycleFunds().ByID(static_cast<int>(aCell.Value.ToDouble()));
    return f ? QString::fromStdString(f->Name()) : QString();
  };
  add(fund, "dbtblvwLCFAllocLifeCycle_Id", "LifeCycle_Id", "LIFECYCLE_ID", kui::CellKind::Spin, nullptr).Visible =
      false;
  const auto side = [&](kui::GridBand* aBand, const char* aPrefix, const char* aBalance, const char* aAllocation,
                        const char* aDollar, const char* aBalanceFooter) {
    const std::string p = std::string("dbtblvwLCFAlloc") + aPrefix;
    kui::GridColumn& balance =
        add(aBand, p + "Balance", "Current Balance", aBalance, kui::CellKind::Currency, kCents);
    kui::Summary balanceSum;
    balanceSum.Format = aBalanceFooter;
    balance.Footer = balanceSum;
    kui::GridColumn& allocation =
        add(aBand, p + "Allocation", "Percent Allocated", aAllocation, kui::CellKind::Percent, kAllocationPercent);
    kui::Summary percentSum;
    percentSum.Format = kPercentPicture;
    allocation.Footer = percentSum;
    add(aBand, p + "ContribDollar", "Dollar Contribution", aDollar, kui::CellKind::Currency, kContribDollars).Visible =
        false;
  };
  side(preTax, "PreTax", "BALANCE", "ALLOCATION", "CONTRIBDOLLAR", "$,0.00");
  side(roth, "Roth", "ROTHBALANCE", "ROTHALLOCATION", "ROTHCONTRIBDOLLAR", "$,0");
  FLifeCycles->applyLayout();
}

void TTSPFundGrids::SetDataSets(TDBDataSet* aFunds, TDBDataSet* aLifeCycles) {
  if (aFunds == FFundData && aLifeCycles == FLifeCycleData) return;
  FFunds->setGridModel(nullptr);
  FLifeCycles->setGridModel(nullptr);
  FFundModel.reset();
  FLifeCycleModel.reset();
  FLifeCycleRecords.reset();
  FLifeCycleRows.reset();
  FFundRecords.reset();
  FFundData = aFunds;
  FLifeCycleData = aLifeCycles;
  if (FFundData) {
    if (!FFundData->Active()) FFundData->Open();
    FFundRecords = std::make_unique<griddata::DBRecordSet>(*FFundData);
    FFundModel = kui::GridModel::recordSet(*FFundRecords, FFunds->columns());
    FFundModel->setRepository(FRepository);
    FFunds->setGridModel(FFundModel.get());
    kui::GridModel* model = FFundModel.get();
    connect(model, &kui::GridModel::cellEdited, this, [this, model](int aRow, int) { Typed(*model, aRow); });
  }
  if (FLifeCycleData) {
    if (!FLifeCycleData->Active()) FLifeCycleData->Open();
    FLifeCycleRows = std::make_unique<griddata::DBRecordSet>(*FLifeCycleData);
    FLifeCycleRecords = std::make_unique<TLifeCycleOrder>(*FLifeCycleRows);
    FLifeCycleModel = kui::GridModel::recordSet(*FLifeCycleRecords, FLifeCycles->columns());
    FLifeCycleModel->setRepository(FRepository);
    FLifeCycles->setGridModel(FLifeCycleModel.get());
    kui::GridModel* model = FLifeCycleModel.get();
    connect(model, &kui::GridModel::cellEdited, this, [this, model](int aRow, int) { Typed(*model, aRow); });
  }
}

void TTSPFundGrids::SetMode(const TTSPFundGridMode& aMode) {
  FMode = aMode;
  const bool custom = FMode.Model && FMode.Model->IsCustom();
  const bool mixed = FMode.Model && FMode.Model->IsMixed();
  FTabs->setTabText(kFundsTab, custom ? QStringLiteral("Custom Allocation") : QStringLiteral("Allocation"));
  FTabs->setTabVisible(kLifeCyclesTab, mixed);
  if (!mixed && FTabs->currentIndex() == kLifeCyclesTab) FTabs->setCurrentIndex(kFundsTab);
  kui::GridColumns& funds = FFunds->columns();
  for (const char* name : {"dbtblvwGFCSIAllocPreTaxAllocation", "dbtblvwGFCSIAllocRothAllocation"})
    FFunds->setColumnVisible(*funds.byName(name), custom);
  FFunds->setColumnVisible(*funds.byName("dbtblvwGFCSIAllocAllocation"), !custom);
  FFunds->bandByPath({"Roth"})->setVisible(FMode.RothIncluded);
  FLifeCycles->bandByPath({"Roth"})->setVisible(FMode.RothIncluded);
  // The sums are the adviser's own entries only in a custom model.
  FFunds->setFooterVisible(custom);
  FFunds->applyLayout();
  FLifeCycles->applyLayout();
  FFunds->viewport()->update();
  FFunds->footer()->update();
  FLifeCycles->viewport()->update();
}

void TTSPFundGrids::Resize() {
  if (FResizing > 0) return;
  ++FResizing;
  kui::GridView* shown = FTabs->currentIndex() == kLifeCyclesTab ? FLifeCycles : FFunds;
  const int rows = shown->gridModel() ? shown->gridModel()->recordCount() : 0;
  // The rows' part, at least 50 pixels, with the header and footer the view
  // itself adds; the tabs come on top.
  const int height =
      shown->heightForRows(0) + TSPFundGridRowsHeight(shown->rowHeight(), rows) + FTabs->tabBar()->sizeHint().height();
  FTabs->setFixedHeight(height + 2 * FTabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  setFixedHeight(FTabs->height());
  if (shown == FLifeCycles) FLifeCycles->bestFit();
  --FResizing;
}

void TTSPFundGrids::PostPending() {
  for (kui::GridView* v : {FFunds, FLifeCycles}) {
    // An open editor sits on the current cell; its slots are the view's own.
    if (QWidget* editor = v->currentIndex().isValid() ? v->indexWidget(v->currentIndex()) : nullptr) {
      QMetaObject::invokeMethod(v, "commitData", Q_ARG(QWidget*, editor));
      QMetaObject::invokeMethod(v, "closeEditor", Q_ARG(QWidget*, editor),
                                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
  }
  for (TDBDataSet* ds : {FFundData, FLifeCycleData})
    if (ds && ds->Active() && ds->State() != TDataSetState::dsBrowse) ds->Post();
}

void TTSPFundGrids::Typed(kui::GridModel& aModel, int aRow) {
  TDBDataSet* ds = &aModel == FFundModel.get() ? FFundData : FLifeCycleData;
  if (!ds || ds->State() == TDataSetState::dsBrowse) return;
  // An emptied cell keeps the stored value: none of these is ever empty.
  for (int c = 0; c < aModel.columns().count(); ++c) {
    const kui::GridColumn& column = aModel.columns()[c];
    if (column.ReadOnly || column.FieldName.empty()) continue;
    if (ds->FieldByName(column.FieldName).IsNull()) {
      ds->Cancel();
      return;
    }
  }
  (void)aRow;
  ds->Post();
  emit dataChanged();
}

int TTSPFundGrids::FundTypeOf(int aRow) const {
  if (!FFundRecords || aRow < 0 || aRow >= FFundRecords->RecordCount()) return -1;
  const Variant type = FFundRecords->Value(aRow, FFundRecords->FindField("TSPTYPE_ID"));
  return type.IsEmpty() || type.IsNull() ? -1 : static_cast<int>(type.ToDouble());
}

double TTSPFundGrids::Share(int aRow) const {
  return TSPLifeCycleShare(FMode.Model, FundTypeOf(aRow), Date());
}

bool TTSPFundGrids::LifeCycleLevelVisible() const { return FTabs->isTabVisible(kLifeCyclesTab); }

int TTSPFundGrids::RowCount(const kui::GridView& aView) const {
  return aView.gridModel() ? aView.gridModel()->recordCount() : 0;
}

QString TTSPFundGrids::CellText(const kui::GridView& aView, int aRow, const QString& aColumn) const {
  const kui::GridColumn* column = aView.columns().byName(aColumn);
  if (!column || !aView.gridModel()) return {};
  return aView.gridModel()->displayText(aRow, column->Index());
}

}  // namespace kivu
