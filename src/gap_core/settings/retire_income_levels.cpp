#include "gap_core/settings/retire_income_levels.h"

#include "shared/ini_file.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {
std::string ModelSection(int aNumber) { return "IncomeModel" + std::to_string(aNumber); }
}  // namespace

void TRetirencomeLevels::AddBuiltInModel(TPercentIncomeModels& aModels) {
  TPercentIncomeModel* model = aModels.Add();
  model->SetID(1);
  model->SetName("Retire at 90%; Age 70, 80%; Age 80+, 70%");
  model->Events().Add(rieFirstRetire, 0, 0, 90);
  model->Events().Add(rieClientAge, 70, 0, 80);
  model->Events().Add(rieClientAge, 80, 0, 70);
}

void TRetirencomeLevels::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  FIncomeModels.Clear();
  const int count = aIni.ReadInteger(SectionName, "Count", 0);
  // A negative count reads as no models at all; only 0 brings the built-in.
  if (count == 0) {
    AddBuiltInModel(FIncomeModels);
    return;
  }
  if (count < 0 || count > RETIRE_INCOME_MODELS_MAX_STORED) return;
  for (int n = 1; n <= count; ++n) FIncomeModels.Add()->LoadFromINIFile(aIni, ModelSection(n));
}

void TRetirencomeLevels::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteInteger(SectionName, "Count", FIncomeModels.Count());
  int n = 0;
  for (const TPercentIncomeModel* model : FIncomeModels) {
    // Written over in place, so the settings text keeps its order; keys of
    // events beyond the new count stay and are never read.
    model->SaveToINIfile(aIni, ModelSection(++n));
  }
}

std::string NewIncomeModelName(const TPercentIncomeModels& aModels) {
  for (int k = 1;; ++k) {
    const std::string name = "Retirement Income Model #" + std::to_string(k);
    if (!aModels.ModelExists(name)) return name;
  }
}

bool IncomeModelNameTaken(const TPercentIncomeModels& aModels, const std::string& aName, int aOwnID) {
  for (const TPercentIncomeModel* model : aModels)
    if (model->ID() != aOwnID && SameText(model->Name(), aName)) return true;
  return false;
}

}  // namespace kivu
