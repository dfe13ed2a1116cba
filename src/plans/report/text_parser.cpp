#include "plans/report/text_parser.h"

#include <cctype>
#include <regex>

#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

struct OperationInfo {
  const char* Token;
  const char* Name;
  int Args;
  bool Text;
};

constexpr OperationInfo kOperations[] = {
    {"", "Unknown", 0, false},
    {"!", "Variable", 0, false},
    {"<", "Less", 1, true},
    {"<=", "Less or Equal", 1, true},
    {">", "Greater", 1, true},
    {">=", "Greater or Equal", 1, true},
    {"&", "Between(inclusive)", 2, true},
    {"&#", "Between(exclusive)", 2, true},
    {"=", "Equal", 1, true},
    {"#", "Not Equal", 1, true},
    {"+", "Assign", 1, false},
    {"-", "Remove", 0, false},
};

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::vector<std::string> Split(const std::string& s, char aSep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto at = s.find(aSep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "~" and two hexadecimal digits become the character of that code.
std::string Unescape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '~' && i + 2 < s.size() + 0 && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
      continue;
    }
    out += s[i];
  }
  return out;
}

// The statement's output keeps its braces and tildes through the final unescape.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '{') out += "~7B";
    else if (c == '}') out += "~7D";
    else if (c == '~') out += "~7E";
    else out += c;
  }
  return out;
}

bool IsConditional(TOperation aOp) { return aOp >= opLess && aOp <= opNEqual; }

// The text a variable prints: dates as the short date, so a date argument or
// the "D" format reads it back.
std::string ValueText(const Variant& aValue) {
  switch (aValue.Kind()) {
    case Variant::vkEmpty: case Variant::vkNull: return "";
    case Variant::vkDate: return DateToStr(aValue.AsDate());
    case Variant::vkString: return aValue.AsString();
    case Variant::vkDouble: return FloatToStr(aValue.AsDouble());
    default: return aValue.ToString();
  }
}

bool Numeric(const Variant& v) { return v.IsNumeric(); }

// -1, 0 or 1; numbers and dates as numbers, texts by character codes, a
// number against a text by their texts. No value compares as no match.
bool Compare(const Variant& a, const Variant& b, int& aResult) {
  if (a.IsEmpty() || a.IsNull() || b.IsEmpty() || b.IsNull()) return false;
  if (Numeric(a) && Numeric(b)) {
    const double x = a.ToDouble(), y = b.ToDouble();
    aResult = x < y ? -1 : (x > y ? 1 : 0);
    return true;
  }
  const int c = ValueText(a).compare(ValueText(b));
  aResult = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return true;
}

TDateTime ReadDate(const std::string& aText) {
  TDateTime d = 0;
  if (aText.find('/') != std::string::npos && TryStrToDate(aText, d)) return d;
  return StrToFloat(aText);
}

// One printf directive as Format reads it, nothing around it.
const std::regex kPrintfDirective(R"(^%-?[0-9]{0,3}(\.[0-9]{1,3})?[dufegmn]$)");

}  // namespace

const char* OperationToken(TOperation aOp) { return kOperations[aOp].Token; }
const char* OperationName(TOperation aOp) { return kOperations[aOp].Name; }
int OperationArgCount(TOperation aOp) { return kOperations[aOp].Args; }
bool OperationHasText(TOperation aOp) { return kOperations[aOp].Text; }

TVariableService::TVariableService(const TVariableService& aService) : FVariables(aService.FVariables) {}

const TVariable* TVariableService::Find(const std::string& aName) const {
  for (const TVariable& v : FVariables)
    if (SameText(v.Name, aName)) return &v;
  return nullptr;
}

TVariable* TVariableService::Find(const std::string& aName) {
  return const_cast<TVariable*>(static_cast<const TVariableService*>(this)->Find(aName));
}

void TVariableService::AddVariable(const std::string& aName, const Variant& aValue, const std::string& aType) {
  if (aName.empty()) return;
  if (TVariable* v = Find(aName)) {
    v->Value = aValue;
    return;
  }
  std::string type = aType;
  if (type.empty()) {
    // Dates count as numeric values, so they are told apart first.
    if (aValue.Kind() == Variant::vkDate) type = "d";
    else if (aValue.IsNumeric()) type = "f";
    else type = "s";
  }
  FVariables.push_back({aName, aValue, type});
}

void TVariableService::SetVariable(const std::string& aName, const Variant& aValue) {
  if (TVariable* v = Find(aName)) v->Value = aValue;
}

void TVariableService::RemoveVariable(const std::string& aName) {
  for (auto it = FVariables.begin(); it != FVariables.end(); ++it)
    if (SameText(it->Name, aName)) {
      FVariables.erase(it);
      return;
    }
}

bool TVariableService::VariableExists(const std::string& aName) const { return Find(aName) != nullptr; }

Variant TVariableService::GetVariable(const std::string& aName, std::string& aType) const {
  if (const TVariable* v = Find(aName)) {
    aType = v->ValueType;
    return v->Value;
  }
  aType.clear();
  return Variant::Null();
}

const std::string& TVariableService::GetName(int aIndex) const { return FVariables.at(static_cast<std::size_t>(aIndex)).Name; }

TParser::TParser(std::unique_ptr<TVariableService> aService) : FService(aService.release()) {
  if (!FService) throw EKIVUException("Invalid Variable Service, cannot be null");
}

TParser::~TParser() {
  if (FOwnsService) delete FService;
}

void TParser::SetVariableService(TVariableService* aService) {
  if (!aService) throw EKIVUException("Invalid Variable Service, cannot be null");
  if (aService == FService) return;
  if (FOwnsService) delete FService;
  FService = aService;
  FOwnsService = false;
}

void TParser::ReportError(const std::string& aMsg) {
  if (OnError) OnError(aMsg);
  if (FErrorHandler) FErrorHandler(aMsg);
}

std::string TParser::Parse(const std::string& aText) {
  std::string result;
  long opens = 0, closes = 0;
  for (char c : aText) opens += c == '{', closes += c == '}';
  if (opens != closes) {
    ReportError("bracket mismatch " + std::to_string(opens - closes));
    return result;
  }
  std::size_t pos = 0;
  for (;;) {
    const std::size_t open = aText.find('{', pos);
    if (open == std::string::npos) break;
    std::size_t close = std::string::npos;
    int depth = 0;
    for (std::size_t i = open + 1; i < aText.size(); ++i) {
      if (aText[i] == '{') {
        ++depth;
      } else if (aText[i] == '}') {
        if (depth == 0) {
          close = i;
          break;
        }
        --depth;
      }
    }
    if (close == std::string::npos) {
      ReportError("missing end bracket");
      break;
    }
    result += aText.substr(pos, open - pos);
    result += Evaluate(aText.substr(open + 1, close - open - 1));
    pos = close + 1;
  }
  result += aText.substr(pos);
  return Unescape(result);
}

TStatement TParser::ComponentParse(const std::string& aText) const {
  TStatement stm;
  if (aText.empty()) return stm;
  const auto bar = aText.find('|');
  const std::string head = bar == std::string::npos ? aText : aText.substr(0, bar);
  const std::string text = bar == std::string::npos ? "" : aText.substr(bar + 1);
  const std::vector<std::string> parts = Split(head, ',');

  std::size_t best = 0;
  for (int op = opVariable; op <= opRemove; ++op) {
    const std::string token = kOperations[op].Token;
    if (aText.compare(0, token.size(), token) == 0 && token.size() >= best) {
      best = token.size();
      stm.Op = static_cast<TOperation>(op);
    }
  }
  const std::size_t tokenLength = std::string(OperationToken(stm.Op)).size();
  auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  if (stm.Op >= opLess) stm.Variable = part(0).substr(std::min(tokenLength, part(0).size()));
  for (int i = 1; i <= OperationArgCount(stm.Op); ++i) stm.Args.push_back(part(static_cast<std::size_t>(i)));
  if (IsConditional(stm.Op)) stm.Text = text;
  if (stm.Op == opVariable) {
    const std::vector<std::string> pieces = Split(aText, ':');
    if (pieces.size() > 1) stm.Format = Trim(pieces[1]);
    stm.Variable = pieces[0].substr(tokenLength);
  }
  return stm;
}

std::string TParser::Compose(const TStatement& aStm) const {
  std::string out = std::string("{") + OperationToken(aStm.Op) + aStm.Variable;
  if (aStm.Op == opVariable && !Trim(aStm.Format).empty()) out += ":" + aStm.Format;
  for (const std::string& arg : aStm.Args) out += "," + std::string(FService->VariableExists(arg) ? "!" : "") + arg;
  if (IsConditional(aStm.Op)) out += "|" + aStm.Text;
  return out + "}";
}

Variant TParser::ArgumentValue(const std::string& aArg, const std::string& aType) {
  if (!aArg.empty() && aArg[0] == '!') {
    const std::string name = Trim(aArg.substr(1));
    std::string type;
    const Variant value = FService->GetVariable(name, type);
    if (!FService->VariableExists(name)) ReportError("Unknown variable " + name);
    else if (type != aType) ReportError("cannot compare different types");
    return value;
  }
  if (aType == "s") return Variant(aArg);
  if (aType == "f") return Variant(StrToFloat(aArg));
  if (aType == "d") return Variant::FromDate(ReadDate(aArg));
  return Variant();
}

std::string TParser::FormatValue(const Variant& aValue, const std::string& aFormat) {
  const std::string text = ValueText(aValue);
  if (aFormat.empty()) return text;
  const char letter = aFormat.back();
  const std::string printfForm = aFormat[0] == '%' ? aFormat : "%" + aFormat;
  std::string picture = aFormat[0] == '%' ? aFormat.substr(1) : aFormat;
  picture.pop_back();
  switch (letter) {
    case 's': return text;
    case 'd': case 'u': case 'e': case 'f': case 'g': case 'm': case 'n': {
      // Only one directive as Format reads it: a plan author's format never
      // reaches a printf of the C library.
      if (!std::regex_match(printfForm, kPrintfDirective)) {
        ReportError("invalid format \"" + aFormat + "\"");
        return "** unknown **";
      }
      if (letter == 'd' || letter == 'u') return Format(printfForm, {StrToInt(text)});
      return Format(printfForm, {StrToFloat(text)});
    }
    case 'F': return FormatFloat(picture, StrToFloat(text));
    case 'D': return FormatDateTime(picture, ReadDate(text));
    default: return "** unknown **";
  }
}

std::string TParser::Evaluate(const std::string& aBody) {
  if (aBody.empty()) return "";
  const TStatement stm = ComponentParse(aBody);
  std::string type = "s";
  Variant value;
  if (stm.Op != opAssign && stm.Op != opRemove) {
    const std::string name = Trim(stm.Variable);
    value = FService->GetVariable(name, type);
    if (!FService->VariableExists(name)) ReportError("Unknown variable " + name);
  }
  std::vector<Variant> args;
  for (const std::string& arg : stm.Args) args.push_back(ArgumentValue(arg, type));

  std::string result;
  int c1 = 0, c2 = 0;
  auto holds = [&]() {
    switch (stm.Op) {
      case opLess: return Compare(value, args[0], c1) && c1 < 0;
      case opLessEq: return Compare(value, args[0], c1) && c1 <= 0;
      case opGreater: return Compare(value, args[0], c1) && c1 > 0;
      case opGreaterEq: return Compare(value, args[0], c1) && c1 >= 0;
      case opBetween: return Compare(value, args[0], c1) && Compare(value, args[1], c2) && c1 >= 0 && c2 <= 0;
      case opBetweenx: return Compare(value, args[0], c1) && Compare(value, args[1], c2) && c1 > 0 && c2 < 0;
      case opEqual: return Compare(value, args[0], c1) && c1 == 0;
      case opNEqual: return Compare(value, args[0], c1) && c1 != 0;
      default: return false;
    }
  };
  switch (stm.Op) {
    case opVariable: result = FormatValue(value, stm.Format); break;
    case opAssign: FService->AddVariable(stm.Variable, args[0], ""); break;
    case opRemove: FService->RemoveVariable(stm.Variable); break;
    case opUnknown: result = aBody; break;
    default:
      if (holds()) result = Parse(stm.Text);
      break;
  }
  return Escape(result);
}

}  // namespace kivu
