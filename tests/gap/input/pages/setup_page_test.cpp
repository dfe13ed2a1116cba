// The Setup page over a copy of a current-schema client database.
#include "gap/input/pages/setup_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "db/access/db_dataset.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "engine/retire_calcs.h"
#include "gap_core/register_gap_settings.h"
#include "gap_core/settings/pension_config.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"

namespace kivu::test {
namespace {

class SetupPageTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    FreeConfig();
    GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH) values "
         "(10, 1, 0, '1970-03-15', 62, 6)");
    Open();
  }
  void TearDown() override {
    Close();
    SetMasterDBAccess(nullptr);
    FreeConfig();
    CurrentSchemaFixture::TearDown();
  }
  void Open() {
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    Calcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    Data = std::make_unique<TdmFedPenData>(Calcs.get(), true, FDB.get());
    Data->LoadClient();
    Page = std::make_unique<TframeFedSetup>(nullptr, Calcs.get(), Data.get());
  }
  void Close() {
    Page.reset();
    Data.reset();
    Calcs.reset();
    FreeMasterDM();
  }
  // Stores the values in the client's row and loads the page again.
  void Store(const std::string& aAssignments) {
    Close();
    Exec("update PENSIONINFO set " + aAssignments + " where CLIENT_ID=1");
    Open();
    Page->LoadData();
    Page->UpdateControls();
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  TDataSetField& Column(const char* aName) { return Data->dsqPension().FieldByName(aName); }

  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<TframeFedSetup> Page;
};

TEST_F(SetupPageTest, StoredAverageTaxShowsNoModelAssignsNoTaxAndSavesTaxNeutral) {
  Store("INCOMENEEDSMETHOD_ID=2");
  EXPECT_FALSE(Page->lrbIncomeModelTaxNeutral()->isChecked());
  EXPECT_FALSE(Page->lrbIncomeModelTaxWise()->isChecked());
  Calcs->Settings().SetTaxMethod(rtmTaxWise);
  Page->AssignCalcValues();
  EXPECT_EQ(Calcs->Settings().TaxMethod(), rtmNone);
  Page->SaveData();
  EXPECT_EQ(Column("IncomeNeedsMethod_ID").AsInteger(), 0);
}

TEST_F(SetupPageTest, MarketResponsivePairsBoundThePayoutPercent) {
  Store("USEDEFAULTDISTMETHOD='T', USEDEFAULTDISTRATE='T', DEFAULTDISTMETHOD_ID=10, DEFAULTTIMEHORIZON_ID=0, "
        "DEFAULTASSETALLOC_ID=2");
  EXPECT_FALSE(Page->lliMarketResponseNote()->text().isEmpty());
  EXPECT_DOUBLE_EQ(Page->dbcurDefaultPayoutPercent()->maximum(), 9.9);

  Store("USEDEFAULTDISTMETHOD='T', USEDEFAULTDISTRATE='T', DEFAULTDISTMETHOD_ID=10, DEFAULTTIMEHORIZON_ID=2, "
        "DEFAULTASSETALLOC_ID=1, DEFAULTPAYOUTPERCENT=7.5");
  EXPECT_TRUE(Page->lliMarketResponseNote()->text().isEmpty());
  EXPECT_DOUBLE_EQ(Page->dbcurDefaultPayoutPercent()->value(), 5.8);
  EXPECT_NEAR(Column("DefaultPayoutPercent").AsFloat(), 5.8, 0.0001);
}

TEST_F(SetupPageTest, SavingWritesTheEditorsAndLeavesUnchangedColumnsAlone) {
  Store("PRERETSIDEFUNDINT=6, POSTRETSIDEFUNDINT=4, SIDEFUNDTAXDISTMODEL_ID=4, SIDEFUNDTAXDISTTIERCOUNT=3");
  Page->SaveData();
  EXPECT_EQ(Data->dsqPension().State(), TDataSetState::dsBrowse);
  Page->dbspnSideFundTaxTierInclusionCount()->setValue(2);
  Page->SaveData();
  EXPECT_EQ(Column("SideFundTaxDistTierCount").AsInteger(), 2);
  EXPECT_NEAR(Column("PreRetSideFundInt").AsFloat(), 6, 0.0001);
}

TEST_F(SetupPageTest, AnOfferedMethodIsKeptAndAMissingOneBecomesTheDefault) {
  Store("DEFAULTDISTMETHOD_ID=7");  // TSP Annuity is never offered here
  EXPECT_NE(Column("DefaultDistMethod_ID").AsInteger(), 7);
  EXPECT_GE(Page->dbicbDefaultDistMethod()->currentIndex(), 0);
  Store("DEFAULTDISTMETHOD_ID=2");
  EXPECT_EQ(Page->dbicbDefaultDistMethod()->currentData().toInt(), 2);
}

TEST_F(SetupPageTest, IncludingTheSpouseCreatesTheSpouseRowThatOutlivesTheWindow) {
  ASSERT_FALSE(GetMasterDM().HasSpouse());
  Store("SPOUSEMETHOD_ID=1");
  EXPECT_TRUE(Page->lrbSpouseInclude()->isChecked());
  EXPECT_TRUE(GetMasterDM().HasSpouse());
  Close();
  FDB = MakeAccess();
  ConnectOrFail();
  const std::string count = CellText("select count(*) from PERSONINFO where CLIENT_ID=1 and PERSON_TYPE_ID=1");
  EXPECT_EQ(count, "1");
  Open();
}

}  // namespace
}  // namespace kivu::test
