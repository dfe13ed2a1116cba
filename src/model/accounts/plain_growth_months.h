#pragma once
// The plain month of an account that grows by its own rates and pays
// nothing of itself (a plan account paying only when asked), kept by the
// account for the month loops: they grow such a month's row themselves, as
// they do a savings account's, instead of calling its InitMonth and
// RequestFunds (Grow and Answer, plain_growth_months_grow.h). The account opens the lane
// from its own month steps whenever it finds its months plain and closes it
// otherwise; the loops leave to the account every month the lane does not
// hold (the first of a run, a January of a distribution age, a December of
// an account charging a fee, an owner not yet retired, a month before the
// payout starts, an account not known clean in the run).
#include <array>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TActRetireMonth;
class TRetireAccount;
struct TRetireMonthPersonInfo;

class TPlainGrowthMonths {
public:
  // The months of aAct are plain from now on: its rows grow by aFactors
  // (28 to 31 days, common and leap year in turn), it belongs to aOwner, it
  // pays from aFirstPaid (a whole day), charges a fee in December when
  // aDecemberFee, and each answer of nothing sets the row's taxed share to
  // aShare. aRMDRemaining, where the account keeps the year's required
  // distribution left, is rounded by each answer as the account's own
  // request rounds it.
  void Open(const TRetireAccount& aAct, TClientSpouse aOwner, const std::array<double, 8>& aFactors,
            TDateTime aFirstPaid, bool aDecemberFee, double aShare, Currency* aRMDRemaining) {
    FAct = &aAct;
    FOwner = aOwner;
    FFactors = aFactors;
    FFirstPaid = aFirstPaid;
    FShare = aShare;
    FRMDRemaining = aRMDRemaining;
    FDecemberFee = aDecemberFee;
    FOpen = true;
  }
  void Close() { FOpen = false; }
  bool IsOpen() const { return FOpen; }

  // The row of aMonth (aPlace among the month factors, as the record's
  // MonthFactorPlace gives it) grown as the account's InitMonth grows it.
  // Null, with nothing done, for a month the account makes itself: the
  // caller then calls InitMonth and RequestFunds as for any account. Asked
  // by a month loop that holds the account's manager calculating for its
  // whole run (TRetireAccount::CleanInCalculatingRun).
  inline TActRetireMonth* GrowInRun(const TRetireMonthPersonInfo& aMonth, int aPlace) const;
  // GrowInRun of a month the caller knows is neither a January nor a
  // December, with aPlace found: neither is asked again.
  inline TActRetireMonth* GrowMidMonthInRun(const TRetireMonthPersonInfo& aMonth, int aPlace) const;
  // The grown month's request, once the loop asks the account for its
  // scheduled payment (a request the loop does not make leaves the row as
  // it is): nothing, at the account's taxed share, as its RequestFunds pays it.
  inline void Answer(TActRetireMonth& aRow) const;

private:
  const TRetireAccount* FAct = nullptr;
  TClientSpouse FOwner = csClient;
  std::array<double, 8> FFactors{};
  TDateTime FFirstPaid = 0;
  double FShare = 0;
  Currency* FRMDRemaining = nullptr;
  bool FDecemberFee = false;
  bool FOpen = false;
};

}  // namespace kivu
