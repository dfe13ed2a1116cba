// The built-in functions of template expressions. Further libraries add
// theirs through ReportFunctions().Register.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "reports/pipeline/expression.h"
#include "reports/pipeline/report_errors.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu::report {

namespace {

bool Nullish(const Variant& aValue) { return aValue.IsNull() || aValue.IsEmpty(); }

FormatArg ToFormatArg(const Variant& aValue) {
  switch (aValue.Kind()) {
    case Variant::vkInteger: return FormatArg(static_cast<long long>(aValue.AsInteger()));
    case Variant::vkBoolean: return FormatArg(aValue.AsBoolean() ? 1 : 0);
    case Variant::vkDouble: return FormatArg(aValue.AsDouble());
    case Variant::vkCurrency: return FormatArg(aValue.AsCurrency());
    case Variant::vkDate: return FormatArg(static_cast<double>(aValue.AsDate()));
    default: return FormatArg(aValue.ToString());
  }
}

std::string Text(const Variant& aValue) { return Nullish(aValue) ? std::string() : aValue.ToString(); }

void RegisterBuiltIns(FunctionRegistry& aRegistry) {
  aRegistry.Register("FormatFloat", {2, 2, false, [](ExpressionContext&, std::span<const Variant> a) -> Variant {
    if (Nullish(a[1])) return Variant::Null();
    return Variant(FormatFloat(Text(a[0]), a[1].ToDouble()));
  }, {FieldUse::Any, FieldUse::Number}});
  // A percent as the field holding it shows it: "3.00%" of a four-decimal field.
  aRegistry.Register("FieldPercent", {2, 2, false, [](ExpressionContext&, std::span<const Variant> a) -> Variant {
    if (Nullish(a[0]) || Nullish(a[1])) return Variant::Null();
    // A template's count of the field's decimals, held to what a stored
    // number can have (18): past an int it was undefined, and a huge one
    // asked for a text of that many digits.
    const double decimals = a[1].ToDouble();
    const int places = decimals >= 0 ? static_cast<int>(std::min(decimals, 18.0)) : 0;
    return Variant(FieldPercent(a[0].ToDouble(), places));
  }, {FieldUse::Number, FieldUse::Number}});
  aRegistry.Register("FormatDateTime", {2, 2, false, [](ExpressionContext&, std::span<const Variant> a) -> Variant {
    if (Nullish(a[1])) return Variant::Null();
    return Variant(FormatDateTime(Text(a[0]), TDateTime(a[1].ToDouble())));
  }, {FieldUse::Any, FieldUse::DateTime}});
  aRegistry.Register("Format", {1, -1, false, [](ExpressionContext&, std::span<const Variant> a) -> Variant {
    std::vector<FormatArg> args;
    for (std::size_t i = 1; i < a.size(); ++i) args.push_back(ToFormatArg(a[i]));
    try {
      return Variant(Format(Text(a[0]), std::span<const FormatArg>(args)));
    } catch (const EConvertError& e) {
      throw TemplateError(std::string("Format: ") + e.what());
    }
  }});
  aRegistry.Register("Color", {1, 1, false, [](ExpressionContext&, std::span<const Variant> a) -> Variant {
    if (Nullish(a[0]) || !a[0].IsNumeric()) return Variant(kNoColor);
    // A number no colour can be (not finite, or past 64 bits) is no colour.
    const double value = a[0].ToDouble();
    if (!std::isfinite(value) || value < -9.2e18 || value > 9.2e18) return Variant(kNoColor);
    return Variant(static_cast<std::int64_t>(value));
  }, {FieldUse::Number}});
  aRegistry.Register("var", {1, 1, false, [](ExpressionContext& c, std::span<const Variant> a) -> Variant {
    return c.Variable(Text(a[0]));
  }});
  aRegistry.Register("RecordCount", {1, 1, true, [](ExpressionContext& c, std::span<const Variant> a) -> Variant {
    return Variant(c.PipelineRecordCount(Text(a[0])));
  }});
  aRegistry.Register("RecNo", {1, 1, true, [](ExpressionContext& c, std::span<const Variant> a) -> Variant {
    return Variant(c.PipelineRecordIndex(Text(a[0])) + 1);
  }});
  auto first = [](ExpressionContext& c, std::span<const Variant> a) -> Variant {
    return Variant(c.PipelineRecordIndex(Text(a[0])) == 0);
  };
  // The first spelling is the name templates have always used.
  aRegistry.Register("IsFristRecord", {1, 1, true, first});
  aRegistry.Register("IsFirstRecord", {1, 1, true, first});
  aRegistry.Register("IsLastRecord", {1, 1, true, [](ExpressionContext& c, std::span<const Variant> a) -> Variant {
    const std::string name = Text(a[0]);
    return Variant(c.PipelineRecordIndex(name) + 1 >= c.PipelineRecordCount(name));
  }});
}

}  // namespace

FunctionRegistry& ReportFunctions() {
  static FunctionRegistry* registry = [] {
    auto* created = new FunctionRegistry;
    RegisterBuiltIns(*created);
    return created;
  }();
  return *registry;
}

}  // namespace kivu::report
