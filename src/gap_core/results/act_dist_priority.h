#pragma once
// The rules of the distribution priority editor, free of any window: the
// rows it shows for each distribution mode, the year a change is written
// to, which drops are allowed, how a drop reorders a group, and the order
// written back to the projection's distribution manager.
#include <string>
#include <vector>

#include "model/accounts/retire_accounts.h"
#include "model/model_enums.h"

namespace kivu {

class TRetireActDistMgr;
class TRetireCalcs;

// The editor's modes, by the projection's distribution mode.
enum TActDistEditorMode : int { admTaxNeutral = 0, admActType = 1, admTaxBracket = 2 };

struct TActDistPriorityRow {
  int SortIdx = 0;
  int ThresholdID = 0;           // the bracket threshold method (by account type)
  std::string ThresholdDescrip;  // the group text by account type
  int TaxBracketID = 0;          // the bracket's position (by tax bracket)
  double TaxBracket = 0;         // the bracket rate (by tax bracket)
  std::string ActInternalName;
  std::string ActName;
  bool Allow = true;
  int PriorityID = 0;  // the tax type (by account type)
  std::string PriorityDescrip;
  // By tax bracket: the account does not draw from this bracket.
  bool NameDisabled = false;
};

// "Disregard Brackets", "Below Threshold", "Above Threshold".
std::string ThresholdText(TTaxWiseDistPrioirtyMethod aMethod);
// "Fully Taxable", "Non-Taxable", "Capital Gains", "Partially Taxable".
std::string TaxTypeText(TRetireTaxWiseDistPriority aType);
// The rate with four decimals, without trailing zeros or point, and "%".
std::string BracketGroupText(double aRate);

// The year a change goes to (aWriting) or whose order is shown: 0 when
// writing with "First Year of Retirement" checked or when the display year
// is the retirement year, else the display year.
int ActDistChangeYear(bool aWriting, bool aFirstYearChecked, int aDisplayYear, int aRetireYear);

// Whether an account of that tax-tier inclusion draws from the bracket at
// aIndex of the rates (ascending), as the projection decides it.
bool ActDrawsFromBracket(TRetireTaxTierInclusion aInclusion, double aValue, int aIndex,
                         const std::vector<double>& aRates);

// The rows of the mode for the year, in SortIdx order. aAdvanced: the
// tax-neutral order of aYear (else of year 0) and the disabled names of the
// bracket mode.
std::vector<TActDistPriorityRow> BuildActDistRows(TRetireCalcs& aCalcs, int aMode, int aYear, bool aAdvanced);
// The same over given accounts (those that allow a re-request, reordered
// here) and the projection's bracket rates.
std::vector<TActDistPriorityRow> BuildActDistRows(TRetireActDistMgr& aMgr, TRetireAccounts& aActs,
                                                  const std::vector<double>& aRates, int aMode, int aYear,
                                                  bool aAdvanced);
// The distinct bracket rates of the projection's yearly taxation.
std::vector<double> ActDistBracketRates(TRetireCalcs& aCalcs);

// The group key a drag compares: the threshold method by account type, the
// bracket position otherwise.
int ActDistGroupKey(const TActDistPriorityRow& aRow, int aMode);
// A drop of row aFrom onto row aTo is taken (indexes in view order).
bool ActDistDropAllowed(const std::vector<TActDistPriorityRow>& aRows, int aFrom, int aTo, int aMode);
// The dragged row takes the target's SortIdx and the rows between close up;
// the rows come back in their new view order. Nothing moves for aFrom == aTo.
void MoveActDistRow(std::vector<TActDistPriorityRow>& aRows, int aFrom, int aTo);
// Writes the order of the group of aRows[aRow] for aYear to the manager.
void WriteActDistOrder(TRetireActDistMgr& aMgr, const std::vector<TActDistPriorityRow>& aRows, int aRow, int aMode,
                       int aYear);

}  // namespace kivu
