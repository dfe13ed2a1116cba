#pragma once
// The contribution-analysis layout: every choice of the batch report that
// shows a participant's paycheck at higher contributions, the deferral
// election, the automatic increase, the accumulated values, the retirement
// distributions and the cost of waiting. Six option objects, each in its own
// INI section (the base name and a suffix). A preset supplies the defaults of
// the keys a text lacks, so an empty text read with a preset is that preset.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calculators/batch/model/bp_contrib_tiers.h"
#include "calculators/batch/model/bp_layout_config.h"
#include "datamodules/kivu_configs_dm.h"
#include "plans/employer/employer_enums.h"

namespace kivu {

class TMemIniFile;
class TBPReportLayout;

enum TBPReportDefaultType : int { rdtNormal, rdtSimple, rdtNoGraphics, rdtGraphical, rdtShort };
inline constexpr const char* kBPReportDefaultTypeNames[] = {"Default", "Simple", "No Graphics", "Graphical",
                                                            "Short"};
inline constexpr int kBPReportDefaultTypeCount = 5;
enum TBPDeferralCaptionType : int { bpdctAuto, bpdctManual };
enum TBPTaxDisplayMethod : int { bgtdmDetails, bgtdmTotal, bgtdmNone };
inline constexpr const char* kBPTaxDisplayMethodNames[] = {"Show Details", "Total Withholding Only", "None"};
enum TBPValuesToDisplay : int { bpvtdPercentDollar, bpvtdDollarPercent, bpvtdPercent, bpvtdDollar };
inline constexpr const char* kBPValuesToDisplayNames[] = {"Percent then Dollar", "Dollar then Percent",
                                                          "Percent Only", "Dollar Only"};
enum TBPContribValueType : int { bpcvtAbsolute, bpcvtOffset };
inline constexpr const char* kBPContribValueTypeNames[] = {"Absolute Values", "Relative Values"};
enum TBPContribValueAction : int { bpcvaLeave, bpcvaRound, pbcvaRoundUp };
inline constexpr const char* kBPContribValueActionNames[] = {"Add Offset, do not Round", "Round Value",
                                                             "Round Value Up"};
enum TBPAutoIncAct : int { bpaiaBoth, bpaiaPreTax, bpaiaRoth };
inline constexpr const char* kBPAutoIncActNames[] = {"Both", "Pre-Tax", "Roth"};
enum TBPReportDisplayMethod : int { bprdmGrid, bprdmChart, bprdmBoth };
inline constexpr const char* kBPReportDisplayMethodNames[] = {"Grid", "Chart", "Both"};
enum TBPRothAccumBalance : int { bprabWithPreTax, bprabShowBelowPreTax };
inline constexpr const char* kBPRothAccumBalanceNames[] = {"Show Combined Balance", "Show Separate Balances"};
enum TBPAccumReportType : int { artExpanded, artNone, artAbridged };
inline constexpr const char* kBPAccumReportTypeNames[] = {"Expanded", "None", "Abridged"};
enum TBPAbridgeAccumType : int { aatOneRORDiffYears, aatOneYearDiffRORs };
inline constexpr const char* kBPAbridgeAccumTypeNames[] = {"One ROR, # of Years", "Retire Year, # of RORs"};
enum TCostToWaitDisplayMethod : int { ctwdmDollars, ctwdmPercent };
inline constexpr const char* kCostToWaitDisplayMethodNames[] = {"Dollars", "Percentage"};
enum TBPLifeExpectMethod : int { bplemIRSTables, bplemSpecifyYears, bplemSpecifyAge };
inline constexpr const char* kBPLifeExpectMethodNames[] = {"IRS Tables", "Number of Years", "Specific Age"};
enum TBPPayoutMethod : int {
  bppmDepleteNoInflation, bppmRetainNoInflation, bppmDepleteInflation, bppmRetainInflation,
};
inline constexpr int kBPPayoutMethodCount = 4;

// A sorted list of numbers without duplicates.
void AddSortedValue(std::vector<double>& aList, double aValue);

class TBPRothActOptions {
public:
  TBPRothActOptions() = default;
  TBPRothActOptions(const TBPRothActOptions& aItem) { Assign(aItem); }
  TBPRothActOptions& operator=(const TBPRothActOptions& aItem) {
    Assign(aItem);
    return *this;
  }
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  void Assign(const TBPRothActOptions& aItem);
  // The option for one participant: the tier of the income or age basis that
  // holds the value, or the options' own.
  TBPRothActIncContribOption GetInfFundOption(double aCurrAge, Currency aAnnualIncome,
                                              TBPProportionalIncOption& aPropMethod) const;
  TBPRothActIncContribOption GetInfFundOption(double aCurrAge, Currency aAnnualIncome) const;

  bool Include = false;
  TBPRothContribChangeBasis ContribChangeBasis = bgrcibAllSame;
  TBPRothActIncContribOption IncFundOption = bpraicoSplitValue;
  TBPProportionalIncOption ProportionalIncOption = bppioPreTax;
  TBPRothChangeContribTiers ContribChangeIncomes;
  TBPRothChangeContribTiers ContribChangeAges;
  TBPValuesToDisplay DisplayValues = bpvtdPercentDollar;
};

class TBPPaycheckOptions {
public:
  static const std::string& DefaultCaptionManualYes();
  static constexpr const char* kDefaultCaptionManualNo = "No, I elect not to participate.";

  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection, TBPReportDefaultType aPreset);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  void Assign(const TBPPaycheckOptions& aSettings) { *this = aSettings; }
  // The automatic-increase sentence of the report.
  std::string GetIncreaseDescrip(bool aHasRoth) const;
  // The contribution values and the current and "Quick Max" columns.
  int ColumnCount() const;
  // Offsets need a current contribution to add to.
  TBPContribValueType ContribValueType() const {
    return ShowCurrentContrib ? FContribValueType : bpcvtAbsolute;
  }
  void SetContribValueType(TBPContribValueType aValue) { FContribValueType = aValue; }

  bool ShowElectionDeferal = false;
  TBPDeferralCaptionType DeferralCaptionType = bpdctAuto;
  bool ShowDeferralCatchupSeparate = true;
  bool ShowCatchupOnlyForEligibleClients = true;
  bool DeferralShowSeparateRothElection = true;
  bool DeferralIncludePercentAndDollar = true;
  std::string DeferralCaptionManualYes = DefaultCaptionManualYes();
  std::string DeferralCaptionManualNo = kDefaultCaptionManualNo;
  bool ShowCurrentContrib = true;
  bool ShowMaxContrib = true;
  TEEContribMethod ContribMethod = ecmPercent;
  std::vector<double> ContribValues;
  bool HideZeroValueFields = true;
  bool ShowFICAMedicareOnOneLine = true;
  bool HideLowerValuePaychecks = true;
  TBPTaxDisplayMethod TaxDisplayMethod = bgtdmDetails;
  bool PrintTaxSavings = true;
  bool PrintTaxBracket = true;
  bool HideContribsAboveQuickMax = true;
  TBPValuesToDisplay PreTaxValuesToDisplay = bpvtdPercentDollar;
  TBPContribValueAction ContribValueAction = bpcvaLeave;
  bool ShowSubMatchingWarning = true;
  bool ShowAnnualIncrease = false;
  double AnnualIncPercent = 1.0;
  bool IncContribForYears = true;
  int NumYearsIncContrib = 5;
  double ImmediateInc = 1.0;
  bool AllowAutoIncOnCurrContrib = true;
  bool AutoIncHasMaxContrib = false;
  double AutoIncMaxContrib = 6.0;
  TBPAutoIncAct AutoIncAct = bpaiaBoth;
  bool AutoIncPreTaxActIfNoRoth = true;
  bool ShowCurrentContribEvenIfAboveQuickMax = true;
  bool ShowNativeTHPinRed = true;
  bool IncludeTHPFields = true;
  TBPRothActOptions RothAct;

private:
  TBPContribValueType FContribValueType = bpcvtOffset;
};

// One rate of return of the accumulation table, with whether its
// distributions and its cost of waiting are shown.
struct TPayoutRate {
  bool IncludeInPayout = false;
  double Rate = 0;
  bool IncludeInCTW = false;
};

class TPayoutRates {
public:
  explicit TPayoutRates(bool aSorted) : FSorted(aSorted) {}
  int Count() const { return static_cast<int>(FItems.size()); }
  const TPayoutRate& Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }
  // A rate within 0.0001 of one in the list takes the new flags; otherwise
  // the rate is added (in order when the list is sorted).
  TPayoutRate& Add(double aRate, bool aIncludeInCTW, bool aIncludeInPayout);
  void AssignFromArray(const std::vector<double>& aArray, bool aIncludeInCTW, bool aIncludeInPayout);
  void Assign(const TPayoutRates& aList);
  bool operator==(const TPayoutRates& aOther) const;

private:
  bool FSorted;
  std::vector<TPayoutRate> FItems;
};

class TBPProjectionOptions {
public:
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection, TBPReportDefaultType aPreset);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  void Assign(const TBPProjectionOptions& aSettings) { *this = aSettings; }
  // For an abridged table: one rate over the years, or the retirement year
  // over the rates.
  void ConfigAbrAvalues();
  bool ShowingGrid() const { return DisplayMethod != bprdmChart || DisplayBothAtRetire; }
  bool ShowingChart() const { return DisplayMethod != bprdmGrid || DisplayBothAtRetire; }
  bool AccumLeftColumnIsYears() const { return AccumType == artAbridged && AbridgeAccumType == aatOneRORDiffYears; }

  bool ShowRetireYearDetails = true;
  bool ShowRetireYear = true;
  TPayoutRates Rates{true};
  std::vector<int> Years;
  double RemoveYearsCloseToRetire = 0.25;
  bool UseEmployerRaises = true;
  std::string ValueFormat = ",0";
  TBPReportDisplayMethod DisplayMethod = bprdmGrid;
  bool StartOnNewPage = false;
  bool DisplayBothAtRetire = true;
  bool ShowNonRetireYears = true;
  double AnnualRaise = 3.0;
  TBPRothAccumBalance RothAccumValueOption = bprabWithPreTax;
  TBPAccumReportType AccumType = artExpanded;
  TBPAbridgeAccumType AbridgeAccumType = aatOneRORDiffYears;
  double AbrAccumROR = 0;
};

class TBPCostToWaitOptions {
public:
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection, TBPReportDefaultType aPreset);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  void Assign(const TBPCostToWaitOptions& aSettings) { *this = aSettings; }

  bool ShowCostToWait = true;
  std::vector<double> Years{0.5, 1, 2, 5};
  TCostToWaitDisplayMethod DisplayMethod = ctwdmDollars;
};

class TBPChartSettings {
public:
  static constexpr double kChartHeight = 2.1;
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  void Assign(const TBPChartSettings& aSettings) { *this = aSettings; }

  double ChartHeight = 0;
  bool ShowLinesInFront = false;
  bool ShowHorzLines = true;
};

class TBPPayoutOptions {
public:
  explicit TBPPayoutOptions(const TBPReportLayout& aConfig) : FConfig(&aConfig) {}
  // aSettingsIni: the adviser's settings, whose older "Batch Paycheck
  // Printing" keys give the life-expectancy defaults; none for none.
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection, TBPReportDefaultType aPreset,
                    const TMemIniFile* aSettingsIni);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  // Copies the options, not the owner.
  void Assign(const TBPPayoutOptions& aSettings);
  bool PayoutVisible(TBPPayoutMethod aMethod) const { return FPayoutMethodVisible[aMethod]; }
  void SetPayoutVisible(TBPPayoutMethod aMethod, bool aValue) { FPayoutMethodVisible[aMethod] = aValue; }
  // An expanded accumulation table with distributions, and a method shown.
  bool IncludePayout() const;

  double COLARate = 3.0;
  std::vector<double> Rates;
  TBPReportDisplayMethod DisplayMethod = bprdmGrid;
  bool StartOnNewPage = false;
  double LifeExpectYears = 30;
  TBPLifeExpectMethod LifeExpectMethod = bplemIRSTables;
  double LifeExpectAge = 95;

private:
  const TBPReportLayout* FConfig;
  std::array<bool, kBPPayoutMethodCount> FPayoutMethodVisible{false, false, true, false};
};

class TBPReportLayout : public TBaseKIVUConfig {
public:
  static constexpr const char* kBaseSection = "Main";
  TBPReportLayout(int aConfigID, const std::string& aName);
  ~TBPReportLayout() override;

  // The stored layout: base section "Main", the "Default" preset.
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection, TBPReportDefaultType aPreset);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  void Assign(const TBPReportLayout& aSettings);

  TBPPaycheckOptions& Paycheck() const { return *FPaycheck; }
  TBPProjectionOptions& Projections() const { return *FProjections; }
  TBPChartSettings& ChartSettings() const { return *FChartSettings; }
  TBPPayoutOptions& Payout() const { return *FPayout; }
  TBPCostToWaitOptions& CostToWait() const { return *FCostToWait; }
  TBPRetireAgeConfig& RetireAge() const { return *FRetireAge; }

private:
  std::unique_ptr<TBPPaycheckOptions> FPaycheck;
  std::unique_ptr<TBPProjectionOptions> FProjections;
  std::unique_ptr<TBPChartSettings> FChartSettings;
  std::unique_ptr<TBPPayoutOptions> FPayout;
  std::unique_ptr<TBPCostToWaitOptions> FCostToWait;
  std::unique_ptr<TBPRetireAgeConfig> FRetireAge;
};

// All contribution-analysis layouts of a list, and the older settings form
// they are moved from ("BatchPaycheck" with "BatchPaycheck_" + n sections).
class TBPReportLayouts : public TBaseKIVUConfigs<TBPReportLayout> {
public:
  TBPReportLayouts() : TBaseKIVUConfigs(tcitContribAnalysis) {}
  void LoadSettings(const TMemIniFile& aIni);
  // Removes "Count" of "BatchPaycheck" and every section whose name starts
  // with "BatchPaycheck_", whatever its case.
  static void RemoveFromINIFile(TMemIniFile& aIni);
};

}  // namespace kivu
