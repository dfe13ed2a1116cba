#pragma once
// The employer names the client lists filter by: one entry per employer
// row (its name and key), only those some paycheck names when asked. The
// employer data module installs the source; until it does, there are none.
#include <functional>

namespace kivu {

class TEmployerNames;

// Clears the list and fills it.
using TEmployerNamesSource = std::function<void(TEmployerNames& aNames, bool aOnlyUsed)>;
void SetEmployerNamesSource(TEmployerNamesSource aSource);
// Through the installed source; an empty list without one.
void GetEmployerNames(TEmployerNames& aNames, bool aOnlyUsed);

}  // namespace kivu
