#pragma once
// The base of every numbered schema upgrade step, and the "class reference"
// through which the registry and the runner know a step before it exists.
//
// A step class derives from TBaseKIVUDBUpgrade and adds the static members
//   static const char* StaticClassName();   // e.g. "TPensionMaxTable"
//   static std::string Description();       // the status text
//   static int UpdateNumber();              // unique, 1001 and up
// and, when it must, static bool RequiresEncryptionPassword() (false here).
// UpgradeClassOf<TStep>() makes its class reference.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/format.h"

namespace kivu {

class TDBAccess;
class TDBCursor;
class TDBDSQL;

using TDBUpdateStatusMsg = std::function<void(const std::string& aMsg)>;

class TBaseKIVUDBUpgrade {
public:
  TBaseKIVUDBUpgrade(TDBAccess& aDBAccess, bool aDBEncrypted);
  virtual ~TBaseKIVUDBUpgrade();
  TBaseKIVUDBUpgrade(const TBaseKIVUDBUpgrade&) = delete;
  TBaseKIVUDBUpgrade& operator=(const TBaseKIVUDBUpgrade&) = delete;

  static bool RequiresEncryptionPassword() { return false; }

  // Probes the schema (at times the data): must the step run?
  virtual bool RequiresUpdate() = 0;
  // Performs the step; aStatus (may be empty) takes progress texts.
  virtual void UpdateDB(const TDBUpdateStatusMsg& aStatus) = 0;

  bool ReConnected() const { return FReConnected; }
  bool DBEncrypted() const { return FDBEncrypted; }
  const std::string& DBPassword() const { return FDBpassword; }
  void SetDBPassword(const std::string& aValue) { FDBpassword = aValue; }
  // Whether VERSIONINFO already holds the step's row, so it finished once
  // (the runner sets it before the probe; true only when every step is
  // probed again).
  bool Recorded() const { return FRecorded; }
  void SetRecorded(bool aValue) { FRecorded = aValue; }

protected:
  TDBAccess& DB() const { return *FDBAccess; }

  // Every helper works on the module's connection in its default transaction.
  void ExecSQL(const std::string& aSQL, bool aCommit);
  void ExecSQLFmt(const std::string& aFormat, std::initializer_list<FormatArg> aArgs, bool aCommit);
  std::unique_ptr<TDBCursor> CreateCursor(const std::string& aSQL);
  std::unique_ptr<TDBCursor> CreateCursorFmt(const std::string& aFormat, std::initializer_list<FormatArg> aArgs);
  std::unique_ptr<TDBDSQL> CreateDSQL(const std::string& aSQL);

  bool TableExists(const std::string& aTableName);
  bool FieldExists(const std::string& aTableName, const std::string& aFieldName);
  bool FieldDomain(const std::string& aTableName, const std::string& aFieldName, std::string& aDomain);
  bool GetFieldSource(const std::string& aTablename, const std::string& aField, std::string& aSource);
  bool GetDomainExists(const std::string& aName, std::string& aSource);
  bool DomainExists(const std::string& aName);
  bool GeneratorExists(const std::string& aName);
  bool TriggerExists(const std::string& aTriggerName);
  bool TriggerExists(const std::string& aTriggerName, std::string& aTableName, std::string& aSource);
  bool GetConstraintExists(const std::string& aTableName, const std::string& aConstraint, std::string& aType);
  bool ConstraintExists(const std::string& aTableName, const std::string& aConstraint);
  bool FKExists(const std::string& aTablename, const std::string& aForeignKey);
  void GetPrimaryKeys(const std::string& aTableName, std::vector<std::string>& aNames);

  // The key generator GEN_<aKeyField> and the standard before-insert
  // trigger TRIG_<aTable>_BI; aExtra goes into the trigger before its END.
  // Table and key must be plain identifiers.
  void CreateKeyGenerator(const std::string& aTable, const std::string& aKeyField, bool aCommit,
                          const std::string& aExtra);

  // Per-object helpers for steps that must be safe to run again after a
  // failure part-way: each makes its change only while it is still due and
  // answers whether it made it. Names must be plain identifiers; the
  // definitions are the step's own text ("DM_FLOAT DEFAULT 0",
  // "PRIMARY KEY (ID)"). Each statement is committed.
  bool AddFieldIfMissing(const std::string& aTable, const std::string& aField, const std::string& aDefinition);
  bool DropFieldIfExists(const std::string& aTable, const std::string& aField);
  bool CreateDomainIfMissing(const std::string& aName, const std::string& aCreateSQL);
  bool CreateGeneratorIfMissing(const std::string& aName);
  bool DropGeneratorIfExists(const std::string& aName);
  bool DropTableIfExists(const std::string& aTable);
  bool DropTriggerIfExists(const std::string& aTrigger);
  bool AddConstraintIfMissing(const std::string& aTable, const std::string& aConstraint,
                              const std::string& aDefinition);
  bool DropConstraintIfExists(const std::string& aTable, const std::string& aConstraint);
  bool IndexExists(const std::string& aIndex);
  bool CreateIndexIfMissing(const std::string& aIndex, const std::string& aTable, const std::string& aColumns);
  bool DropIndexIfExists(const std::string& aIndex);
  // CreateKeyGenerator, each of its two objects only when it is missing.
  void CreateKeyGeneratorIfMissing(const std::string& aTable, const std::string& aKeyField, const std::string& aExtra);
  // Puts the column on the domain, keeping its values. This is how the
  // steps' writes of RDB$RELATION_FIELDS.RDB$FIELD_SOURCE are made on a
  // server that refuses writes to its system tables: ALTER ... TYPE, or, for
  // a blob column and a change the server refuses in place, a copy through
  // a temporary column that ends in the same name and place (a re-run after
  // a failure part-way completes the copy; a value the domain cannot hold
  // fails the copy and the column keeps its values).
  bool SetFieldDomain(const std::string& aTable, const std::string& aField, const std::string& aDomain);

  // Commits, disconnects and connects again, so that new metadata is seen.
  void ReConnect();
  // Sets the NOT NULL flags and the code-domain checks a database made
  // before DM_KEY was NOT NULL lacks; nothing on a database that has it.
  void RepairNotNullDomains();

private:
  TDBAccess* FDBAccess;
  bool FDBEncrypted;
  std::string FDBpassword;
  bool FReConnected = false;
  bool FRecorded = false;
};

// What the registry and the runner know of a step class.
struct TDBUpgradeClass {
  std::string ClassName;
  std::string Description;
  int UpdateNumber = 0;
  bool RequiresEncryptionPassword = false;
  std::function<std::unique_ptr<TBaseKIVUDBUpgrade>(TDBAccess& aDBAccess, bool aDBEncrypted)> Create;
};

template <class TStep>
TDBUpgradeClass UpgradeClassOf() {
  TDBUpgradeClass c;
  c.ClassName = TStep::StaticClassName();
  c.Description = TStep::Description();
  c.UpdateNumber = TStep::UpdateNumber();
  c.RequiresEncryptionPassword = TStep::RequiresEncryptionPassword();
  c.Create = [](TDBAccess& aDB, bool aEncrypted) -> std::unique_ptr<TBaseKIVUDBUpgrade> {
    return std::make_unique<TStep>(aDB, aEncrypted);
  };
  return c;
}

// Item names in the paycheck item lists: a blank becomes "+"; the signs
// ~!@#$%^&*()_+|\=-}{][ " ' ` :;?/>.<, and characters below 32 become "%"
// and two upper-case hexadecimal digits; everything else stays.
std::string EncodeItemName(const std::string& aText);

}  // namespace kivu
