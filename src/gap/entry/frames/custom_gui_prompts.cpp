#include "gap/entry/frames/custom_gui_prompts.h"

#include "shared/ini_file.h"

namespace kivu {

TfrmCustomGUIPrompts::TfrmCustomGUIPrompts(QWidget* aOwner, kui::LayoutGroup* aParentGroup)
    : QWidget(aOwner), FParentGroup(aParentGroup) {
  setObjectName(QStringLiteral("frmCustomGUIPrompts"));
}

void TfrmCustomGUIPrompts::UpdateCustomPrompts(TPensionPlan* aPlan) { FPlan = aPlan; }

void TfrmCustomGUIPrompts::LoadData(const TMemIniFile& aIni, const std::string& aSection) {
  FValues = aIni.ReadSectionValues(aSection);
}

void TfrmCustomGUIPrompts::SaveData(TMemIniFile& aIni, const std::string& aSection) const {
  for (const std::string& line : FValues) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    aIni.WriteString(aSection, line.substr(0, eq), line.substr(eq + 1));
  }
}

void ConfigureCustomPrompts(const TPensionPlan* aPlan, TfrmCustomGUIPrompts& aWindow, const TMemIniFile* aStored) {
  (void)aPlan;
  (void)aStored;
  aWindow.Clear();  // another plan's prompts: nothing of the last plan's values stays
}

}  // namespace kivu
