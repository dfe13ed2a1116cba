// The paycheck data module over a fixture client in a copy of a
// current-schema client database.
#include "datamodules/pay_calc_dm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "datamodules/init/new_row_settings.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/employer_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/pay_calc_data_text.h"
#include "datamodules/paycheck_services.h"
#include "db/schema/current_schema_template.h"
#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_config.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "paycheck/paycheck.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/employer/employer.h"
#include "plans/employer/employer_local_taxes.h"
#include "plans/tax/withholding_fixtures.h"
#include "settings/employer_setup.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"
#include "shared/integer_list.h"
#include "shared/rtl/exceptions.h"

namespace kivu::test {
namespace {

constexpr int kEmployerID = 501;

class PayCalcDMTest : public CurrentSchemaFixture {
protected:
  static void SetUpTestSuite() {
    RegisterTaxScriptLibraries();
    RegisterBuiltInTaxTableData();
    RegisterPaycheckServices();
  }
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, PAYCHECKVALUE) values (10, 1, 0, 2500)");
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    ASSERT_EQ(GetMasterDM().ClientID(), 1);
    Employer().SetUseDefaultER(false);
    Employer().SetDefaultEmployer(4);
  }
  void TearDown() override {
    Employer().SetUseDefaultER(false);
    Employer().SetDefaultEmployer(4);
    FreeEmployerDM();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  static TEmployerSetup& Employer() { return NewRowSettings<TEmployerSetup>("Employer"); }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  std::int64_t Count(const std::string& aTable, const std::string& aWhere = "1=1") {
    auto c = FDB->CreateCursor(nullptr, "select count(*) from " + aTable + " where " + aWhere);
    c->Open();
    const std::int64_t n = c->Fields(0).AsInteger();
    c->Close();
    return n;
  }
  std::string Column(const std::string& aSQL) {
    auto c = FDB->CreateCursor(nullptr, aSQL);
    c->Open();
    const std::string value = c->Eof() ? "<none>" : (c->Fields(0).IsNull() ? "<null>" : c->Fields(0).AsString());
    c->Close();
    return value;
  }
  std::string ClientColumn(const std::string& aColumn) {
    return Column("select " + aColumn + " from PAYCHECKINFO where PERSON_ID=10");
  }
  // An employer file of state table aStateID that prompts for one local tax.
  void AddEmployer(int aStateID, const std::vector<int>& aHidden = {}) {
    Exec("insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME) values (" + std::to_string(kEmployerID) +
         ", 'Acme Schools')");
    TEmployer e;
    GetEmployerDM().LoadEmployer(kEmployerID, e);
    e.SetStateTaxTableID(aStateID);
    TEmployerLocalTax* tax = e.LocalTaxes().Add();
    tax->SetTaxName("City Tax");
    tax->SetTaxMethod(ltmDollar);
    tax->SetPromptUser(true);
    tax->SetValue(12.5);
    GetEmployerDM().SaveEmployer(e);
    if (!aHidden.empty()) {
      TIntegerList hidden;
      for (int id : aHidden) hidden.Add(id);
      GetEmployerDM().SaveHiddenFields(kEmployerID, hidden);
    }
  }
  // A module that has loaded the client.
  std::unique_ptr<TdmPayCalc> Loaded() {
    auto dm = std::make_unique<TdmPayCalc>();
    dm->LoadClient();
    return dm;
  }
};

TEST_F(PayCalcDMTest, APersonWithoutARowGetsTheDefaultRow) {
  ASSERT_EQ(Count("PAYCHECKINFO"), 0);
  auto dm = Loaded();
  EXPECT_EQ(Count("PAYCHECKINFO", "PERSON_ID=10"), 1);
  EXPECT_EQ(Count("PAYCHECKFEDERALINFO", "CLIENT_ID=1"), 1);
  EXPECT_EQ(ClientColumn("EMPLOYER_ID"), "<null>");
  const TPaycheck& p = dm->Paycheck(csClient, pitCurrent);
  EXPECT_EQ(ClientColumn("FEDSTATUS"), "Married");
  EXPECT_EQ(ClientColumn("STSTATUS"), "Married");
  TPaycheckConfig config;
  TPaycheck married(&config);
  married.SetFedStatus("Married");
  married.SetStateTaxTableID(p.StateTaxTableID());
  married.SetStateStatus("Married");
  EXPECT_EQ(p.FedStatus(), married.FedStatus());
  EXPECT_EQ(p.StateStatus(), married.StateStatus());
  EXPECT_EQ(p.SummerPayMethod(), spmInactive);
  const TSummerPay& s = p.SummerPay();
  EXPECT_EQ(s.NumberOfChecks(), 3);
  EXPECT_EQ(s.AfterCheckNo(), 6);
  for (bool flag : {s.AddIncomeSubToSummerPay(), s.CalcAfterFICAMedicare(), s.CalcAfterFedStateTaxes(),
                    s.CalcAfterLocalTaxes(), s.CalcAfter125(), s.CalcAfterTSA(), s.CalcAfter457(),
                    s.CalcAfterPension(), s.CalcAfterAfterTax(), s.Withhold125(), s.WithholdTSA(),
                    s.WithholdPension(), s.Withhold457()})
    EXPECT_TRUE(flag);
  EXPECT_DOUBLE_EQ(p.FICARate(), Employer().UsedFICARate());
  EXPECT_DOUBLE_EQ(p.MedicareRate(), Employer().UsedMedicareRate());
  EXPECT_EQ(p.Income(), Currency(2500));  // from the person record
  EXPECT_EQ(p.Employer(), nullptr);
  // The other illustrations are copies of the current paycheck.
  EXPECT_EQ(dm->Paycheck(csClient, pitPartialYear).FedStatus(), p.FedStatus());
  EXPECT_FALSE(dm->HasSpousePaycheck());
}

TEST_F(PayCalcDMTest, TheDefaultRowCarriesTheDefaultEmployer) {
  AddEmployer(40);
  Employer().SetUseDefaultER(true);
  Employer().SetDefaultEmployer(9999);  // no such file: the lowest key is taken
  auto dm = Loaded();
  EXPECT_EQ(Employer().DefaultEmployer(), kEmployerID);
  EXPECT_EQ(ClientColumn("EMPLOYER_ID"), std::to_string(kEmployerID));
  EXPECT_EQ(ClientColumn("ALT_STATE_ID"), "40");
  TMemIniFile data;
  data.LoadFromText(ClientColumn("DATA"));
  EXPECT_DOUBLE_EQ(data.ReadFloat("LocalTax", TPaycheckLocalTaxes::KeyOf("City Tax"), 0), 12.5);
  const TPaycheck& p = dm->Paycheck(csClient, pitCurrent);
  ASSERT_NE(p.Employer(), nullptr);
  EXPECT_EQ(p.Employer()->EmployerID(), kEmployerID);
  EXPECT_EQ(p.StateTaxTableID(), 40);
}

TEST_F(PayCalcDMTest, SavingTwiceUpdatesTheSameRows) {
  auto dm = Loaded();
  dm->SaveClient();
  dm->SaveClient();
  EXPECT_EQ(Count("PAYCHECKINFO"), 1);
  EXPECT_EQ(Count("ALTPAYCHECKINFO"), 4);
  EXPECT_EQ(Count("PAYCHECKFEDERALINFO"), 1);
  const std::string id = ClientColumn("PAYCHECK_ID");
  for (int it = 0; it < kPaycheckIllustrationCount; ++it)
    EXPECT_EQ(std::to_string(dm->Paycheck(csClient, static_cast<TPaycheckIllustrationType>(it)).PaycheckID()), id);
  EXPECT_EQ(Count("ALTPAYCHECKINFO", "PAYCHECK_ID=" + id + " and SCENARIO between 1 and 4"), 4);
  EXPECT_NE(ClientColumn("CREATED_DATETIME"), "<null>");  // the update keeps the row's stamp
  dm->LoadClient();  // once loaded, a module does not load again
  EXPECT_EQ(Count("PAYCHECKINFO"), 1);
}

TEST_F(PayCalcDMTest, InputsRoundTripThroughTheDatabase) {
  {
    auto dm = Loaded();
    TPaycheck& p = dm->Paycheck(csClient, pitCurrent);
    p.SummerPay().SetCalcAfter125(false);
    p.SummerPay().SetWithhold125(true);
    p.SetFedDependentCredits(Currency(2000));
    p.SetFedOtherIncome(Currency(1500));
    p.SetAddIncome(Currency(123.4567));
    p.SetPriorYearWages(Currency(160000));
    TPaycheck& max = dm->Paycheck(csClient, pitMaximum);
    max.SetMaxTSAIncOption(pqmiccEvenInc);
    max.SetMaxTSAIncPropOption(pqmpicRoth);
    max.SetMax457IncOption(pqmiccProportional);
    max.SetMax457IncPropOption(pqmpicBoth);
    TPaycheck& proposed = dm->Paycheck(csClient, pitProposed2);
    proposed.SetFedAllow(3);
    proposed.SetMaxTSAIncOption(pqmiccRothOnly);
    dm->Federal().ScheduleA().SetCharity(Currency(750));
    dm->Federal().SetUseYTD(true);
    dm->Federal().GetYTDValues(csClient).SetCheckNo(7);
    dm->Federal().AddIncome().SetQualifiedDividends(Currency(800));
    dm->Federal().AddIncome().SetShortTermGains(Currency(-50));
    dm->Federal().SetSpouseBlind(true);
    dm->SaveClient();
  }
  EXPECT_EQ(ClientColumn("SP_AFTER125"), "F");
  EXPECT_EQ(ClientColumn("SP_WITHHOLD125"), "T");
  EXPECT_EQ(Column("select USEYTDVALUES from PAYCHECKFEDERALINFO where CLIENT_ID=1"), "T");
  EXPECT_EQ(Column("select FEDERALEXEMPTIONS from PAYCHECKFEDERALINFO where CLIENT_ID=1"), "1");

  auto dm = Loaded();
  const TPaycheck& p = dm->Paycheck(csClient, pitCurrent);
  EXPECT_FALSE(p.SummerPay().CalcAfter125());
  EXPECT_TRUE(p.SummerPay().Withhold125());
  EXPECT_EQ(p.FedDependentCredits(), Currency(2000));
  EXPECT_EQ(p.FedOtherIncome(), Currency(1500));
  EXPECT_EQ(p.AddIncome(), Currency(123.4567));
  EXPECT_EQ(p.PriorYearWages(), Currency(160000));
  EXPECT_EQ(dm->Paycheck(csClient, pitMaximum).PriorYearWages(), Currency(160000));  // every illustration
  const TPaycheck& max = dm->Paycheck(csClient, pitMaximum);
  EXPECT_EQ(max.MaxTSAIncOption(), pqmiccEvenInc);
  EXPECT_EQ(max.MaxTSAIncPropOption(), pqmpicRoth);
  EXPECT_EQ(max.Max457IncOption(), pqmiccProportional);
  EXPECT_EQ(max.Max457IncPropOption(), pqmpicBoth);
  EXPECT_EQ(dm->Paycheck(csClient, pitProposed2).FedAllow(), 3);
  EXPECT_EQ(dm->Paycheck(csClient, pitProposed2).MaxTSAIncOption(), pqmiccRothOnly);
  EXPECT_EQ(dm->Paycheck(csClient, pitProposed1).FedAllow(), p.FedAllow());
  EXPECT_EQ(dm->Federal().ScheduleA().Charity(), Currency(750));
  EXPECT_TRUE(dm->Federal().UseYTD());
  EXPECT_EQ(dm->Federal().GetYTDValues(csClient).CheckNo(), 7);
  EXPECT_EQ(dm->Federal().AddIncome().QualifiedDividends(), Currency(800));
  EXPECT_EQ(dm->Federal().AddIncome().ShortTermGains(), Currency(-50));
  EXPECT_TRUE(dm->Federal().SpouseBlind());
  EXPECT_FALSE(dm->Federal().ClientBlind());
}

TEST_F(PayCalcDMTest, ZeroOptionsAndAmountsLeaveNoKeys) {
  auto dm = Loaded();
  dm->SaveClient();
  const std::string data = ClientColumn("DATA");
  for (const char* key : {"QuickMaxOptions", "AccountIncOption", "ProportionIncOption", kW4Step3Key, kW4Step4aKey})
    EXPECT_EQ(data.find(key), std::string::npos) << key << " in " << data;
}

TEST_F(PayCalcDMTest, StoredValuesOutsideTheirRangeReadAsTheFirstValue) {
  Loaded()->SaveClient();
  Exec("update PAYCHECKINFO set SP_METHOD_ID=7, TSACONTRIBCONFIG=5, SP_METHOD=4, STATEMETHOD_ID=-2, "
       "DATA='[QuickMaxOptions]' || ascii_char(10) || 'AccountIncOption=9' where PERSON_ID=10");
  auto dm = Loaded();
  const TPaycheck& p = dm->Paycheck(csClient, pitCurrent);
  EXPECT_EQ(p.SummerPayMethod(), spmInactive);
  EXPECT_EQ(p.TSAContribConfig(), pccEmployer);
  EXPECT_EQ(p.SummerPay().Method(), spsmPercent);
  EXPECT_EQ(p.StateMethod(), smERState);
  EXPECT_EQ(dm->Paycheck(csClient, pitMaximum).MaxTSAIncOption(), pqmiccPreTax);
}

TEST_F(PayCalcDMTest, ADateOfEmploymentOfZeroIsStoredAsNull) {
  Exec("update PERSONINFO set DOE='2010-09-01' where PERSON_ID=10");
  GetMasterDM().RefreshData();
  {
    auto dm = Loaded();
    EXPECT_GT(dm->Paycheck(csClient, pitCurrent).DOE(), 0);
    dm->Paycheck(csClient, pitCurrent).SetDOE(0);
    dm->SaveClient();
    EXPECT_TRUE(GetMasterDM().dsqClient().FieldByName("DOE").IsNull());
    GetMasterDM().SaveData();
  }
  EXPECT_EQ(Column("select DOE from PERSONINFO where PERSON_ID=10"), "<null>");
  EXPECT_EQ(Loaded()->Paycheck(csClient, pitCurrent).DOE(), 0);
}

TEST_F(PayCalcDMTest, OnlyScenariosOneToFourAreRead) {
  Loaded()->SaveClient();
  const std::string id = ClientColumn("PAYCHECK_ID");
  // A database from before the scenario check was added may hold others.
  Exec("alter domain DM_PAYCHECKSCENARIO drop constraint");
  Exec("update ALTPAYCHECKINFO set FEDALLOW=4 where SCENARIO=4");
  Exec("update ALTPAYCHECKINFO set SCENARIO=5, FEDALLOW=9 where SCENARIO=3");
  auto dm = Loaded();
  EXPECT_EQ(dm->Paycheck(csClient, pitPartialYear).FedAllow(), 4);
  EXPECT_EQ(dm->Paycheck(csClient, pitWholeYear).FedAllow(), dm->Paycheck(csClient, pitCurrent).FedAllow());
  EXPECT_NE(dm->Paycheck(csClient, pitWholeYear).FedAllow(), 9);
}

TEST_F(PayCalcDMTest, AScenarioWhoseEmployerHidesThe457KeepsTheCurrentValuesOnLoad) {
  AddEmployer(40, {TERHiddenFields::k457});
  Exec("insert into PAYCHECKINFO (PAYCHECK_ID, PERSON_ID, EMPLOYER_ID, FOUR57, ALT_STATE_ID) values (70, 10, " +
       std::to_string(kEmployerID) + ", 20, 40)");
  Exec("insert into ALTPAYCHECKINFO (ALTPAYCHECK_ID, PAYCHECK_ID, SCENARIO, FOUR57, FEDALLOW) "
       "values (80, 70, 1, 50, 2)");
  auto dm = Loaded();
  TPaycheck& proposed = dm->Paycheck(csClient, pitProposed1);
  EXPECT_EQ(proposed.FedAllow(), 2);
  EXPECT_EQ(proposed.Four57Dollar(), dm->Paycheck(csClient, pitCurrent).Four57Dollar());
  proposed.SetFour57Dollar(Currency(30));
  dm->SaveClient();
  EXPECT_EQ(Column("select FOUR57 from ALTPAYCHECKINFO where PAYCHECK_ID=70 and SCENARIO=1"), "30");
  EXPECT_EQ(Count("ALTPAYCHECKINFO", "PAYCHECK_ID=70"), 4);
}

// Logging switched on into a file of the test's own for the block's life.
class TScopedLogFile {
public:
  TScopedLogFile() : FFile(MakeTempFileName("kivu_paycalc_log")), FOld(DiagLogger().LogFileName()) {
    DiagLogger().SetLogFileName(FFile);
    SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
    InitCodeSiteLogging();
  }
  ~TScopedLogFile() {
    SetCommandLine(std::vector<std::string>{"kivu"});
    InitCodeSiteLogging();
    DiagLogger().SetLogFileName(FOld);
    std::remove(FFile.c_str());
  }
  std::string Text() const {
    std::ifstream in(FFile, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

private:
  std::string FFile, FOld;
};

TEST_F(PayCalcDMTest, AMissingStateTableFallsBackAndSaysSo) {
  Exec("insert into PAYCHECKINFO (PAYCHECK_ID, PERSON_ID, EMPLOYER_ID, ALT_STATE_ID) values (70, 10, null, 9999)");
  {
    TScopedLogFile log;
    auto dm = Loaded();
    const std::string text = log.Text();
    const std::size_t first = text.find("state tax table 9999");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("state tax table 9999", first + 1), std::string::npos) << text;
    EXPECT_EQ(dm->Paycheck(csClient, pitCurrent).StateTaxTableID(), kFallbackStateTaxTableID);
    ASSERT_EQ(dm->DataInputNotes(csClient).size(), 1u);
    EXPECT_NE(dm->DataInputNotes(csClient)[0].find("9999"), std::string::npos);
    EXPECT_NE(dm->DataInputNotes(csClient)[0].find("78"), std::string::npos);
  }
  AddEmployer(40);
  Employer().SetUseDefaultER(true);
  Employer().SetDefaultEmployer(kEmployerID);
  auto dm = Loaded();
  EXPECT_EQ(dm->Paycheck(csClient, pitCurrent).StateTaxTableID(), 40);
  EXPECT_EQ(dm->DataInputNotes(csClient).size(), 1u);
  EXPECT_EQ(dm->ValidStateTaxTableID(kFallbackStateTaxTableID), kFallbackStateTaxTableID);
  EXPECT_EQ(dm->DataInputNotes(csClient).size(), 1u);  // a valid table leaves no note
}

TEST_F(PayCalcDMTest, TheProjectionFollowsTheIndexSetting) {
  TPensionConfig& config = NewRowSettings<TPensionConfig>("PENSION_CONFIG");
  const bool was = config.IndexAnnualLimits();
  config.SetIndexAnnualLimits(false);
  TdmPayCalc dm;
  EXPECT_FALSE(dm.RetireCalcs().Settings().IndexContribLimits());
  config.SetIndexAnnualLimits(true);
  dm.ConfigRetireCalcs();
  EXPECT_TRUE(dm.RetireCalcs().Settings().IndexContribLimits());
  config.SetIndexAnnualLimits(was);
}

TEST_F(PayCalcDMTest, TheSpousePaycheckComesAndGoesWithItsRows) {
  auto dm = Loaded();
  dm->SetHasSpousePaycheck(true);
  EXPECT_TRUE(GetMasterDM().HasSpouse());
  EXPECT_TRUE(dm->HasSpousePaycheck());
  EXPECT_FALSE(dm->SpouseVisible());  // no employer yet
  dm->SaveClient();
  const std::int64_t spouseID = GetMasterDM().GetPersonID(csSpouse);
  const std::string spouseRows = "PAYCHECK_ID in (select PAYCHECK_ID from PAYCHECKINFO where PERSON_ID=" +
                                 std::to_string(spouseID) + ")";
  EXPECT_EQ(Count("PAYCHECKINFO", "PERSON_ID=" + std::to_string(spouseID)), 1);
  EXPECT_EQ(Count("ALTPAYCHECKINFO", spouseRows), 4);

  // A failure inside the delete rolls both tables back and keeps the flag.
  dm->SetSaveProbe([](TClientSpouse) { throw EKIVUException("injected"); });
  EXPECT_THROW(dm->SetHasSpousePaycheck(false), EKIVUException);
  EXPECT_TRUE(dm->HasSpousePaycheck());
  EXPECT_EQ(Count("ALTPAYCHECKINFO", spouseRows), 4);
  dm->SetSaveProbe({});

  dm->SetHasSpousePaycheck(false);
  EXPECT_FALSE(dm->HasSpousePaycheck());
  EXPECT_EQ(Count("PAYCHECKINFO", "PERSON_ID=" + std::to_string(spouseID)), 0);
  EXPECT_EQ(Count("ALTPAYCHECKINFO"), 4);  // the client's only
  dm->SaveClient();
  EXPECT_EQ(Count("PAYCHECKINFO"), 1);
  EXPECT_EQ(Count("PAYCHECKFEDERALINFO"), 1);
}

TEST_F(PayCalcDMTest, TheSpouseIsVisibleOnlyWithAnEmployer) {
  AddEmployer(40);
  auto dm = Loaded();
  dm->SetHasSpousePaycheck(true);
  EXPECT_FALSE(dm->SpouseVisible());
  dm->AssignNewEmployerFile(csSpouse, kEmployerID);
  EXPECT_TRUE(dm->SpouseVisible());
  EXPECT_EQ(dm->Paycheck(csSpouse, pitProposed1).Employer(), dm->Paycheck(csSpouse, pitCurrent).Employer());
}

TEST_F(PayCalcDMTest, SettingTheSameFICAMethodKeepsTheResults) {
  auto dm = Loaded();
  for (int i = 0; i < kPaycheckCalcCount; ++i) dm->Paychecks()[static_cast<std::size_t>(i)]->SetChanged(false);
  dm->SetFICACalcMethod(dm->FICACalcMethod());
  for (const TPaycheck* p : dm->Paychecks()) EXPECT_FALSE(p->Changed());
  dm->SetFICACalcMethod(fcmAverage);
  for (const TPaycheck* p : dm->Paychecks()) EXPECT_TRUE(p->Changed());
}

TEST_F(PayCalcDMTest, TheQuickMaxPaycheckStillContributesTheMaximumAfterACopyOfTheCurrentOne) {
  auto dm = Loaded();
  ASSERT_TRUE(dm->Paycheck(csClient, pitMaximum).AlwaysMaxTSA());
  dm->Paycheck(csClient, pitCurrent).SetIncome(Currency(4000));
  dm->ResetCalcedPaychecks(csClient);
  EXPECT_TRUE(dm->Paycheck(csClient, pitMaximum).AlwaysMaxTSA());
  EXPECT_EQ(dm->Paycheck(csClient, pitMaximum).Income(), Currency(4000));
  for (TPaycheckIllustrationType it : {pitProposed1, pitProposed2, pitWholeYear, pitPartialYear})
    EXPECT_FALSE(dm->Paycheck(csClient, it).AlwaysMaxTSA()) << it;
}

TEST_F(PayCalcDMTest, AFailedSaveLeavesTheStoredRowsAsTheyWere) {
  auto dm = Loaded();
  dm->Paycheck(csClient, pitProposed1).SetFedAllow(2);
  dm->SaveClient();
  const std::string before = ClientColumn("ADDINCOME");
  dm->Paycheck(csClient, pitCurrent).SetAddIncome(Currency(999));
  dm->Paycheck(csClient, pitProposed1).SetFedAllow(5);
  dm->SetSaveProbe([](TClientSpouse) { throw EKIVUException("injected"); });
  EXPECT_THROW(dm->SaveClient(), EKIVUException);
  EXPECT_EQ(ClientColumn("ADDINCOME"), before);
  EXPECT_EQ(Column("select FEDALLOW from ALTPAYCHECKINFO where SCENARIO=1"), "2");
  EXPECT_EQ(Count("PAYCHECKINFO"), 1);
  EXPECT_EQ(Count("ALTPAYCHECKINFO"), 4);
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

TEST_F(PayCalcDMTest, EmployersAreLoadedOnceAndFallBackToTheDefault) {
  AddEmployer(40);
  TdmPayCalc dm;
  TEmployer* first = dm.GetEmployer(kEmployerID);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dm.GetEmployer(kEmployerID), first);
  EXPECT_EQ(dm.GetEmployer(777), nullptr);
  Employer().SetUseDefaultER(true);
  EXPECT_EQ(dm.GetEmployer(777), first);  // the lowest key stands in
}

TEST_F(PayCalcDMTest, ThePersonFieldsOfTheCurrentPaycheckAreWrittenWhenTheyDiffer) {
  auto dm = Loaded();
  TPaycheck& p = dm->Paycheck(csClient, pitCurrent);
  dm->SaveClient();
  EXPECT_EQ(GetMasterDM().dsqClient().State(), dsBrowse);  // nothing differed
  p.SetIncome(Currency(3100.25));
  p.SetProfitSharingClassTSA("Faculty");
  p.SetOverrideERPayPerYear(true);
  p.SetPayPerYear(26);
  dm->SaveClient();
  GetMasterDM().SaveData();
  EXPECT_EQ(Column("select PAYCHECKVALUE from PERSONINFO where PERSON_ID=10"), "3100.25");
  EXPECT_EQ(Column("select PROFITSHARINGCLASSTSA from PERSONINFO where PERSON_ID=10"), "Faculty");
  EXPECT_EQ(Column("select PAYPERYEAR from PERSONINFO where PERSON_ID=10"), "26");

  TPaycheckConfig config;
  TPaycheck primary(&config);
  dm->LoadPrimaryPaycheck(csClient, primary);
  EXPECT_EQ(primary.Income(), Currency(3100.25));
  EXPECT_EQ(primary.PayPerYear(), 26);
  EXPECT_EQ(primary.PaycheckID(), p.PaycheckID());
}

TEST_F(PayCalcDMTest, ASpouseWithoutAPersonRowHasNoPaycheckData) {
  TdmPayCalc dm;
  EXPECT_FALSE(dm.GetHasPaycheckData(csSpouse));
  EXPECT_FALSE(dm.GetPaycheckExists(csSpouse));
  EXPECT_FALSE(dm.GetHasPaycheckData(csClient));
  dm.LoadClient();
  EXPECT_TRUE(dm.GetHasPaycheckData(csClient));
  EXPECT_EQ(Count("PAYCHECKINFO"), 1);  // no spouse row
}

}  // namespace
}  // namespace kivu::test
