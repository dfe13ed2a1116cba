#include "calculators/batch/model/bg_gap_paycheck_values.h"

#include <algorithm>

#include "calculators/batch/model/bg_gap_paychecks.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_rounding.h"
#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/person/retire_person_base.h"
#include "paycheck/paycheck.h"
#include "shared/money_routines.h"

namespace kivu {

double CurrentContribPercent(const ICashActContrib& aAccount, double aPayPerCheck) {
  if (aAccount.ContribMethod() != radmDollar) return aAccount.ContribPercent();
  const double dollars = aAccount.ContribPerPaycheck().ToDouble();
  if (aPayPerCheck <= 0 || dollars <= 0) return 0;
  return dollars / aPayPerCheck * 100;
}

void GapPaycheckValues(const TBatchGapReportLayout& aLayout, TRetirePersonBase& aPerson, TPaycheck& aPaycheck,
                       const ICashActContrib& aPreTax, const ICashActContrib* aRoth, double aAddPercent,
                       TBGShortfallIncFundingOption aFundingOption, TBatchGapPaycheck& aGapPaycheck) {
  const int decimals = aLayout.ContribPercentDecimalCount;
  const double pay = aPerson.PayrollIncome().ToDouble();
  const double preTaxNow = CurrentContribPercent(aPreTax, pay);
  const double rothNow = aRoth ? CurrentContribPercent(*aRoth, pay) : 0;
  aGapPaycheck.GrossPay = aPerson.PayrollIncome();
  aGapPaycheck.AddIncome = aPerson.AddIncome();

  double rothPart = 0;
  if (aRoth && aAddPercent > 0) {
    switch (aFundingOption) {
      case rsifoBothProportionally:
        rothPart = preTaxNow + rothNow > 0 ? aAddPercent * rothNow / (preTaxNow + rothNow) : 0;
        break;
      case rsifoBothSameValue: rothPart = aAddPercent * 0.5; break;
      case rsifoRothOnly: rothPart = aAddPercent; break;
      case rsifoPreTaxOnly: rothPart = 0; break;
    }
    rothPart = bp::RoundContrib(rothPart, decimals);
  }
  const double preTaxPart = bp::RoundContrib(std::max(aAddPercent - rothPart, 0.0), decimals);

  // Today's paycheck shows today's percent; a proposal is taken up to what
  // the participant would elect.
  const bool current = aGapPaycheck.PaycheckType() == ptCurrent;
  aGapPaycheck.PreTaxPercent =
      bp::RoundProposedContribPercent(preTaxNow + preTaxPart, decimals, aLayout.RoundContribUp, current);
  aGapPaycheck.PreTaxDollar =
      Currency(MoneyRound(aPaycheck.RetireSysIncome().ToDouble() * aGapPaycheck.PreTaxPercent / 100));
  if (aPaycheck.TSAContribMethod() == ecmPercent) aPaycheck.SetTSAPercent(aGapPaycheck.PreTaxPercent);
  else aPaycheck.SetTSADollar(aGapPaycheck.PreTaxDollar);

  if (aRoth) {
    aGapPaycheck.RothPercent =
        bp::RoundProposedContribPercent(rothNow + rothPart, decimals, aLayout.RoundContribUp, current);
    aGapPaycheck.RothDollar = Currency(MoneyRound(pay * aGapPaycheck.RothPercent / 100));
    if (aPaycheck.RothTSAContribMethod() == ecmPercent) aPaycheck.SetRothTSAPercent(aGapPaycheck.RothPercent);
    else aPaycheck.SetRothTSADollar(aGapPaycheck.RothDollar);
  } else {
    aGapPaycheck.RothPercent = 0;
    aGapPaycheck.RothDollar = Currency();
  }
  aGapPaycheck.Taxes = aPaycheck.TotalTaxesCalc();
  aGapPaycheck.NetPay = aPaycheck.NetPay();
  aGapPaycheck.ERContrib = aPaycheck.EmployerTSACalc();
}

}  // namespace kivu
