#pragma once
// "Default": the values a new client, person, plan or account starts with,
// and the default payout method of new accounts restricted to the payout
// methods the gap settings allow.
#include <string>

#include "gap_core/settings/gap_settings_enums.h"
#include "gap_core/settings/settings_ini_reads.h"
#include "model/model_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "settings/base_config.h"

namespace kivu {

class TPensionConfig;

class TDefaultSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TDefaultSetup";
  static constexpr const char* SectionName = "Default";
  explicit TDefaultSetup(TMemIniFile* aDBINIFile = nullptr);
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // The stored method when it is active and not in aExclude; else the first
  // of the fallback order that is, which then becomes the stored method;
  // the stored method unchanged when none is.
  TRetirePayoutMethod GetGapPayoutMethod(TRetirePayoutMethodSet aExclude = {});
  // A method in aExclude is replaced by the first of the fallback order that is not.
  void SetGapPayoutMethod(TRetirePayoutMethodSet aExclude, TRetirePayoutMethod aMethod);
  TRetirePayoutMethod StoredGapPayoutMethod() const { return FGapPayoutMethod; }
  // The order in which a default payout method is sought.
  static const TRetirePayoutMethod* PayoutMethodFallbackOrder(int& aCount);

  // The default annual rate of a TSP fund; another value gives the G rate.
  double GetDefaultTSPFund(TGFCSIFundType aFund) const;

  // The gap settings whose active payout methods apply; by default those of
  // the settings root that made this object (every method active without one).
  void SetPensionConfig(const TPensionConfig* aConfig) { FPensionConfig = aConfig; }

  KIVU_SETTING(bool, UseNullDOB, true)
  KIVU_SETTING(TDateTime, DOB, EncodeDate(1980, 1, 1))
  KIVU_SETTING(double, Inflation, 3.0)
  KIVU_SETTING(int, RetireAge, 65)
  KIVU_SETTING(int, RetireMonth, 6)
  KIVU_SETTING(TDateTime, ChildDOB, EncodeDate(2000, 1, 1))
  KIVU_SETTING(TGender, Gender, gFemale)
  KIVU_SETTING(bool, FedMultipleJobs, true)
  KIVU_SETTING(bool, FedUsePre2020W4, true)
  KIVU_SETTING(std::string, FedStatus, "Married")
  KIVU_SETTING(TLifeExpectMethod, LifeExpectMethod, lemIRSTables)
  KIVU_SETTING(double, LifeExpectAge, 95.0)
  KIVU_SETTING(double, LifeExpectAddYears, 10.0)
  KIVU_SETTING(double, LifeExpectPercent, 60.0)
  KIVU_SETTING(int, PayPerYear, 12)
  KIVU_SETTING(double, Raises, 3.0)
  KIVU_SETTING(double, PercentOfIncome, 80.0)
  KIVU_SETTING(Currency, Fed1040Deduct, Currency())
  KIVU_SETTING(TSocialSecurityStartMethod, SSStartMethod, sssm1)
  // Claims start at 62 at the earliest; delayed credits end at 70.
  KIVU_SETTING(double, SSStartAge, 67.0)
  KIVU_SETTING(TSocialSecurityValueMethod, SSValueMethod, ssvm0)
  KIVU_SETTING(double, SSPercentOfCalc, 100.0)
  KIVU_SETTING(bool, SSUseHistoricalMinRaises, true)
  KIVU_SETTING(double, SSHistoricalMinRaises, 2.5)
  KIVU_SETTING(TDBFASMethod, DBFASMethod, fasmExact)
  KIVU_SETTING(bool, QuickGapUsesFlatTax, false)
  KIVU_SETTING(double, GapFlatTax, 20.0)
  KIVU_SETTING(TRetireTaxMethod, GapAnalysisTaxMethod, rtmNone)
  KIVU_SETTING(bool, AnnuallyIncAddSavings, true)
  KIVU_SETTING(double, PreRetireRate, 6.0)
  KIVU_SETTING(double, RetireRate, 4.0)
  KIVU_SETTING(double, PayoutPercent, 4.0)
  KIVU_SETTING(double, LifeInsRothROR, 6.0)
  KIVU_SETTING(double, LifeInsRothFee, 1.0)
  KIVU_SETTING(TRetireActDepMethod, TSPContribMethod, radmPercentOfPay)
  KIVU_SETTING(bool, UseDefaultAccumRate, false)
  KIVU_SETTING(double, DefaultAccumRate, 6.0)
  KIVU_SETTING(bool, UseSlushFund, false)
  KIVU_SETTING(double, SlushFundThreshhold, 2.0)
  KIVU_SETTING(double, SlushFundROR, 2.0)
  KIVU_SETTING(double, TaxWiseBracketTreshold, 20.0)

  double TSP_G() const { return FTSP_G; }
  double TSP_F() const { return FTSP_F; }
  double TSP_C() const { return FTSP_C; }
  double TSP_S() const { return FTSP_S; }
  double TSP_I() const { return FTSP_I; }

private:
  TRetirePayoutMethodSet ActivePayoutMethods() const;

  TRetirePayoutMethod FGapPayoutMethod = rpmAsNeeded;
  // Default annual returns of the TSP funds that new TSP rows start with.
  double FTSP_G = 4.497;
  double FTSP_F = 5.247;
  double FTSP_C = 9.66;
  double FTSP_S = 10.543;
  double FTSP_I = 6.398;
  const TPensionConfig* FPensionConfig = nullptr;
};

}  // namespace kivu
