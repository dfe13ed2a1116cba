#include "datamodules/client_spouse_name.h"

#include "shared/text_utils.h"

namespace kivu {

std::string ComposeClientSpouseName(const std::string& aFirstName, const std::string& aLastName,
                                    const std::string& aSpouseName, const std::string& aSpouseLastName) {
  const std::string first = Trim(aFirstName);
  const std::string spouse = Trim(aSpouseName);
  const std::string spouseLast = Trim(aSpouseLastName);
  if (spouse.empty()) return first + " " + aLastName;
  if (!spouseLast.empty() && !SameText(spouseLast, aLastName))
    return first + " " + aLastName + " and " + spouse + " " + spouseLast;
  return first + " and " + spouse + " " + (spouseLast.empty() ? aLastName : spouseLast);
}

}  // namespace kivu
