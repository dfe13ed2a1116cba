#include "calculators/batch/run/bp_client_person_pays.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "shared/text_utils.h"

namespace kivu {

namespace {

// A text is its length, seven bits a byte with the high bit set on all
// but the last, then its bytes.
std::string_view NextText(const std::string& aBuffer, std::size_t& aPos) {
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(aBuffer[aPos++]);
    length |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) break;
  }
  const std::string_view text(aBuffer.data() + aPos, length);
  aPos += length;
  return text;
}

}  // namespace

void TClientPersonPays::AppendText(std::string_view aText) {
  std::size_t length = aText.size();
  do {
    const auto low = static_cast<unsigned char>(length & 0x7f);
    length >>= 7;
    FText.push_back(static_cast<char>(length ? low | 0x80 : low));
  } while (length);
  FText.append(aText);
}

void TClientPersonPays::Add(const TBPClientRec& aClient, const TBPPersonRec& aPerson,
                            const TBPPaycheckRec& aPaycheck) {
  if (FText.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("The batch run's rows exceed their text buffer.");
  TRow row;
  row.DOB = aPerson.DOB;
  row.PaycheckValue = aPerson.PaycheckValue;
  row.DCBalance = aPerson.DCBalance;
  row.DCRothBalance = aPerson.DCRothBalance;
  row.ClientId = aClient.ClientId;
  row.PersonId = aPerson.PersonId;
  row.PersonTypeId = aPerson.PersonTypeId;
  row.RetireAge = aPerson.RetireAge;
  row.RetireMonth = aPerson.RetireMonth;
  row.PayPerYear = aPerson.PayPerYear;
  row.PaycheckId = aPaycheck.PaycheckId;
  row.EmployerId = aPaycheck.EmployerId;
  row.Text = static_cast<std::uint32_t>(FText.size());
  // In the order of TText.
  for (const std::string* text : {&aClient.Firstname, &aClient.Lastname, &aClient.State, &aClient.Address,
                                  &aClient.City, &aClient.Zip, &aClient.HomePhone, &aPerson.Email})
    AppendText(*text);
  FRows.push_back(row);
}

void TClientPersonPays::ShrinkToFit() {
  FRows.shrink_to_fit();
  FText.shrink_to_fit();
}

std::string_view TClientPersonPays::Text(const TRow& aRow, TText aText) const {
  std::size_t pos = aRow.Text;
  std::string_view text;
  for (int i = 0; i <= aText; ++i) text = NextText(FText, pos);
  return text;
}

void TClientPersonPays::Read(std::size_t aIndex, TClientPersonPay& aRow) const {
  const TRow& row = FRows[aIndex];
  TBPClientRec& client = aRow.Client;
  client.ClientId = row.ClientId;
  std::size_t pos = row.Text;
  for (std::string* text : {&client.Firstname, &client.Lastname, &client.State, &client.Address, &client.City,
                            &client.Zip, &client.HomePhone, &aRow.Person.Email})
    text->assign(NextText(FText, pos));
  TBPPersonRec& person = aRow.Person;
  person.PersonId = row.PersonId;
  person.ClientId = row.ClientId;
  person.PersonTypeId = row.PersonTypeId;
  person.DOB = row.DOB;
  person.RetireAge = row.RetireAge;
  person.RetireMonth = row.RetireMonth;
  person.PaycheckValue = row.PaycheckValue;
  person.PayPerYear = row.PayPerYear;
  person.DCBalance = row.DCBalance;
  person.DCRothBalance = row.DCRothBalance;
  aRow.Paycheck = {row.PaycheckId, row.PersonId, row.EmployerId};
}

TClientPersonPay TClientPersonPays::Row(std::size_t aIndex) const {
  TClientPersonPay row;
  Read(aIndex, row);
  return row;
}

void TClientPersonPays::SetRetirement(std::size_t aIndex, int aAge, int aMonth) {
  FRows[aIndex].RetireAge = aAge;
  FRows[aIndex].RetireMonth = aMonth;
}

// The texts of an erased row stay in the buffer until the run ends.
void TClientPersonPays::Erase(std::size_t aIndex) { FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(aIndex)); }

void TClientPersonPays::SortByName() {
  std::stable_sort(FRows.begin(), FRows.end(), [this](const TRow& a, const TRow& b) {
    const int last = CompareText(Text(a, kLastname), Text(b, kLastname));
    return last != 0 ? last < 0 : CompareText(Text(a, kFirstname), Text(b, kFirstname)) < 0;
  });
}

void TClientPersonPays::SortByID() {
  std::stable_sort(FRows.begin(), FRows.end(), [](const TRow& a, const TRow& b) { return a.ClientId < b.ClientId; });
}

}  // namespace kivu
