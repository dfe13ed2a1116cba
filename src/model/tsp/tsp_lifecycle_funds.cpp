#include "model/tsp/tsp_lifecycle_funds.h"

#include <algorithm>
#include <cstdint>

#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace tsp_annuity_data {
// Built from data/tsp/lifecycle_allocations.csv: fund, year, quarter, then
// G, F, C, S, I in hundredths of a percent.
extern const std::int32_t kLifecycleRows[][8];
extern const int kLifecycleRowCount;
}  // namespace tsp_annuity_data

TTSPAllocQuarter::TTSPAllocQuarter(const TFedTSPValues& aAlloc)
    : FDate(EncodeDate(aAlloc.Year, 3 * aAlloc.Quarter - 2, 1)),
      FYear(static_cast<unsigned short>(aAlloc.Year)),
      FQuarter(static_cast<unsigned short>(aAlloc.Quarter)),
      FG(aAlloc.G * 0.01),
      FF(aAlloc.F * 0.01),
      FC(aAlloc.C * 0.01),
      FS(aAlloc.S * 0.01),
      FI(aAlloc.I * 0.01) {}

double TTSPAllocQuarter::GetAllocByFundType(TGFCSIFundType aFundType) const {
  switch (aFundType) {
    case tspG: return FG;
    case tspF: return FF;
    case tspC: return FC;
    case tspS: return FS;
    case tspI: return FI;
  }
  return 0;
}

TTSPAllocQuarter* TTSPAllocQuarters::Add(const TFedTSPValues& aAlloc) {
  FItems.push_back(std::make_unique<TTSPAllocQuarter>(aAlloc));
  return FItems.back().get();
}

const TTSPAllocQuarter& TTSPAllocQuarters::operator[](int aIndex) const {
  return *FItems.at(static_cast<std::size_t>(aIndex));
}

TBaseTSPLifeCycleFund::TBaseTSPLifeCycleFund() = default;

bool TBaseTSPLifeCycleFund::HasExpired() const {
  if (FAllocs.Count() == 0) return false;
  return FAllocs[FAllocs.Count() - 1].FDate < Date();
}

int TBaseTSPLifeCycleFund::IndexForDate(TDateTime aDate) const {
  const int n = FAllocs.Count();
  if (n == 0) return -1;
  if (aDate < FAllocs[0].FDate) return 0;
  if (aDate >= FAllocs[n - 1].FDate) return n - 1;
  for (int i = 1; i < n; ++i)
    if (FAllocs[i].FDate > aDate) return i - 1;
  return n - 1;
}

const TTSPAllocQuarter& TBaseTSPLifeCycleFund::GetTSPValuesForDate(TDateTime aDate) const {
  const int index = IndexForDate(aDate);
  if (index < 0) throw EKIVUException("The fund " + Name() + " has no quarterly allocations.");
  return FAllocs[index];
}

double TBaseTSPLifeCycleFund::GetGFCSIValueForDate(TDateTime aDate, TGFCSIFundType aFundType) const {
  if (aFundType < tspG || aFundType > tspI) return -1;
  return GetTSPValuesForDate(aDate).GetAllocByFundType(aFundType);
}

void TBaseTSPLifeCycleFund::LoadAllocations() {
  using namespace tsp_annuity_data;
  for (int i = 0; i < kLifecycleRowCount; ++i) {
    const auto& r = kLifecycleRows[i];
    if (r[0] != ID()) continue;
    FAllocs.Add({r[1], r[2], r[3] / 100.0, r[4] / 100.0, r[5] / 100.0, r[6] / 100.0, r[7] / 100.0});
  }
}

TTSPTargetDateFund::TTSPTargetDateFund(int aID, int aFirstBirthYear, int aLastBirthYear)
    : FID(aID), FFirstBirthYear(aFirstBirthYear), FLastBirthYear(aLastBirthYear) {
  LoadAllocations();
}

bool TTSPTargetDateFund::IsDefault(int aBirthYear) const {
  const bool inRange = aBirthYear >= FFirstBirthYear && (FLastBirthYear == 0 || aBirthYear <= FLastBirthYear);
  return inRange && IsActive();
}

void TBaseTSPLifeCycleFunds::SortByID() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
}

TBaseTSPLifeCycleFund* TBaseTSPLifeCycleFunds::ByID(int aID) const {
  for (const auto& f : FItems)
    if (f->ID() == aID) return f.get();
  return nullptr;
}

TBaseTSPLifeCycleFund* TBaseTSPLifeCycleFunds::GetDefault(int aBirthYear) const {
  for (const auto& f : FItems)
    if (f->IsDefault(aBirthYear)) return f.get();
  for (const auto& f : FItems)
    if (dynamic_cast<const TTSPIncome*>(f.get())) return f.get();
  return nullptr;
}

TBaseTSPLifeCycleFunds& TSPLifeCycleFunds() {
  static TBaseTSPLifeCycleFunds funds;
  return funds;
}

void RegLifeCycleFunds(std::vector<std::unique_ptr<TBaseTSPLifeCycleFund>> aFunds) {
  for (auto& f : aFunds) TSPLifeCycleFunds().Add(std::move(f));
  TSPLifeCycleFunds().SortByID();
}

void RegisterTSPLifeCycleFunds() {
  static bool done = false;
  if (done) return;
  done = true;
  std::vector<std::unique_ptr<TBaseTSPLifeCycleFund>> funds;
  funds.push_back(std::make_unique<TTSPCustom>());
  funds.push_back(std::make_unique<TTSPMixed>());
  funds.push_back(std::make_unique<TTSPIncome>());
  funds.push_back(std::make_unique<TTSPL2010>());
  funds.push_back(std::make_unique<TTSPL2020>());
  funds.push_back(std::make_unique<TTSPL2025>());
  funds.push_back(std::make_unique<TTSPL2030>());
  funds.push_back(std::make_unique<TTSPL2035>());
  funds.push_back(std::make_unique<TTSPL2040>());
  funds.push_back(std::make_unique<TTSPL2045>());
  funds.push_back(std::make_unique<TTSPL2050>());
  funds.push_back(std::make_unique<TTSPL2055>());
  funds.push_back(std::make_unique<TTSPL2060>());
  funds.push_back(std::make_unique<TTSPL2065>());
  funds.push_back(std::make_unique<TTSPL2070>());
  funds.push_back(std::make_unique<TTSPL2075>());
  RegLifeCycleFunds(std::move(funds));
}

}  // namespace kivu
