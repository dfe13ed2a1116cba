#pragma once
// The General Overview of one projection, worked out once for the screen
// and for print: the income needed, the sources of income with the
// shortfall, and the shortfall solutions. The print lines go into the
// overview's report data as the rows are made.
#include <functional>
#include <string>
#include <vector>

#include "model/model_enums.h"

namespace kivu {

class TdmRetireGeneralOverview;
class TRetireCalcs;

struct TGeneralOverviewRow {
  std::string Caption, Value1, Value2;
  bool Heading = false;   // a bold caption without values
  bool Bold = false;
  bool Indent = false;    // indented one step more (an account under its person)
  bool PlusSign = false;  // "+" before the values (the last source)
  bool Rule = false;      // a sum rule above the row
};

struct TGeneralOverviewInput {
  TClientSpouse Person = csClient;  // whose additional savings are shown
  std::string SavingsTitle;         // "Additional Monthly Savings", ...
  std::string SavingsWaitCaption;   // the same starting after the wait
  double WaitYears = 0;             // years to wait, at most the years until retirement
  std::function<std::string(TClientSpouse)> FirstName;
  bool RetireDatesDiffer = false;
  std::string AddSavingsMsg;
};

struct TGeneralOverviewView {
  std::vector<TGeneralOverviewRow> Needs, Sources, Solutions;
  std::string FullyFundedCaption = "Earliest Fully Funded Retirement Date without Additional Savings";
  bool HasSpouse = false;
  std::string ClientDate = "N/A", SpouseDate = "N/A";
  bool ShowExcessIncomeNote = false, ShowAddIncomeNote = false;
  std::string AddIncomeNote;
  std::string FootNotesCaption() const {
    return ShowExcessIncomeNote && ShowAddIncomeNote ? "Notes:" : "Note:";
  }
};

inline constexpr const char* kExcessIncomeNote =
    "Values from \"Average Monthly Income Sources\" do not include distributions from accounts that exceed the need "
    "in retirement.";

// Clears aPrint and fills it with the print lines of the same figures.
TGeneralOverviewView BuildGeneralOverview(TRetireCalcs& aCalcs, const TGeneralOverviewInput& aInput,
                                          TdmRetireGeneralOverview& aPrint);

}  // namespace kivu
