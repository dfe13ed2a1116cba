#pragma once
// TdmGapFedReports: the report data of the federal retirement report of the
// gap analysis. Before a run it builds, in memory, the summary rows, the
// survivor options, the life insurance values, the retirement information
// and the TSP details of the client and spouse who have a federal
// defined-benefit plan, and serves them through twelve pipelines, each
// detail linked to the person pipeline over "CS_ID".
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datamodules/report_row_lists.h"
#include "pension/federal/fed_types.h"
#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TBaseTSPLifeCycleFund;
class TBaseTSPLifeCycleFunds;

// The Social Security estimator of a person, as the report block uses it.
class IFedReportSSEstimator {
public:
  virtual ~IFedReportSSEstimator() = default;
  virtual int StartMethod() const = 0;
  virtual void SetStartMethod(int aValue) = 0;
  virtual double ManualStartAge() const = 0;
  virtual void SetManualStartAge(double aValue) = 0;
  virtual Currency MonthlyValue() = 0;
};

struct TFedReportOption {
  std::string Name;
  Currency MonthlyIncome, SurvivorIncome;
  bool Primary = false;
};

struct TFedReportTSP {
  bool Active = false;  // for the Roth account: it is switched on
  int ContribMethod = 0;  // 0 percent, 1 dollars, 2 maximum (the pre-tax account's governs a maximum)
  double Percent = 0;
  Currency Dollars;
  double PreTaxShareOfMax = 0;
  Currency CurrentBalance, RetireBalance;
  double RORRate = 0;
};

// Today, at retirement and at 70.
struct TFedReportFEGLI {
  bool Assigned = false;
  Currency Coverage[3], Cost[3], Accum[3];
};

// The fund-level TSP rows of one person, as the person's TSP accounts give
// them. The G, F, C, S and I funds are in that order.
struct TFedReportFundRates {
  double G = 0, F = 0, C = 0, S = 0, I = 0;
};
struct TFedReportFundContrib {
  TTSPActTaxType TaxType = tspattPreTax;
  std::string Name;
  std::int32_t Color = 0;
  Currency EEPerPaycheck, EEPerYear, ERPerPaycheck, ERPerYear, CurrentBalance, RetireBalance;
};
struct TFedReportAssetAlloc {
  std::string Name;
  std::int32_t Color = 0;
  double PreTax = 0, Roth = 0;
  // The row's fund in each highlighted lifecycle fund's mix of today, in
  // percent; the report data fills it when it prints.
  std::array<double, 6> LifeCycle{};
  int Fund = -1;  // 0 to 4: G, F, C, S, I; -1: none
};
struct TFedReportCustomAlloc {
  std::array<Currency, 5> FundBalance;
  std::string ContribValue;
  std::array<double, 5> FundContribPercent{};  // negative: not offered
};
struct TFedReportLifeCycle {
  std::string Name;
  Currency Balance, RothBalance;
  std::string Contrib, RothContrib;
};
struct TFedReportLifeFund {
  std::string Name;
  Currency Balance;
  std::string Contrib;
};
struct TFedReportTSPRows {
  std::vector<TFedReportFundRates> FundRates;
  std::vector<TFedReportFundContrib> Contribs;
  std::vector<TFedReportAssetAlloc> Allocs;
  std::vector<TFedReportCustomAlloc> CustomAllocs;  // an account with its own fund allocation
  std::vector<TFedReportLifeCycle> LifeCycles;      // an account in one lifecycle fund
  std::vector<TFedReportLifeFund> LifeFunds;        // the funds of a mixed allocation
};

// What the report reads of one person of the projection and of the person's
// federal account.
struct TFedReportPerson {
  TClientSpouse CS = csClient;
  bool DefinedBenefitPlan = false;  // plan type 1
  bool FederalAccount = false;      // the defined-benefit account is a federal one
  std::string Name;
  TDateTime DOB = 0;
  double CurrentAge = 0;
  std::string PlanName;
  int PlanID = 0;
  TDateTime SCD = 0;
  Currency PayPerCheck;
  double RaisePercent = 0;
  int RaiseCheckNo = 0;
  double YOSToDate = 0;
  double SickLeaveCurrYOS = 0;
  int EmployeeType = 0;
  double RetireAge = 0;
  int RetireType = 0;
  TDateTime RetireDate = 0;
  Currency AnnualIncome, FAS;
  int ServiceYears = 0, ServiceMonths = 0, ServiceDays = 0;
  std::string SickLeaveRetireText;
  double RetireYOS = 0, SickLeaveRetireYOS = 0;
  std::string COLASentence;
  Currency OffsetValue;
  bool AnnualLeavePayout = false;
  Currency LeavePayout, HourlyRate;
  int LeaveHours = 0;
  std::vector<TFedReportOption> Options;  // the visible ones
  TFedReportTSP PreTax, Roth;
  TFedReportTSPRows TSPRows;
  TFedReportFEGLI FEGLI;
  bool SupplementActive = false;
  std::string SupplementDescrip, OffsetDescrip;
  bool SSInUse = false;
  double FullRetireAge = 67;
  IFedReportSSEstimator* Estimator = nullptr;
};

struct TFedSummaryDataRange {
  int StartIdx = -1, EndIdx = -1;
};

struct TFedRetireInfo {
  TClientSpouse Owner;
  std::string Caption, Data;
};

// A pipeline of the module: its rows counted by the module, empty outside them.
class TFedReportPipeline : public report::Pipeline {
public:
  using TValue = std::function<Variant(int aIndex, std::string_view aField)>;
  TFedReportPipeline(std::string aName, TValue aValue) : report::Pipeline(std::move(aName)), FValue(std::move(aValue)) {}
  Variant GetFieldValue(std::string_view aField) override;

private:
  TValue FValue;
};

class TdmGapFedReports {
public:
  struct TSources {
    // The persons of the projection: the client, then the spouse when there is one.
    std::function<std::vector<TFedReportPerson>()> Persons;
    std::function<std::string()> ClientFullAddress;
    std::function<std::string()> TSPActName;
    std::function<bool()> IncludeSocialSecurity;  // the gap settings' choice
    const TBaseTSPLifeCycleFunds* LifeCycleFunds = nullptr;
    int ManagerYear = 0;
  };
  explicit TdmGapFedReports(TSources aSources);
  ~TdmGapFedReports();

  void PreparePrint();
  void BeforePrint();
  void GetTSPLifeCycleFundsToHighlight(std::vector<const TBaseTSPLifeCycleFund*>& aFunds) const;
  bool PersonIsFocused() const;
  TClientSpouse FocusedPerson() const;

  const TGrid4ColumnItems& SummaryData() const { return FSummaryData; }
  const std::vector<int>& SummaryGroupIdx() const { return FSummaryGroupIdx; }
  const TFedSummaryDataRange& ClientSummaryData() const { return FClientSummaryData; }
  const std::vector<TFedReportPerson>& Persons() const { return FPersons; }
  std::vector<report::Pipeline*> Pipelines();
  // The fields templates may read of the person pipeline.
  static report::PipelineDecls Declarations();

  TFedReportPipeline plFedRptClientSpouse, plFedRptOptions, plFedRptTSPLifeCycle, plFedRptTSPCustomAlloc,
      plFedRptTSPLifeFunds, plFedRptFEGLI, plFedTSPContribs, plFedTSPRates, plFedTSPDetails, plFedTSPAssetAlloc,
      plFedRptRetire, plFedSummary;

private:
  struct TOptionRow {
    TClientSpouse CS;
    TFedReportOption Option;
    Currency PrimaryMonthly;
  };
  void AddSummaryRows(const TFedReportPerson& aPerson);
  void EndGroup() { FSummaryGroupIdx.push_back(FSummaryData.Count() - 1); }
  void AddRetireInfo(const TFedReportPerson& aPerson);
  void FillLifeCycleShares(TFedReportAssetAlloc& aAlloc) const;
  const TFedReportPerson* PersonOf(TClientSpouse aCS) const;
  Variant ClientSpouseValue(int aIndex, std::string_view aField) const;
  Variant OptionValue(int aIndex, std::string_view aField) const;
  Variant FEGLIValue(int aIndex, std::string_view aField) const;
  Variant SummaryValue(int aIndex, std::string_view aField) const;
  Variant TSPRatesValue(int aIndex, std::string_view aField) const;
  Variant TSPContribValue(int aIndex, std::string_view aField) const;
  Variant TSPAllocValue(int aIndex, std::string_view aField) const;
  Variant TSPCustomAllocValue(int aIndex, std::string_view aField) const;
  Variant TSPLifeCycleValue(int aIndex, std::string_view aField) const;
  Variant TSPLifeFundValue(int aIndex, std::string_view aField) const;
  template <class TRow>
  struct TOwned {
    TClientSpouse CS;
    TRow Row;
  };

  TSources FSources;
  std::vector<TFedReportPerson> FPersons;
  std::vector<TOptionRow> FOptions;
  std::vector<TFedRetireInfo> FRetireInfo;
  std::vector<TOwned<TFedReportFundRates>> FTSPRates;
  std::vector<TOwned<TFedReportFundContrib>> FTSPContribs;
  std::vector<TOwned<TFedReportAssetAlloc>> FTSPAllocs;
  std::vector<TOwned<TFedReportCustomAlloc>> FTSPCustomAllocs;
  std::vector<TOwned<TFedReportLifeCycle>> FTSPLifeCycles;
  std::vector<TOwned<TFedReportLifeFund>> FTSPLifeFunds;
  std::string FTSPRORDescrip[2];
  TGrid4ColumnItems FSummaryData;
  std::vector<int> FSummaryGroupIdx;
  TFedSummaryDataRange FClientSummaryData;
  std::vector<const TBaseTSPLifeCycleFund*> FTSPFundsToHighlight;
};

}  // namespace kivu
