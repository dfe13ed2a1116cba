#include "plans/report/db_plan_descrip.h"
#include "shared/rtl/class_name.h"


#include <cstdlib>
#include <typeinfo>

#include "model/person/retire_person_base.h"
#include "plans/plan/db_crediting.h"
#include "plans/plan/pension_plan.h"
#include "plans/report/description_formats.h"
#include "shared/program_constants.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_rules.h"

namespace kivu {

using namespace descrip;

namespace {

const char* const kLeadIn = "The member is credited ";

bool ManualCrediting(TDBPlanCreditingMethod aMethod) {
  return aMethod == dbcmISS || aMethod == dbcmAgePlusYOSAccum || aMethod == dbcmAgePlusYOSMultiply ||
         aMethod == dbcmTierYOSWithBase;
}

// The exception's class name as the program spells it: no namespace.
std::string ClassNameOf(const std::exception& e) { return ShortClassName(typeid(e)); }

std::string Str(long long aValue) { return std::to_string(aValue); }

}  // namespace

TPensionPlanSubItem* TPensionPlanSubItems::Add(std::string aValue1, std::string aValue2) {
  auto item = std::make_unique<TPensionPlanSubItem>();
  item->Value1 = std::move(aValue1);
  item->Value2 = std::move(aValue2);
  return TOwnedList<TPensionPlanSubItem>::Add(std::move(item));
}

void TPensionPlanSubItems::SetParentId(int aParentID) {
  for (TPensionPlanSubItem* item : *this) item->ParentId = aParentID;
}

void TDBPensionPlanDescrip::SetDBAct(const IDBDescripAccount* aAccount) {
  FDBAct = aAccount;
  FAddedYOS = false;
  FCrediting = nullptr;
  FDBPlan = aAccount ? aAccount->DescripPlan() : nullptr;
  FPerson = aAccount ? aAccount->DescripPerson() : nullptr;
  if (!FDBPlan) return;
  const TDBTerms& terms = FDBPlan->Terms();
  FCOLATerm = terms.Term(dbptCOLA);
  FCOLAAbbrTerm = terms.TermAbbr(dbptCOLA);
  FFASTerm = terms.Term(dbptFAS);
  FFASAbbrTerm = terms.TermAbbr(dbptFAS);
  FNormalRetireTerm = terms.Term(dbptNormalRetire);
  FEarlyRetireTerm = terms.Term(dbptEarlyRetire);
  FNormalAndEarlyRetireTerm = terms.Term(dbptNormalAndEarlyRetire);
  FAgeAndYOSRequireTerm = terms.Term(dbptAgeYOSRequirement);
}

bool TDBPensionPlanDescrip::Valid() {
  if (FDBAct && FDBPlan && FPerson && !FCrediting)
    FCrediting = FDBPlan->Crediting().GetCreditingMethodForDOEDate(FPerson->DOE());
  if (FCrediting) return true;
  // The account may be freed after this; nothing of it is kept.
  FDBAct = nullptr;
  FDBPlan = nullptr;
  FPerson = nullptr;
  return false;
}

std::string TDBPensionPlanDescrip::Unavailable() { return kDescripUnavailable; }

std::string TDBPensionPlanDescrip::PrimOptHeader() {
  if (!Valid()) return Unavailable();
  std::string name = FDBPlan->PrimaryOption().Name();
  if (name.find("Option") == std::string::npos) name += " Option";
  return name + " Calculation";
}

std::string TDBPensionPlanDescrip::PrimOptFormula() {
  if (!Valid()) return Unavailable();
  if (Crediting().CreditingMethod() == dbcmNone) return "No crediting method is assigned.";
  return Format("The following formula is used to calculate %s:", {FDBPlan->Terms().Term(dbptPrimaryOption)});
}

std::string TDBPensionPlanDescrip::FASDescrip() {
  if (!Valid()) return "";
  const bool months = Crediting().FASVerbiage() == 1;
  const int count = Crediting().FASYears() * (months ? 12 : 1);
  std::string number, plural;
  if (count >= 2 && count <= 100) {
    number = std::string(kNumberWords[static_cast<std::size_t>(count - 1)]) + " ";
    plural = "s";
  } else if (count != 1) {
    number = std::to_string(count) + " ";
    plural = "s";
  }
  return Format("%s%s%s is calculated using the member's %shighest %s%s%s of compensation.",
                {"<highlight>", FFASTerm, "</highlight>", Crediting().FASConsecutive() ? "consecutive " : "",
                 number, months ? "month" : "year", plural});
}

std::string TDBPensionPlanDescrip::FASName() {
  if (!Valid()) return Unavailable();
  static const char* const kNames[] = {"Exact", "Simple", "Manual"};
  const int method = FDBAct->DescripFASMethod();
  return std::string("The FAS method is \"") + (method >= 0 && method <= 2 ? kNames[method] : "") + "\".";
}

std::string TDBPensionPlanDescrip::CreditingDescrip(std::unique_ptr<TPensionPlanSubItems>* aSubItems) {
  if (!Valid()) return Unavailable();
  try {
    return BuildCrediting(aSubItems);
  } catch (const EKIVUException& e) {
    if (aSubItems) aSubItems->reset();
    return Format("%s [Exception creating description: %s:%s", {kDescripUnavailable, ClassNameOf(e), e.what()});
  }
}

std::string TDBPensionPlanDescrip::BuildCrediting(std::unique_ptr<TPensionPlanSubItems>* aSubItems) {
  const TDBCrediting& cr = Crediting();
  const TDBPlanCreditingMethod method = cr.CreditingMethod();
  if (method == dbcmNone) return "No crediting method is assigned.";
  if (ManualCrediting(method)) return "Crediting description requires manual text.";
  const auto& tiers = cr.Tiers();
  const int n = tiers.Count();
  if (n == 0) return "Crediting method is not defined.";
  const std::string term = FDBPlan->Terms().Term(dbptPercentCrediting);
  auto high = [&](int k) { return tiers[k]->Ending(); };
  auto c = [&](int k) { return tiers[k]->Crediting(); };

  std::string text = kLeadIn;
  if (n == 1) {
    text += G(c(0)) + "% for each year of service";
  } else if (n <= 3) {
    switch (method) {
      case dbcmAge:
        text += P(c(0)) + " for each year of service (YOS) if retiring at or before age " + N(high(0));
        for (int k = 1; k < n; ++k) {
          if (k == n - 1)
            text = Format("%s or %s if retiring at age %s or after", {text, P(c(k)), N(high(k - 1) + 1)});
          else
            text = Format("%s, %s for each YOS if retiring between ages %s and %s",
                          {text, P(c(k)), N(high(k - 1) + 1), N(high(k))});
        }
        FAddedYOS = true;
        break;
      case dbcmYOSAccum:
        text += P(c(0)) + " for years of service (YOS) through " + N(high(0));
        for (int k = 1; k < n; ++k) {
          text += (k == n - 1 ? " and " : ", ") + P(c(k)) + " for ";
          text += k == n - 1 ? "YOS beyond " + N(high(k - 1))
                             : "YOS between " + N(high(k - 1) + 1) + " through " + N(high(k));
        }
        FAddedYOS = true;
        break;
      case dbcmYOSFlat:
        text = Format("The member's %s is determined by the number of years of service (YOS) they have at "
                      "retirement.  If the member has less than %s YOS, they will receive %s for each YOS",
                      {term, N(high(0)), P(c(0))});
        for (int k = 1; k < n; ++k) {
          text += (k == n - 1 ? ", or " : ", ") + P(c(k)) + " per YOS if ";
          text += k == n - 1 ? "they have more than " + N(high(k - 1)) + " YOS at retirement"
                             : "their YOS are between " + N(high(k - 1) + 1) + " and " + N(high(k));
        }
        FAddedYOS = true;
        break;
      case dbcmDOEAccum:
        text += G(c(0)) + "% for each year of service (YOS) through " + D(high(0));
        for (int k = 1; k < n; ++k) {
          text += (k == n - 1 ? " and " : ", ") + P(c(k)) + " for each YOS ";
          text += k == n - 1 ? "after " + D(high(k - 1)) : "from " + D(high(k - 1) + 1) + " to " + D(high(k));
        }
        FAddedYOS = true;
        break;
      default:
        break;
    }
  } else {
    const bool dates = method == dbcmDOEAccum;
    auto grid = std::make_unique<TPensionPlanSubItems>(dates ? 1.1 : 0.84);
    bool known = true;
    switch (method) {
      case dbcmAge:
        text = Format("The member's %s per year of service (YOS) is based on their age at retirement as shown in "
                      "the grid below.", {term});
        grid->Add("Age", term);
        break;
      case dbcmYOSAccum:
        text = Format("The member accumulates crediting for each year of service (YOS). The %s accumulated for "
                      "each year of service is shown in the grid below.", {term});
        grid->Add("YOS", term);
        break;
      case dbcmYOSFlat:
        text = Format("The member's %s is determined by the number of years of service(YOS) they have at "
                      "retirement as shown in the grid below.", {term});
        grid->Add("YOS", term);
        break;
      case dbcmDOEAccum:
        text = Format("The member's %s multiplier is determined by their initial date of employment (DOE) as "
                      "shown in the grid below", {term});
        grid->Add("DOE", "% Crediting");
        break;
      default:
        known = false;
        break;
    }
    if (known) {
      const bool exclusive = cr.CreditingUpperLimitMethod() == vlmExclude;
      for (int k = 0; k < n; ++k) {
        const bool last = k == n - 1;
        const double before = k > 0 ? high(k - 1) : 0;
        const long long gap = k > 0 ? I(high(k) - before) : 0;
        auto span = [&] {
          if (gap >= 3) return Format("%d through %d", {I(before + 1), I(high(k))});
          if (gap == 2) return Format("%d and %d", {I(before + 1), I(high(k))});
          return Format("%d", {I(high(k))});
        };
        std::string label;
        if (dates) {
          if (k == 0) label = "On/Before " + D(I(high(0)));
          else if (last) label = D(I(before + 1)) + "+";
          else label = D(before + 1) + " through " + D(high(k));
        } else if (method == dbcmYOSFlat && exclusive) {
          if (last) label = Str(I(before)) + "+";
          else if (k == 0) label = Format("Less than %d", {I(high(0))});
          else label = Format("%d, less than %d", {I(before), I(high(k))});
        } else if (last) {
          label = Str(I(before + 1)) + (method == dbcmAge ? " and older" : "+");
        } else if (method == dbcmYOSFlat && k == 0 && high(0) > 1) {
          label = "Through " + IntToOrdinal(I(high(0)));
        } else {
          label = span();
        }
        grid->Add(label, P(c(k)));
      }
      FAddedYOS = true;
      if (aSubItems) *aSubItems = std::move(grid);
    }
  }
  if (text.empty() || text == kLeadIn) text = kDescripUnavailable;
  else if (text.back() != '.') text += ".";

  const double maxPercent = cr.MaxPercent();
  const Currency maxDollar = cr.MaxAnnualBenefitDollar();
  // The cap is a yearly amount, so the sentence says annual.
  if (maxPercent > 0 && maxDollar > Currency(0))
    text = Format("%s  Crediting is limited to %s of the %s and the annual income cannot exceed %s.",
                  {text, P(maxPercent), FFASTerm, Dollar(maxDollar)});
  else if (maxPercent > 0)
    text = Format("%s  Crediting is limited to %s of the %s.", {text, P(maxPercent), FFASTerm});
  else if (maxDollar > Currency(0))
    text = Format("%s The annual income cannot exceed %s.", {text, Dollar(maxDollar)});
  return text;
}

std::string TDBPensionPlanDescrip::GetAutoGeneratedItemText(TPensionReportItemType aItemType,
                                                            std::unique_ptr<TPensionPlanSubItems>& aSubItems) {
  aSubItems.reset();
  if (!GetAllowAutoGenText(aItemType)) return kDescripNotImplemented;
  switch (aItemType) {
    case pritPrimaryOptionHeader: return PrimOptHeader();
    case pritPrimaryOptionFormula: return PrimOptFormula();
    case pritFAS: return FASDescrip();
    case pritPercentCrediting: return CreditingDescrip(&aSubItems);
    case pritRetireCOLAHeader: return RetireCOLAHeader();
    case pritRetireCOLADescrip: return RetireCOLADescrip();
    case pritRetireEligibilityHeader: return RetireEligibilityHeader();
    case pritNormalRetireRequirements: return NormalRetireDescrip();
    case pritEarlyRetireRequirements: return EarlyRetireDescrip();
    case pritPayoutOptions: return PayoutOptionsHeader();
    case pritPayoutPreamble: return PayoutPreambleDescrip();
    case pritOptionDescriptions: return PayoutOptionsDescrip();
    case pritContribHeader: return ContribHeader();
    case pritContribEE: return ContribEEDescrip(&aSubItems);
    default: return kDescripNotImplemented;
  }
}

}  // namespace kivu
