#pragma once
// "Employer": the adviser's employer defaults: the employer file a new
// client gets, the last employer file opened, and the Social Security
// (OASDI) and Medicare withholding rates used when an employer sets none.
#include <string>

#include "settings/base_config.h"

namespace kivu {

class TEmployerSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TEmployerSetup";
  // The employee rates in force since 2013, in percent.
  static constexpr double PublishedFICARate = 6.2;
  static constexpr double PublishedMedicareRate = 1.45;

  explicit TEmployerSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // New clients get DefaultEmployer only while UseDefaultER is set.
  bool UseDefaultER() const { return FUseDefaultER; }
  void SetUseDefaultER(bool aValue) { FUseDefaultER = aValue; }
  int DefaultEmployer() const { return FDefaultEmployer; }
  void SetDefaultEmployer(int aValue) { FDefaultEmployer = aValue; }
  bool UseDefaultFICAMedicareRates() const { return FUseDefaultFICAMedicareRates; }
  void SetUseDefaultFICAMedicareRates(bool aValue) { FUseDefaultFICAMedicareRates = aValue; }
  double DefaultFICARate() const { return FDefaultFICARate; }
  void SetDefaultFICARate(double aValue) { FDefaultFICARate = aValue; }
  double DefaultMedicareRate() const { return FDefaultMedicareRate; }
  void SetDefaultMedicareRate(double aValue) { FDefaultMedicareRate = aValue; }
  // -1: none.
  int LastERFile() const { return FLastERFile; }
  void SetLastERFile(int aValue) { FLastERFile = aValue; }

  // The published rates while UseDefaultFICAMedicareRates, else the stored ones.
  double UsedFICARate() const { return FUseDefaultFICAMedicareRates ? PublishedFICARate : FDefaultFICARate; }
  double UsedMedicareRate() const {
    return FUseDefaultFICAMedicareRates ? PublishedMedicareRate : FDefaultMedicareRate;
  }

private:
  bool FUseDefaultER = false;
  int FDefaultEmployer = 4;
  bool FUseDefaultFICAMedicareRates = true;
  double FDefaultFICARate = PublishedFICARate;
  double FDefaultMedicareRate = PublishedMedicareRate;
  int FLastERFile = -1;
};

}  // namespace kivu
