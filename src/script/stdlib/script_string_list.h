#pragma once
// The minimal string list of scripts: texts with an associated value each
// ("Objects"), which a script passes to program members that fill a list.
// The associated value keeps its script kind, so an integer stored there
// stays an integer and never turns into an object.
#include <string>
#include <vector>

#include "script/engine/script_value.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TScriptStringList : public TKIVUObject {
public:
  std::string ClassName() const override { return "TStringList"; }

  int Count() const { return static_cast<int>(FItems.size()); }
  int Add(const std::string& aText) { return AddObject(aText, ScriptValue::Nil()); }
  int AddObject(const std::string& aText, ScriptValue aObject);
  void Insert(int aIndex, const std::string& aText);
  void Delete(int aIndex);
  void Clear() { FItems.clear(); }
  // The first item equal to aText without regard to case, or -1.
  int IndexOf(const std::string& aText) const;
  // Sorted without regard to case.
  void Sort();

  const std::string& Strings(int aIndex) const;
  void SetStrings(int aIndex, const std::string& aText);
  ScriptValue Objects(int aIndex) const;
  void SetObjects(int aIndex, ScriptValue aObject);
  // The texts, each followed by CR LF; set, the text is split at CR, LF or
  // CR LF.
  std::string Text() const;
  void SetText(const std::string& aText);
  std::string CommaText() const;

private:
  struct Item {
    ScriptValue Text;  // a string value, so that a run's memory budget counts it
    ScriptValue Object;
    const std::string& String() const { return Text.RawString(); }
  };
  const Item& At(int aIndex) const;
  std::vector<Item> FItems;
};

}  // namespace kivu
