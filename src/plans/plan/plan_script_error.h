#pragma once
// The event through which a plan reports the errors of its scripts: the
// sender, the error text and whether the error is still to be shown (and
// raised); a receiver that clears the flag has handled it.
#include <functional>
#include <string>

namespace kivu {

class TKIVUObject;

using TPensoinPlanScriptErrorEvent =
    std::function<void(TKIVUObject* aSender, const std::string& aErrorText, bool& aShowError)>;

}  // namespace kivu
