#pragma once
// Text work on SQL statements: named parameters, checked names, field lists
// and the statements of a script.
#include <cstdint>
#include <string>
#include <vector>

namespace kivu::sqltext {

// A statement with its ":Name" parameters turned into "?" markers. Names
// holds the name of each marker in order (a name used twice appears twice).
// Text inside literals, quoted names and comments is left alone.
struct TParsedSQL {
  std::string SQL;
  std::vector<std::string> Names;
};
TParsedSQL ParseNamedParams(const std::string& aSQL);

// True for statements whose body may hold ":variable" references of the
// procedure language (create/alter of triggers and procedures, execute
// block): those are sent as they stand, without parameter markers.
bool IsDefinitionStatement(const std::string& aSQL);

// A plain SQL identifier: a letter, then letters, digits, "_" or "$", at
// most 31 characters.
bool IsIdentifier(const std::string& aName);
// Returns aName, or raises EDBNameError when it is not an identifier.
const std::string& CheckIdentifier(const std::string& aName, const char* aWhat);

// A condition written by the program: comparisons of a column with a
// ":parameter", an integer or another column (=, <>, !=, <, <=, >, >=), IS
// [NOT] NULL, [NOT] IN over parameters and integers, joined by AND, OR, NOT
// and parentheses. Anything else (literal text, functions, sub-selects,
// UNION, comments, statement separators) raises EDBNameError before any SQL
// runs: values belong in parameters.
const std::string& CheckCondition(const std::string& aWhere);

// Splits a field list on commas and blanks, dropping empty items.
std::vector<std::string> SplitFields(const std::string& aFields);
// Comma list of integers ("1,2,3"), for an "in (...)" list.
std::string IntegerList(const std::vector<std::int64_t>& aValues);

std::string Trim(const std::string& aText);
std::string UpperCase(std::string aText);
std::string LowerCase(std::string aText);
bool SameText(const std::string& a, const std::string& b);

// One statement of a script, with the line it starts on (1-based).
struct TScriptStatement {
  std::string SQL;
  int Line = 1;
};
// Splits a script into statements at the current terminator (";" at the
// start). "SET TERM x" changes the terminator and is not returned. Literals
// and comments never end a statement.
std::vector<TScriptStatement> SplitScript(const std::string& aScript);

}  // namespace kivu::sqltext
