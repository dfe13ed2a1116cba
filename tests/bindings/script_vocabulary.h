#pragma once
// What the vocabulary tests of the script libraries compare a declared class
// with: its name, ancestor and members in declaration order; and one
// library's whole declaration table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script/engine/script_binding.h"
#include "bindings/script_library_rows.h"

namespace kivu::test {

struct TClassMembers {
  const char* Class;
  const char* Ancestor;
  std::vector<std::string> Members;  // methods, then properties, each in declaration order
};

// A class's methods, then its properties, by name.
inline std::vector<std::string> MemberNames(const ScriptClassDef& aClass) {
  std::vector<std::string> names;
  for (const auto& m : aClass.Methods()) names.push_back(m->Name);
  for (const auto& p : aClass.Properties()) names.push_back(p->Name);
  return names;
}

// A library as its vocabulary test expects it.
struct TLibraryVocabulary {
  const char* Library;
  void (*Declare)(ScriptDeclarations&);
  std::vector<script_rows::TScriptClassInfo> (*Classes)();
  std::vector<TClassMembers> Members;
  std::vector<std::string> Functions;
  std::vector<std::pair<std::string, ScriptValue>> Constants;  // values compared as texts
};

// Checks that the library declares its class table (names, ancestors,
// members), its functions and its constants in order, and gives a variable
// declaration of each class ("  v0: TClass;" lines) for a script to compile.
inline std::string ExpectLibraryVocabulary(const TLibraryVocabulary& aLib) {
  SCOPED_TRACE(aLib.Library);
  ScriptDeclarations decl;
  aLib.Declare(decl);
  const std::vector<script_rows::TScriptClassInfo> table = aLib.Classes();
  EXPECT_EQ(table.size(), aLib.Members.size());
  EXPECT_EQ(decl.Classes().size(), aLib.Members.size());
  std::string declareAll;
  for (std::size_t i = 0; i < aLib.Members.size() && i < table.size() && i < decl.Classes().size(); ++i) {
    const TClassMembers& expected = aLib.Members[i];
    EXPECT_EQ(table[i].Name, std::string(expected.Class));
    EXPECT_EQ(table[i].Ancestor, std::string(expected.Ancestor)) << expected.Class;
    EXPECT_EQ(decl.Classes()[i]->Name(), expected.Class);
    EXPECT_EQ(decl.Classes()[i]->AncestorName(), expected.Ancestor) << expected.Class;
    EXPECT_EQ(MemberNames(*decl.Classes()[i]), expected.Members) << expected.Class;
    declareAll += "  v" + std::to_string(i) + ": " + expected.Class + ";\r\n";
  }
  std::vector<std::string> functions;
  for (const auto& f : decl.Functions()) functions.push_back(f->Name);
  EXPECT_EQ(functions, aLib.Functions);
  EXPECT_EQ(decl.Constants().size(), aLib.Constants.size());
  for (std::size_t i = 0; i < aLib.Constants.size() && i < decl.Constants().size(); ++i) {
    EXPECT_EQ(decl.Constants()[i].first, aLib.Constants[i].first);
    EXPECT_EQ(decl.Constants()[i].second.AsString(), aLib.Constants[i].second.AsString()) << aLib.Constants[i].first;
  }
  return declareAll;
}

}  // namespace kivu::test
