#include "plans/custom/prompt_control_assns.h"

#include "plans/custom/custom_prompt_data.h"
#include "shared/text_utils.h"

namespace kivu {

TPromptEditorControl* TAddControls::ByName(std::string_view aName) const {
  for (TPromptEditorControl* c : FItems)
    if (c && SameText(c->Name(), aName)) return c;
  return nullptr;
}

TPromptAndControlAssn::TPromptAndControlAssn(TClientSpouse aCS, TCustomPromptData* aPrompt,
                                             TPromptEditorControl* aControl, const TAddControls* aAddControls)
    : FControl(aControl), FPrompt(aPrompt), FHasData(aControl && aControl->IsWindowed()), FCS(aCS) {
  if (aAddControls) FAddControls.Assign(*aAddControls);
}

TPromptAndControlAssn* TPromptAndControlAssns::Add(TClientSpouse aCS, TCustomPromptData* aPromptData,
                                                   TPromptEditorControl* aControl, const TAddControls* aAddControls) {
  return AddNew(aCS, aPromptData, aControl, aAddControls);
}

namespace {

bool PromptNamed(const TPromptAndControlAssn* a, std::string_view aName) {
  return a->Prompt() && SameText(a->Prompt()->Name(), aName);
}
bool ControlNamed(const TPromptAndControlAssn* a, std::string_view aName) {
  return a->Control() && SameText(a->Control()->Name(), aName);
}

}  // namespace

TPromptAndControlAssn* TPromptAndControlAssns::ByPromptName(std::string_view aName) const {
  for (TPromptAndControlAssn* a : *this)
    if (PromptNamed(a, aName)) return a;
  return nullptr;
}

TPromptAndControlAssn* TPromptAndControlAssns::ByPromptName(TClientSpouse aCS, std::string_view aName) const {
  for (TPromptAndControlAssn* a : *this)
    if (a->CS() == aCS && PromptNamed(a, aName)) return a;
  return nullptr;
}

TPromptAndControlAssn* TPromptAndControlAssns::ByControlName(std::string_view aName) const {
  for (TPromptAndControlAssn* a : *this)
    if (ControlNamed(a, aName)) return a;
  return nullptr;
}

TPromptAndControlAssn* TPromptAndControlAssns::ByControlName(TClientSpouse aCS, std::string_view aName) const {
  for (TPromptAndControlAssn* a : *this)
    if (a->CS() == aCS && ControlNamed(a, aName)) return a;
  return nullptr;
}

void TPromptAndControlAssns::ClearPersonPrompts(TClientSpouse aCS) {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->CS() == aCS) Delete(i);
}

bool TPromptAndControlAssns::HasControl(const TPromptEditorControl* aControl) const {
  for (const TPromptAndControlAssn* a : *this)
    if (a->Control() == aControl) return true;
  return false;
}

}  // namespace kivu
