// The file import run in the running program: a data folder holding the
// shipped support databases, as the program's first start leaves it, and the
// program's start-up registration; a new client then takes the default risk
// profile of the default asset-allocation questionnaire, and the run's rows
// reach the client database with their persons and paychecks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "calculators/asset_allocation/store/aa_risk_profile_source.h"
#include "calculators/asset_allocation/store/asset_allocate_dm.h"
#include "data/import/import_data_module.h"
#include "db/access/db_access.h"
#include "datamodules/employer_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "settings/data_folders.h"
#include "shell/main/support_databases.h"
#include "shell/startup_registration.h"
#include "shell/main/build_data_folder.h"

namespace kivu {
namespace {

class ImportRunProgram : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "kivu_shell_main_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    ASSERT_TRUE(FHome.isValid());
    const char* old = std::getenv("XDG_DATA_HOME");
    FOldDataHome = old ? old : "";
    setenv("XDG_DATA_HOME", FHome.path().toUtf8().constData(), 1);
    // What the program's start-up puts into a new user's data folder, the
    // questionnaire database among them.
    ASSERT_TRUE(InstallShippedSupportDatabases({test::BuildDataFolder()}, GetDataFolder()).empty());
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
  }
  void TearDown() override {
    CurrentSchemaFixture::TearDown();
    FreeAssetAllocateDM();
    setenv("XDG_DATA_HOME", FOldDataHome.c_str(), 1);
  }
  QTemporaryDir FHome;
  std::string FOldDataHome;
};

TEST_F(ImportRunProgram, NewClientsTakeTheInstalledRiskProfile) {
  FDB->ExecuteSQL("insert into EmployerInfo (Employer_Id, Employer_Name) values (3, 'Acme')", true);
  TdmEmployer employers(*FDB, 4, 2);
  TSMImportSettings settings;
  settings.EmployerID = 3;
  settings.ImportedFields = {"FirstName", "LastName", "Income"};
  TdmImportKIVUData data(*FDB, employers, &settings);
  data.AgentSource = [] { return 0; };
  TImportDataTable& t = data.mdImportData();
  std::vector<Variant> row(static_cast<std::size_t>(t.FieldCount()));
  row[static_cast<std::size_t>(t.FindField("FirstName"))] = "Ann";
  row[static_cast<std::size_t>(t.FindField("LastName"))] = "Smith";
  row[static_cast<std::size_t>(t.FindField("Income"))] = 1500.0;
  t.Records().AddStored(row);
  data.LoadDataSetToDatabase(iatAlwaysAdd, ireUnassigned, false);
  ASSERT_EQ(data.ImportLog().Count(), 1);
  const std::int64_t id = data.ImportLog().Items(0).KIVUID;
  ASSERT_GT(id, 0);
  // The default questionnaire's default profile, as the store holds it.
  const std::optional<int> expected = InstalledDefaultRiskProfileID();
  ASSERT_TRUE(expected.has_value());
  const TAAQuestionnairePtr questionnaire = GetAssetAllocateDM().GetQuestionnaire(7);
  ASSERT_TRUE(questionnaire);
  ASSERT_TRUE(questionnaire->FRiskProfiles.FActive);
  EXPECT_EQ(*expected, questionnaire->FRiskProfiles.DefaultID());
  EXPECT_EQ(DefaultRiskProfileID(), expected);

  auto tx = FDB->CreateTransaction(true);
  {
    auto c = FDB->CreateCursor(tx.get(), "select ci.RiskProfile_Id, py.Income, py.Employer_Id from ClientInfo ci "
                                         "join PersonInfo pi on pi.Client_Id=ci.Client_Id "
                                         "join PaycheckInfo py on py.Person_Id=pi.Person_Id where ci.Client_Id=:Id");
    c->ParamByName("Id").SetAsInteger(id);
    c->Open();
    ASSERT_FALSE(c->Eof());
    ASSERT_FALSE(c->Fields(0).IsNull());
    EXPECT_EQ(c->Fields(0).AsInteger(), *expected);
    EXPECT_EQ(c->Fields(1).AsDouble(), 1500.0);
    EXPECT_EQ(c->Fields(2).AsInteger(), 3);
  }
  tx->Commit();
}

}  // namespace
}  // namespace kivu
