// The defaults of new rows on a database at the current schema: every
// written-columns list makes a working insert, and the settings-dependent
// values follow the adviser's settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "db/access/sql_text.h"
#include "datamodules/init/gap_info_init.h"
#include "datamodules/init/income_info_init.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/init/paycheck_info_init.h"
#include "datamodules/init/person_info_init.h"
#include "db/schema/current_schema_template.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "plans/employer/employer.h"
#include "plans/employer/employer_local_taxes.h"
#include "shared/rtl/clock.h"
#include "settings/employer_setup.h"
#include "small_plan_library.h"

namespace kivu::test {
namespace {

struct TTableInit {
  const char* Table;
  const char* Keys;  // key and owner columns, set to 1 (PERSON_TYPE_ID 0)
  std::string (*Fields)();
  void (*Initialize)(TParamTarget);
};

const TTableInit kTables[] = {
    {"PERSONINFO", "PERSON_ID,CLIENT_ID,PERSON_TYPE_ID", &TPersonInfoInit::Fields, &TPersonInfoInit::Initialize},
    {"PENSIONINFO", "PENSION_ID,CLIENT_ID", &TPensionInfoInit::Fields, &TPensionInfoInit::Initialize},
    {"SAVINGSINFO", "SAVINGS_ID,CLIENT_ID", &TSavingsInfoInit::Fields, &TSavingsInfoInit::Initialize},
    {"PAYCHECKINFO", "PAYCHECK_ID,PERSON_ID", &TPaycheckInfoInit::Fields, &TPaycheckInfoInit::Initialize},
    {"KNOWNINCOMEINFO", "KNOWNINCOME_ID,CLIENT_ID", &TKnownIncomeInfoInit::Fields, &TKnownIncomeInfoInit::Initialize},
    {"PAYCHECKFEDERALINFO", "PAYCHECKFEDERAL_ID,CLIENT_ID", &TPaycheckFederalInfoInit::Fields,
     &TPaycheckFederalInfoInit::Initialize},
};

const TTableInit& TableInit(const std::string& aTable) {
  for (const TTableInit& t : kTables)
    if (aTable == t.Table) return t;
  throw std::logic_error("no table " + aTable);
}

class NewRowDefaultsTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    FSavedDefault = Default();
    FSavedEmployer = Employer();
    FSavedPlanID = Pension().DefaultPlanID();
    FSavedMethods = Pension().ActivePayoutMethods();
    Default().SetPensionConfig(&Pension());
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID) values (1)", true);
    FDB->ExecuteSQL("insert into EMPLOYERINFO (EMPLOYER_ID) values (4)", true);
  }
  void TearDown() override {
    Default() = FSavedDefault;
    Default().SetPensionConfig(nullptr);
    Employer() = FSavedEmployer;
    Pension().SetDefaultPlanID(FSavedPlanID);
    Pension().SetActivePayoutMethods(FSavedMethods);
    SetNewPaycheckEmployerServices({});
    CurrentSchemaFixture::TearDown();
  }

  static TDefaultSetup& Default() { return NewRowSettings<TDefaultSetup>(TDefaultSetup::SectionName); }
  static TEmployerSetup& Employer() { return NewRowSettings<TEmployerSetup>("Employer"); }
  static TPensionConfig& Pension() { return NewRowSettings<TPensionConfig>("PENSION_CONFIG"); }

  // A person row for the paycheck's owner, written without defaults.
  void AddOwnerPerson() {
    FDB->ExecuteSQL("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (1, 1, 1)", true);
  }

  // Inserts row 1 of aTable through a statement built from its written columns.
  void InsertThroughStatement(const TTableInit& aInit) {
    auto tx = FDB->CreateTransaction(false);
    auto ins = FDB->CreateDSQL(tx.get(), TDBAccess::BuildInsert(aInit.Table, std::string(aInit.Keys) + "," +
                                                                                  aInit.Fields()));
    aInit.Initialize(*ins);
    for (const std::string& key : sqltext::SplitFields(aInit.Keys))
      ins->ParamByName(key).SetAsInteger(key == "PERSON_TYPE_ID" ? 0 : 1);
    ins->ExecSQL();
    tx->Commit();
  }

  // Appends row 1 of aTable to a data set, which takes the defaults, and posts it.
  void InsertThroughDataSet(const TTableInit& aInit) {
    auto tx = FDB->CreateTransaction(false);
    auto ds = FDB->CreateDataset(tx.get(), aInit.Table, "");
    ds->Open();
    ds->Append();
    aInit.Initialize(*ds);
    for (const std::string& key : sqltext::SplitFields(aInit.Keys))
      ds->FieldByName(key).SetAsInteger(key == "PERSON_TYPE_ID" ? 0 : 1);
    ds->Post();
    tx->Commit();
  }

  std::string Row(const std::string& aTable, const std::string& aColumns) {
    const std::string key = sqltext::SplitFields(TableInit(aTable).Keys).front();
    auto c = FDB->CreateCursor(nullptr, "select " + aColumns + " from " + aTable + " where " + key + "=1");
    std::string text;
    c->Open();
    for (int i = 0; !c->Eof() && i < c->FieldCount(); ++i)
      text += (i ? "|" : "") + (c->Fields(i).IsNull() ? std::string("<null>") : c->Fields(i).AsString());
    c.reset();
    FDB->IBConn().DefaultTransaction().Commit();
    return text;
  }

  TDefaultSetup FSavedDefault;
  TEmployerSetup FSavedEmployer;
  int FSavedPlanID = 0;
  TRetirePayoutMethodSet FSavedMethods;
};

TEST_F(NewRowDefaultsTest, EveryWrittenColumnsListMakesAWorkingInsertOnTheCurrentSchema) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 30));
  const std::pair<const char*, size_t> counts[] = {{"PERSONINFO", 303},  {"PENSIONINFO", 83},
                                                   {"SAVINGSINFO", 75},  {"PAYCHECKINFO", 68},
                                                   {"KNOWNINCOMEINFO", 20}, {"PAYCHECKFEDERALINFO", 52}};
  for (const auto& [table, count] : counts) EXPECT_EQ(sqltext::SplitFields(TableInit(table).Fields()).size(), count);
  // The person first: the paycheck's owner.
  for (const TTableInit& t : kTables) {
    SCOPED_TRACE(t.Table);
    InsertThroughStatement(t);
    EXPECT_EQ(FDB->GetRecordCount(nullptr, t.Table, ""), 1);
  }
  EXPECT_EQ(Row("PERSONINFO", "CITIZENSHIP, COUNTRY_OF_RES, FEDTSPMODEL_ID, CSRSOFFSETDATE, PM_FINALBALANCE, "
                              "SSREDUCTIONYEAR, CALCYEARSINPLAN, ENCRYPTED, DOE, PENSIONPLAN_ID"),
            "U.S. Citizen|United States|2020|30317|100000|-1|T|F|<null>|156");
  EXPECT_EQ(Row("PAYCHECKINFO", "STSTATUS, SP_NUMCHECKS, SP_AFTERCHECK, SP_AFTERFICA, ALT_FICARATE, "
                                "ALT_MEDICARERATE, YTD_MANUAL, SEC125ITEMS"),
            "Married|3|6|T|6.2|1.45|F|<null>");
}

// One case: settings changed before the row is written, then columns read back.
struct TDefaultsCase {
  const char* Name;
  const char* Table;
  bool DataSet;
  std::function<void()> Arrange;
  const char* Columns;
  const char* Expected;
  std::function<void()> Check = {};
};

TEST_F(NewRowDefaultsTest, SettingsDependentDefaults) {
  const TRetirePayoutMethod storedUnavailable = rpmAsNeeded;
  const TDefaultsCase cases[] = {
      {"pay periods 0 read as 1", "PERSONINFO", false, [] { Default().SetPayPerYear(0); },
       "PAYPERYEAR, PAYCHECKVALUE", "1|0"},
      {"a default plan the library lacks", "PERSONINFO", false, [] { Pension().SetDefaultPlanID(987654); },
       "PENSIONPLAN_ID", "212"},
      // The raise start is kept as a day number: 2028-06-30, not rounded up to the next day by the clock's
      // time of day.
      {"raise start on a data set is a whole day", "PERSONINFO", true, [] {}, "RAISESTARTDATE, PLANYOSDATE",
       "46934|2025-06-30 00:00:00"},
      {"unavailable gap payout method", "PERSONINFO", false,
       [=] {
         Default().SetGapPayoutMethod({}, storedUnavailable);
         Pension().SetActivePayoutMethods(TRetirePayoutMethodSet{rpmInterest, rpmOnlyRMD});
       },
       "DCPAYOUTMETHOD_ID, DCROTHPAYOUTMETHOD_ID", "1|1",
       [] { EXPECT_EQ(Default().StoredGapPayoutMethod(), rpmInterest); }},
      {"savings never get the TSP annuity", "SAVINGSINFO", false,
       [] {
         Default().SetGapPayoutMethod({}, rpmTSPAnnuity);
         Pension().SetActivePayoutMethods(TRetirePayoutMethodSet{rpmTSPAnnuity, rpmOnlyRMD});
       },
       "DISTMETHOD_ID", "6"},
      {"paycheck without a default employer", "PAYCHECKINFO", false, [] { Employer().SetUseDefaultER(false); },
       "ALT_STATE_ID, DATA, EMPLOYER_ID", "0||<null>"},
      {"paycheck with the default employer", "PAYCHECKINFO", true,
       [] {
         Employer().SetUseDefaultER(true);
         Employer().SetDefaultEmployer(4);
         Employer().SetUseDefaultFICAMedicareRates(false);
         Employer().SetDefaultFICARate(4.2);
         SetNewPaycheckEmployerServices(
             {[](int aID, TEmployer& aEmployer) {
                if (aID == 4) aEmployer.SetStateTaxTableID(17);
              },
              [](const TEmployerLocalTaxes&) { return std::string("[LocalTax]\nCity=1.5\n"); }});
       },
       "EMPLOYER_ID, ALT_STATE_ID, DATA, ALT_FICARATE", "4|17|[LocalTax]\nCity=1.5\n|4.2"},
      {"default employer without an employer module", "PAYCHECKINFO", false,
       [] { Employer().SetUseDefaultER(true); }, "EMPLOYER_ID, ALT_STATE_ID, DATA", "4|0|"},
  };
  for (const TDefaultsCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    ScopedFixedClock clock(EncodeDate(2025, 6, 30) + 0.75);
    c.Arrange();
    const TTableInit& init = TableInit(c.Table);
    if (std::string(c.Table) == "PAYCHECKINFO") AddOwnerPerson();
    if (c.DataSet) {
      InsertThroughDataSet(init);
    } else {
      InsertThroughStatement(init);
    }
    EXPECT_EQ(Row(c.Table, c.Columns), c.Expected);
    if (c.Check) c.Check();
  }
}

}  // namespace
}  // namespace kivu::test
