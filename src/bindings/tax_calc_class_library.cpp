#include "bindings/tax_calc_class_library.h"

#include <functional>
#include <string>
#include <utility>

#include "plans/tax/taxed_paycheck.h"
#include "script/engine/script_adapters.h"
#include "bindings/script_library_rows.h"
#include "script/stdlib/script_stdlib.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

using namespace script_rows;

// Add(AItem): the list takes over an item the script created; its index.
template <class L, class Item>
ScriptFunctionDef AdoptingAdd(std::string aText) {
  ScriptFunctionDef def;
  def.Name = "Add";
  def.ArgCount = 1;
  def.ParamText = std::move(aText);
  def.ResultKind = ScriptResultKind::srkInteger;
  def.Adapter = [](ScriptCallContext& ctx) {
    L& self = ctx.Self<L>();
    ctx.SetResult(ScriptValue(self.Add(ctx.AdoptArg<Item>(0))));
  };
  return def;
}

void FillStrings(TScriptStringList* aStrs, const TNamedIDList& aItems) {
  if (!aStrs) return;
  aStrs->Clear();
  for (const TNamedID& item : aItems) aStrs->AddObject(item.Name, ScriptValue(item.ID));
}

void DeclareTiers(ScriptDeclarations& d) {
  using T = TTaxedPaycheckTier;
  ScriptClassDef& tier = d.DeclareClass<T>("TTaxedPaycheckTier");
  tier.DefineMethod(ScriptConstructor<T, TTaxedPaycheckTiers*>("aTiers: TTaxedPaycheckTiers"));
  tier.DefineProperty(Get<T>("High", [](T& t) { return t.High(); }));
  tier.DefineProperty(Get<T>("Rate", [](T& t) { return t.Rate(); }));
  tier.DefineProperty(Get<T>("TotalTierTaxable", [](T& t) { return t.TotalTierTaxable(); }));
  tier.DefineProperty(Get<T>("PercentOfIncome", [](T& t) { return t.PercentOfIncome(); }));
  tier.DefineProperty(Get<T>("PercentOfTaxation", [](T& t) { return t.PercentOfTaxation(); }));
  tier.DefineProperty(Get<T>("Taxed", [](T& t) { return t.Taxed(); }));
  tier.DefineProperty(Get<T>("Taxes", [](T& t) { return t.Taxes(); }));

  using L = TTaxedPaycheckTiers;
  ScriptClassDef& tiers = d.DeclareClass<L>("TTaxedPaycheckTiers");
  tiers.DefineMethod(Method("Assign", "aTiers: TTaxedPaycheckTiers", [](L& l, L* a) {
    if (a) l.Assign(*a);
  }));
  tiers.DefineMethod(Method("Add", "aHigh: currency; aRate: double; aTotalTierTaxable: currency; aTaxed: currency; "
                                   "aTaxes: currency",
                            [](L& l, Currency h, double r, Currency tt, Currency td, Currency tx) {
                              return l.Add(h, r, tt, td, tx);
                            }));
  tiers.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  tiers.DefineProperty(GetSet<int, L>("BracketIndex", [](L& l) { return l.BracketIndex(); },
                                      [](L& l, int v) { l.SetBracketIndex(v); }));
  tiers.DefineProperty(Get<L>("TaxBracket", [](L& l) { return l.TaxBracket(); }));
  tiers.DefineProperty(Get<L>("TopIncomeBracket", [](L& l) { return l.TopIncomeBracket(); }));
  tiers.DefineProperty(Get<L>("TotalIncome", [](L& l) { return l.TotalIncome(); }));
  tiers.DefineProperty(Get<L>("TotalTaxation", [](L& l) { return l.TotalTaxation(); }));
}

void DeclareBrackets(ScriptDeclarations& d) {
  using B = TTaxBracket;
  ScriptClassDef& bracket = d.DeclareClass<B>("TTaxBracket");
  bracket.DefineMethod(ScriptConstructor<B, int, Currency, Currency, Currency, double, Currency>(
      "aID: integer; aLow: currency; aHigh: currency; aSubtract: currency; aPercent: double; aAdd: currency"));
  bracket.DefineProperty(Get<B>("TaxBracketID", [](B& b) { return b.TaxBracketID(); }));
  bracket.DefineProperty(Get<B>("High", [](B& b) { return b.High(); }));
  bracket.DefineProperty(Get<B>("Subtract", [](B& b) { return b.Subtract(); }));
  bracket.DefineProperty(Get<B>("Percent", [](B& b) { return b.Percent(); }));
  bracket.DefineProperty(Get<B>("PercentUse", [](B& b) { return b.PercentUse(); }));
  bracket.DefineProperty(Get<B>("Add", [](B& b) { return b.Add(); }));
  bracket.DefineProperty(Get<B>("BracketTaxable", [](B& b) { return b.BracketTaxable(); }));
  bracket.DefineProperty(Get<B>("BracketTax", [](B& b) { return b.BracketTax(); }));

  using L = TTaxBrackets;
  ScriptClassDef& brackets = d.DeclareClass<L>("TTaxBrackets");
  brackets.DefineMethod(AdoptingAdd<L, B>("AItem: TTaxBracket"));
  brackets.DefineProperty(Indexed<L, int>("TaxBracketByID", [](L& l, int id) { return l.GetTaxBracketByID(id); }));
  brackets.DefineProperty(Get<L>("HighCommaText", [](L& l) { return l.HighCommaText(); }));
}

void DeclareStatuses(ScriptDeclarations& d) {
  using S = TTaxStatus;
  ScriptClassDef& status = d.DeclareClass<S>("TTaxStatus");
  status.DefineMethod(ScriptConstructor<S, int>("aStatusID: integer"));
  status.DefineMethod(Destroy<S>());
  status.DefineMethod(Method("GetTaxDue",
                             "aBrackets: TTaxedPaycheckTiers; aIs1040: boolean; aIncome: currency; aAllow: integer; "
                             "aAddAllow: integer; aNotations: TStrings",
                             [](S& s, TTaxedPaycheckTiers* b, bool is1040, Currency income, int allow, int addAllow,
                                TScriptStringList* notes) {
                               TTaxedPaycheckTiers scratchTiers;
                               TScriptStringList scratchNotes;
                               return s.GetTaxDue(b ? *b : scratchTiers, is1040, income, allow, addAllow,
                                                  notes ? *notes : scratchNotes);
                             }));
  status.DefineMethod(Method("AddObject", "aName: string; aObject: TObject",
                             [](S& s, std::string n, TKIVUObject* o) { s.AddObject(n, o); }));
  status.DefineProperty(Get<S>("StatusID", [](S& s) { return s.StatusID(); }));
  status.DefineProperty(GetSet<std::string, S>("StatusName", [](S& s) { return s.StatusName(); },
                                               [](S& s, const std::string& v) { s.SetStatusName(v); }));
  status.DefineProperty(GetSet<std::string, S>("StatusAbbr", [](S& s) { return s.StatusAbbr(); },
                                               [](S& s, const std::string& v) { s.SetStatusAbbr(v); }));
  status.DefineProperty(GetSet<bool, S>("Visible", [](S& s) { return s.Visible(); },
                                        [](S& s, bool v) { s.SetVisible(v); }));
  status.DefineProperty(GetSet<Currency, S>("Deduction", [](S& s) { return s.Deduction(); },
                                            [](S& s, Currency v) { s.SetDeduction(v); }));
  status.DefineProperty(GetSet<double, S>("Allowance", [](S& s) { return s.Allowance(); },
                                          [](S& s, double v) { s.SetAllowance(v); }));
  status.DefineProperty(GetSet<double, S>("AddAllow", [](S& s) { return s.AddAllow(); },
                                          [](S& s, double v) { s.SetAddAllow(v); }));
  status.DefineProperty(Get<S>("TMSScript", [](S& s) { return &s.TMSScript(); }));
  status.DefineProperty(Get<S>("HasScripting", [](S& s) { return s.HasScripting(); }));
  status.DefineProperty(Get<S>("TaxBrackets", [](S& s) { return &s.TaxBrackets(); }));
  status.DefineProperty(Get<S>("TaxableIncome", [](S& s) { return s.TaxableIncome(); }));
  status.DefineProperty(Get<S>("RunningScript", [](S& s) { return s.RunningScript(); }));

  using L = TTaxStatuses;
  ScriptClassDef& statuses = d.DeclareClass<L>("TTaxStatuses");
  statuses.DefineMethod(ScriptConstructor<L, TTaxYear*>("aTaxYear: TTaxYear"));
  statuses.DefineMethod(Method("Add", "aID: integer", [](L& l, int id) { return &l.Add(id); })).ResultClass =
      "TTaxStatus";
  statuses.DefineMethod(Method("FindStatusByName", "aName: string",
                               [](L& l, std::string n) { return l.FindStatusByName(n); }));
  statuses.DefineMethod(Method("GetStatusList", "aStrs: TStrings; aIncludeNonVisible: boolean = false",
                               [](L& l, TScriptStringList* strs, bool all) {
                                 TNamedIDList items;
                                 l.GetStatusList(items, all);
                                 FillStrings(strs, items);
                               },
                               {ScriptValue(false)}));
  statuses.DefineMethod(Method("GetStatusAbbrList", "aStrs: TStrings; aIncludeNonVisible: boolean = false",
                               [](L& l, TScriptStringList* strs, bool all) {
                                 TNamedIDList items;
                                 l.GetStatusAbbrList(items, all);
                                 FillStrings(strs, items);
                               },
                               {ScriptValue(false)}));
  statuses.DefineProperty(Indexed<L, std::string>("StatusByName",
                                                  [](L& l, const std::string& n) { return l.GetStatusByName(n); }));
  statuses.DefineProperty(Indexed<L, std::string>("StatusByAbbr",
                                                  [](L& l, const std::string& a) { return l.GetStatusByAbbr(a); }));
  statuses.DefineProperty(Get<L>("DefaultStatus", [](L& l) { return l.DefaultStatus(); }));
}

void DeclareYears(ScriptDeclarations& d) {
  using Y = TTaxYear;
  ScriptClassDef& year = d.DeclareClass<Y>("TTaxYear");
  year.DefineMethod(ScriptConstructor<Y, int, std::string>("aTaxYearID: integer; aDescription: String"));
  year.DefineMethod(Destroy<Y>());
  year.DefineMethod(Method("AddObject", "aName: string; aObject: TObject",
                           [](Y& y, std::string n, TKIVUObject* o) { y.AddObject(n, o); }));
  year.DefineProperty(Get<Y>("TaxYearID", [](Y& y) { return y.TaxYearID(); }));
  year.DefineProperty(Get<Y>("Description", [](Y& y) { return y.Description(); }));
  year.DefineProperty(GetSet<Currency, Y>("AfterDeduction", [](Y& y) { return y.AfterDeduction(); },
                                          [](Y& y, Currency v) { y.SetAfterDeduction(v); }));
  year.DefineProperty(GetSet<Currency, Y>("AfterCredit", [](Y& y) { return y.AfterCredit(); },
                                          [](Y& y, Currency v) { y.SetAfterCredit(v); }));
  year.DefineProperty(GetSet<bool, Y>("AddAllow", [](Y& y) { return y.AddAllow(); },
                                      [](Y& y, bool v) { y.SetAddAllow(v); }));
  year.DefineProperty(GetSet<std::string, Y>("StatusPrompt", [](Y& y) { return y.StatusPrompt(); },
                                             [](Y& y, const std::string& v) { y.SetStatusPrompt(v); }));
  year.DefineProperty(GetSet<std::string, Y>("StatusHeader", [](Y& y) { return y.StatusHeader(); },
                                             [](Y& y, const std::string& v) { y.SetStatusHeader(v); }));
  year.DefineProperty(GetSet<std::string, Y>("StatusAllowPrompt", [](Y& y) { return y.StatusAllowPrompt(); },
                                             [](Y& y, const std::string& v) { y.SetStatusAllowPrompt(v); }));
  // The one date of the library that crosses as a date value.
  year.DefineProperty(GetSet<double, Y>("LastModified", [](Y& y) { return ScriptDateTime{y.LastModified()}; },
                                        [](Y& y, double v) { y.SetLastModified(v); }));
  year.DefineProperty(GetSet<std::string, Y>("AllowPrompt", [](Y& y) { return y.AllowPrompt(); },
                                             [](Y& y, const std::string& v) { y.SetAllowPrompt(v); }));
  year.DefineProperty(GetSet<std::string, Y>("AddAllowPrompt", [](Y& y) { return y.AddAllowPrompt(); },
                                             [](Y& y, const std::string& v) { y.SetAddAllowPrompt(v); }));
  year.DefineProperty(Get<Y>("TMSScript", [](Y& y) { return &y.TMSScript(); }));
  year.DefineProperty(Get<Y>("HasScripting", [](Y& y) { return y.HasScripting(); }));
  year.DefineProperty(GetSet<bool, Y>("HasCalcs", [](Y& y) { return y.HasCalcs(); },
                                      [](Y& y, bool v) { y.SetHasCalcs(v); }));
  year.DefineProperty(GetSet<bool, Y>("ShowStatusPrompt", [](Y& y) { return y.ShowStatusPrompt(); },
                                      [](Y& y, bool v) { y.SetShowStatusPrompt(v); }));
  year.DefineProperty(GetSet<bool, Y>("ShowAllowPrompt", [](Y& y) { return y.ShowAllowPrompt(); },
                                      [](Y& y, bool v) { y.SetShowAllowPrompt(v); }));
  year.DefineProperty(GetSet<bool, Y>("CustomPromptsActive", [](Y& y) { return y.CustomPromptsActive(); },
                                      [](Y& y, bool v) { y.SetCustomPromptsActive(v); }));
  year.DefineProperty(Get<Y>("CustomPrompts", [](Y& y) { return &y.CustomPrompts(); }));
  year.DefineProperty(Get<Y>("Statuses", [](Y& y) { return &y.Statuses(); }));
  year.DefineProperty(Get<Y>("RunningScript", [](Y& y) { return y.RunningScript(); }));

  using L = TTaxYears;
  ScriptClassDef& years = d.DeclareClass<L>("TTaxYears");
  years.DefineMethod(ScriptConstructor<L, TTaxTable*>("aTaxTable: TTaxTable"));
  years.DefineMethod(AdoptingAdd<L, Y>("AItem: TTaxYear"));
  years.DefineMethod(Method("SortByYear", "", [](L& l) { l.SortByYear(); }));
  years.DefineProperty(Indexed<L, int>("YearByID", [](L& l, int id) { return l.GetYearByID(id); }));
  years.DefineProperty(GetSet<int, L>("DefaultYearIdx", [](L& l) { return l.DefaultYearIdx(); },
                                      [](L& l, int v) { l.SetDefaultYearIdx(v); }));
  years.DefineProperty(GetSet<Y*, L>("DefaultYear", [](L& l) { return l.DefaultYear(); },
                                     [](L& l, Y* v) { l.SetDefaultYear(v); }));
  years.DefineProperty(GetSet<int, L>("DefaultYearID", [](L& l) { return l.DefaultYearID(); },
                                      [](L& l, int v) { l.SetDefaultYearID(v); }));
  years.DefineProperty(GetSet<int, L>("ActiveYearIdx", [](L& l) { return l.ActiveYearIdx(); },
                                      [](L& l, int v) { l.SetActiveYearIdx(v); }));
  years.DefineProperty(Get<L>("ActiveYear", [](L& l) { return l.ActiveYear(); }));
  years.DefineProperty(GetSet<int, L>("ActiveYearID", [](L& l) { return l.ActiveYearID(); },
                                      [](L& l, int v) { l.SetActiveYearID(v); }));
}

void DeclareTables(ScriptDeclarations& d) {
  using T = TTaxTable;
  ScriptClassDef& table = d.DeclareClass<T>("TTaxTable");
  table.DefineMethod(ScriptConstructor<T, int>("aTaxTableID: integer"));
  table.DefineMethod(Destroy<T>());
  table.DefineMethod(Method("Clear", "", [](T& t) { t.Clear(); }));
  table.DefineProperty(Get<T>("TaxTableID", [](T& t) { return t.TaxTableID(); }));
  table.DefineProperty(GetSet<std::string, T>("TableName", [](T& t) { return t.TableName(); },
                                              [](T& t, const std::string& v) { t.SetTableName(v); }));
  table.DefineProperty(GetSet<std::string, T>("TableAbbr", [](T& t) { return t.TableAbbr(); },
                                              [](T& t, const std::string& v) { t.SetTableAbbr(v); }));
  table.DefineProperty(GetSet<bool, T>("IsState", [](T& t) { return t.IsState(); },
                                       [](T& t, bool v) { t.SetIsState(v); }));
  table.DefineProperty(GetSet<int, T>("StateID", [](T& t) { return t.StateID(); },
                                      [](T& t, int v) { t.SetStateID(v); }));
  table.DefineProperty(GetSet<bool, T>("Visible", [](T& t) { return t.Visible(); },
                                       [](T& t, bool v) { t.SetVisible(v); }));
  // Scripts know the redirection under this spelling.
  table.DefineProperty(GetSet<int, T>("RetirectID", [](T& t) { return t.RedirectID(); },
                                      [](T& t, int v) { t.SetRedirectID(v); }));
  table.DefineProperty(GetSet<int, T>("DefaultYearID", [](T& t) { return t.DefaultYearID(); },
                                      [](T& t, int v) { t.SetDefaultYearID(v); }));
  table.DefineProperty(Get<T>("Years", [](T& t) { return &t.Years(); }));
  table.DefineProperty(Get<T>("DefaultYear", [](T& t) { return t.DefaultYear(); }));
  table.DefineProperty(Get<T>("ActiveYear", [](T& t) { return t.ActiveYear(); }));
  table.DefineProperty(Get<T>("UsingDefaultYear", [](T& t) { return t.UsingDefaultYear(); }));

  using L = TTaxTables;
  ScriptClassDef& tables = d.DeclareClass<L>("TTaxTables");
  tables.DefineMethod(Method("RemoveByID", "aID: integer", [](L& l, int id) { return l.RemoveByID(id); }));
  tables.DefineMethod(Method("ValidTaxTableID", "aTaxTableID: integer",
                             [](L& l, int id) { return l.ValidTaxTableID(id); }));
  tables.DefineMethod(Method("GetTaxTableNames", "aOnlyStates: boolean; aOnlyVisible: boolean; aStrs: TStrings",
                             [](L& l, bool states, bool visible, TScriptStringList* strs) {
                               TNamedIDList items;
                               l.GetTaxTableNames(states, visible, items);
                               FillStrings(strs, items);
                             }));
  tables.DefineMethod(Method("GetStatusName", "aTaxTableID: integer; aStatus: string",
                             [](L& l, int id, std::string s) { return l.GetStatusName(id, s); }));
  tables.DefineProperty(Indexed<L, int>("TaxTableByID", [](L& l, int id) { return l.GetTaxTableByID(id); }));
  tables.DefineProperty(Get<L>("FederalTable", [](L& l) { return l.FederalTable(); }));
  tables.DefineProperty(Indexed<L, int>("StateIDValid", [](L& l, int id) { return l.GetStateIDValid(id); }));
}

void DeclarePaycheck(ScriptDeclarations& d) {
  using P = TTaxedPaycheck;
  ScriptClassDef& pay = d.DeclareClass<P>("TTaxedPaycheck");
  pay.DefineMethod(ScriptConstructor<P, TTaxTables*>("aTaxTables: TTaxTables"));
  pay.DefineMethod(Destroy<P>());
  // aFedBracket crosses as currency, so it keeps four decimals.
  pay.DefineMethod(Method("SetValues",
                          "aTaxTableID: integer; aIncome: currency; aStatusAbbr: String; aFedUsePre2020W4: boolean; "
                          "aFedMultipleJobs: boolean; aFedTax: currency; aFedBracket: currency; aFICAMedicare: "
                          "currency; aAllow: integer; aAddAllow: integer; aNumPay: integer; aPrompts: "
                          "TCustomPromptDatas",
                          [](P& p, int id, Currency income, std::string abbr, bool pre2020, bool multiple,
                             Currency fedTax, Currency fedBracket, Currency fica, int allow, int addAllow, int numPay,
                             TCustomPromptDatas* prompts) {
                            p.SetValues(id, income, abbr, pre2020, multiple, fedTax, fedBracket.ToDouble(), fica,
                                        allow, addAllow, numPay, prompts);
                          }));
  pay.DefineMethod(Method("Invalidate", "", [](P& p) { p.Invalidate(); }));
  pay.DefineProperty(Get<P>("Brackets", [](P& p) { return &p.Brackets(); }));
  pay.DefineProperty(Get<P>("TaxYear", [](P& p) { return p.TaxYear(); }));
  pay.DefineProperty(GetSet<int, P>("TaxTableID", [](P& p) { return p.TaxTableID(); },
                                    [](P& p, int v) { p.SetTaxTableID(v); }));
  pay.DefineProperty(GetSet<int, P>("TaxYearID", [](P& p) { return p.TaxYearID(); },
                                    [](P& p, int v) { p.SetTaxYearID(v); }));
  pay.DefineProperty(GetSet<Currency, P>("Income", [](P& p) { return p.Income(); },
                                         [](P& p, Currency v) { p.SetIncome(v); }));
  pay.DefineProperty(Get<P>("TableName", [](P& p) { return p.TableName(); }));
  pay.DefineProperty(GetSet<bool, P>("FedUsePre2020W4", [](P& p) { return p.FedUsePre2020W4(); },
                                     [](P& p, bool v) { p.SetFedUsePre2020W4(v); }));
  pay.DefineProperty(GetSet<bool, P>("FedMultipleJobs", [](P& p) { return p.FedMultipleJobs(); },
                                     [](P& p, bool v) { p.SetFedMultipleJobs(v); }));
  pay.DefineProperty(GetSet<std::string, P>("StatusAbbr", [](P& p) { return p.StatusAbbr(); },
                                            [](P& p, const std::string& v) { p.SetStatusAbbr(v); }));
  pay.DefineProperty(GetSet<Currency, P>("FedTaxes", [](P& p) { return p.FedTaxes(); },
                                         [](P& p, Currency v) { p.SetFedTaxes(v); }));
  pay.DefineProperty(GetSet<double, P>("FedBracket", [](P& p) { return p.FedBracket(); },
                                       [](P& p, double v) { p.SetFedBracket(v); }));
  pay.DefineProperty(GetSet<int, P>("Allow", [](P& p) { return p.Allow(); }, [](P& p, int v) { p.SetAllow(v); }));
  pay.DefineProperty(GetSet<int, P>("AddAllow", [](P& p) { return p.AddAllow(); },
                                    [](P& p, int v) { p.SetAddAllow(v); }));
  pay.DefineProperty(GetSet<Currency, P>("FICA", [](P& p) { return p.FICA(); }, [](P& p, Currency v) { p.SetFICA(v); }));
  pay.DefineProperty(GetSet<int, P>("NumPay", [](P& p) { return p.NumPay(); }, [](P& p, int v) { p.SetNumPay(v); }));
  pay.DefineProperty(Get<P>("Notations", [](P& p) { return &p.Notations(); }));
  pay.DefineProperty(GetSet<Currency, P>("TaxDue", [](P& p) { return p.TaxDue(); },
                                         [](P& p, Currency v) { p.SetTaxDue(v); }));
  pay.DefineProperty(GetSet<double, P>("TaxBracket", [](P& p) { return p.TaxBracket(); },
                                       [](P& p, double v) { p.SetTaxBracket(v); }));
  pay.DefineProperty(GetSet<Currency, P>("TaxBracketTaxes", [](P& p) { return p.TaxBracketTaxes(); },
                                         [](P& p, Currency v) { p.SetTaxBracketTaxes(v); }));
  pay.DefineProperty(GetSet<Currency, P>("TaxableIncome", [](P& p) { return p.TaxableIncome(); },
                                         [](P& p, Currency v) { p.SetTaxableIncome(v); }));
  pay.DefineProperty(Get<P>("TaxTable", [](P& p) { return p.TaxTable(); }));
  pay.DefineProperty(Get<P>("ErrorMsg", [](P& p) { return p.ErrorMsg(); }));
  pay.DefineProperty(Get<P>("ScriptError", [](P& p) { return p.ScriptError(); }));
  pay.DefineProperty(Get<P>("Error", [](P& p) { return p.Error(); }));
  pay.DefineProperty(Get<P>("Prompts", [](P& p) { return &p.Prompts(); }));
  pay.DefineProperty(GetSet<Currency, P>("TaxSubtract", [](P& p) { return p.TaxSubtract(); },
                                         [](P& p, Currency v) { p.SetTaxSubtract(v); }));
  pay.DefineProperty(GetSet<Currency, P>("TaxAdd", [](P& p) { return p.TaxAdd(); },
                                         [](P& p, Currency v) { p.SetTaxAdd(v); }));
  pay.DefineProperty(GetSet<Currency, P>("TaxedIncome", [](P& p) { return p.TaxedIncome(); },
                                         [](P& p, Currency v) { p.SetTaxedIncome(v); }));
  pay.DefineProperty(Get<P>("HasCalcs", [](P& p) { return p.HasCalcs(); }));
  pay.DefineProperty(Get<P>("ShowStatus", [](P& p) { return p.ShowStatus(); }));
  pay.DefineProperty(Get<P>("ShowAllow", [](P& p) { return p.ShowAllow(); }));
  pay.DefineProperty(Get<P>("HasAddAllow", [](P& p) { return p.HasAddAllow(); }));
}

}  // namespace

void DeclareTaxCalcClassLibrary(ScriptDeclarations& aDecl) {
  // Tax scripts get no SysUtils, so the string list the members take and
  // fill is declared here as well.
  DeclareStringListClass(aDecl);
  DeclareTiers(aDecl);
  DeclareBrackets(aDecl);
  DeclareStatuses(aDecl);
  DeclareYears(aDecl);
  DeclareTables(aDecl);
  DeclarePaycheck(aDecl);
  aDecl.DeclareFunction(ScriptFunction("TaxTables", "", [] { return &TaxTables(); }));
  aDecl.DeclareConstant("clState", ScriptValue(0));
  aDecl.DeclareConstant("clStatus", ScriptValue(1));
}

void RegisterTaxCalcClassLibrary() { RegisterScriptLibrary({"TaxCalcClass", false, DeclareTaxCalcClassLibrary}); }

}  // namespace kivu
