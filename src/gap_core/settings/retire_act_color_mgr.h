#pragma once
// One stable chart colour per account. The manager hands out the palette's
// colours to accounts in turn and keeps each account's colour while accounts
// come and go, for as long as the palette stays the same.
//
// The manager is program-wide and outlives the projections of closed
// windows, while accounts are recreated whenever a plan changes. So an entry
// holds accounts by their internal name (class, number and owner), never by
// their address: a closed window leaves nothing dangling behind, and a
// recreated account finds its colour again.
#include <string>
#include <vector>

#include "gap_core/settings/gap_chart_config.h"

namespace kivu {

class TRetireAccount;
class TRetireCalcs;

class TRetireActColor {
public:
  explicit TRetireActColor(TColor aColor) : FColor(aColor) {}
  TColor Color() const { return FColor; }
  // The internal names of the accounts that show in this colour.
  const std::vector<std::string>& Acts() const { return FActs; }
  std::vector<std::string>& Acts() { return FActs; }
  void AddAccount(const std::string& aActKey) { FActs.push_back(aActKey); }
  int Count() const { return static_cast<int>(FActs.size()); }

private:
  TColor FColor;
  std::vector<std::string> FActs;
};

class TRetireActColorMgr {
public:
  // The settings whose palette the manager follows (the program's when null).
  explicit TRetireActColorMgr(const TGapChartConfig* aConfig = nullptr) : FConfig(aConfig) {}

  int Count() const { return static_cast<int>(FItems.size()); }
  const TRetireActColor& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  int Add(TColor aColor);

  // Before charts are drawn: keeps the accounts of the list in their
  // colours, drops the others, evens out the colours' use and gives the
  // list's new accounts a colour. Nothing with the per-type method.
  void InitActColors(const std::vector<const TRetireAccount*>& aAccounts);
  void InitActColors(const std::vector<std::string>& aActKeys);
  TColor ActColor(const TRetireAccount& aAct);
  TColor ActColor(const std::string& aActKey);
  // 0 without entries, else the colour of entry i mod the entry count.
  TColor ColorByIndex(int aIndex) const;
  int IndexOfAct(const std::string& aActKey) const;
  int IndexOfColor(TColor aColor) const;

  static std::string ActKey(const TRetireAccount& aAct);

private:
  const TGapChartConfig* Config() const;
  void SyncPalette();
  void CountBounds(int& aMin, int& aMax) const;
  int Assign(const std::string& aActKey);

  const TGapChartConfig* FConfig;
  std::vector<TRetireActColor> FItems;
};

// The program's manager, created on first use.
TRetireActColorMgr& GetRetireActColorMgr();

// The chart colour of an account by the chosen colour method.
class TRetireActColorConfig {
public:
  explicit TRetireActColorConfig(const TGapChartConfig* aConfig = nullptr, TRetireActColorMgr* aMgr = nullptr)
      : FConfig(aConfig), FMgr(aMgr) {}
  // Raises "Unknown RetireAccountType: Class: %s; Type: %s" for a type
  // without a rule under the per-type method.
  TColor GetActChartColor(const TRetireCalcs& aCalcs, const TRetireAccount& aAct) const;

private:
  const TGapChartConfig* FConfig;
  TRetireActColorMgr* FMgr;
};

TRetireActColorConfig& GetRetireActColorConfig();

}  // namespace kivu
