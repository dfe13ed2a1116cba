// The adviser's retirement tax tables over RetireTaxTableInfo of a
// current-schema database.
#include "datamodules/retire_tax_tables_setup.h"

#include <gtest/gtest.h>

#include "datamodules/agent_fixture.h"
#include "engine/retire_income_dollar_model.h"
#include "model/tax/tax_table_models.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu::test {
namespace {

class RetireTaxTablesTest : public AgentFixture {
protected:
  TCustomTaxTableModel* AddTable(TCustomTaxTableModels& aList, const std::string& aName) {
    TCustomTaxTableModel* t = aList.Add();
    t->SetName(aName);
    t->SetYear(2025);
    t->AddTier(20000, 10);
    t->AddTier(-1, 22.5);
    t->TaxTableTiers().Configure();
    return t;
  }
  std::int64_t Rows() { return Count("RetireTaxTableInfo"); }
};

TEST_F(RetireTaxTablesTest, SavingTwiceInsertsOnceAndTheTablesReadBack) {
  TSetupRetireTaxTables setup;
  TCustomTaxTableModel* fed = AddTable(setup.FederalTables(), "Federal A");
  AddTable(setup.StateTables(), "State B");
  setup.SaveSettingsToDB();
  const int id = fed->ID();
  EXPECT_GT(id, 0);
  setup.SaveSettingsToDB();
  EXPECT_EQ(fed->ID(), id);
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(Text("select TableType from RetireTaxTableInfo where Tablename='State B'"), "1");

  TSetupRetireTaxTables loaded;
  loaded.LoadFromDB();
  ASSERT_EQ(loaded.FederalTables().Count(), 1);
  ASSERT_EQ(loaded.StateTables().Count(), 1);
  const TCustomTaxTableModel& t = *loaded.FederalTables()[0];
  EXPECT_EQ(t.ID(), id);
  EXPECT_EQ(t.Name(), "Federal A");
  EXPECT_EQ(t.Year(), 2025);
  ASSERT_EQ(t.TaxTableTiers().Count(), 2);
  EXPECT_EQ(t.TaxTableTiers()[0]->High(), Currency(20000));
  EXPECT_DOUBLE_EQ(t.TaxTableTiers()[1]->Percent(), 22.5);
  EXPECT_TRUE(t.TaxTableTiers()[1]->IsUnbounded());
  EXPECT_EQ(t.TaxTableTiers()[1]->BaseTax(), Currency(2000));
  EXPECT_NE(Text("select Data from RetireTaxTableInfo where Tablename='Federal A'").find("Percent=22.5"),
            std::string::npos);
}

TEST_F(RetireTaxTablesTest, OddTypesMissingSectionsAndOlderNumbersLoad) {
  Exec("insert into RetireTaxTableInfo (RetireTaxTable_Id, Tablename, TableType, Data) values (7, 'Odd', 5, "
       "'[Main]' || ascii_char(13) || ascii_char(10) || 'Year=2020' || ascii_char(13) || ascii_char(10) || "
       "'Count=1' || ascii_char(13) || ascii_char(10) || '[Tier1]' || ascii_char(13) || ascii_char(10) || "
       "'High=1500,123456' || ascii_char(13) || ascii_char(10) || 'Percent=3,5')");
  Exec("insert into RetireTaxTableInfo (RetireTaxTable_Id, Tablename, TableType, Data) values (8, 'Bare', 1, "
       "'[Other]')");
  TSetupRetireTaxTables setup;
  setup.LoadFromDB();
  ASSERT_EQ(setup.FederalTables().Count(), 1);
  const TCustomTaxTableModel& odd = *setup.FederalTables()[0];
  EXPECT_EQ(odd.Year(), 2020);
  ASSERT_EQ(odd.TaxTableTiers().Count(), 1);
  EXPECT_DOUBLE_EQ(odd.TaxTableTiers()[0]->Percent(), 3.5);
  ASSERT_EQ(setup.StateTables().Count(), 1);
  const TCustomTaxTableModel& bare = *setup.StateTables()[0];
  EXPECT_EQ(bare.Year(), YearOf(Date()));
  EXPECT_EQ(bare.TaxTableTiers().Count(), 0);
}

TEST_F(RetireTaxTablesTest, MovingDeletingAndAnotherAdvisersTable) {
  TSetupRetireTaxTables first;
  AddTable(first.FederalTables(), "Moves");
  AddTable(first.FederalTables(), "Goes");
  first.SaveSettingsToDB();
  const int moved = first.FederalTables()[0]->ID();

  // Another adviser adds a table after this one saved.
  auto other = MakeAccess();
  other->Connect();
  ASSERT_TRUE(other->Connected());
  {
    TSetupRetireTaxTables second;
    second.SetDB(other.get());
    second.LoadFromDB();
    AddTable(second.StateTables(), "Theirs");
    second.SaveSettingsToDB();
  }

  first.StateTables().Add(first.FederalTables().Extract(0));
  first.FederalTables().Delete(0);
  first.SaveSettingsToDB();
  EXPECT_EQ(first.StateTables()[0]->ID(), moved);
  EXPECT_EQ(Text("select TableType from RetireTaxTableInfo where RetireTaxTable_Id=" + std::to_string(moved)), "1");
  EXPECT_EQ(Text("select count(*) from RetireTaxTableInfo where Tablename='Goes'"), "0");
  EXPECT_EQ(Text("select count(*) from RetireTaxTableInfo where Tablename='Theirs'"), "1");
  EXPECT_EQ(Rows(), 2);

  // A table deleted elsewhere is written again, not lost.
  Exec("delete from RetireTaxTableInfo where RetireTaxTable_Id=" + std::to_string(moved));
  first.SaveSettingsToDB();
  EXPECT_EQ(Text("select Tablename from RetireTaxTableInfo where RetireTaxTable_Id=" + std::to_string(moved)),
            "Moves");
  other.reset();
}

TEST_F(RetireTaxTablesTest, AFailedSaveKeepsNewTablesNewSoTheNextSaveInsertsThem) {
  Exec("create exception E_NO_TABLE 'refused'");
  Exec("create trigger T_REFUSE for RetireTaxTableInfo before insert as begin "
       "if (new.Tablename = 'Broken') then exception E_NO_TABLE; end");
  TSetupRetireTaxTables setup;
  TCustomTaxTableModel* good = AddTable(setup.FederalTables(), "Good");
  TCustomTaxTableModel* broken = AddTable(setup.StateTables(), "Broken");
  EXPECT_ANY_THROW(setup.SaveSettingsToDB());
  EXPECT_LT(good->ID(), 0);
  EXPECT_LT(broken->ID(), 0);
  EXPECT_EQ(Rows(), 0);
  broken->SetName("Mended");
  setup.SaveSettingsToDB();
  EXPECT_GT(good->ID(), 0);
  EXPECT_GT(broken->ID(), 0);
  EXPECT_EQ(Rows(), 2);
}

TEST_F(RetireTaxTablesTest, RegisteredObjectLoadsAndSuppliesTheDollarModel) {
  Exec("insert into RetireTaxTableInfo (RetireTaxTable_Id, Tablename, TableType, Data) values (3, 'Mine', 0, "
       "'[Main]')");
  RegisterRetireTaxTablesSetup();
  TSetupRetireTaxTables* setup = GetRetireTaxTablesConfig();
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->FederalTables().Count(), 0);
  GetConfig()->LoadSettings();
  ASSERT_EQ(setup->FederalTables().Count(), 1);
  EXPECT_EQ(setup->FederalTables()[0]->Name(), "Mine");
  EXPECT_EQ(UserTaxTables().Federal, &setup->FederalTables());
  EXPECT_EQ(UserTaxTables().State, &setup->StateTables());
}

}  // namespace
}  // namespace kivu::test
