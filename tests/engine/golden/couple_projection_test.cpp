// The benchmark couple's full projection, under both tax methods, reduced to
// a fingerprint of every number it produces: every month's need, shortfall
// and new-savings values, every account's entry with its cash flows and
// tiers, every account's monthly rows, the years, the totals and the
// savings needed. A change of any of them changes the fingerprint. When it
// differs, the whole text is written next to the test's working directory,
// so it can be compared with the text of the commit before.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "engine/retire_income_dollar_model.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "projection_couple.h"

namespace kivu {
namespace {

using bench::TProjectionCouple;

class TProjectionText {
public:
  void Add(const char* aLabel, Currency aValue) { Put("%s=%" PRId64 " ", aLabel, aValue.Raw()); }
  void Add(const char* aLabel, double aValue) { Put("%s=%.17g ", aLabel, aValue); }
  void Add(const char* aLabel, int aValue) { Put("%s=%d ", aLabel, aValue); }
  void EndLine() { FText += '\n'; }
  const std::string& Text() const { return FText; }

  std::uint64_t Fingerprint() const {
    std::uint64_t h = 1469598103934665603ULL;  // 64-bit FNV-1a
    for (unsigned char c : FText) {
      h ^= c;
      h *= 1099511628211ULL;
    }
    return h;
  }

private:
  template <class... A>
  void Put(const char* aFormat, A... aArgs) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, aFormat, aArgs...);
    FText += buffer;
  }
  std::string FText;
};

void AddEntries(TProjectionText& aText, const TRetireValuesTimePeriod& aPeriod) {
  aText.Add("date", aPeriod.Date());
  aText.Add("months", aPeriod.NumberOfMonths());
  aText.Add("need", aPeriod.TotalNeed());
  aText.Add("shortfall", aPeriod.Shortfall());
  aText.Add("ignored", aPeriod.IgnoredIncome());
  aText.Add("newbal", aPeriod.NewSavingsBalance());
  aText.Add("newinc", aPeriod.NewSavingsIncome());
  aText.Add("rate", aPeriod.MonthlyRate());
  aText.EndLine();
  const TRetireAccountIncomes& entries = aPeriod.Accounts();
  for (int i = 0; i < entries.Count(); ++i) {
    const TRetireAccountIncome& e = *entries[i];
    aText.Add(" act", e.Account() ? e.Account()->ActIndex() : -1);
    aText.Add("bal", e.Balance());
    aText.Add("alt", e.AltBalance());
    for (int t = 0; t < kRequestTypeCount; ++t) {
      const std::optional<TRetireActTaxInfo> flow = e.CashFlow(static_cast<TRetireAccountRequestType>(t));
      if (!flow) continue;
      aText.Add("type", t);
      aText.Add("pre", flow->PreTaxIncome());
      aText.Add("taxable", flow->TaxableIncome());
      aText.Add("after", flow->TaxableAfterTaxIncome());
      aText.Add("non", flow->NonTaxableIncome());
    }
    for (const TTaxBracketTier* tier : e.TaxTiers()) {
      aText.Add("tier", tier->IncomeTaxBracket());
      aText.Add("rate", tier->TaxRate());
      aText.Add("after", tier->AfterTaxIncome());
      aText.Add("tax", tier->TaxesPaid());
    }
    aText.EndLine();
  }
  for (const TTaxBracketTier* tier : aPeriod.ShortfallBrackets()) {
    aText.Add(" short", tier->TaxRate());
    aText.Add("pre", tier->PreTaxIncome());
    aText.Add("after", tier->AfterTaxIncome());
    aText.EndLine();
  }
}

std::string ProjectionText(TRetireSavingValues& aValues) {
  TProjectionText text;
  text.Add("needed", aValues.RetireSavingsNeeded());
  text.Add("pretax", aValues.SavingsNeededPreTax());
  text.Add("aftertax", aValues.SavingsNeededAfterTax());
  text.EndLine();
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  for (int i = 0; i < months.Count(); ++i) AddEntries(text, *months[i]);
  TRetireValuesTimePeriods& years = aValues.AnnualValues();
  for (int i = 0; i < years.Count(); ++i) AddEntries(text, *years[i]);
  TRetireValuesTimePeriods& avgs = aValues.MonthlyAvgs();
  for (int i = 0; i < avgs.Count(); ++i) AddEntries(text, *avgs[i]);
  AddEntries(text, aValues.GetTotals());
  AddEntries(text, aValues.Averages());
  for (TRetireAccount* act : aValues.Accounts()) {
    text.Add("rows of", act->ActIndex());
    text.EndLine();
    for (const TActRetireMonth* row : act->MonthlyValues()) {
      text.Add(" date", row->Date());
      text.Add("age", row->Age());
      text.Add("rate", row->MonthlyRate());
      for (int t = 0; t < kRequestTypeCount; ++t)
        text.Add("dist", row->Dist(static_cast<TRetireAccountRequestType>(t)));
      for (int d = 0; d < kDepositTypeCount; ++d) text.Add("dep", row->Deposit(static_cast<TRetireActDepositType>(d)));
      text.Add("bal", row->Balance());
      text.Add("base", row->IncomeBase());
      text.Add("taxable", row->PercentTaxable());
      text.Add("fee", row->Fee());
      text.Add("int", row->Interest());
      text.EndLine();
    }
  }
  std::string result = text.Text();
  char line[64];
  std::snprintf(line, sizeof line, "%016" PRIx64, text.Fingerprint());
  return std::string(line) + "\n" + result;
}

// Checks the fingerprint (the text's first line) and keeps the text when it differs.
void ExpectFingerprint(const std::string& aText, const char* aExpected, const char* aName) {
  const std::string fingerprint = aText.substr(0, aText.find('\n'));
  if (fingerprint == aExpected) return;
  const std::string path = std::string(aName) + ".projection.txt";
  std::ofstream(path) << aText;
  ADD_FAILURE() << aName << ": the projection changed (fingerprint " << fingerprint << ", expected " << aExpected
                << "); its whole text is in " << path;
}

// Runs the couple, then changes a need input and back, as the gap window
// does, so the second run is a recompute over kept storage.
std::string RunTwice(TProjectionCouple& aCouple, TRetireSavingValues& aValues, const std::function<void(bool)>& aFlip) {
  const std::string first = ProjectionText(aValues);
  aFlip(true);
  (void)aValues.RetireSavingsNeeded();
  aFlip(false);
  const std::string second = ProjectionText(aValues);
  EXPECT_EQ(first, second) << "a recompute over kept storage differs from the first run";
  (void)aCouple;
  return second;
}

TEST(CoupleProjectionTest, TaxNeutralProjectionIsUnchanged) {
  TProjectionCouple couple;
  TRetireSavingValues& values = couple.Values();
  const std::string text =
      RunTwice(couple, values, [&](bool aFlip) { couple.Need().SetBothRetired(aFlip ? 81 : 80); });
  ExpectFingerprint(text, "946641bae470fe7e", "tax_neutral");
}

TEST(CoupleProjectionTest, TaxWiseProjectionIsUnchanged) {
  TProjectionCouple couple;
  TRetireSavingValues& values = couple.Values();
  couple.Calcs->Settings().SetTaxMethod(rtmTaxWise);
  auto* need = dynamic_cast<TRetireIncomeDollarModel*>(values.ActiveIncomeModel());
  ASSERT_NE(need, nullptr);
  need->SetFirstRetireIncome(Currency(9000));
  need->SetBothRetiredIncome(Currency(9500));
  need->SetSurvivorIncome(Currency(7000));
  need->SetFedDeduct(Currency(32200));
  need->SetCapitalGainsRate(15);
  const std::string text = RunTwice(
      couple, values, [&](bool aFlip) { need->SetBothRetiredIncome(Currency(aFlip ? 9600 : 9500)); });
  ExpectFingerprint(text, "1bcbcdc01141699c", "tax_wise");
}

}  // namespace
}  // namespace kivu
