#include "script/stdlib/script_string_list.h"

#include <algorithm>

#include "script/engine/script_adapters.h"
#include "script/stdlib/stdlib_internal.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu {

const TScriptStringList::Item& TScriptStringList::At(int aIndex) const {
  ScriptCheckIndex(aIndex, Count());
  return FItems[static_cast<std::size_t>(aIndex)];
}

int TScriptStringList::AddObject(const std::string& aText, ScriptValue aObject) {
  if (FItems.size() >= script_stdlib::kMaxText / 16) throw EKIVUException("The list is too long");
  FItems.push_back({ScriptValue(aText), std::move(aObject)});
  return Count() - 1;
}

void TScriptStringList::Insert(int aIndex, const std::string& aText) {
  ScriptCheckIndex(aIndex, Count() + 1);
  FItems.insert(FItems.begin() + aIndex, Item{ScriptValue(aText), ScriptValue::Nil()});
}

void TScriptStringList::Delete(int aIndex) {
  At(aIndex);
  FItems.erase(FItems.begin() + aIndex);
}

int TScriptStringList::IndexOf(const std::string& aText) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (SameText(FItems[i].String(), aText)) return static_cast<int>(i);
  return -1;
}

void TScriptStringList::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const Item& a, const Item& b) { return CompareText(a.String(), b.String()) < 0; });
}

const std::string& TScriptStringList::Strings(int aIndex) const { return At(aIndex).String(); }

void TScriptStringList::SetStrings(int aIndex, const std::string& aText) {
  At(aIndex);
  FItems[static_cast<std::size_t>(aIndex)].Text = ScriptValue(aText);
}

ScriptValue TScriptStringList::Objects(int aIndex) const { return At(aIndex).Object; }

void TScriptStringList::SetObjects(int aIndex, ScriptValue aObject) {
  At(aIndex);
  FItems[static_cast<std::size_t>(aIndex)].Object = std::move(aObject);
}

std::string TScriptStringList::Text() const {
  std::string s;
  for (const Item& i : FItems) {
    s += i.String();
    s += "\r\n";
    if (s.size() > script_stdlib::kMaxText) return script_stdlib::CheckedText(std::move(s));
  }
  return s;
}

void TScriptStringList::SetText(const std::string& aText) {
  FItems.clear();
  std::size_t start = 0;
  while (start < aText.size()) {
    std::size_t end = aText.find_first_of("\r\n", start);
    if (end == std::string::npos) end = aText.size();
    Add(aText.substr(start, end - start));
    start = end;
    if (start < aText.size() && aText[start] == '\r') ++start;
    if (start < aText.size() && aText[start] == '\n') ++start;
  }
}

std::string TScriptStringList::CommaText() const {
  std::string s;
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    if (i) s += ',';
    const std::string& t = FItems[i].String();
    if (t.find_first_of(" ,\"") == std::string::npos && !t.empty()) {
      s += t;
    } else {
      s += '"';
      for (char c : t) s += c == '"' ? std::string("\"\"") : std::string(1, c);
      s += '"';
    }
    if (s.size() > script_stdlib::kMaxText) return script_stdlib::CheckedText(std::move(s));
  }
  return s;
}

void DeclareStringListClass(ScriptDeclarations& d) {
  using L = TScriptStringList;
  ScriptClassDef& strings = d.DeclareClass<L>("TStrings", "TObject");
  strings.DefineMethod(ScriptMethod("Add", "const S: string", &L::Add));
  strings.DefineMethod(ScriptMethod("AddObject", "const S: string; AObject: TObject", &L::AddObject));
  strings.DefineMethod(ScriptMethod("Insert", "Index: Integer; const S: string", &L::Insert));
  strings.DefineMethod(ScriptMethod("Delete", "Index: Integer", &L::Delete));
  strings.DefineMethod(ScriptMethod("Clear", "", &L::Clear));
  strings.DefineMethod(ScriptMethod("IndexOf", "const S: string", &L::IndexOf));
  strings.DefineProperty(ScriptProperty("Count", &L::Count));
  strings.DefineProperty(ScriptProperty("Strings", &L::Strings, &L::SetStrings));
  strings.SetDefaultProperty("Strings");
  strings.DefineProperty(ScriptProperty("Objects", &L::Objects, &L::SetObjects));
  strings.DefineProperty(ScriptProperty("Text", &L::Text, &L::SetText));
  strings.DefineProperty(ScriptProperty("CommaText", &L::CommaText));
  ScriptClassDef& list = d.DeclareClass<L>("TStringList", "TStrings");
  list.DefineMethod(ScriptConstructor<L>());
  list.DefineMethod(ScriptMethod("Sort", "", &L::Sort));
}

}  // namespace kivu
