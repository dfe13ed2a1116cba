#include "settings/installation_settings.h"

#include "platform/registry/registry.h"
#include "shared/password_scramble.h"
#include "settings/program_key.h"
#include "settings/stored_password.h"

namespace kivu {

namespace {

std::string& DBAPassword() {
  static std::string password = kDefaultDBAPasswordValue;
  return password;
}

}  // namespace

const std::string& DefaultDBAPassword() { return DBAPassword(); }
void SetDefaultDBAPassword(const std::string& aPassword) { DBAPassword() = aPassword; }

void LoadInstallationSettings(TRegistry& aRegistry) {
  TRegistry reg(aRegistry.RootKey(), true);
  if (!reg.OpenKeyReadOnly(std::string(kProgramRegistryKey) + "\\" + kDatabaseSubKey)) return;
  if (reg.GetDataType("PasswordScrambleKey") == TRegDataType::rdString) {
    const std::string key = reg.ReadString("PasswordScrambleKey");
    if (!key.empty()) SetPasswordScrambleKey(key);
  }
  if (reg.GetDataType("DBAPassword") == TRegDataType::rdString) {
    const std::string password = DecodeStoredPassword(reg.ReadString("DBAPassword"), TLegacyPasswordForm::lpfClear);
    if (!password.empty()) SetDefaultDBAPassword(password);
  }
}

}  // namespace kivu
