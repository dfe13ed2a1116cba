#pragma once
// When a child starts college by default: 1 September of the year the child
// turns 18, or 19 for a child born September to December (the September
// school-entry cut-off puts those children a school year later); never
// earlier than tomorrow. The model's new students and the window's birth-date
// editor both use this one rule.
#include "shared/rtl/datetime.h"

namespace kivu {

TDateTime DefaultEnrollmentDate(TDateTime aDOB, TDateTime aToday);

// The entry dates a student may have: from the later of the birth date plus
// 144 months and today, to the birth date plus 960 months.
TDateTime MinEnrollmentDate(TDateTime aDOB, TDateTime aToday);
TDateTime MaxEnrollmentDate(TDateTime aDOB);

}  // namespace kivu
