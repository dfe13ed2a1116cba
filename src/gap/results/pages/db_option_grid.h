#pragma once
// The overview's banded grid of survivor payout options: a provider-mode
// grid over the option rows, whose columns, bands, captions, size, cell
// texts, edit rule and styles follow the option grid's layout rules.
#include <QString>

#include "gap_core/results/db_option_data.h"
#include "gap_core/results/db_option_grid_layout.h"
#include "ui/framework/masked_edit.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

// The three masks of a survivor-percent cell.
enum class TSurvivorPercentMask { ReadOnly, Editable, Editing };

// The survivor percent's mask for aDecimals decimals; the pop-up text is
// taken literally, whatever characters a plan gives it.
kui::MaskPattern SurvivorPercentMask(TSurvivorPercentMask aKind, int aDecimals, const QString& aPopupText);

class TDBOptionGrid {
public:
  TDBOptionGrid(kui::GridView& aView, TDBOptionData& aData);
  TDBOptionGrid(const TDBOptionGrid&) = delete;
  TDBOptionGrid& operator=(const TDBOptionGrid&) = delete;

  kui::GridView& View() const { return FView; }
  TDBOptionData& Data() const { return FData; }
  kui::GridModel& Model() const { return *FModel; }
  TDBOptionGridLayout& Layout() { return FLayout; }
  kui::GridBand& Band(TDBOptionGridBand aBand) const { return *FBands[aBand]; }
  kui::GridColumn& Column(int aItem) const { return FView.columns()[aItem]; }

  // The person shown has a defined-benefit plan.
  void SetDBPerson(bool aValue) { FDBPerson = aValue; }
  bool Customization() const { return FCustomization; }
  // Editing mode: cells or whole rows; customization also shows the three
  // monthly income columns.
  void SetCustomization(bool aValue, bool aPlanAllowsEditing);

  // Shows the columns and bands the layout's choices ask for, in the band
  // order of the savings position; true when a savings column changed.
  bool ApplyLayout(TRetireTaxMethod aTaxMethod, bool aCalcBasedOnPercentOfPrimary);
  // The delayed-savings captions (" Starting in 2 Years" and the like) and
  // the savings band's caption.
  void SetSavingsCaptions(const std::string& aDelayText, const std::string& aBandCaption);
  // The percent of primary's display format for the plan's decimals.
  void SetPercentOfPrimaryDecimals(int aDecimals);
  // The height that shows the rows by the sizing rule.
  void FitHeight(bool aShowAll);

private:
  void AddColumns();
  const TDBPlan* Plan() const;

  kui::GridView& FView;
  TDBOptionData& FData;
  TDBOptionGridLayout FLayout;
  std::unique_ptr<kui::GridModel> FModel;
  kui::GridBand* FBands[kDBOptionGridBandCount] = {};
  bool FDBPerson = true;
  bool FCustomization = false;
};

}  // namespace kivu
