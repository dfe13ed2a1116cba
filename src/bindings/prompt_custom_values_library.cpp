#include "bindings/prompt_custom_values_library.h"

#include <cstdint>
#include <string>

#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/prompt_control_assns.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

using namespace script_rows;

void DeclareReportVariable(ScriptDeclarations& d) {
  using V = TReportVariable;
  ScriptClassDef& variable = d.DeclareClass<V>("TReportVariable", kRoot);
  variable.DefineMethod(ScriptConstructor<V, std::string, std::string>("aDescrip: String; aValue: String"));
  variable.DefineProperty(Get<V>("Descrip", [](V& v) { return v.Descrip(); }));
  variable.DefineProperty(Get<V>("Value", [](V& v) { return v.Value(); }));
}

void DeclareReportVariables(ScriptDeclarations& d) {
  using L = TReportVariables;
  d.DeclareClass<L>("TReportVariables", kRoot).DefineMethod(AssignFrom<L>("aItems: TReportVariables"));
}

void DeclareAddControls(ScriptDeclarations& d) {
  using L = TAddControls;
  ScriptClassDef& controls = d.DeclareClass<L>("TAddControls", kRoot);
  controls.DefineMethod(AssignFrom<L>("aControls: TAddControls"));
  // A window control is no script object: it crosses as a plain reference
  // value, 0 when none has the name, which a script compares but calls
  // nothing on.
  controls.DefineMethod(Method("ByName", "aName: string", [](L& l, const std::string& aName) {
    return ScriptValue(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(l.ByName(aName))));
  }));
}

// Values refer to their definitions without owning them. A list the
// program keeps must not refer to a definition the script made: that one is
// freed with the script (or by it) while the list still holds it.
void CheckDefinitionOutlives(const ScriptCallContext& aCtx, const TKIVUObject* aDefinition, const char* aMember) {
  if (!aDefinition || aCtx.Services().OwnsObject(aCtx.Object())) return;
  if (aCtx.Services().OwnsObject(aDefinition))
    throw EKIVUException(std::string(aMember) +
                         ": a definition the script made cannot be kept by the program's prompt values");
}

void DeclarePromptData(ScriptDeclarations& d) {
  using P = TCustomPromptData;
  ScriptClassDef& prompt = d.DeclareClass<P>("TCustomPromptData", kRoot);
  prompt.DefineMethod(ScriptConstructor<P, const TCustomPromptDef*>("aPromptDef: TCustomPromptDef"));
  prompt.DefineMethod(Method("AssignDefaultValue", "", [](P& p) { p.AssignDefaultValue(); }));
  prompt.DefineProperty(Get<P>("Name", [](P& p) { return p.Name(); }));
  prompt.DefineProperty(GetSet<bool, P>("Enabled", [](P& p) { return p.Enabled(); }, [](P& p, bool v) { p.SetEnabled(v); }));
  prompt.DefineProperty(GetSet<ScriptValue, P>("Value", [](P& p) { return p.Value(); },
                                              [](P& p, const ScriptValue& v) { p.SetValue(v); }));
  prompt.DefineProperty(OfClass(Get<P>("PromptDef", [](P& p) { return p.PromptDef(); }), "TCustomPromptDef"));
  prompt.DefineProperty(Get<P>("DisplayValue", [](P& p) { return p.DisplayValue(); }));
  prompt.DefineProperty(Indexed<P, ScriptValue>("CaptionValue", [](P& p, const ScriptValue& aValue) {
    return p.GetCaptionValue(aValue);
  }));
  ScriptPropertyDef method = Get<P>("ContribMethod", [](P& p) { return p.ContribMethod(); });
  method.Setter = [](ScriptCallContext& ctx) {
    ctx.Self<P>().SetContribMethod(ByteEnum<TCustomContribMethod>(ctx.Arg(0)));
  };
  prompt.DefineProperty(std::move(method));
  prompt.DefineProperty(GetSet<Currency, P>("ContribDollar", [](P& p) { return p.ContribDollar(); },
                                           [](P& p, Currency v) { p.SetContribDollar(v); }));
  prompt.DefineProperty(GetSet<double, P>("ContribPercent", [](P& p) { return p.ContribPercent(); },
                                         [](P& p, double v) { p.SetContribPercent(v); }));
  prompt.DefineProperty(
      GetSet<bool, P>("MaxValue", [](P& p) { return p.MaxValue(); }, [](P& p, bool v) { p.SetMaxValue(v); }));
  prompt.DefineProperty(Get<P>("IsDefaultValue", [](P& p) { return p.IsDefaultValue(); }));
}

void DeclarePromptDatas(ScriptDeclarations& d) {
  using L = TCustomPromptDatas;
  ScriptClassDef& prompts = d.DeclareClass<L>("TCustomPromptDatas", kRoot);
  prompts.DefineMethod(OfClass(RawMethod("Add", "aPromptDef: TCustomPromptDef", 1, ScriptResultKind::srkClass,
                                         [](ScriptCallContext& ctx) {
                                           const auto* def = ctx.ObjectArg<TCustomPromptDef>(0);
                                           CheckDefinitionOutlives(ctx, def, "Add");
                                           ctx.SetObjectResult(ctx.Self<L>().Add(def));
                                         }),
                               "TCustomPromptData"));
  prompts.DefineMethod(
      Method("IndexByName", "aName: String", [](L& l, const std::string& aName) { return l.IndexByName(aName); }));
  prompts.DefineProperty(OfClass(
      Indexed<L, std::string>("ByName", [](L& l, const std::string& aName) { return l.GetByName(aName); }),
      "TCustomPromptData"));
  prompts.DefineProperty(Indexed<L, std::string>(
      "PromptExists", [](L& l, const std::string& aName) { return l.GetPromptExists(aName); }));
}

void DeclareAnswer(ScriptDeclarations& d) {
  using A = TCustomQuestionAnswerValue;
  ScriptClassDef& answer = d.DeclareClass<A>("TCustomQuestionAnswerValue", kRoot);
  answer.DefineMethod(ScriptConstructor<A, const TPromptConfigQuestionDef*>("aQuestion: TPromptConfigQuestionDef"));
  answer.DefineMethod(AssignFrom<A>("aItem: TCustomQuestionAnswerValue"));
  answer.DefineProperty(Get<A>("Name", [](A& a) { return a.QuestionName(); }));
  answer.DefineProperty(Get<A>("QuestionID", [](A& a) { return a.QuestionID(); }));
  answer.DefineProperty(OfClass(Get<A>("Question", [](A& a) { return a.Question(); }), "TPromptConfigQuestionDef"));
  answer.DefineProperty(
      GetSet<int, A>("AnswerID", [](A& a) { return a.AnswerID(); }, [](A& a, int v) { a.SetAnswerID(v); }));
  answer.DefineProperty(GetSet<bool, A>("Checked", [](A& a) { return a.Checked(); }, [](A& a, bool v) { a.SetChecked(v); }));
  answer.DefineProperty(
      OfClass(Get<A>("Answer", [](A& a) { return a.Answer(); }), "TPromptConfigQuestionDefAnswer"));
}

void DeclareAnswers(ScriptDeclarations& d) {
  using L = TCustomQuestionAnswerValues;
  ScriptClassDef& answers = d.DeclareClass<L>("TCustomQuestionAnswerValues", kRoot);
  answers.DefineMethod(AssignFrom<L>("aItems: TCustomQuestionAnswerValues"));
  answers.DefineMethod(OfClass(RawMethod("Add", "aQuestionDef: TPromptConfigQuestionDef", 1,
                                         ScriptResultKind::srkClass,
                                         [](ScriptCallContext& ctx) {
                                           const auto* def = ctx.ObjectArg<TPromptConfigQuestionDef>(0);
                                           CheckDefinitionOutlives(ctx, def, "Add");
                                           ctx.SetObjectResult(ctx.Self<L>().Add(def));
                                         }),
                               "TCustomQuestionAnswerValue"));
  answers.DefineMethod(Method("Init", "aQuestionDefs: TPromptConfigQuestionDefs", [](L& l, TPromptConfigQuestionDefs* aDefs) {
    if (aDefs) l.Init(*aDefs);
    else l.Clear();
  }));
  answers.DefineProperty(OfClass(
      Indexed<L, int>("ByQuestionID", [](L& l, int aID) { return l.GetByQuestionID(aID); }), "TCustomQuestionAnswerValue"));
  answers.DefineProperty(OfClass(Indexed<L, std::string>("ByQuestionName",
                                                         [](L& l, const std::string& aName) {
                                                           return l.GetByQuestionName(aName);
                                                         }),
                                 "TCustomQuestionAnswerValue"));
  answers.DefineProperty(GetSet<bool, L>("Active", [](L& l) { return l.Active(); }, [](L& l, bool v) { l.SetActive(v); }));
}

void DeclareDataMgr(ScriptDeclarations& d) {
  using M = TCustomPromptDataMgr;
  ScriptClassDef& mgr = d.DeclareClass<M>("TCustomPromptDataMgr", kRoot);
  mgr.DefineMethod(ScriptConstructor<M>());
  mgr.DefineMethod(Destroy<M>());
  mgr.DefineMethod(AssignFrom<M>("aItem: TCustomPromptDataMgr"));
  mgr.DefineMethod(Method("Clear", "", [](M& m) { m.Clear(); }));
  mgr.DefineMethod(RawMethod("LoadPrompts", "aPromptDefs: TCustomPromptDefs", 1, ScriptResultKind::srkNone,
                             [](ScriptCallContext& ctx) {
                               const auto* defs = ctx.ObjectArg<TCustomPromptDefs>(0);
                               // The prompt list lives as long as its manager.
                               if (defs) CheckDefinitionOutlives(ctx, defs->Owner(), "LoadPrompts");
                               ctx.Self<M>().LoadPrompts(defs);
                             }));
  mgr.DefineProperty(OfClass(Get<M>("Prompts", [](M& m) { return &m.Prompts(); }), "TCustomPromptDatas"));
  mgr.DefineProperty(OfClass(Get<M>("Answers", [](M& m) { return &m.Answers(); }), "TCustomQuestionAnswerValues"));
  mgr.DefineProperty(OfClass(Get<M>("Variables", [](M& m) { return &m.Variables(); }), "TVariantValues"));
  mgr.DefineProperty(OfClass(Get<M>("ReportVariables", [](M& m) { return &m.ReportVariables(); }), "TReportVariables"));
}

void DeclareControlAssn(ScriptDeclarations& d) {
  using A = TPromptAndControlAssn;
  ScriptClassDef& assn = d.DeclareClass<A>("TPromptAndControlAssn", kRoot);
  assn.DefineMethod(Destroy<A>());
  assn.DefineProperty(Get<A>("CS", [](A& a) { return a.CS(); }));
  assn.DefineProperty(Get<A>("ControlName", [](A& a) { return a.Control() ? a.Control()->Name() : std::string(); }));
  assn.DefineProperty(Get<A>("PromptName", [](A& a) { return a.Prompt() ? a.Prompt()->Name() : std::string(); }));
  assn.DefineProperty(OfClass(Get<A>("Prompt", [](A& a) { return a.Prompt(); }), "TCustomPromptData"));
  assn.DefineProperty(Get<A>("HasData", [](A& a) { return a.HasData(); }));
  assn.DefineProperty(OfClass(Get<A>("AddControls", [](A& a) { return &a.AddControls(); }), "TAddControls"));
}

void DeclareControlAssns(ScriptDeclarations& d) {
  using L = TPromptAndControlAssns;
  ScriptClassDef& assns = d.DeclareClass<L>("TPromptAndControlAssns", kRoot);
  assns.DefineMethod(OfClass(
      Method("ByPromptName", "aName: string", [](L& l, const std::string& aName) { return l.ByPromptName(aName); }),
      "TPromptAndControlAssn"));
  assns.DefineMethod(OfClass(
      Method("ByControlName", "aName: string", [](L& l, const std::string& aName) { return l.ByControlName(aName); }),
      "TPromptAndControlAssn"));
  assns.DefineMethod(RawMethod("ClearPersonPrompts", "aCS: TClientSpouse", 1, ScriptResultKind::srkNone,
                               [](ScriptCallContext& ctx) {
                                 ctx.Self<L>().ClearPersonPrompts(ByteEnum<TClientSpouse>(ctx.Arg(0)));
                               }));
}

// Every class here is declared on the root class: the program's lists are
// seen only through the members below.
const std::vector<TScriptClassRow>& PromptCustomValuesRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TReportVariable", kRoot}, DeclareReportVariable},
      {{"TReportVariables", kRoot}, DeclareReportVariables},
      {{"TAddControls", kRoot}, DeclareAddControls},
      {{"TCustomPromptData", kRoot}, DeclarePromptData},
      {{"TCustomPromptDatas", kRoot}, DeclarePromptDatas},
      {{"TCustomQuestionAnswerValue", kRoot}, DeclareAnswer},
      {{"TCustomQuestionAnswerValues", kRoot}, DeclareAnswers},
      {{"TCustomPromptDataMgr", kRoot}, DeclareDataMgr},
      {{"TPromptAndControlAssn", kRoot}, DeclareControlAssn},
      {{"TPromptAndControlAssns", kRoot}, DeclareControlAssns},
  };
  return rows;
}

}  // namespace

std::vector<TScriptClassInfo> PromptCustomValuesLibraryClasses() { return ClassInfosOf(PromptCustomValuesRows()); }

void DeclarePromptCustomValuesLibrary(ScriptDeclarations& aDecl) { DeclareClassRows(aDecl, PromptCustomValuesRows()); }

void RegisterPromptCustomValuesLibrary() {
  RegisterScriptLibrary({"PromptCustomValues", false, DeclarePromptCustomValuesLibrary});
}

}  // namespace kivu
