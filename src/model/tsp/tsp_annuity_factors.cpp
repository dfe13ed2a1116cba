#include "model/tsp/tsp_annuity_factors.h"

#include <cstdint>

namespace kivu {

namespace tsp_annuity_data {
// Generated from data/tsp/*.csv at build time, in cents.
extern const std::uint16_t kSingleCents[70 * 6];
extern const std::uint16_t kJointSpouseCents[70 * 100 * 8];
extern const std::uint16_t kJointOtherCents[70 * 100 * 4];
}  // namespace tsp_annuity_data

namespace {

constexpr int kClients = kTSPAnnuityMaxAge - kTSPAnnuityMinAge + 1;
constexpr int kSeconds = kTSPAnnuityMaxSecondAge - kTSPAnnuityMinSecondAge + 1;

bool SecondAgeInRange(int aAge) { return aAge >= kTSPAnnuityMinSecondAge && aAge <= kTSPAnnuityMaxSecondAge; }

// Rate sensitivity rows: five age bands (below 45, 45–54, 55–59, 60–64,
// 65–99); the joint rows give three columns per band by age difference
// (d >= 6, -10 <= d <= 5, d < -10).
constexpr double kSingleLevel[5] = {0.15, 0.125, 0.113, 0.1, 0.088};
constexpr double kSingleLevelCertain[5] = {0.151, 0.124, 0.111, 0.099, 0.087};
constexpr double kSingleIncreasing[5] = {0.215, 0.165, 0.139, 0.122, 0.105};
constexpr double kSingleIncreasingCertain[5] = {0.215, 0.162, 0.138, 0.12, 0.105};
constexpr double kJointLevel100[5][3] = {
    {0.155, 0.163, 0.175}, {0.13, 0.14, 0.158}, {0.116, 0.126, 0.149}, {0.103, 0.115, 0.142}, {0.092, 0.102, 0.132}};
constexpr double kJointLevel50[5][3] = {
    {0.143, 0.151, 0.16}, {0.115, 0.129, 0.16}, {0.1, 0.113, 0.131}, {0.09, 0.104, 0.122}, {0.078, 0.092, 0.113}};
constexpr double kJointIncreasing100[5][3] = {
    {0.22, 0.237, 0.281}, {0.169, 0.188, 0.231}, {0.144, 0.161, 0.21}, {0.125, 0.142, 0.188}, {0.108, 0.123, 0.174}};
constexpr double kJointIncreasing50[5][3] = {
    {0.2, 0.218, 0.244}, {0.147, 0.169, 0.198}, {0.124, 0.144, 0.177}, {0.108, 0.127, 0.162}, {0.092, 0.112, 0.145}};

int AgeBand(int aAge) {
  if (aAge < 45) return 0;
  if (aAge < 55) return 1;
  if (aAge < 60) return 2;
  if (aAge < 65) return 3;
  return 4;
}

int DifferenceColumn(int aDifference) {
  if (aDifference >= 6) return 0;
  if (aDifference >= -10) return 1;
  return 2;
}

}  // namespace

double TSPAnnuityFactor(TFedTSPAnnuityOption aOption, int aClientAge, int aSecondAge) {
  using namespace tsp_annuity_data;
  if (aClientAge < kTSPAnnuityMinAge || aClientAge > kTSPAnnuityMaxAge) return 0;
  const int row = aClientAge - kTSPAnnuityMinAge;
  if (aOption <= tao2C) return kSingleCents[row * 6 + aOption] / 100.0;
  if (!SecondAgeInRange(aSecondAge)) return 0;
  const int cell = row * kSeconds + aSecondAge - kTSPAnnuityMinSecondAge;
  if (aOption <= tao4D) return kJointSpouseCents[cell * 8 + (aOption - tao3A)] / 100.0;
  return kJointOtherCents[cell * 4 + (aOption - tao5A)] / 100.0;
}

double TSPAnnuityRateSensitivity(TFedTSPAnnuityOption aOption, int aClientAge, int aSecondAge) {
  if (aClientAge < 0 || aClientAge > 99) return 0;
  const int band = AgeBand(aClientAge);
  switch (aOption) {
    case tao1A: case tao1B: return kSingleLevel[band];
    case tao1C: return kSingleLevelCertain[band];
    case tao2A: case tao2B: return kSingleIncreasing[band];
    case tao2C: return kSingleIncreasingCertain[band];
    default: break;
  }
  if (!SecondAgeInRange(aSecondAge)) return 0;
  const int column = DifferenceColumn(aClientAge - aSecondAge);
  switch (aOption) {
    case tao3A: case tao3C: case tao5A: case tao5C: return kJointLevel100[band][column];
    case tao3B: case tao3D: case tao5B: case tao5D: return kJointLevel50[band][column];
    case tao4A: case tao4C: return kJointIncreasing100[band][column];
    default: return kJointIncreasing50[band][column];
  }
}

}  // namespace kivu
