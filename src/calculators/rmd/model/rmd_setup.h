#pragma once
// The adviser's settings of the RMD calculator ("RMD", section "RMDCalc"):
// how projected years are numbered and whether ages show their fraction.
#include "settings/base_config.h"

namespace kivu {

enum TRMDYearType : int { rytCalendar, rytSequential };

class TRMDSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TRMDSetup";
  static constexpr const char* SettingsName = "RMD";
  static constexpr const char* Section = "RMDCalc";

  explicit TRMDSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  TRMDYearType YearType() const { return FYearType; }
  void SetYearType(TRMDYearType aValue) { FYearType = aValue; }
  bool ShowFactionalAges() const { return FShowFactionalAges; }
  void SetShowFactionalAges(bool aValue) { FShowFactionalAges = aValue; }

private:
  TRMDYearType FYearType = rytCalendar;
  bool FShowFactionalAges = false;
};

// The program's "RMD" settings object; a default one where none is registered.
TRMDSetup& RMDSetup();

}  // namespace kivu
