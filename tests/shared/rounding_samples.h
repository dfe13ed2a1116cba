#pragma once
// Values where a rounding to a fixed number of decimals is easiest to get
// wrong: every half of the unit at several magnitudes and the doubles just
// beside it, and a spread of random amounts of either sign up to about
// 10^11 (the range where the fast double paths apply, and a little past it).
#include <cmath>
#include <random>
#include <vector>

namespace kivu::test {

inline std::vector<double> RoundingSamples(double aUnitsPerOne) {
  std::vector<double> values;
  for (double magnitude : {0.0, 1.0, 97.0, 12345.0, 7.5e6, 3.3e9, 4.4e11, 4.6e11, 1e14}) {
    for (int k = 0; k < 200; ++k) {
      const double half = (std::floor(magnitude * aUnitsPerOne) + k + 0.5) / aUnitsPerOne;
      for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)}) {
        values.push_back(v);
        values.push_back(-v);
      }
    }
  }
  std::mt19937_64 random(20270101);
  std::uniform_real_distribution<double> exponent(-6.0, 11.7);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  for (int i = 0; i < 200000; ++i) {
    const double v = unit(random) * std::pow(10.0, exponent(random));
    values.push_back(i % 2 ? v : -v);
    // Whole amounts of the unit and their products by a rate, as formulas make them.
    values.push_back(std::round(v * aUnitsPerOne) / aUnitsPerOne * 0.0425);
  }
  return values;
}

}  // namespace kivu::test
