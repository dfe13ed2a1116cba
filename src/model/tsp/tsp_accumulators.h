#pragma once
// The accumulators of one TSP account, Roth first and then pre-tax, driven
// together period by period; a loan repayment is split between them by the
// account's Roth share.
#include <memory>

#include "model/tsp/fed_act_accum.h"
#include "shared/owned_list.h"

namespace kivu {

class TBaseTSPAccumulators : public TOwnedList<TBaseFedActAccum> {
public:
  void Clear();
  bool HasLoan() const { return FHasLoan; }

  void Initialize(TDateTime aDate);
  void InitDesiredContribs(const TTSPActContribs& aContribs);
  void InitContribs(const TTSPActContribs& aContribs);
  void UpdateERContrib(bool aAllowContrib, Currency aERFixedContrib, Currency aTotalERContrib,
                       Currency aTotalEEContrib);
  void ProcessNextDate(bool aIsLeapYear, int aDays, TDateTime aDate);
  void SetHasERContrib(bool aValue);

  void ClearLoanPayments();
  // aPercentRoth of aPayment (to the cent, at most all of it) goes to the
  // Roth accumulator, the rest to the pre-tax one. Raises EKIVUException when
  // a share has no accumulator of its tax type; the payments then stay
  // cleared and HasLoan true.
  void InitLoanPayments(double aPercentRoth, Currency aPayment);

  Currency EEContrib() const;
  Currency BalanceByTaxType(TTSPActTaxType aTaxType) const;

private:
  bool FHasLoan = false;
};

}  // namespace kivu
