#pragma once
// TdmPayCalc: what the paycheck calculator window keeps for the open client.
// Six paychecks for the client and six for the spouse (current, quick
// maximum, two proposals, whole and partial year), the employer files they
// use, the household's annual return over them and each person's answers to
// the state's custom prompts. It loads them from the client database
// (PAYCHECKINFO, its scenario rows in ALTPAYCHECKINFO, PAYCHECKFEDERALINFO
// and six person fields) when the window loads the client, and writes them
// back when the window saves. Errors of the database layer reach the
// caller; a write that fails is rolled back whole.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "paycheck/fed_1040_calcs.h"
#include "paycheck/paycheck_enums.h"
#include "plans/employer/employer.h"

namespace kivu {

class TDBAccess;
class TDBStatement;
class TDBTransaction;
class TdmOtherActs;
class TEmployerLocalTaxes;
class TEmployerSetup;
class TMemIniFile;
class TPaycheck;
class TPensionConfig;
class TPensionPlan;
class TPensionPlanRef;
class TRetireCalcs;

// The ID of the California table, which a paycheck whose state table is
// gone falls back to when no employer gives another.
inline constexpr int kFallbackStateTaxTableID = 78;

// Called inside the write transactions, after the first statement: in
// SavePaycheck after the paycheck row, before the scenario rows; in the
// spouse's delete after the scenario rows, before the paycheck row. Tests
// raise from it to check that nothing half-written remains.
using TPaycheckSaveProbe = std::function<void(TClientSpouse aCS)>;

class TdmPayCalc {
public:
  TdmPayCalc();
  ~TdmPayCalc();
  TdmPayCalc(const TdmPayCalc&) = delete;
  TdmPayCalc& operator=(const TdmPayCalc&) = delete;

  // The open client's data, once; later calls do nothing.
  void LoadClient();
  // The client's paychecks, the spouse's while HasSpousePaycheck, the return.
  void SaveClient();
  bool DataLoaded() const { return FDataLoaded; }

  const TPaycheckCalcs& Paychecks() const { return FPaychecks; }
  TPaycheck& Paycheck(TClientSpouse aCS, TPaycheckIllustrationType aIT) const {
    return *FPaychecks[static_cast<std::size_t>(aCS * kPaycheckIllustrationCount + aIT)];
  }
  TFed1040Calcs& Federal() const { return *FFederal; }
  TRetireCalcs& RetireCalcs() const { return *FRetireCalcs; }
  TdmOtherActs& OtherActs() const { return *FOtherActs; }
  TPaycheckConfig& PaycheckConfig() { return FPaycheckConfig; }

  // Turning it on adds the spouse (when missing) and the spouse's default
  // row; turning it off deletes the spouse's paycheck and scenario rows in
  // one transaction (a failure rolls both back and leaves the flag).
  bool HasSpousePaycheck() const { return FHasSpousePaycheck; }
  void SetHasSpousePaycheck(bool aValue);
  // HasSpousePaycheck and the spouse's current paycheck has an employer.
  bool SpouseVisible() const;

  TFICACalcMethod FICACalcMethod() const { return FPaycheckConfig.FICACalcMethod; }
  void SetFICACalcMethod(TFICACalcMethod aValue);
  void InvalidatePaychecks();
  // The person's current paycheck copied into the other five.
  void ResetCalcedPaychecks(TClientSpouse aCS);
  void AssignNewEmployerFile(TClientSpouse aCS, int aEmployerID);
  void EmployerFileChanged(int aEmployerID);
  // Whether a paycheck was invalidated (the display needs an update).
  void CustomPlansChanged(bool& aUpdateDisplay);
  void ReloadCustomPlans();
  // Copies IndexAnnualLimits of the gap settings into the projection.
  void ConfigRetireCalcs();

  // The loaded employer of the ID, loaded now when the table has it, else
  // the default employer when the settings use one; null otherwise.
  TEmployer* GetEmployer(int aEmployerID);
  // Gives the settings' default employer the lowest key when no employer
  // file has its ID.
  void ValidateDefaultEmployer();
  // A valid state table: the table itself, else the default employer's, the
  // first loaded employer's, else 78; a replacement leaves a data-input
  // note for the person and a log line.
  int ValidStateTaxTableID(int aStateID, TClientSpouse aCS = csClient);
  static std::string GetLocalTaxesDefaultStr(const TEmployerLocalTaxes& aLocalTaxes);

  bool GetPaycheckExists(TClientSpouse aCS);
  bool GetHasPaycheckData(TClientSpouse aCS);
  void PaycheckModified(TClientSpouse aCS, TPaycheckIllustrationType aIT) { FDataModified[aCS][aIT] = true; }
  bool DataModified(TClientSpouse aCS, TPaycheckIllustrationType aIT) const { return FDataModified[aCS][aIT]; }

  // The person's answers to the state's custom prompts, as stored lines.
  const std::string& StateCustomPromptStr(TClientSpouse aCS) const { return FStateCustomPromptData[aCS]; }
  void SetStateCustomPromptStr(TClientSpouse aCS, const std::string& aText);
  std::string GetStateCustomPromptSectionName(TClientSpouse aCS, const std::string& aSuffix, int aID) const;

  // What loading found wrong in the person's stored paycheck, for the
  // paycheck page to show.
  const std::vector<std::string>& DataInputNotes(TClientSpouse aCS) const { return FDataInputNotes[aCS]; }

  // The person's stored row into aPaycheck only: no default row, no
  // year-to-date values, no scenarios.
  void LoadPrimaryPaycheck(TClientSpouse aCS, TPaycheck& aPaycheck);

  bool PreparingPrint() const { return FPreparingPrint; }
  void StartPreparePrint() { FPreparingPrint = true; }
  void EndPreparePrint() { FPreparingPrint = false; }

  void SetSaveProbe(TPaycheckSaveProbe aProbe) { FSaveProbe = std::move(aProbe); }

private:
  void EnsurePaycheckRow(TClientSpouse aCS);
  void InsertDefaultPaycheckRow(TClientSpouse aCS);
  void EnsureFederalRow();
  void InsertDefaultFederalRow();
  void LoadPaycheck(TClientSpouse aCS);
  void LoadPaycheckFromRow(TClientSpouse aCS, TDBStatement& aRow, TPaycheck& aPaycheck);
  void LoadScenarioRow(TDBStatement& aRow, TPaycheck& aPaycheck);
  void LoadFederal();
  void SavePaycheck(TClientSpouse aCS);
  void SavePersonFields(TClientSpouse aCS);
  void SetPaycheckParams(TClientSpouse aCS, TDBStatement& aStatement);
  void SetScenarioParams(TPaycheck& aPaycheck, TDBStatement& aStatement);
  void SaveFederal();
  void DeletePaycheck(TClientSpouse aCS);
  void LoadStateCustomPrompts(TClientSpouse aCS, const std::string& aDataText);
  // The events every paycheck calculates with: the plan of an ID from the
  // module's loaded plans, and the person's stored state prompt answers
  // when a paycheck moves to a state year with active prompts.
  void InstallPaycheckEvents();
  TPensionPlan* LoadedPensionPlan(int aPlanID);
  void LoadStatePromptAnswers(TClientSpouse aCS, TPaycheck& aPaycheck);
  void NoteMissingStateTable(TClientSpouse aCS, int aStateID, int aUsedID);
  TDBAccess& DB() const;
  std::int64_t PersonID(TClientSpouse aCS) const;

  TEmployers FEmployers;
  TPaycheckCalcs FPaychecks{};
  std::array<std::array<bool, kPaycheckIllustrationCount>, 2> FDataModified{};
  bool FHasSpousePaycheck = false;
  TEmployerSetup* FERSetup = nullptr;
  std::unique_ptr<TRetireCalcs> FRetireCalcs;
  std::unique_ptr<TdmOtherActs> FOtherActs;
  std::unique_ptr<TFed1040Calcs> FFederal;
  bool FPreparingPrint = false;
  bool FDataLoaded = false;
  TPensionConfig* FPensionConfig = nullptr;
  std::array<std::string, 2> FStateCustomPromptData;
  std::array<std::vector<std::string>, 2> FDataInputNotes;
  TPaycheckConfig FPaycheckConfig;
  TPaycheckSaveProbe FSaveProbe;
  std::map<int, std::unique_ptr<TPensionPlanRef>> FPensionPlans;
};

}  // namespace kivu
