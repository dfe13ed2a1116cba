#include "gap/results/pages/db_option_grid.h"

#include "pension/db_account.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/format.h"
#include "ui/framework/de_styles.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_model.h"

namespace kivu {

namespace {

constexpr char kReadOnlyMoney[] = "$,0;($,0)";
constexpr char kEditableMoney[] = "$,0.00;($,0.00)";

bool IsIncome(int aItem) {
  return aItem == dbogiBothIncome || aItem == dbogiClientIncome || aItem == dbogiSpouseIncome;
}
bool IsSurvivorPercent(int aItem) { return aItem == dbogiClientPercent || aItem == dbogiSpousePercent; }

}  // namespace

kui::MaskPattern SurvivorPercentMask(TSurvivorPercentMask aKind, int aDecimals, const QString& aPopupText) {
  QString number = QString::fromStdString(TDBOptionGridLayout::SurvivorPercentPattern(aDecimals));
  switch (aKind) {
    case TSurvivorPercentMask::ReadOnly: number += "%?"; break;
    case TSurvivorPercentMask::Editable: number += "(%)?"; break;
    case TSurvivorPercentMask::Editing: break;
  }
  kui::MaskPattern popup;
  popup.literal(aPopupText);
  kui::MaskPattern mask;
  mask.pattern(number).orElse(popup);
  return mask;
}

TDBOptionGrid::TDBOptionGrid(kui::GridView& aView, TDBOptionData& aData) : FView(aView), FData(aData) {
  FView.setObjectName("tblvwOptions");
  AddColumns();
  FModel = kui::GridModel::provider(FData, FView.columns());
  FView.setGridModel(FModel.get());
  FView.setColumnFiltering(false);
  FView.setColumnSorting(false);
  FView.setGroupByBoxVisible(false);
  SetCustomization(false, false);
  ApplyLayout(rtmNone, true);
}

const TDBPlan* TDBOptionGrid::Plan() const { return FData.DBAct() ? FData.DBAct()->DBPlan() : nullptr; }

void TDBOptionGrid::AddColumns() {
  for (int b = 0; b < kDBOptionGridBandCount; ++b)
    FBands[b] = FView.rootBand().addBand(TDBOptionGridLayout::BandCaption(static_cast<TDBOptionGridBand>(b)));
  for (int item = 0; item < kDBOptionGridItemCount; ++item) {
    kui::GridColumn& c = FView.columns().add(TDBOptionGridLayout::ColumnName(item),
                                             TDBOptionGridLayout::ColumnCaption(item));
    c.Item = item;
    c.Filterable = false;
    c.Sortable = false;
    FBands[TDBOptionGridLayout::BandOf(item)]->addColumn(c);
    if (item == dbogiSelected) {
      c.Kind = kui::CellKind::Check;
      c.Width = 26;
      c.Hideable = false;
    } else if (item == dbogiName) {
      c.Width = 155;
    } else if (item >= dbogiSavingsToday && item != dbogiBothPercent && !IsSurvivorPercent(item)) {
      c.Kind = kui::CellKind::Currency;
      c.DisplayFormat = kReadOnlyMoney;
      c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    if (IsIncome(item))
      c.EditorItem = [this, item](const kui::GridCell& aCell) {
        return QString(TDBOptionGridLayout::CanEdit(FData, FDBPerson, aCell.Row, item, FCustomization)
                           ? kEditableMoney
                           : kReadOnlyMoney);
      };
    if (item == dbogiBothPercent) {
      c.Kind = kui::CellKind::Percent;
      c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
      c.DisplayText = [this](const kui::GridCell& aCell) -> std::optional<QString> {
        if (aCell.Row < 0 || aCell.Row >= FData.RecordCount()) return std::nullopt;
        const std::string text = FormatFloat(FView.columns()[dbogiBothPercent].DisplayFormat.empty()
                                                 ? ",0.0000"
                                                 : FView.columns()[dbogiBothPercent].DisplayFormat,
                                             VarToFloatDef(aCell.Value, 0));
        return QString::fromStdString(
            TDBOptionGridLayout::PercentOfPrimaryText(Plan(), FData.GridData().Items(aCell.Row), aCell.Row, text));
      };
    }
    if (IsSurvivorPercent(item)) {
      c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
      c.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
        return QString::fromStdString(TDBOptionGridLayout::TrimLeadingZeros(AssignVarStr(aCell.Value)));
      };
    }
    // The check box of the active option is not edited in place: a click on
    // it goes to the page, which selects the option.
    c.ReadOnly = !(IsIncome(item) || IsSurvivorPercent(item) || item == dbogiBothPercent);
    if (!c.ReadOnly)
      c.CanEdit = [this, item](const kui::GridCell& aCell) {
        return TDBOptionGridLayout::CanEdit(FData, FDBPerson, aCell.Row, item, FCustomization);
      };
    c.Style = [this, item](const kui::GridCell& aCell) -> const kui::TGridStyle* {
      kui::TdmDEStyles* styles = kui::GetDEStyles();
      if (!styles) return nullptr;
      switch (TDBOptionGridLayout::CellStyle(FData, FDBPerson, aCell.Row, item, FCustomization)) {
        case dbocsEditable: return &styles->styContentEditable;
        case dbocsEditableBold: return &styles->styContentEditableBold;
        case dbocsReadOnlyBold: return &styles->styContentReadOnlyBold;
        case dbocsNone: break;
      }
      return nullptr;
    };
  }
}

void TDBOptionGrid::SetCustomization(bool aValue, bool aPlanAllowsEditing) {
  FCustomization = aValue;
  const bool cells = FDBPerson && (aValue || aPlanAllowsEditing);
  FView.setRowSelect(!cells);
  FView.setEditing(cells);
  if (aValue) {
    FLayout.Choices().BothIncome = true;
    FLayout.Choices().ClientIncome = true;
    FLayout.Choices().SpouseIncome = true;
  }
  FView.viewport()->update();
}

bool TDBOptionGrid::ApplyLayout(TRetireTaxMethod aTaxMethod, bool aCalcBasedOnPercentOfPrimary) {
  const bool savingsChanged = FLayout.ApplyVisibility(aTaxMethod, aCalcBasedOnPercentOfPrimary);
  for (int item = 0; item < kDBOptionGridItemCount; ++item)
    FView.setColumnVisible(Column(item), FLayout.ColumnVisible(item));
  for (int b = 0; b < kDBOptionGridBandCount; ++b) {
    const auto band = static_cast<TDBOptionGridBand>(b);
    std::vector<int> order = FLayout.BandColumns(band);
    for (std::size_t i = 0; i < order.size(); ++i) FView.moveColumn(Column(order[i]), static_cast<int>(i));
    if (band != dbogbName) FBands[b]->setVisible(FLayout.BandVisible(band));
  }
  const std::vector<TDBOptionGridBand> bands = FLayout.BandOrder();
  for (std::size_t i = 0; i < bands.size(); ++i) FView.moveBand(*FBands[bands[i]], static_cast<int>(i));
  FView.fitHeaderTexts();
  return savingsChanged;
}

void TDBOptionGrid::SetSavingsCaptions(const std::string& aDelayText, const std::string& aBandCaption) {
  for (int item : {dbogiSavingsInMonths, dbogiSavingsInMonthsPreTax, dbogiSavingsInMonthsAfterTax})
    Column(item).Caption = QString::fromStdString(TDBOptionGridLayout::DelayedCaption(item, aDelayText));
  FBands[dbogbSavings]->setCaption(QString::fromStdString(aBandCaption));
  FView.fitHeaderTexts();
}

void TDBOptionGrid::SetPercentOfPrimaryDecimals(int aDecimals) {
  std::string format = TDBOptionGridLayout::PercentOfPrimaryFormat(aDecimals);
  format.pop_back();  // the percent sign is the cell text's
  Column(dbogiBothPercent).DisplayFormat = format;
}

void TDBOptionGrid::FitHeight(bool aShowAll) {
  const int header = FView.bandedHeader() ? FView.bandedHeader()->sizeHint().height() : 0;
  FView.setFixedHeight(TDBOptionGridLayout::GridHeight(header, FView.rowHeight(), FData.RecordCount(), aShowAll));
}

}  // namespace kivu
