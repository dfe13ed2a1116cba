#include "settings/base_config.h"

#include "platform/registry/registry.h"
#include "shared/ini_file.h"
#include "settings/program_key.h"

namespace kivu {

std::unique_ptr<TRegistry> TBaseConfig::OpenRegistry() {
  auto reg = std::make_unique<TRegistry>(TRegRoot::CurrentUser, false);
  reg->OpenKey(kProgramRegistryKey, true);
  return reg;
}

void TBaseConfig::WriteImage(TMemIniFile& aIni, const std::string& aJpegBytes, const std::string& aSection,
                             const std::string& aKey) {
  aIni.WriteBinary(aSection, aKey, aJpegBytes);
}

void TBaseConfig::ReadImage(const TMemIniFile& aIni, std::string& aJpegBytes, const std::string& aSection,
                            const std::string& aKey) {
  std::string bytes = aIni.ReadBinary(aSection, aKey);
  if (!bytes.empty()) aJpegBytes = std::move(bytes);
}

}  // namespace kivu
