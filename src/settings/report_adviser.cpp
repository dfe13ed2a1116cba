#include "settings/report_adviser.h"

#include "shared/text_utils.h"

namespace kivu {

bool TAdviserName::Empty() const { return Trim(FirstName).empty() && Trim(LastName).empty(); }

std::string TReportAdviser::Name() const { return Trim(Trim(FirstName) + " " + Trim(LastName)); }

TReportAdviser ChooseReportAdviser(const TAdviserName& aClientAdviser, const TAdviserName& aProfile,
                                   const std::string& aAccountFullName) {
  const auto from = [](const TAdviserName& aName, bool aOwn) {
    return TReportAdviser{Trim(aName.FirstName), Trim(aName.LastName), aOwn};
  };
  if (!aClientAdviser.Empty()) return from(aClientAdviser, false);
  if (!aProfile.Empty()) return from(aProfile, true);
  return from(SplitFullName(aAccountFullName), true);
}

TAdviserName SplitFullName(const std::string& aFullName) {
  const std::string name = Trim(aFullName);
  const size_t blank = name.find_last_of(" \t");
  if (blank == std::string::npos) return {std::string(), name};
  return {Trim(name.substr(0, blank)), name.substr(blank + 1)};
}

}  // namespace kivu
