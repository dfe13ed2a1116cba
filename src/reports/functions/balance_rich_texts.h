#pragma once
// Sharing a row's width among up to four rich texts by the length of their
// texts, with a divider line between neighbours.
#include <array>

namespace kivu {

struct TBalancedText {
  double Left = 0;
  double Width = 0;
  int TextLength = 0;  // characters of the plain text
  bool Visible = true;
};

struct TBalanceDivider {
  double Left = 0;
  bool Visible = true;
};

// Texts after the last one with more than one character are hidden with the
// dividers in front of them; short texts (below half the mean length) weigh
// a fifth more, middling ones (below three quarters) a tenth more. Nothing
// changes when the row is narrower than 5 or no text has two characters.
void BGBalanceRichTexts(std::array<TBalancedText*, 4> aRichTexts, std::array<TBalanceDivider*, 3> aDividers,
                        double aHMargin);

}  // namespace kivu
