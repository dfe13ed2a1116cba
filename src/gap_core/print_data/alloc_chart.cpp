#include "gap_core/print_data/alloc_chart.h"

namespace kivu {

std::string WrapChartTitle(int aWidth, const TTextWidth& aTextWidth, const std::string& aText) {
  const int shortLimit = static_cast<int>(0.6 * aWidth);
  std::string result;
  std::string rest = aText;
  while (!rest.empty()) {
    std::size_t remembered = std::string::npos;
    std::size_t scan = 0;
    std::size_t end = std::string::npos;
    while (true) {
      if (aTextWidth(rest) < aWidth) break;
      const std::size_t space = rest.find(' ', scan);
      if (space == std::string::npos) {
        end = remembered;
        break;
      }
      const int width = aTextWidth(rest.substr(0, space));
      if (width < shortLimit) {
        remembered = space;
        scan = space + 1;
        continue;
      }
      end = width <= aWidth || remembered == std::string::npos ? space : remembered;
      break;
    }
    if (end == std::string::npos) {
      result += rest + '\r';
      break;
    }
    result += rest.substr(0, end) + '\r';
    rest.erase(0, end + 1);
  }
  return result;
}

}  // namespace kivu
