#pragma once
// D(2025, 6, 15): a date as the tests write it, one definition for every
// test that uses it.
#include "shared/rtl/datetime.h"

namespace kivu::test {

inline TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

}  // namespace kivu::test
