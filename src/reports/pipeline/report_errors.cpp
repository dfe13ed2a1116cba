#include "reports/pipeline/report_errors.h"

namespace kivu::report {

namespace {
std::string PlaceText(const std::string& aMessage, int aLine, int aColumn, const std::string& aSource) {
  std::string text;
  if (!aSource.empty()) text = aSource + ": ";
  if (aLine > 0) text += "line " + std::to_string(aLine) + ", column " + std::to_string(aColumn) + ": ";
  return text + aMessage;
}
}  // namespace

TemplateError::TemplateError(const std::string& aMessage, int aLine, int aColumn, const std::string& aSource)
    : EKIVUException(PlaceText(aMessage, aLine, aColumn, aSource)), FLine(aLine), FColumn(aColumn), FReason(aMessage) {}

}  // namespace kivu::report
