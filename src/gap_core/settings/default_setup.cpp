#include "gap_core/settings/default_setup.h"

#include <exception>

#include "gap_core/settings/pension_config.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "settings/config.h"

namespace kivu {
namespace {

const char* const kSection = TDefaultSetup::SectionName;

constexpr TRetirePayoutMethod kFallbackOrder[] = {
    rpmAsNeeded, rpmInterest,   rpmAmortizeWithInflation, rpmAmortizeNoInflation, rpmPercentOfAct, rpmOnlyRMD,
    rpmAnnuitize, rpmDollarFlat, rpmDollarCOLA,           rpmMarketResponsive,    rpmTSPAnnuity,
};

}  // namespace

TDefaultSetup::TDefaultSetup(TMemIniFile* aDBINIFile) : TBaseConfig(aDBINIFile) {}

const TRetirePayoutMethod* TDefaultSetup::PayoutMethodFallbackOrder(int& aCount) {
  aCount = static_cast<int>(std::size(kFallbackOrder));
  return kFallbackOrder;
}

TRetirePayoutMethodSet TDefaultSetup::ActivePayoutMethods() const {
  const TPensionConfig* config = FPensionConfig;
  if (!config && Root()) config = Root()->Get<TPensionConfig>("PENSION_CONFIG");
  return config ? config->ActivePayoutMethods() : TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive);
}

TRetirePayoutMethod TDefaultSetup::GetGapPayoutMethod(TRetirePayoutMethodSet aExclude) {
  const TRetirePayoutMethodSet active = ActivePayoutMethods();
  if (active.Contains(FGapPayoutMethod) && !aExclude.Contains(FGapPayoutMethod)) return FGapPayoutMethod;
  for (TRetirePayoutMethod method : kFallbackOrder)
    if (active.Contains(method) && !aExclude.Contains(method)) {
      FGapPayoutMethod = method;
      return method;
    }
  return FGapPayoutMethod;
}

void TDefaultSetup::SetGapPayoutMethod(TRetirePayoutMethodSet aExclude, TRetirePayoutMethod aMethod) {
  if (aMethod < rpmAnnuitize || aMethod > rpmMarketResponsive) aMethod = rpmAsNeeded;
  if (aExclude.Contains(aMethod)) {
    for (TRetirePayoutMethod method : kFallbackOrder)
      if (!aExclude.Contains(method)) {
        aMethod = method;
        break;
      }
  }
  FGapPayoutMethod = aMethod;
}

double TDefaultSetup::GetDefaultTSPFund(TGFCSIFundType aFund) const {
  switch (aFund) {
    case tspF: return FTSP_F;
    case tspC: return FTSP_C;
    case tspS: return FTSP_S;
    case tspI: return FTSP_I;
    case tspG: break;
  }
  return FTSP_G;
}

void TDefaultSetup::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  try {
    FUseNullDOB = aIni.ReadBool(kSection, "UseNullDOB", true);
    FDOB = aIni.ReadDate(kSection, "DOB", EncodeDate(1980, 1, 1));
    FInflation = aIni.ReadFloat(kSection, "Inflation", 3.0);
    FRetireAge = aIni.ReadInteger(kSection, "RetireAge", 65);
    FRetireMonth = ReadRangedInteger(aIni, kSection, "RetireMonth", 6, 1, 12);
    FChildDOB = aIni.ReadDate(kSection, "ChildDOB", EncodeDate(2000, 1, 1));
    FGender = ReadRangedEnum(aIni, kSection, "Gender", gFemale, gFemale, gMale);
    FFedMultipleJobs = aIni.ReadBool(kSection, "FedMultipleJobs", true);
    FFedUsePre2020W4 = aIni.ReadBool(kSection, "FedUSePre2020W4", true);
    FFedStatus = aIni.ReadString(kSection, "FedStatus", "Married");
    FLifeExpectMethod =
        ReadRangedEnum(aIni, kSection, "LifeExpectMethod", lemIRSTables, lemIRSTables, lemPercentile);
    FLifeExpectAge = aIni.ReadFloat(kSection, "LifeExpectAge", 95.0);
    FLifeExpectAddYears = aIni.ReadFloat(kSection, "LifeExpectAddYears", 10.0);
    FLifeExpectPercent = aIni.ReadFloat(kSection, "LifeExpectPercent", 60.0);
    if (aIni.ValueExists(kSection, "LifeExpectValue")) {
      if (FLifeExpectMethod == lemIRSTablesPlusYears)
        FLifeExpectAddYears = aIni.ReadFloat(kSection, "LifeExpectValue", 10.0);
      else if (FLifeExpectMethod == lemAge)
        FLifeExpectAge = aIni.ReadFloat(kSection, "LifeExpectValue", 95.0);
    }
    FPayPerYear = aIni.ReadInteger(kSection, "PayPerYear", 12);
    FRaises = aIni.ReadFloat(kSection, "Raises", 3.0);
    FPercentOfIncome = aIni.ReadFloat(kSection, "PercentOfIncome", 80.0);
    FFed1040Deduct = aIni.ReadCurrency(kSection, "Fed1040Deduct", Currency());
    FSSStartMethod = ReadRangedEnum(aIni, kSection, "SSStartMethod", sssm1, sssm0, sssm4);
    FSSStartAge = aIni.ReadFloat(kSection, "SSStartAge", 67.0);
    if (!(FSSStartAge >= 62.0 && FSSStartAge <= 70.0)) FSSStartAge = 67.0;
    FSSValueMethod = ReadRangedEnum(aIni, kSection, "SSValueMethod", ssvm0, ssvm0, ssvm3);
    FSSPercentOfCalc = aIni.ReadFloat(kSection, "SSPercentOfCalc", 100.0);
    FSSUseHistoricalMinRaises = aIni.ReadBool(kSection, "SSUseHistoricalMinRaises", true);
    FSSHistoricalMinRaises = aIni.ReadFloat(kSection, "SSHistoricalMinRaises", 2.5);
    FGapPayoutMethod =
        ReadRangedEnum(aIni, kSection, "GapPayoutMethod", rpmAsNeeded, rpmAnnuitize, rpmMarketResponsive);
    FDBFASMethod = ReadRangedEnum(aIni, kSection, "DBFASMethod", fasmExact, fasmExact, fasmManual);
    FQuickGapUsesFlatTax = aIni.ReadBool(kSection, "QuickGapUsesFlatTax", false);
    FGapFlatTax = aIni.ReadFloat(kSection, "GapFlatTax", 20.0);
    FGapAnalysisTaxMethod = ReadRangedEnum(aIni, kSection, "GapAnalysisTaxMethod", rtmNone, rtmNone, rtmTaxWise);
    FAnnuallyIncAddSavings = aIni.ReadBool(kSection, "AnnualIncAddSavigns", true);
    FPreRetireRate = aIni.ReadFloat(kSection, "PreRetireRate", 6.0);
    FRetireRate = aIni.ReadFloat(kSection, "AfterRetireRate", 4.0);
    FPayoutPercent = aIni.ReadFloat(kSection, "PayoutPercent", 4.0);
    FLifeInsRothROR = aIni.ReadFloat(kSection, "LifeInsRothROR", 6.0);
    FLifeInsRothFee = aIni.ReadFloat(kSection, "LifeInsRothFee", 1.0);
    FTSPContribMethod =
        ReadRangedEnum(aIni, kSection, "TSPContributionMethod", radmPercentOfPay, radmPercentOfPay, radmMaximum);
    if (aIni.ValueExists(kSection, "TSPContribMethod")) {
      // The older key counted one method more above the first two.
      int older = aIni.ReadInteger(kSection, "TSPContribMethod", 0);
      if (older > 1) --older;
      FTSPContribMethod = older >= radmPercentOfPay && older <= radmMaximum ? static_cast<TRetireActDepMethod>(older)
                                                                            : radmPercentOfPay;
      aIni.DeleteKey(kSection, "TSPContribMethod");
    }
    FTSP_G = aIni.ReadFloat(kSection, "TSP_G", 4.497);
    FTSP_F = aIni.ReadFloat(kSection, "TSP_F", 5.247);
    FTSP_C = aIni.ReadFloat(kSection, "TSP_C", 9.66);
    FTSP_S = aIni.ReadFloat(kSection, "TSP_S", 10.543);
    FTSP_I = aIni.ReadFloat(kSection, "TSP_I", 6.398);
    FUseDefaultAccumRate = aIni.ReadBool(kSection, "UseDefaultAccumROR", false);
    FDefaultAccumRate = aIni.ReadFloat(kSection, "DefaultAccumROR", FPreRetireRate);
    FUseSlushFund = aIni.ReadBool(kSection, "UseSlushFund", false);
    FSlushFundThreshhold = aIni.ReadFloat(kSection, "SlushFundThreshhold ", 2.0);
    FSlushFundROR = aIni.ReadFloat(kSection, "SlushFundROR ", 2.0);
    FTaxWiseBracketTreshold = aIni.ReadFloat(kSection, "TaxWiseBracketTreshold", 20.0);
  } catch (const std::exception& e) {
    DebugMessage("TDefaultSetup", 0x000000FF, std::string("Error loading default settings: ") + e.what());
    throw;
  }
}

void TDefaultSetup::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  ClearSection(aIni, kSection);
  aIni.WriteBool(kSection, "UseNullDOB", FUseNullDOB);
  aIni.WriteDate(kSection, "DOB", FDOB);
  aIni.WriteFloat(kSection, "Inflation", FInflation);
  aIni.WriteInteger(kSection, "RetireAge", FRetireAge);
  aIni.WriteInteger(kSection, "RetireMonth", FRetireMonth);
  aIni.WriteDate(kSection, "ChildDOB", FChildDOB);
  aIni.WriteInteger(kSection, "Gender", FGender);
  aIni.WriteBool(kSection, "FedMultipleJobs", FFedMultipleJobs);
  aIni.WriteBool(kSection, "FedUSePre2020W4", FFedUsePre2020W4);
  aIni.WriteString(kSection, "FedStatus", FFedStatus);
  aIni.WriteInteger(kSection, "LifeExpectMethod", FLifeExpectMethod);
  aIni.WriteFloat(kSection, "LifeExpectAge", FLifeExpectAge);
  aIni.WriteFloat(kSection, "LifeExpectAddYears", FLifeExpectAddYears);
  aIni.WriteFloat(kSection, "LifeExpectPercent", FLifeExpectPercent);
  aIni.WriteInteger(kSection, "PayPerYear", FPayPerYear);
  aIni.WriteFloat(kSection, "Raises", FRaises);
  aIni.WriteFloat(kSection, "PercentOfIncome", FPercentOfIncome);
  aIni.WriteCurrency(kSection, "Fed1040Deduct", FFed1040Deduct);
  aIni.WriteInteger(kSection, "SSStartMethod", FSSStartMethod);
  aIni.WriteFloat(kSection, "SSStartAge", FSSStartAge);
  aIni.WriteInteger(kSection, "SSValueMethod", FSSValueMethod);
  aIni.WriteFloat(kSection, "SSPercentOfCalc", FSSPercentOfCalc);
  aIni.WriteBool(kSection, "SSUseHistoricalMinRaises", FSSUseHistoricalMinRaises);
  aIni.WriteFloat(kSection, "SSHistoricalMinRaises", FSSHistoricalMinRaises);
  aIni.WriteInteger(kSection, "GapPayoutMethod", FGapPayoutMethod);
  aIni.WriteInteger(kSection, "DBFASMethod", FDBFASMethod);
  aIni.WriteBool(kSection, "QuickGapUsesFlatTax", FQuickGapUsesFlatTax);
  aIni.WriteFloat(kSection, "GapFlatTax", FGapFlatTax);
  aIni.WriteInteger(kSection, "GapAnalysisTaxMethod", FGapAnalysisTaxMethod);
  aIni.WriteBool(kSection, "AnnualIncAddSavigns", FAnnuallyIncAddSavings);
  aIni.WriteFloat(kSection, "PreRetireRate", FPreRetireRate);
  aIni.WriteFloat(kSection, "AfterRetireRate", FRetireRate);
  aIni.WriteFloat(kSection, "PayoutPercent", FPayoutPercent);
  aIni.WriteFloat(kSection, "LifeInsRothROR", FLifeInsRothROR);
  aIni.WriteFloat(kSection, "LifeInsRothFee", FLifeInsRothFee);
  aIni.WriteInteger(kSection, "TSPContributionMethod", FTSPContribMethod);
  aIni.WriteFloat(kSection, "TSP_G", FTSP_G);
  aIni.WriteFloat(kSection, "TSP_F", FTSP_F);
  aIni.WriteFloat(kSection, "TSP_C", FTSP_C);
  aIni.WriteFloat(kSection, "TSP_S", FTSP_S);
  aIni.WriteFloat(kSection, "TSP_I", FTSP_I);
  aIni.WriteBool(kSection, "UseDefaultAccumROR", FUseDefaultAccumRate);
  aIni.WriteFloat(kSection, "DefaultAccumROR", FDefaultAccumRate);
  aIni.WriteBool(kSection, "UseSlushFund", FUseSlushFund);
  aIni.WriteFloat(kSection, "SlushFundThreshhold ", FSlushFundThreshhold);
  aIni.WriteFloat(kSection, "SlushFundROR ", FSlushFundROR);
  aIni.WriteFloat(kSection, "TaxWiseBracketTreshold", FTaxWiseBracketTreshold);
}

}  // namespace kivu
