// The contribution rows of a cash account and the payout settings of an
// account, shared by the plan and the investment sections.
#include <string>

#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/model_enums.h"
#include "model/contrib/text/cash_act_contrib_description.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "shared/amount_texts.h"
#include "shared/percent_fields.h"
#include "shared/diag_logger.h"
#include "shared/enum_info.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// A contribution configuration whose one event is the account's own setting.
constexpr int kSingleEventChangeMethod = 3;

const char* const kContribMethodTexts[] = {"Percent of Pay", "Dollars per Deposit", "Maximum"};

std::string ContribMethodText(TRetireActDepMethod aMethod) {
  return aMethod >= 0 && aMethod <= radmMaximum ? kContribMethodTexts[aMethod] : std::string();
}

std::string EventValueText(const TContribChangeEvent& aEvent) {
  switch (aEvent.ContribMethod()) {
    case radmPercentOfPay:
      return FieldPercent(aEvent.PercentContrib(), kPercentFieldDecimals);
    case radmDollar:
      return TrimmedDollar(aEvent.DollarContrib());
    default:
      return "N/A";
  }
}

}  // namespace

void TdmDBCalcs::AddContribInfo(TGAClientReportRecords& aRows, const TContribRowsInput& aIn) {
  if (aIn.LoanOn && aIn.LoanPaymentsLeft > 0 && aIn.LoanPayment > Currency()) {
    aRows.Add(gdgGeneral, "Number of Payments Remaining", IntToStr(aIn.LoanPaymentsLeft));
    aRows.Add(gdgGeneral, "Loan Payment", TrimmedDollar(aIn.LoanPayment));
    if (aIn.LoanPercent >= 0)
      aRows.Add(gdgGeneral, "Percent of Loan from Pre-Tax Account", TrimmedPercent(aIn.LoanPercent, 4));
  }
  aRows.Add(gdgGeneral, gartTertiaryHeader, "Contributions");
  if (aIn.ShowFundClass) {
    const bool hasClass = !aIn.FundClassName.empty();
    aRows.Add(gdgGeneral, "Account Type for Contribution Limits", hasClass ? aIn.FundClassName : std::string("None"));
    if (hasClass) {
      if (aIn.FundClassIsCashBalance) aRows.Add(gdgGeneral, "COLA on Maximum Cash Balance", TrimmedPercent(aIn.COLA, 4));
      aRows.Add(gdgGeneral, gartNotation, aIn.FundClassNote);
    }
  }

  const TContribChangeEvents* events = aIn.Changes ? &aIn.Changes->Events() : nullptr;
  const int eventCount = events ? events->Count() : 0;
  if (eventCount == 0 || (eventCount == 1 && aIn.Changes->ChangeMethodID() == kSingleEventChangeMethod)) {
    aRows.Add(gdgClient, gartNotation, "Contributions: " + GetCashActContribDescription(aIn.Account));
    return;
  }

  std::string ongoing;
  if (aIn.ContribMethod == radmMaximum) {
    ongoing = "Maximum";
  } else if (aIn.ShowFrequency && (!aIn.HasContrib || (aIn.ContribMethod == radmDollar && aIn.DepositsPerYear < 1))) {
    ongoing = "None";
  } else if (aIn.ContribMethod == radmPercentOfPay) {
    ongoing = aIn.ValueText + " percent of pay";
  } else if (aIn.ShowFrequency) {
    std::string frequency = PayFrequencyName(aIn.DepositsPerYear);
    if (frequency.empty()) frequency = Format("%d times per year", {aIn.DepositsPerYear});
    ongoing = Format("%s, %s", {aIn.ValueText, frequency});
  } else {
    ongoing = aIn.ValueText;
  }
  aRows.Add(gdgGeneral, "Ongoing Contributions", ongoing);
  if (aIn.ContribMethod == radmMaximum && aIn.PercentOfMaxToPreTax >= 0)
    aRows.Add(gdgGeneral, "Percent of Maximum to Pre-Tax Account (Remainder Deposited to Roth)",
              TrimmedPercent(aIn.PercentOfMaxToPreTax, 4));

  TRetireActDepMethod method = aIn.ContribMethod;
  const TCashContribDepositInc* increase = aIn.DepositIncrease;
  double value = aIn.ContribValue;
  if (increase && increase->Method() == sadimCustomize) {
    aRows.Add(gdgGeneral, gartTertiaryHeader, "Future Changes in Contrib.");
    aRows.Add3Column(gdgGeneral, "Date", "Contrib. Method", "Contrib Value")->IsHeaderRow = true;
    for (const TContribChangeEvent* event : *events)
      aRows.Add3Column(gdgGeneral, DateToStr(event->Date()), ContribMethodText(event->ContribMethod()),
                       EventValueText(*event));
    const TContribChangeEvent& last = *events->Items(eventCount - 1);
    method = last.ContribMethod();
    increase = &last.IncInfo();
    value = last.ContribValue();
  }
  if (increase) AddDepositIncreaseRows(aRows, *increase, method, value, aIn.AnnualRaise, events);
}

void TdmDBCalcs::AddDepositIncreaseRows(TGAClientReportRecords& aRows, const TCashContribDepositInc& aIncrease,
                                        TRetireActDepMethod aMethod, double aValue, double aRaise,
                                        const TContribChangeEvents* aEvents) {
  if (!aIncrease.HasDepositIncrease(aRaise, aMethod, aValue, aEvents)) return;
  const TSavingsActDepIncMethod how = aIncrease.Method();
  if (how == sadimIncContribPercent) {
    aRows.Add(gdgGeneral, "Annual Increase in Deposit", TrimmedPercent(aIncrease.IncPercentage(), 4));
  } else if (how == sadimIncContribValue) {
    if (aMethod == radmPercentOfPay) {
      aRows.Add(gdgGeneral, "Annual Increase in Percent:", TrimmedPercent(aIncrease.IncPercent(), 4));
    } else if (aMethod == radmDollar) {
      aRows.Add(gdgGeneral, "Annual Dollar Increase for Each Deposit:", TrimmedDollar(aIncrease.IncDollar()));
    } else {
      // A stored combination this row cannot express: the rest of the report
      // still prints.
      if (IsLoggingOn())
        DiagLogger().Send("Unable to handle increase method: " + std::string(EnumName(how)) + " with " +
                          ContribMethodText(aMethod));
      return;
    }
  } else {
    return;
  }
  if (aIncrease.IncLimitMethod() == saditMaxIncrease)
    aRows.Add(gdgGeneral, "Maximum contribution increase:",
              aMethod == radmDollar ? Format("%.0m", {Currency(aIncrease.MaxIncValue())})
                                    : TrimmedPercent(aIncrease.MaxIncValue(), 2));
  else
    aRows.Add(gdgGeneral, "Number of years to increase contributions:", IntToStr(aIncrease.IncYears()));
}

void TdmDBCalcs::AddPayoutInfo(TGAClientReportRecords& aRows, TGapDataGroup aGroup, const TPayoutRowsInput& aIn) {
  if (aIn.Method == rpmAnnuitize)
    aRows.Add(aGroup, "Annuity Rate*", Format("%s per thousdand per month", {TrimmedDollar(aIn.Rate)}));
  else
    aRows.Add(aGroup, "Retirement Rate of Return*", FieldPercent(aIn.Rate, kPercentFieldDecimals));
  if (aIn.Method == rpmAnnuitize && aIn.ReduceMethod != asrmNone && aIn.ReducePercent > 0) {
    const std::string amount = aIn.ReducePercent >= 100 ? std::string("Stops") : TrimmedPercent(aIn.ReducePercent, 4);
    aRows.Add(aGroup, "Annuity Reduction",
              Format(aIn.ReduceMethod == asrmFirstDemise ? "%s at First Death" : "%s at Owner's Death", {amount}));
  }
  switch (aIn.Method) {
    case rpmPercentOfAct:
      aRows.Add(aGroup, "Payout Percent", FieldPercent(aIn.PayoutPercent, kPercentFieldDecimals));
      break;
    case rpmMarketResponsive:
      aRows.Add(aGroup, "Initial Payout Percent", FieldPercent(aIn.PayoutPercent, kPercentFieldDecimals));
      break;
    case rpmDollarFlat:
      aRows.Add(aGroup, "Distribution Per Month", TrimmedDollar(aIn.PayoutDollar));
      break;
    case rpmDollarCOLA:
      aRows.Add(aGroup, "Initial Distribution Per Month", TrimmedDollar(aIn.PayoutDollar));
      break;
    default:
      break;
  }
  if (aIn.StartMethod <= 0) return;
  std::string start;
  switch (aIn.StartMethod) {
    case 1:
      start = FormatDateTime("mmmm yyyy", aIn.StartDate);
      break;
    case 2:
      start = "Age " + TrimmedValue(aIn.StartValue, 2);
      break;
    case 3:
      start = TrimmedValue(aIn.StartValue, 2) + " years after retire";
      break;
    case 4:
      start = "Age 59\xC2\xBD";
      break;
    default:
      start = "At Retirement";
      break;
  }
  aRows.Add(aGroup, "Start Distributions", start);
}

}  // namespace kivu
