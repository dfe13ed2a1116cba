#include "script/engine/script_binding.h"

#include <algorithm>

#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::vector<ScriptLibraryDef>& LibraryList() {
  static std::vector<ScriptLibraryDef> list;
  return list;
}

const ScriptValue& EmptyValue() {
  static const ScriptValue empty;
  return empty;
}

}  // namespace

bool SameScriptName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

std::string ScriptNameKey(std::string_view aName) {
  std::string key(aName);
  for (char& c : key) c = UpperAscii(c);
  return key;
}

bool ScriptFunctionDef::IsByRef(int aPosition) const {
  return std::find(ByRefPositions.begin(), ByRefPositions.end(), aPosition) != ByRefPositions.end();
}

ScriptClassDef::ScriptClassDef(std::string aName, std::string aAncestorName, InstanceTest aIsInstance)
    : FName(std::move(aName)), FAncestorName(std::move(aAncestorName)), FIsInstance(std::move(aIsInstance)) {}

bool ScriptClassDef::InheritsFrom(const ScriptClassDef& aOther) const {
  for (const ScriptClassDef* c = this; c; c = c->FAncestor)
    if (c == &aOther || SameScriptName(c->FName, aOther.FName)) return true;
  return false;
}

ScriptFunctionDef& ScriptClassDef::DefineMethod(ScriptFunctionDef aMethod) {
  FMethods.push_back(std::make_unique<ScriptFunctionDef>(std::move(aMethod)));
  return *FMethods.back();
}

ScriptPropertyDef& ScriptClassDef::DefineProperty(ScriptPropertyDef aProperty) {
  FProperties.push_back(std::make_unique<ScriptPropertyDef>(std::move(aProperty)));
  return *FProperties.back();
}

void ScriptClassDef::SetDefaultProperty(const std::string& aName) { FDefaultProperty = aName; }

const ScriptFunctionDef* ScriptClassDef::FindMethod(std::string_view aName) const {
  for (const ScriptClassDef* c = this; c; c = c->FAncestor)
    for (const auto& m : c->FMethods)
      if (SameScriptName(m->Name, aName)) return m.get();
  return nullptr;
}

const ScriptPropertyDef* ScriptClassDef::FindProperty(std::string_view aName) const {
  for (const ScriptClassDef* c = this; c; c = c->FAncestor)
    for (const auto& p : c->FProperties)
      if (SameScriptName(p->Name, aName)) return p.get();
  return nullptr;
}

const ScriptPropertyDef* ScriptClassDef::DefaultProperty() const {
  for (const ScriptClassDef* c = this; c; c = c->FAncestor)
    if (!c->FDefaultProperty.empty()) return c->FindProperty(c->FDefaultProperty);
  return nullptr;
}

ScriptClassDef& ScriptDeclarations::DeclareClass(const std::string& aName, const std::string& aAncestorName,
                                                 ScriptClassDef::InstanceTest aIsInstance) {
  auto def = std::make_shared<ScriptClassDef>(aName, aAncestorName, std::move(aIsInstance));
  // Ancestors take effect as far as they are declared.
  for (const auto& c : FClasses)
    if (SameScriptName(c->Name(), aAncestorName)) def->SetAncestor(c.get());
  FClasses.push_back(def);
  return *def;
}

ScriptFunctionDef& ScriptDeclarations::DeclareFunction(ScriptFunctionDef aFunction) {
  FFunctions.push_back(std::make_unique<ScriptFunctionDef>(std::move(aFunction)));
  return *FFunctions.back();
}

void ScriptDeclarations::DeclareConstant(const std::string& aName, ScriptValue aValue) {
  FConstants.emplace_back(aName, std::move(aValue));
}

std::shared_ptr<const ScriptClassDef> ScriptDeclarations::FindClass(std::string_view aName) const {
  for (const auto& c : FClasses)
    if (SameScriptName(c->Name(), aName)) return c;
  return nullptr;
}

const ScriptFunctionDef* ScriptDeclarations::FindFunction(std::string_view aName) const {
  for (const auto& f : FFunctions)
    if (SameScriptName(f->Name, aName)) return f.get();
  return nullptr;
}

const ScriptValue* ScriptDeclarations::FindConstant(std::string_view aName) const {
  for (const auto& [name, value] : FConstants)
    if (SameScriptName(name, aName)) return &value;
  return nullptr;
}

void RegisterScriptLibrary(ScriptLibraryDef aLibrary) {
  auto& list = LibraryList();
  for (auto& l : list)
    if (SameScriptName(l.Name, aLibrary.Name)) {
      l = std::move(aLibrary);
      return;
    }
  list.push_back(std::move(aLibrary));
}

const ScriptLibraryDef* FindScriptLibrary(std::string_view aName) {
  for (const auto& l : LibraryList())
    if (SameScriptName(l.Name, aName)) return &l;
  return nullptr;
}

const ScriptValue& ScriptCallContext::Arg(int aIndex) const {
  return aIndex >= 0 && aIndex < FArgCount ? FArgs[aIndex] : EmptyValue();
}

const ScriptValue& ScriptCallContext::Index(int aIndex) const {
  return aIndex >= 0 && aIndex < FIndexCount ? FIndexes[aIndex] : EmptyValue();
}

void ScriptCallContext::SetObjectResult(TKIVUObject* aObject) {
  FResult = aObject ? FServices.ObjectValue(*aObject) : ScriptValue::Nil();
}

void ScriptCallContext::SetVarArg(int aIndex, ScriptValue aValue) {
  if (aIndex >= 0 && aIndex < FArgCount) FArgs[aIndex] = std::move(aValue);
}

void ScriptCallContext::WrongClass(int aIndex, const TKIVUObject& aObject) const {
  throw EKIVUException("Argument " + std::to_string(aIndex + 1) + " is an object of the wrong class (" +
                       aObject.ClassName() + ")");
}

void ScriptCallContext::WrongSelf() const {
  throw EKIVUException(FObject ? "The member cannot be used on an object of class " + FObject->ClassName()
                               : std::string("The member needs an object"));
}

void ScriptCallContext::NotOwned(int aIndex) const {
  throw EKIVUException("Argument " + std::to_string(aIndex + 1) +
                       " must be an object the script created and has not handed on");
}

}  // namespace kivu
