#pragma once
// The columns of an account's accumulation table, shared by the grids on
// screen and the printed pages so that both show the same columns under
// the same headers: which columns an account has (from the kinds of values
// it holds and the detail-balance setting), their captions, the heavy line
// that opens each group, the band headers over the groups and the text of
// every cell.
#include <string>
#include <vector>

#include "model/model_enums.h"

namespace kivu {

class TPreRetireBalance;
class TPreRetireBalances;
class TPreRetireValues;

enum class TAccumColumnKind {
  Date,
  LoanPayment,
  EEContrib,
  ERContrib,
  Contrib,
  TotalContrib,
  RMD,
  EEBalance,
  ERBalance,
  ContribBalance,
  BalanceAccum,
  Balance
};

struct TAccumColumn {
  TAccumColumnKind Kind = TAccumColumnKind::Date;
  std::string Caption;
  bool Heavy = false;  // a heavy line on its left
};

struct TAccumColumnCounts {
  int Contrib = 0;  // loan payment and contribution columns
  int RMD = 0;
  int Balance = 0;
  int Columns = 0;  // all of them and the date
};

struct TAccumBand {
  std::string Caption;
  bool LeftLine = false;
  bool RightLine = false;
  int ColumnCount = 0;
};

TAccumColumnCounts AccumColumnCounts(const TPreRetireValues& aValues, bool aShowDetailAccum);
std::vector<TAccumColumn> AccumColumns(const TPreRetireValues& aValues, bool aShowDetailAccum);
// Date, contributions, distributions (only with an RMD), balances.
std::vector<TAccumBand> AccumBands(const TPreRetireValues& aValues, bool aShowDetailAccum,
                                   TAccumPreRetireValueType aValueType);
// The itemized rows, or the yearly ones.
const TPreRetireBalances& AccumRows(const TPreRetireValues& aValues, TAccumPreRetireValueType aValueType);
// The date as a short date, money as whole currency units; an RMD of 0 is empty.
std::string AccumCellText(TAccumColumnKind aKind, const TPreRetireBalance& aRow);

}  // namespace kivu
