#include "data/fault_points.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace kivu {
namespace {

struct TFaultSettings {
  bool Active = false;
  std::string Point;
  long Count = 1;
  long Reached = 0;
  int TraceFd = -1;

  TFaultSettings() {
    if (const char* fault = std::getenv("KIVU_FAULT"); fault && *fault) {
      Point = fault;
      if (const auto colon = Point.rfind(':'); colon != std::string::npos) {
        Count = std::strtol(Point.c_str() + colon + 1, nullptr, 10);
        Point.resize(colon);
        if (Count < 1) Count = 1;
      }
      Active = true;
    }
    if (const char* trace = std::getenv("KIVU_FAULT_TRACE"); trace && *trace) {
      TraceFd = ::open(trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
      Active = Active || TraceFd >= 0;
    }
  }
};

TFaultSettings& Settings() {
  static TFaultSettings settings;
  return settings;
}

}  // namespace

void FaultPoint(const char* aPoint) {
  TFaultSettings& s = Settings();
  if (!s.Active) return;
  if (s.TraceFd >= 0) {
    const std::string line = std::string(aPoint) + "\n";
    (void)!::write(s.TraceFd, line.data(), line.size());
  }
  if (!s.Point.empty() && s.Point == aPoint && ++s.Reached == s.Count) ::kill(::getpid(), SIGKILL);
}

}  // namespace kivu
