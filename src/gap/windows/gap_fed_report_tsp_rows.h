#pragma once
// The fund-level TSP rows of the federal gap report, from a person's pre-tax
// and Roth TSP accounts: the funds' rates of return, the contributions and
// balances by fund, the allocation of today's money over the five funds, and
// the accounts with their own fund allocation, in one lifecycle fund or in a
// mix of lifecycle funds. Colours come from the gap chart settings.
#include "datamodules/gap_fed_report_persons.h"

namespace kivu {

void FillFedReportTSPRows(TRetirePerson& aPerson, TFederalAccount& aAccount, TFedReportPerson& aValues);

}  // namespace kivu
