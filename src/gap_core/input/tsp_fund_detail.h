#pragma once
// The TSP page's fund detail as the allocation tables hold it, and its copy
// into the person's TSP pair in the fund detail mode: the allocation model
// (a lifecycle fund, the custom G/F/C/S/I model or a mix of lifecycle
// funds), each fund's balances, contribution shares and rate of return, and
// the mixed allocations.
#include <string>
#include <vector>

#include "gap_core/input/tsp_page_values.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TBaseTSPLifeCycleFund;
class TFederalAccount;

// One G/F/C/S/I row (percents as entered, money in dollars).
struct TTSPFundRow {
  int FundType = 0;  // TGFCSIFundType
  double Allocation = 0;
  double RothAllocation = 0;
  double Balance = 0;
  double RothBalance = 0;
  double Rate = 0;
};

// One lifecycle row of a mixed model; 0 as the fund: none stored.
struct TTSPLifeCycleRow {
  int LifeCycleID = 0;
  double Allocation = 0;
  double RothAllocation = 0;
  double Balance = 0;
  double RothBalance = 0;
};

struct TTSPFundDetail {
  int ModelID = 0;  // the allocation model's lifecycle fund ID; 0 none
  int BirthYear = 0;  // the default fund of an empty lifecycle row
  std::vector<TTSPFundRow> Funds;
  std::vector<TTSPLifeCycleRow> LifeCycles;
};

// The pre-tax (or Roth) side puts money in: the percent for Percent of Pay,
// the dollars for Dollars per Deposit, always for Maximum.
bool TSPSideContributes(const TTSPPageValues& aValues, bool aRoth);
// Whether the page holds allocations that count: lifecycle rows with a
// pre-tax balance or allocation, or a Roth allocation while the Roth account
// is included (aCheckLifeCycle); G/F/C/S/I rows with an allocation on a side
// that contributes (aCheckFunds).
bool TSPHasAllocationValues(const TTSPFundDetail& aDetail, const TTSPPageValues& aValues, bool aCheckFunds,
                            bool aCheckLifeCycle);

// The entered contribution of both included accounts: percents for Percent
// of Pay, dollars otherwise.
double TSPTotalContribution(const TTSPPageValues& aValues);

// What the fund detail check finds: the error texts, and the note that the
// allocations will be weighted to 100 % (empty: no note).
struct TTSPFundCheck {
  std::vector<std::string> Errors;
  std::string WeightNote;
};
// aCustom: the model is the custom or the mixed one; aPayPerCheck: the
// person's pay of one paycheck.
TTSPFundCheck CheckTSPFundDetail(const TTSPFundDetail& aDetail, const TTSPPageValues& aValues, bool aCustom,
                                 double aPayPerCheck);

// The fund steps of the hand-over, after AssignTSPPageValues: the model's
// lifecycle fund, the custom funds, every fund's rate, the mixed
// allocations, then the weights of both accounts. A model that names no
// fund leaves the pair without a fund and without fund lists, so nothing of
// an earlier hand-over is projected; the result is false then.
bool AssignTSPFundDetail(const TTSPFundDetail& aDetail, const TTSPPageValues& aValues, TFederalAccount& aAccount);

// What the G/F/C/S/I grid shows for a lifecycle model: the model's share of
// the fund type on the date, as a fraction (negative: none, also for a
// custom model or a type outside G to I), and its texts.
double TSPLifeCycleShare(const TBaseTSPLifeCycleFund* aModel, int aFundType, TDateTime aDate);
// The share in percent with two decimals ("40.00%"), or "N/A" without one.
std::string TSPFundAllocationText(double aShare);
// The account's balance times the share, to the cent ("$40,000.00"), or
// "N/A" without a share.
std::string TSPFundBalanceText(double aBalance, double aShare);
// The note that the employer's money goes to the G fund: the agency pays
// into the pre-tax account, the model is custom and nothing is contributed.
bool TSPGFundNoteVisible(bool aAgencyContributes, bool aCustom, double aTotalContribution);
// The height of the fund grid's rows: all rows of the view, each with its
// grid line, and never below 50 pixels.
int TSPFundGridRowsHeight(int aRowHeight, int aRows);

}  // namespace kivu
