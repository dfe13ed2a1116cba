#include "plans/custom/prompt_ini_texts.h"

#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"

namespace kivu {

std::string ReadEscapedString(const TMemIniFile& aIF, const std::string& aSection, const std::string& aKey,
                              const std::string& aDefault) {
  if (!aIF.ValueExists(aSection, aKey)) return aDefault;
  const std::string stored = aIF.ReadString(aSection, aKey, "");
  try {
    return URLDecodeStr(stored);
  } catch (const EConvertError&) {
    return stored;
  }
}

std::string ReadEscapedTrimmed(const TMemIniFile& aIF, const std::string& aSection, const std::string& aKey,
                               const std::string& aDefault) {
  return Trim(ReadEscapedString(aIF, aSection, aKey, aDefault));
}

}  // namespace kivu
