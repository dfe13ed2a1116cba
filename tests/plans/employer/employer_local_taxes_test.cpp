#include "plans/employer/employer_local_taxes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "db/upgrade/steps/local_tax_conversion.h"

namespace kivu {
namespace {

std::string Saved(const TEmployerLocalTaxes& aTaxes) {
  std::ostringstream out;
  aTaxes.SaveToStream(out);
  return out.str();
}

void Load(TEmployerLocalTaxes& aTaxes, const std::string& aText) {
  std::istringstream in(aText);
  aTaxes.LoadFromStream(in);
}

TEST(EmployerLocalTaxes, MissingKeysTakeTheirDefaults) {
  TEmployerLocalTaxes taxes;
  Load(taxes, "[LocalTax]\r\nCount=2\r\n");
  ASSERT_EQ(taxes.Count(), 2);
  EXPECT_EQ(taxes[0]->TaxName(), "Local Tax");
  EXPECT_EQ(taxes[1]->TaxName(), "Local Tax #2");
  EXPECT_EQ(taxes[1]->TaxPrompt(), "Local Tax #2");
  EXPECT_EQ(taxes[1]->TaxMethod(), ltmNone);
  EXPECT_TRUE(taxes[1]->StoredPromptUser());
  EXPECT_FALSE(taxes[1]->PromptUser());
  EXPECT_FALSE(taxes.HasClientPrompts());
  EXPECT_EQ(taxes[1]->ID(), 1);
}

TEST(EmployerLocalTaxes, ReadsTheTextTheUpgradeStepsStored) {
  local_tax_upgrade::TEmployerLocalTax old;
  old.Method = 2;
  old.Value = 1.25;
  old.Round = true;
  old.AfterTSA = true;
  TEmployerLocalTaxes taxes;
  Load(taxes, local_tax_upgrade::EmployerLocalTaxText(old));
  ASSERT_EQ(taxes.Count(), 1);
  EXPECT_EQ(taxes[0]->TaxName(), "Local Tax");
  EXPECT_EQ(taxes[0]->TaxMethod(), ltmPercentOfGross);
  EXPECT_DOUBLE_EQ(taxes[0]->Value(), 1.25);
  EXPECT_TRUE(taxes[0]->RoundValue());
  EXPECT_TRUE(taxes[0]->AfterTSA());
  EXPECT_FALSE(taxes[0]->After125());
  EXPECT_TRUE(taxes[0]->PromptUser());
  EXPECT_EQ(taxes.GetPromptItems(0), taxes[0]);
  EXPECT_TRUE(taxes.HasLocalTaxCalcs());
}

TEST(EmployerLocalTaxes, RenamingCarriesAPromptThatWasTheName) {
  TEmployerLocalTaxes taxes;
  TEmployerLocalTax* same = taxes.Add();
  same->SetTaxName("City Tax");
  EXPECT_EQ(same->TaxPrompt(), "City Tax");
  same->SetTaxName("Town Tax");
  EXPECT_EQ(same->TaxPrompt(), "Town Tax");
  TEmployerLocalTax* distinct = taxes.Add();
  distinct->SetTaxName("School");
  distinct->SetTaxPrompt("School district rate");
  distinct->SetTaxName("County");
  EXPECT_EQ(distinct->TaxPrompt(), "School district rate");
  EXPECT_EQ(taxes.IndexByName("COUNTY"), 1);
  EXPECT_EQ(taxes.IndexByName("none"), -1);
}

TEST(EmployerLocalTaxes, WrittenAndReadBackIsEqualAlsoOutsideWindows1252) {
  for (const char* name : {"Taxe \xC3\xA9 \xE2\x82\xAC", "\xC5\x81\xC3\xB3" "d\xC5\xBA"}) {
    TEmployerLocalTaxes taxes;
    TEmployerLocalTax* tax = taxes.Add();
    tax->SetTaxName(name);
    tax->SetTaxMethod(ltmPercentOfStateTaxable);
    tax->SetValue(0.875);
    tax->SetPromptUser(true);
    tax->SetAfter457(true);
    tax->SetIncludeInStateTax(true);
    taxes.Add()->SetTaxName("Second");
    const std::string text = Saved(taxes);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    EXPECT_NE(text.find("Value=0.875"), std::string::npos);
    TEmployerLocalTaxes back;
    Load(back, text);
    EXPECT_EQ(Saved(back), text) << name;
    EXPECT_EQ(back[0]->TaxName(), name);
    EXPECT_TRUE(back[0]->IncludeInStateTax());
  }
}

TEST(EmployerLocalTaxes, ADamagedCountRaisesAndKeepsTheList) {
  TEmployerLocalTaxes taxes;
  taxes.Add()->SetTaxName("Kept");
  EXPECT_THROW(Load(taxes, "[LocalTax]\r\nCount=2000000\r\n"), ELocalTaxStreamError);
  ASSERT_EQ(taxes.Count(), 1);
  EXPECT_EQ(taxes[0]->TaxName(), "Kept");
  Load(taxes, "[LocalTax]\r\nCount=-3\r\n");
  EXPECT_EQ(taxes.Count(), 0);
  Load(taxes, "[LocalTax]\r\nCount=1\r\n[LocalTax0]\r\nMethod=99\r\n");
  EXPECT_EQ(taxes[0]->TaxMethod(), ltmNone);
}

}  // namespace
}  // namespace kivu
