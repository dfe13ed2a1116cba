#pragma once
// The colours of the gap analysis charts ("PensionSeriesClrs"): one colour
// per income source of the client and the spouse, the need, the shortfall,
// taxes and the TSP funds, in three themes; the nine palettes from which
// accounts take their colours in turn; and the colour pairs from which
// further accounts get shades. Colours are integers with red in the low byte.
#include <array>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "settings/base_config.h"
#include "shared/highlight_colors.h"

namespace kivu {

class TRetireActColorMgr;

enum TRetireActColorMethod : int { racmArray, racmPerAct };
enum TRetireActColorTheme : int { pctDefault, pctContrast, pctCustom };
enum TRetireActArrayColorTheme : int {
  raactDefault, raactHarmony, raactSoftPastel, raactPastel, raactBright, raactSoft, raactOcean, raactVintage,
  raactViolet, raactCustom,
};
const char* RetireActColorMethodName(TRetireActColorMethod aValue);
const char* RetireActColorThemeName(TRetireActColorTheme aValue);
const char* RetireActArrayColorThemeName(TRetireActArrayColorTheme aValue);

constexpr TColor RGB(int aRed, int aGreen, int aBlue) { return aRed | (aGreen << 8) | (aBlue << 16); }
// The colour that means "no colour of its own".
constexpr TColor clNoColor = 0x1FFFFFFF;

class TColorList : public std::vector<TColor> {
public:
  using std::vector<TColor>::vector;
  void Add(std::initializer_list<TColor> aColors) { insert(end(), aColors); }
};

// The palette of a theme (the custom theme has none of its own: empty).
const TColorList& ArrayThemePalette(TRetireActArrayColorTheme aTheme);

struct TAccountColorItem {
  TColor Color1 = 0;
  TColor Color2 = 0;
};

class TAccountColorItems : public std::vector<TAccountColorItem> {
public:
  int ColorsPerArray() const { return FColorsPerArray; }
  // Kept within 1 to 10.
  void SetColorsPerArray(int aValue);
  void Add(const TAccountColorItem& aItem) { push_back(aItem); }
  void Add(TColor aColor1, TColor aColor2) { push_back({aColor1, aColor2}); }
  // Item i mod count, shaded from Color1 (k = 0) to Color2 (k = n - 1) with
  // k = i mod ColorsPerArray; red without items.
  TColor GetAccountColorByIndex(int aIndex) const;

private:
  int FColorsPerArray = 2;
};

// The per-type colours, in the order of their properties.
enum TGapColorItem : int {
  gciClientPension, gciClientRollover, gciClientSS, gciClientRoth, gciClientFedSupp,
  gciSpousePension, gciSpouseRollover, gciSpouseSS, gciSpouseRoth, gciSpouseFedSupp,
  gciIncomeNeed, gciShortfall, gciSideFund, gciGroupedIncome, gciTaxation, gciColorItemCount
};
// The TSP funds, in the order of their palette index.
enum TGapTSPFund : int {
  gtfG, gtfF, gtfC, gtfS, gtfI, gtf2010, gtf2020, gtf2030, gtf2040, gtf2050, gtfIncome, gtf2025, gtf2035, gtf2045,
  gtf2055, gtf2060, gtf2065, gtf2070, gtfFundCount
};

class TGapChartConfig : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TGapChartConfig";
  static constexpr const char* SectionName = "PensionSeriesClrs";
  explicit TGapChartConfig(TMemIniFile* aIni = nullptr);
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;
  void LoadFromStrs(const std::vector<std::string>& aLines);
  std::vector<std::string> SaveToStrs();
  // Theme, stored colours, transparency, pairs and TSP colours (not the
  // method, the palette choice, the custom palette or the shades per pair).
  void Assign(const TGapChartConfig& aSource);

  TRetireActColorMethod ColorMethod() const { return FColorMethod; }
  void SetColorMethod(TRetireActColorMethod aValue) { FColorMethod = aValue; }
  TRetireActArrayColorTheme ColorArrayTheme() const { return FColorArrayTheme; }
  void SetColorArrayTheme(TRetireActArrayColorTheme aValue) { FColorArrayTheme = aValue; }
  TColorList& ColorArrayCustomColors() { return FCustomColors; }
  const TColorList& ColorArrayCustomColors() const { return FCustomColors; }
  bool ColorArrayUsesOffsets() const { return FUsesOffsets; }
  void SetColorArrayUsesOffsets(bool aValue) { FUsesOffsets = aValue; }
  TRetireActColorTheme ActColorTheme() const { return FActColorTheme; }
  // Rebuilds AccountColors with the theme's pairs.
  void SetActColorTheme(TRetireActColorTheme aValue);
  int ShortfallTransparency() const { return FShortfallTransparency; }
  void SetShortfallTransparency(int aValue) { FShortfallTransparency = aValue; }
  TAccountColorItems& AccountColors() { return FAccountColors; }
  const TAccountColorItems& AccountColors() const { return FAccountColors; }

  // The colour as the charts see it (theme, method and palette applied).
  TColor Color(TGapColorItem aItem) const;
  // The custom (stored) value.
  TColor StoredColor(TGapColorItem aItem) const { return FStored[aItem]; }
  void SetColor(TGapColorItem aItem, TColor aValue) { FStored[aItem] = aValue; }
  TColor TSPColor(TGapTSPFund aFund) const;
  TColor StoredTSPColor(TGapTSPFund aFund) const { return FStoredTSP[aFund]; }
  void SetTSPColor(TGapTSPFund aFund, TColor aValue) { FStoredTSP[aFund] = aValue; }

  TColor ClientPension() const { return Color(gciClientPension); }
  TColor ClientRollover() const { return Color(gciClientRollover); }
  TColor ClientSS() const { return Color(gciClientSS); }
  TColor ClientRoth() const { return Color(gciClientRoth); }
  TColor ClientFedSupp() const { return Color(gciClientFedSupp); }
  TColor SpousePension() const { return Color(gciSpousePension); }
  TColor SpouseRollover() const { return Color(gciSpouseRollover); }
  TColor SpouseSS() const { return Color(gciSpouseSS); }
  TColor SpouseRoth() const { return Color(gciSpouseRoth); }
  TColor SpouseFedSupp() const { return Color(gciSpouseFedSupp); }
  TColor IncomeNeed() const { return Color(gciIncomeNeed); }
  TColor Shortfall() const { return Color(gciShortfall); }
  TColor SideFund() const { return Color(gciSideFund); }
  TColor GroupedIncome() const { return Color(gciGroupedIncome); }
  TColor Taxation() const { return Color(gciTaxation); }

  // The stored colour of the owner's source; the pair shades for savings
  // and known-income accounts; clNoColor for any other type.
  TColor ColorByType(TClientSpouse aOwner, TRetireAccountType aType, int aIndex) const;
  TColor AccountColorByIndex(int aIndex) const { return FAccountColors.GetAccountColorByIndex(aIndex); }
  // The i-th series colour of a chart by the colour method.
  TColor GetColorIndex(int aIndex) const;
  TColor GetTSPFundColor(TGFCSIFundType aFund) const;
  TColor GetTSPFundColor(int aFund) const;
  TColor GetTSPLifeCycleColor(int aFundID) const;
  TColor GetTSPActColor(TTSPActType aActType, int aFund, int aLifeCycleFundID) const;
  // The palette accounts take their colours from: the theme's, or the
  // custom one; never empty (an empty custom palette gives the Default one).
  void AssignColorArray(TColorList& aList) const;

  // The manager whose palette colours the array method answers with
  // (the program's one unless another is set).
  TRetireActColorMgr& ColorMgr() const;
  void SetColorMgr(TRetireActColorMgr* aMgr) { FColorMgr = aMgr; }

private:
  TRetireActColorMethod FColorMethod = racmArray;
  TRetireActArrayColorTheme FColorArrayTheme = raactSoftPastel;
  TColorList FCustomColors;
  bool FUsesOffsets = true;
  TRetireActColorTheme FActColorTheme = pctDefault;
  int FShortfallTransparency = 60;
  TAccountColorItems FAccountColors;
  std::array<TColor, gciColorItemCount> FStored{};
  std::array<TColor, gtfFundCount> FStoredTSP{};
  TRetireActColorMgr* FColorMgr = nullptr;
};

// The program's chart colours ("PensionSeriesClrs" of the settings root),
// fetched once and kept; null without a root.
TGapChartConfig* GetGapChartConfig();

}  // namespace kivu
