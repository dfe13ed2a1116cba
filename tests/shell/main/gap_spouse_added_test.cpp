// A spouse added in the Gap Analysis window itself: the client had none,
// the adviser includes the spouse on "Setup" and types the spouse's birth
// date and pay on the spouse's page. Those values reach the spouse's
// stored row and the projection, and are there again when the window is
// opened anew, however the adviser saves.
#include "shell/main/gap_window_session.h"

#include <QDir>
#include <QRadioButton>

#include "gap/input/pages/setup_page.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapSpouseAdded : public GapWindowSession {
protected:
  // Each case starts from a working client in the library's defined-benefit
  // plan 156 (so the pages after the client's are open) without a spouse.
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    TdmMaster& master = GetMasterDM();
    master.DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1966-03-15', PAYCHECKVALUE=6500, PAYPERYEAR=12, PENSIONPLAN_ID=156, "
        "ENTEREDPLANDATE='1996-09-01' where CLIENT_ID=" + std::to_string(master.ClientID()) +
            " and PERSON_TYPE_ID=0",
        true);
    master.SetShowSpouseDeleteWarningMsg(false);
    master.SetHasSpouse(false);
    master.DBAccess().ExecuteSQL(
        "update PENSIONINFO set SPOUSEMETHOD_ID=0 where CLIENT_ID=" + std::to_string(master.ClientID()), true);
    master.SetShowSpouseDeleteWarningMsg(true);
    master.RefreshData();
    ASSERT_FALSE(master.HasSpouse());
  }

  // "Include Spouse Retirement Values" clicked on the Setup page.
  void IncludeSpouse(TfrmGapAnalysis& aGap) {
    TframeFedSetup* setup = ShowPage<TframeFedSetup>(aGap);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->lrbSpouseExclude()->isChecked());
    setup->lrbSpouseInclude()->click();
    Pump();
    ASSERT_TRUE(setup->lrbSpouseInclude()->isChecked());
  }

  // The spouse's birth date and pay typed on the spouse's page.
  void TypeSpouse(TfrmGapAnalysis& aGap) {
    TframeFedSpouse* spouse = ShowPage<TframeFedSpouse>(aGap);
    ASSERT_NE(spouse, nullptr) << "no spouse page after including the spouse";
    Type(*spouse->dbdteDOB(), "7/4/1968");
    Type(*spouse->dbspnPayPerYear(), "26");
    Type(*spouse->dbcurPayrollIncome(), "2750");
    EXPECT_EQ(spouse->dbdteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1968, 7, 4)));
  }

  // The spouse's row as the database holds it, not the data set's copy.
  static void ExpectStoredSpouse() {
    TdmMaster& master = GetMasterDM();
    auto tx = master.DBAccess().CreateTransaction(false);
    auto c = master.DBAccess().CreateCursor(
        tx.get(), "select DOB, PAYPERYEAR, PAYCHECKVALUE from PERSONINFO where CLIENT_ID=:c and PERSON_TYPE_ID=1");
    c->ParamByName("c").SetAsInteger(master.ClientID());
    c->Open();
    ASSERT_FALSE(c->Eof()) << "no spouse row";
    EXPECT_EQ(c->Fields(0).AsDateTime(), EncodeDate(1968, 7, 4));
    EXPECT_EQ(c->Fields(1).AsInteger(), 26);
    EXPECT_DOUBLE_EQ(c->Fields(2).AsFloat(), 2750);
    tx->Commit();
    // The client row's copy of the spouse's birth date follows it.
    EXPECT_EQ(master.SpouseDOB(), EncodeDate(1968, 7, 4));
  }

  static void ExpectProjectedSpouse(TfrmGapAnalysis& aGap) {
    TRetireCalcs& calcs = *aGap.RetireCalcs();
    ASSERT_TRUE(calcs.HasSpouse());
    EXPECT_EQ(calcs.Spouse().DOB(), EncodeDate(1968, 7, 4));
    EXPECT_EQ(calcs.Spouse().PayPerYear(), 26);
    EXPECT_DOUBLE_EQ(calcs.Spouse().PayrollIncome().ToDouble(), 2750);
  }

  // Closed (the main window's save first) and opened again: the spouse's
  // page and the projection show what was typed.
  void ExpectAfterReopen() {
    FMaster->SaveData(false);
    Pump();
    FMaster->CloseChildren();
    Pump();
    ExpectStoredSpouse();
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    TframeFedSpouse* spouse = ShowPage<TframeFedSpouse>(*gap);
    ASSERT_NE(spouse, nullptr);
    EXPECT_EQ(spouse->dbdteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1968, 7, 4)));
    EXPECT_DOUBLE_EQ(spouse->dbcurPayrollIncome()->Value().value_or(Currency(0)).ToDouble(), 2750);
    ExpectProjectedSpouse(*gap);
  }
};

TEST_F(GapSpouseAdded, ValuesTypedOnTheNewSpousesPageAreSavedWhileThePageIsShown) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  IncludeSpouse(*gap);
  TypeSpouse(*gap);
  ExpectProjectedSpouse(*gap);
  FMaster->SaveData(false);
  Pump();
  ExpectStoredSpouse();
  ExpectAfterReopen();
}

TEST_F(GapSpouseAdded, ValuesTypedOnTheNewSpousesPageAreSavedAfterLeavingIt) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  IncludeSpouse(*gap);
  TypeSpouse(*gap);
  ASSERT_NE(ShowPage<TframeFedSetup>(*gap), nullptr);
  FMaster->SaveData(false);
  Pump();
  ExpectStoredSpouse();
  ExpectProjectedSpouse(*gap);
  ExpectAfterReopen();
}

TEST_F(GapSpouseAdded, ValuesTypedOnTheNewSpousesPageAreSavedByTheSaveCommand) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  IncludeSpouse(*gap);
  TypeSpouse(*gap);
  QAction* save = FMaster->findChild<QAction*>("actSave");
  ASSERT_NE(save, nullptr);
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  save->trigger();
  Pump();
  EXPECT_TRUE(dialogs.allAnswered());
  ExpectStoredSpouse();
  ExpectProjectedSpouse(*gap);
  ExpectAfterReopen();
}

// Saved as soon as the spouse is included, before anything is typed: the
// spouse's row then exists and the window is used as before.
TEST_F(GapSpouseAdded, ValuesTypedAfterTheNewSpouseWasSavedAreSavedToo) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  IncludeSpouse(*gap);
  FMaster->SaveData(false);
  Pump();
  TypeSpouse(*gap);
  FMaster->SaveData(false);
  Pump();
  ExpectStoredSpouse();
  ExpectAfterReopen();
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

using namespace kivu::test;

class GapSpouseTabs : public GapSpouseAdded {
protected:
  // Whether the tab of a page of the class shows and can be chosen, read
  // without choosing any tab.
  template <class TPage>
  static bool TabOpen(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.sheet(i)->findChild<TPage*>()) return tabs.isPageVisible(i) && tabs.isPageEnabled(i);
    return false;
  }
};

// The spouse's person, plan and savings plan tabs come and go with the
// Setup page's choice at once, while the Setup page stays the one shown.
TEST_F(GapSpouseTabs, IncludingTheSpouseAddsTheSpousesTabsAtOnceAndExcludingRemovesThem) {
  FMaster->resize(1366, 768);
  Pump();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  const int setupTab = gap->pgCtrl()->currentIndex();
  EXPECT_FALSE(TabOpen<TframeFedSpouse>(*gap));
  EXPECT_FALSE(TabOpen<TframeFedSpousePension>(*gap));

  setup->lrbSpouseInclude()->click();
  Pump();
  EXPECT_EQ(gap->pgCtrl()->currentIndex(), setupTab);
  EXPECT_TRUE(TabOpen<TframeFedSpouse>(*gap));
  EXPECT_TRUE(TabOpen<TframeFedSpousePension>(*gap));
  QDir().mkpath(ArtifactFolder());
  EXPECT_TRUE(FMaster->grab().save(ArtifactFolder() + "/gap_setup_spouse_included.png"));

  setup->lrbSpouseExclude()->click();
  Pump();
  EXPECT_EQ(gap->pgCtrl()->currentIndex(), setupTab);
  EXPECT_FALSE(TabOpen<TframeFedSpouse>(*gap));
  EXPECT_FALSE(TabOpen<TframeFedSpousePension>(*gap));
}

}  // namespace
}  // namespace kivu
