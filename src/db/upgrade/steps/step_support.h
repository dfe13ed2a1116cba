#pragma once
// What the numbered upgrade steps share on top of the step base: adding a
// table's missing columns in one statement, creating a table only when it
// is missing, reading a single value, and the declaration of a step class.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "db/upgrade/db_upgrade.h"

namespace kivu {

// A per-client calculator table: a key, the client and its data.
struct TClientTableDef {
  const char* Table;          // "NTierAnnuityInfo"
  const char* KeyField;       // "NTier_ID"; its generator is GEN_<KeyField>
  const char* Columns;        // the column lines after the key
  const char* ForeignKey;     // the constraint to CLIENTINFO
  const char* UpdateTrigger;  // the before-update trigger
};

class TKIVUUpgradeStep : public TBaseKIVUDBUpgrade {
public:
  using TBaseKIVUDBUpgrade::TBaseKIVUDBUpgrade;

protected:
  struct TFieldDef {
    const char* Name;
    const char* Definition;  // "DM_FLOAT DEFAULT 0"
  };
  // Adds the columns the table still lacks in one committed ALTER TABLE, so
  // a failure leaves either all or none of them; true when any was added.
  bool AddFields(const std::string& aTable, std::initializer_list<TFieldDef> aFields);
  bool AnyFieldMissing(const std::string& aTable, std::initializer_list<const char*> aFields);
  // Drops those of the columns that exist in one committed ALTER TABLE;
  // true when any was dropped.
  bool DropFields(const std::string& aTable, std::initializer_list<const char*> aFields);

  // Columns that a step adds and then fills. The ALTER is committed before
  // the fill can see the column, so a run that stops between the two leaves
  // the column with nulls. Until the step is recorded such a column still
  // counts as due, so the probe says yes and the step fills it again (its
  // fill being the same statement); once the step is recorded, a null there
  // is the program's own and is left alone.
  // True when aField is missing, or is present with a null in some row of
  // a step not yet recorded. aField must be a column the fill sets on
  // every row.
  bool FieldMissingOrUnfilled(const std::string& aTable, const std::string& aField);
  // The same without the missing case: present, not recorded, some null.
  bool FillPending(const std::string& aTable, const std::string& aField);
  // Runs the fill statements of one set of new columns in the default
  // transaction and commits them together, so the probe column of the set
  // is filled only when all of them are done.
  void Fill(std::initializer_list<std::string> aStatements);
  void FillAll(const std::vector<std::string>& aStatements);
  // The common shape of such a step: AddFields, ReConnect, then Fill (when
  // there are fill statements).
  void AddFieldsThenFill(const std::string& aTable, std::initializer_list<TFieldDef> aFields,
                         std::initializer_list<std::string> aFills);
  // Runs aCreateSQL (committed) when the table is missing.
  bool CreateTableIfMissing(const std::string& aTable, const std::string& aCreateSQL);
  // A committed statement.
  void Exec(const std::string& aSQL) { ExecSQL(aSQL, true); }
  // The first column of the first row as an integer; aDefault for no row or null.
  std::int64_t ScalarInt(const std::string& aSQL, std::int64_t aDefault);
  // The generator's value without increment; GEN_ID(name, 0).
  std::int64_t GeneratorCurrent(const std::string& aName);
  void SetGenerator(const std::string& aName, std::int64_t aValue);
  // Creates the generator with its first value when missing.
  bool CreateGeneratorStartingAt(const std::string& aName, std::int64_t aValue);
  // Case-insensitive search in a trigger's source; false when it is missing.
  bool TriggerSourceContains(const std::string& aTrigger, const std::string& aText);
  // The domain's check clause; empty when it has none or is missing.
  std::string DomainCheck(const std::string& aDomain);
  // The key generator and insert trigger were made for the table.
  bool KeyGeneratorMissing(const std::string& aTable, const std::string& aKeyField);
  // A per-client calculator table whose rows mark their client as changed.
  bool ClientTableIncomplete(const TClientTableDef& aTable);
  // Creates what is missing of the table, its key generator with the insert
  // trigger and its update trigger.
  void CreateClientTable(const TClientTableDef& aTable);
  // Ends the default transaction's uncommitted work, so a failed step
  // leaves nothing half-written for the runner's next commit.
  void RollbackDefault();
};

bool ContainsText(const std::string& aText, const std::string& aPart);  // without regard to case

}  // namespace kivu

// Declares a step class: its name, number and status text; the class
// defines RequiresUpdate and UpdateDB. Further members follow in __VA_ARGS__.
#define KIVU_UPGRADE_STEP(TClass, aNumber, aDescription, ...)                       \
  class TClass final : public ::kivu::TKIVUUpgradeStep {                             \
  public:                                                                           \
    using TKIVUUpgradeStep::TKIVUUpgradeStep;                                        \
    static const char* StaticClassName() { return #TClass; }                         \
    static std::string Description() { return aDescription; }                        \
    static int UpdateNumber() { return aNumber; }                                     \
    bool RequiresUpdate() override;                                                   \
    void UpdateDB(const ::kivu::TDBUpdateStatusMsg& aStatus) override;               \
    __VA_ARGS__                                                                       \
  }
