#pragma once
// The links between the prompt form's editor controls and the prompt values
// they show, for the client and for the spouse.
#include <string>
#include <string_view>
#include <vector>

#include "model/model_enums.h"
#include "script/engine/script_value.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TCustomPromptData;

// What the prompt links need of an editor control on the prompt form.
class TPromptEditorControl {
public:
  virtual ~TPromptEditorControl() = default;
  virtual std::string Name() const = 0;
  // An editor that holds a value, not a plain caption.
  virtual bool IsWindowed() const = 0;
  // The value in its stored text form, and putting such a text into the editor.
  virtual std::string ValueText() const = 0;
  virtual void SetValueText(const std::string& aText) = 0;
  // The value as the editor holds it, within the editor's own limits.
  virtual ScriptValue Value() const = 0;
};

// Further controls of one prompt (its caption, its hint); not owned.
class TAddControls : public TKIVUObject {
public:
  std::string ClassName() const override { return "TAddControls"; }
  void Assign(const TAddControls& aControls) { FItems = aControls.FItems; }
  void Add(TPromptEditorControl* aControl) { FItems.push_back(aControl); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TPromptEditorControl* Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  // Null when no control has the name (case ignored).
  TPromptEditorControl* ByName(std::string_view aName) const;

private:
  std::vector<TPromptEditorControl*> FItems;
};

class TPromptAndControlAssn : public TKIVUObject {
public:
  std::string ClassName() const override { return "TPromptAndControlAssn"; }
  TPromptAndControlAssn(TClientSpouse aCS, TCustomPromptData* aPrompt, TPromptEditorControl* aControl,
                        const TAddControls* aAddControls);

  TPromptEditorControl* Control() const { return FControl; }
  TCustomPromptData* Prompt() const { return FPrompt; }
  bool HasData() const { return FHasData; }
  TClientSpouse CS() const { return FCS; }
  TAddControls& AddControls() { return FAddControls; }
  const TAddControls& AddControls() const { return FAddControls; }

private:
  TPromptEditorControl* FControl;
  TCustomPromptData* FPrompt;
  bool FHasData;
  TClientSpouse FCS;
  TAddControls FAddControls;
};

class TPromptAndControlAssns : public TOwnedList<TPromptAndControlAssn>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPromptAndControlAssns"; }
  // A link of the client's.
  TPromptAndControlAssn* Add(TCustomPromptData* aPromptData, TPromptEditorControl* aControl,
                             const TAddControls* aAddControls = nullptr) {
    return Add(csClient, aPromptData, aControl, aAddControls);
  }
  TPromptAndControlAssn* Add(TClientSpouse aCS, TCustomPromptData* aPromptData, TPromptEditorControl* aControl,
                             const TAddControls* aAddControls = nullptr);
  // The first link whose prompt (or control) has the name, case ignored.
  TPromptAndControlAssn* ByPromptName(std::string_view aName) const;
  TPromptAndControlAssn* ByPromptName(TClientSpouse aCS, std::string_view aName) const;
  TPromptAndControlAssn* ByControlName(std::string_view aName) const;
  TPromptAndControlAssn* ByControlName(TClientSpouse aCS, std::string_view aName) const;
  // Frees every link of the person; the others keep their order.
  void ClearPersonPrompts(TClientSpouse aCS);
  bool HasControl(const TPromptEditorControl* aControl) const;
};

}  // namespace kivu
