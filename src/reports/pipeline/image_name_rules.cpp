#include "reports/pipeline/image_name_rules.h"

#include <cctype>

#include "shared/text_utils.h"

namespace kivu::report {

ImageNameRule ClassifyReportImageName(std::string_view aName) {
  ImageNameRule rule;
  if (aName.size() >= 7 && SameText(aName.substr(0, 7), "imgLive")) {
    rule.Kind = ImageNameRule::TKind::Live;
    rule.GraphicName = std::string(aName);
    return rule;
  }
  if ((aName.size() >= 5 && SameText(aName.substr(0, 5), "image")) ||
      UpperCase(aName).find("COVER") != std::string::npos)
    return rule;
  rule.Kind = ImageNameRule::TKind::Named;
  std::string name(aName);
  if (name.size() >= 2 && name.compare(name.size() - 2, 2, "_B") == 0) {
    name.resize(name.size() - 2);
    rule.UseBitmap = true;
  }
  const std::size_t underscore = name.find('_');
  if (underscore != std::string::npos && name.size() >= 2 && underscore == name.size() - 2 &&
      std::isdigit(static_cast<unsigned char>(name.back())))
    name.resize(underscore);
  rule.GraphicName = name;
  return rule;
}

}  // namespace kivu::report
