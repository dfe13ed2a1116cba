#pragma once
// Settings of the two database connections, kept in the registry under
// "\Software\Kestwind, Inc.\Database": the local one ("Local DB": the
// embedded engine, database files on this computer) and the remote one
// ("Remote DB": a Firebird server over TCP/IP).
//
// Every setter stores a changed value and fires the change event. Paths keep
// their case and compare exactly (the file system tells case apart); server
// and user names compare without regard to case; passwords compare exactly.
#include <functional>
#include <string>
#include <vector>

namespace kivu {

class TRegistry;

using TConnChangeEvent = std::function<void()>;

class TBaseConnSettings {
public:
  explicit TBaseConnSettings(TConnChangeEvent aOnChange) : FOnChangeEvent(std::move(aOnChange)) {}
  virtual ~TBaseConnSettings() = default;

  virtual std::string SectionName() const = 0;
  // The folder of the support databases.
  virtual std::string SupportPath() const { return FSupportPath; }
  // Stored with one final "/"; a changed folder goes to the top of the history.
  void SetSupportPath(const std::string& aValue);
  const std::vector<std::string>& SupportPathHistory() const { return FSupportPathHistory; }
  virtual void SetDefaults() {}

  // aReg is positioned at the key Database; the values are in the subkey
  // SectionName().
  virtual void LoadSettings(const TRegistry& aReg);
  virtual void SaveSettings(TRegistry& aReg);
  bool KeyExists(const TRegistry& aReg) const;

protected:
  void Changed() const {
    if (FOnChangeEvent) FOnChangeEvent();
  }
  void SetText(std::string& aField, const std::string& aValue);   // without regard to case
  void SetExact(std::string& aField, const std::string& aValue);  // exactly
  void SetFlag(bool& aField, bool aValue);

  std::string FSupportPath;
  std::vector<std::string> FSupportPathHistory;
  TConnChangeEvent FOnChangeEvent;
};

class TBaseDBConnSettings : public TBaseConnSettings {
public:
  using TBaseConnSettings::TBaseConnSettings;

  virtual std::string GetDescrip() const = 0;
  const std::string& ClientDB() const { return FClientDB; }
  void SetClientDB(const std::string& aValue);
  // The same without firing the change event.
  void RenameClientDB(const std::string& aValue);
  const std::vector<std::string>& ClientDBHistory() const { return FClientDBHistory; }

  void LoadSettings(const TRegistry& aReg) override;
  void SaveSettings(TRegistry& aReg) override;

protected:
  bool StoreClientDB(const std::string& aValue);

  std::string FClientDB;
  std::vector<std::string> FClientDBHistory;
};

// The data folder followed by "KIVUClientData.FDB".
std::string DefaultClientDBName();

class TDBLocalSettings : public TBaseDBConnSettings {
public:
  explicit TDBLocalSettings(TConnChangeEvent aOnChange);

  std::string SectionName() const override { return "Local DB"; }
  // The data folder while UseDefaultSupportDir holds, else the stored folder.
  std::string SupportPath() const override;
  void SetDefaults() override;
  std::string GetDescrip() const override;
  void LoadSettings(const TRegistry& aReg) override;
  void SaveSettings(TRegistry& aReg) override;

  bool UseDefaultSupportDir() const { return FUseDefaultSupportDir; }
  void SetUseDefaultSupportDir(bool v) { SetFlag(FUseDefaultSupportDir, v); }
  const std::string& LocalDBUserName() const { return FLocalDBUserName; }
  void SetLocalDBUserName(const std::string& v) { SetText(FLocalDBUserName, v); }
  const std::string& LocalDBPassword() const { return FLocalDBPassword; }
  void SetLocalDBPassword(const std::string& v) { SetExact(FLocalDBPassword, v); }

  bool UseCustomPensionDB() const { return FUseCustomPensionDB; }
  void SetUseCustomPensionDB(bool v) { SetFlag(FUseCustomPensionDB, v); }
  const std::string& PensionServer() const { return FPensionServer; }
  void SetPensionServer(const std::string& v) { SetText(FPensionServer, v); }
  const std::string& PensionPathDBName() const { return FPensionPathDBName; }
  void SetPensionPathDBName(const std::string& v) { SetExact(FPensionPathDBName, v); }
  const std::string& PensionDBPassword() const { return FPensionDBPassword; }
  void SetPensionDBPassword(const std::string& v) { SetExact(FPensionDBPassword, v); }
  const std::string& PensionDBUserName() const { return FPensionDBUserName; }
  void SetPensionDBUserName(const std::string& v) { SetText(FPensionDBUserName, v); }

  bool UseCustomReportsDB() const { return FUseCustomReportsDB; }
  void SetUseCustomReportsDB(bool v) { SetFlag(FUseCustomReportsDB, v); }
  const std::string& ReportsServer() const { return FReportsServer; }
  void SetReportsServer(const std::string& v) { SetText(FReportsServer, v); }
  const std::string& ReportsPathDBName() const { return FReportsPathDBName; }
  void SetReportsPathDBName(const std::string& v) { SetExact(FReportsPathDBName, v); }
  const std::string& ReportsDBPassword() const { return FReportsDBPassword; }
  void SetReportsDBPassword(const std::string& v) { SetExact(FReportsDBPassword, v); }
  const std::string& ReportsDBUserName() const { return FReportsDBUserName; }
  void SetReportsDBUserName(const std::string& v) { SetText(FReportsDBUserName, v); }

  bool UseCustomLanguagesDB() const { return FUseCustomLanguagesDB; }
  void SetUseCustomLanguagesDB(bool v) { SetFlag(FUseCustomLanguagesDB, v); }
  const std::string& LanguagesServer() const { return FLanguagesServer; }
  void SetLanguagesServer(const std::string& v) { SetText(FLanguagesServer, v); }
  const std::string& LanguagesPathDBName() const { return FLanguagesPathDBName; }
  void SetLanguagesPathDBName(const std::string& v) { SetExact(FLanguagesPathDBName, v); }
  const std::string& LanguagesDBPassword() const { return FLanguagesDBPassword; }
  void SetLanguagesDBPassword(const std::string& v) { SetExact(FLanguagesDBPassword, v); }
  const std::string& LanguagesDBUserName() const { return FLanguagesDBUserName; }
  void SetLanguagesDBUserName(const std::string& v) { SetText(FLanguagesDBUserName, v); }

private:
  bool FUseDefaultSupportDir = true;
  std::string FLocalDBUserName;
  std::string FLocalDBPassword;
  bool FUseCustomPensionDB = false;
  std::string FPensionServer, FPensionPathDBName, FPensionDBPassword, FPensionDBUserName;
  bool FUseCustomReportsDB = false;
  std::string FReportsServer, FReportsPathDBName, FReportsDBPassword, FReportsDBUserName;
  bool FUseCustomLanguagesDB = false;
  std::string FLanguagesServer, FLanguagesPathDBName, FLanguagesDBPassword, FLanguagesDBUserName;
};

class TDBRemoteSettings : public TBaseDBConnSettings {
public:
  explicit TDBRemoteSettings(TConnChangeEvent aOnChange);

  std::string SectionName() const override { return "Remote DB"; }
  void SetDefaults() override;
  std::string GetDescrip() const override;
  void LoadSettings(const TRegistry& aReg) override;
  void SaveSettings(TRegistry& aReg) override;

  const std::string& Server() const { return FServer; }
  // A changed server also goes to the top of the history.
  void SetServer(const std::string& aValue);
  const std::vector<std::string>& ServerHistory() const { return FServerHistory; }
  const std::string& ClientDBUserName() const { return FClientDBUserName; }
  void SetClientDBUserName(const std::string& v) { SetText(FClientDBUserName, v); }
  const std::string& ClientDBPassword() const { return FClientDBPassword; }
  void SetClientDBPassword(const std::string& v) { SetExact(FClientDBPassword, v); }
  bool SupportDBsAreLocal() const { return FSupportDBsAreLocal; }
  void SetSupportDBsAreLocal(bool v) { SetFlag(FSupportDBsAreLocal, v); }
  const std::string& SupportDBServer() const { return FSupportDBServer; }
  void SetSupportDBServer(const std::string& v) { SetExact(FSupportDBServer, v); }
  const std::string& SupportDBUserName() const { return FSupportDBUserName; }
  void SetSupportDBUserName(const std::string& v) { SetText(FSupportDBUserName, v); }
  const std::string& SupportDBPassword() const { return FSupportDBPassword; }
  void SetSupportDBPassword(const std::string& v) { SetExact(FSupportDBPassword, v); }

  // The server is this computer: "localhost", its name, or one of its own
  // or loopback addresses.
  bool DBServerIsLocal() const;

private:
  std::string FServer;
  std::vector<std::string> FServerHistory;
  std::string FClientDBUserName;
  std::string FClientDBPassword;
  bool FSupportDBsAreLocal = false;
  std::string FSupportDBServer;
  std::string FSupportDBUserName;
  std::string FSupportDBPassword;
};

}  // namespace kivu
