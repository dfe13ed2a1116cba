#include "calculators/batch/model/bg_layout_options.h"

#include <array>

#include "calculators/batch/model/bg_phrases.h"
#include "calculators/batch/model/bp_ini_values.h"
#include "gap_core/settings/gap_chart_config.h"
#include "shared/amount_texts.h"
#include "shared/ini_file.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

// By account kind, the light and the dark scheme.
struct TSchemeColors {
  TColor DBAct, PreTaxAct, SSAct, RothAct, Shortfall;
};
constexpr std::array<TSchemeColors, 2> kSchemes = {{
    {RGB(120, 165, 156), RGB(167, 206, 58), RGB(69, 144, 202), RGB(248, 225, 135), RGB(255, 0, 0)},
    {RGB(120, 165, 156), RGB(167, 206, 58), RGB(74, 124, 255), RGB(0, 128, 64), RGB(255, 0, 0)},
}};
constexpr std::array<double, TBGChartOptions::kChartHeightCount> kChartHeights = {1.5, 1.625, 1.75,
                                                                                 1.875, 2.0, 2.125};

}  // namespace

// ---- Social Security ----

void TBatchGapSocialSecurity::LoadSettings(const TMemIniFile& aIni, const std::string& aSection) {
  const std::string& D = aSection;
  Include = aIni.ReadBool(D, "IncludeSS", true);
  CalcPercent = aIni.ReadFloat(D, "SSPercent", 100);
  StartMethod = bp::ReadOrdinal(aIni, D, "SSStartMethod", bgsssmRetireAge, 2);
  MaxInflation = aIni.ReadFloat(D, "SSMaxInflation", 3);
  PreRetirePercentCOLA = aIni.ReadFloat(D, "SSInflationPercent", 100);
  UseMinimumRaise = aIni.ReadBool(D, "SSUseMinimumRaise", true);
  MinimumAnnualRaise = aIni.ReadFloat(D, "SSMinimumAnnualRaise", 2.5);
}

void TBatchGapSocialSecurity::SaveSettings(TMemIniFile& aIni, const std::string& aSection) const {
  const std::string& D = aSection;
  aIni.WriteBool(D, "IncludeSS", Include);
  aIni.WriteFloat(D, "SSPercent", CalcPercent);
  bp::WriteOrdinal(aIni, D, "SSStartMethod", StartMethod);
  aIni.WriteFloat(D, "SSMaxInflation", MaxInflation);
  aIni.WriteFloat(D, "SSInflationPercent", PreRetirePercentCOLA);
  aIni.WriteBool(D, "SSUseMinimumRaise", UseMinimumRaise);
  aIni.WriteFloat(D, "SSMinimumAnnualRaise", MinimumAnnualRaise);
}

// ---- the defined-benefit account ----

void TBatchGapDBAct::LoadSettings(const TMemIniFile& aIni, const std::string& aSection) {
  const std::string D = aSection + "_DBAct";
  Include = aIni.ReadBool(D, "Include", false);
  PreRetireCOLA = aIni.ReadFloat(D, "PreRetireCOLA", 0);
  RetireCOLA = aIni.ReadFloat(D, "RetireCOLA", 0);
  Name = aIni.ReadString(D, "Name", kDefaultName);
  CompoundCOLA = aIni.ReadBool(D, "CompoundCOLA", false);
  if (aIni.ValueExists(D, "PreRetireCompound"))
    CompoundCOLA = aIni.ReadBool(D, "PreRetireCompound", false);
  else if (aIni.ValueExists(D, "RetireCompound"))
    CompoundCOLA = aIni.ReadBool(D, "RetireCompound", CompoundCOLA);
}

void TBatchGapDBAct::SaveSettings(TMemIniFile& aIni, const std::string& aSection) const {
  const std::string D = aSection + "_DBAct";
  aIni.EraseSection(D);
  aIni.WriteBool(D, "Include", Include);
  aIni.WriteFloat(D, "PreRetireCOLA", PreRetireCOLA);
  aIni.WriteFloat(D, "RetireCOLA", RetireCOLA);
  aIni.WriteString(D, "Name", Name);
  aIni.WriteBool(D, "CompoundCOLA", CompoundCOLA);
}

std::string TBatchGapDBAct::COLADescrip() const {
  if (!HasCOLA()) return BatchPhrase(kGeneralBook, "None");
  return BatchPhrase(kBatchGapReportBook, "COLADescrip", {TrimmedValue(PreRetireCOLA, 2), TrimmedValue(RetireCOLA, 2)});
}

// ---- charts ----

TBGChartOptions::TBGChartOptions()
    : CustomDBActColor(kSchemes[bgcsDark].DBAct),
      CustomPreTaxActColor(kSchemes[bgcsDark].PreTaxAct),
      CustomShortfallColor(kSchemes[bgcsDark].Shortfall),
      CustomSSActColor(kSchemes[bgcsDark].SSAct),
      CustomRothActColor(kSchemes[bgcsDark].RothAct) {}

void TBGChartOptions::LoadSettings(const TMemIniFile& aIni, const std::string& aSection) {
  const std::string& D = aSection;
  ShowIncomeAboveNeed = aIni.ReadBool(D, "ShowIncomeAboveNeed", false);
  RetireIncomeType = bp::ReadOrdinal(aIni, D, "RetireIncomeType", bgritMonthly, 2);
  HorzAxis = bp::ReadOrdinal(aIni, D, "HorzAxis", bgchaRetireAge, 2);
  // Only six heights exist.
  HeightIdx = aIni.ReadInteger(D, "ChartHeight", kDefaultHeightIdx);
  if (HeightIdx < 0 || HeightIdx >= kChartHeightCount) HeightIdx = kDefaultHeightIdx;
  const bool hasScheme = aIni.ValueExists(D, "ColorSheme");
  ColorScheme = bp::ReadOrdinal(aIni, D, "ColorSheme", bgcsLight, 3);
  CustomDBActColor = static_cast<TColor>(aIni.ReadInteger(D, "ChartDBColor", CustomDBActColor));
  CustomPreTaxActColor = static_cast<TColor>(aIni.ReadInteger(D, "ChartRetireColor", CustomPreTaxActColor));
  CustomShortfallColor = static_cast<TColor>(aIni.ReadInteger(D, "ChartShortfallColor", CustomShortfallColor));
  CustomSSActColor = static_cast<TColor>(aIni.ReadInteger(D, "ChartSSColor", CustomSSActColor));
  CustomRothActColor = static_cast<TColor>(aIni.ReadInteger(D, "RothColor", CustomRothActColor));
  if (!hasScheme) {
    // A layout from before the schemes: its colours were custom unless they
    // were all the dark ones.
    const TSchemeColors& dark = kSchemes[bgcsDark];
    const bool custom = CustomDBActColor != dark.DBAct || CustomPreTaxActColor != dark.PreTaxAct ||
                        CustomShortfallColor != dark.Shortfall || CustomSSActColor != dark.SSAct ||
                        CustomRothActColor != dark.RothAct;
    ColorScheme = custom ? bgcsCustom : bgcsLight;
  }
  ShortfallTransparency = aIni.ReadInteger(D, "ShortfallTransparency", ShortfallTransparency);
  ShowHorzLines = aIni.ReadBool(D, "ShowHorzInChart", ShowHorzLines);
  ShowLinesInFront = aIni.ReadBool(D, "ShowLinesInFront", ShowLinesInFront);
}

void TBGChartOptions::SaveSettings(TMemIniFile& aIni, const std::string& aSection) const {
  const std::string& D = aSection;
  aIni.WriteBool(D, "ShowIncomeAboveNeed", ShowIncomeAboveNeed);
  aIni.WriteInteger(D, "ChartDBColor", CustomDBActColor);
  aIni.WriteInteger(D, "ChartRetireColor", CustomPreTaxActColor);
  aIni.WriteInteger(D, "ChartShortfallColor", CustomShortfallColor);
  aIni.WriteInteger(D, "ChartSSColor", CustomSSActColor);
  aIni.WriteInteger(D, "ShortfallTransparency", ShortfallTransparency);
  aIni.WriteInteger(D, "RothColor", CustomRothActColor);
  bp::WriteOrdinal(aIni, D, "RetireIncomeType", RetireIncomeType);
  aIni.WriteBool(D, "ShowHorzInChart", ShowHorzLines);
  aIni.WriteBool(D, "ShowLinesInFront", ShowLinesInFront);
  bp::WriteOrdinal(aIni, D, "ColorSheme", ColorScheme);
  aIni.WriteInteger(D, "ChartHeight", HeightIdx);
  bp::WriteOrdinal(aIni, D, "HorzAxis", HorzAxis);
}

TColor TBGChartOptions::PreTaxActColor() const {
  return ColorScheme == bgcsCustom ? CustomPreTaxActColor : kSchemes[ColorScheme == bgcsDark].PreTaxAct;
}
TColor TBGChartOptions::RothActColor() const {
  return ColorScheme == bgcsCustom ? CustomRothActColor : kSchemes[ColorScheme == bgcsDark].RothAct;
}
TColor TBGChartOptions::SSActColor() const {
  return ColorScheme == bgcsCustom ? CustomSSActColor : kSchemes[ColorScheme == bgcsDark].SSAct;
}
TColor TBGChartOptions::DBActColor() const {
  return ColorScheme == bgcsCustom ? CustomDBActColor : kSchemes[ColorScheme == bgcsDark].DBAct;
}
TColor TBGChartOptions::ShortfallColor() const {
  return ColorScheme == bgcsCustom ? CustomShortfallColor : kSchemes[ColorScheme == bgcsDark].Shortfall;
}

double TBGChartOptions::ChartHeight() const {
  return HeightIdx >= 0 && HeightIdx < kChartHeightCount ? kChartHeights[static_cast<std::size_t>(HeightIdx)]
                                                         : kChartHeights[kDefaultHeightIdx];
}

// ---- the Roth account ----

TBatchGapRothAct::TBatchGapRothAct() {
  ContribChangeIncomes.InitDefaults(bgrciIncome);
  ContribChangeAges.InitDefaults(bgrciAge);
}

void TBatchGapRothAct::Assign(const TBatchGapRothAct& aItem) {
  if (&aItem == this) return;
  IncludeAsSolution = aItem.IncludeAsSolution;
  IncFundOption = aItem.IncFundOption;
  UsePreTaxActDisplayOption = aItem.UsePreTaxActDisplayOption;
  DisplayOption = aItem.DisplayOption;
  ProportionalIncOption = aItem.ProportionalIncOption;
  ContribChangeBasis = aItem.ContribChangeBasis;
  ContribChangeIncomes.Assign(aItem.ContribChangeIncomes);
  ContribChangeAges.Assign(aItem.ContribChangeAges);
}

void TBatchGapRothAct::LoadSettings(const TMemIniFile& aIni, const std::string& aSection) {
  const std::string D = aSection + "_Roth";
  IncludeAsSolution = aIni.ReadBool(D, "IncludeAsSolution", false);
  IncFundOption = bp::ReadOrdinal(aIni, D, "FundingOption", rsifoBothProportionally, 4);
  UsePreTaxActDisplayOption = aIni.ReadBool(D, "UsePreTaxActDisplayOption", true);
  DisplayOption = bp::ReadOrdinal(aIni, D, "DisplayOption", bgracdoPercentDollarTwoLines,
                                  kBGRetireActContribDisplayOptionCount);
  ProportionalIncOption = bp::ReadOrdinal(aIni, D, "ProporitonalIncOption", bppioPreTax, 3);
  ContribChangeBasis = bp::ReadOrdinal(aIni, D, "ChangeBasis", bgrcibAllSame, 3);
  ContribChangeIncomes.LoadFromIni(aIni, D + "Change_Incomes", bgrciIncome, IncFundOption, ProportionalIncOption);
  ContribChangeAges.LoadFromIni(aIni, D + "Change_Ages", bgrciAge, IncFundOption, ProportionalIncOption);
}

void TBatchGapRothAct::SaveSettings(TMemIniFile& aIni, const std::string& aSection) const {
  const std::string D = aSection + "_Roth";
  aIni.WriteBool(D, "IncludeAsSolution", IncludeAsSolution);
  bp::WriteOrdinal(aIni, D, "FundingOption", IncFundOption);
  aIni.WriteBool(D, "UsePreTaxActDisplayOption", UsePreTaxActDisplayOption);
  bp::WriteOrdinal(aIni, D, "DisplayOption", DisplayOption);
  bp::WriteOrdinal(aIni, D, "ProporitonalIncOption", ProportionalIncOption);
  bp::WriteOrdinal(aIni, D, "ChangeBasis", ContribChangeBasis);
  ContribChangeIncomes.SaveToIni(aIni, D + "Change_Incomes");
  ContribChangeAges.SaveToIni(aIni, D + "Change_Ages");
}

// ---- custom texts ----

void TBGCustomTexts::Assign(const TBGCustomTexts& aTexts) {
  if (&aTexts == this) return;
  IncludeAdvisorMsg = aTexts.IncludeAdvisorMsg;
  TOwnedList::Clear();
  for (const TBGCustomText* text : aTexts) AddNew(*text);
}

TBGCustomText* TBGCustomTexts::ByType(TBGCustomTextType aType) const {
  const int i = IndexOfType(aType);
  return i < 0 ? nullptr : Items(i);
}

int TBGCustomTexts::IndexOfType(TBGCustomTextType aType) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->TextType == aType) return i;
  return -1;
}

TBGCustomText* TBGCustomTexts::Add(TBGCustomTextType aType) {
  if (TBGCustomText* text = ByType(aType)) return text;
  return AddNew(aType);
}

void TBGCustomTexts::LoadSettings(const TMemIniFile& aIni, const std::string& aSection) {
  const std::string older = aSection + "_UnableToCalcText";
  const bool current = !aIni.SectionExists(older);
  TOwnedList::Clear();
  for (int t = 0; t < kBGCustomTextTypeCount; ++t) {
    TBGCustomText* text = Add(static_cast<TBGCustomTextType>(t));
    if (!current) continue;
    const std::string section = aSection + "_CustomText_" + std::to_string(t);
    text->Active = aIni.ReadBool(section, "Active", false);
    text->English = bp::ReadEscaped(aIni, section, "English", "");
    text->Spanish = bp::ReadEscaped(aIni, section, "Spanish", "");
  }
  if (current) {
    IncludeAdvisorMsg = aIni.ReadBool(aSection + "_CustomText", "IncludeAdvisorMsg", true);
    return;
  }
  IncludeAdvisorMsg = aIni.ReadBool(older, "SeeAdvisorMsg", true);
  if (aIni.ReadInteger(older, "CustomTextMethod", 0) == 1) {
    TBGCustomText* header = ByType(bgcttUnableToCalcHeader);
    header->Active = true;
    header->English = bp::ReadEscaped(aIni, older, "EnglishHeader", "");
    header->Spanish = bp::ReadEscaped(aIni, older, "SpanishHeader", "");
    TBGCustomText* message = ByType(bgcttUnableToCalcMsg);
    message->Active = true;
    message->English = bp::ReadEscaped(aIni, older, "EnglishMsg", "");
    message->Spanish = bp::ReadEscaped(aIni, older, "SpanishMsg", "");
  }
}

void TBGCustomTexts::SaveSettings(TMemIniFile& aIni, const std::string& aSection) const {
  aIni.EraseSection(aSection + "_UnableToCalcText");
  aIni.WriteBool(aSection + "_CustomText", "IncludeAdvisorMsg", IncludeAdvisorMsg);
  for (const TBGCustomText* text : *this) {
    const std::string section = aSection + "_CustomText_" + std::to_string(static_cast<int>(text->TextType));
    aIni.WriteBool(section, "Active", text->Active);
    aIni.WriteString(section, "English", URLEncodeStr(text->English));
    aIni.WriteString(section, "Spanish", URLEncodeStr(text->Spanish));
  }
}

// ---- income tiers ----

TBGRetireIncomeTier* TBGRetireIncomeTiers::Add(double aHighIncome, double aMatchPercent) {
  TBGRetireIncomeTier* tier = TOwnedList::Add(std::make_unique<TBGRetireIncomeTier>(aHighIncome, aMatchPercent));
  Sort([](const TBGRetireIncomeTier& a, const TBGRetireIncomeTier& b) {
    if ((a.HighIncome < 0) != (b.HighIncome < 0)) return b.HighIncome < 0;
    return a.HighIncome < b.HighIncome;
  });
  return tier;
}

void TBGRetireIncomeTiers::Clear() {
  TOwnedList::Clear();
  RetireIncomeTierYear = kDefaultTierYear;
}

void TBGRetireIncomeTiers::Assign(const TBGRetireIncomeTiers& aTiers) {
  if (&aTiers == this) return;
  Clear();
  RetireIncomeTierYear = aTiers.RetireIncomeTierYear;
  TierCOLA = aTiers.TierCOLA;
  for (const TBGRetireIncomeTier* tier : aTiers) Add(tier->HighIncome, tier->PercentOfIncome);
}

void TBGRetireIncomeTiers::LoadDefaults() {
  Clear();
  static constexpr std::array<std::pair<double, double>, 11> kTiers = {{{20000, 94}, {30000, 90}, {40000, 85},
                                                                        {50000, 81}, {60000, 78}, {70000, 77},
                                                                        {80000, 77}, {90000, 78}, {150000, 84},
                                                                        {200000, 86}, {-1, 88}}};
  for (const auto& [income, percent] : kTiers) Add(income, percent);
}

double TBGRetireIncomeTiers::PercentByIncome(double aAnnualIncome) const {
  for (const TBGRetireIncomeTier* tier : *this)
    if (tier->HighIncome >= aAnnualIncome || tier->HighIncome < 0) return tier->PercentOfIncome;
  return 100;
}

}  // namespace kivu
