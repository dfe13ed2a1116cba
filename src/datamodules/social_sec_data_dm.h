#pragma once
// TdmSocialSecData: a client's Social Security data in the client database.
// One row of SocialSecurityInfo per client with the inputs the projection
// needs, the claiming calculator's page data (Data) and the adviser's stored
// claiming scenarios (Storage), and the TSocialSecurityData built from that
// row, the two persons and the "Social Security Timing" settings.
//
// Every routine names its client; the module keeps the row of the client it
// last opened. Rows are written through the connection's default
// transaction and committed at once; on a database error that transaction
// is rolled back and the error passes to the caller.
//
// Stored scenarios that cannot be listed (unreadable, no longer calculating,
// or beyond the five listed) are named once in a message and kept in Storage
// by every later save, until the adviser deletes them.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "datamodules/ss_stored_scenarios.h"

namespace kivu {

class ISSPersonSource;
class TDBAccess;
class TDBDataSet;
class TMemIniFile;
class TSetupSocialSecurity;
class TSocialSecurityData;
class TSSScenarios;

class TdmSocialSecData {
public:
  // aConfig null: the registered "Social Security Timing" object.
  TdmSocialSecData(TDBAccess& aDB, ISSPersonSource& aPersons, TSetupSocialSecurity* aConfig = nullptr);
  ~TdmSocialSecData();
  TdmSocialSecData(const TdmSocialSecData&) = delete;
  TdmSocialSecData& operator=(const TdmSocialSecData&) = delete;

  // Opens the client's row, adding one with the defaults when it has none;
  // aIF (may be null) receives the Data text. Then UpdateData.
  void LoadClient(std::int64_t aClientID, TMemIniFile* aIF);
  // Stores aIF's text (when given) into Data, posts the row and the persons.
  void SaveClient(std::int64_t aClientID, TMemIniFile* aIF);
  // Fills Data() from the row, the persons and the settings; calculates the persons.
  void UpdateData(std::int64_t aClientID);
  void LoadStoredScenarios(std::int64_t aClientID, TSSScenarios& aScenarios);
  // Storage := the scenarios of the list (null: none) and the stored
  // scenarios the last load left out.
  void SaveScenarios(std::int64_t aClientID, const TSSScenarios* aScenarios);
  // Drops a stored scenario the list could not show: the next save leaves it out.
  bool DeleteLeftOutScenario(std::int64_t aClientID, int aScenarioID);
  int NextSaveID() { return FNextSaveID++; }
  bool DataChanged() const;

  // Whether the client has a row, asked of the database.
  bool HasRow(std::int64_t aClientID);
  // The client whose row is open; 0 for none.
  std::int64_t ClientID() const { return FClientID; }
  TSocialSecurityData& Data() { return *FData; }
  TDBDataSet& dsqSocialSect() { return *FdsqSocialSect; }
  // The Storage text of the open row.
  std::string StorageText() const;
  // The stored scenarios the last load of the open client left out.
  const std::vector<TSSStoredSection>& LeftOutScenarios() const { return FLeftOut; }
  // Off: left-out scenarios are not reported (batch and script runs).
  void SetReportLeftOut(bool aValue) { FReportLeftOut = aValue; }
  ISSPersonSource& Persons() const { return *FPersons; }

  // Called before the module rewrites Data() (LoadClient, UpdateData,
  // LoadStoredScenarios), so a calculator whose background tasks read that
  // data stops them first. One listener per owner; aOwner also removes it.
  void AddDataRewriteListener(const void* aOwner, std::function<void()> aListener);
  void RemoveDataRewriteListener(const void* aOwner);

private:
  void OpenFor(std::int64_t aClientID);
  void NewRecord(TDBDataSet& aDS);
  bool RepairFlags();
  void PostRow();
  void ReportLeftOut(const std::vector<TSSStoredSection>& aLeftOut);
  void PrepareDates(std::int64_t aClientID);
  TSetupSocialSecurity& Config() const;
  void BeforeDataRewrite();

  TDBAccess* FDB;
  ISSPersonSource* FPersons;
  TSetupSocialSecurity* FConfig;
  std::unique_ptr<TDBDataSet> FdsqSocialSect;
  std::unique_ptr<TSocialSecurityData> FData;
  int FNextSaveID = 1;
  std::int64_t FClientID = 0;
  // The left-out sections of the open client, known once its scenarios were read.
  std::vector<TSSStoredSection> FLeftOut;
  bool FLeftOutKnown = false;
  std::set<std::pair<std::int64_t, std::string>> FReported;
  bool FReportLeftOut = true;
  std::vector<std::pair<const void*, std::function<void()>>> FRewriteListeners;
};

// The program's module over the main data module's database and persons,
// made on first use.
TdmSocialSecData& GetSocialSecDataDM();
bool SocialSecDataDMCreated();
void FreeSocialSecDataDM();

}  // namespace kivu
