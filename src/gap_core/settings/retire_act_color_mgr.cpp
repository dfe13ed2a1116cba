#include "gap_core/settings/retire_act_color_mgr.h"

#include <algorithm>

#include "engine/retire_calcs.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/retire_account.h"
#include "model/accum/savings_acts.h"
#include "model/person/retire_person_base.h"
#include "shared/enum_info.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {
const TGapChartConfig& DefaultConfig() {
  static const TGapChartConfig config;
  return config;
}
}  // namespace

std::string TRetireActColorMgr::ActKey(const TRetireAccount& aAct) { return aAct.InternalName(); }

const TGapChartConfig* TRetireActColorMgr::Config() const {
  if (FConfig) return FConfig;
  const TGapChartConfig* config = GetGapChartConfig();
  return config ? config : &DefaultConfig();
}

int TRetireActColorMgr::Add(TColor aColor) {
  FItems.emplace_back(aColor);
  return Count() - 1;
}

void TRetireActColorMgr::SyncPalette() {
  TColorList palette;
  Config()->AssignColorArray(palette);
  bool same = static_cast<int>(palette.size()) == Count();
  for (int i = 0; same && i < Count(); ++i) same = FItems[static_cast<size_t>(i)].Color() == palette[static_cast<size_t>(i)];
  if (same) return;
  FItems.clear();
  for (TColor c : palette) Add(c);
}

void TRetireActColorMgr::CountBounds(int& aMin, int& aMax) const {
  aMin = aMax = 0;
  if (Count() < 2) return;
  aMin = aMax = FItems.front().Count();
  for (const TRetireActColor& item : FItems) {
    aMin = std::min(aMin, item.Count());
    aMax = std::max(aMax, item.Count());
  }
}

int TRetireActColorMgr::Assign(const std::string& aActKey) {
  if (FItems.empty()) SyncPalette();
  if (FItems.empty()) return -1;
  int low = 0, high = 0;
  CountBounds(low, high);
  int index = 0;
  if (low != high)
    for (int i = 0; i < Count(); ++i)
      if (FItems[static_cast<size_t>(i)].Count() == low) {
        index = i;
        break;
      }
  FItems[static_cast<size_t>(index)].AddAccount(aActKey);
  return index;
}

void TRetireActColorMgr::InitActColors(const std::vector<const TRetireAccount*>& aAccounts) {
  std::vector<std::string> keys;
  keys.reserve(aAccounts.size());
  for (const TRetireAccount* act : aAccounts)
    if (act) keys.push_back(ActKey(*act));
  InitActColors(keys);
}

void TRetireActColorMgr::InitActColors(const std::vector<std::string>& aActKeys) {
  if (Config()->ColorMethod() == racmPerAct) return;
  SyncPalette();
  for (int i = Count() - 1; i >= 0; --i) {
    std::vector<std::string>& acts = FItems[static_cast<size_t>(i)].Acts();
    for (int j = static_cast<int>(acts.size()) - 1; j >= 0; --j)
      if (std::find(aActKeys.begin(), aActKeys.end(), acts[static_cast<size_t>(j)]) == aActKeys.end())
        acts.erase(acts.begin() + j);
  }
  int low = 0, high = 0;
  CountBounds(low, high);
  while (low < high - 1) {
    auto most = std::find_if(FItems.begin(), FItems.end(), [&](const TRetireActColor& c) { return c.Count() == high; });
    auto least = std::find_if(FItems.begin(), FItems.end(), [&](const TRetireActColor& c) { return c.Count() == low; });
    least->AddAccount(most->Acts().back());
    most->Acts().pop_back();
    CountBounds(low, high);
  }
  for (const std::string& key : aActKeys)
    if (IndexOfAct(key) < 0) Assign(key);
}

TColor TRetireActColorMgr::ActColor(const TRetireAccount& aAct) { return ActColor(ActKey(aAct)); }

TColor TRetireActColorMgr::ActColor(const std::string& aActKey) {
  int index = IndexOfAct(aActKey);
  if (index < 0) index = Assign(aActKey);
  return index < 0 ? 0 : FItems[static_cast<size_t>(index)].Color();
}

TColor TRetireActColorMgr::ColorByIndex(int aIndex) const {
  if (FItems.empty()) return 0;
  return FItems[static_cast<size_t>(std::max(0, aIndex) % Count())].Color();
}

int TRetireActColorMgr::IndexOfAct(const std::string& aActKey) const {
  for (int i = Count() - 1; i >= 0; --i) {
    const auto& acts = FItems[static_cast<size_t>(i)].Acts();
    if (std::find(acts.begin(), acts.end(), aActKey) != acts.end()) return i;
  }
  return -1;
}

int TRetireActColorMgr::IndexOfColor(TColor aColor) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (FItems[static_cast<size_t>(i)].Color() == aColor) return i;
  return -1;
}

TRetireActColorMgr& GetRetireActColorMgr() {
  static TRetireActColorMgr mgr;
  return mgr;
}

TColor TRetireActColorConfig::GetActChartColor(const TRetireCalcs& aCalcs, const TRetireAccount& aAct) const {
  const TGapChartConfig* config = FConfig ? FConfig : GetGapChartConfig();
  if (!config) config = &DefaultConfig();
  const TRetireAccountType type = aAct.RetireAccountType();
  if (type == ratSideFund) return config->SideFund();
  if (config->ColorMethod() == racmArray) return (FMgr ? *FMgr : config->ColorMgr()).ActColor(aAct);
  switch (type) {
    case ratSS:
    case ratPension:
    case ratRolloverTSP:
    case ratTSPRoth:
    case ratFedSupp:
      return config->ColorByType(aAct.Person() ? aAct.Person()->ClientSpouse() : csClient, type, 0);
    case ratSavings:
    case ratKnownIncome:
    case ratCashInfusion:
    case ratIncomeAnnuity: {
      // Savings accounts first, then known incomes, lump sums and annuities.
      const int savings = aCalcs.SavingsActs().Count();
      const int known = aCalcs.KnownIncomeActs().Count();
      const int lumpSums = aCalcs.LumpSumActs().Count();
      int position = 0;
      if (type == ratSavings) position = aCalcs.SavingsActs().IndexOf(&aAct);
      else if (type == ratKnownIncome) position = savings + aCalcs.KnownIncomeActs().IndexOf(&aAct);
      else if (type == ratCashInfusion) position = savings + known + aCalcs.LumpSumActs().IndexOf(&aAct);
      else position = savings + known + lumpSums + aCalcs.AnnuityIncomeActs().IndexOf(&aAct);
      return config->AccountColorByIndex(position);
    }
    default: break;
  }
  throw EKIVUException(Format("Unknown RetireAccountType: Class: %s; Type: %s",
                              {aAct.ClassName(), std::string(EnumName(type))}));
}

TRetireActColorConfig& GetRetireActColorConfig() {
  static TRetireActColorConfig config;
  return config;
}

}  // namespace kivu
