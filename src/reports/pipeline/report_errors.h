#pragma once
// The errors of a report run: a template that cannot be read or run, and a
// run the user cancelled.
#include <string>

#include "shared/rtl/exceptions.h"

namespace kivu::report {

// A template that does not parse, names what does not exist, or runs away.
// Line and column are 1-based; 0 when the fault has no place in the text.
class TemplateError : public EKIVUException {
public:
  TemplateError(const std::string& aMessage, int aLine = 0, int aColumn = 0, const std::string& aSource = {});
  int Line() const { return FLine; }
  int Column() const { return FColumn; }
  const std::string& Reason() const { return FReason; }

private:
  int FLine;
  int FColumn;
  std::string FReason;
};

// The user cancelled the run; nothing is published.
class Cancelled : public EKIVUException {
public:
  Cancelled() : EKIVUException("Report generation cancelled") {}
};

}  // namespace kivu::report
