#pragma once
// The participant gap layout: how a batch gap run projects every
// participant of a group and prints each one's gap report (rates, the
// retirement income need, life expectancy, Social Security, a defined-benefit
// account, the Roth account, paycheck lines, charts, custom texts, funding
// changes, auto-escalation and the group summary options). Its INI text
// has all keys under one base section and sections named from it.
#include <memory>
#include <string>

#include "calculators/batch/model/bg_auto_inc.h"
#include "calculators/batch/model/bg_funding_changes.h"
#include "calculators/batch/model/bg_layout_options.h"
#include "calculators/batch/model/bg_summary_options.h"
#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "datamodules/kivu_configs_dm.h"

namespace kivu {

class TMemIniFile;

enum TBGRetirePercentOfIncomeMethod : int { bgpimFlat, bgpimIncomeBased };
inline constexpr const char* kBGRetirePercentOfIncomeMethodNames[] = {
    "Same Percent of Income for All Income Levels", "Different Percent of Income for Different Income Levels"};
enum TBGReportAssumptionLocation : int { bcralAfterChart, bcralAfterOtherSolutions };
inline constexpr const char* kBGReportAssumptionLocationNames[] = {"After Chart", "After Other Solutions"};
enum TBPWordChoiceRaises : int { bpwcrRaises, bpwcrIncreases };
inline constexpr const char* kBPWordChoiceRaisesNames[] = {"Raises", "Increases"};

class TBatchGapReportLayout : public TBaseKIVUConfig {
public:
  static constexpr const char* kBaseSection = "Main";
  static constexpr int kMaxContribPercentDecimals = 9;
  TBatchGapReportLayout(int aConfigID, const std::string& aName);
  ~TBatchGapReportLayout() override;

  // The stored layout: base section "Main".
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  void Assign(const TBatchGapReportLayout& aLayout);

  // The retirement income need in percent of income for a participant
  // retiring in aRetireYear with that annual income.
  double ActiveRetireIncomePercent(int aRetireYear, double aIncome) const;

  TBatchGapSocialSecurity& SocialSecurity() const { return *FSocialSecurity; }
  TBatchGapDBAct& DBAccount() const { return *FDBAct; }
  TBGChartOptions& ChartOptions() const { return *FChartOptions; }
  TBGFundingChangeOptions& FundingChangeOptions() const { return *FFundingChangeOptions; }
  TBatchGapRothAct& RothAct() const { return *FRothAct; }
  TGapSummaryOptions& SummaryOptions() const { return *FSummaryOptions; }
  TBPRetireAgeConfig& RetireAge() const { return *FRetireAge; }
  TBGRetireIncomeTiers& RetireIncomeTiers() const { return *FRetireIncomeTiers; }
  TBGCustomTexts& CustomTexts() const { return *FCustomTexts; }
  TBGPaycheckAutoInc& PropAutoInc() const { return *FPropAutoInc; }

  // Scalar fields start at zero; an empty text read gives the defaults.
  double RetireCOLA = 0;
  double RetireIncomePercent = 0;
  double PreRetireReturn = 0;
  double RetireROR = 0;
  TBPLifeExpectMethod LifeExpectMethod = bplemIRSTables;
  double LifeExpectAge = 0;
  double LifeExpectYears = 0;
  bool PaycheckShowERContrib = false;
  bool PaycheckShowTotalContrib = false;
  bool PaycheckShowIncreasedERContrib = false;
  bool PaycheckShowTaxSavings = false;
  bool PaycheckShowChangeInTHP = false;
  TBPWordChoiceRaises WordChoiceRaises = bpwcrRaises;
  bool RoundContribUp = false;
  TBGRetirePercentOfIncomeMethod RetireIncomeMethod = bgpimFlat;
  bool UseDefaultRetireIncomeTiers = false;
  bool SubtractContribFromPercentOfIncome = false;
  bool ShowERContribSeparatePage = false;
  bool ShowDisclaimerSeparatePage = false;
  TBGRetireActContribDisplayOption PreTaxContribDisplayOption = bgracdoPercentDollarTwoLines;
  bool ShowGuideNumbers = false;
  bool IncludeAssumptionGuideNumber = false;
  TBGReportAssumptionLocation AssumptionLocation = bcralAfterChart;
  int ContribPercentDecimalCount = 0;
  bool CurrPayAllowAutoInc = false;
  bool IncludeAutoIncSolutions = false;
  bool AutoIncOnlyPreTaxIfNoRothContrib = false;
  bool PicturesqueDateOnNewLine = false;
  TBGFooterSecondLineData PicturesqueSecondLineData = bgfsldDate;
  bool PicturesqueShowAdvisorPhoneBelowName = false;

private:
  void LoadIncomeTiers(const TMemIniFile& aIni, const std::string& aSection);
  void SaveIncomeTiers(TMemIniFile& aIni, const std::string& aSection) const;

  std::unique_ptr<TBatchGapSocialSecurity> FSocialSecurity;
  std::unique_ptr<TBatchGapDBAct> FDBAct;
  std::unique_ptr<TBGChartOptions> FChartOptions;
  std::unique_ptr<TBGFundingChangeOptions> FFundingChangeOptions;
  std::unique_ptr<TBatchGapRothAct> FRothAct;
  std::unique_ptr<TGapSummaryOptions> FSummaryOptions;
  std::unique_ptr<TBPRetireAgeConfig> FRetireAge;
  std::unique_ptr<TBGRetireIncomeTiers> FRetireIncomeTiers;
  std::unique_ptr<TBGCustomTexts> FCustomTexts;
  std::unique_ptr<TBGPaycheckAutoInc> FPropAutoInc;
};

// All participant gap layouts of a list, and the older settings form they
// are moved from ("BatchGap" with "BatchGap_" + n sections).
class TBatchGapReportLayouts : public TBaseKIVUConfigs<TBatchGapReportLayout> {
public:
  static constexpr const char* kOlderSection = "BatchGap";
  static constexpr const char* kOlderPrefix = "BatchGap_";
  TBatchGapReportLayouts() : TBaseKIVUConfigs(tcitBatchGap) {}
  void LoadSettings(const TMemIniFile& aIni);
  // Replaces every "BatchGap_" section (this case only) with the list.
  void SaveSettings(TMemIniFile& aIni) const;
  // Removes "Count" of "BatchGap", every section whose name starts with
  // "BatchGap_" whatever its case, and the funding change sections the
  // older form wrote without a layout's name.
  static void RemoveFromINIFile(TMemIniFile& aIni);
};

}  // namespace kivu
