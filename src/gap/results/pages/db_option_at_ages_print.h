#pragma once
// The printed data of the "Option Values at Various Ages" page: per person
// with a defined-benefit plan its date column headers, its grid rows with
// their cell texts and its footnotes, served to the report through linked
// pipelines (people to headers, rows and footnotes on "CS"; rows to their
// cells on "RecordID").
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

struct TDBOVClmHeader {
  TClientSpouse CS = csClient;
  std::string Caption;
  bool IsCurrent = false;
};

struct TDBOVRecord {
  std::string RecordHeader;
  std::string Category;
  TClientSpouse CS = csClient;
  int RecordID = 0;
};

struct TDBOVColumnValue {
  int RecordID = 0;
  std::string Value;
  bool IsCurrent = false;
};

class TdmDBOptionAtAges {
public:
  TdmDBOptionAtAges();
  TdmDBOptionAtAges(const TdmDBOptionAtAges&) = delete;
  TdmDBOptionAtAges& operator=(const TdmDBOptionAtAges&) = delete;

  static report::PipelineDecls Declarations();
  std::vector<report::Pipeline*> Pipelines();

  void Reset();
  void AddPerson(TClientSpouse aCS) { FPersons.push_back(aCS); }
  void AddColumnHeader(TClientSpouse aCS, std::string aCaption, bool aIsCurrent);
  // The new record's ID: 2, 3, 4, … in order of creation over the module's life.
  int AddRecord(TClientSpouse aCS, std::string aCategory, std::string aRecordHeader);
  void AddColumnValue(int aRecordID, std::string aValue, bool aIsCurrent);
  void AddFootnotes(TClientSpouse aCS, const std::vector<std::string>& aFootnotes);
  int ColumnCount(TClientSpouse aCS) const { return FColumnCount[aCS]; }
  void SetColumnCount(TClientSpouse aCS, int aValue) { FColumnCount[aCS] = aValue; }
  bool ShowDeferredElectionNote(TClientSpouse aCS) const { return FShowDeferredElectionNote[aCS]; }
  void SetShowDeferredElectionNote(TClientSpouse aCS, bool aValue) { FShowDeferredElectionNote[aCS] = aValue; }
  bool IncludeChartInReport = false;
  // The person of the people pipeline's current record.
  TClientSpouse ActivePerson() const;
  // Record counts for a print run.
  void PreparePrint();
  // The note on the row headers the report shortened (the named list
  // "DBOptionGridRecords" the row headers print through); kept as it was
  // when the list has not changed or names none of the rows.
  void UpdateTruncatedNames();
  const std::string& TruncatedNames() const { return FTrucatedNames; }

  const std::vector<TClientSpouse>& Persons() const { return FPersons; }
  const std::vector<TDBOVClmHeader>& ColumnHeaders() const { return FColumnHeaders; }
  const std::vector<TDBOVRecord>& RecordValues() const { return FRecordValues; }
  const std::vector<TDBOVColumnValue>& ColumnValues() const { return FColumnValues; }

  // A person's first name; "Client" or "Spouse" when it gives none.
  std::function<std::string(TClientSpouse)> FirstName;

  report::JitPipeline plDBOptionValuePeople{"plDBOptionValuePeople"};
  report::JitPipeline plDBOptionValueHeaders{"plDBOptionValueHeaders"};
  report::JitPipeline plDBOptionValueRecords{"plDBOptionValueRecords"};
  report::JitPipeline plDBOptionValueColumns{"plDBOptionValueColumns"};
  report::JitPipeline plDBOptionValueFootnotes{"plDBOptionValueFootnotes"};
  report::JitPipeline plDBOptionValuesConfig{"plDBOptionValuesConfig"};

private:
  std::string PersonName(TClientSpouse aCS) const;
  Variant PeopleField(const std::string& aField) const;
  Variant HeaderField(const std::string& aField) const;
  Variant RecordField(const std::string& aField) const;
  Variant ColumnField(const std::string& aField) const;
  Variant FootnoteField(const std::string& aField) const;
  Variant ConfigField(const std::string& aField);

  std::vector<TClientSpouse> FPersons;
  std::vector<TDBOVRecord> FRecordValues;
  std::vector<TDBOVColumnValue> FColumnValues;
  std::vector<TDBOVClmHeader> FColumnHeaders;
  std::vector<std::pair<TClientSpouse, std::string>> FFootnotes;
  std::array<int, 2> FColumnCount{};
  std::array<bool, 2> FShowDeferredElectionNote{};
  int FNextRecID = 0;
  std::string FTrucatedNames;
  int FLastTruncNameCount = 0;
};

}  // namespace kivu
