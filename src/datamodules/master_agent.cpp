// The adviser login against AGENTINFO and the adviser's settings, stored as
// one zlib-compressed settings text in AGENTINFO.SETTINGS.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "datamodules/agent_password.h"
#include "datamodules/master_dm.h"
#include "datamodules/user_prompts.h"
#include "datamodules/word_lists.h"
#include "settings/agent_setup.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"
#include "shared/zlib_streams.h"

namespace kivu {

namespace {

// A settings text larger than this is not one the program wrote: it holds
// a few hundred sections and the adviser's photo at most.
constexpr std::size_t kMaxSettingsTextSize = 64u * 1024u * 1024u;

constexpr const char* kMissingAgentMessage =
    "The settings were not saved: the logged-in adviser no longer exists in the database.";

TLoseConfigDataPrompt& LosePrompt() {
  static TLoseConfigDataPrompt prompt;
  return prompt;
}

void Log(const std::string& aLine) {
  if (IsLoggingOn()) DiagLogger().Send(aLine);
}

// Writes the bytes to a file only the user may read; the path, or "" when
// it could not be written.
std::string WriteOwnerOnlyFile(const std::string& aFolder, const std::string& aName, const std::string& aBytes) {
  std::error_code ec;
  std::filesystem::create_directories(aFolder, ec);
  const std::string path = (std::filesystem::path(aFolder) / aName).string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return {};
  bool ok = ::fchmod(fd, 0600) == 0;
  for (std::size_t done = 0; ok && done < aBytes.size();) {
    const ssize_t n = ::write(fd, aBytes.data() + done, aBytes.size() - done);
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  ok = ::close(fd) == 0 && ok;
  return ok ? path : std::string();
}

// A clear password of an older database, of any adviser, is stored in its
// protected form; once done no clear one is left, so later connections only
// read the column.
void ProtectClearAgentPasswords(TDBAccess& aDB, TDBTransaction* aTx) {
  std::vector<std::pair<std::int64_t, std::string>> clear;
  {
    auto c = aDB.CreateCursor(aTx, "select Agent_Id,LoginPassword from AgentInfo");
    for (c->Open(); !c->Eof(); c->Next()) {
      std::string stored = c->Fields(1).AsString();
      if (stored.empty() || IsProtectedAgentPassword(stored)) continue;
      clear.emplace_back(c->Fields(0).AsInteger(), std::move(stored));
    }
  }
  if (clear.empty()) return;
  auto update = aDB.CreateDSQL(aTx, "update AgentInfo set LoginPassword=:LoginPassword where Agent_Id=:Agent_Id");
  for (auto& [id, password] : clear) {
    update->ParamByName("LoginPassword").SetAsString(ProtectAgentPassword(password));
    update->ParamByName("Agent_Id").SetAsInteger(id);
    update->Execute();
    std::fill(password.begin(), password.end(), '\0');
  }
}

}  // namespace

void SetLoseConfigDataPrompt(TLoseConfigDataPrompt aPrompt) { LosePrompt() = std::move(aPrompt); }

bool TdmMaster::LoginAgent(bool aLoginRequired, bool aRequiresPassword, const std::string& aUserName,
                           const std::string& aPassword) {
  // Only the two flags: never a name or a password.
  if (IsLoggingOn()) {
    DiagLogger().SendMsgValue("lLoginRequired", aLoginRequired ? "True" : "False");
    DiagLogger().SendMsgValue("lPasswordRequired", aRequiresPassword ? "True" : "False");
  }
  auto tx = FDBAccess->CreateTransaction(false);
  if (!aLoginRequired && FDBAccess->GetRecordCount(tx.get(), "AGENTINFO", "") == 0) {
    auto insert = FDBAccess->CreateDSQL(
        tx.get(), TDBAccess::BuildInsert("AgentInfo", "Agent_Id,LoginName,LoginPassword,AdminRights"));
    insert->ParamByName("Agent_Id").SetAsInteger(FDBAccess->GeneratorValue("GEN_AGENT_ID", 1));
    insert->ParamByName("LoginName").SetAsString("Default");
    insert->ParamByName("LoginPassword").SetAsString("");
    insert->ParamByName("AdminRights").SetAsBoolean(true);
    insert->Execute();
  }
  ProtectClearAgentPasswords(*FDBAccess, tx.get());
  bool found = false;
  int agentID = 0;
  std::string firstName, lastName;
  {
    auto c = FDBAccess->CreateCursor(
        tx.get(), "select Agent_Id,LoginName,LoginPassword,FirstName,LastName from Agentinfo order by Agent_Id");
    for (c->Open(); !c->Eof() && !found; c->Next()) {
      if (aLoginRequired) {
        if (!SameText(c->Fields(1).AsString(), aUserName)) continue;
        if (aRequiresPassword && !VerifyAgentPassword(c->Fields(2).AsString(), aPassword)) continue;
      }
      found = true;
      agentID = static_cast<int>(c->Fields(0).AsInteger());
      firstName = c->Fields(3).AsString();
      lastName = c->Fields(4).AsString();
    }
  }
  tx->Commit();
  if (!found) return false;
  FAgentID = agentID;
  FReportedMissingAgent = false;
  LoadConfig();
  if (TConfig* config = GetConfig()) {
    if (auto* agents = config->Get<TAgentSetup>("Agents")) {
      agents->AgentID = agentID;
      agents->SetAdviserName(firstName, lastName);
    }
  }
  return true;
}

bool TdmMaster::ReadSettingsBlob(std::string& aBlob) {
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "select Settings from AgentInfo where Agent_Id=:agentid");
  c->ParamByName("agentid").SetAsInteger(FAgentID);
  c->Open();
  const bool found = !c->Eof();
  aBlob = found && !c->Fields(0).IsNull() ? c->Fields(0).AsBytes() : std::string();
  c.reset();
  tx->Commit();
  return found;
}

void TdmMaster::SettingsUnreadable(const std::string& aBlob, const std::string& aError) {
  const std::string name = "Damaged settings of adviser " + std::to_string(FAgentID) + " " +
                           FormatDateTime("yyyymmdd-hhnnss", Now()) + ".bin";
  const std::string copy = WriteOwnerOnlyFile(GetLocalAppDataFolder(), name, aBlob);
  std::string text = aError;
  if (!copy.empty()) text += "\r\n\r\nA copy of the stored settings was written to \"" + copy + "\".";
  UserPrompts().ShowMessage(text, "Settings", piWarning);
}

void TdmMaster::LoadConfig() {
  TConfig* config = GetConfig();
  if (!config) return;
  if (config->Loaded()) config->LoadFromStream(nullptr);
  const TLoseConfigDataPrompt& prompt = LosePrompt();
  if (prompt && prompt()) {
    // Every settings object takes its defaults; the stored blob is replaced
    // only at the next save.
    config->LoadFromStream(nullptr);
    return;
  }
  std::string blob;
  ReadSettingsBlob(blob);
  FFirstTime = blob.empty();
  config->SetFirstTimeLoadingConfig(FFirstTime);
  std::string text;
  if (!blob.empty()) {
    try {
      text = DecompressBytes(blob, kMaxSettingsTextSize);
    } catch (const std::exception& e) {
      const std::string message =
          std::string("The stored settings of the adviser could not be read (") + e.what() +
          "). The program goes on with the default settings; the stored settings are kept and will not be saved "
          "over.";
      config->MarkLoadFailed(e.what(), blob);
      SettingsUnreadable(blob, message);
      return;
    }
  }
  try {
    std::istringstream in(text);
    config->LoadFromStream(&in);
  } catch (const EConfigLoadError& e) {
    SettingsUnreadable(blob, e.what());
  }
}

void TdmMaster::SaveConfig() {
  if (FAgentID == 0) return;
  TConfig* config = GetConfig();
  if (!config) return;
  std::string blob;
  if (!FClearDBConfigOnExit) {
    try {
      std::ostringstream text;
      config->SaveToStream(text);
      blob = CompressBytes(text.str());
    } catch (const EConfigSaveBlocked& e) {
      Log(e.what());
      return;
    }
  }
  auto tx = FDBAccess->CreateTransaction(false);
  bool exists = false;
  {
    auto c = FDBAccess->CreateCursor(tx.get(), "select Agent_Id from AgentInfo where Agent_Id=:agentid");
    c->ParamByName("agentid").SetAsInteger(FAgentID);
    c->Open();
    exists = !c->Eof();
  }
  if (!exists) {
    // An insert of the settings alone would break the login columns'
    // NOT NULL; the settings stay in memory.
    tx->Rollback();
    if (!FReportedMissingAgent) {
      FReportedMissingAgent = true;
      UserPrompts().ShowMessage(kMissingAgentMessage, "Settings", piWarning);
    }
    return;
  }
  auto update = FDBAccess->CreateDSQL(tx.get(), "update AgentInfo Set Settings=:Settings where Agent_Id=:Agent_Id");
  update->ParamByName("Settings").SetAsBytes(blob);
  update->ParamByName("Agent_Id").SetAsInteger(FAgentID);
  update->Execute();
  update.reset();
  tx->Commit();
}

std::int64_t TdmMaster::AgentCount() { return FDBAccess->GetRecordCount(nullptr, "AGENTINFO", ""); }

TBaseWords* TdmMaster::GetWordList(const std::string& aName) { return GetWordTypesMgr().GetWordList(aName); }

}  // namespace kivu
