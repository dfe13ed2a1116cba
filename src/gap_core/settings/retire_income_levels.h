#pragma once
// "IncomeModels": the predefined percent-of-income models the adviser keeps
// (which percent of pay is needed from which point of retirement on). The
// Retirement Income page offers them by ID; the settings page edits them.
// With no model stored the list holds the built-in one, ID 1.
#include <string>

#include "engine/retire_income_percent_model.h"
#include "settings/base_config.h"

namespace kivu {

// A stored count above this is taken as damaged and read as no models.
inline constexpr int RETIRE_INCOME_MODELS_MAX_STORED = 1000;

class TRetirencomeLevels : public TBaseConfig {
public:
  static constexpr const char* SectionName = "IncomeModels";
  static constexpr const char* ClassNameText = "TRetirencomeLevels";
  explicit TRetirencomeLevels(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }

  void Clear() { FIncomeModels.Clear(); }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  TPercentIncomeModels& IncomeModels() { return FIncomeModels; }
  const TPercentIncomeModels& IncomeModels() const { return FIncomeModels; }

  // Appends "Retire at 90%; Age 70, 80%; Age 80+, 70%" with ID 1.
  static void AddBuiltInModel(TPercentIncomeModels& aModels);

private:
  TPercentIncomeModels FIncomeModels;
};

// The name offered for a new model: "Retirement Income Model #" and the
// smallest number from 1 that no model's name has (case ignored).
std::string NewIncomeModelName(const TPercentIncomeModels& aModels);
// Whether a model other than aOwnID bears aName (case ignored).
bool IncomeModelNameTaken(const TPercentIncomeModels& aModels, const std::string& aName, int aOwnID);

}  // namespace kivu
