#pragma once
// The steady month of an account whose payment the month before tells (a
// pension paying its last payment, an annuity paying out, a stretch of
// Social Security's benefit, a known income's payments kept ahead), kept by
// the account for the month loops: they append such a month's row (or take
// the one the account's month start appended, or none for an account
// without rows) and take its payment themselves instead of calling the
// account's RequestFunds (Pay, steady_pay_months_pay.h). The account opens
// the lane from a steady month of its own, with what the months after it
// pay; every change of what it pays closes it, as do a new run and a new
// calculation. The loops leave to the account every month the lane does not
// hold: another living status, the month of the yearly adjustment, an owner
// from the age the payment changes at, a month past the last payment (or
// past the stretch the account knows), an account not known clean in the run.
#include <cstddef>
#include <limits>
#include <vector>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TActRetireMonths;
class TRetireAccount;
struct TRetireMonthPersonInfo;

class TSteadyPayMonths {
public:
  // A payment an account keeps for a month ahead, on the month's last day.
  struct TKeptPayment {
    TDateTime Date;
    Currency Amount;
  };

  // The months of aAct after the one it has just paid pay aPaid into aRows
  // (taxed at aShare), while the living status is aLiving, the month is not
  // aChangeMonth (1 to 12; any other value none) and the owner is younger
  // than aChangeAge; each notes its date in aLastPaid, as the account's own
  // request does.
  void Open(const TRetireAccount& aAct, TActRetireMonths& aRows, Currency aPaid, double aShare,
            TRetireLivingStatus aLiving, int aChangeMonth, double aChangeAge, TDateTime* aLastPaid) {
    OpenAs(TKind::NotingDate, aAct, &aRows, aPaid, aShare, aLiving);
    FChangeMonth = aChangeMonth;
    FChangeAge = aChangeAge;
    FLastPaid = aLastPaid;
  }
  // As Open for an account whose own month start appends the month's row
  // with the balance carried (an annuity paying out): the months after the
  // one just paid take aPaid (none, for nothing) out of that row, its
  // balance falling by it (not below nothing), through aLastDate, with no
  // date noted. aBooksNothing: they pay nothing and the account holds no
  // balance to book either (its HasBalance, which stands while the lane is
  // open), so that a month of the lane books nothing at all.
  void OpenOnMonthRows(const TRetireAccount& aAct, TActRetireMonths& aRows, Currency aPaid, double aShare,
                       TRetireLivingStatus aLiving, int aChangeMonth, TDateTime aLastDate, bool aBooksNothing) {
    OpenAs(TKind::OnMonthRows, aAct, &aRows, aPaid, aShare, aLiving);
    FChangeMonth = aChangeMonth;
    FLastDate = aLastDate;
    FBooksNothing = aBooksNothing;
  }
  // As Open for an account whose payments ahead are kept one a month (a
  // known income): each month pays aKept[*aNext], while that one is of the
  // month's date and comes before aKept[aEnd], and moves *aNext on.
  void OpenThroughKept(const TRetireAccount& aAct, TActRetireMonths& aRows, const std::vector<TKeptPayment>& aKept,
                       size_t* aNext, size_t aEnd, double aShare, TRetireLivingStatus aLiving) {
    OpenAs(TKind::ThroughKept, aAct, &aRows, Currency(), aShare, aLiving);
    FKept = &aKept;
    FKeptNext = aNext;
    FKeptEnd = aEnd;
  }
  // As Open for an account that keeps no month rows (Social Security pays
  // from its own table of benefits): the months after the one just paid pay
  // aPaid through aLastDate, a month's last day each, with no row appended
  // and no date noted.
  void OpenThroughWithoutRows(const TRetireAccount& aAct, Currency aPaid, double aShare, TRetireLivingStatus aLiving,
                              TDateTime aLastDate) {
    OpenAs(TKind::ThroughWithoutRows, aAct, nullptr, aPaid, aShare, aLiving);
    FLastDate = aLastDate;
  }
  void Close() {
    FLiving = kClosed;
    FBooksNothing = false;
  }
  bool IsOpen() const { return FLiving != kClosed; }
  // Whether the open lane's months book nothing (OpenOnMonthRows); false
  // for a closed lane. The account that opened it closes it as soon as it
  // is asked for a month itself, so that a month paying nothing, whether
  // the lane or the account paid it, may read it in place of HasBalance.
  bool BooksNothing() const { return FBooksNothing; }

  // The month's payment into aPaid and its taxed share into aShare, its row
  // appended, as the account's RequestFunds pays a steady month. False,
  // with nothing done, for a month the account pays itself. Asked by a
  // month loop that holds the account's manager calculating for its whole
  // run (TRetireAccount::CleanInCalculatingRun).
  inline bool PayInRun(const TRetireMonthPersonInfo& aMonth, Currency& aPaid, double& aShare) const;

private:
  // How the lane was opened: each asks only its own questions of a month.
  enum class TKind : unsigned char { NotingDate, OnMonthRows, ThroughKept, ThroughWithoutRows };
  static constexpr double kNoEnd = std::numeric_limits<double>::infinity();
  // A closed lane's living status, one no month record has: the month's
  // compare with the lane's status then answers whether it is open too.
  static constexpr TRetireLivingStatus kClosed = static_cast<TRetireLivingStatus>(-1);
  void OpenAs(TKind aKind, const TRetireAccount& aAct, TActRetireMonths* aRows, Currency aPaid, double aShare,
              TRetireLivingStatus aLiving) {
    FAct = &aAct;
    FRows = aRows;
    FPaid = aPaid;
    FShare = aShare;
    FLiving = aLiving;
    FChangeMonth = 0;
    FChangeAge = kNoEnd;
    FLastPaid = nullptr;
    FLastDate = kNoEnd;
    FKind = aKind;
    FBooksNothing = false;
  }
  // The month of an account that appends its own rows; false, with nothing
  // done, for a month the account pays itself.
  bool PayFromMonthRow(const TRetireMonthPersonInfo& aMonth) const;
  // Whether a lane opened through a last date holds the month.
  bool InStretch(const TRetireMonthPersonInfo& aMonth) const;

  const TRetireAccount* FAct = nullptr;
  // Null for an account without month rows.
  TActRetireMonths* FRows = nullptr;
  Currency FPaid;
  double FShare = 1;
  // A lane opened through kept payments reads, in place of the change age,
  // the date noted and the last date (which it never asks), the list (read
  // by place: it is the account's own), the place of the next and the end:
  // the lane, read every month, stays as small as before.
  union {
    double FChangeAge = kNoEnd;
    size_t FKeptEnd;
  };
  union {
    TDateTime* FLastPaid = nullptr;
    size_t* FKeptNext;
  };
  // The last date paid, for a lane on the account's own month rows or
  // opened through a date.
  union {
    TDateTime FLastDate = kNoEnd;
    const std::vector<TKeptPayment>* FKept;
  };
  int FChangeMonth = 0;
  // kClosed while the lane is closed.
  TRetireLivingStatus FLiving = kClosed;
  TKind FKind = TKind::NotingDate;
  bool FBooksNothing = false;
};

}  // namespace kivu
