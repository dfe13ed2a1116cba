#include "calculators/split_annuity/model/ntier_record_text.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "calculators/split_annuity/model/ntier_calc.h"
#include "calculators/split_annuity/model/ntier_setup.h"
#include "calculators/split_annuity/model/ntier_solvers.h"
#include "shared/date_routines.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_encoding.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

const char* const kMain = "Main";
const char* const kAnnuityStart = "AnnuityStart";
const char* const kFirstTier = "FirstTier";
const char* const kFinalTier = "FinalTier";
const char* const kNTierConfig = "NTierConfig";
const char* const kConfig = "Config";

// Bounds of what a record may hold; values outside are taken to the bound.
constexpr double kMaxMoney = kNTierMaxMoney;
constexpr int kMaxYears = 100;

std::string TierSection(int aIndex) { return "Tier" + std::to_string(aIndex + 1); }

double ReadNumber(const TMemIniFile& aIni, const std::string& aSection, const char* aKey, double aDefault, double aMin,
                  double aMax) {
  const double value = aIni.ReadFloat(aSection, aKey, aDefault);
  return std::isfinite(value) ? std::clamp(value, aMin, aMax) : aDefault;
}

// A percent number as a fraction.
double ReadPercent(const TMemIniFile& aIni, const std::string& aSection, const char* aKey, double aDefault,
                   double aMin = -99, double aMax = 1000) {
  return ReadNumber(aIni, aSection, aKey, aDefault, aMin, aMax) / 100;
}

int ReadCount(const TMemIniFile& aIni, const std::string& aSection, const char* aKey, int aDefault, int aMin, int aMax) {
  return std::clamp(aIni.ReadInteger(aSection, aKey, aDefault), aMin, aMax);
}

template <class TEnum>
TEnum ReadChoice(const TMemIniFile& aIni, const std::string& aSection, const char* aKey, int aDefault, int aCount) {
  const int value = aIni.ReadInteger(aSection, aKey, aDefault);
  return static_cast<TEnum>(value >= 0 && value < aCount ? value : 0);
}

std::string ReadText(const TMemIniFile& aIni, const std::string& aSection, const char* aKey,
                     const std::string& aDefault) {
  return Utf8TextValue(aIni.ReadString(aSection, aKey, aDefault), 200);
}

// A name as one line of the text.
std::string OneLine(std::string aText) {
  std::replace_if(aText.begin(), aText.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return aText;
}

// The section of a key an older text kept in [Config].
const char* ConfigSectionFor(const TMemIniFile& aIni, const char* aKey) {
  return aIni.ValueExists(kConfig, aKey) ? kConfig : kNTierConfig;
}

void ReadSurrender(const TMemIniFile& aIni, const std::string& aSection, TNTierSurrender& aSchedule) {
  aSchedule.Method = ReadChoice<TNTierSurrenderFeeMethod>(aIni, aSection, "AccumSurrenderFeeMethod", 0,
                                                           kNTierSurrenderFeeMethodCount);
  aSchedule.NumberOfYears = ReadCount(aIni, aSection, "AccumSurrenderFeeYears", 7, 0, kMaxSurrenderYears);
  std::string list = "10,9,8,7,6,5,4";
  try {
    list = URLDecodeStr(aIni.ReadString(aSection, "AccumSurrenderFeeCSVs", "10%2C+9%2C+8%2C+7%2C+6%2C+5%2C+4"));
  } catch (const std::exception&) {
    // A damaged list keeps the default one.
  }
  aSchedule.SetCommaText(Utf8TextValue(list, 1000));
  aSchedule.InitalSurrenderFee = ReadNumber(aIni, aSection, "AccumSurrenderFeeInitialFee", 15, 0, 100);
  aSchedule.AnnualDecrease = ReadNumber(aIni, aSection, "AccumSurrenderFeeAnnualDec", 1, 0, 100);
  aSchedule.MaxAnnualDistWithoutFee = ReadNumber(aIni, aSection, "AccumMaxAnnualDist", 0, 0, 100);
}

void WriteSurrender(TMemIniFile& aIni, const std::string& aSection, const TNTierSurrender& aSchedule) {
  aIni.WriteInteger(aSection, "AccumSurrenderFeeMethod", aSchedule.Method);
  aIni.WriteInteger(aSection, "AccumSurrenderFeeYears", aSchedule.NumberOfYears);
  aIni.WriteString(aSection, "AccumSurrenderFeeCSVs", URLEncodeStr(aSchedule.CommaText()));
  aIni.WriteFloat(aSection, "AccumSurrenderFeeInitialFee", aSchedule.InitalSurrenderFee);
  aIni.WriteFloat(aSection, "AccumSurrenderFeeAnnualDec", aSchedule.AnnualDecrease);
  aIni.WriteFloat(aSection, "AccumMaxAnnualDist", aSchedule.MaxAnnualDistWithoutFee);
}

void ReadTier(const TMemIniFile& aIni, int aIndex, TTier& aTier, double aTaxRate) {
  const std::string s = TierSection(aIndex);
  aTier.SetDistYears(ReadCount(aIni, s, "NumberYears", 5, 0, kMaxYears));
  aTier.SetTierName(ReadText(aIni, s, "TierName", "Allocation " + std::to_string(aIndex + 1)));
  aTier.SetPayoutPremiumBonus(ReadPercent(aIni, s, "PremiumBonus", 0, 0, 100));
  aTier.SetAccumROR(TRate(ReadPercent(aIni, s, "AccumROR", 6)));
  aTier.SetRequiredIncome(ReadNumber(aIni, s, "RequiredIncome", 0, 0, kMaxMoney));
  aTier.SetAccumFeeDollar(ReadNumber(aIni, s, "AccumFeeDollar", 0, 0, kMaxMoney));
  aTier.SetAccumFeePercent(ReadPercent(aIni, s, "AccumFeePercent", 0, 0, 99));
  ReadSurrender(aIni, s, aTier.AccumSurrender);
  aTier.AccumAnnuityType =
      ReadChoice<TNTierAccumAnnuityType>(aIni, s, "AccumAnnuityType", 0, kNTierAccumAnnuityTypeCount);
  aTier.Inflation = ReadPercent(aIni, s, "Inflation", 3, -99, 100);
  aTier.SetPayoutROR(TRate(ReadPercent(aIni, s, "PayoutROR", 6)));
  aTier.SetPayoutFeeDollar(ReadNumber(aIni, s, "PayoutFeeDollar", 0, 0, kMaxMoney));
  aTier.SetPayoutFeePercent(ReadPercent(aIni, s, "PayoutFeePercent", 0, 0, 99));
  aTier.SetAnnuityRate(ReadNumber(aIni, s, "AnnuityRate", 6, 0, 1000));
  aTier.PayoutAnnuityType = ReadChoice<TNTierDistAnnuityType>(aIni, s, "PayoutAnnuityType", 0, 2);
  aTier.SetTaxRate(aTaxRate);
}

void WriteTier(TMemIniFile& aIni, int aIndex, TTier& aTier) {
  const std::string s = TierSection(aIndex);
  aIni.WriteInteger(s, "NumberYears", aTier.DistYears());
  aIni.WriteString(s, "TierName", OneLine(aTier.TierName()));
  aIni.WriteFloat(s, "PremiumBonus", aTier.PayoutPremiumBonus() * 100);
  aIni.WriteFloat(s, "AccumROR", aTier.AccumROR().AnnualRate() * 100);
  aIni.WriteFloat(s, "RequiredIncome", aTier.RequiredIncome().ToDouble());
  aIni.WriteFloat(s, "AccumFeeDollar", aTier.AccumFeeDollar());
  aIni.WriteFloat(s, "AccumFeePercent", aTier.AccumFeePercent() * 100);
  WriteSurrender(aIni, s, aTier.AccumSurrender);
  aIni.WriteInteger(s, "AccumAnnuityType", aTier.AccumAnnuityType);
  aIni.WriteFloat(s, "Inflation", aTier.Inflation * 100);
  aIni.WriteFloat(s, "PayoutROR", aTier.PayoutROR().AnnualRate() * 100);
  aIni.WriteFloat(s, "PayoutFeeDollar", aTier.PayoutFeeDollar());
  aIni.WriteFloat(s, "PayoutFeePercent", aTier.PayoutFeePercent() * 100);
  aIni.WriteFloat(s, "AnnuityRate", aTier.AnnuityRate());
  aIni.WriteInteger(s, "PayoutAnnuityType", aTier.PayoutAnnuityType);
}

}  // namespace

void TNTierCalcClass::LoadData(const TMemIniFile& aIni, bool aReadDOB) {
  FLoading = true;
  try {
    if (aReadDOB) {
      const std::int64_t day = aIni.ReadInt64(kMain, "DOB", 0);
      FDOB = day >= 1 && day <= 2958465 ? static_cast<double>(day) : 0;
    }
    FStartMethod = ReadChoice<TNTierAnnuityStartTime>(aIni, kAnnuityStart, "Method", 0, 2);
    if (FStartMethod == ntastFutureAge && aIni.ValueExists(kAnnuityStart, "StartAge") &&
        aIni.ValueExists(kAnnuityStart, "StartMonth")) {
      FStartAge = ReadCount(aIni, kAnnuityStart, "StartAge", 60, 0, 150);
      FStartMonth = ReadCount(aIni, kAnnuityStart, "StartMonth", 5, 0, 11);
      FPreDistROR = ReadPercent(aIni, kAnnuityStart, "PreDistROR", 0);
      ComputeStartDeferredMonths();
    } else {
      // A birth date far from today gives an age the stored text reads back (0 to 150).
      FStartAge = std::clamp(static_cast<int>(CurrentAge()), 0, 150);
      FStartMonth = FDOB > 0 ? MonthOf(FDOB) - 1 : 0;
      FPreDistROR = 0.04;
      FStartDeferredMonths = 0;
    }
    FInitialPrincipal = ReadNumber(aIni, kMain, "Principal", 0, 0, kMaxMoney);
    FFinalTierBalanceGoal = ReadChoice<TNTierFinalTierBalanceGoal>(aIni, kFinalTier, "BalanceGoal", 0, 2);
    FPrincipalType = ReadChoice<TNTierPrincipalType>(aIni, kMain, "PrincipalType", 0, 2);
    FTaxRate = ReadPercent(aIni, kMain, "TaxRate", 28, 0, 100);
    FInflation = ReadPercent(aIni, kMain, "Inflation", 3, -99, 100);
    FInitialIncome = Currency(ReadNumber(aIni, kMain, "InitialIncome", 0, 0, kMaxMoney));
    UpdateFuturePrincipal();
    FFirstTierType = ReadChoice<TNTierFirstTierAnnuityType>(aIni, kFirstTier, "TierType", 0, 2);
    FFirstTierDeferredYears = ReadCount(aIni, kFirstTier, "DeferredYears", 1, 1, kMaxYears);

    const int count = std::clamp(aIni.ReadInteger(kMain, "NumberTiers", 3), kMinTiers, kMaxTiers);
    FTiers.clear();
    for (int i = 0; i < count; ++i) FTiers.push_back(NewTier());
    Renumber();
    for (int i = 0; i < count; ++i) ReadTier(aIni, i, Tier(i), FTaxRate);
    SetFirstTierDeferredYears(FFirstTierDeferredYears);

    TTier& final = FinalTier();
    final.SetTierName(ReadText(aIni, kFinalTier, "TierName", "Final Tier"));
    final.SetAccumROR(TRate(ReadPercent(aIni, kFinalTier, "ROR", 6)));
    final.SetPayoutPremiumBonus(ReadPercent(aIni, kFinalTier, "PremiumBonus", 0, 0, 100));
    final.SetRequiredIncome(ReadNumber(aIni, kFinalTier, "RequiredIncome", 0, 0, kMaxMoney));
    SetFinalPrincipal(ReadNumber(aIni, kFinalTier, "FinalTierBalance", 0, 0, kMaxMoney));
    const double payout = ReadPercent(aIni, kFinalTier, "FinalTierPayoutRate", 5, 0, 100);
    SetFinalTierGLIRPayoutRate(payout);
    final.GLIRPayout = payout;
    if (aIni.ValueExists(kFinalTier, "AccumRateGuaranteed")) {
      // Older texts knew only guaranteed (fixed) and variable growth.
      const TNTierAccumAnnuityType type = aIni.ReadBool(kFinalTier, "AccumRateGuaranteed", true) ? ntaatFixed : ntaatVariable;
      for (auto& tier : FTiers) tier->AccumAnnuityType = type;
    } else {
      final.AccumAnnuityType =
          ReadChoice<TNTierAccumAnnuityType>(aIni, kFinalTier, "AccumAnnuityType", 0, kNTierAccumAnnuityTypeCount);
    }
    final.PayoutAnnuityType = ReadChoice<TNTierDistAnnuityType>(aIni, kFinalTier, "PayoutAnnuityType", 0, 2);

    FSolveFor = ReadChoice<TNTierSolveFor>(aIni, ConfigSectionFor(aIni, "SolveFor"), "SolveFor", 0, kNTierSolveForCount);
    FTierConfig.UseCustomTierNames = aIni.ReadBool(ConfigSectionFor(aIni, "ShowTierName"), "ShowTierName", false);
    SetPayoutMethod(ReadChoice<TNTierPayoutMethod>(aIni, ConfigSectionFor(aIni, "PayoutMethod"), "PayoutMethod", 0, 2));
    FAllowTierPremiums = aIni.ReadBool(ConfigSectionFor(aIni, "PremiumBonus"), "PremiumBonus", false);
    FInflationMethod = ReadChoice<TNTierInflationMethod>(aIni, ConfigSectionFor(aIni, "InlfationMethod"),
                                                         "InlfationMethod", 0, 2);
  } catch (...) {
    FLoading = false;
    throw;
  }
  FLoading = false;
  AssignStartYears();
  Renumber();
}

void TNTierCalcClass::SaveData(TMemIniFile& aIni) {
  aIni.WriteInteger(kMain, "DOB", static_cast<std::int64_t>(std::floor(FDOB)));
  aIni.WriteInteger(kAnnuityStart, "Method", FStartMethod);
  aIni.WriteInteger(kAnnuityStart, "StartAge", FStartAge);
  aIni.WriteInteger(kAnnuityStart, "StartMonth", FStartMonth);
  aIni.WriteFloat(kAnnuityStart, "PreDistROR", FPreDistROR * 100);
  aIni.WriteFloat(kMain, "Principal", FInitialPrincipal);
  aIni.WriteInteger(kFinalTier, "BalanceGoal", FFinalTierBalanceGoal);
  aIni.WriteInteger(kMain, "PrincipalType", FPrincipalType);
  aIni.WriteFloat(kMain, "TaxRate", FTaxRate * 100);
  aIni.WriteFloat(kMain, "Inflation", FInflation * 100);
  aIni.WriteFloat(kMain, "InitialIncome", FInitialIncome.ToDouble());
  aIni.WriteInteger(kMain, "NumberTiers", TierCount());
  aIni.WriteInteger(kFirstTier, "TierType", FFirstTierType);
  aIni.WriteInteger(kFirstTier, "DeferredYears", FFirstTierDeferredYears);
  for (int i = 0; i < TierCount(); ++i) WriteTier(aIni, i, Tier(i));
  TTier& final = FinalTier();
  aIni.WriteString(kFinalTier, "TierName", OneLine(final.TierName()));
  aIni.WriteFloat(kFinalTier, "ROR", final.AccumROR().AnnualRate() * 100);
  aIni.WriteFloat(kFinalTier, "PremiumBonus", final.PayoutPremiumBonus() * 100);
  aIni.WriteFloat(kFinalTier, "RequiredIncome", final.RequiredIncome().ToDouble());
  aIni.WriteFloat(kFinalTier, "FinalTierBalance", FFinalPrincipal);
  FFinalTierGLIRPayoutRate = final.GLIRPayout;
  aIni.WriteFloat(kFinalTier, "FinalTierPayoutRate", FFinalTierGLIRPayoutRate * 100);
  aIni.WriteInteger(kFinalTier, "AccumAnnuityType", final.AccumAnnuityType);
  aIni.WriteInteger(kFinalTier, "PayoutAnnuityType", final.PayoutAnnuityType);
  aIni.WriteInteger(kNTierConfig, "SolveFor", FSolveFor);
  aIni.WriteBool(kNTierConfig, "ShowTierName", FTierConfig.UseCustomTierNames);
  aIni.WriteInteger(kNTierConfig, "PayoutMethod", FPayoutMethod);
  aIni.WriteBool(kNTierConfig, "PremiumBonus", FAllowTierPremiums);
  aIni.WriteInteger(kNTierConfig, "InlfationMethod", FInflationMethod);
}

TNTierDisplayOptions TNTierDisplayOptions::FromSettings(const TNTierAnnuitySetup& aSetup) {
  TNTierDisplayOptions o;
  o.PayoutMethod = aSetup.PayoutMethod;
  o.AllowAnnuityPaymentDelay = aSetup.AllowAnnuityPaymentDelay;
  o.EditTiersName = aSetup.EditTiersName;
  o.AllowPayoutPremiumBonus = aSetup.AllowPayoutPremiumBonus;
  o.InflationMethod = aSetup.InflationMethod;
  o.ShowStartEndYears = aSetup.ShowStartEndYears;
  o.ShowStartEndAge = aSetup.ShowStartEndAge;
  o.ShowExclusionRatio = aSetup.ShowExclusionRatio;
  o.ShowFutureBalance = aSetup.ShowFutureBalance;
  o.ShowMonthlyIncome = aSetup.ShowMonthlyIncome;
  o.ChartLastTierImage = aSetup.ChartLastClmImageVisible;
  return o;
}

void TNTierDisplayOptions::SaveToSettings(TNTierAnnuitySetup& aSetup) const {
  aSetup.PayoutMethod = PayoutMethod;
  aSetup.AllowAnnuityPaymentDelay = AllowAnnuityPaymentDelay;
  aSetup.EditTiersName = EditTiersName;
  aSetup.AllowPayoutPremiumBonus = AllowPayoutPremiumBonus;
  aSetup.InflationMethod = InflationMethod;
  aSetup.ShowStartEndYears = ShowStartEndYears;
  aSetup.ShowStartEndAge = ShowStartEndAge;
  aSetup.ShowExclusionRatio = ShowExclusionRatio;
  aSetup.ShowFutureBalance = ShowFutureBalance;
  aSetup.ShowMonthlyIncome = ShowMonthlyIncome;
}

void TNTierDisplayOptions::Load(TMemIniFile& aIni, const TNTierAnnuitySetup& aDefaults) {
  // Reads a key of [Config] (and takes it out) or of [NTierConfig].
  auto readInt = [&aIni](const char* aKey, int aDefault) {
    if (aIni.ValueExists(kConfig, aKey)) {
      const int value = aIni.ReadInteger(kConfig, aKey, aDefault);
      aIni.DeleteKey(kConfig, aKey);
      return value;
    }
    return aIni.ReadInteger(kNTierConfig, aKey, aDefault);
  };
  auto readBool = [&readInt](const char* aKey, bool aDefault) { return readInt(aKey, aDefault ? 1 : 0) != 0; };
  const int payout = readInt("PayoutMethod", aDefaults.PayoutMethod);
  PayoutMethod = static_cast<TNTierPayoutMethod>(payout >= 0 && payout <= 1 ? payout : 0);
  AllowAnnuityPaymentDelay = readBool("AllowAnnuityPaymentDelay", false);
  EditTiersName = readBool("ShowTierName", aDefaults.EditTiersName);
  AllowPayoutPremiumBonus = readBool("PremiumBonus", aDefaults.AllowPayoutPremiumBonus);
  const int inflation = readInt("InlfationMethod", aDefaults.InflationMethod);
  InflationMethod = static_cast<TNTierInflationMethod>(inflation >= 0 && inflation <= 1 ? inflation : 0);
  ShowStartEndYears = readBool("ShowYearsInGrid", aDefaults.ShowStartEndYears);
  ShowStartEndAge = readBool("ShowAgeInGrid", aDefaults.ShowStartEndAge);
  ShowExclusionRatio = aIni.ReadBool(kNTierConfig, "ShowExclusionRatio", false);
  ShowFutureBalance = aIni.ReadBool(kNTierConfig, "ShowFutureBalance", false);
  ShowMonthlyIncome = aIni.ReadBool(kNTierConfig, "ShowMonthlyIncome", false);
  ChartLastTierImage = aIni.ReadBool(kNTierConfig, "ChartLastTierImage", true);
}

void TNTierDisplayOptions::Save(TMemIniFile& aIni) const {
  aIni.WriteInteger(kNTierConfig, "PayoutMethod", PayoutMethod);
  aIni.WriteBool(kNTierConfig, "AllowAnnuityPaymentDelay", AllowAnnuityPaymentDelay);
  aIni.WriteBool(kNTierConfig, "ShowTierName", EditTiersName);
  aIni.WriteBool(kNTierConfig, "PremiumBonus", AllowPayoutPremiumBonus);
  aIni.WriteInteger(kNTierConfig, "InlfationMethod", InflationMethod);
  aIni.WriteBool(kNTierConfig, "ShowYearsInGrid", ShowStartEndYears);
  aIni.WriteBool(kNTierConfig, "ShowAgeInGrid", ShowStartEndAge);
  aIni.WriteBool(kNTierConfig, "ShowExclusionRatio", ShowExclusionRatio);
  aIni.WriteBool(kNTierConfig, "ShowFutureBalance", ShowFutureBalance);
  aIni.WriteBool(kNTierConfig, "ShowMonthlyIncome", ShowMonthlyIncome);
  aIni.WriteBool(kNTierConfig, "ChartLastTierImage", ChartLastTierImage);
}

void TNTierRateFinderInputs::Load(const TMemIniFile& aIni, const char* aSection) {
  Principal = ReadNumber(aIni, aSection, "Principal", 0, 0, kMaxMoney);
  MonthlyPayment = ReadNumber(aIni, aSection, "MonthlyPayment", 0, 0, kMaxMoney);
}

void TNTierRateFinderInputs::Save(TMemIniFile& aIni, const char* aSection) const {
  aIni.WriteFloat(aSection, "Principal", Principal);
  aIni.WriteFloat(aSection, "MonthlyPayment", MonthlyPayment);
}

void ApplyDisplayOptions(TNTierCalcClass& aCalc, const TNTierDisplayOptions& aOptions) {
  aCalc.TierConfig().UseCustomTierNames = aOptions.EditTiersName;
  aCalc.SetPayoutMethod(aOptions.PayoutMethod);
  aCalc.SetAllowTierPremiums(aOptions.AllowPayoutPremiumBonus);
  aCalc.SetInflationMethod(aOptions.InflationMethod);
}

std::string BuildNTierRecordText(TNTierCalcClass& aCalc, const TNTierRecord& aRecord) {
  TMemIniFile ini;
  aCalc.SaveData(ini);
  aRecord.Options.Save(ini);
  aRecord.AnnuityRateInputs.Save(ini, kCalcAnnuityRateSection);
  aRecord.InterestRateInputs.Save(ini, kCalcInterestRateSection);
  return ini.SaveToText();
}

void LoadNTierRecordText(TNTierCalcClass& aCalc, TNTierRecord& aRecord, const std::string& aText, bool aReadDOB,
                         const TNTierAnnuitySetup& aDefaults) {
  if (aText.size() > kMaxNTierRecordBytes) throw EKIVUException("The split annuity record is too long to be read.");
  TMemIniFile ini;
  ini.LoadFromText(aText);
  TNTierRecord record;
  record.Options.Load(ini, aDefaults);
  aCalc.LoadData(ini, aReadDOB);
  record.AnnuityRateInputs.Load(ini, kCalcAnnuityRateSection);
  record.InterestRateInputs.Load(ini, kCalcInterestRateSection);
  ApplyDisplayOptions(aCalc, record.Options);
  aRecord = record;
}

}  // namespace kivu
