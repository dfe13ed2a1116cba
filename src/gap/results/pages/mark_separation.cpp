#include "gap/results/pages/mark_separation.h"

#include <cmath>

namespace kivu {

namespace {

int FirstOverlap(const std::vector<QRectF>& aRects, std::size_t aIndex) {
  for (std::size_t j = 0; j < aRects.size(); ++j)
    if (j != aIndex && aRects[aIndex].intersects(aRects[j])) return static_cast<int>(j);
  return -1;
}

}  // namespace

bool SeparateMarkRects(std::vector<QRectF>& aRects, int aMaxMoves) {
  bool moved = false;
  for (std::size_t i = 0; i < aRects.size(); ++i) {
    for (int moves = 0; moves < aMaxMoves; ++moves) {
      const int other = FirstOverlap(aRects, i);
      if (other < 0) break;
      QRectF& mark = aRects[i];
      const QRectF& that = aRects[static_cast<std::size_t>(other)];
      const QRectF overlap = mark.intersected(that);
      const double dx = that.left() > mark.left() ? -overlap.width() : overlap.width();
      const double dy = that.top() > mark.top() ? -overlap.height() : overlap.height();
      if (dx != 0 && std::fabs(dx) < std::fabs(dy))
        mark.translate(dx, 0);
      else if (dy != 0)
        mark.translate(0, dy);
      else
        mark.translate(0, 2);
      moved = true;
    }
  }
  return moved;
}

}  // namespace kivu
