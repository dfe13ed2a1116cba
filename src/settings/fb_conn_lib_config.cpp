#include "settings/fb_conn_lib_config.h"

#include "platform/registry/registry.h"
#include "shared/file_routines.h"
#include "settings/program_key.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const std::string kDatabaseKey = std::string(kProgramRegistryKey) + "\\" + kDatabaseSubKey;

TFBLibFileType ReadLibType(const TRegistry& aReg, const std::string& aName) {
  if (aReg.GetDataType(aName) != TRegDataType::rdInteger) return flft12;
  const int value = aReg.ReadInteger(aName);
  return value == 0 || value == 1 ? static_cast<TFBLibFileType>(value) : flft12;
}

}  // namespace

TFBConnLibConfig::TFBConnLibConfig() {
  TRegistry reg(TRegRoot::CurrentUser, true);
  if (!reg.OpenKeyReadOnly(kDatabaseKey)) return;
  FClientDBLibFileType = ReadLibType(reg, "ClientDBLibType");
  FSupportDBLibFileType = ReadLibType(reg, "SupportDBLibType");
}

void TFBConnLibConfig::SetClientDBLibFileType(TFBLibFileType aValue) {
  if (aValue == FClientDBLibFileType) return;
  FClientDBLibFileType = aValue;
  if (!FAllowSave) return;
  TRegistry reg(TRegRoot::CurrentUser, false);
  if (aValue == flft12) {
    if (reg.OpenKey(kDatabaseKey, false)) reg.DeleteValue("ClientDBLibType");
  } else if (reg.OpenKey(kDatabaseKey, true)) {
    reg.WriteInteger("ClientDBLibType", static_cast<int>(aValue));
  }
}

void TFBConnLibConfig::SwitchClientDBLibFileType() {
  SetClientDBLibFileType(FClientDBLibFileType == flft12 ? flft10 : flft12);
}

std::string TFBConnLibConfig::LibFileName(TFBLibFileType aType) {
  return aType == flft10 ? "FB 1.56/libgds.so" : "FB 3/libfbclient.so";
}

std::string TFBConnLibConfig::ClientDBLibFileName() const {
  return ExtractFilePath(GetExeFileName()) + LibFileName(FClientDBLibFileType);
}

std::string TFBConnLibConfig::SupportDLibBFileName() const {
  return ExtractFilePath(GetExeFileName()) + LibFileName(FSupportDBLibFileType);
}

bool TFBConnLibConfig::ValidODSVersion(const std::string& aVersion) {
  return SameText(aVersion, "10.1") || SameText(aVersion, "12.0");
}

TFBConnLibConfig& GetFBConnLibConfig() {
  static TFBConnLibConfig config;
  return config;
}

}  // namespace kivu
