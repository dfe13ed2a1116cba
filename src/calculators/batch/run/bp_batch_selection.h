#pragma once
// The clients a batch run works through: paychecks, persons (with their
// spouses) and clients read once each, filtered by the window's choice,
// joined into one row per (client, person, paycheck). Every value travels
// as a parameter; the chosen ids are only compared in memory.
#include <string>
#include <vector>

#include "calculators/batch/run/bp_batch_rows.h"
#include "calculators/batch/run/bp_client_person_pays.h"

namespace kivu {

class TDBAccess;

std::vector<TBPPaycheckRec> LoadPaycheckRecs(TDBAccess& aDB, TBatchImportListType aListType, bool aExcludeZero,
                                             const std::vector<int>& aIDs);
// Clients first, each followed by its spouse when spouses are shown; with
// the spouse filter a client who has a spouse gives no person at all.
std::vector<TBPPersonRec> LoadPersonRecs(TDBAccess& aDB, bool aShowSpouse, bool aExcludeClientsWithSpouse);
// A client in several chosen groups comes once, where it is first met.
std::vector<TBPClientRec> LoadClientRecs(TDBAccess& aDB, TBatchImportListType aListType, const std::vector<int>& aIDs);
void RemoveClientsWithAccounts(TDBAccess& aDB, std::vector<TBPClientRec>& aClients);
// Clients with a report logged after aCutOff are removed.
void RemoveClientsWithRecentReports(TDBAccess& aDB, std::vector<TBPClientRec>& aClients, TDateTime aCutOff);
// One row per client (client order), person (person order) with a paycheck.
TClientPersonPays JoinClientPersonPay(const std::vector<TBPClientRec>& aClients,
                                      const std::vector<TBPPersonRec>& aPersons,
                                      const std::vector<TBPPaycheckRec>& aPaychecks);

// The rows of a selection (reads, filters and join); aNow is the moment the
// recent-report filter counts back from.
TClientPersonPays SelectBatchRows(TDBAccess& aDB, const TBatchParameters& aParams, TDateTime aNow);

// The employer files the selection's persons are paid by (each person's
// first paycheck) whose raise is not configured, in the database's order.
TBPEmployerItems EmployersWithProblems(TDBAccess& aDB, const TBatchParameters& aParams);

}  // namespace kivu
