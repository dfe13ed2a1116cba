#pragma once
// The person tool's date rules: the retirement slider runs by months from
// age 40 (or today's age when older) to the last month of age 85, the
// life-expectancy slider by months from retirement (at least age 60) to
// age 120, and a moved slider becomes the person's retirement age and month
// or life expectancy in the terms of the person's life-expectancy method.
#include "model/model_enums.h"
#include "shared/enum_set.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetirePersonBase;

enum TGQCPersonDataType : int { gqcpdtRetireAge, gqcpdtLifeExpect };
using TGQCPersonDataTypeSet = TEnumSet<TGQCPersonDataType>;

struct TPersonSliderRange {
  int MinDate = 0;  // the date serial of the month end the positions count from
  int MaxPosition = 0;
  int Position = 0;
};

TPersonSliderRange RetireAgeRange(TRetirePersonBase& aPerson);
TPersonSliderRange LifeExpectRange(TRetirePersonBase& aPerson);
// The retirement date of a slider position: the month end p months after the minimum.
TDateTime RetireDateAtPosition(int aMinDate, int aPosition);
// The life-expectancy date of a position, never before one month after retirement.
TDateTime LifeExpectDateAtPosition(int aMinDate, TDateTime aRetireDate, int aPosition);

// Stores the retirement age and month of the date; true when they changed.
bool ApplyRetireDate(TRetirePersonBase& aPerson, TDateTime aDate);
// Stores the life-expectancy date in the person's method; true when it changed.
bool ApplyLifeExpectDate(TRetirePersonBase& aPerson, TDateTime aDate);

// Applies the moved sliders at their positions and answers the changes.
TGapQuickChangeDataSet ApplyPersonSliders(TRetirePersonBase& aPerson, TGQCPersonDataTypeSet aMoved,
                                          int aRetireMinDate, int aRetirePosition, int aLifeMinDate,
                                          int aLifePosition);

}  // namespace kivu
