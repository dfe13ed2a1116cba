#pragma once
// "TSPAnnuity": the interest rate index that prices TSP annuities, with its
// date, its source and the rule for checking the server for a newer rate.
#include <string>

#include "shared/rtl/datetime.h"
#include "settings/base_config.h"

namespace kivu {

// Where the rate came from: the server, or entered by hand.
enum TTSPAnnuityRateType : int { tartAutomatic, tartManual };

class TTSPAnnuityInterestRateConfig : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TTSPAnnuityInterestRateConfig";
  static constexpr double DefaultAnnuityRate = 2.0;
  explicit TTSPAnnuityInterestRateConfig(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  double AnnuityRate() const { return FAnnuityRate; }
  void SetAnnuityRate(double aValue) { FAnnuityRate = aValue; }
  TDateTime AnnuityRateDate() const { return FAnnuityRateDate; }
  void SetAnnuityRateDate(TDateTime aValue) { FAnnuityRateDate = aValue; }
  TDateTime LastAutoUpdate() const { return FLastAutoUpdate; }
  void SetLastAutoUpdate(TDateTime aValue) { FLastAutoUpdate = aValue; }
  bool UpdateAutomatically() const { return FUpdateAutomatically; }
  void SetUpdateAutomatically(bool aValue) { FUpdateAutomatically = aValue; }
  TTSPAnnuityRateType DataType() const { return FDataType; }
  void SetDataType(TTSPAnnuityRateType aValue) { FDataType = aValue; }
  TDateTime LastAutoUpdteChecked() const { return FLastAutoUpdateChecked; }
  void SetLastAutoUpdteChecked(TDateTime aValue) { FLastAutoUpdateChecked = aValue; }

  // Whether to ask the server for a newer rate now.
  bool AutoCheckForUpdate() const;
  static std::string GetRateSourceDescrip(TTSPAnnuityRateType aDataType, TDateTime aDate);
  std::string GetRateSourceDescrip() const { return GetRateSourceDescrip(FDataType, FAnnuityRateDate); }

private:
  double FAnnuityRate = DefaultAnnuityRate;
  TDateTime FAnnuityRateDate = 0;
  TDateTime FLastAutoUpdate = 0;
  bool FUpdateAutomatically = true;
  TTSPAnnuityRateType FDataType = tartAutomatic;
  TDateTime FLastAutoUpdateChecked = 0;
};

}  // namespace kivu
