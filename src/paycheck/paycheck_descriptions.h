#pragma once
// Short status texts of a paycheck for grids and reports.
#include <string>

namespace kivu {

class TPaycheck;

// The federal status abbreviation ("N/A" when table 88 lacks it), with the
// allowances after "/" for the form of before 2020.
std::string GetFedStatusShortDescrip(TPaycheck& aPaycheck);
// The state status and/or allowances as the used table's year shows them.
std::string GetStateStatusShortDescrip(TPaycheck& aPaycheck);

}  // namespace kivu
