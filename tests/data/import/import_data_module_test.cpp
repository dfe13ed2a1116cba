// The import data module on a current-schema embedded database: the
// local-tax fields of stored employer files, their pay periods in a load.
#include "data/import/import_data_module.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/import/import_loader.h"
#include "datamodules/employer_dm.h"
#include "db/schema/current_schema_template.h"
#include "plans/employer/employer.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/employer/employer_local_taxes.h"
#include "plans/tax/withholding_fixtures.h"

namespace kivu {
namespace {

class ImportDataModuleTest : public test::CurrentSchemaFixture {
protected:
  static void SetUpTestSuite() {
    test::RegisterTaxScriptLibraries();
    RegisterBuiltInTaxTableData();
  }
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FEmployers = std::make_unique<TdmEmployer>(*FDB, 4, 2);
  }
  void AddEmployer(int aID, int aPayPerYear, const std::vector<std::string>& aTaxes) {
    FDB->ExecuteSQL("insert into EmployerInfo (Employer_Id, Employer_Name) values (" + std::to_string(aID) + ", 'E" +
                        std::to_string(aID) + "')",
                    true);
    TEmployer employer;
    FEmployers->LoadEmployer(aID, employer);
    employer.SetPayPerYear(aPayPerYear);
    for (const std::string& name : aTaxes) {
      TEmployerLocalTax* tax = employer.LocalTaxes().Add();
      tax->SetTaxName(name);
      tax->SetTaxMethod(ltmDollar);
      tax->SetPromptUser(true);
    }
    FEmployers->SaveEmployer(employer);
  }
  std::unique_ptr<TdmEmployer> FEmployers;
};

TEST_F(ImportDataModuleTest, StoredEmployersDecideTheLocalTaxFieldsAndThePayPeriods) {
  AddEmployer(5, 26, {"City", "School", "County"});
  AddEmployer(6, 24, {"City", "School"});
  TdmImportKIVUData data(*FDB, *FEmployers);
  data.UpdateLocalTaxFields(5);
  EXPECT_TRUE(data.IsLocalTaxField("County [Local Tax]"));
  data.UpdateLocalTaxFields(6);
  EXPECT_FALSE(data.IsLocalTaxField("County [Local Tax]"));
  EXPECT_TRUE(data.IsLocalTaxField("School [Local Tax]"));
  data.UpdateLocalTaxFields(-1);
  EXPECT_EQ(data.mdImportData().LocalTaxFieldCount(), 0);
  EXPECT_EQ(data.GetERPayPerYear(5), 26);
  EXPECT_EQ(data.GetERPayPerYear(99), 0);
  EXPECT_EQ(data.GetDefaultFieldValue("Act #1 Name"), Variant("Account #1"));

  const std::string file = FFolder->Path() + "/pay.txt";
  std::ofstream(file, std::ios::binary) << "Ann,2600\r\n";
  TSMImportSettings settings;
  settings.FileType = teText;
  settings.FileName = file;
  settings.EmployerID = 5;
  settings.TextFileSettings().FieldDelimiter = ',';
  settings.FieldConfigs().Add("Field 1", "FirstName");
  settings.FieldConfigs().Add("Field 2", "Income");
  settings.DataConversion().IncomeConvertMethod = icmPayPerYear;
  TImportFileLoader loader(settings, data.mdImportData(), [&](int aID) { return data.GetERPayPerYear(aID); });
  std::string error;
  ASSERT_TRUE(loader.LoadImportData(error)) << error;
  EXPECT_EQ(data.mdImportData().Records().Value(0, data.mdImportData().FindField("Income")), Variant(100.0));
}

}  // namespace
}  // namespace kivu
