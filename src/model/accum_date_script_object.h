#pragma once
// A calculation's plan hook keeps one object for the accumulation date it
// sees and retargets it at each date, which makes it what a new object of
// that date would be. The script libraries install the retargeting of their
// record wrapper at start-up, with its factory.
#include <functional>

#include "model/accum_date.h"

namespace kivu {

using TAccumDateScriptObjectRetarget = std::function<void(TKIVUObject&, const TAccumDate&)>;
void InstallAccumDateScriptObjectRetarget(TAccumDateScriptObjectRetarget aRetarget);
// aObject is one that MakeAccumDateScriptObject made. False when it cannot
// be retargeted (an installed factory without its retargeting): make a new one.
bool RetargetAccumDateScriptObject(TKIVUObject& aObject, const TAccumDate& aAccumDate);

}  // namespace kivu
