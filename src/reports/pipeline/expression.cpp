#include "reports/pipeline/expression.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "reports/pipeline/report_errors.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu::report {

struct ExprNode {
  enum class TKind { Literal, Name, Metric, Unary, Binary, Call };
  TKind Kind = TKind::Literal;
  Variant Value;
  std::string Pipeline;  // Name: pipeline part; Metric: element id
  std::string Name;      // Name: field or system name; Metric: metric; Call: function; operators
  std::vector<std::shared_ptr<const ExprNode>> Args;
  int Column = 0;
};

namespace {

using NodePtr = std::shared_ptr<const ExprNode>;

enum class TTok { End, Number, String, Ident, Metric, Op, LParen, RParen, Comma };

struct Token {
  TTok Kind = TTok::End;
  std::string Text;
  int Offset = 0;
};

class Parser {
public:
  Parser(std::string_view aText, int aLine, int aColumn) : FText(aText), FLine(aLine), FColumn(aColumn) {
    if (aText.size() > kMaxExpressionLength)
      Fail("The expression is longer than " + std::to_string(kMaxExpressionLength) + " characters", 0);
    Next();
  }

  NodePtr ParseAll() {
    if (FTok.Kind == TTok::End) Fail("An expression is empty", 0);
    NodePtr node = ParseOr();
    if (FTok.Kind != TTok::End) Fail("Unexpected \"" + FTok.Text + "\" in an expression", FTok.Offset);
    return node;
  }

private:
  [[noreturn]] void Fail(const std::string& aMessage, int aOffset) const {
    throw TemplateError(aMessage, FLine, FColumn + aOffset);
  }

  void Next() {
    std::size_t i = FPos;
    while (i < FText.size() && std::isspace(static_cast<unsigned char>(FText[i]))) ++i;
    FTok = Token{};
    FTok.Offset = static_cast<int>(i);
    if (i >= FText.size()) {
      FPos = i;
      return;
    }
    const char c = FText[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < FText.size() && std::isdigit(static_cast<unsigned char>(FText[i + 1])))) {
      std::size_t j = i;
      while (j < FText.size() && (std::isdigit(static_cast<unsigned char>(FText[j])) || FText[j] == '.')) ++j;
      FTok.Kind = TTok::Number;
      FTok.Text = std::string(FText.substr(i, j - i));
      FPos = j;
      return;
    }
    if (c == '\'') {
      std::string text;
      std::size_t j = i + 1;
      for (;;) {
        if (j >= FText.size()) Fail("A text in an expression is not closed", static_cast<int>(i));
        if (FText[j] == '\'') {
          if (j + 1 < FText.size() && FText[j + 1] == '\'') {
            text += '\'';
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        text += FText[j++];
      }
      FTok.Kind = TTok::String;
      FTok.Text = std::move(text);
      FPos = j;
      return;
    }
    auto identChar = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || static_cast<unsigned char>(ch) >= 0x80; };
    if (identChar(c) || c == '#') {
      std::size_t j = i + 1;
      while (j < FText.size() && (identChar(FText[j]) || FText[j] == '.')) ++j;
      FTok.Kind = c == '#' ? TTok::Metric : TTok::Ident;
      FTok.Text = std::string(FText.substr(c == '#' ? i + 1 : i, j - (c == '#' ? i + 1 : i)));
      FPos = j;
      return;
    }
    FPos = i + 1;
    switch (c) {
      case '(': FTok.Kind = TTok::LParen; FTok.Text = "("; return;
      case ')': FTok.Kind = TTok::RParen; FTok.Text = ")"; return;
      case ',': FTok.Kind = TTok::Comma; FTok.Text = ","; return;
      case '+': case '-': case '*': case '/': case '=':
        FTok.Kind = TTok::Op; FTok.Text = std::string(1, c); return;
      case '<': case '>':
        FTok.Kind = TTok::Op;
        FTok.Text = std::string(1, c);
        if (FPos < FText.size() && (FText[FPos] == '=' || (c == '<' && FText[FPos] == '>'))) FTok.Text += FText[FPos++];
        return;
      default: break;
    }
    Fail(std::string("The character \"") + c + "\" is not allowed in an expression", static_cast<int>(i));
  }

  bool IsWord(const char* aWord) const { return FTok.Kind == TTok::Ident && SameText(FTok.Text, aWord); }
  bool IsOp(const char* aOp) const { return FTok.Kind == TTok::Op && FTok.Text == aOp; }

  struct DepthGuard {
    explicit DepthGuard(Parser& aParser) : P(aParser) {
      if (++P.FDepth > kMaxExpressionDepth) P.Fail("An expression is nested too deeply", P.FTok.Offset);
    }
    ~DepthGuard() { --P.FDepth; }
    Parser& P;
  };

  NodePtr MakeBinary(const std::string& aOp, NodePtr aLeft, NodePtr aRight, int aOffset) {
    auto node = std::make_shared<ExprNode>();
    node->Kind = ExprNode::TKind::Binary;
    node->Name = aOp;
    node->Args = {std::move(aLeft), std::move(aRight)};
    node->Column = aOffset;
    return node;
  }

  NodePtr ParseOr() {
    DepthGuard guard(*this);
    NodePtr left = ParseAnd();
    while (IsWord("or")) {
      const int at = FTok.Offset;
      Next();
      left = MakeBinary("or", left, ParseAnd(), at);
    }
    return left;
  }
  NodePtr ParseAnd() {
    NodePtr left = ParseNot();
    while (IsWord("and")) {
      const int at = FTok.Offset;
      Next();
      left = MakeBinary("and", left, ParseNot(), at);
    }
    return left;
  }
  NodePtr ParseNot() {
    if (IsWord("not")) {
      DepthGuard guard(*this);
      const int at = FTok.Offset;
      Next();
      auto node = std::make_shared<ExprNode>();
      node->Kind = ExprNode::TKind::Unary;
      node->Name = "not";
      node->Args = {ParseNot()};
      node->Column = at;
      return node;
    }
    return ParseCompare();
  }
  NodePtr ParseCompare() {
    NodePtr left = ParseSum();
    while (FTok.Kind == TTok::Op && (FTok.Text == "=" || FTok.Text == "<>" || FTok.Text == "<" || FTok.Text == "<=" ||
                                     FTok.Text == ">" || FTok.Text == ">=")) {
      const std::string op = FTok.Text;
      const int at = FTok.Offset;
      Next();
      left = MakeBinary(op, left, ParseSum(), at);
    }
    return left;
  }
  NodePtr ParseSum() {
    NodePtr left = ParseProduct();
    while (IsOp("+") || IsOp("-")) {
      const std::string op = FTok.Text;
      const int at = FTok.Offset;
      Next();
      left = MakeBinary(op, left, ParseProduct(), at);
    }
    return left;
  }
  NodePtr ParseProduct() {
    NodePtr left = ParseUnary();
    while (IsOp("*") || IsOp("/") || IsWord("mod")) {
      const std::string op = FTok.Kind == TTok::Op ? FTok.Text : "mod";
      const int at = FTok.Offset;
      Next();
      left = MakeBinary(op, left, ParseUnary(), at);
    }
    return left;
  }
  NodePtr ParseUnary() {
    if (IsOp("-") || IsOp("+")) {
      DepthGuard guard(*this);
      const std::string op = FTok.Text;
      const int at = FTok.Offset;
      Next();
      auto node = std::make_shared<ExprNode>();
      node->Kind = ExprNode::TKind::Unary;
      node->Name = op;
      node->Args = {ParseUnary()};
      node->Column = at;
      return node;
    }
    return ParsePrimary();
  }
  NodePtr ParsePrimary() {
    auto node = std::make_shared<ExprNode>();
    node->Column = FTok.Offset;
    switch (FTok.Kind) {
      case TTok::Number: {
        const std::string text = FTok.Text;
        if (text.find('.') == std::string::npos && text.size() < 18) {
          node->Value = Variant(static_cast<std::int64_t>(std::stoll(text)));
        } else {
          double value = 0;
          if (!TryStrToFloat(text, value)) Fail("\"" + text + "\" is not a number", FTok.Offset);
          node->Value = Variant(value);
        }
        Next();
        return node;
      }
      case TTok::String:
        node->Value = Variant(FTok.Text);
        Next();
        return node;
      case TTok::Metric: {
        const std::size_t dot = FTok.Text.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 >= FTok.Text.size())
          Fail("An element metric is written #id.Metric", FTok.Offset);
        node->Kind = ExprNode::TKind::Metric;
        node->Pipeline = FTok.Text.substr(0, dot);
        node->Name = FTok.Text.substr(dot + 1);
        Next();
        return node;
      }
      case TTok::Ident: {
        const std::string name = FTok.Text;
        const int at = FTok.Offset;
        if (SameText(name, "true") || SameText(name, "false")) {
          node->Value = Variant(SameText(name, "true"));
          Next();
          return node;
        }
        Next();
        if (FTok.Kind == TTok::LParen) return ParseCall(name, at);
        const std::size_t dot = name.find('.');
        node->Kind = ExprNode::TKind::Name;
        if (dot != std::string::npos) {
          if (dot == 0 || dot + 1 >= name.size() || name.find('.', dot + 1) != std::string::npos)
            Fail("\"" + name + "\" is not a field name", at);
          node->Pipeline = name.substr(0, dot);
          node->Name = name.substr(dot + 1);
        } else {
          node->Name = name;
        }
        return node;
      }
      case TTok::LParen: {
        DepthGuard guard(*this);
        Next();
        NodePtr inner = ParseOr();
        if (FTok.Kind != TTok::RParen) Fail("A \")\" is missing", FTok.Offset);
        Next();
        return inner;
      }
      case TTok::End: Fail("An expression ends too early", FTok.Offset);
      default: Fail("Unexpected \"" + FTok.Text + "\" in an expression", FTok.Offset);
    }
  }
  NodePtr ParseCall(const std::string& aName, int aOffset) {
    DepthGuard guard(*this);
    auto node = std::make_shared<ExprNode>();
    node->Kind = ExprNode::TKind::Call;
    node->Name = aName;
    node->Column = aOffset;
    const bool isIf = SameText(aName, "if");
    const ReportFunction* function = isIf ? nullptr : ReportFunctions().Find(aName);
    if (!isIf && !function) Fail("Unknown function \"" + aName + "\"", aOffset);
    Next();  // (
    if (FTok.Kind != TTok::RParen) {
      for (;;) {
        node->Args.push_back(ParseOr());
        if (FTok.Kind == TTok::Comma) {
          Next();
          continue;
        }
        break;
      }
    }
    if (FTok.Kind != TTok::RParen) Fail("A \")\" is missing after the arguments of " + aName, FTok.Offset);
    Next();
    const int count = static_cast<int>(node->Args.size());
    const int minArgs = isIf ? 3 : function->MinArgs;
    const int maxArgs = isIf ? 3 : function->MaxArgs;
    if (count < minArgs || (maxArgs >= 0 && count > maxArgs))
      Fail(aName + " is called with " + std::to_string(count) + " arguments", aOffset);
    return node;
  }

  std::string_view FText;
  int FLine;
  int FColumn;
  std::size_t FPos = 0;
  Token FTok;
  int FDepth = 0;
};

bool IsNullish(const Variant& aValue) { return aValue.IsNull() || aValue.IsEmpty(); }

Variant Arithmetic(const std::string& aOp, const Variant& a, const Variant& b) {
  if (IsNullish(a) || IsNullish(b)) return Variant::Null();
  if (aOp == "+" && (a.Kind() == Variant::vkString || b.Kind() == Variant::vkString))
    return Variant(a.ToString() + b.ToString());
  if (!a.IsNumeric() || !b.IsNumeric()) throw TemplateError("The operator " + aOp + " needs numbers");
  if (a.Kind() == Variant::vkInteger && b.Kind() == Variant::vkInteger && aOp != "/") {
    const std::int64_t x = a.AsInteger(), y = b.AsInteger();
    // A result outside the 64-bit range goes on in floating point below, as
    // a mixed integer and float operation does.
    std::int64_t result = 0;
    if (aOp == "+" && !__builtin_add_overflow(x, y, &result)) return Variant(result);
    if (aOp == "-" && !__builtin_sub_overflow(x, y, &result)) return Variant(result);
    if (aOp == "*" && !__builtin_mul_overflow(x, y, &result)) return Variant(result);
    if (aOp == "mod") {
      if (y == 0) return Variant::Null();
      // Every integer divides by -1 (the smallest one's quotient has no integer).
      return Variant(y == -1 ? std::int64_t{0} : x % y);
    }
  }
  const double x = a.ToDouble(), y = b.ToDouble();
  if (aOp == "+") return Variant(x + y);
  if (aOp == "-") return Variant(x - y);
  if (aOp == "*") return Variant(x * y);
  if (y == 0) return Variant::Null();
  if (aOp == "/") return Variant(x / y);
  return Variant(std::fmod(x, y));
}

Variant Compare(const std::string& aOp, const Variant& a, const Variant& b) {
  if (IsNullish(a) || IsNullish(b)) return Variant::Null();
  int order = 0;
  if (a.IsNumeric() && b.IsNumeric()) {
    const double x = a.ToDouble(), y = b.ToDouble();
    order = x < y ? -1 : (x > y ? 1 : 0);
  } else {
    const std::string x = a.ToString(), y = b.ToString();
    order = x < y ? -1 : (x > y ? 1 : 0);
  }
  if (aOp == "=") return Variant(order == 0);
  if (aOp == "<>") return Variant(order != 0);
  if (aOp == "<") return Variant(order < 0);
  if (aOp == "<=") return Variant(order <= 0);
  if (aOp == ">") return Variant(order > 0);
  return Variant(order >= 0);
}

Variant Eval(const ExprNode& aNode, ExpressionContext& aContext) {
  switch (aNode.Kind) {
    case ExprNode::TKind::Literal: return aNode.Value;
    case ExprNode::TKind::Name: {
      if (aNode.Pipeline.empty()) {
        Variant value;
        if (aContext.SystemValue(aNode.Name, value)) return value;
      }
      return aContext.FieldValue(aNode.Pipeline, aNode.Name);
    }
    case ExprNode::TKind::Metric: return aContext.ElementMetric(aNode.Pipeline, aNode.Name);
    case ExprNode::TKind::Unary: {
      const Variant value = Eval(*aNode.Args[0], aContext);
      if (aNode.Name == "not") return IsNullish(value) ? Variant::Null() : Variant(!IsTrue(value));
      if (IsNullish(value)) return Variant::Null();
      if (!value.IsNumeric()) throw TemplateError("The sign " + aNode.Name + " needs a number");
      if (aNode.Name == "+") return value;
      if (value.Kind() == Variant::vkInteger && value.AsInteger() != std::numeric_limits<std::int64_t>::min())
        return Variant(-value.AsInteger());
      return Variant(-value.ToDouble());
    }
    case ExprNode::TKind::Binary: {
      const std::string& op = aNode.Name;
      if (op == "and") return Variant(IsTrue(Eval(*aNode.Args[0], aContext)) && IsTrue(Eval(*aNode.Args[1], aContext)));
      if (op == "or") return Variant(IsTrue(Eval(*aNode.Args[0], aContext)) || IsTrue(Eval(*aNode.Args[1], aContext)));
      const Variant a = Eval(*aNode.Args[0], aContext);
      const Variant b = Eval(*aNode.Args[1], aContext);
      if (op == "+" || op == "-" || op == "*" || op == "/" || op == "mod") return Arithmetic(op, a, b);
      return Compare(op, a, b);
    }
    case ExprNode::TKind::Call: {
      if (SameText(aNode.Name, "if"))
        return IsTrue(Eval(*aNode.Args[0], aContext)) ? Eval(*aNode.Args[1], aContext) : Eval(*aNode.Args[2], aContext);
      const ReportFunction* function = aContext.Functions().Find(aNode.Name);
      if (!function) throw TemplateError("Unknown function \"" + aNode.Name + "\"");
      std::vector<Variant> args;
      args.reserve(aNode.Args.size());
      for (const auto& arg : aNode.Args) {
        if (function->NameArguments && arg->Kind == ExprNode::TKind::Name)
          args.emplace_back(arg->Pipeline.empty() ? arg->Name : arg->Pipeline + "." + arg->Name);
        else
          args.push_back(Eval(*arg, aContext));
      }
      try {
        return function->Call(aContext, args);
      } catch (const TemplateError&) {
        throw;
      } catch (const EKIVUException& e) {
        // A value a function cannot take is the template's fault, not a crash.
        throw TemplateError(aNode.Name + ": " + e.what());
      }
    }
  }
  return Variant::Null();
}

bool IsNumberLiteral(const ExprNode& aNode) { return aNode.Kind == ExprNode::TKind::Literal && aNode.Value.IsNumeric(); }

// The use an operator makes of its operand aIndex: arithmetic other than
// "+" (which also joins texts) and the sign take numbers, as does a
// comparison with a number.
FieldUse OperandUse(const ExprNode& aNode, std::size_t aIndex) {
  const std::string& op = aNode.Name;
  if (aNode.Kind == ExprNode::TKind::Unary) return op == "not" ? FieldUse::Any : FieldUse::Number;
  if (op == "-" || op == "*" || op == "/" || op == "mod") return FieldUse::Number;
  const bool comparison = op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=";
  if (comparison && aNode.Args.size() == 2 && IsNumberLiteral(*aNode.Args[1 - aIndex])) return FieldUse::Number;
  return FieldUse::Any;
}

void Collect(const ExprNode& aNode, std::vector<FieldRef>& aRefs, bool aNamesArePipelines, FieldUse aUse) {
  if (aNode.Kind == ExprNode::TKind::Name && !aNamesArePipelines)
    aRefs.push_back({aNode.Pipeline, aNode.Name, aNode.Column, aUse});
  if (aNode.Kind == ExprNode::TKind::Call) {
    const ReportFunction* function = SameText(aNode.Name, "if") ? nullptr : ReportFunctions().Find(aNode.Name);
    const bool names = function && function->NameArguments;
    for (std::size_t i = 0; i < aNode.Args.size(); ++i) {
      // if(test, a, b) hands its value on: the branches keep the use it was given.
      FieldUse use = FieldUse::Any;
      if (function && i < function->ArgUses.size()) use = function->ArgUses[i];
      else if (!function && i > 0) use = aUse;
      Collect(*aNode.Args[i], aRefs, names, use);
    }
    return;
  }
  if (aNode.Kind == ExprNode::TKind::Unary || aNode.Kind == ExprNode::TKind::Binary)
    for (std::size_t i = 0; i < aNode.Args.size(); ++i) Collect(*aNode.Args[i], aRefs, false, OperandUse(aNode, i));
}

}  // namespace

const FunctionRegistry& ExpressionContext::Functions() const { return ReportFunctions(); }

void FunctionRegistry::Register(const std::string& aName, ReportFunction aFunction) {
  FFunctions[FoldCase(aName)] = std::move(aFunction);
}

const ReportFunction* FunctionRegistry::Find(std::string_view aName) const {
  auto found = FFunctions.find(FoldCase(aName));
  return found == FFunctions.end() ? nullptr : &found->second;
}

bool IsTrue(const Variant& aValue) {
  if (IsNullish(aValue)) return false;
  if (aValue.Kind() == Variant::vkString) {
    const std::string& text = aValue.AsString();
    return SameText(text, "true") || SameText(text, "T") || SameText(text, "1");
  }
  return VarToBoolDef(aValue, false);
}

Expression::Expression() = default;

Expression Expression::Parse(std::string_view aText, int aLine, int aColumn) {
  Parser parser(aText, aLine, aColumn);
  Expression expression;
  expression.FRoot = parser.ParseAll();
  return expression;
}

Variant Expression::Evaluate(ExpressionContext& aContext) const {
  return FRoot ? Eval(*FRoot, aContext) : Variant::Null();
}

void Expression::CollectFieldRefs(std::vector<FieldRef>& aRefs) const {
  if (FRoot) Collect(*FRoot, aRefs, false, FieldUse::Any);
}

TextTemplate TextTemplate::Literal(std::string aText) {
  TextTemplate text;
  text.FParts.push_back({std::move(aText), {}});
  return text;
}

TextTemplate TextTemplate::Parse(std::string_view aText, int aLine, int aColumn) {
  TextTemplate result;
  std::string literal;
  std::size_t i = 0;
  while (i < aText.size()) {
    const char c = aText[i];
    if (c == '{' && i + 1 < aText.size() && aText[i + 1] == '{') {
      literal += '{';
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < aText.size() && aText[i + 1] == '}') {
      literal += '}';
      i += 2;
      continue;
    }
    if (c == '}') throw TemplateError("A \"}\" has no \"{\"", aLine, aColumn + static_cast<int>(i));
    if (c != '{') {
      literal += c;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool inText = false;
    while (j < aText.size() && (inText || aText[j] != '}')) {
      if (aText[j] == '\'') inText = !inText;
      ++j;
    }
    if (j >= aText.size()) throw TemplateError("A \"{\" is not closed", aLine, aColumn + static_cast<int>(i));
    if (!literal.empty()) result.FParts.push_back({std::move(literal), {}});
    literal.clear();
    result.FParts.push_back({{}, Expression::Parse(aText.substr(i + 1, j - i - 1), aLine, aColumn + static_cast<int>(i) + 1)});
    i = j + 1;
  }
  if (!literal.empty() || result.FParts.empty()) result.FParts.push_back({std::move(literal), {}});
  return result;
}

std::string TextTemplate::Evaluate(ExpressionContext& aContext) const {
  std::string text;
  for (const auto& part : FParts) {
    if (part.Expr.Empty()) {
      text += part.Text;
    } else {
      const Variant value = part.Expr.Evaluate(aContext);
      if (!IsNullish(value)) text += value.ToString();
    }
  }
  return text;
}

Variant TextTemplate::EvaluateValue(ExpressionContext& aContext) const {
  if (FParts.size() == 1 && !FParts[0].Expr.Empty()) return FParts[0].Expr.Evaluate(aContext);
  return Variant(Evaluate(aContext));
}

void TextTemplate::CollectFieldRefs(std::vector<FieldRef>& aRefs) const {
  for (const auto& part : FParts) part.Expr.CollectFieldRefs(aRefs);
}

bool TextTemplate::IsLiteral() const { return FParts.size() == 1 && FParts[0].Expr.Empty(); }

const std::string& TextTemplate::LiteralText() const {
  static const std::string empty;
  return IsLiteral() ? FParts[0].Text : empty;
}

}  // namespace kivu::report
