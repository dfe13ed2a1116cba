#include "gap_core/results/retire_accum_columns.h"

#include "model/accounts/pre_retire_values.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

int Flag(bool aValue) { return aValue ? 1 : 0; }

bool HasEEBalanceColumn(const TPreRetireValues& v) { return v.HasLoanPayment() || v.HasEEBalance(); }
bool HasContribBalanceColumn(const TPreRetireValues& v) { return v.HasContrib() && v.ShowContribBalance(); }

std::string Or(const std::string& aText, const char* aDefault) { return aText.empty() ? aDefault : aText; }

std::string Money(Currency aValue) { return Format("%.0m", {aValue}); }

}  // namespace

TAccumColumnCounts AccumColumnCounts(const TPreRetireValues& v, bool aShowDetailAccum) {
  TAccumColumnCounts c;
  c.Contrib = Flag(v.HasLoanPayment()) + Flag(v.HasEEContrib()) + Flag(v.HasERContrib()) + Flag(v.HasContrib()) +
              Flag(v.HasTotalContrib());
  c.RMD = Flag(v.HasRMD());
  c.Balance = !aShowDetailAccum ? 1
                                : Flag(HasEEBalanceColumn(v)) + Flag(v.HasERBalance()) +
                                      Flag(HasContribBalanceColumn(v)) + Flag(v.ShowBalanceAccum()) + 1;
  c.Columns = c.Contrib + c.RMD + c.Balance + 1;
  return c;
}

std::vector<TAccumColumn> AccumColumns(const TPreRetireValues& v, bool aShowDetailAccum) {
  std::vector<TAccumColumn> columns;
  columns.push_back({TAccumColumnKind::Date, "Date", true});
  // The first column of a group opens it with a heavy line.
  bool firstContrib = true;
  const auto contrib = [&](TAccumColumnKind aKind, std::string aCaption) {
    columns.push_back({aKind, std::move(aCaption), firstContrib});
    firstContrib = false;
  };
  if (v.HasLoanPayment()) contrib(TAccumColumnKind::LoanPayment, "Loan Pmt.");
  if (v.HasEEContrib()) contrib(TAccumColumnKind::EEContrib, "Employee");
  if (v.HasERContrib()) contrib(TAccumColumnKind::ERContrib, Or(v.ERContribHeader, "Employer"));
  if (v.HasContrib()) contrib(TAccumColumnKind::Contrib, Or(v.ContribHeader, "Contributions"));
  if (v.HasTotalContrib()) contrib(TAccumColumnKind::TotalContrib, "Total");
  if (v.HasRMD()) columns.push_back({TAccumColumnKind::RMD, "RMD", true});
  bool firstBalance = true;
  int details = 0;
  const auto balance = [&](TAccumColumnKind aKind, std::string aCaption) {
    columns.push_back({aKind, std::move(aCaption), firstBalance});
    firstBalance = false;
    ++details;
  };
  if (aShowDetailAccum) {
    if (HasEEBalanceColumn(v)) balance(TAccumColumnKind::EEBalance, "Employee");
    if (v.HasERBalance()) balance(TAccumColumnKind::ERBalance, "Employer");
    if (HasContribBalanceColumn(v)) balance(TAccumColumnKind::ContribBalance, "Contrib. Balance");
    if (v.ShowBalanceAccum()) balance(TAccumColumnKind::BalanceAccum, "Balance Accum.");
  }
  const std::string total = !v.BalanceHeader.empty() ? v.BalanceHeader : details < 2 ? "Balance" : "Total Balance";
  columns.push_back({TAccumColumnKind::Balance, total, firstBalance});
  return columns;
}

std::vector<TAccumBand> AccumBands(const TPreRetireValues& v, bool aShowDetailAccum,
                                   TAccumPreRetireValueType aValueType) {
  const TAccumColumnCounts c = AccumColumnCounts(v, aShowDetailAccum);
  std::vector<TAccumBand> bands;
  bands.push_back({"", false, false, 1});
  const std::string contrib = aValueType == aprvtItemized ? Or(v.ContribGroupItemizedHeader, "Contributions")
                                                          : Or(v.ContribGroupAnnualHeader, "Annual Contributions");
  bands.push_back({contrib, true, true, c.Contrib});
  if (v.HasRMD()) bands.push_back({"Distributions", false, true, 1});
  bands.push_back({Or(Trim(v.BalanceGroupHeader), "Balances"), false, true, c.Balance});
  return bands;
}

const TPreRetireBalances& AccumRows(const TPreRetireValues& aValues, TAccumPreRetireValueType aValueType) {
  return aValueType == aprvtItemized ? aValues.ItemizedValues() : aValues.AnnualValues();
}

std::string AccumCellText(TAccumColumnKind aKind, const TPreRetireBalance& r) {
  switch (aKind) {
    case TAccumColumnKind::Date: return DateToStr(r.Date());
    case TAccumColumnKind::LoanPayment: return Money(r.LoanPayment());
    case TAccumColumnKind::EEContrib: return Money(r.EEContrib());
    case TAccumColumnKind::ERContrib: return Money(r.ERContrib());
    case TAccumColumnKind::Contrib: return Money(r.EEContrib());
    case TAccumColumnKind::TotalContrib: return Money(r.TotalContrib());
    case TAccumColumnKind::RMD: return r.RMD() > Currency() ? Money(r.RMD()) : std::string();
    case TAccumColumnKind::EEBalance: return Money(r.EEBalance());
    case TAccumColumnKind::ERBalance: return Money(r.ERBalance());
    case TAccumColumnKind::ContribBalance: return Money(r.EEBalance());
    case TAccumColumnKind::BalanceAccum: return Money(r.Balance());
    case TAccumColumnKind::Balance: return Money(r.TotalBalance());
  }
  return {};
}

}  // namespace kivu
