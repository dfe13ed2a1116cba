#include "reports/functions/balance_rich_texts.h"

#include <cmath>

namespace kivu {

void BGBalanceRichTexts(std::array<TBalancedText*, 4> aRichTexts, std::array<TBalanceDivider*, 3> aDividers,
                        double aHMargin) {
  for (auto* text : aRichTexts)
    if (!text) return;
  const double available = aRichTexts[3]->Left + aRichTexts[3]->Width - aRichTexts[0]->Left - 6 * aHMargin;
  if (available < 5) return;
  int last = -1;
  long long total = 0;
  for (int k = 0; k < 4; ++k) {
    if (aRichTexts[k]->TextLength > 1) {
      last = k;
      total += aRichTexts[k]->TextLength;
    }
  }
  if (last < 0) return;
  for (int k = last + 1; k < 4; ++k) {
    aRichTexts[k]->Visible = false;
    if (aDividers[k - 1]) aDividers[k - 1]->Visible = false;
  }
  std::array<double, 4> weighted{};
  double weightedSum = 0;
  const double mean = static_cast<double>(total) / (last + 1);
  const double low = std::trunc(mean * 0.5);
  const double middle = std::trunc(mean * 0.75);
  for (int k = 0; k <= last; ++k) {
    const int length = aRichTexts[k]->TextLength;
    double weight = length;
    if (last > 0 && length > 1) {
      if (length < low) weight = std::trunc(length * 1.2);
      else if (length < middle) weight = std::trunc(length * 1.1);
    }
    weighted[k] = weight;
    if (length > 1) weightedSum += weight;
  }
  double x = aRichTexts[0]->Left;
  for (int k = 0; k <= last; ++k) {
    aRichTexts[k]->Left = x;
    aRichTexts[k]->Width = weighted[k] / weightedSum * available;
    if (k < 3) {
      x += aRichTexts[k]->Width + aHMargin;
      if (aDividers[k]) aDividers[k]->Left = x;
      x += aHMargin;
    }
  }
}

}  // namespace kivu
