#pragma once
// The expression language of report templates: literals, pipeline fields,
// system values, element metrics, operators and registered functions.
// Evaluation is pure; Null propagates through operators, `if` tests it.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/variant.h"

namespace kivu::report {

inline constexpr std::size_t kMaxExpressionLength = 4096;
inline constexpr int kMaxExpressionDepth = 64;

class FunctionRegistry;

// What an expression reads while it is evaluated.
class ExpressionContext {
public:
  virtual ~ExpressionContext() = default;
  // aPipeline empty: the enclosing detail's pipeline.
  virtual Variant FieldValue(std::string_view aPipeline, std::string_view aField) = 0;
  // Page, PageCount, SectionPage, PrintDate …; false when aName is none.
  virtual bool SystemValue(std::string_view aName, Variant& aValue) { (void)aName, (void)aValue; return false; }
  // #id.Width, #id.TextWidth, #id.Right …
  virtual Variant ElementMetric(std::string_view aId, std::string_view aMetric) { (void)aId, (void)aMetric; return Variant::Null(); }
  virtual Variant Variable(std::string_view aName) { (void)aName; return Variant::Null(); }
  // Record tests by pipeline name.
  virtual int PipelineRecordCount(std::string_view aPipeline) { (void)aPipeline; return 0; }
  virtual int PipelineRecordIndex(std::string_view aPipeline) { (void)aPipeline; return 0; }
  virtual const FunctionRegistry& Functions() const;
};

// What an expression takes a field's value for, where its place says so: a
// number (FormatFloat's value, arithmetic, a comparison with a number), a
// date (FormatDateTime's value), or anything at all.
enum class FieldUse { Any, Number, DateTime };

struct ReportFunction {
  int MinArgs = 0;
  int MaxArgs = 0;  // -1: any number
  // Bare names among the arguments are passed as their text (pipeline names).
  bool NameArguments = false;
  std::function<Variant(ExpressionContext&, std::span<const Variant>)> Call;
  // The use each argument makes of a field named there (Any past the end).
  std::vector<FieldUse> ArgUses = {};
};

// Functions by name, without regard to case.
class FunctionRegistry {
public:
  void Register(const std::string& aName, ReportFunction aFunction);
  const ReportFunction* Find(std::string_view aName) const;

private:
  std::map<std::string, ReportFunction> FFunctions;  // by folded name
};

// The built-in functions (FormatFloat, FormatDateTime, Format, Color,
// record tests, var …) and whatever other libraries registered.
FunctionRegistry& ReportFunctions();

// The colour number that means "no colour".
inline constexpr std::int64_t kNoColor = 536870911;

struct ExprNode;

// A name an expression reads: a pipeline (empty: the enclosing one) and field.
struct FieldRef {
  std::string Pipeline;
  std::string Field;
  int Column = 0;
  FieldUse Use = FieldUse::Any;
};

class Expression {
public:
  Expression();
  // aLine/aColumn place the text in its source for error messages.
  static Expression Parse(std::string_view aText, int aLine = 0, int aColumn = 0);
  Variant Evaluate(ExpressionContext& aContext) const;
  // Every pipeline field the expression names (system values excluded).
  void CollectFieldRefs(std::vector<FieldRef>& aRefs) const;
  bool Empty() const { return !FRoot; }

private:
  std::shared_ptr<const ExprNode> FRoot;
};

// A text with {expression} parts; "{{" and "}}" stand for the braces.
class TextTemplate {
public:
  static TextTemplate Parse(std::string_view aText, int aLine = 0, int aColumn = 0);
  static TextTemplate Literal(std::string aText);
  std::string Evaluate(ExpressionContext& aContext) const;
  // The value itself when the text is one expression (keeps its kind).
  Variant EvaluateValue(ExpressionContext& aContext) const;
  void CollectFieldRefs(std::vector<FieldRef>& aRefs) const;
  bool IsLiteral() const;
  const std::string& LiteralText() const;

private:
  struct Part {
    std::string Text;
    Expression Expr;
  };
  std::vector<Part> FParts;
};

// Truth of a value: Null and empty are false.
bool IsTrue(const Variant& aValue);

}  // namespace kivu::report
