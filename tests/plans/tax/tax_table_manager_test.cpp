#include "plans/tax/tax_table_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "plans/container/builtin_resources.h"
#include "plans/container/container_errors.h"
#include "plans/tax/recording_tax_objects.h"
#include "plans/tax/tax_fixtures.h"
#include "plans/tax/tax_table_file_switch.h"
#include "shared/cmdline.h"

namespace kivu::test {
namespace {

namespace fs = std::filesystem;

std::vector<TTaxTableItem> FixtureTables() {
  std::vector<TTaxTableItem> tables;
  tables.push_back(MakeTable(88, "Federal Withholding", false, 0));
  TTaxTableItem f1040 = MakeTable(89, "Federal 1040", false, 0);
  f1040.FDefaultYearID = 2;
  AddStatus(AddYear(f1040, 1, "2025", 45700), "S", "Single", Currency(15750), 1);
  TTaxYearItem& current = AddYear(f1040, 2, "2026", 46000);
  AddStatus(current, "S", "Single", Currency(16100), 4300);
  AddStatus(current, "M", "Married", Currency(32200), 0);
  tables.push_back(f1040);
  tables.push_back(MakeTable(116, "Missouri", true, 35));
  tables.push_back(MakeTable(117, "Ohio", true, 39));
  tables.push_back(MakeTable(120, "Ohio School", true, 39));
  tables.push_back(MakeTable(121, "Ohio Hidden", true, 40, false));
  tables.push_back(MakeTable(125, "Ohio % of Federal", false, 39));
  // 117 is listed after 120 on purpose: directory order is ascending ID.
  std::swap(tables[3], tables[4]);
  return tables;
}

class TaxTableManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() / ("kivu_tax_" + std::to_string(::getpid()));
    fs::create_directories(FDir / "program");
    FFile = (FDir / "Fixture.dat").string();
    std::ofstream(FFile, std::ios::binary) << BuildTaxContainer(FixtureTables());
    FManager.SetProgramFolder((FDir / "program").string());
    FManager.SetTaxTableFile(FFile);
    FManager.SetTaxTableSource(ttsFile);
  }
  void TearDown() override { fs::remove_all(FDir); }

  fs::path FDir;
  std::string FFile;
  TTaxTableManager FManager;
};

TEST_F(TaxTableManagerTest, ListsAndLooksUpTables) {
  TNamedIDList names;
  FManager.GetTaxTableNames(true, true, names);
  EXPECT_EQ(names, (TNamedIDList{{"Missouri", 116}, {"Ohio", 117}, {"Ohio School", 120}}));
  FManager.GetTaxTableNames(false, false, names);
  EXPECT_EQ(names.size(), 7u);
  EXPECT_EQ(FManager.TaxTableSource(), ttsFile);

  EXPECT_EQ(FManager.IDFromStateId(39), 117);
  EXPECT_EQ(FManager.IDFromStateId(35), 116);
  EXPECT_EQ(FManager.IDFromStateId(77), 0);
  EXPECT_TRUE(FManager.GetStateIDValid(116));
  EXPECT_FALSE(FManager.GetStateIDValid(35));

  EXPECT_DOUBLE_EQ(FManager.GetFederalDeduction("m"), 32200);
  EXPECT_DOUBLE_EQ(FManager.GetFederalDeduction("H"), 0);
  EXPECT_DOUBLE_EQ(FManager.FederalAllowance(), 4300);
  EXPECT_EQ(FManager.TaxYear(), 2026);
  EXPECT_EQ(FManager.TaxYearStr(), "2026");
  EXPECT_DOUBLE_EQ(FManager.LastUpdated(), 46000);
}

TEST_F(TaxTableManagerTest, GetTaxTableCopiesYearsStatusesAndBrackets) {
  TTaxTableItem table = MakeTable(130, "Copy", true, 12);
  table.FDefaultYearID = 2;
  AddYear(table, 1, "2024", 45300);
  TTaxYearItem& old = AddYear(table, 2, "2023", 45000);  // default, not the newest
  AddYear(table, 3, "2025", 45600);
  old.FStatusPrompt = "  Filing status  ";
  old.FScript = "   ";
  TTaxStatusItem& single = AddStatus(old, "S", "Single", Currency(100), 1);
  single.FTaxBrackets.Add(Currency(-1), Currency(2000), 20, Currency(150));
  single.FTaxBrackets.Add(Currency(1000), Currency(0), 10, Currency(0));
  single.FTaxBrackets.Add(Currency(2000), Currency(1000), 15, Currency(100));
  TTaxStatusItem& married = AddStatus(old, "M", "Married", Currency(200), 2);
  married.FUseOtherBracket = true;
  married.FOtherBracket = "SINGLE";
  TTaxStatusItem& lost = AddStatus(old, "H", "Head", Currency(300), 3);
  lost.FUseOtherBracket = true;
  lost.FOtherBracket = "Nobody";
  lost.FTaxBrackets.Add(Currency(-1), Currency(0), 30, Currency(0));
  lost.FScript = "begin end;";
  std::ofstream(FFile, std::ios::binary | std::ios::trunc) << BuildTaxContainer({table});
  FManager.Disconnect();

  TRecTaxTable target(130);
  ASSERT_TRUE(FManager.GetTaxTable(target));
  EXPECT_EQ(target.TableName, "Copy");
  EXPECT_EQ(target.StateID, 12);
  EXPECT_EQ(target.YearList.IDs(), (std::vector<int>{2, 3, 1}));
  ASSERT_NE(target.YearList.DefaultYear(), nullptr);
  EXPECT_EQ(target.YearList.DefaultYear()->ID, 2);

  TRecTaxYear& year = *target.YearList.Items[0];
  EXPECT_EQ(year.StatusPrompt, "Filing status");
  EXPECT_EQ(year.Script, "");
  ASSERT_EQ(year.StatusList.Items.size(), 3u);
  const auto& s = year.StatusList.Items[0]->Brackets.Items;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(year.StatusList.Items[0]->ID, 0);  // the year text carries no status IDs
  EXPECT_EQ(s[0].High, Currency(1000));
  EXPECT_EQ(s[1].Low, Currency(1000));
  EXPECT_EQ(s[2].Low, Currency(2000));
  EXPECT_EQ(s[2].High, Currency(-1));
  EXPECT_EQ(s[2].BaseTax, Currency(150));
  const auto& m = year.StatusList.Items[1]->Brackets.Items;
  ASSERT_EQ(m.size(), 3u);
  EXPECT_DOUBLE_EQ(m[1].Percent, 15);
  const TRecTaxStatus& head = *year.StatusList.Items[2];
  ASSERT_EQ(head.Brackets.Items.size(), 1u);
  EXPECT_DOUBLE_EQ(head.Brackets.Items[0].Percent, 30);
  EXPECT_EQ(head.Script, "begin end;");

  TRecTaxTable unknown(999);
  EXPECT_FALSE(FManager.GetTaxTable(unknown));
  EXPECT_EQ(unknown.TableName, "unchanged");
  EXPECT_TRUE(unknown.YearList.Items.empty());
}

TEST_F(TaxTableManagerTest, FileSettingAndMissingSources) {
  FManager.Connect();
  FManager.SetTaxTableFile(FFile);
  EXPECT_TRUE(FManager.Connected());
  FManager.SetTaxTableFile("");
  EXPECT_EQ(FManager.TaxTableFile(), "TaxTables.dat");
  EXPECT_FALSE(FManager.Connected());

  // A file in the folder the program was started from is not taken on its
  // own: only the program's folder is searched.
  fs::path previous = fs::current_path();
  fs::copy_file(FFile, FDir / "TaxTables.dat");
  fs::current_path(FDir);
  FManager.SetTaxTableSource(ttsAuto);
  try {
    FManager.Connect();
    ADD_FAILURE() << "connected without a source";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to Find Tax Table Resource");
  }
  EXPECT_FALSE(FManager.Connected());
  EXPECT_EQ(FManager.TaxTableSource(), ttsAuto);
  fs::current_path(previous);

  fs::copy_file(FFile, FDir / "program" / "TaxTables.dat");
  EXPECT_EQ(FManager.TaxYear(), 2026);
  EXPECT_EQ(FManager.TaxTableSource(), ttsFile);
}

TEST_F(TaxTableManagerTest, DamagedFileRaisesTheDamageError) {
  std::string bytes = BuildTaxContainer(FixtureTables());
  std::ofstream(FFile, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 40);
  FManager.Disconnect();
  TNamedIDList names;
  EXPECT_THROW(FManager.GetTaxTableNames(false, false, names), EContainerDamaged);
  EXPECT_THROW(FManager.Reader().ReadTaxTables(), EContainerDamaged);
}

TEST_F(TaxTableManagerTest, WithoutLibraryDataOrTable89TheAnswersAreZero) {
  std::ofstream(FFile, std::ios::binary | std::ios::trunc)
      << BuildTaxContainer({MakeTable(116, "Missouri", true, 35)}, 0, 0, false);
  FManager.Disconnect();
  EXPECT_EQ(FManager.TaxYear(), 0);
  EXPECT_EQ(FManager.TaxYearStr(), "");
  EXPECT_DOUBLE_EQ(FManager.LastUpdated(), 0);
  EXPECT_DOUBLE_EQ(FManager.GetFederalDeduction("S"), 0);
  EXPECT_DOUBLE_EQ(FManager.FederalAllowance(), 0);
}

TEST_F(TaxTableManagerTest, StartupSwitchSelectsTheNamedFile) {
  TTaxTableManager& manager = GetTaxTableManager();
  SetCommandLine({"kivu"});
  ApplyTaxTableFileSwitch();
  EXPECT_EQ(manager.TaxTableSource(), ttsAuto);

  SetCommandLine({"kivu", "/TaxTableFile:" + FFile});
  ApplyTaxTableFileSwitch();
  EXPECT_EQ(manager.TaxTableSource(), ttsFile);
  TNamedIDList names;
  manager.GetTaxTableNames(true, true, names);
  EXPECT_EQ(names.size(), 3u);

  SetCommandLine({"kivu"});
  manager.SetTaxTableSource(ttsAuto);
  manager.SetTaxTableFile("");
}

TEST_F(TaxTableManagerTest, ScanReadsEveryTableAndTheLibraryData) {
  auto tables = FManager.Reader().ReadTaxTables();
  ASSERT_EQ(tables->Count(), 7);
  EXPECT_EQ((*tables)[1].FTableId, 89);
  EXPECT_EQ((*tables)[1].FYears[1].FStatuses.Count(), 2);
  ASSERT_NE(FManager.Reader().TaxData(), nullptr);
  EXPECT_EQ(FManager.Reader().TaxData()->FTaxYear, 2026);
}

}  // namespace
}  // namespace kivu::test
