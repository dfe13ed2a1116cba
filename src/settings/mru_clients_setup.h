#pragma once
// The clients opened last ("MRU"), most recent first, at most ten.
#include <vector>

#include "settings/base_config.h"

namespace kivu {

class TMRUClientsSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TMRUClientsSetup";
  static constexpr int kMaxClients = 10;

  explicit TMRUClientsSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }

  // Loading starts from an empty list, so one adviser never sees another's.
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // Puts the client first; identifiers of 0 or less are ignored.
  void AddMRUID(int aClientID);
  // 0 is the most recent; -1 outside the list.
  int GetClientID(int aIndex) const;
  int Count() const { return static_cast<int>(FIDList.size()); }

  int SaveCount() const { return FSaveCount; }
  // At most ten; the list is cut to ten.
  void SetSaveCount(int aValue);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool aValue) { FEnabled = aValue; }

private:
  void Cut();

  std::vector<int> FIDList;
  int FSaveCount = 5;
  bool FEnabled = true;
};

}  // namespace kivu
