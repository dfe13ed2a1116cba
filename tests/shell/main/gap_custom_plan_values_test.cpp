// A client's customised pension values through the Gap Analysis window: a
// survivor option's percent of the primary benefit and the chosen payout option survive a
// save, a restart of the program and a reopen; a stored text that cannot be
// read is reported and stays in the person's row byte for byte.
#include <sstream>

#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/retire_person/retire_person.h"
#include "shell/main/gap_window_fixture.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

using test::Pump;

class GapCustomPlanValues : public test::GapWindowFixture {
protected:
  // A working client in the library's defined-benefit plan 156.
  void StoreClient(const std::string& aCustomValues) {
    TdmMaster& master = GetMasterDM();
    master.DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1966-03-15', PAYCHECKVALUE=6500, PAYPERYEAR=12, PENSIONPLAN_ID=156, "
        "ENTEREDPLANDATE='1996-09-01', PM_CUSTOMPLANVALUES=" +
            (aCustomValues.empty() ? std::string("null") : "'" + aCustomValues + "'") +
            " where CLIENT_ID=" + std::to_string(master.ClientID()) + " and PERSON_TYPE_ID=0",
        true);
    master.RefreshData();
  }
  static std::string StoredText() {
    TdmMaster& master = GetMasterDM();
    master.RefreshData();
    return master.GetCSDataset(csClient).FieldByName("PM_CustomPlanValues").AsString();
  }
  static TDBAccount* ClientDBAct(TfrmGapAnalysis& aGap) {
    return static_cast<TRetirePerson&>(aGap.RetireCalcs()->Client()).DBAct();
  }
  // The plan's first survivor option (not the primary one).
  static TDBActBaseOption* FirstSurvivor(TDBAccount& aAct) {
    for (TDBActBaseOption* option : aAct.Options())
      if (dynamic_cast<TDBActOption*>(option)) return option;
    return nullptr;
  }
};

TEST_F(GapCustomPlanValues, ASurvivorPercentAndTheChosenOptionSurviveSaveAndReopen) {
  StoreClient("");
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TDBAccount* act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  TDBActBaseOption* survivor = FirstSurvivor(*act);
  ASSERT_NE(survivor, nullptr) << "plan 156 offers no survivor option";
  const int optionID = survivor->OptionID();
  survivor->SetPercentOfPrimary(87.5);
  act->SetActiveOptionID(optionID);
  ASSERT_EQ(act->ActiveOptionID(), optionID);
  CloseGapAnalysis();
  const std::string stored = StoredText();
  EXPECT_NE(stored.find("ActiveOptionID=" + std::to_string(optionID)), std::string::npos) << stored;

  RestartMaster();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  EXPECT_EQ(act->ActiveOptionID(), optionID);
  TDBActBaseOption* back = act->Options().ByID(optionID);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Customized());
  EXPECT_DOUBLE_EQ(back->PercentOfPrimary(), 87.5);
  // Saved again: still the customised option and the chosen one.
  CloseGapAnalysis();
  const std::string again = StoredText();
  EXPECT_NE(again.find("ActiveOptionID=" + std::to_string(optionID)), std::string::npos) << again;
  EXPECT_NE(again.find("OPTION_" + std::to_string(optionID) + "=1,0.875,"), std::string::npos) << again;
}

TEST_F(GapCustomPlanValues, AnUnreadableTextIsReportedAndKeptByteForByte) {
  struct Case {
    const char* Name;
    std::string Text;
  } cases[] = {
      {"no version", "ActiveOptionID=2\r\nOPTION_2_SPOUSE_PERCENT=40\r\n"},
      {"a line without a value", "VERSION=1\r\nActiveOptionID=1\r\nhalf a line\r\n"},
      {"an option line cut short", "VERSION=1\r\nActiveOptionID=1\r\nOPTION_1=32,1,0,0,0,0\r\n"},
      {"a number that is not one", "VERSION=1\r\nOPTION_1_SPOUSE_PERCENT=forty\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    StoreClient(c.Text);
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    Pump();
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown().front().contains("could not be read")) << dialogs.shown().front().toStdString();
    ASSERT_NE(ClientDBAct(*gap), nullptr);
    CloseGapAnalysis();
    EXPECT_EQ(StoredText(), c.Text);
  }
  // A customisation made after the report replaces the kept text.
  StoreClient(cases[0].Text);
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TDBAccount* act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  TDBActBaseOption* survivor = FirstSurvivor(*act);
  ASSERT_NE(survivor, nullptr);
  survivor->SetPercentOfPrimary(90);
  const int survivorID = survivor->OptionID();
  CloseGapAnalysis();
  EXPECT_NE(StoredText(), cases[0].Text);
  EXPECT_NE(StoredText().find("OPTION_" + std::to_string(survivorID) + "=1,0.9,"), std::string::npos)
      << StoredText();
}

}  // namespace
}  // namespace kivu
