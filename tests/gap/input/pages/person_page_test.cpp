// The client and spouse pages over a copy of a current-schema client database.
#include "gap/input/pages/person_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "ui/framework/editors.h"

#include "db/access/db_dataset.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_settings.h"
#include "datamodules/ss_stored_scenarios.h"
#include "db/schema/current_schema_template.h"
#include "engine/retire_calcs.h"
#include "gap_core/register_gap_settings.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

class PersonPageTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    RegisterSocialSecuritySettings();
    FreeConfig();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, PAYPERYEAR, "
         "PAYCHECKVALUE, LIFEEXPECTMETHOD) values (10, 1, 0, '1965-03-15', 65, 3, 26, 2500, 0)");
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
    Calcs->SetHasSpouse(GetMasterDM().HasSpouse());
    Data = std::make_unique<TdmFedPenData>(Calcs.get(), true, FDB.get());
    Data->LoadClient();
    Client = std::make_unique<TframeFedClient>(nullptr, Calcs.get(), Data.get());
    Spouse = std::make_unique<TframeFedSpouse>(nullptr, Calcs.get(), Data.get());
  }
  void Close() {
    Spouse.reset();
    Client.reset();
    Data.reset();
    Calcs.reset();
    FreeSocialSecDataDM();
    FreeMasterDM();
  }
  // Stores the values in the client's person row and loads the page as the
  // window does: load, assign, then the page's own update.
  void Store(const std::string& aAssignments, int aPersonType = 0) {
    Close();
    Exec("update PERSONINFO set " + aAssignments + " where CLIENT_ID=1 and PERSON_TYPE_ID=" +
         std::to_string(aPersonType));
    Open();
    for (TframeFederalPerson* page : {static_cast<TframeFederalPerson*>(Client.get()), static_cast<TframeFederalPerson*>(Spouse.get())}) {
      page->LoadData();
      page->AssignCalcValues();
    }
    Client->UpdateControls();
  }
  void AddSpouse() {
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, PAYPERYEAR, "
         "PAYCHECKVALUE) values (11, 1, 1, '1967-07-01', 65, 6, 12, 4000)");
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  TDataSetField& Column(const char* aName, TClientSpouse aCS = csClient) {
    return GetMasterDM().GetCSDataset(aCS).FieldByName(aName);
  }
  std::vector<std::string> Errors(const TframeFederalPerson& aPage) {
    std::vector<std::string> texts;
    for (int i = 0; i < aPage.ErrorMsgs().Count(); ++i) texts.push_back(aPage.ErrorMsgs().Items(i)->Description());
    return texts;
  }
  bool HasError(const TframeFederalPerson& aPage, const std::string& aStart) {
    for (const std::string& e : Errors(aPage))
      if (e.rfind(aStart, 0) == 0) return true;
    return false;
  }
  TSocialSecurityAct& SSAct(TClientSpouse aCS) {
    return dynamic_cast<TRetirePerson&>(Calcs->Persons(aCS)).SocialSecurity();
  }
  static bool Shown(const QWidget* aWidget, const QWidget* aPage) { return aWidget->isVisibleTo(aPage); }

  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<TframeFedClient> Client;
  std::unique_ptr<TframeFedSpouse> Spouse;
};

TEST_F(PersonPageTest, RaiseCheckNumberFollowsThePayPerYear) {
  Store("PAYPERYEAR=12, RAISES=3, RAISECHECKNO=13");
  EXPECT_EQ(Column("RaiseCheckNo").AsInteger(), 6);
  EXPECT_TRUE(Shown(Client->dbicbRaiseMonth(), Client.get()));
  EXPECT_FALSE(Shown(Client->dbspnRaiseCheckNo(), Client.get()));
  EXPECT_EQ(Client->lblPayrollIncome()->text(), "Current Monthly Gross Income");
  EXPECT_EQ(Calcs->Client().RaiseCheckNo(), 6);

  Store("PAYPERYEAR=26, RAISES=3, RAISECHECKNO=30");
  EXPECT_EQ(Column("RaiseCheckNo").AsInteger(), 1);
  EXPECT_FALSE(Shown(Client->dbicbRaiseMonth(), Client.get()));
  EXPECT_TRUE(Shown(Client->dbspnRaiseCheckNo(), Client.get()));
  EXPECT_EQ(Client->lblPayrollIncome()->text(), "Gross Income per Pay Period");

  Store("PAYPERYEAR=26, RAISES=0, RAISECHECKNO=4");  // no raises: neither shows
  EXPECT_FALSE(Shown(Client->dbicbRaiseMonth(), Client.get()));
  EXPECT_FALSE(Shown(Client->dbspnRaiseCheckNo(), Client.get()));
  EXPECT_FALSE(Shown(Client->dbicbRaiseMethod(), Client.get()));
}

TEST_F(PersonPageTest, AFractionalPercentOfCalculatedValueLoadsAsTheWholePercent) {
  Store("SSPERCENT=87.6, SSSTARTMETHOD=1, SSVALUEMETHOD=0");
  EXPECT_DOUBLE_EQ(Column("SSPERCENT").AsFloat(), 87);
  EXPECT_DOUBLE_EQ(SSAct(csClient).PercentOfCalcValue(), 87);
}

TEST_F(PersonPageTest, ABirthDateBefore1920IsAnErrorAndAssignedAsTheEarliestDate) {
  ScopedFixedClock clock(EncodeDate(2026, 3, 1));  // the earliest date is 1920-01-01 in 2026
  Store("DOB='1915-06-01'");
  Client->ClearDataErrors();
  EXPECT_TRUE(HasError(*Client, "Date of birth is out of range (must be between "));
  EXPECT_EQ(Calcs->Client().DOB(), EncodeDate(1920, 1, 1));
}

TEST_F(PersonPageTest, TheLatestBirthDateFollowsTheClock) {
  ScopedFixedClock clock(EncodeDate(2030, 6, 15));
  Store("DOB='2012-05-01', RETIREAGE=60");
  Client->ClearDataErrors();
  EXPECT_FALSE(HasError(*Client, "Date of birth")) << ::testing::PrintToString(Errors(*Client));
  Store("DOB='2014-01-01', RETIREAGE=60");
  Client->ClearDataErrors();
  EXPECT_TRUE(HasError(*Client, "Date of birth is out of range (must be between "));
}

TEST_F(PersonPageTest, ALifeExpectancyAgeAtTheRetirementAgeIsAnError) {
  Store("LIFEEXPECTMETHOD=2, LIFEEXPECTAGE=65, RETIREAGE=65");
  Client->ClearDataErrors();
  EXPECT_TRUE(HasError(*Client, "Life expectancy age must be greater than the retirement age."));
  Store("LIFEEXPECTMETHOD=2, LIFEEXPECTAGE=90, RETIREAGE=65");
  Client->ClearDataErrors();
  EXPECT_FALSE(HasError(*Client, "Life expectancy age"));
}

TEST_F(PersonPageTest, AnEmptyReductionYearFallsInRetirement) {
  const std::string reduce = "LIFEEXPECTMETHOD=2, LIFEEXPECTAGE=90, SSSTARTMETHOD=1, SSRETIREREDUCEACTIVE_ID=1, ";
  Store(reduce + "DOB='1965-03-15', RETIREAGE=65, SSREDUCTIONYEAR=null");  // retires 2030, lives to 2055
  EXPECT_EQ(Calcs->Client().RetireYear(), 2030);
  EXPECT_EQ(Column("SSReductionYear").AsInteger(), 2035);
  EXPECT_FALSE(Shown(Client->lliSSWarningReduceMsg(), Client.get()));
  EXPECT_TRUE(SSAct(csClient).ReduceInRetirement());
  EXPECT_EQ(SSAct(csClient).ReduceYear(), 2035);

  Store(reduce + "DOB='1975-03-15', RETIREAGE=65, SSREDUCTIONYEAR=null");  // retires 2040
  EXPECT_EQ(Column("SSReductionYear").AsInteger(), 2045);

  Store(reduce + "DOB='1965-03-15', RETIREAGE=65, SSREDUCTIONYEAR=2030");
  EXPECT_TRUE(Shown(Client->lliSSWarningReduceMsg(), Client.get()));
  EXPECT_EQ(Client->lliSSWarningReduceMsg()->text().toStdString(),
            "The \"Reduction Year\" does not occur during retirement (must be tween 2031 and 2055).");
}

TEST_F(PersonPageTest, StartMethodFourWithoutAStoredScenarioBecomesOneAndCountsAsChanged) {
  Store("SSSTARTMETHOD=4");
  EXPECT_EQ(Client->dbicbSSStartMethod()->findData(4), -1);
  EXPECT_EQ(Client->dbicbSSStartMethod()->count(), 4);
  EXPECT_EQ(Column("SSStartMethod").AsInteger(), 1);
  EXPECT_TRUE(Client->DataChanged());
  EXPECT_EQ(SSAct(csClient).StartMethod(), sssmRetireAge);
  // Only "None" is listed, and the chosen scenario is none (no key, as the
  // new row has it, reads as none and is left as it is).
  EXPECT_EQ(Client->dbicbSocialSecurityModels()->count(), 1);
  EXPECT_LE(Column("SSModelID").AsInteger(), 0);
}

TEST_F(PersonPageTest, TheSpousePageIsAvailableOnlyWithASpouse) {
  EXPECT_FALSE(TframeFedSpouse::ClassPageAvailable(nullptr));
  Open();
  EXPECT_FALSE(TframeFedSpouse::Class().ClassPageAvailable(Calcs.get()));
  EXPECT_TRUE(TframeFedClient::Class().ClassPageAvailable(Calcs.get()));
  EXPECT_EQ(TframeFedClient::Class().ClassCS(), csClient);
  EXPECT_EQ(TframeFedSpouse::Class().ClassCS(), csSpouse);
  Calcs->Spouse().SetDOB(EncodeDate(1990, 1, 1));
  Spouse->AssignCalcValues();  // not available: nothing reaches the spouse
  EXPECT_EQ(Calcs->Spouse().DOB(), EncodeDate(1990, 1, 1));
}

TEST_F(PersonPageTest, TheSpousePageHidesSocialSecurityWhileTheClientClaimsThroughAScenario) {
  AddSpouse();
  Store("SSSTARTMETHOD=2", 1);
  ASSERT_TRUE(Calcs->HasSpouse());
  EXPECT_EQ(SSAct(csSpouse).StartMethod(), sssmNoPenalty);
  EXPECT_EQ(Calcs->Client().SpousesDOB(), EncodeDate(1967, 7, 1));
  Spouse->UpdateControls();
  EXPECT_TRUE(Shown(Spouse->grpSocialSecurity(), Spouse.get()));

  SSAct(csClient).SetStartMethod(sssmScenario);
  SSAct(csSpouse).SetStartMethod(sssmNone);
  Spouse->UpdateControls();
  EXPECT_FALSE(Shown(Spouse->grpSocialSecurity(), Spouse.get()));
  Spouse->AssignCalcValues();
  EXPECT_EQ(SSAct(csSpouse).StartMethod(), sssmNone);  // nothing assigned to the spouse's account
  // The spouse's list never offers the claiming scenarios.
  EXPECT_EQ(Spouse->dbicbSSStartMethod()->findData(4), -1);
}

TEST_F(PersonPageTest, ThePreviousValueFillsAnEmptyFullRetirementAgeValue) {
  struct Case {
    const char* Columns;
    bool CanUpdate;
    const char* Filled;
  };
  const Case cases[] = {
      {"SSKNOWNVALUE=1234.5, SSVALUEMETHOD=1, SSFRAVALUEFRA=0", true, "SSFRAValueFRA"},
      {"SSKNOWNVALUE=1234.5, SSVALUEMETHOD=2, SSFRAVALUEPRESENT=0", true, "SSFRAValuePresent"},
      {"SSKNOWNVALUE=1234.5, SSVALUEMETHOD=1, SSFRAVALUEFRA=900", false, nullptr},
      {"SSKNOWNVALUE=0, SSVALUEMETHOD=1, SSFRAVALUEFRA=0", false, nullptr},
      {"SSKNOWNVALUE=1234.5, SSVALUEMETHOD=0", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Columns);
    Store(std::string("SSSTARTMETHOD=1, ") + c.Columns);
    EXPECT_EQ(Client->CanSSValueBeUpdated(), c.CanUpdate);
    Client->ClearDataChangedFlag();
    Client->UpdateSSValues();
    EXPECT_DOUBLE_EQ(Client->OldSSMonthlyValue(), 0);
    if (c.Filled) {
      EXPECT_NEAR(Column(c.Filled).AsFloat(), 1234.5, 0.0001);
      EXPECT_TRUE(Client->DataChanged());
      EXPECT_NEAR(SSAct(csClient).ManualValue().ToDouble(), 1234.5, 0.0001);
    }
    Client->SaveData();
    EXPECT_DOUBLE_EQ(Column("SSKnownValue").AsFloat(), 0);
  }
  Store("SSKNOWNVALUE=1234.5, SSVALUEMETHOD=1, SSFRAVALUEFRA=0");
  Client->ClearOldSSValue();
  EXPECT_FALSE(Client->CanSSValueBeUpdated());
  EXPECT_NEAR(Column("SSFRAValueFRA").AsFloat(), 0, 0.0001);
}

TEST_F(PersonPageTest, SavingKeepsTheLifeExpectancyChoiceAndTheReductionItem) {
  Store("LIFEEXPECTMETHOD=7, SSSTARTMETHOD=1, SSRETIREREDUCEACTIVE_ID=0");  // out of range: the first button
  EXPECT_EQ(Calcs->Client().RetireLifeExpectMethod(), lemIRSTables);
  Client->lcbSSReduceInRetirement()->setChecked(true);
  Client->SaveData();
  EXPECT_EQ(Column("LifeExpectMethod").AsInteger(), 0);
  EXPECT_EQ(Column("SSRetireReduceActive_ID").AsInteger(), 1);
}

TEST_F(PersonPageTest, AStoredSurvivorClaimOfTheSpouseFollowsTheClientsLifeExpectancy) {
  AddSpouse();
  {
    // The spouse's stored survivor claim, dated as it was when it was saved.
    TSocialSecurityData data;
    data.FIncludeSpouse = true;
    TSSScenarios list;
    auto scenario = std::make_unique<TSSScenario>(&data, 0, 0);
    scenario->SetID(5);
    scenario->Client().AddAction(NewStoredSSAction(ssaFile, EncodeDate(2032, 4, 1), 2000));
    scenario->Spouse().AddAction(NewStoredSSAction(ssaSurvivor, EncodeDate(2061, 1, 1), 2000));
    list.Add(std::move(scenario));
    auto tx = FDB->CreateTransaction(false);
    {
      auto s = FDB->CreateDSQL(tx.get(), "insert into SOCIALSECURITYINFO (SOCIALSECURITY_ID, CLIENT_ID, INCLUDESPOUSE, "
                                         "CLIENTLIFEEXPECTAGE, SPOUSELIFEEXPECTAGE, STORAGE) values (500, 1, 'T', 95, 95, :S)");
      s->ParamByName("S").SetAsString(WriteSSStorage(&list, true, {}));
      s->Execute();
    }
    tx->Commit();
  }
  Store("SSSTARTMETHOD=4, SSMODELID=5, LIFEEXPECTMETHOD=2, LIFEEXPECTAGE=85");
  auto survivorDate = [&]() -> TDateTime {
    const TSSScenarios& stored = Client->SSScenarios();
    if (stored.Count() != 1 || stored[0]->Spouse().Actions().Count() != 1) return 0;
    return stored[0]->Spouse().Actions().First()->Date();
  };
  // Born 15 March 1965, the client's projection reaches 85 at the end of
  // March 2050: a day later is 1 April, a month on 1 May, when the survivor
  // claim starts.
  EXPECT_EQ(Client->dbicbSocialSecurityModels()->findData(5), 1);
  EXPECT_EQ(Calcs->Client().RetireLifeExpectDate(), EncodeDate(2050, 3, 31));
  EXPECT_EQ(survivorDate(), EncodeDate(2050, 5, 1));

  Client->dbcurLifeExpectAge()->SetValue(Currency(90));
  emit Client->dbcurLifeExpectAge()->exited();
  EXPECT_EQ(Column("LifeExpectAge").AsFloat(), 90);
  EXPECT_EQ(survivorDate(), EncodeDate(2055, 5, 1));
}

}  // namespace
}  // namespace kivu::test
