#include "reports/functions/circle_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kivu {

namespace {

// At most this many trial starts, whatever the sizes say.
constexpr int kMaxTrials = 2000;

std::size_t NextCharacterEnd(const std::string& aText, std::size_t aAt) {
  std::size_t end = aAt + 1;
  while (end < aText.size() && (static_cast<unsigned char>(aText[end]) & 0xC0) == 0x80) ++end;
  return end;
}

std::vector<std::string> SplitWords(const std::string& aLine) {
  std::vector<std::string> words;
  std::string word;
  for (char c : aLine) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::vector<std::string> SplitParagraphs(const std::string& aText) {
  std::vector<std::string> paragraphs;
  std::string line;
  for (char c : aText) {
    if (c == '\r') continue;
    if (c == '\n') {
      paragraphs.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  paragraphs.push_back(line);
  return paragraphs;
}

class CircleLines {
public:
  CircleLines(double aRadius, double aMargin) : FRadius(aRadius), FMargin(aMargin) {}

  // Chord width available to a line from aY to aY + aHeight (inner square).
  double Chord(double aY, double aHeight) const {
    const double d = std::max({FRadius - aY, aY + aHeight - FRadius, 0.0});
    if (d >= FRadius) return 0;
    return 2 * std::sqrt(FRadius * FRadius - d * d);
  }

  void Lay(const std::string& aText, const TTextMeasure& aMeasure, int aFont, double& aY,
           std::vector<TCircleTextLine>& aLines) const {
    const double height = aMeasure.LineHeight();
    for (const std::string& paragraph : SplitParagraphs(aText)) {
      const std::vector<std::string> words = SplitWords(paragraph);
      std::size_t next = 0;
      std::string pending;  // the rest of a word broken by characters
      do {
        const double width = Chord(aY, height);
        std::string line;
        for (;;) {
          std::string word = !pending.empty() ? pending : next < words.size() ? words[next] : std::string();
          if (word.empty()) break;
          const std::string candidate = line.empty() ? word : line + " " + word;
          if (aMeasure.TextWidth(candidate) <= width) {
            line = candidate;
            if (!pending.empty()) pending.clear();
            else ++next;
            continue;
          }
          if (line.empty()) {
            // Too long for an empty line: as many characters as fit, at least one.
            std::size_t cut = NextCharacterEnd(word, 0);
            for (std::size_t at = cut; at < word.size();) {
              const std::size_t end = NextCharacterEnd(word, at);
              if (aMeasure.TextWidth(word.substr(0, end)) > width) break;
              cut = end;
              at = end;
            }
            line = word.substr(0, cut);
            const bool wasPending = !pending.empty();
            pending = word.substr(cut);
            if (!wasPending) ++next;
          }
          break;
        }
        aLines.push_back({line, FMargin + aY, aMeasure.TextWidth(line), height, aFont});
        aY += height;
      } while (!pending.empty() || next < words.size());
    }
  }

  double InnerHeight() const { return 2 * FRadius; }

private:
  double FRadius;
  double FMargin;
};

struct Trial {
  std::vector<TCircleTextLine> Lines;
  double SpaceBelow = 0;
};

template <class LayFn>
TCircleTextLayout Place(double aDiameter, double aMargin, double aStep, int aLimit, LayFn aLay) {
  TCircleTextLayout layout;
  layout.Diameter = aDiameter;
  layout.Margin = aMargin;
  layout.CentreX = aDiameter / 2;
  const double radius = aDiameter / 2 - aMargin;
  if (radius <= 0 || !(aStep > 0)) return layout;
  const CircleLines circle(radius, aMargin);
  const int limit = std::clamp(aLimit, 1, kMaxTrials);
  double best = std::numeric_limits<double>::infinity();
  for (int k = 1; k <= limit; ++k) {
    const double start = k * aStep;
    Trial trial;
    double y = start;
    aLay(circle, y, trial.Lines);
    trial.SpaceBelow = circle.InnerHeight() - y;
    if (k == 1 && trial.SpaceBelow < 0) {
      layout.Lines = std::move(trial.Lines);
      return layout;
    }
    const double difference = std::fabs(start - trial.SpaceBelow);
    if (difference < best) {
      best = difference;
      layout.Lines = std::move(trial.Lines);
    }
  }
  return layout;
}

}  // namespace

TCircleTextLayout PMaxDrawMainCircle(double aBoxWidth, double aBoxHeight, const TTextMeasure& aHeaderFont,
                                     const TTextMeasure& aBodyFont, const std::string& aHeader,
                                     const std::string& aBody) {
  const double diameter = std::min(aBoxWidth, aBoxHeight);
  const double margin = std::trunc(diameter * 0.05);
  const double step = std::min(aHeaderFont.LineHeight(), aBodyFont.LineHeight()) / 2;
  const double radius = diameter / 2 - margin;
  const int limit = step > 0 ? static_cast<int>(std::min<double>(kMaxTrials, radius / step + 1)) : 1;
  return Place(diameter, margin, step, limit, [&](const CircleLines& aCircle, double& aY, std::vector<TCircleTextLine>& aLines) {
    if (!aHeader.empty()) aCircle.Lay(aHeader, aHeaderFont, 0, aY, aLines);
    if (!aBody.empty()) {
      if (!aHeader.empty()) aY += aBodyFont.LineHeight() / 2;
      aCircle.Lay(aBody, aBodyFont, 1, aY, aLines);
    }
  });
}

TCircleTextLayout PMaxCircleVCenterText(double aBoxWidth, double aBoxHeight, const TTextMeasure& aFont,
                                        const std::string& aBody) {
  const double diameter = std::min(aBoxWidth, aBoxHeight);
  const double margin = std::trunc(diameter * 0.04);
  const double step = aFont.LineHeight() / 3;
  const int limit = step > 0 ? static_cast<int>(std::min<double>(kMaxTrials, (diameter - 2 * margin) / step + 1)) : 1;
  return Place(diameter, margin, step, limit, [&](const CircleLines& aCircle, double& aY, std::vector<TCircleTextLine>& aLines) {
    aCircle.Lay(aBody, aFont, 0, aY, aLines);
  });
}

}  // namespace kivu
