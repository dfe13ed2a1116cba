#pragma once
// The debt analyzer's records: one LoanInfo row of inputs per client and one
// LoanActInfo row per debt; they fill the model and take back its results.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calculators/debt_analyzer/model/debt_minimizer.h"

namespace kivu {

class TDBAccess;
class TDBDataSet;

struct TDebtMinimizerCalcs {
  double TotalDebt = 0, CurrTtlPayment = 0;
  TDateTime CurrTimeFrame = 0;
  double CurrTtlInterest = 0, CurrFutureTSABalance = 0;
  bool CurrHasBalance = false;
  TDateTime PropTimeFrame = 0;
  double PropTtlInterest = 0, PropFutureTSABalance = 0;
  bool PropHasBalance = false;
  std::string ActBalanceLbl;
  double CurrEndingLoanBalance = 0, PropEndingLoanBalance = 0;
};

class TdmDebtMinimizer {
public:
  TdmDebtMinimizer(TDBAccess& aDB, TDebtMinimizer& aModel);
  ~TdmDebtMinimizer();

  // Opens the client's rows; a client without a LoanInfo row gets one with
  // the defaults.
  void LoadClient(std::int64_t aClientID);
  void SaveClient();
  bool DataChanged() const;

  TDBDataSet& LoanInfo() const { return *FLoanInfo; }
  TDBDataSet& LoanActInfo() const { return *FLoanActInfo; }
  // Appends a debt row with the defaults and gives its key.
  std::int64_t AddDebt();
  void DeleteDebt(std::int64_t aLoanActID);
  // Writes one column of a debt row.
  void SetDebtValue(std::int64_t aLoanActID, const std::string& aField, double aValue);

  // The inputs into the model and the results out of it.
  void UpdateCalculations();
  const TDebtMinimizerCalcs& Calcs() const { return FCalcs; }

private:
  TDBAccess& FDB;
  TDebtMinimizer& FModel;
  std::unique_ptr<TDBDataSet> FLoanInfo, FLoanActInfo;
  std::int64_t FClientID = -1;
  TDebtMinimizerCalcs FCalcs;
};

}  // namespace kivu
