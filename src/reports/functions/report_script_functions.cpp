#include "reports/functions/report_script_functions.h"

#include <span>
#include <string>

#include "reports/pipeline/expression.h"
#include "reports/functions/report_columns.h"
#include "reports/functions/report_text_functions.h"
#include "reports/functions/text_shortening.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

using report::ExpressionContext;
using report::ReportFunction;

bool Nullish(const Variant& aValue) { return aValue.IsNull() || aValue.IsEmpty(); }
std::string Text(const Variant& aValue) { return Nullish(aValue) ? std::string() : aValue.ToString(); }
double Number(const Variant& aValue) { return Nullish(aValue) ? 0.0 : aValue.ToDouble(); }
int Whole(const Variant& aValue) { return static_cast<int>(Number(aValue)); }

using Args = std::span<const Variant>;

void Register(const char* aName, int aMin, int aMax, std::function<Variant(ExpressionContext&, Args)> aCall,
              bool aNameArguments = false) {
  report::ReportFunctions().Register(aName, ReportFunction{aMin, aMax, aNameArguments, std::move(aCall)});
}

void RegisterUnder(std::initializer_list<const char*> aNames, int aMin, int aMax,
                   const std::function<Variant(ExpressionContext&, Args)>& aCall) {
  for (const char* name : aNames) Register(name, aMin, aMax, aCall);
}

}  // namespace

void RegisterReportScriptFunctions() {
  Register("GetValueInBook", 2, 2, [](ExpressionContext&, Args a) { return Variant(GetValueInBook(Text(a[0]), Text(a[1]))); });
  Register("FormatSimple", 2, 2, [](ExpressionContext&, Args a) { return Variant(FormatSimple(Text(a[0]), Text(a[1]))); });
  Register("FormatMoney", 1, 2, [](ExpressionContext&, Args a) -> Variant {
    if (Nullish(a[0])) return Variant::Null();
    return Variant(FormatMoney(a[0].ToDouble(), a.size() > 1 && report::IsTrue(a[1])));
  });
  Register("TrimmedPercent", 1, 2, [](ExpressionContext&, Args a) -> Variant {
    if (Nullish(a[0])) return Variant::Null();
    return Variant(TrimmedPercent(a[0].ToDouble(), a.size() > 1 ? Whole(a[1]) : 4));
  });
  Register("MaxFloat", 2, 2, [](ExpressionContext&, Args a) { return Variant(MaxFloat(Number(a[0]), Number(a[1]))); });
  Register("ResetTruncatedLabels", 0, 0, [](ExpressionContext&, Args) {
    ResetTruncatedLabels();
    return Variant();
  });
  Register("SetReportVariable", 2, 2, [](ExpressionContext&, Args a) {
    SetReportVariable(Text(a[0]), a[1]);
    return a[1];
  });
  Register("GetDBPipelineRecordCount", 1, 1,
           [](ExpressionContext& c, Args a) { return Variant(c.PipelineRecordCount(Text(a[0]))); }, true);
  Register("BandColumnPositions", 4, 4, [](ExpressionContext&, Args a) {
    return Variant(BandColumnPositions(Number(a[0]), Whole(a[1]), Whole(a[2]), Whole(a[3])));
  });
  RegisterUnder({"ContribAnalysisColumnWidth", "GetContribAnalysisColumnWidth"}, 1, 1,
                [](ExpressionContext&, Args a) { return Variant(GetContribAnalysisColumnWidth(Whole(a[0]))); });
  RegisterUnder({"MMToScreenPixels", "ppMMToScrrenPixels"}, 1, 1,
                [](ExpressionContext&, Args a) { return Variant(ppMMToScrrenPixels(Whole(a[0]))); });
  RegisterUnder({"PageBottom", "GetPageBottom"}, 0, 0, [](ExpressionContext& c, Args) {
    Variant value = Variant::Null();
    c.SystemValue("PageBottom", value);
    return value;
  });
}

}  // namespace kivu
