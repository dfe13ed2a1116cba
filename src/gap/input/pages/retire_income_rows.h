#pragma once
// The client's stored retirement income rows read for the hand-off, and the
// special expenses read from and written into RetireDistInfo.
//
// Writing a special expense applies one set of rules to new and existing
// rows alike: the dates as entered (none for day 0), an end age, years or
// months out of range as its default, and the name cut to the column's 20
// characters, so a save never fails on a name.
#include <optional>

#include "gap_core/input/retire_income_values.h"

namespace kivu {

class TDBDataSet;
class TSpecialExpenseItems;

// The PensionInfo row, the custom events (RetireIncomeInfo) and the later
// changes (IncomeChangeInfo) as the page hands them over. aTaxWise picks the
// after-tax amounts; aModelsExist whether a predefined model may be chosen.
TRetireIncomePageValues StoredRetireIncomeValues(TDBDataSet& aPension, TDBDataSet& aRetireIncomes,
                                                 TDBDataSet& aIncomeChange, bool aTaxWise, bool aModelsExist);
std::optional<double> StoredNumber(TDBDataSet& aRow, const char* aColumn);

// Replaces aItems with the data set's rows: a name that is empty or already
// used (case ignored) gets a new one.
void LoadSpecialExpenses(TDBDataSet& aRows, TSpecialExpenseItems& aItems);
// aAllItems: rows without an item are deleted and the others updated. In
// both modes items not yet stored (negative ID) are appended and take the
// key their row received. Leaves the data set in browse state.
void SaveSpecialExpenses(TDBDataSet& aRows, TSpecialExpenseItems& aItems, bool aAllItems);

}  // namespace kivu
