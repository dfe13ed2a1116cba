#include "settings/conn_settings.h"

#include "platform/host_names.h"
#include "shared/rtl/format.h"
#include "settings/data_folders.h"
#include "settings/installation_settings.h"
#include "settings/reg_values.h"
#include "settings/stored_password.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

bool SamePath(const std::string& a, const std::string& b) { return a == b; }

std::string ReadPassword(const TRegistry& aReg, const std::string& aName, const std::string& aDefault,
                         TLegacyPasswordForm aLegacy) {
  return aReg.ValueExists(aName) ? DecodeStoredPassword(aReg.ReadString(aName), aLegacy) : aDefault;
}

void WritePassword(TRegistry& aReg, const std::string& aName, const std::string& aPlain) {
  aReg.WriteString(aName, EncodeStoredPassword(aPlain));
}

}  // namespace

std::string DefaultClientDBName() { return GetDataFolder() + "KIVUClientData.FDB"; }

// --- TBaseConnSettings

void TBaseConnSettings::SetText(std::string& aField, const std::string& aValue) {
  if (SameText(aField, aValue)) return;
  aField = aValue;
  Changed();
}

void TBaseConnSettings::SetExact(std::string& aField, const std::string& aValue) {
  if (aField == aValue) return;
  aField = aValue;
  Changed();
}

void TBaseConnSettings::SetFlag(bool& aField, bool aValue) {
  if (aField == aValue) return;
  aField = aValue;
  Changed();
}

void TBaseConnSettings::SetSupportPath(const std::string& aValue) {
  const std::string folder = aValue.empty() ? aValue : IncludeTrailingPathDelimiter(aValue);
  if (SamePath(folder, FSupportPath)) return;
  FSupportPath = folder;
  MoveToTop(FSupportPathHistory, folder, SamePath);
  Changed();
}

void TBaseConnSettings::LoadSettings(const TRegistry& aReg) {
  TRegistry sub(aReg.RootKey(), true);
  if (!OpenSubKey(aReg, SectionName(), false, sub)) return;
  FSupportPath = ReadStringDef(sub, "SupportPath", FSupportPath);
  FSupportPathHistory = ReadRegList(sub, "SupportPathHistory");
}

void TBaseConnSettings::SaveSettings(TRegistry& aReg) {
  TRegistry sub(aReg.RootKey(), false);
  if (!OpenSubKey(aReg, SectionName(), true, sub))
    throw ERegistryException("Failed to create key \"" + SectionName() + "\"");
  sub.WriteString("SupportPath", FSupportPath);
  WriteRegList(sub, "SupportPathHistory", FSupportPathHistory);
}

bool TBaseConnSettings::KeyExists(const TRegistry& aReg) const { return aReg.KeyExists(SectionName()); }

// --- TBaseDBConnSettings

bool TBaseDBConnSettings::StoreClientDB(const std::string& aValue) {
  if (SamePath(aValue, FClientDB)) return false;
  FClientDB = aValue;
  MoveToTop(FClientDBHistory, aValue, SamePath);
  return true;
}

void TBaseDBConnSettings::SetClientDB(const std::string& aValue) {
  if (StoreClientDB(aValue)) Changed();
}

void TBaseDBConnSettings::RenameClientDB(const std::string& aValue) { StoreClientDB(aValue); }

void TBaseDBConnSettings::LoadSettings(const TRegistry& aReg) {
  TBaseConnSettings::LoadSettings(aReg);
  TRegistry sub(aReg.RootKey(), true);
  if (!OpenSubKey(aReg, SectionName(), false, sub)) {
    FClientDB = DefaultClientDBName();
    return;
  }
  FClientDB = ReadStringDef(sub, "ClientDB", DefaultClientDBName());
  FClientDBHistory = ReadRegList(sub, "ClientDBHistory");
}

void TBaseDBConnSettings::SaveSettings(TRegistry& aReg) {
  TBaseConnSettings::SaveSettings(aReg);
  TRegistry sub(aReg.RootKey(), false);
  OpenSubKey(aReg, SectionName(), true, sub);
  sub.WriteString("ClientDB", FClientDB);
  WriteRegList(sub, "ClientDBHistory", FClientDBHistory);
}

// --- TDBLocalSettings

TDBLocalSettings::TDBLocalSettings(TConnChangeEvent aOnChange) : TBaseDBConnSettings(std::move(aOnChange)) {
  SetDefaults();
}

void TDBLocalSettings::SetDefaults() {
  FUseDefaultSupportDir = true;
  FLocalDBUserName = "SYSDBA";
  FLocalDBPassword = DefaultDBAPassword();
  FClientDB = DefaultClientDBName();
}

std::string TDBLocalSettings::SupportPath() const {
  return FUseDefaultSupportDir ? GetDataFolder() : TBaseDBConnSettings::SupportPath();
}

void TDBLocalSettings::LoadSettings(const TRegistry& aReg) {
  SetDefaults();
  TBaseDBConnSettings::LoadSettings(aReg);
  TRegistry sub(aReg.RootKey(), true);
  const bool open = OpenSubKey(aReg, SectionName(), false, sub);
  const auto text = [&](const char* aName, const std::string& aDefault) {
    return open ? ReadStringDef(sub, aName, aDefault) : aDefault;
  };
  const auto flag = [&](const char* aName, bool aDefault) { return open ? ReadBoolDef(sub, aName, aDefault) : aDefault; };
  const auto password = [&](const char* aName, const std::string& aDefault, TLegacyPasswordForm aLegacy) {
    return open ? ReadPassword(sub, aName, aDefault, aLegacy) : aDefault;
  };
  using enum TLegacyPasswordForm;
  FUseDefaultSupportDir = flag("UseDefaultSupportDir", true);
  FLocalDBUserName = text("LocalDBUserName", "SYSDBA");
  FLocalDBPassword = password("LocalDBPassword", DefaultDBAPassword(), lpfScrambled);
  FUseCustomPensionDB = flag("UseCustomPensionDB", false);
  FPensionServer = text("CustomPensionServer", "");
  FPensionPathDBName = text("CustomPensionPathDBName", "");
  FPensionDBPassword = password("CustomPensionPassword", "", lpfClear);
  FPensionDBUserName = text("CustomPensionUserName", "");
  FUseCustomReportsDB = flag("UseCustomReportsDB", false);
  FReportsServer = text("CustomReportsServer", "");
  FReportsPathDBName = text("CustomReportsPathDBName", "");
  FReportsDBPassword = password("CustomReportsPassword", "", lpfClear);
  FReportsDBUserName = text("CustomReportsUserName", "");
  FUseCustomLanguagesDB = flag("UseCustomLanguagesDB", false);
  FLanguagesServer = text("CustomLanguagesServer", "");
  FLanguagesPathDBName = text("CustomLanguagesPathDBName", "");
  FLanguagesDBPassword = password("CustomLanguagesPassword", "", lpfClear);
  FLanguagesDBUserName = text("CustomLanguagesUserName", "");
}

void TDBLocalSettings::SaveSettings(TRegistry& aReg) {
  TBaseDBConnSettings::SaveSettings(aReg);
  TRegistry sub(aReg.RootKey(), false);
  OpenSubKey(aReg, SectionName(), true, sub);
  sub.WriteBool("UseDefaultSupportDir", FUseDefaultSupportDir);
  sub.WriteString("LocalDBUserName", FLocalDBUserName);
  WritePassword(sub, "LocalDBPassword", FLocalDBPassword);
  sub.WriteBool("UseCustomPensionDB", FUseCustomPensionDB);
  sub.WriteString("CustomPensionServer", FPensionServer);
  sub.WriteString("CustomPensionPathDBName", FPensionPathDBName);
  WritePassword(sub, "CustomPensionPassword", FPensionDBPassword);
  sub.WriteString("CustomPensionUserName", FPensionDBUserName);
  sub.WriteBool("UseCustomReportsDB", FUseCustomReportsDB);
  sub.WriteString("CustomReportsServer", FReportsServer);
  sub.WriteString("CustomReportsPathDBName", FReportsPathDBName);
  WritePassword(sub, "CustomReportsPassword", FReportsDBPassword);
  sub.WriteString("CustomReportsUserName", FReportsDBUserName);
  sub.WriteBool("UseCustomLanguagesDB", FUseCustomLanguagesDB);
  sub.WriteString("CustomLanguagesServer", FLanguagesServer);
  sub.WriteString("CustomLanguagesPathDBName", FLanguagesPathDBName);
  WritePassword(sub, "CustomLanguagesPassword", FLanguagesDBPassword);
  sub.WriteString("CustomLanguagesUserName", FLanguagesDBUserName);
}

std::string TDBLocalSettings::GetDescrip() const {
  std::string text = Format("[1] Client DB: %s; [2] Default Support Path: %s", {ClientDB(), SupportPath()});
  int number = 3;
  const auto add = [&](bool aUsed, const char* aFormat, const std::string& aServer, const std::string& aPath) {
    if (!aUsed) return;
    text = Format(aFormat, {text, number++, aServer, aPath});
  };
  add(FUseCustomPensionDB, "%s; [%d] Custom Pension DB: Server: %s; Path: %s", FPensionServer, FPensionPathDBName);
  add(FUseCustomReportsDB, "%s; [%d] Custom Reports DB: Server: %s; Path: %s", FReportsServer, FReportsPathDBName);
  add(FUseCustomLanguagesDB, "%s; [%d] Custom Languages DB: Server: %s; Path: %s", FLanguagesServer,
      FLanguagesPathDBName);
  return text;
}

// --- TDBRemoteSettings

TDBRemoteSettings::TDBRemoteSettings(TConnChangeEvent aOnChange) : TBaseDBConnSettings(std::move(aOnChange)) {
  SetDefaults();
}

void TDBRemoteSettings::SetDefaults() {
  FServer = "ServerName";
  FClientDB = "c:\\databases\\KIVUClientData.FDB";
  FClientDBUserName = "SYSDBA";
  FClientDBPassword = DefaultDBAPassword();
  FSupportDBsAreLocal = false;
  FSupportDBUserName = "SYSDBA";
  FSupportDBPassword = DefaultDBAPassword();
  FSupportPath = GetDataFolder();
}

void TDBRemoteSettings::SetServer(const std::string& aValue) {
  if (SameText(aValue, FServer)) return;
  FServer = aValue;
  MoveToTop(FServerHistory, aValue, [](const std::string& a, const std::string& b) { return SameText(a, b); });
  Changed();
}

void TDBRemoteSettings::LoadSettings(const TRegistry& aReg) {
  SetDefaults();
  TBaseDBConnSettings::LoadSettings(aReg);
  TRegistry sub(aReg.RootKey(), true);
  if (!OpenSubKey(aReg, SectionName(), false, sub)) return;
  using enum TLegacyPasswordForm;
  FServer = ReadStringDef(sub, "Server", "");
  FServerHistory = ReadRegList(sub, "ServerHistory");
  FClientDBUserName = ReadStringDef(sub, "ClientDBUserName", FClientDBUserName);
  FClientDBPassword = ReadPassword(sub, "ClientDBPassword", FClientDBPassword, lpfScrambled);
  FSupportDBsAreLocal = ReadBoolDef(sub, "SupportDBSLocal", false);
  FSupportDBServer = ReadStringDef(sub, "SupportDBServer", "");
  FSupportDBUserName = ReadStringDef(sub, "SupportDBUserName", FSupportDBUserName);
  FSupportDBPassword = ReadPassword(sub, "SupportDBPassword", FSupportDBPassword, lpfScrambled);
}

void TDBRemoteSettings::SaveSettings(TRegistry& aReg) {
  TBaseDBConnSettings::SaveSettings(aReg);
  TRegistry sub(aReg.RootKey(), false);
  OpenSubKey(aReg, SectionName(), true, sub);
  sub.WriteString("Server", FServer);
  WriteRegList(sub, "ServerHistory", FServerHistory);
  sub.WriteString("ClientDBUserName", FClientDBUserName);
  WritePassword(sub, "ClientDBPassword", FClientDBPassword);
  sub.WriteBool("SupportDBSLocal", FSupportDBsAreLocal);
  sub.WriteString("SupportDBServer", FSupportDBServer);
  sub.WriteString("SupportDBUserName", FSupportDBUserName);
  WritePassword(sub, "SupportDBPassword", FSupportDBPassword);
}

std::string TDBRemoteSettings::GetDescrip() const {
  std::string text = Format("[1] Client DB Server: %s; Client DB: %s; [2] Support databases ", {FServer, ClientDB()});
  if (FSupportDBsAreLocal) return Format("%s are local: Path: %s", {text, SupportPath()});
  return Format("%s: Server: %s; Path: %s", {text, FSupportDBServer, SupportPath()});
}

bool TDBRemoteSettings::DBServerIsLocal() const { return IsThisComputer(FServer); }

}  // namespace kivu
