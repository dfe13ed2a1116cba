#pragma once
// The contribution scenarios of one participant's contribution analysis:
// the columns the report compares ("Current", the layout's values, "Auto-Inc."
// and "Quick Max"), the most the 403(b) takes per paycheck, how an increase
// splits between pre-tax and Roth, and when the automatic increases apply.
// The gap context flag reads the participant gap layout's options instead of
// the contribution-analysis layout's.
#include <string>

namespace kivu {

struct TBatchCalcContext;
class TBPClient;
class TBPReportLayout;
class TPaycheck;
class TRetireActAutoInc;

// The pre-tax and Roth shares of an increase.
struct TContribShares {
  double PreTax = 1;
  double Roth = 0;
};

inline constexpr const char* kQuickMaxText = "Quick Max";
inline constexpr const char* kAutoIncText = "Auto-Inc.";
inline constexpr const char* kCurrentText = "Current";
inline constexpr const char* kAbsoluteWithRothError =
    "Unable to process paychecks: when Roth account is included in the illustration, offset values must be used.";

TContribShares SplitIncrease(const TBPReportLayout& aLayout, const TBPClient& aClient, double aCurrRoth,
                             double aCurrPreTax);
// The paycheck's pay that contributions are a percent of: income, with the
// additional income when the employer makes it subject to contributions.
double ContribBasePay(TPaycheck& aPaycheck);
// The most the 403(b) takes per paycheck, in the layout's unit.
double QuickMaxValue(const TBPReportLayout& aLayout, TPaycheck& aPaycheck);
// The room left up to that maximum, in the layout's unit; 0 without pay.
double QuickMaxAddition(const TBPReportLayout& aLayout, TPaycheck& aPaycheck, bool aWithRoth);
// The client's Columns, rebuilt. Raises EKIVUException for absolute values
// with Roth in the illustration.
void BuildContribColumns(const TBPReportLayout& aLayout, TPaycheck& aPaycheck, TBPClient& aClient);

bool IncludePreTaxAutoInc(const TBatchCalcContext& aContext, bool aGapContext, const TBPClient& aClient);
bool IncludeRothAutoInc(const TBatchCalcContext& aContext, bool aGapContext, const TBPClient& aClient);
bool AutoIncApplies(const TBatchCalcContext& aContext, bool aGapContext, const TRetireActAutoInc& aAutoInc,
                    double aCurrentPercent);
std::string AutoIncDescription(const TBPReportLayout& aLayout, const TRetireActAutoInc& aAutoInc);

}  // namespace kivu
