// The row classes of "RetireBaseClass" through real scripts: an account's
// monthly rows with their distributions and deposits, the pre-retirement
// rows and values, and the indexes a script must not take past the rows.
#include <memory>
#include <string>
#include <vector>

#include "model/accounts/pre_retire_values.h"
#include "model/projection/act_retire_months.h"
#include "bindings/plan_script_fixture.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

struct TCase {
  const char* Body;
  ScriptValue Expected;
};

// Twelve month-end rows of 2027 with a balance of 10,000 growing by nothing;
// the first row carries 1 to 8 in its eight distribution amounts and 50 and
// 70 in its two deposits.
struct TRows {
  TActRetireMonths Months;
  TPreRetireValues Values;
  TRows() {
    for (int m = 1; m <= 12; ++m)
      Months.AddMonthInCents(LastDayOfMonth(EncodeDate(2027, m, 1)), 61 + m / 12.0, Currency(10000), Currency(), 1);
    TActRetireMonth& first = *Months.Items(0);
    for (int t = 0; t < kRequestTypeCount; ++t)
      first.SetDistNoBalanceAdj(static_cast<TRetireAccountRequestType>(t), Currency(t + 1));
    first.SetDeposit(radtExcessFunds, Currency(50));
    first.SetDeposit(radtTransfer, Currency(70));
    Values.ItemizedValues().AddBalance(EncodeDate(2026, 6, 30), 0, Currency(500), Currency(), Currency(500),
                                       Currency(200), Currency(), Currency(200), Currency(), Currency(),
                                       Currency(1000), Currency(), Currency());
  }
  std::vector<test::TNamedObject> Objects() { return {{"M", &Months}, {"V", &Values}}; }
};

class RetireBaseClassRows : public test::PlanScriptTest {
protected:
  // The yearly rows start at the current year: the 2026 balance counts.
  ScopedFixedClock Clock{EncodeDate(2026, 6, 30)};
  void RunCases(const std::vector<TCase>& aCases) {
    for (const TCase& c : aCases) {
      TRows rows;
      const ScriptValue v = Run(c.Body, rows.Objects());
      if (c.Expected.IsString()) EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Body;
      else if (c.Expected.Kind() == ScriptValueKind::svkBoolean) EXPECT_EQ(v.AsBoolean(), c.Expected.AsBoolean()) << c.Body;
      else EXPECT_DOUBLE_EQ(v.AsDouble(), c.Expected.AsDouble()) << c.Body;
      Scripter.reset();
    }
  }
  // Each body ends the run with a run-time error naming its text.
  void ExpectErrors(const std::vector<std::pair<const char*, const char*>>& aCases) {
    for (const auto& [body, text] : aCases) {
      TRows rows;
      const std::string error = RunError(body, rows.Objects());
      EXPECT_NE(error.find(text), std::string::npos) << body << ": " << error;
      Scripter.reset();
    }
  }
};

TEST_F(RetireBaseClassRows, MonthlyRowsReadTheirAmountsAndTheListsTotals) {
  RunCases({
      // All eight amounts, whatever the request type.
      {"Result := M[0].DistsExcept[0];", 36.0},
      {"Result := M[0].DistsExcept[255];", 0.0},
      // Bits above the eighth do not count: 257 excludes type 0 alone.
      {"Result := M[0].DistsExcept[257];", 35.0},
      {"Result := M[0].DistsExcept[1 + 128];", 27.0},
      {"Result := M[0].Dist[0] + M[0].Dist[7];", 9.0},
      // The guaranteed-income adjustment is not one of the distributions.
      {"Result := M[0].TotalDist;", 28.0},
      {"Result := M[0].Deposit[0] + M[0].Deposit[1];", 120.0},
      {"Result := M[0].TotalDeposits;", 120.0},
      {"Result := M[0] = M.Items[0];", true},
      {"Result := M[11] = M.Items[M.Count - 1];", true},
      {"Result := M.Count;", 12.0},
      {"Result := IntToStr(M[3].Month) + '/' + IntToStr(M[3].Year);", "4/2027"},
      {"Result := M.IndexOfDate(M[5].Date);", 5.0},
      {"Result := M.ItemByDate(M[5].Date) = M[5];", true},
      {"Result := M.ItemByDate(1) = nil;", true},
      {"Result := M.EOYBalance(2027);", 10000.0},
      {"M[2].PercentTaxable := 0.25;\r\n  Result := M[2].PercentTaxable;", 0.25},
      {"M.UsesFixedDistROR := False;\r\n  Result := M.UsesFixedDistROR;", false},
      {"M[4].IncDist2(2, 300, True, False);\r\n  Result := M[4].Balance + M[4].Dist[2];", 10000.0},
      {"M[4].IncDist2(2, 300, True, False);\r\n  Result := M[11].Balance;", 9700.0},
      {"M[4].SetBalance(400);\r\n  M.ChangeBalanceByIdx(4, False, 0);\r\n  Result := M[11].Balance;", 400.0},
      {"Result := M.GetMaximumWithdrawal(0);", 10000.0},
      {"Result := M.EstMaxDist[0, 3, 0];", 10000.0},
      {"M[6].DepositFunds(1, 25);\r\n  Result := M[6].Deposit[1];", 25.0},
      // A row the script makes joins the list, which then owns it.
      {"var r: TActRetireMonth;\r\nbegin\r\n  r := TActRetireMonth.Create(M, EncodeDate(2028, 1, 31), 62, 900, 0, 1);\r\n"
       "  Result := M.Add(r) + M.Count + M[12].Balance;",
       12.0 + 13 + 900},
      {"var u: TRetireUpdatedBalance;\r\nbegin\r\n  u := TRetireUpdatedBalance.Create(46000, 12.5);\r\n"
       "  Result := u.Date + u.Balance;",
       46012.5},
  });
}

TEST_F(RetireBaseClassRows, IndexesOutsideTheAmountsOrRowsAreRunTimeErrors) {
  ExpectErrors({
      {"Result := M[0].Dist[8];", "index out of bounds (8)"},
      {"Result := M[0].Dist[-1];", "index out of bounds (-1)"},
      // Never cut to a byte into the amounts.
      {"Result := M[0].Dist[256];", "index out of bounds (256)"},
      {"Result := M[0].Deposit[2];", "index out of bounds (2)"},
      {"Result := M[12];", "index out of bounds (12)"},
      {"Result := M.Items[-1];", "index out of bounds (-1)"},
      {"M.ChangeBalanceByIdx(99, False, 0);", "index out of bounds (99)"},
      {"Result := M.GetMaximumWithdrawal(-1);", "index out of bounds (-1)"},
      {"Result := M.EstMaxDist[0, 12, 0];", "index out of bounds (12)"},
      {"M[0].IncDist2(8, 1, False, False);", "TRetireAccountRequestType"},
      {"M[0].DepositFunds(2, 1);", "TRetireActDepositType"},
      {"Result := V.AnnualValues.Last;", "index out of bounds (-1)"},
      {"Result := V.ItemizedValues[1];", "index out of bounds (1)"},
  });
  // The list is as it was after a refused change.
  TRows rows;
  EXPECT_NE(RunError("M.ChangeBalanceByIdx(12, False, 0);", rows.Objects()), "");
  EXPECT_EQ(rows.Months.Items(11)->Balance(), Currency(10000));
}

TEST_F(RetireBaseClassRows, PreRetirementRowsAndValues) {
  RunCases({
      {"Result := V.ItemizedValues.Last = V.ItemizedValues[0];", true},
      {"Result := V.ItemizedValues.Last = V.ItemizedValues.Items[0];", true},
      // Count is a method: with and without parentheses.
      {"Result := V.ItemizedValues.Count + V.ItemizedValues.Count() + V.AnnualValues.Count;", 2.0},
      {"Result := V.ItemizedValues[0].TotalBalance;", 1700.0},
      {"Result := V.ItemizedValues[0].TotalContrib;", 700.0},
      {"Result := V.ItemizedValues.ContribsForYear(2026);", 700.0},
      {"Result := V.ItemizedValues.EEContribForYear(2026);", 500.0},
      {"Result := V.RetireBalance;", 1700.0},
      {"Result := V.ItemizedValues.EOYBalance[2026];", 1700.0},
      {"V.ItemizedValues[0].Date := EncodeDate(2030, 7, 4);\r\n"
       "  Result := IntToStr(V.ItemizedValues[0].Month) + '/' + IntToStr(V.ItemizedValues[0].Year);",
       "7/2030"},
      {"V.ItemizedValues[0].ROR := 4.5;\r\n  Result := V.ItemizedValues[0].ROR;", 4.5},
      {"V.HasEEContrib := False;\r\n  Result := V.HasEEBalance;", false},
      {"V.HasERContrib := False;\r\n  Result := V.HasERBalance or V.HasTotalContrib;", false},
      // Stored flags change nothing else.
      {"V.HasEEBalance := False;\r\n  Result := V.HasEEContrib;", true},
      {"V.ContribHeader := 'Deferrals';\r\n  V.BalanceHeader := 'Total';\r\n"
       "  Result := V.ContribHeader + ' ' + V.BalanceHeader;",
       "Deferrals Total"},
      {"V.Tag := 7;\r\n  Result := V.Tag;", 7.0},
      {"Result := V.ItemizedValues.Add(EncodeDate(2026, 12, 31), 40).Balance + V.ItemizedValues.Count;", 42.0},
      {"V.UpdateAnnualizedList(12);\r\n  Result := V.AnnualValues.Count;", 1.0},
      {"var p: TPreRetireValues;\r\nbegin\r\n  p := TPreRetireValues.Create(nil);\r\n"
       "  Result := p.HasEEContrib and p.HasContrib and (p.ItemizedValues.Count = 0);\r\n  p.Free;",
       true},
  });
}

// Members bind when the call runs: the month's IncDist is known only under
// its digit name.
TEST_F(RetireBaseClassRows, TheMonthsIncDistHasOnlyItsDigitName) {
  TRows rows;
  const std::string error = RunError("M[0].IncDist(0, 1, False, False);", rows.Objects());
  EXPECT_NE(error.find("'IncDist'"), std::string::npos) << error;
  EXPECT_NE(error.find("TActRetireMonth"), std::string::npos) << error;
  Scripter.reset();
  TRows again;
  EXPECT_EQ(RunError("M[0].IncDist2(0, 1, False, False);", again.Objects()), "");
  EXPECT_EQ(again.Months.Items(0)->Dist(rartRequired), Currency(2));
}

}  // namespace
}  // namespace kivu
