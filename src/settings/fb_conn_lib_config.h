#pragma once
// Which generation of the Firebird client library the program asks for, kept
// per user in "\Software\Kestwind, Inc.\Database" (integers "ClientDBLibType"
// and "SupportDBLibType"; 0 or 1 is taken, anything else means flft12).
//
// On this platform the database layer uses the system's Firebird 3 client;
// the library names are kept for the choice and for the on-disk structure
// versions that go with them.
#include <string>

#include "settings/settings_enums.h"

namespace kivu {

class TFBConnLibConfig {
public:
  // Reads the registry.
  TFBConnLibConfig();

  TFBLibFileType ClientDBLibFileType() const { return FClientDBLibFileType; }
  // A different type is saved at once while AllowSave holds: flft12 deletes
  // "ClientDBLibType", flft10 writes it.
  void SetClientDBLibFileType(TFBLibFileType aValue);
  void SwitchClientDBLibFileType();
  TFBLibFileType SupportDBLibFileType() const { return FSupportDBLibFileType; }
  bool AllowSave() const { return FAllowSave; }
  void SetAllowSave(bool aValue) { FAllowSave = aValue; }

  // The program folder followed by the library file of the type.
  static std::string LibFileName(TFBLibFileType aType);
  std::string ClientDBLibFileName() const;
  std::string SupportDLibBFileName() const;

  static std::string LatestODSVersion() { return "12.0"; }
  // "10.1" and "12.0".
  static bool ValidODSVersion(const std::string& aVersion);

private:
  TFBLibFileType FClientDBLibFileType = flft12;
  TFBLibFileType FSupportDBLibFileType = flft12;
  bool FAllowSave = true;
};

TFBConnLibConfig& GetFBConnLibConfig();

}  // namespace kivu
