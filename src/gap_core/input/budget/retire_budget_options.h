#pragma once
// The options text of one budget item: a small INI text (section
// "RetireBudget") with who the expense relates to, its cost of living, its
// frequency and schedule, a custom start and end and a note. The complete
// form holds every key; the short form, which is stored, only those that
// differ from the defaults. Ages and dates are a pair: the text holds the
// side its method names and the other side is derived from the owner's
// birth date.
#include <string>

#include "gap_core/input/budget/retire_budget_rows.h"

namespace kivu {

class TRetireBudgetItem;

// Longest options text read; a longer one reads as empty.
inline constexpr std::size_t kMaxBudgetOptionsText = 64 * 1024;

// Fills the item's settings (and notes) from the text; keys that are
// missing take their defaults, aPageMethod standing in for a missing method.
void ParseBudgetOptions(TRetireBudgetItem& aItem, const std::string& aText, TRetireBudgetStartEndMethod aPageMethod,
                        const TBudgetPeople& aPeople);
// The item's settings as an options text under aMethod.
std::string BudgetOptionsText(const TRetireBudgetItem& aItem, bool aComplete, TRetireBudgetStartEndMethod aMethod,
                              const TBudgetPeople& aPeople);

// The owner's birth date: the spouse's for "Spouse", else the client's.
TDateTime BudgetOwnerBirth(TRetireBudgetOwner aOwner, const TBudgetPeople& aPeople);
// An age to two decimals at a date, and the date of an age.
double BudgetAgeAt(TRetireBudgetOwner aOwner, TDateTime aDate, const TBudgetPeople& aPeople);
TDateTime BudgetDateOfAge(TRetireBudgetOwner aOwner, double aAge, const TBudgetPeople& aPeople);
// Brings each age and date pair of the item in step from the side aMethod uses.
void SyncBudgetAgesAndDates(TRetireBudgetItem& aItem, TRetireBudgetStartEndMethod aMethod, const TBudgetPeople& aPeople);

// The note of the options text replaced, its other keys kept.
std::string SetBudgetOptionsNote(const std::string& aOptions, const std::string& aNote);

}  // namespace kivu
