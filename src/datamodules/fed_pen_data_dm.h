#pragma once
// TdmFedPenData: the database side of one open gap analysis. Ten editable
// data sets cover the client's gap row (PensionInfo), the federal service
// history of client and spouse (EmploymentHistoryInfo rows of kind 1), their
// TSP fund and lifecycle-fund allocations, the income model, the
// distribution events and the income changes. The module gives new rows
// their defaults, keeps the TSP rows complete, moves money out of expired
// lifecycle funds, assigns TSP rates, and feeds the employer address to the
// reports. It owns the other-accounts module.
//
// The data sets work on the connection's default transaction; operations
// that post rows commit it at their end.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "db/access/db_dataset.h"
#include "datamodules/employment_history_dm.h"
#include "datamodules/other_acts_dm.h"
#include "datamodules/settings_sections_merge.h"
#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"
#include "shared/ini_file.h"

namespace kivu {

class TDBAccess;
class TDefaultSetup;
class TPercentIncomeModel;
class TRetireCalcs;
class TTSPHistoricalData;
class TdmFedPenData;

// The client's retirement plan name for the employer address; installed by
// the main data module's report side. None installed: no plan line.
using TRetirePlanNameSource = std::function<std::string()>;
void SetRetirePlanNameSource(TRetirePlanNameSource aSource);

// The report pipeline with the fields "Address" and "Contact" of the
// client's employer; read once for the module's life.
class TGAEmployerAddressPipeline : public report::Pipeline {
public:
  explicit TGAEmployerAddressPipeline(TdmFedPenData& aOwner);
  Variant GetFieldValue(std::string_view aField) override;

private:
  TdmFedPenData* FOwner;
};

class TdmFedPenData {
public:
  // aRetireCalcs (not owned) may be null: the persons' dates then come from
  // the main data module, and no distribution priority is read or written.
  TdmFedPenData(TRetireCalcs* aRetireCalcs, bool aAdvanced, TDBAccess* aDB = nullptr);
  ~TdmFedPenData();
  TdmFedPenData(const TdmFedPenData&) = delete;
  TdmFedPenData& operator=(const TdmFedPenData&) = delete;

  std::int64_t ClientID() const;
  TdmOtherActs& OtherActs() { return *FOtherActs; }
  bool DataChanged() const;
  TMemIniFile& Settings() { return FSettings; }
  // The stored settings text with the sections this window changed since it
  // loaded put in (read again from the database).
  std::string MergedSettingsText();
  const std::string& QuestionnaireData() const { return FQuestionnaireData; }
  void SetQuestionnaireData(const std::string& aValue) { FQuestionnaireData = aValue; }
  int QuestionnaireScore() const { return FQuestionnaireScore; }
  void SetQuestionnaireScore(int aValue) { FQuestionnaireScore = aValue; }
  // Any stored value other than 0 or 1 reads as gimStandard.
  TGapInputMode InputMode() const;
  void SetInputMode(TGapInputMode aValue);
  int MonthsToWait() const;
  void SetMonthsToWait(int aValue);

  void LoadClient();
  void SaveClient();
  // The person's stored custom plan values could not be read: the save
  // leaves them as stored while the account still writes aAsLoaded (what it
  // wrote right after loading them), so only a real customisation replaces
  // them. Cleared by LoadClient.
  void KeepStoredCustomValues(TClientSpouse aCS, const std::string& aAsLoaded);
  // Reopens the person's service-history and TSP allocation data sets with
  // the person's key.
  void UpdateClientSpouseDatasets(TClientSpouse aCS);
  // Adds the G, F, C, S and I rows the person lacks, each at its default rate.
  void CheckTSPGFCSIAlloc(TClientSpouse aCS);
  // Adds a row for every active lifecycle fund (neither custom nor mixed)
  // the person lacks.
  void CheckTSPCustomAlloc(TClientSpouse aCS);
  // Moves the money of expired lifecycle funds to the income fund's row (a
  // new one when the person has none) and deletes the expired rows.
  void MoveExpiredLCF(TClientSpouse aCS);
  void AssignDefaultTSPROR(TClientSpouse aCS);
  void AssignHistoricalAverageROR(TClientSpouse aCS, int aYears);
  // Replaces the income-model rows with the events of aModel.
  void AssignIncomeModel(const TPercentIncomeModel& aModel);
  // Adds a custom (event 0) income row when there is none.
  void CheckCustomIncomeModel();
  void SetNewBISDates(TDateTime aStartDate, TDateTime aEndDate, TDBDataSet& aDataSet);
  void GetPlanHistory(std::int64_t aPersonID, TEmploymentHistory& aHistory) {
    FdmEmplHist.GetPlanHistory(aPersonID, aHistory);
  }
  void SetPlanHistory(std::int64_t aPersonID, const TEmploymentHistory& aHistory) {
    FdmEmplHist.SetPlanHistory(aPersonID, aHistory);
  }
  static TRetireTaxTierInclusion GetTaxDistExclusionMethod(int aValue) {
    return static_cast<TRetireTaxTierInclusion>(aValue);
  }

  // ---- the data sets ----
  TDBDataSet& dsqPension() { return *FPension; }
  TDBDataSet& BISDataset(TClientSpouse aCS) { return aCS == csSpouse ? *FSpouseBIS : *FClientBIS; }
  TDBDataSet& TSPAllocDataset(TClientSpouse aCS) { return aCS == csSpouse ? *FSpouseTSPAlloc : *FClientTSPAlloc; }
  TDBDataSet& TSPCustomAllocDataset(TClientSpouse aCS) {
    return aCS == csSpouse ? *FSpouseTSPCustomAlloc : *FClientTSPCustomAlloc;
  }
  TDBDataSet& dsqRetireIncomes() { return *FRetireIncomes; }
  TDBDataSet& dsqRetireDistInfo() { return *FRetireDistInfo; }
  TDBDataSet& dsqIncomeChange() { return *FIncomeChange; }

  // ---- the employer address for the reports ----
  report::Pipeline& plGAEmployerAddress() { return FEmployerAddress; }
  Variant plGAEmployerAddressGetFieldValue(std::string_view aFieldName);

private:
  TDBAccess& DB() const;
  void CreateDatasets();
  void CommitPosts();
  TDateTime PersonDOE(TClientSpouse aCS);
  TDateTime PersonRetireDate(TClientSpouse aCS);
  std::int64_t PersonID(TClientSpouse aCS);
  double DefaultFundRate(TGFCSIFundType aFund) const;
  void AssignTSPRates(TClientSpouse aCS, const std::function<double(TGFCSIFundType)>& aRate);
  void BISNewRecord(TDBDataSet& aDS, TClientSpouse aCS);
  void TSPAllocNewRecord(TDBDataSet& aDS, TClientSpouse aCS);
  void TSPCustomAllocNewRecord(TDBDataSet& aDS, TClientSpouse aCS);
  void RetireIncomesNewRecord(TDBDataSet& aDS);
  void RetireDistNewRecord(TDBDataSet& aDS);
  void IncomeChangeNewRecord(TDBDataSet& aDS);
  void EventTypeChange(TDataSetField& aField);
  void LifecycleNameCalc(TDBDataSet& aDS);
  void LoadEmployerInfo();
  void SavePersonPension(TClientSpouse aCS);

  TDBAccess* FDB;
  TTSPHistoricalData* FTSPData = nullptr;
  bool FAdvanced;
  TDefaultSetup* FDefaults = nullptr;
  int FInitializing = 0;
  TRetireCalcs* FRetireCalcs;
  TdmEmploymentHistory FdmEmplHist;
  TMemIniFile FSettings;
  // The settings text as loaded: the save replaces only the sections changed since.
  std::string FLoadedSettings;
  std::unique_ptr<TdmOtherActs> FOtherActs;
  bool FEmployerInfoLoaded = false;
  std::string FEmployerInfo;
  std::string FERContactName;
  std::string FQuestionnaireData;
  int FQuestionnaireScore = 0;
  std::optional<std::string> FKeptCustomValues[2];
  std::unique_ptr<TDBDataSet> FPension;
  std::unique_ptr<TDBDataSet> FClientBIS;
  std::unique_ptr<TDBDataSet> FSpouseBIS;
  std::unique_ptr<TDBDataSet> FClientTSPAlloc;
  std::unique_ptr<TDBDataSet> FSpouseTSPAlloc;
  std::unique_ptr<TDBDataSet> FRetireIncomes;
  std::unique_ptr<TDBDataSet> FRetireDistInfo;
  std::unique_ptr<TDBDataSet> FClientTSPCustomAlloc;
  std::unique_ptr<TDBDataSet> FSpouseTSPCustomAlloc;
  std::unique_ptr<TDBDataSet> FIncomeChange;
  TGAEmployerAddressPipeline FEmployerAddress;
};

}  // namespace kivu
