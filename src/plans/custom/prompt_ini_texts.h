#pragma once
// Reading the escaped free texts of prompt sections.
#include <string>

namespace kivu {

class TMemIniFile;

// The decoded text of a URL-style escaped key; aDefault when the key is
// missing. A malformed escape does not stop a load: the text is kept as stored.
std::string ReadEscapedString(const TMemIniFile& aIF, const std::string& aSection, const std::string& aKey,
                              const std::string& aDefault = std::string());
// The same with leading and trailing control characters and blanks removed.
std::string ReadEscapedTrimmed(const TMemIniFile& aIF, const std::string& aSection, const std::string& aKey,
                               const std::string& aDefault = std::string());

}  // namespace kivu
