#pragma once
// The household's name as headers, covers and the client strip show it.
#include <string>

namespace kivu {

// "Ann Smith", "Ann and Bob Smith", or "Ann Smith and Bob Jones" when the
// spouse keeps another last name (compared without regard to case).
std::string ComposeClientSpouseName(const std::string& aFirstName, const std::string& aLastName,
                                    const std::string& aSpouseName, const std::string& aSpouseLastName);

}  // namespace kivu
