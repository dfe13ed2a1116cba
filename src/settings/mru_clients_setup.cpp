#include "settings/mru_clients_setup.h"

#include <algorithm>

#include "shared/ini_file.h"

namespace kivu {

void TMRUClientsSetup::Cut() {
  if (FIDList.size() > kMaxClients) FIDList.resize(kMaxClients);
}

void TMRUClientsSetup::AddMRUID(int aClientID) {
  if (aClientID <= 0) return;
  const auto it = std::find(FIDList.begin(), FIDList.end(), aClientID);
  if (it != FIDList.end()) FIDList.erase(it);
  FIDList.insert(FIDList.begin(), aClientID);
  Cut();
}

int TMRUClientsSetup::GetClientID(int aIndex) const {
  return aIndex >= 0 && aIndex < Count() ? FIDList[static_cast<size_t>(aIndex)] : -1;
}

void TMRUClientsSetup::SetSaveCount(int aValue) {
  FSaveCount = std::min(aValue, static_cast<int>(kMaxClients));
  Cut();
}

void TMRUClientsSetup::LoadSettings(TMemIniFile& aIni) {
  FIDList.clear();
  FSaveCount = std::min(aIni.ReadInteger("MRUClients", "SaveCount", FSaveCount), static_cast<int>(kMaxClients));
  const int count = aIni.ReadInteger("MRUClients", "Count", 0);
  FEnabled = aIni.ReadBool("MRUClients", "Enabled", true);
  for (int i = 1; i <= std::min(count, static_cast<int>(kMaxClients)); ++i) {
    const int id = aIni.ReadInteger("MRUClient", "ClientID" + std::to_string(i), -1);
    if (id > 0) FIDList.push_back(id);
  }
}

void TMRUClientsSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteInteger("MRUClients", "SaveCount", FSaveCount);
  aIni.WriteInteger("MRUClients", "Count", Count());
  aIni.WriteBool("MRUClients", "Enabled", FEnabled);
  aIni.EraseSection("MRUClient");
  for (int i = 0; i < std::min(Count(), static_cast<int>(kMaxClients)); ++i)
    aIni.WriteInteger("MRUClient", "ClientID" + std::to_string(i + 1), FIDList[static_cast<size_t>(i)]);
}

}  // namespace kivu
