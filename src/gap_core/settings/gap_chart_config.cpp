#include "gap_core/settings/gap_chart_config.h"

#include <algorithm>
#include <sstream>

#include "gap_core/settings/retire_act_color_mgr.h"
#include "settings/config.h"
#include "shared/color_routines.h"
#include "shared/ini_file.h"

namespace kivu {

namespace {

constexpr char kColors[] = "GapChartColors";
constexpr char kArray[] = "GapActArrayColors";

// Per theme (Default, Contrast), in the order of TGapColorItem.
constexpr std::array<std::array<TColor, gciColorItemCount>, 2> kThemeColors{{
    {RGB(67, 134, 172), RGB(105, 158, 189), RGB(180, 207, 222), RGB(100, 193, 190), RGB(142, 182, 205),
     RGB(103, 98, 158), RGB(133, 129, 177), RGB(194, 192, 216), RGB(209, 227, 155), RGB(164, 161, 197),
     RGB(140, 170, 180), RGB(255, 0, 0), RGB(0, 148, 68), RGB(33, 118, 159), RGB(217, 150, 148)},
    {RGB(163, 45, 20), RGB(207, 137, 58), RGB(180, 207, 222), RGB(100, 193, 190), RGB(154, 199, 141),
     RGB(153, 107, 37), RGB(97, 168, 79), RGB(185, 178, 255), RGB(227, 108, 9), RGB(116, 172, 204),
     RGB(73, 125, 60), RGB(255, 0, 0), RGB(70, 137, 176), RGB(154, 150, 197), RGB(204, 204, 204)},
}};

// Per theme, in the order of TGapTSPFund (which is the palette index).
constexpr std::array<std::array<TColor, gtfFundCount>, 2> kThemeTSP{{
    {RGB(68, 102, 163), RGB(243, 156, 53), RGB(241, 76, 20), RGB(78, 151, 168), RGB(43, 64, 107),
     RGB(29, 123, 99), RGB(179, 8, 14), RGB(242, 192, 93), RGB(93, 183, 158), RGB(112, 112, 112),
     RGB(227, 108, 9), RGB(31, 179, 33), RGB(124, 167, 242), RGB(189, 134, 121), RGB(203, 52, 85),
     RGB(214, 123, 179), RGB(195, 73, 211), RGB(29, 123, 99)},
    {RGB(84, 141, 212), RGB(95, 73, 122), RGB(192, 80, 77), RGB(118, 146, 60), RGB(33, 88, 104),
     RGB(146, 205, 220), RGB(217, 149, 148), RGB(194, 217, 155), RGB(205, 191, 143), RGB(178, 161, 199),
     RGB(148, 138, 84), RGB(219, 164, 112), RGB(113, 219, 112), RGB(112, 167, 219), RGB(218, 112, 219),
     RGB(134, 131, 216), RGB(146, 111, 213), RGB(146, 205, 220)},
}};

constexpr std::array<const char*, gtfFundCount> kTSPKeys{
    "TSPGFund", "TSPFFund", "TSPCFund", "TSPSFund", "TSPIFund", "TSP2010fund", "TSP2020fund", "TSP2030fund",
    "TSP2040fund", "TSP2050fund", "TSPIncomeFund", "TSP2025fund", "TSP2035fund", "TSP2045fund", "TSP2055fund",
    "TSP2060fund", "TSP2065fund", "TSP2070fund"};

// Grouped income with the array method, Default … Violet.
constexpr std::array<TColor, raactCustom> kPaletteGrouped{
    RGB(83, 138, 175), RGB(94, 182, 252), RGB(83, 138, 175), RGB(106, 98, 187), RGB(47, 201, 112),
    RGB(123, 200, 203), RGB(113, 195, 172), RGB(94, 113, 203), RGB(115, 61, 161)};

constexpr std::array<const char*, raactCustom> kPaletteHex{
    "5F8B95 BA4D51 AF8A53 955F71 859666 7E688C 91BDC7 EC7F83 E1BC85 C791A3 B7C898 B09ABE 2D5963 D3666A 7D5821 "
    "632D3F 536434 4C365A",
    "FCB65E 679EC5 AD79CE 7ABD5C E18E92 B6D623 B7ABEA 85DBD5 E39D45 4E85AC 9460B5 61A443 C87579 9DBD0A 9E92D1 "
    "6CC2BC CA842C 356C93 7B479C 488B2A AF5C60 84A400 8579B8 53A9A3",
    "60A69F 78B6D9 6682BB A37182 EEBA69 90BA58 456C68 7565A4 478D86 5F9DC0 98B4ED D5A3B4 D5A150 77A13F 779E9A "
    "A797D6 2E746D 4684A7 345089 713F50 BC8837 5E8826 5E8581 433372",
    "BB7862 70B3A1 BB626A 057D85 AB394B DAC599 153459 B1D2C6 EDAA94 579A88 ED949C 37AFB7 DD6B7D C1AC80 47668B "
    "98B9AD 894630 3E816F 893038 004B53 C45264 A89367 2E4D72 7FA094",
    "70C92F F8CA00 BD1550 E97F02 9D419C 7E4452 9AB57E 36A3A6 A2FB61 FFFC32 EF4782 FFB134 CF73CE B07684 819C65 "
    "1D8A8D 3E9700 C69800 D62E69 B74D00 B65AB5 975D6B 68834C 047174",
    "CBC87B 9AB57E E55253 7E4452 E8C267 565077 6BABAC AD6082 B2AF62 819C65 FF8485 B07684 CFA94E 8882A9 529293 "
    "DF92B4 999649 68834C FE6B6C 975D6B B69035 6F6990 39797A 7B2E50",
    "75C099 ACC371 378A8A 5FA26A 064970 38C5D2 00A7C6 6F84BB 5CA780 93AA58 69BCBC 91D49C 387BA2 1FACB9 008EAD "
    "A1B6ED 438E67 7A913F 055858 2D7038 1F6289 0693A0 007594 3D5289",
    "DEA484 EFC59C CB715E EB9692 A85C4C F2C0B5 C96374 DD956C C58B6B D6AC83 FDA390 D27D79 DA8E7E D9A79C FB95A6 "
    "FFC79E AC7252 BD936A 993F2C B96460 C17565 C08E83 973142 AB633A",
    "D1A1D1 EEACC5 7B5685 7E7CAD A13D73 5B41AB E287E2 689CC1 B888B8 D593AC AD88B7 B0AEDF D36FA5 8D73DD C96EC9 "
    "4F83A8 9F6F9F BC7A93 946F9E 4C4A7B BA568C 745AC4 B055B0 366A8F"};

TColorList ParsePalette(const char* aHex) {
  TColorList result;
  std::istringstream in(aHex);
  std::string word;
  while (in >> word) {
    const int rgb = std::stoi(word, nullptr, 16);
    result.push_back(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  }
  return result;
}

void BuildDefaultPairs(TAccountColorItems& aItems, TRetireActColorTheme aTheme) {
  aItems.clear();
  if (aTheme == pctContrast) {
    aItems.SetColorsPerArray(1);
    for (TColor c : {RGB(20, 84, 120), RGB(125, 120, 177), RGB(163, 163, 163), RGB(255, 188, 173), RGB(82, 75, 150),
                     RGB(133, 133, 133), RGB(245, 123, 100), RGB(255, 231, 173), RGB(84, 84, 84), RGB(219, 60, 26),
                     RGB(237, 180, 95), RGB(199, 224, 193)})
      aItems.Add(c, c);
    return;
  }
  aItems.SetColorsPerArray(4);
  aItems.Add(RGB(115, 177, 99), RGB(199, 224, 193));
  aItems.Add(RGB(91, 78, 146), RGB(187, 181, 215));
  aItems.Add(RGB(73, 68, 41), RGB(196, 189, 151));
  aItems.Add(RGB(149, 55, 52), RGB(229, 185, 183));
  aItems.Add(RGB(118, 146, 60), RGB(215, 227, 118));
  aItems.Add(RGB(165, 165, 165), RGB(216, 216, 216));
}

template <class E>
E ReadOrdinal(const TMemIniFile& aIni, const char* aSection, const char* aKey, int aLast, E aDefault) {
  const int value = aIni.ReadInteger(aSection, aKey, aDefault);
  return value >= 0 && value <= aLast ? static_cast<E>(value) : aDefault;
}

// Keys of the stored per-type colours.
struct TColorKey {
  TGapColorItem Item;
  const char* Key;
};
constexpr TColorKey kColorKeys[] = {
    {gciClientPension, "ClientPension"}, {gciClientRollover, "ClientRollover"}, {gciClientFedSupp, "ClientFedSupp"},
    {gciClientSS, "ClientSS"},           {gciClientRoth, "ClientRoth"},         {gciSpouseRoth, "SpouseRoth"},
    {gciSpousePension, "SpousePension"},   {gciSpouseRollover, "SpouseRollover"},
    {gciSpouseFedSupp, "SpouseFedSupp"}, {gciSpouseSS, "SpouseSS"},             {gciIncomeNeed, "IncomeNeed"},
    {gciShortfall, "ShortfallColor"},    {gciSideFund, "ExcessIncome"},         {gciGroupedIncome, "Income"},
    {gciTaxation, "Taxation"}};

}  // namespace

const char* RetireActColorMethodName(TRetireActColorMethod aValue) {
  return aValue == racmPerAct ? "Assign Account Colors" : "Color Array";
}
const char* RetireActColorThemeName(TRetireActColorTheme aValue) {
  static constexpr const char* names[] = {"Default", "Contrast", "Custom"};
  return names[std::clamp<int>(aValue, 0, 2)];
}
const char* RetireActArrayColorThemeName(TRetireActArrayColorTheme aValue) {
  static constexpr const char* names[] = {"Default", "Harmony", "Soft-Pastel", "Pastel", "Bright",
                                          "Soft",    "Ocean",   "Vintage",     "Violet", "Custom"};
  return names[std::clamp<int>(aValue, 0, 9)];
}

const TColorList& ArrayThemePalette(TRetireActArrayColorTheme aTheme) {
  static const std::array<TColorList, raactCustom> palettes = [] {
    std::array<TColorList, raactCustom> result;
    for (size_t i = 0; i < result.size(); ++i) result[i] = ParsePalette(kPaletteHex[i]);
    return result;
  }();
  static const TColorList none;
  return aTheme >= raactDefault && aTheme < raactCustom ? palettes[aTheme] : none;
}

void TAccountColorItems::SetColorsPerArray(int aValue) { FColorsPerArray = std::clamp(aValue, 1, 10); }

TColor TAccountColorItems::GetAccountColorByIndex(int aIndex) const {
  if (empty()) return RGB(255, 0, 0);
  const int count = static_cast<int>(size());
  const int index = std::max(0, aIndex);
  const TAccountColorItem& item = (*this)[static_cast<size_t>(index % count)];
  const int n = FColorsPerArray;
  const int k = index % n;
  if (n == 1 || k == 0) return item.Color1;
  if (k == n - 1) return item.Color2;
  return BlendColors(item.Color1, item.Color2, static_cast<double>(k) / (n - 1));
}

TGapChartConfig::TGapChartConfig(TMemIniFile* aIni) : TBaseConfig(aIni) {
  FStored = kThemeColors[0];
  FStoredTSP = kThemeTSP[0];
  BuildDefaultPairs(FAccountColors, FActColorTheme);
}

void TGapChartConfig::SetActColorTheme(TRetireActColorTheme aValue) {
  FActColorTheme = aValue;
  BuildDefaultPairs(FAccountColors, aValue);
}

TRetireActColorMgr& TGapChartConfig::ColorMgr() const { return FColorMgr ? *FColorMgr : GetRetireActColorMgr(); }

TColor TGapChartConfig::Color(TGapColorItem aItem) const {
  if (FColorMethod == racmArray && aItem == gciGroupedIncome)
    return FColorArrayTheme == raactCustom ? FStored[gciGroupedIncome] : kPaletteGrouped[FColorArrayTheme];
  if (FColorMethod == racmArray && aItem == gciIncomeNeed)
    return FColorArrayTheme == raactCustom ? FStored[gciGroupedIncome] : ColorMgr().ColorByIndex(1);
  if (FActColorTheme == pctCustom) return FStored[aItem];
  return kThemeColors[FActColorTheme == pctContrast ? 1 : 0][aItem];
}

TColor TGapChartConfig::TSPColor(TGapTSPFund aFund) const {
  if (FColorMethod == racmArray)
    return FColorArrayTheme == raactCustom ? FStoredTSP[aFund] : ColorMgr().ColorByIndex(aFund);
  if (FActColorTheme == pctCustom) return FStoredTSP[aFund];
  return kThemeTSP[FActColorTheme == pctContrast ? 1 : 0][aFund];
}

TColor TGapChartConfig::ColorByType(TClientSpouse aOwner, TRetireAccountType aType, int aIndex) const {
  const bool spouse = aOwner == csSpouse;
  switch (aType) {
    case ratKnownIncome:
    case ratSavings: return AccountColorByIndex(aIndex);
    case ratSS: return FStored[spouse ? gciSpouseSS : gciClientSS];
    case ratPension: return FStored[spouse ? gciSpousePension : gciClientPension];
    case ratRolloverTSP: return FStored[spouse ? gciSpouseRollover : gciClientRollover];
    case ratTSPRoth: return FStored[spouse ? gciSpouseRoth : gciClientRoth];
    case ratFedSupp: return FStored[spouse ? gciSpouseFedSupp : gciClientFedSupp];
    default: return clNoColor;
  }
}

TColor TGapChartConfig::GetColorIndex(int aIndex) const {
  if (FColorMethod == racmArray) return ColorMgr().ColorByIndex(aIndex);
  static constexpr TGapColorItem order[] = {gciClientSS,     gciSideFund,       gciShortfall,     gciIncomeNeed,
                                            gciSpousePension, gciGroupedIncome, gciClientPension, gciSpouseRollover,
                                            gciClientFedSupp, gciClientRollover, gciSpouseFedSupp, gciSpouseSS,
                                            gciTaxation};
  if (aIndex >= 0 && aIndex <= 12) return Color(order[aIndex]);
  return AccountColorByIndex(aIndex - 11);
}

TColor TGapChartConfig::GetTSPFundColor(int aFund) const {
  return aFund >= tspG && aFund <= tspI ? TSPColor(static_cast<TGapTSPFund>(aFund)) : 0;
}
TColor TGapChartConfig::GetTSPFundColor(TGFCSIFundType aFund) const { return GetTSPFundColor(static_cast<int>(aFund)); }

TColor TGapChartConfig::GetTSPLifeCycleColor(int aFundID) const {
  switch (aFundID) {
    case 3: return TSPColor(gtfIncome);
    case 2010: return TSPColor(gtf2010);
    case 2020: return TSPColor(gtf2020);
    case 2025: return TSPColor(gtf2025);
    case 2030: return TSPColor(gtf2030);
    case 2035: return TSPColor(gtf2035);
    case 2040: return TSPColor(gtf2040);
    case 2045: return TSPColor(gtf2045);
    case 2050: return TSPColor(gtf2050);
    case 2055: return TSPColor(gtf2055);
    case 2060: return TSPColor(gtf2060);
    case 2065: return TSPColor(gtf2065);
    case 2070: return TSPColor(gtf2070);
    default: return 0;
  }
}

TColor TGapChartConfig::GetTSPActColor(TTSPActType aActType, int aFund, int aLifeCycleFundID) const {
  return aActType == tatLifeCycleFund ? GetTSPLifeCycleColor(aLifeCycleFundID) : GetTSPFundColor(aFund);
}

void TGapChartConfig::AssignColorArray(TColorList& aList) const {
  aList = FColorArrayTheme == raactCustom ? FCustomColors : ArrayThemePalette(FColorArrayTheme);
  // A custom palette whose colours are all missing would leave the accounts
  // without any colour to take.
  if (aList.empty()) aList = ArrayThemePalette(raactDefault);
}

void TGapChartConfig::LoadSettings(TMemIniFile& aIni) {
  FColorMethod = ReadOrdinal(aIni, kColors, "ColorMethod", 1, racmArray);
  SetActColorTheme(ReadOrdinal(aIni, kColors, "ChartConfig", 2, pctDefault));
  for (const TColorKey& k : kColorKeys) FStored[k.Item] = aIni.ReadInteger(kColors, k.Key, FStored[k.Item]);
  FShortfallTransparency = aIni.ReadInteger(kColors, "ShortfallTransparency", 60);
  const int pairs = aIni.ReadInteger(kColors, "AddAccountsColorCount", -1);
  if (pairs > 0) {
    FAccountColors.clear();
    FAccountColors.SetColorsPerArray(aIni.ReadInteger(kColors, "AddAccountsArrayCount", 4));
    for (int i = 0; i < pairs; ++i) {
      const std::string prefix = "Array_" + std::to_string(i);
      FAccountColors.Add(aIni.ReadInteger(kColors, prefix + "_Color1", 0), aIni.ReadInteger(kColors, prefix + "_Color2", 0));
    }
  }
  for (int f = 0; f < gtfFundCount; ++f) FStoredTSP[f] = aIni.ReadInteger(kColors, kTSPKeys[f], FStoredTSP[f]);

  FColorArrayTheme = ReadOrdinal(aIni, kArray, "ArrayTheme", 9, raactSoftPastel);
  const int custom = aIni.ReadInteger(kArray, "CustomColorCount", -1);
  FCustomColors.clear();
  if (custom >= 2) {
    for (int i = 0; i < custom; ++i) {
      const int color = aIni.ReadInteger(kArray, "CustomColor_" + std::to_string(i), -1);
      if (color != -1) FCustomColors.push_back(color);
    }
    FUsesOffsets = aIni.ReadBool(kArray, "UsesOffset", true);
  } else {
    const TColorList& defaults = ArrayThemePalette(raactDefault);
    FCustomColors.assign(defaults.begin(), defaults.begin() + 6);
    FUsesOffsets = true;
  }
}

void TGapChartConfig::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteInteger(kColors, "ColorMethod", FColorMethod);
  aIni.WriteInteger(kColors, "ChartConfig", FActColorTheme);
  for (const TColorKey& k : kColorKeys)
    aIni.WriteInteger(kColors, k.Key, k.Item == gciIncomeNeed ? IncomeNeed() : FStored[k.Item]);
  aIni.WriteInteger(kColors, "ShortfallTransparency", FShortfallTransparency);
  aIni.WriteInteger(kColors, "AddAccountsColorCount", static_cast<int>(FAccountColors.size()));
  aIni.WriteInteger(kColors, "AddAccountsArrayCount", FAccountColors.ColorsPerArray());
  for (size_t i = 0; i < FAccountColors.size(); ++i) {
    const std::string prefix = "Array_" + std::to_string(i);
    aIni.WriteInteger(kColors, prefix + "_Color1", FAccountColors[i].Color1);
    aIni.WriteInteger(kColors, prefix + "_Color2", FAccountColors[i].Color2);
  }
  for (int f = 0; f < gtfFundCount; ++f) aIni.WriteInteger(kColors, kTSPKeys[f], FStoredTSP[f]);
  aIni.WriteInteger(kArray, "ArrayTheme", FColorArrayTheme);
  aIni.WriteInteger(kArray, "CustomColorCount", static_cast<int>(FCustomColors.size()));
  for (size_t i = 0; i < FCustomColors.size(); ++i)
    aIni.WriteInteger(kArray, "CustomColor_" + std::to_string(i), FCustomColors[i]);
  aIni.WriteBool(kArray, "UsesOffset", FUsesOffsets);
}

void TGapChartConfig::LoadFromStrs(const std::vector<std::string>& aLines) {
  TMemIniFile ini;
  ini.SetStrings(aLines);
  LoadSettings(ini);
}

std::vector<std::string> TGapChartConfig::SaveToStrs() {
  TMemIniFile ini;
  SaveSettings(ini);
  return ini.GetStrings();
}

void TGapChartConfig::Assign(const TGapChartConfig& aSource) {
  FActColorTheme = aSource.FActColorTheme;
  FStored = aSource.FStored;
  FShortfallTransparency = aSource.FShortfallTransparency;
  const int perArray = FAccountColors.ColorsPerArray();
  FAccountColors.assign(aSource.FAccountColors.begin(), aSource.FAccountColors.end());
  FAccountColors.SetColorsPerArray(perArray);
  FStoredTSP = aSource.FStoredTSP;
}

TGapChartConfig* GetGapChartConfig() {
  TConfig* config = GetConfig();
  return config ? config->Get<TGapChartConfig>(TGapChartConfig::SectionName) : nullptr;
}

}  // namespace kivu
