#pragma once
// "College": the college types (built-in first, then the adviser's own), the
// base years of their costs and the result grid's last choice.
#include <string>

#include "calculators/college_funding/model/college_enums.h"
#include "calculators/college_funding/model/college_types.h"
#include "settings/base_config.h"

namespace kivu {

class TCollegeSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TCollegeSetup";
  static constexpr const char* SectionName = "College";
  explicit TCollegeSetup(TMemIniFile* aDBINIFile = nullptr);
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // The list with the eight built-in types, each visible as "Visible_<ID>" says.
  void LoadColleges(const TMemIniFile& aIni);
  // "Visible_<ID>" of every built-in type.
  void SaveColleges(TMemIniFile& aIni) const;

  TCollegeTypes& CollegeTypes() { return FCollegeTypes; }
  const TCollegeTypes& CollegeTypes() const { return FCollegeTypes; }
  bool UseInteralValues() const { return FUseInteralValues; }
  int CustomBaseYear() const { return FCustomBaseYear; }
  void SetCustomBaseYear(int aYear) { FCustomBaseYear = aYear; }
  int DefaultBaseYear() const { return kCollegeDefaultBaseYear; }
  TCollegeGridDataType GridData() const { return FGridData; }
  void SetGridData(TCollegeGridDataType aValue) { FGridData = aValue; }
  // The first type's ID, -1 for an empty list.
  int DefaultCollegeTypeID() const;

private:
  TCollegeTypes FCollegeTypes;
  bool FUseInteralValues = true;
  int FCustomBaseYear;
  TCollegeGridDataType FGridData = ccftMonthly;
};

// The "College" object of the settings root, null without one.
TCollegeSetup* GetCollegeSetup();

}  // namespace kivu
