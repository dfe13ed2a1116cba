#include "db/access/sql_text.h"

#include <cstring>

#include <cctype>

#include "db/access/db_errors.h"

namespace kivu::sqltext {
namespace {

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// Length of the literal, quoted name or comment starting at aPos, or 0 when
// none starts there. An unterminated one runs to the end of the text.
size_t SkipQuotedOrComment(const std::string& s, size_t aPos) {
  const char c = s[aPos];
  if (c == '\'' || c == '"') {
    size_t i = aPos + 1;
    while (i < s.size()) {
      if (s[i] == c) {
        if (i + 1 < s.size() && s[i + 1] == c) {
          i += 2;  // doubled quote inside the literal
          continue;
        }
        return i + 1 - aPos;
      }
      ++i;
    }
    return s.size() - aPos;
  }
  if (c == '-' && aPos + 1 < s.size() && s[aPos + 1] == '-') {
    const size_t end = s.find('\n', aPos);
    return (end == std::string::npos ? s.size() : end) - aPos;
  }
  if (c == '/' && aPos + 1 < s.size() && s[aPos + 1] == '*') {
    const size_t end = s.find("*/", aPos + 2);
    return (end == std::string::npos ? s.size() : end + 2) - aPos;
  }
  return 0;
}

// The words of a statement's start, upper-cased, skipping comments.
std::vector<std::string> LeadingWords(const std::string& s, size_t aCount) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < s.size() && words.size() < aCount) {
    if (std::isspace(static_cast<unsigned char>(s[i]))) {
      ++i;
    } else if (size_t skip = SkipQuotedOrComment(s, i); skip > 0 && s[i] != '\'' && s[i] != '"') {
      i += skip;
    } else if (IsIdentChar(s[i])) {
      size_t j = i;
      while (j < s.size() && IsIdentChar(s[j])) ++j;
      words.push_back(UpperCase(s.substr(i, j - i)));
      i = j;
    } else {
      break;
    }
  }
  return words;
}

}  // namespace

std::string Trim(const std::string& aText) {
  size_t b = 0, e = aText.size();
  while (b < e && std::isspace(static_cast<unsigned char>(aText[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(aText[e - 1]))) --e;
  return aText.substr(b, e - b);
}

std::string UpperCase(std::string aText) {
  for (char& c : aText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return aText;
}

std::string LowerCase(std::string aText) {
  for (char& c : aText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return aText;
}

// Field lookups by name run it over every field of a data set, for every
// calculated field a row change recalculates: it compares in place.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

TParsedSQL ParseNamedParams(const std::string& aSQL) {
  TParsedSQL result;
  result.SQL.reserve(aSQL.size());
  size_t i = 0;
  while (i < aSQL.size()) {
    if (size_t skip = SkipQuotedOrComment(aSQL, i)) {
      result.SQL.append(aSQL, i, skip);
      i += skip;
    } else if (aSQL[i] == ':' && i + 1 < aSQL.size() && IsIdentStart(aSQL[i + 1])) {
      size_t j = i + 1;
      while (j < aSQL.size() && IsIdentChar(aSQL[j])) ++j;
      result.Names.push_back(aSQL.substr(i + 1, j - i - 1));
      result.SQL += '?';
      i = j;
    } else {
      result.SQL += aSQL[i++];
    }
  }
  return result;
}

bool IsDefinitionStatement(const std::string& aSQL) {
  const std::vector<std::string> w = LeadingWords(aSQL, 4);
  if (w.empty()) return false;
  if (w[0] == "EXECUTE") return w.size() > 1 && w[1] == "BLOCK";
  if (w[0] != "CREATE" && w[0] != "ALTER" && w[0] != "RECREATE") return false;
  for (size_t k = 1; k < w.size(); ++k) {
    if (w[k] == "TRIGGER" || w[k] == "PROCEDURE" || w[k] == "FUNCTION" || w[k] == "PACKAGE") return true;
  }
  return false;
}

bool IsIdentifier(const std::string& aName) {
  if (aName.empty() || aName.size() > 31 || !std::isalpha(static_cast<unsigned char>(aName[0]))) return false;
  for (char c : aName) {
    if (!IsIdentChar(c)) return false;
  }
  return true;
}

const std::string& CheckIdentifier(const std::string& aName, const char* aWhat) {
  if (!IsIdentifier(aName)) {
    throw EDBNameError(std::string("Invalid ") + aWhat + " name: \"" + aName + "\"");
  }
  return aName;
}

namespace {

// The conditions the program writes, as a small grammar:
//
//   condition  = term { OR term }
//   term       = factor { AND factor }
//   factor     = NOT factor | "(" condition ")" | comparison
//   comparison = column ( op operand | IS [NOT] NULL | [NOT] IN "(" item { "," item } ")" )
//   operand    = column | item        item = :parameter | integer
//   op         = "=" | "<>" | "!=" | "<" | "<=" | ">" | ">="
//
// A column is a plain name, optionally after a table alias ("C.CLIENT_ID").
// Nothing else (functions, sub-selects, set operators, literals, comments)
// gets through, so a condition can never reach beyond the rows it names.
class TConditionChecker {
public:
  explicit TConditionChecker(const std::string& aText) : FText(aText) { Next(); }

  void Check() {
    Condition(0);
    if (FKind != tkEnd) Fail();
  }

private:
  enum TKind { tkEnd, tkName, tkParam, tkInteger, tkOperator, tkOpen, tkClose, tkComma };

  [[noreturn]] void Fail() const {
    throw EDBNameError("Invalid condition: only column comparisons with parameters or numbers may be used: \"" +
                       FText + "\"");
  }

  static bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

  void Next() {
    while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos]))) ++FPos;
    FToken.clear();
    if (FPos >= FText.size()) {
      FKind = tkEnd;
      return;
    }
    const size_t start = FPos;
    const char c = FText[FPos];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      while (FPos < FText.size() && (NameChar(FText[FPos]) || FText[FPos] == '.')) ++FPos;
      FToken = FText.substr(start, FPos - start);
      FKind = tkName;
      const size_t dot = FToken.find('.');
      const bool ok = dot == std::string::npos
                          ? IsIdentifier(FToken)
                          : IsIdentifier(FToken.substr(0, dot)) && IsIdentifier(FToken.substr(dot + 1));
      if (!ok) Fail();
    } else if (c == ':') {
      ++FPos;
      while (FPos < FText.size() && NameChar(FText[FPos])) ++FPos;
      FToken = FText.substr(start, FPos - start);
      if (!IsIdentifier(FToken.substr(1))) Fail();
      FKind = tkParam;
    } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && FPos + 1 < FText.size() &&
                                                               std::isdigit(static_cast<unsigned char>(FText[FPos + 1])))) {
      ++FPos;
      while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos]))) ++FPos;
      if (FPos < FText.size() && NameChar(FText[FPos])) Fail();  // "1e5", "0x1"
      FKind = tkInteger;
    } else if (c == '(' || c == ')' || c == ',') {
      ++FPos;
      FKind = c == '(' ? tkOpen : c == ')' ? tkClose : tkComma;
    } else {
      for (const char* op : {"<>", "!=", "<=", ">=", "=", "<", ">"}) {
        const size_t n = std::strlen(op);
        if (FText.compare(FPos, n, op) == 0) {
          FPos += n;
          FToken = op;
          FKind = tkOperator;
          return;
        }
      }
      Fail();
    }
  }

  bool IsWord(const char* aWord) const { return FKind == tkName && SameText(FToken, aWord); }
  bool IsKeyword() const {
    for (const char* word : {"AND", "OR", "NOT", "IS", "NULL", "IN"})
      if (IsWord(word)) return true;
    return false;
  }
  void Expect(bool aOk) {
    if (!aOk) Fail();
    Next();
  }

  void Condition(int aDepth) {
    if (aDepth > 32) Fail();
    Term(aDepth);
    while (IsWord("OR")) {
      Next();
      Term(aDepth);
    }
  }
  void Term(int aDepth) {
    Factor(aDepth);
    while (IsWord("AND")) {
      Next();
      Factor(aDepth);
    }
  }
  void Factor(int aDepth) {
    if (IsWord("NOT")) {
      Next();
      Factor(aDepth + 1);
    } else if (FKind == tkOpen) {
      Next();
      Condition(aDepth + 1);
      Expect(FKind == tkClose);
    } else {
      Comparison();
    }
  }
  void Comparison() {
    Expect(FKind == tkName && !IsKeyword());
    if (FKind == tkOperator) {
      Next();
      Expect(FKind == tkParam || FKind == tkInteger || (FKind == tkName && !IsKeyword()));
    } else if (IsWord("IS")) {
      Next();
      if (IsWord("NOT")) Next();
      Expect(IsWord("NULL"));
    } else {
      if (IsWord("NOT")) Next();
      Expect(IsWord("IN"));
      Expect(FKind == tkOpen);
      Expect(FKind == tkParam || FKind == tkInteger);
      while (FKind == tkComma) {
        Next();
        Expect(FKind == tkParam || FKind == tkInteger);
      }
      Expect(FKind == tkClose);
    }
  }

  const std::string& FText;
  size_t FPos = 0;
  TKind FKind = tkEnd;
  std::string FToken;
};

}  // namespace

const std::string& CheckCondition(const std::string& aWhere) {
  TConditionChecker(aWhere).Check();
  return aWhere;
}

std::vector<std::string> SplitFields(const std::string& aFields) {
  std::vector<std::string> items;
  std::string current;
  for (char c : aFields) {
    if (c == ',' || std::isspace(static_cast<unsigned char>(c))) {
      if (!current.empty()) items.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) items.push_back(current);
  return items;
}

std::string IntegerList(const std::vector<std::int64_t>& aValues) {
  std::string text;
  for (std::int64_t v : aValues) {
    if (!text.empty()) text += ',';
    text += std::to_string(v);
  }
  return text;
}

std::vector<TScriptStatement> SplitScript(const std::string& aScript) {
  std::vector<TScriptStatement> result;
  std::string term = ";";
  std::string current;
  int line = 1;
  int startLine = 1;
  bool started = false;

  auto finish = [&]() {
    const std::string sql = Trim(current);
    current.clear();
    started = false;
    if (sql.empty()) return;
    const std::vector<std::string> w = LeadingWords(sql, 2);
    if (w.size() == 2 && w[0] == "SET" && w[1] == "TERM") {
      // "SET TERM ^" (the new terminator follows the two words).
      size_t pos = UpperCase(sql).find("TERM") + 4;
      std::string next = Trim(sql.substr(pos));
      if (!next.empty()) term = next;
      return;
    }
    result.push_back({sql, startLine});
  };

  size_t i = 0;
  while (i < aScript.size()) {
    const char c = aScript[i];
    if (!started && !std::isspace(static_cast<unsigned char>(c))) {
      started = true;
      startLine = line;
    }
    if (aScript.compare(i, term.size(), term) == 0) {
      i += term.size();
      finish();
      continue;
    }
    if (size_t skip = SkipQuotedOrComment(aScript, i)) {
      for (size_t k = i; k < i + skip; ++k) {
        if (aScript[k] == '\n') ++line;
      }
      // A comment before a statement is not part of it.
      const bool isComment = c != '\'' && c != '"';
      if (isComment && Trim(current).empty()) {
        current.clear();
        started = false;
      } else {
        current.append(aScript, i, skip);
      }
      i += skip;
      continue;
    }
    if (c == '\n') ++line;
    current += c;
    ++i;
  }
  finish();
  return result;
}

}  // namespace kivu::sqltext
