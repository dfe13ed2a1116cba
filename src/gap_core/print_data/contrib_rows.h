#pragma once
// What the contribution and payout rows of an account read, gathered by the
// section that prints the account.
#include <string>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TCashContribDepositInc;
class TCustomContribConfig;
class TRetireAccount;

struct TContribRowsInput {
  TRetireAccount* Account = nullptr;
  const TCustomContribConfig* Changes = nullptr;  // null: no change events
  double PercentOfMaxToPreTax = -1;               // below 0: not shown
  const TCashContribDepositInc* DepositIncrease = nullptr;
  double AnnualRaise = 0;
  std::string ValueText;
  bool HasContrib = false;
  int DepositsPerYear = 0;
  double ContribValue = 0;
  bool ShowFrequency = false;
  TRetireActDepMethod ContribMethod = radmPercentOfPay;
  double COLA = 0;
  // The fund class: shown when ShowFundClass; none when FundClassName is empty.
  bool ShowFundClass = false;
  std::string FundClassName;
  bool FundClassIsCashBalance = false;
  std::string FundClassNote;
  // A loan of the account: shown when on with payments left.
  bool LoanOn = false;
  int LoanPaymentsLeft = 0;
  Currency LoanPayment;
  double LoanPercent = -1;  // below 0: not shown
};

struct TPayoutRowsInput {
  TRetirePayoutMethod Method = rpmAnnuitize;
  double Rate = 0;  // the rate of return, or the annuity rate per thousand
  TAnnuitySurvivorReduceMethod ReduceMethod = asrmNone;
  double ReducePercent = 0;
  double PayoutPercent = 0;
  Currency PayoutDollar;
  int StartMethod = 0;
  double StartValue = 0;
  TDateTime StartDate = 0;
};

// The contribution settings of a defined-contribution account or its Roth
// part; the caller adds what only one of them has.
template <class TAct>
TContribRowsInput ContribRowsOf(TAct& aAct, double aAnnualRaise) {
  TContribRowsInput in;
  in.Account = &aAct;
  in.Changes = &aAct.CustomContribChanges();
  in.DepositIncrease = &aAct.DepositIncrease();
  in.AnnualRaise = aAnnualRaise;
  in.ValueText = aAct.ContribValuePic();
  in.HasContrib = aAct.HasContrib();
  in.ContribValue = aAct.ContribValue();
  in.ContribMethod = aAct.ContribMethod();
  return in;
}

// The payout settings of an account that keeps them (a cash account, a
// defined-contribution account or its Roth part).
template <class TAct>
TPayoutRowsInput PayoutRowsOf(TAct& aAct) {
  TPayoutRowsInput payout;
  payout.Method = aAct.PayoutMethod();
  payout.Rate = aAct.PayoutROR();
  payout.ReduceMethod = aAct.AnnuityReduceMethod();
  payout.ReducePercent = aAct.AnnuityReduceValue();
  payout.PayoutPercent = aAct.PayoutPercent();
  payout.PayoutDollar = aAct.PayoutDollar();
  payout.StartMethod = aAct.DistStartMethod();
  payout.StartValue = aAct.DistStartValue();
  payout.StartDate = aAct.DistStartDate();
  return payout;
}

}  // namespace kivu
