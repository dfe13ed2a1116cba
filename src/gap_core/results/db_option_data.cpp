#include "gap_core/results/db_option_data.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "pension/db_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_constants.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "shared/unwind_safe.h"

namespace kivu {

namespace {

constexpr double kMonthAsYears = 0.0833333333333333;
constexpr double kValueTolerance = 0.00999999999;
constexpr double kPercentTolerance = 0.0001;

std::string PopupTextOf(const TDBAccount& aAct) {
  return aAct.DBPlan() ? aAct.DBPlan()->Options().PopupText() : std::string(STR_DB_OPTION_POPUP_TEXT);
}

int SurvivorDecimalsOf(const TDBAccount& aAct) {
  return aAct.DBPlan() ? aAct.DBPlan()->Options().NumDecSurvivorPercent() : 4;
}

// Puts the account's active option back and brings the projection up to date
// for it, however the rows' build ends.
class TActiveOptionRestore {
public:
  TActiveOptionRestore(TDBAccount& aAct, TRetireCalcs& aCalcs, griddata::GridDataSource& aSource)
      : FAct(aAct), FCalcs(aCalcs), FSource(aSource), FIndex(aAct.ActiveOptionIdx()),
        FRollUp(aCalcs.RetireValues().RollUpPeriodsOn()), FExceptions(std::uncaught_exceptions()) {
    // The rows read only the savings of each option's run.
    aCalcs.RetireValues().SetRollUpPeriods(false);
  }
  TActiveOptionRestore(const TActiveOptionRestore&) = delete;
  TActiveOptionRestore& operator=(const TActiveOptionRestore&) = delete;
  ~TActiveOptionRestore() noexcept(false) {
    FAct.SetActiveOptionIdx(FIndex);
    FCalcs.RetireValues().SetRollUpPeriods(FRollUp);
    RunUnwindSafe(FExceptions, [this] { Refresh(); });
  }

private:
  void Refresh() {
    FCalcs.RetireValues().Invalidate();
    FCalcs.RetireValues().SavingsNeededPreTax();
    FSource.DataChanged();
  }

  TDBAccount& FAct;
  TRetireCalcs& FCalcs;
  griddata::GridDataSource& FSource;
  int FIndex;
  bool FRollUp;
  int FExceptions;
};

bool Differs(double aNew, double aOld, double aTolerance) { return std::fabs(aNew - aOld) > aTolerance; }

}  // namespace

// ---- TDBAccountGridOption ----

TDBAccountGridOption::TDBAccountGridOption(int aPercentDecimals, std::string aPopupText)
    : FPopupText(std::move(aPopupText)), FPercentMask("%." + std::to_string(std::max(aPercentDecimals, 0)) + "f%%") {}

std::string TDBAccountGridOption::PercentStr(double aPercent) const {
  return aPercent < 0 ? FPopupText : Format(FPercentMask, {aPercent});
}

// ---- TDBAccountGridOptionList ----

TDBAccountGridOption& TDBAccountGridOptionList::Add(int aPercentDecimals, const std::string& aPopupText) {
  FItems.push_back(std::make_unique<TDBAccountGridOption>(aPercentDecimals, aPopupText));
  return *FItems.back();
}

TDBAccountGridOption* TDBAccountGridOptionList::GetOptionByID(int aID) const {
  for (const auto& row : FItems)
    if (row->ID == aID) return row.get();
  return nullptr;
}

// ---- TDBOptionData ----

TDBOptionData::TDBOptionData(TRetireCalcs& aRetireCalcs)
    : FRetireCalcs(aRetireCalcs), FGridData(std::make_unique<TDBAccountGridOptionList>()),
      FSavingsReader(&TDBOptionData::ReadProjectionSavings) {}

TDBOptionData::~TDBOptionData() = default;

void TDBOptionData::SetDBAct(TDBAccount* aValue) {
  if (aValue == FDBAct) return;
  FDBAct = aValue;
  DataChanged();
}

void TDBOptionData::SetSavingsReader(TSavingsReader aReader) {
  FSavingsReader = aReader ? std::move(aReader) : TSavingsReader(&TDBOptionData::ReadProjectionSavings);
}

TDBOptionSavings TDBOptionData::ReadProjectionSavings(TRetireCalcs& aCalcs, TClientSpouse aCS, double aYearsToWait) {
  TRetireSavingValues& values = aCalcs.RetireValues();
  TDBOptionSavings s;
  if (aCalcs.Settings().TaxMethod() == rtmNone) {
    s.Today = values.GetAddMonthlySavings(aCS, 0).ToDouble();
    s.InMonths = values.GetAddMonthlySavings(aCS, aYearsToWait).ToDouble();
    return s;
  }
  s.AfterTax = values.CalcAddMonthlySavings(aCS, rtsmAfterTaxMoney, 0, -1).ToDouble();
  s.InMonthsAfterTax = values.CalcAddMonthlySavings(aCS, rtsmAfterTaxMoney, aYearsToWait, -1).ToDouble();
  s.PreTax = values.CalcAddMonthlySavings(aCS, rtsmPreTaxMoney, 0, -1).ToDouble();
  s.InMonthsPreTax = values.CalcAddMonthlySavings(aCS, rtsmPreTaxMoney, aYearsToWait, -1).ToDouble();
  return s;
}

void TDBOptionData::UpdateData() {
  if (IsLoggingOn()) DiagLogger().Send("UpdateData");
  FGridData->Clear();
  if (!FDBAct) {
    DataChanged();
    return;
  }
  TDBAccount& act = *FDBAct;
  const double yearsToWait = FMonthsToWait * kMonthAsYears;
  const TDBActBaseOption* active = act.ActiveOption();
  const TClientSpouse cs = act.Person() ? act.Person()->ClientSpouse() : csClient;
  const TDateTime lifeDate = act.Person() ? act.Person()->RetireLifeExpectDate() : 0;
  const int decimals = SurvivorDecimalsOf(act);
  const std::string popup = PopupTextOf(act);

  TActiveOptionRestore restore(act, FRetireCalcs, *this);
  const double primaryValue = act.PrimaryOption() ? act.PrimaryOption()->MonthlyValue().ToDouble() : 0;
  TDBActBaseOptions& options = act.Options();
  std::vector<int> optionIdxs;
  std::vector<TDBAccountGridOption*> rows;
  for (int i = 0; i < options.Count(); ++i) {
    TDBActBaseOption* option = options.Items(i);
    if (!option->Visible()) continue;
    TDBAccountGridOption& row = FGridData->Add(decimals, popup);
    optionIdxs.push_back(i);
    rows.push_back(&row);
    act.SetActiveOptionIdx(i);
    const TDBOptionSavings savings = FSavingsReader(FRetireCalcs, cs, yearsToWait);
    row.SavingsToday = savings.Today;
    row.SavingsInMonths = savings.InMonths;
    row.SavingsPreTax = savings.PreTax;
    row.SavingsInMonthsPreTax = savings.InMonthsPreTax;
    row.SavingsAfterTax = savings.AfterTax;
    row.SavingsInMonthsAfterTax = savings.InMonthsAfterTax;

    row.IsPrimary = option->IsPrimary();
    row.ID = option->OptionID();
    row.ClientSpouse = cs;
    row.Selected = option == active;
    row.Name = option->Name();
    row.ShortName = option->ShortName();
    row.Description = option->DescriptionTxt();
    row.BothIncome = option->MonthlyValue();
    row.BothPercent = row.IsPrimary ? 100 : option->PercentOfPrimary();
    row.ClientIncome = option->ClientValue();
    row.ClientPercent = option->ClientPercent();
    row.SpouseIncome = option->SpouseValue();
    row.SpousePercent = option->SpousePercent();
    const bool survivor = dynamic_cast<TDBActOption*>(option) != nullptr;
    row.SpouseCustomPercent = survivor && option->EditSpousePercent();
    row.SpouseCustomDollar = survivor && option->EditSpouseDollar();
    row.InitialCost = primaryValue - row.BothIncome.ToDouble();
  }
  // The lifetimes after all the projections: valuing an option moves the
  // person's life expectancy, and one move for all the options keeps the
  // other accounts' calculations good for every projection.
  const std::vector<Currency> lifetimes = act.GetClientIncomesThroughDate(optionIdxs, lifeDate);
  double primaryLifetime = -1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    TDBAccountGridOption& row = *rows[r];
    const double lifetime = lifetimes[r].ToDouble();
    if (row.IsPrimary)
      primaryLifetime = lifetime;
    else
      row.LifetimeCost = primaryLifetime - lifetime;
  }
}

TDBActBaseOption* TDBOptionData::OptionOfRow(int aRecordIndex) const {
  if (!FDBAct || aRecordIndex < 0 || aRecordIndex >= FGridData->Count()) return nullptr;
  return FDBAct->Options().ByID(FGridData->Items(aRecordIndex).ID);
}

Variant TDBOptionData::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  if (aRecord < 0 || aRecord >= FGridData->Count()) return {};
  const TDBAccountGridOption& row = FGridData->Items(static_cast<int>(aRecord));
  switch (aItem) {
    case dbogiID: return row.ID;
    case dbogiIsPrimary: return row.IsPrimary;
    case dbogiSelected: return row.Selected;
    case dbogiName: return row.Name;
    case dbogiShortName: return row.ShortName;
    case dbogiSavingsToday: return row.SavingsToday;
    case dbogiSavingsPreTax: return row.SavingsPreTax;
    case dbogiSavingsAfterTax: return row.SavingsAfterTax;
    case dbogiSavingsInMonths: return row.SavingsInMonths;
    case dbogiSavingsInMonthsPreTax: return row.SavingsInMonthsPreTax;
    case dbogiSavingsInMonthsAfterTax: return row.SavingsInMonthsAfterTax;
    case dbogiBothIncome: return row.BothIncome;
    case dbogiBothPercent: return RoundToDecimals(row.BothPercent, 4);
    case dbogiBothInitialCost: return row.InitialCost;
    case dbogiBothLifetimeCost: return row.LifetimeCost;
    case dbogiClientIncome: return row.ClientIncome;
    case dbogiClientPercent: return row.ClientPercentStr();
    case dbogiSpouseIncome: return row.SpouseIncome;
    case dbogiSpousePercent: return row.SpousePercentStr();
    case dbogiSpouseCustomPercent: return row.SpouseCustomPercent;
    case dbogiSpouseCustomDollar: return row.SpouseCustomDollar;
    default: return {};
  }
}

bool TDBOptionData::SetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem, const Variant& aValue) {
  if (!FDBAct || aRecord < 0 || aRecord >= FGridData->Count()) return false;
  const int record = static_cast<int>(aRecord);
  const TDBAccountGridOption& row = FGridData->Items(record);
  TDBActBaseOption* option = FDBAct->Options().ByID(row.ID);
  if (!option) throw EKIVUException("Unable to locate option to edit: \"" + row.Name + "\".");

  bool changed = false;
  if (aItem == dbogiSelected) {
    if (FDBAct->ActiveOptionVisibleIdx() != record) {
      FDBAct->SetActiveOptionVisibleIdx(record);
      changed = true;
    }
  } else if (option->IsPrimary()) {
    if (aItem != dbogiBothIncome)
      throw EKIVUException("Data access to Primary Option field not allowed. Unable to set value.");
    const Currency value(VarToFloatDef(aValue, 0));
    if (Differs(value.ToDouble(), option->MonthlyValue().ToDouble(), 0.01)) {
      option->SetMonthlyValue(value);
      changed = true;
    }
  } else {
    changed = EditOption(*option, row, static_cast<int>(aItem), aValue);
  }
  if (changed) {
    DataChanged();
    if (OnEditedData) OnEditedData();
  }
  return changed;
}

bool TDBOptionData::EditOption(TDBActBaseOption& aOption, const TDBAccountGridOption& aRow, int aItem,
                               const Variant& aValue) {
  std::string message;
  switch (aItem) {
    case dbogiBothIncome: {
      const double value = VarToFloatDef(aValue, 0);
      if (!Differs(value, aOption.MonthlyValue().ToDouble(), kValueTolerance)) return false;
      aOption.SetMonthlyValue(Currency(value));
      return true;
    }
    case dbogiBothPercent: {
      const double value = VarToFloatDef(aValue, 0);
      if (!Differs(value, aOption.PercentOfPrimary(), kValueTolerance)) return false;
      aOption.SetPercentOfPrimary(value);
      return true;
    }
    case dbogiClientIncome: {
      const double value = VarToFloatDef(aValue, 0);
      if (!Differs(value, aOption.ClientValue().ToDouble(), 0.01)) return false;
      aOption.SetClientValue(Currency(value));
      return true;
    }
    case dbogiClientPercent: {
      double value = PercentEntry(aRow, aValue);
      if (std::isnan(value)) return false;
      message = TDBActBaseOption::GetPresonSetPercentErrorMsg(csClient, value, 0, 100);
      if (!message.empty()) ShowError("Error Setting Member Percent", message);
      if (!Differs(value, aOption.ClientPercent(), kPercentTolerance)) return false;
      aOption.SetClientPercent(value);
      return true;
    }
    case dbogiSpouseIncome: {
      const double value = VarToFloatDef(aValue, 0);
      if (!Differs(value, aOption.SpouseValue().ToDouble(), kValueTolerance)) return false;
      aOption.SetSpouseDollar(Currency(value), message);
      if (!message.empty()) ShowError("Error Setting Spouse Income", message);
      return true;
    }
    case dbogiSpousePercent: {
      const double value = PercentEntry(aRow, aValue);
      if (std::isnan(value) || !Differs(value, aOption.SpousePercent(), kPercentTolerance)) return false;
      aOption.SetSpousePercent(value, message);
      if (!message.empty()) ShowError("Error Setting Spouse Percent", message);
      return true;
    }
    default:
      return false;
  }
}

double TDBOptionData::PercentEntry(const TDBAccountGridOption& aRow, const Variant& aValue) const {
  if (aValue.IsNumeric()) return aValue.ToDouble();
  std::string text = Trim(AssignVarStr(aValue));
  if (SameText(text, aRow.PopupText())) return -1;
  if (!text.empty() && text.back() == '%') text = Trim(text.substr(0, text.size() - 1));
  double value = 0;
  if (text.empty() || !TryStrToFloat(text, value)) {
    ShowError("Error Setting Percent",
              "\"" + AssignVarStr(aValue) + "\" is not a percent. Enter a number from 0 to 100 or \"" + aRow.PopupText() +
                  "\".");
    return std::nan("");
  }
  return value;
}

void TDBOptionData::ShowError(const std::string& aTitle, const std::string& aText) const {
  if (OnErrorBox) OnErrorBox(aTitle, aText);
}

}  // namespace kivu
