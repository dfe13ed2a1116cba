#pragma once
// TdmMaster: the open client file. The client row of CLIENTINFO and the two
// person rows of PERSONINFO (client, person type 0; spouse, person type 1)
// live in three editable data sets that every window reads and edits; the
// module opens clients, adds and deletes clients and persons, keeps the
// spouse's birth date and the client row's SPOUSEDOB together, answers
// per-person values from the database and runs the database-wide client
// maintenance.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "datamodules/plan_choice_items.h"
#include "model/model_enums.h"
#include "settings/report_adviser.h"
#include "shared/variant.h"

namespace kivu {

class TBaseWords;
class TIntegerList;
class TKIVUGroups;
class TMasterReportPipelines;
struct TReportDef;

namespace report {
class Pipeline;
}

// A value a calculator answers for a field of the cover or disclaimer page;
// Null leaves the field to the module.
using TGetReportFieldValueEvent = std::function<Variant(const std::string& aFieldName)>;

// A client's household name as the client lists show it, with its ID.
struct TClientNameItem {
  std::string Text;
  std::int64_t ClientID = 0;
};

// TClientSpouse (csClient = 0, csSpouse = 1) doubles as PERSON_TYPE_ID.

// The default asset-allocation questionnaire's default risk profile when
// its risk-profile list is active; none without a questionnaire. Installed
// by the questionnaire store.
using TDefaultRiskProfileSource = std::function<std::optional<int>()>;
void SetDefaultRiskProfileSource(TDefaultRiskProfileSource aSource);
// The installed source's answer; none without a source.
std::optional<int> InstalledDefaultRiskProfileID();

// The Social Security number as shown: trimmed, and when longer than five
// characters its last four digits shown as "X". Only the display text is
// masked; the stored value is never changed.
std::string SSNDisplayText(const std::string& aStored);

class TdmMaster {
public:
  explicit TdmMaster(TDBAccess& aDBAccess);
  ~TdmMaster();
  TdmMaster(const TdmMaster&) = delete;
  TdmMaster& operator=(const TdmMaster&) = delete;

  TDBAccess& DBAccess() const { return *FDBAccess; }
  TDBDataSet& dsqMaster() const { return *FMaster; }
  TDBDataSet& dsqClient() const { return *FClient; }
  TDBDataSet& dsqSpouse() const { return *FSpouse; }
  // The module's data sets by their names, for diagnostics.
  std::vector<std::pair<std::string, TDBDataSet*>> DataSets() const;
  TDBDataSet& GetCSDataset(TClientSpouse aCS) const { return aCS == csClient ? *FClient : *FSpouse; }

  // The logged-in adviser, stamped on new clients.
  int AgentID() const { return FAgentID; }
  void SetAgentID(int aValue) { FAgentID = aValue; }
  bool ShowSpouseDeleteWarningMsg() const { return FShowSpouseDeleteWarningMsg; }
  void SetShowSpouseDeleteWarningMsg(bool aValue) { FShowSpouseDeleteWarningMsg = aValue; }

  // Opens the client; a missing one opens the lowest ID, an empty table
  // gets the initial client "Jane" "Doe".
  void LoadFile(std::int64_t aClientID);
  std::int64_t ClientID() const { return FClientID; }
  // A bare client row (no persons); its new ID.
  std::int64_t AddClient();
  // The open client's person row of that type, when it does not exist.
  void AddPerson(TClientSpouse aCS);
  bool HasSpouse() const;
  void SetHasSpouse(bool aValue);

  void SaveData();
  bool EditingData() const;
  void PostClientSpouseDS();
  // Drops the edits of the client's rows not posted yet (a "No" to saving).
  void CancelEdits();
  void RefreshData();
  void UpdateClientUpdateDateTime();
  void DeleteClient(std::int64_t aClientID);
  void DeleteClients(const std::vector<std::int64_t>& aClientIDs);

  // Per-person values read from the database (unposted edits are not seen).
  std::int64_t GetPersonID(TClientSpouse aCS);
  int GetPersonTypeByID(std::int64_t aPersonID);
  TDateTime GetDOB(TClientSpouse aCS);
  TDateTime ClientDOB();
  TDateTime SpouseDOB();
  bool SpouseDOBValid();
  int GetPersonDOB(TClientSpouse aCS);
  TDateTime GetPersonDOE(TClientSpouse aCS);
  int GetPersonRetireAge(TClientSpouse aCS);
  int ClientRetireAge() { return GetPersonRetireAge(csClient); }
  int GetPersonRetireMonth(TClientSpouse aCS);
  int ClientRetireMonth() { return GetPersonRetireMonth(csClient); }
  // From the person data sets; a stored month outside 1 to 12 raises.
  TDateTime ClientRetireDate() const { return PersonRetireDate(*FClient); }
  TDateTime SpouseRetireDate() const { return PersonRetireDate(*FSpouse); }
  double ClientRetireAgeDbl();
  double SpouseRetireAgeDbl();
  TDateTime ClientCreatedDateTime() const;
  int GetGender(TClientSpouse aCS);
  // The household's name from the master row; with the master closed, the
  // last one composed.
  std::string ClientSpouseName();
  // The client's address lines and city, state and zip, each line ended by CR LF.
  std::string FullAddress() const;

  // ---- person texts for reports and windows ----
  // The master row's trimmed first and last name.
  std::string ClientName() const;
  std::string MasterFullName() const;
  std::string ClientAddress() const;
  // The household's state as entered (an abbreviation or a name).
  std::string ClientState() const;
  // Written only when it differs.
  void SetClientAddress(const std::string& aValue);
  // Read from the database; empty when the client row is missing.
  std::string GetPersonName(TClientSpouse aCS);
  // The default ("Client" or "Spouse" when empty) for an empty name and for
  // client and spouse of the same first name.
  std::string GetPersonsFirstName(TClientSpouse aCS, const std::string& aDefault = {});
  std::string GetPersonsLastName(TClientSpouse aCS);
  std::string GetPersonSalutation(TClientSpouse aCS);
  // Pronouns by gender while the system settings allow them, else the first name.
  std::string GetPersonHisHer(TClientSpouse aCS, const std::string& aDefault = {});
  std::string GetPersonHeShe(TClientSpouse aCS, const std::string& aDefault = {});
  std::string GetPersonHimHer(TClientSpouse aCS);
  std::string GetRetirePlanName(TClientSpouse aCS);
  // The household names of the clients, in the order of the IDs given.
  void GetClientNames(const std::vector<std::int64_t>& aClientIDs, std::vector<TClientNameItem>& aNames);

  // ---- the common report pipelines ----
  // Prepares the pipelines for a print run.
  void BeforePrint();
  void PreparePrint() {}
  report::Pipeline& plMaster();
  report::Pipeline& plClient();
  report::Pipeline& plSpouse();
  report::Pipeline& plAgent();
  report::Pipeline& plKIVUConfig();
  report::Pipeline& plReportConfig();
  report::Pipeline& plClientCover();
  report::Pipeline& plReportDef();
  // All eight, for a run's pipeline set.
  std::vector<report::Pipeline*> ReportPipelines();
  const std::string& ReportCaption() const { return FReportCaption; }
  void SetReportCaption(const std::string& aValue) { FReportCaption = aValue; }
  const std::string& ReportFooterNotation1() const { return FReportFooterNotation1; }
  void SetReportFooterNotation1(const std::string& aValue) { FReportFooterNotation1 = aValue; }
  const std::string& ReportFooterNotation2() const { return FReportFooterNotation2; }
  void SetReportFooterNotation2(const std::string& aValue) { FReportFooterNotation2 = aValue; }
  const TReportDef& ReportDef() const;
  bool HasReportLogo() const { return !FReportLogo.empty(); }
  const std::string& ReportLogo() const { return FReportLogo; }
  TGetReportFieldValueEvent OnGetCoverPageFieldValue;
  TGetReportFieldValueEvent OnGetDisclaimerPageFieldValue;
  // The adviser the reports name: the open client's adviser, else the
  // logged-in adviser's profile, else the system account's full name.
  TReportAdviser ReportAdviser();
  // Its name with the profile's designations when it is the user's own;
  // empty when nobody has a name.
  std::string ReportAdviserFullName();
  // That name, then the profile's address, phone and e-mail when the name is
  // the user's own; another adviser's name goes alone.
  std::string ReportAdviserContactInfo();
  // Test hook: the system account's full name (GetAccountFullName unless set).
  std::function<std::string()> AccountFullName;

  // Pipeline handlers; field names compared without regard to case.
  Variant plAgentGetFieldValue(std::string_view aFieldName);
  Variant plKIVUConfigGetFieldValue(std::string_view aFieldName);
  Variant plReportConfigGetFieldValue(std::string_view aFieldName);
  Variant plClientCoverGetFieldValue(std::string_view aFieldName);
  Variant plReportDefGetFieldValue(std::string_view aFieldName);

  // ---- the whole client database ----
  std::int64_t ClientCount();
  int DBVersion();
  bool CheckDBEncrypted();
  // -1 for an empty text; the client whose own or spouse number it is; 0 for none.
  std::int64_t SSNExists(const std::string& aSSN);
  bool HasSSNumbers();
  void EraseSSNs();
  // Empties contact and identity fields of every client file and gives every
  // client random common names.
  void ClearPersonalData();
  void UpdateEveryonesSSValues(bool aClearPrevious, bool aUpdateCurrent);
  // The random source of ClearPersonalData (tests fix it).
  void SetRandomSeed(std::uint32_t aSeed) { FRandom.seed(aSeed); }

  // ---- advisers and their settings ----
  // Logs an adviser in and loads the adviser's settings. Without login
  // required the adviser with the lowest ID (a new "Default" on an empty
  // table); otherwise the login name, case ignored, and when asked the
  // password. False, with the adviser unchanged, when none matches.
  bool LoginAgent(bool aLoginRequired, bool aRequiresPassword, const std::string& aUserName,
                  const std::string& aPassword);
  // The logged-in adviser's settings into the settings root. A stored text
  // that cannot be read is reported, kept in the row and copied aside; the
  // program goes on with the defaults.
  void LoadConfig();
  // Stores the settings of the settings root for the logged-in adviser.
  // Nothing is written while the stored settings could not be loaded, nor
  // for an adviser whose row no longer exists (reported once).
  void SaveConfig();
  bool FirstTime() const { return FFirstTime; }
  bool ClearDBConfigOnExit() const { return FClearDBConfigOnExit; }
  void SetClearDBConfigOnExit(bool aValue) { FClearDBConfigOnExit = aValue; }
  std::int64_t AgentCount();
  TBaseWords* GetWordList(const std::string& aName);

  // ---- client groups and the event log ----
  void GetGroups(TKIVUGroups& aGroups);
  void GetGroupClientIDs(int aGroupID, TIntegerList& aClientIDs);
  bool HasGroups();
  bool IsClientInGroups(int aClientID, const TIntegerList& aGroupIDs);
  bool AreClientsInGroups(const TIntegerList& aClientIDs, const TIntegerList& aGroupIDs);
  void AddGroupWithClients(const std::string& aGroupName, const std::vector<int>& aClientIDs);
  void DeleteGroup(int aGroupID, bool aClientsInGroup);
  void DeleteGroups(const TIntegerList& aGroupIDs, bool aClientsInGroup);
  void LogProgramEvent(int aEventType, int aCalculatorID, int aClientID, const std::string& aDetails);

  // ---- the plan choosers ----
  void UpdatePensionPlanList();
  const TPlanChoiceItems& PlanChooser(TPlanChooser aChooser) const { return FPlanChoosers[aChooser]; }
  TPlanChoiceItems& PlanChooser(TPlanChooser aChooser) { return FPlanChoosers[aChooser]; }
  const TPlanChoiceItems& rptitmPensionPlansNoFed() const { return FPlanChoosers[pcPensionPlansNoFed]; }
  const TPlanChoiceItems& rptitmPensionPlansWithFed() const { return FPlanChoosers[pcPensionPlansWithFed]; }
  const TPlanChoiceItems& rptitmDBPlansNoFed() const { return FPlanChoosers[pcDBPlansNoFed]; }
  const TPlanChoiceItems& rptitmDBPlansWithFed() const { return FPlanChoosers[pcDBPlansWithFed]; }
  const std::vector<TPensionPlanRow>& mdPensionPlansNoFed() const { return FmdPensionPlansNoFed; }
  // The ellipsis button (index 1) of a chooser whose editor holds aValue.
  void PlanChooserButtonClick(TPlanChooser aChooser, int aButtonIndex, int aValue);
  // Told once the open client is another one (loaded, new), was renamed, or
  // clients were deleted: whatever names the client shows it again.
  std::function<void(TdmMaster& aSender)> OnClientChanged;
  void NotifyClientChanged();
  // The open client's names; the persons' first names follow (the client's
  // first name, the spouse's name), all in one transaction. Pending person
  // edits are posted with them. A missing SSN leaves the stored one.
  void RenameClient(const std::string& aFirstName, const std::string& aLastName, const std::string& aSpouseName,
                    const std::optional<std::string>& aSSN);
  std::function<void(TdmMaster& aSender)> OnPensionPlanListChanged;
  std::function<void(TdmMaster& aSender, const std::string& aSetupName, const std::string& aInitDetails)> OnShowSetup;
  std::function<void(TdmMaster& aSender, int aPlanID)> OnEditCustomRetirePlan;

private:
  // The lists filled while their editors wait; ends their update.
  void RebuildPensionPlanList();
  bool ReadSettingsBlob(std::string& aBlob);
  void SettingsUnreadable(const std::string& aBlob, const std::string& aError);
  void DeleteGroupClients(TDBTransaction& aTx, int aGroupID, const std::function<void(int, int)>& aProgress);

  // The person rows' edits posted (not committed).
  void PostPersonRows();
  void CreateObjectDatasets();
  void AddMasterFields();
  void AddPersonFields(TDBDataSet& aDS);
  void MasterNewRecord(TDBDataSet& aDS);
  void MasterCalcFields(TDBDataSet& aDS);
  void PersonNewRecord(TDBDataSet& aDS);
  void PersonCalcFields(TDBDataSet& aDS);
  void ClientSpouseDOBChange();
  void SpouseDOBChange();
  void MapPlanID(TDBDataSet& aDS);
  void FormatPersonColumns(TDBDataSet& aDS);
  static TDateTime PersonRetireDate(const TDBDataSet& aDS);
  // One column of the open client's person row; none when the row or value is missing.
  std::optional<TDataSetValue> PersonValue(TClientSpouse aCS, const std::string& aColumn);
  std::optional<std::int64_t> PersonRowID(TDBTransaction& aTx, TClientSpouse aCS);

  TDBAccess* FDBAccess;
  std::unique_ptr<TDBDataSet> FMaster;
  std::unique_ptr<TDBDataSet> FClient;
  std::unique_ptr<TDBDataSet> FSpouse;
  std::vector<TDBDataSet*> FDatasets;
  std::int64_t FClientID = 0;
  int FAgentID = 0;
  int FSettingSpouseDOB = 0;
  bool FShowSpouseDeleteWarningMsg = true;
  bool FAllowFieldCalcs = true;
  std::string FLastClientSpouseName;
  bool FFirstTime = false;
  bool FClearDBConfigOnExit = false;
  bool FReportedMissingAgent = false;
  TPlanChoiceItems FPlanChoosers[4];
  std::vector<TPensionPlanRow> FmdPensionPlansNoFed;
  std::unique_ptr<TMasterReportPipelines> FReportPipelines;
  std::unique_ptr<TReportDef> FReportDef;
  std::string FReportLogo;  // JPEG bytes of the company logo; empty for none
  std::string FReportCaption;
  std::string FReportFooterNotation1;
  std::string FReportFooterNotation2;
  // The names of the open client's adviser record, read once per print run.
  std::optional<std::pair<std::int64_t, TAdviserName>> FClientAdviser;
  std::mt19937 FRandom{std::random_device{}()};
};

// Asked by LoadConfig whether the user wants the stored settings discarded
// (the discard dialog); true for "lose". None installed: never.
using TLoseConfigDataPrompt = std::function<bool()>;
void SetLoseConfigDataPrompt(TLoseConfigDataPrompt aPrompt);

// The JPEG bytes of a program picture resource by name; empty when missing.
using TReportLogoSource = std::function<std::string(const std::string& aResourceName)>;
// Test hook: reports take the built-in pictures; an empty source restores them.
void SetReportLogoSource(TReportLogoSource aSource);

// The name of the retirement-plans settings page the plan choosers open.
inline constexpr const char* kRetirementPlansSetupName = "Gap Analysis:Retirement Plans";

// The program's main data module: made on first use over the data-access
// module installed with SetMasterDBAccess.
void SetMasterDBAccess(TDBAccess* aDBAccess);
TdmMaster& GetMasterDM();
bool MasterDMCreated();
void FreeMasterDM();

}  // namespace kivu
