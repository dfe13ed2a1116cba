#pragma once
// A current-schema client database with a main data module over it, the
// settings root made from a small register ("Agents", "PENSION_CONFIG" and
// a test object with one text), and the user's folders in the temporary
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "datamodules/master_dm.h"
#include "datamodules/scripted_prompts.h"
#include "db/schema/current_schema_template.h"
#include "gap_core/settings/pension_config.h"
#include "platform/registry/registry.h"
#include "settings/agent_setup.h"
#include "settings/config.h"
#include "shared/ini_file.h"

namespace kivu::test {

// One text of the settings, to see what a load gave back.
class TNoteSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TNoteSetup";
  explicit TNoteSetup(TMemIniFile* aIni = nullptr) : TBaseConfig(aIni) {}
  void LoadSettings(TMemIniFile& aIni) override { Note = aIni.ReadString("NoteSetup", "Note", "default note"); }
  void SaveSettings(TMemIniFile& aIni) override { aIni.WriteString("NoteSetup", "Note", Note); }
  std::string Note = "default note";
};

inline void RegisterAgentTestSettings() {
  static const bool done = [] {
    RegisterSetupClass<TAgentSetup>("Agents");
    RegisterSetupClass<TPensionConfig>("PENSION_CONFIG");
    RegisterSetupClass<TNoteSetup>("NoteSetup");
    return true;
  }();
  (void)done;
}

class AgentFixture : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "HOME"}) {
      const std::string folder = FFolder->Path() + "/" + name;
      std::filesystem::create_directories(folder);
      setenv(name, folder.c_str(), 1);
    }
    ResetRegistryStores();
    FreeConfig();
    RegisterAgentTestSettings();
    FPrevious = SetUserPrompts(&FPrompts);
    SetDBAccess(FDB.get());
    FMaster = std::make_unique<TdmMaster>(*FDB);
  }
  void TearDown() override {
    FMaster.reset();
    SetLoseConfigDataPrompt({});
    SetDBAccess(nullptr);
    SetUserPrompts(FPrevious);
    FreeConfig();
    ResetRegistryStores();
    CurrentSchemaFixture::TearDown();
  }

  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  std::string Text(const std::string& aSQL) { return CellText(aSQL); }
  std::string Bytes(const std::string& aSQL) {
    auto tx = FDB->CreateTransaction(true);
    auto c = FDB->CreateCursor(tx.get(), aSQL);
    c->Open();
    const std::string v = c->Eof() || c->Fields(0).IsNull() ? std::string() : c->Fields(0).AsBytes();
    c.reset();
    tx->Commit();
    return v;
  }
  void SetSettingsBlob(int aAgentID, const std::string& aBytes) {
    auto tx = FDB->CreateTransaction(false);
    auto u = FDB->CreateDSQL(tx.get(), "update AgentInfo set Settings=:S where Agent_Id=:A");
    u->ParamByName("S").SetAsBytes(aBytes);
    u->ParamByName("A").SetAsInteger(aAgentID);
    u->Execute();
    u.reset();
    tx->Commit();
  }
  TNoteSetup& Notes() { return *GetConfig()->Get<TNoteSetup>("NoteSetup"); }

  TScriptedPrompts FPrompts;
  IUserPrompts* FPrevious = nullptr;
  std::unique_ptr<TdmMaster> FMaster;
};

}  // namespace kivu::test
