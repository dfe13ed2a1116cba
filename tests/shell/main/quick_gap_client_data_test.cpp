// The Quick Gap window's client data page as the user works in it: what it
// stores and what it leaves alone, the plan picker and its scrolling, the
// plan's fields by kind, custom plans changing under it, and the question
// about an old Social Security value.
#include <QComboBox>
#include <QTimer>
#include <sstream>

#include "datamodules/custom_dc_plan_values.h"
#include "datamodules/custom_pension_plans_dm.h"
#include "gap/windows/qg_client_data.h"
#include "gap/windows/ss_update_value_dlg.h"
#include "plans/plan_utilities.h"
#include "shell/main/quick_gap_session.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/layout_control.h"

namespace kivu::test {
namespace {

// The client's (and, with aSpouse, Walter's) stored rows, as a user left them.
void StorePersons(bool aSpouse, int aClientPlan = 156, int aSpousePlan = 156, const std::string& aClientSS = "") {
  TdmMaster& master = GetMasterDM();
  const std::string client = std::to_string(master.ClientID());
  master.DBAccess().ExecuteSQL(std::string("update CLIENTINFO set SPOUSENAME=") + (aSpouse ? "'Walter'" : "null") +
                                   " where CLIENT_ID=" + client,
                               true);
  master.DBAccess().ExecuteSQL(
      "update PERSONINFO set DOB='1966-03-15', PAYCHECKVALUE=6500, PAYPERYEAR=12, PENSIONPLAN_ID=" +
          std::to_string(aClientPlan) + ", ENTEREDPLANDATE='1996-09-01', SSVALUEMETHOD=2, " +
          (aClientSS.empty() ? std::string("SSFRAVALUEPRESENT=2400, SSKNOWNVALUE=0") : aClientSS) +
          " where CLIENT_ID=" + client + " and PERSON_TYPE_ID=0",
      true);
  master.DBAccess().ExecuteSQL(
      "update PERSONINFO set DOB='1968-07-04', PAYCHECKVALUE=2750, PAYPERYEAR=26, PENSIONPLAN_ID=" +
          std::to_string(aSpousePlan) +
          ", ENTEREDPLANDATE='1998-09-01', SSVALUEMETHOD=2, SSFRAVALUEPRESENT=1500, SSKNOWNVALUE=0 where CLIENT_ID=" +
          client + " and PERSON_TYPE_ID=1",
      true);
  master.RefreshData();
}

// Every row version of the client's rows: a row written since changes its version.
std::string RowVersions() {
  TdmMaster& master = GetMasterDM();
  const std::string client = std::to_string(master.ClientID());
  std::string versions;
  for (const char* table : {"CLIENTINFO", "PERSONINFO", "PENSIONINFO", "RETIREINCOMEINFO"}) {
    std::unique_ptr<TDBDataSet> rows = master.DBAccess().CreateDatasetSQL(
        nullptr, std::string("select RDB$RECORD_VERSION as V from ") + table + " where CLIENT_ID=" + client);
    rows->Open();
    versions += table;
    for (rows->First(); !rows->Eof(); rows->Next()) versions += " " + rows->FieldByName("V").AsString();
    versions += ";";
  }
  return versions;
}

double StoredPersonValue(TClientSpouse aCS, const char* aColumn) {
  TdmMaster& master = GetMasterDM();
  master.RefreshData();
  TDataSetField& field = master.GetCSDataset(aCS).FieldByName(aColumn);
  return field.IsNull() ? 0 : field.AsFloat();
}

class QuickGapClientData : public QuickGapSession {
protected:
  // Saved first, as the user answers the question about changed data.
  void CloseQuickGap(TfrmQuickGap* aQuick) {
    FMaster->SaveData(false);
    Pump();
    aQuick->close();
    Pump();
    for (int i = 0; i < 20 && FMaster->Mdi().ChildCount() > 0; ++i) Pump(1);
  }
};

TEST_F(QuickGapClientData, OpeningAndClosingWithoutAnEditWritesNothing) {
  // Walter's row is made as the user makes it, in the Gap Analysis.
  ASSERT_NE(OpenJaneAndWalter(), nullptr);
  StorePersons(true);
  const std::string before = RowVersions();

  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  EXPECT_FALSE(quick->DataChanged());
  quick->ClientData()->ShowClientSpouse(csSpouse);
  Pump();
  quick->ClientData()->ShowClientSpouse(csClient);
  Pump();
  FMaster->SaveData(false);
  Pump();
  CloseQuickGap(quick);
  EXPECT_EQ(RowVersions(), before);

  // One edit is written, and only then.
  quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  Type(*quick->ClientData()->PersonPage(csClient)->dbcurPayrollIncome(), "6600");
  EXPECT_TRUE(quick->DataChanged());
  FMaster->SaveData(false);
  Pump();
  CloseQuickGap(quick);
  EXPECT_NE(RowVersions(), before);
  EXPECT_EQ(StoredPersonValue(csClient, "PAYCHECKVALUE"), 6600);
}

TEST_F(QuickGapClientData, AfterTheFirstOpeningMadeTheGapRowTheNextWritesNothing) {
  // A client the Gap Analysis never saw: the first opening makes her gap row.
  StorePersons(false);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  CloseQuickGap(quick);
  const std::string before = RowVersions();
  for (int round = 0; round < 2; ++round) {
    quick = OpenQuickGap();
    ASSERT_NE(quick, nullptr);
    EXPECT_FALSE(quick->DataChanged());
    CloseQuickGap(quick);
    EXPECT_EQ(RowVersions(), before) << "opening " << round + 2;
  }
}

// An editor of a person's page, the text typed into it and the stored value.
struct TEntered {
  TClientSpouse CS;
  std::function<kui::ValueEdit*(TframeQGClientData&)> Editor;
  QString Text;
  const char* Column;
  double Stored;
};

TEST_F(QuickGapClientData, ValuesEnteredForClientAndSpouseAreSavedAndShownAgain) {
  ASSERT_NE(OpenJaneAndWalter(), nullptr);
  StorePersons(true);
  auto person = [](TClientSpouse aCS, auto aEditor) {
    return [aCS, aEditor](TframeQGClientData& aData) -> kui::ValueEdit* { return (aData.PersonPage(aCS)->*aEditor)(); };
  };
  auto plan = [](TClientSpouse aCS) {
    return [aCS](TframeQGClientData& aData) -> kui::ValueEdit* { return aData.PlanPage(aCS)->dbdteDB_DOE(); };
  };
  const std::vector<TEntered> entered = {
      {csClient, person(csClient, &TframeFederalPerson::dbdteDOB), "4/20/1965", "DOB", EncodeDate(1965, 4, 20)},
      {csClient, person(csClient, &TframeFederalPerson::dbcurPayrollIncome), "7100", "PAYCHECKVALUE", 7100},
      {csClient, person(csClient, &TframeFederalPerson::dbcurSSFRAValuePresent), "2550", "SSFRAVALUEPRESENT", 2550},
      {csClient, plan(csClient), "10/1/1997", "ENTEREDPLANDATE", EncodeDate(1997, 10, 1)},
      {csSpouse, person(csSpouse, &TframeFederalPerson::dbdteDOB), "8/5/1969", "DOB", EncodeDate(1969, 8, 5)},
      {csSpouse, person(csSpouse, &TframeFederalPerson::dbspnPayPerYear), "12", "PAYPERYEAR", 12},
      {csSpouse, person(csSpouse, &TframeFederalPerson::dbcurPayrollIncome), "5900", "PAYCHECKVALUE", 5900},
      {csSpouse, plan(csSpouse), "3/1/2001", "ENTEREDPLANDATE", EncodeDate(2001, 3, 1)},
  };
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  TframeQGClientData& data = *quick->ClientData();
  std::vector<QString> shown;
  for (const TEntered& e : entered) {
    data.ShowClientSpouse(e.CS);
    Pump();
    kui::ValueEdit& editor = *e.Editor(data);
    Type(editor, e.Text);
    shown.push_back(editor.text());
  }
  EXPECT_TRUE(quick->DataChanged());
  EXPECT_FALSE(data.GetDataErrors());
  FMaster->SaveData(false);
  Pump();
  CloseQuickGap(quick);
  for (const TEntered& e : entered)
    EXPECT_DOUBLE_EQ(StoredPersonValue(e.CS, e.Column), e.Stored) << e.Column << " of " << e.CS;

  // The main window started again on the same database shows them all.
  FMaster.reset();
  Pump();
  FMaster = std::make_unique<TfrmMaster>();
  FMaster->ConnectionDialog = [](std::string&, std::string&) { return false; };
  FMaster->resize(1200, 800);
  FMaster->DoShow();
  for (int i = 0; i < 50 && !FMaster->AfterShowDone(); ++i) Pump(1);
  ASSERT_TRUE(FMaster->AfterShowDone());
  quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  EXPECT_FALSE(quick->DataChanged());
  for (size_t i = 0; i < entered.size(); ++i)
    EXPECT_EQ(entered[i].Editor(*quick->ClientData())->text(), shown[i]) << entered[i].Column << " of " << entered[i].CS;
  CloseQuickGap(quick);
}

TEST_F(QuickGapClientData, ADefinedContributionPlanShowsItsOwnFields) {
  StorePersons(false);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  TframeFedBasePension& plan = *quick->ClientData()->PlanPage(csClient);
  EXPECT_TRUE(plan.Group("lgDBEditors")->isVisible());
  EXPECT_FALSE(plan.Group("lgDCEditors")->isVisible());
  EXPECT_TRUE(plan.Item("liDB_DOE")->isVisible());
  int planChanges = 0;
  auto previous = quick->ClientData()->OnRetirePlanChanged;
  quick->ClientData()->OnRetirePlanChanged = [&](TframeQGClientData* aSender) {
    ++planChanges;
    if (previous) previous(aSender);
  };
  Choose(*plan.dbicbPensionPlans(), 901);
  Pump();
  EXPECT_EQ(planChanges, 1);
  EXPECT_EQ(quick->RetireCalcs()->Persons(csClient).PlanID(), 901);
  EXPECT_FALSE(plan.Group("lgDBEditors")->isVisible());
  EXPECT_TRUE(plan.Group("lgDCEditors")->isVisible());
  EXPECT_FALSE(plan.Item("liDB_DOE")->isVisible());
  EXPECT_TRUE(quick->DataChanged());
  // And back.
  Choose(*plan.dbicbPensionPlans(), 156);
  Pump();
  EXPECT_TRUE(plan.Group("lgDBEditors")->isVisible());
  EXPECT_FALSE(plan.Group("lgDCEditors")->isVisible());
  CloseQuickGap(quick);
}

TEST_F(QuickGapClientData, PlanScrollingWalksTheVisiblePlansAndThePageFollows) {
  StorePersons(false);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  TframeQGClientData& data = *quick->ClientData();
  QComboBox& picker = *data.PlanPage(csClient)->dbicbPensionPlans();
  ASSERT_GE(picker.count(), 2);
  int planChanges = 0;
  auto previous = data.OnRetirePlanChanged;
  data.OnRetirePlanChanged = [&](TframeQGClientData* aSender) {
    ++planChanges;
    if (previous) previous(aSender);
  };
  const int start = picker.currentIndex();
  ASSERT_GE(start, 0);
  // Forward with the window's Ctrl+Alt+N, unless the plan is the last one.
  const int step = start + 1 < picker.count() ? 1 : -1;
  (step > 0 ? quick->actNextPlan() : quick->actPriorPlan())->trigger();
  Pump();
  EXPECT_EQ(picker.currentIndex(), start + step);
  EXPECT_EQ(planChanges, 1);
  const int moved = picker.currentData().toInt();
  EXPECT_EQ(data.PensionPlanID(), moved);
  EXPECT_EQ(quick->RetireCalcs()->Persons(csClient).PlanID(), moved);
  EXPECT_EQ(quick->PensionPlanID(), moved);
  // And back the other way.
  if (step > 0) data.ScrollPriorPensionPlan();
  else data.ScrollNextPensionPlan();
  Pump();
  EXPECT_EQ(picker.currentIndex(), start);
  EXPECT_EQ(planChanges, 2);
  EXPECT_EQ(quick->RetireCalcs()->Persons(csClient).PlanID(), picker.currentData().toInt());

  // Past either end nothing moves and nothing is told.
  picker.setCurrentIndex(picker.count() - 1);
  emit picker.activated(picker.count() - 1);
  Pump();
  const int afterEnd = planChanges;
  data.ScrollNextPensionPlan();
  Pump();
  EXPECT_EQ(picker.currentIndex(), picker.count() - 1);
  EXPECT_EQ(planChanges, afterEnd);
  picker.setCurrentIndex(0);
  emit picker.activated(0);
  Pump();
  const int afterStart = planChanges;
  quick->actPriorPlan()->trigger();
  Pump();
  EXPECT_EQ(picker.currentIndex(), 0);
  EXPECT_EQ(planChanges, afterStart);
  CloseQuickGap(quick);
}

TEST_F(QuickGapClientData, ThePickersHintShowsOnlyForACutName) {
  StorePersons(false);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  QComboBox& picker = *quick->ClientData()->PlanPage(csClient)->dbicbPensionPlans();
  ASSERT_GE(picker.count(), 2);
  picker.setFixedWidth(40);
  picker.setCurrentIndex(picker.currentIndex() == 0 ? 1 : 0);
  Pump();
  EXPECT_EQ(picker.toolTip(), "Retirement Plan Name|" + picker.currentText());
  picker.setFixedWidth(4000);
  picker.setCurrentIndex(picker.currentIndex() == 0 ? 1 : 0);
  Pump();
  EXPECT_TRUE(picker.toolTip().isEmpty()) << picker.toolTip().toStdString();
  // Made narrower or wider with the same plan, the hint follows.
  picker.setFixedWidth(40);
  Pump();
  EXPECT_EQ(picker.toolTip(), "Retirement Plan Name|" + picker.currentText());
  picker.setFixedWidth(4000);
  Pump();
  EXPECT_TRUE(picker.toolTip().isEmpty()) << picker.toolTip().toStdString();
  CloseQuickGap(quick);
}

TEST_F(QuickGapClientData, ChangedCustomPlansLeaveALibraryPlanAlone) {
  // A person on a library plan keeps it and nothing is reported.
  StorePersons(false, 156);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  bool changed = true;
  quick->ClientData()->ResetCustomPlan(changed);
  EXPECT_FALSE(changed);
  quick->CustomPlansChanged();
  Pump();
  EXPECT_FALSE(quick->DataChanged());
  EXPECT_EQ(quick->RetireCalcs()->Persons(csClient).PlanID(), 156);
  CloseQuickGap(quick);
}

TEST_F(QuickGapClientData, AChangedCustomPlanIsReadAgain) {
  std::istringstream text(CustomDCPlanText({}));
  const int custom = GetCustomPensionPlansModule().CreatePlan("Quick Gap Custom Plan", true, text);
  ASSERT_TRUE(IsCustomPlanID(custom)) << custom;
  GetMasterDM().UpdatePensionPlanList();
  StorePersons(false, custom);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  ASSERT_EQ(quick->RetireCalcs()->Persons(csClient).PlanID(), custom);
  EXPECT_FALSE(quick->DataChanged());
  bool changed = false;
  quick->ClientData()->ResetCustomPlan(changed);
  EXPECT_TRUE(changed) << "a person on a custom plan";
  Pump();

  // What the main window does once the custom plans editor saved a change.
  quick->ClearDataChangeFlag();
  GetMasterDM().UpdatePensionPlanList();
  quick->CustomPlansChanged();
  Pump();
  EXPECT_TRUE(quick->DataChanged());
  EXPECT_EQ(quick->RetireCalcs()->Persons(csClient).PlanID(), custom);
  EXPECT_EQ(quick->ClientData()->PensionPlanID(), custom);
  CloseQuickGap(quick);
  GetCustomPensionPlansModule().DeletePlan(custom);
  GetMasterDM().UpdatePensionPlanList();
}

// Answers the Social Security question once the window's check puts it up.
class TSSAnswer {
public:
  explicit TSSAnswer(std::function<void(TfrmSSUpdateValue&)> aAnswer) : FAnswer(std::move(aAnswer)) {
    FPoll.setInterval(20);
    QObject::connect(&FPoll, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::allWidgets())
        if (auto* dialog = qobject_cast<TfrmSSUpdateValue*>(w); dialog && dialog->isVisible()) {
          FPoll.stop();
          ++FAsked;
          FAnswer(*dialog);
          return;
        }
    });
    FPoll.start();
  }
  int Asked() const { return FAsked; }

private:
  std::function<void(TfrmSSUpdateValue&)> FAnswer;
  QTimer FPoll;
  int FAsked = 0;
};

// Its own data folder: a stored old value would put the question to every window.
class QuickGapSocialSecurity : public QuickGapClientData {
protected:
  // Jane with an old monthly value of 1800 and no value at full retirement age.
  TfrmQuickGap* OpenWithOldValue(TSSAnswer& aAnswer) {
    StorePersons(false, 156, 156, "SSFRAVALUEPRESENT=0, SSKNOWNVALUE=1800");
    TfrmQuickGap* quick = OpenQuickGap();
    if (!quick) return nullptr;
    EXPECT_TRUE(quick->ClientData()->CanSSValueBeUpdated());
    // The window asks once, 1500 ms after it opened.
    for (int i = 0; i < 400 && aAnswer.Asked() == 0; ++i) {
      QTest::qWait(10);
      Pump(1);
    }
    Pump();
    EXPECT_EQ(aAnswer.Asked(), 1);
    EXPECT_FALSE(quick->tmrCheckSocialSecurity()->Enabled());
    return quick;
  }
};

TEST_F(QuickGapSocialSecurity, UpdatingTakesTheOldValueAsTheValueAtFullRetirementAge) {
  TSSAnswer answer([](TfrmSSUpdateValue& aDialog) {
    aDialog.lrbUpdateNewValue()->click();
    aDialog.btnOK()->click();
  });
  TfrmQuickGap* quick = OpenWithOldValue(answer);
  ASSERT_NE(quick, nullptr);
  TframeFederalPerson& person = *quick->ClientData()->PersonPage(csClient);
  EXPECT_EQ(person.dbcurSSFRAValuePresent()->Value().value_or(Currency(0)).ToDouble(), 1800);
  EXPECT_EQ(person.OldSSMonthlyValue(), 0);
  EXPECT_FALSE(quick->ClientData()->CanSSValueBeUpdated());
  EXPECT_TRUE(quick->DataChanged());
  FMaster->SaveData(false);
  Pump();
  CloseQuickGap(quick);
  EXPECT_EQ(StoredPersonValue(csClient, "SSFRAVALUEPRESENT"), 1800);
  EXPECT_EQ(StoredPersonValue(csClient, "SSKNOWNVALUE"), 0);
}

TEST_F(QuickGapSocialSecurity, ClearingDropsTheOldValueOnly) {
  TSSAnswer answer([](TfrmSSUpdateValue& aDialog) {
    aDialog.lrbClearOldValueDoNotUpdate()->click();
    aDialog.btnOK()->click();
  });
  TfrmQuickGap* quick = OpenWithOldValue(answer);
  ASSERT_NE(quick, nullptr);
  TframeFederalPerson& person = *quick->ClientData()->PersonPage(csClient);
  EXPECT_EQ(person.OldSSMonthlyValue(), 0);
  EXPECT_EQ(person.dbcurSSFRAValuePresent()->Value().value_or(Currency(0)).ToDouble(), 0);
  EXPECT_FALSE(quick->ClientData()->CanSSValueBeUpdated());
  FMaster->SaveData(false);
  Pump();
  CloseQuickGap(quick);
  EXPECT_EQ(StoredPersonValue(csClient, "SSFRAVALUEPRESENT"), 0);
  EXPECT_EQ(StoredPersonValue(csClient, "SSKNOWNVALUE"), 0);
}

}  // namespace
}  // namespace kivu::test
