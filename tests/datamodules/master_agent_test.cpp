// Adviser login and the adviser's stored settings on a current-schema
// client database.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "datamodules/agent_editor_dm.h"
#include "datamodules/agent_fixture.h"
#include "datamodules/agent_password.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/rtl/exceptions.h"
#include "shared/zlib_streams.h"

namespace kivu::test {
namespace {

class MasterAgentTest : public AgentFixture {
protected:
  void AddAgent(int aID, const std::string& aLogin, const std::string& aStoredPassword, const std::string& aFirst = "",
                const std::string& aLast = "") {
    auto tx = FDB->CreateTransaction(false);
    auto i = FDB->CreateDSQL(tx.get(),
                             "insert into AgentInfo (Agent_Id, LoginName, LoginPassword, FirstName, LastName, AdminRights) "
                             "values (:I, :L, :P, :F, :N, 'F')");
    i->ParamByName("I").SetAsInteger(aID);
    i->ParamByName("L").SetAsString(aLogin);
    i->ParamByName("P").SetAsString(aStoredPassword);
    i->ParamByName("F").SetAsString(aFirst);
    i->ParamByName("N").SetAsString(aLast);
    i->Execute();
    i.reset();
    tx->Commit();
  }
  // The bytes of the standard zlib library's own inflate.
  static std::string Inflate(const std::string& aBytes) {
    std::string out(1 << 20, '\0');
    uLongf size = out.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(aBytes.data()),
                         aBytes.size()),
              Z_OK);
    out.resize(size);
    return out;
  }
};

TEST_F(MasterAgentTest, FirstStartCreatesDefaultWithAdminRightsAndLogsItIn) {
  ASSERT_EQ(Text("select count(*) from AgentInfo"), "0");
  ASSERT_TRUE(FMaster->LoginAgent(false, false, "", ""));
  EXPECT_EQ(Text("select LoginName || '/' || AdminRights || '/' || LoginPassword from AgentInfo"), "Default/T/");
  EXPECT_EQ(std::to_string(FMaster->AgentID()), Text("select Agent_Id from AgentInfo"));
  EXPECT_TRUE(FMaster->FirstTime());
  EXPECT_TRUE(GetConfig()->FirstTimeLoadingConfig());
  EXPECT_EQ(FMaster->AgentCount(), 1);
  // A second start logs the same adviser in without another row.
  ASSERT_TRUE(FMaster->LoginAgent(false, false, "", ""));
  EXPECT_EQ(FMaster->AgentCount(), 1);
}

TEST_F(MasterAgentTest, LoginMatchesNamesWithoutCaseAndPasswordsExactly) {
  AddAgent(1, "Default", "", "Dana", "First");
  AddAgent(2, "Bob", ProtectAgentPassword("Secret"), "Bob", "Stone");
  AddAgent(3, "Carl", "Legacy1", "Carl", "Old");
  struct TCase {
    bool LoginRequired, PasswordRequired;
    const char* User;
    const char* Password;
    int Agent;  // 0: refused
  } cases[] = {
      {false, false, "nobody", "x", 1},  // login not required: the lowest ID
      {true, true, "DEFAULT", "", 1},   {true, true, "Default", "x", 0},
      {true, true, "bob", "Secret", 2}, {true, true, "bob", "secret", 0},
      {true, true, "CARL", "Legacy1", 3}, {true, true, "carl", "legacy1", 0},
      {true, false, "BOB", "wrong", 2}, {true, true, "nobody", "", 0},
  };
  for (const TCase& c : cases) {
    FMaster->SetAgentID(99);
    const bool ok = FMaster->LoginAgent(c.LoginRequired, c.PasswordRequired, c.User, c.Password);
    EXPECT_EQ(ok, c.Agent != 0) << c.User << "/" << c.Password;
    EXPECT_EQ(FMaster->AgentID(), c.Agent ? c.Agent : 99) << c.User << "/" << c.Password;
  }
  ASSERT_TRUE(FMaster->LoginAgent(true, true, "bob", "Secret"));
  const TAgentSetup* agents = GetConfig()->Get<TAgentSetup>("Agents");
  EXPECT_EQ(agents->AgentID, 2);
  EXPECT_EQ(agents->FirstName(), "Bob");
  EXPECT_EQ(agents->LastName(), "Stone");
}

TEST_F(MasterAgentTest, ClearPasswordIsStoredProtectedAtLoginAndNeverLogged) {
  AddAgent(3, "Carl", "Legacy1");
  const std::string log = FFolder->Path() + "/login.log";
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  DiagLogger().SetLogFileName(log);
  const bool ok = FMaster->LoginAgent(true, true, "Carl", "Legacy1");
  FMaster->SaveConfig();
  SetCommandLine(std::vector<std::string>{"kivu"});
  InitCodeSiteLogging();
  DiagLogger().SetLogFileName(DefaultDiagLogFileName());
  ASSERT_TRUE(ok);

  const std::string stored = Text("select LoginPassword from AgentInfo where Agent_Id=3");
  EXPECT_TRUE(IsProtectedAgentPassword(stored)) << stored;
  EXPECT_EQ(stored.find("Legacy1"), std::string::npos);
  std::ifstream in(log, std::ios::binary);
  const std::string logText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(logText.find("lPasswordRequired"), std::string::npos);
  EXPECT_EQ(logText.find("Legacy1"), std::string::npos);
  EXPECT_EQ(logText.find("Carl"), std::string::npos);
  // The protected form still lets the adviser in, the old letter case still not.
  FMaster = std::make_unique<TdmMaster>(*FDB);
  EXPECT_TRUE(FMaster->LoginAgent(true, true, "carl", "Legacy1"));
  EXPECT_FALSE(FMaster->LoginAgent(true, true, "carl", "LEGACY1"));
}

TEST_F(MasterAgentTest, EveryAdvisersClearPasswordIsStoredProtectedAtTheFirstConnection) {
  const std::string kept = ProtectAgentPassword("Kept");
  AddAgent(1, "Default", "");
  AddAgent(2, "Bob", "Secret");
  AddAgent(3, "Carl", "Legacy1");
  AddAgent(4, "Dee", kept);
  // Whoever logs in, and however: the other advisers' passwords are protected too.
  ASSERT_TRUE(FMaster->LoginAgent(false, false, "", ""));
  EXPECT_EQ(Text("select LoginPassword from AgentInfo where Agent_Id=1"), "");
  for (const auto& [id, clear] : std::vector<std::pair<int, std::string>>{{2, "Secret"}, {3, "Legacy1"}}) {
    const std::string stored = Text("select LoginPassword from AgentInfo where Agent_Id=" + std::to_string(id));
    EXPECT_TRUE(IsProtectedAgentPassword(stored)) << id;
    EXPECT_TRUE(VerifyAgentPassword(stored, clear)) << id;
  }
  EXPECT_EQ(Text("select LoginPassword from AgentInfo where Agent_Id=4"), kept);
  // Converted once: a later start leaves the protected forms as they are.
  const std::string bob = Text("select LoginPassword from AgentInfo where Agent_Id=2");
  FMaster = std::make_unique<TdmMaster>(*FDB);
  EXPECT_TRUE(FMaster->LoginAgent(true, true, "bob", "Secret"));
  EXPECT_EQ(Text("select LoginPassword from AgentInfo where Agent_Id=2"), bob);
  EXPECT_FALSE(FMaster->LoginAgent(true, true, "carl", "legacy1"));
}

TEST_F(MasterAgentTest, SettingsRoundTripAsZlibOfWindows1252Lines) {
  AddAgent(1, "Default", "");
  ASSERT_TRUE(FMaster->LoginAgent(false, false, "", ""));
  EXPECT_TRUE(FMaster->FirstTime());
  Notes().Note = "Caf\xC3\xA9 notes";  // "é" in UTF-8
  FMaster->SaveConfig();
  const std::string saved = GetConfig()->SaveToText();

  const std::string text = Inflate(Bytes("select Settings from AgentInfo where Agent_Id=1"));
  EXPECT_NE(text.find("[NoteSetup]\r\nNote=Caf\xE9 notes\r\n"), std::string::npos) << text;
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    ASSERT_EQ(text[at - 1], '\r');

  FreeConfig();
  FMaster = std::make_unique<TdmMaster>(*FDB);
  ASSERT_TRUE(FMaster->LoginAgent(false, false, "", ""));
  EXPECT_FALSE(FMaster->FirstTime());
  EXPECT_EQ(Notes().Note, "Caf\xC3\xA9 notes");
  EXPECT_EQ(GetConfig()->SaveToText(), saved);
}

TEST_F(MasterAgentTest, ClearOnExitStoresAnEmptyBlobSoTheNextStartIsTheFirst) {
  AddAgent(1, "Default", "");
  ASSERT_TRUE(FMaster->LoginAgent(false, false, "", ""));
  Notes().Note = "kept";
  FMaster->SaveConfig();
  ASSERT_FALSE(Bytes("select Settings from AgentInfo").empty());
  FMaster->SetClearDBConfigOnExit(true);
  FMaster->SaveConfig();
  EXPECT_TRUE(Bytes("select Settings from AgentInfo").empty());
  FMaster->SetClearDBConfigOnExit(false);
  FMaster->LoadConfig();
  EXPECT_TRUE(FMaster->FirstTime());
  EXPECT_EQ(Notes().Note, "default note");
}

TEST_F(MasterAgentTest, DamagedBlobGivesDefaultsKeepsTheRowAndACopyUntilDiscarded) {
  AddAgent(1, "Default", "");
  std::string damaged = CompressBytes("[NoteSetup]\r\nNote=stored\r\n");
  damaged[damaged.size() / 2] ^= 0x5A;
  damaged.resize(damaged.size() - 2);
  SetSettingsBlob(1, damaged);

  ASSERT_TRUE(FMaster->LoginAgent(false, false, "", ""));
  ASSERT_EQ(FPrompts.Messages.size(), 1u);
  EXPECT_NE(FPrompts.Messages[0].find("default settings"), std::string::npos) << FPrompts.Messages[0];
  EXPECT_EQ(Notes().Note, "default note");
  EXPECT_TRUE(GetConfig()->SaveBlocked());

  // The copy beside the user's other local data, readable by the user only.
  const std::string folder = FFolder->Path() + "/XDG_STATE_HOME/Kestwind";
  std::string copy;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().starts_with("Damaged settings of adviser 1")) copy = e.path().string();
  ASSERT_FALSE(copy.empty());
  struct stat st {};
  ASSERT_EQ(stat(copy.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ifstream in(copy, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), damaged);

  Notes().Note = "edited";
  EXPECT_NO_THROW(FMaster->SaveConfig());
  EXPECT_EQ(Bytes("select Settings from AgentInfo"), damaged);

  // Confirming the reset in the discard dialog lets the next save replace it.
  SetLoseConfigDataPrompt([] { return true; });
  FMaster->LoadConfig();
  EXPECT_FALSE(GetConfig()->SaveBlocked());
  EXPECT_EQ(Bytes("select Settings from AgentInfo"), damaged);
  Notes().Note = "fresh";
  FMaster->SaveConfig();
  EXPECT_NE(Inflate(Bytes("select Settings from AgentInfo")).find("Note=fresh"), std::string::npos);
}

TEST_F(MasterAgentTest, SaveForADeletedAdviserInsertsNothingAndReportsOnce) {
  AddAgent(1, "Default", "");
  ASSERT_TRUE(FMaster->LoginAgent(false, false, "", ""));
  Exec("delete from AgentInfo");
  EXPECT_NO_THROW(FMaster->SaveConfig());
  EXPECT_NO_THROW(FMaster->SaveConfig());
  EXPECT_EQ(Text("select count(*) from AgentInfo"), "0");
  ASSERT_EQ(FPrompts.Messages.size(), 1u);
  EXPECT_EQ(FPrompts.Messages[0],
            "Settings: The settings were not saved: the logged-in adviser no longer exists in the database.");
}

// The names the reports print: written together, quotes and all, and a name
// longer than the record holds refused with a message that leaves both
// stored names as they were.
TEST_F(MasterAgentTest, AdvisersNamesAreWrittenTogetherAndATooLongNameIsRefused) {
  AddAgent(4, "pat", "", "Pat", "Quill");
  TdmAgentEditor editor(FDB.get());
  editor.UpdateAgentNames(4, "Pat'); drop table AgentInfo; --", "O'Hara");
  EXPECT_EQ(Text("select FirstName || '/' || LastName from AgentInfo where Agent_Id = 4"),
            "Pat'); drop table AgentInfo; --/O'Hara");
  const std::string fits(40, 'a'), tooLong(41, 'b');
  editor.UpdateAgentNames(4, fits, "Quill");
  EXPECT_EQ(Text("select FirstName from AgentInfo where Agent_Id = 4"), fits);
  try {
    editor.UpdateAgentNames(4, "Pat", tooLong);
    ADD_FAILURE() << "a 41-character last name was written";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()),
              "The adviser's last name \"" + tooLong + "\" is too long: it can have at most 40 characters.");
  }
  EXPECT_EQ(Text("select FirstName || '/' || LastName from AgentInfo where Agent_Id = 4"), fits + "/Quill");
}

}  // namespace
}  // namespace kivu::test
