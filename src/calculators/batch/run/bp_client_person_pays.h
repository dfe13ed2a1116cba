#pragma once
// TClientPersonPays: the rows of one batch run, owned for its length and
// freed with it. A run holds every selected row from the selection to its
// last client, so a row is kept compact: its numbers in one fixed record
// and its eight texts one after another in a text buffer shared by all
// rows, in place of eight string objects and a heap block per row. The
// full TClientPersonPay is made for the row in hand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/batch/run/bp_batch_rows.h"

namespace kivu {

class TClientPersonPays {
public:
  std::size_t size() const { return FRows.size(); }
  bool empty() const { return FRows.empty(); }

  // Appends a copy of the three records. The person's and the paycheck's
  // client and person ids are the join's, so the client's and the
  // person's are kept.
  void Add(const TBPClientRec& aClient, const TBPPersonRec& aPerson, const TBPPaycheckRec& aPaycheck);
  // Gives back what the buffers hold beyond the rows (after the last Add).
  void ShrinkToFit();

  // The full row at aIndex into aRow, reusing its strings' room.
  void Read(std::size_t aIndex, TClientPersonPay& aRow) const;
  TClientPersonPay Row(std::size_t aIndex) const;

  int ClientId(std::size_t aIndex) const { return FRows[aIndex].ClientId; }
  std::string_view Firstname(std::size_t aIndex) const { return Text(FRows[aIndex], kFirstname); }
  std::string_view Lastname(std::size_t aIndex) const { return Text(FRows[aIndex], kLastname); }
  // The person's birth date and retirement, which the run's age rules read
  // and may set.
  TDateTime DOB(std::size_t aIndex) const { return FRows[aIndex].DOB; }
  int RetireAge(std::size_t aIndex) const { return FRows[aIndex].RetireAge; }
  int RetireMonth(std::size_t aIndex) const { return FRows[aIndex].RetireMonth; }
  void SetRetirement(std::size_t aIndex, int aAge, int aMonth);

  void Erase(std::size_t aIndex);
  // Stable: by last then first name (case-insensitive), or by client id.
  void SortByName();
  void SortByID();

private:
  // The texts in buffer order.
  enum TText { kFirstname, kLastname, kState, kAddress, kCity, kZip, kHomePhone, kEmail, kTextCount };
  struct TRow {
    TDateTime DOB = 0;
    Currency PaycheckValue, DCBalance, DCRothBalance;
    std::int32_t ClientId = 0, PersonId = 0, PersonTypeId = 0, RetireAge = 0, RetireMonth = 1, PayPerYear = 0;
    std::int32_t PaycheckId = 0, EmployerId = 0;
    // Where the row's texts begin in FText.
    std::uint32_t Text = 0;
  };
  std::string_view Text(const TRow& aRow, TText aText) const;
  void AppendText(std::string_view aText);

  std::vector<TRow> FRows;
  std::string FText;
};

}  // namespace kivu
