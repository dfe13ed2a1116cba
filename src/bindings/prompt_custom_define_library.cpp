#include "bindings/prompt_custom_define_library.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "plans/custom/custom_prompt_defs.h"
#include "shared/rtl/exceptions.h"

// Plain members that read a program value and (RW) write it through the
// program's setter.
#define KIVU_RO(Cls, Name) Get<Cls>(#Name, [](Cls& c) { return c.Name(); })
#define KIVU_RW(Type, Cls, Name) \
  GetSet<Type, Cls>(#Name, [](Cls& c) { return c.Name(); }, [](Cls& c, Type v) { c.Set##Name(std::move(v)); })
#define KIVU_RW_ENUM(Type, Cls, Name)                                                                    \
  [] {                                                                                                   \
    ScriptPropertyDef p = Get<Cls>(#Name, [](Cls& c) { return c.Name(); });                             \
    p.Setter = [](ScriptCallContext& ctx) { ctx.Self<Cls>().Set##Name(ByteEnum<Type>(ctx.Arg(0))); }; \
    return p;                                                                                            \
  }()

namespace kivu {

namespace {

using namespace script_rows;

// The program's bounds of the account-balance and Social Security income
// editors.
constexpr double CUSTOM_FIELD_BALANCE_MIN = 0;
constexpr double CUSTOM_FIELD_BALANCE_MAX = 9999999;
constexpr double CUSTOM_FIELD_SS_INCOME_MIN = 0;
constexpr double CUSTOM_FIELD_SS_INCOME_MAX = 9999;

// ---- analysis accounts and notes ----

void DeclareAnalysisAct(ScriptDeclarations& d) {
  using A = TPlanAnalysisAct;
  ScriptClassDef& act = d.DeclareClass<A>("TPlanAnalysisAct", kRoot);
  act.DefineMethod(
      ScriptConstructor<A, bool, int, std::string>("aSelected: boolean; aActID: integer; aName: string"));
  act.DefineMethod(Method("Assign", "aAct: TPlanAnalysisAct", [](A& a, A* aFrom) {
    if (aFrom && aFrom != &a) {
      a.SetSelected(aFrom->Selected());
      a.SetActID(aFrom->ActID());
      a.SetName(aFrom->Name());
    }
  }));
  act.DefineProperty(KIVU_RO(A, Selected));
  act.DefineProperty(KIVU_RO(A, ActID));
  act.DefineProperty(KIVU_RO(A, Name));
}

void DeclareAnalysisActs(ScriptDeclarations& d) {
  using L = TPlanAnalysisActs;
  ScriptClassDef& acts = d.DeclareClass<L>("TPlanAnalysisActs", "");
  acts.DefineMethod(AssignFrom<L>("aActs: TPlanAnalysisActs"));
  acts.DefineMethod(OfClass(Method("Add", "aSelected: boolean; aActID: integer; aName: string",
                                   [](L& l, bool aSelected, int aActID, std::string aName) {
                                     return l.Add(aSelected, aActID, std::move(aName));
                                   }),
                            "TPlanAnalysisAct"));
  acts.DefineProperty(Indexed<L, int>("ActIDExists", [](L& l, int aActID) { return l.GetActIDExists(aActID); }));
}

constexpr char kNoteParams[] = "aID: integer; aActive: boolean; aKind: TDBCashAssumKind; aOrder: integer; aDescrip: string";

void DeclareAnalysisNote(ScriptDeclarations& d) {
  using N = TPensionPromptAnalysisNote;
  ScriptClassDef& note = d.DeclareClass<N>("TPensionPromptAnalysisNote", kRoot);
  note.DefineMethod(RawMethod("Create", kNoteParams, 5, ScriptResultKind::srkClass,
                              [](ScriptCallContext& ctx) {
                                ctx.SetResult(ctx.Services().OwnObject(std::make_unique<N>(
                                    ctx.Arg(0).AsInteger(), ctx.Arg(1).AsBoolean(),
                                    ByteEnum<TDBCashAssumKind>(ctx.Arg(2)), ctx.Arg(3).AsInteger(),
                                    ctx.Arg(4).AsString())));
                              },
                              true));
  note.DefineMethod(Method("Assign", "aItem: TPensionPromptAnalysisNote", [](N& n, N* a) {
    if (a && a != &n) {
      n.SetID(a->ID());
      n.SetActive(a->Active());
      n.SetKind(a->Kind());
      n.SetOrder(a->Order());
      n.SetDescirp(a->Descirp());
    }
  }));
  note.DefineProperty(KIVU_RO(N, ID));
  note.DefineProperty(KIVU_RO(N, Active));
  note.DefineProperty(KIVU_RO(N, Kind));
  note.DefineProperty(KIVU_RO(N, Order));
  note.DefineProperty(KIVU_RO(N, Descirp));
}

void DeclareAnalysisNotes(ScriptDeclarations& d) {
  using L = TPensionPromptAnalysisNotes;
  ScriptClassDef& notes = d.DeclareClass<L>("TPensionPromptAnalysisNotes", "");
  notes.DefineMethod(OfClass(RawMethod("Add", kNoteParams, 5, ScriptResultKind::srkClass,
                                       [](ScriptCallContext& ctx) {
                                         ctx.SetObjectResult(ctx.Self<L>().Add(
                                             ctx.Arg(0).AsInteger(), ctx.Arg(1).AsBoolean(),
                                             ByteEnum<TDBCashAssumKind>(ctx.Arg(2)), ctx.Arg(3).AsInteger(),
                                             ctx.Arg(4).AsString()));
                                       }),
                             "TPensionPromptAnalysisNote"));
  notes.DefineMethod(
      OfClass(Method("ByID", "aID: integer", [](L& l, int aID) { return l.ByID(aID); }), "TPensionPromptAnalysisNote"));
  notes.DefineMethod(AssignFrom<L>("aItems: TPensionPromptAnalysisNotes"));
  notes.DefineProperty(KIVU_RO(L, CustomCount));
  notes.DefineProperty(OfClass(Indexed<L, int>("CustomItem", [](L& l, int aIndex) { return l.GetCustomItem(aIndex); }),
                               "TPensionPromptAnalysisNote"));
}

// ---- prompts ----

void DeclarePromptDef(ScriptDeclarations& d) {
  using P = TCustomPromptDef;
  ScriptClassDef& prompt = d.DeclareClass<P>("TCustomPromptDef", kRoot);
  prompt.DefineMethod(ScriptConstructor<P, TCustomPromptDefs*>("aOwner: TCustomPromptDefs"));
  prompt.DefineMethod(Destroy<P>());
  prompt.DefineMethod(AssignFrom<P>("aItem: TCustomPromptDef"));
  prompt.DefineMethod(Method("CheckDefaultValue", "", [](P& p) { p.CheckDefaultValue(); }));
  prompt.DefineProperty(KIVU_RO(P, PromptType));
  prompt.DefineProperty(KIVU_RO(P, HasData));
  prompt.DefineProperty(KIVU_RO(P, IsNumeric));
  prompt.DefineProperty(KIVU_RO(P, IsNotation));
  prompt.DefineProperty(KIVU_RO(P, PrintOnly));
  prompt.DefineProperty(KIVU_RW(std::string, P, Name));
  prompt.DefineProperty(KIVU_RW(std::string, P, Caption));
  prompt.DefineProperty(KIVU_RW(std::string, P, DefaultValue));
  prompt.DefineProperty(KIVU_RO(P, DefaultVarValue));
  prompt.DefineProperty(KIVU_RW(int, P, CaptionHeight));
  prompt.DefineProperty(KIVU_RW(int, P, DetailsHeight));
  prompt.DefineProperty(KIVU_RW(int, P, HintHeight));
  prompt.DefineProperty(KIVU_RW(int, P, DecimalPlaces));
  prompt.DefineProperty(KIVU_RW(std::string, P, DisplayFormat));
  prompt.DefineProperty(KIVU_RO(P, CustomizableWidth));
  prompt.DefineProperty(KIVU_RW(int, P, EditorWidth));
  prompt.DefineProperty(KIVU_RW(int, P, GroupID));
  prompt.DefineProperty(KIVU_RW(std::string, P, Details));
  prompt.DefineProperty(KIVU_RW(bool, P, HasMinValue));
  prompt.DefineProperty(KIVU_RW(double, P, MinValue));
  prompt.DefineProperty(KIVU_RW(bool, P, HasMaxValue));
  prompt.DefineProperty(KIVU_RW(double, P, MaxValue));
  prompt.DefineProperty(KIVU_RW(bool, P, LoadFromAltDataField));
  prompt.DefineProperty(KIVU_RW(bool, P, AllowMaxValueSelection));
  prompt.DefineProperty(KIVU_RW(std::string, P, MaxValueText));
  prompt.DefineProperty(KIVU_RW_ENUM(TCustomContribMethod, P, DefaultContribMethod));
  prompt.DefineProperty(KIVU_RW(Currency, P, DefaultContribDollar));
  prompt.DefineProperty(KIVU_RW(double, P, DefaultContribPercent));
  prompt.DefineProperty(KIVU_RW(std::string, P, Hint));
  prompt.DefineProperty(KIVU_RW(bool, P, ShowInScenarioEditor));
  prompt.DefineProperty(KIVU_RW(bool, P, HasCustomScenarioPrompt));
  prompt.DefineProperty(KIVU_RW(bool, P, AnalysisActive));
  prompt.DefineProperty(KIVU_RW(std::string, P, AnalysisName));
  prompt.DefineProperty(KIVU_RW(std::string, P, CustomScenarioPrompt));
  prompt.DefineProperty(KIVU_RW_ENUM(TDBPlanAnalysisActMethod, P, AnalysisActMethod));
  prompt.DefineProperty(OfClass(Get<P>("AnalysisActs", [](P& p) { return &p.AnalysisActs(); }), "TPlanAnalysisActs"));
  prompt.DefineProperty(
      OfClass(Get<P>("AnalysisNotes", [](P& p) { return &p.AnalysisNotes(); }), "TPensionPromptAnalysisNotes"));
  prompt.DefineProperty(KIVU_RW(bool, P, Visible));
}

// The prompts go into the target as they are, still owned here: a target
// that owns its items would free them a second time. Every prompt list a
// script reaches owns its prompts, so a target other than nil is refused.
void GetPromptsInto(const TCustomPromptDefs& aSource, TCustomPromptDefs* aTarget, const char* aMember) {
  (void)aSource;
  if (!aTarget) return;
  throw EKIVUException(std::string(aMember) +
                       ": the target list owns its prompts and cannot share the prompts of another list");
}

void DeclarePromptDefs(ScriptDeclarations& d) {
  using L = TCustomPromptDefs;
  ScriptClassDef& prompts = d.DeclareClass<L>("TCustomPromptDefs", "");
  prompts.DefineMethod(OfClass(Method("Add", "", [](L& l) { return l.Add(); }), "TCustomPromptDef"));
  prompts.DefineMethod(
      Method("NameExists", "aName: string", [](L& l, const std::string& aName) { return l.NameExists(aName); }));
  prompts.DefineMethod(AssignFrom<L>("aItems: TCustomPromptDefs"));
  prompts.DefineMethod(Method("AllPromptsHaveGroups", "", [](L& l) { return l.AllPromptsHaveGroups(); }));
  prompts.DefineMethod(Method("GetAnalysisPrompts", "aPrompts: TCustomPromptDefs",
                              [](L& l, L* aPrompts) { GetPromptsInto(l, aPrompts, "GetAnalysisPrompts"); }));
  prompts.DefineMethod(Method("GetScenarioPrompts", "aPrompts: TCustomPromptDefs",
                              [](L& l, L* aPrompts) { GetPromptsInto(l, aPrompts, "GetScenarioPrompts"); }));
  prompts.DefineProperty(OfClass(KIVU_RO(L, Owner), "TCustomPromptDefMgr"));
  prompts.DefineProperty(OfClass(
      Indexed<L, std::string>("ByName", [](L& l, const std::string& aName) { return l.GetByName(aName); }),
      "TCustomPromptDef"));
  prompts.DefineProperty(KIVU_RO(L, HasAnalysisPrompts));
  prompts.DefineProperty(KIVU_RO(L, HasScenarioPrompts));
  prompts.DefineProperty(KIVU_RW(bool, L, AllowLoadFromAltDataFields));
  prompts.DefineProperty(KIVU_RO(L, DataCount));
}

// ---- groups ----

void DeclareGroup(ScriptDeclarations& d) {
  using G = TCustomPromptGroup;
  ScriptClassDef& group = d.DeclareClass<G>("TCustomPromptGroup", kRoot);
  group.DefineMethod(ScriptConstructor<G>());
  group.DefineMethod(AssignFrom<G>("aGroup: TCustomPromptGroup"));
  group.DefineProperty(KIVU_RO(G, ID));
  group.DefineProperty(KIVU_RO(G, Name));
  group.DefineProperty(KIVU_RO(G, Caption));
  group.DefineProperty(KIVU_RW(bool, G, Visible));
}

void DeclareGroups(ScriptDeclarations& d) {
  using L = TCustomPromptGroups;
  ScriptClassDef& groups = d.DeclareClass<L>("TCustomPromptGroups", "");
  // The list takes over only a group the script made and still owns: a
  // group of another list would get two owners.
  groups.DefineMethod(RawMethod("Add", "AItem: TCustomPromptGroup", 1, ScriptResultKind::srkInteger,
                                [](ScriptCallContext& ctx) {
                                  L& l = ctx.Self<L>();
                                  std::unique_ptr<TCustomPromptGroup> group = ctx.AdoptArg<TCustomPromptGroup>(0);
                                  if (!group) throw EKIVUException("Add needs a prompt group");
                                  l.Add(std::move(group));
                                  ctx.SetResult(ScriptValue(l.Count() - 1));
                                }));
  groups.DefineMethod(Method("IDExists", "aID: integer", [](L& l, int aID) { return l.IDExists(aID); }));
  groups.DefineMethod(
      Method("NameExists", "aName: string", [](L& l, const std::string& aName) { return l.NameExists(aName); }));
  groups.DefineMethod(AssignFrom<L>("aGroups: TCustomPromptGroups"));
  groups.DefineProperty(
      OfClass(Indexed<L, int>("ByID", [](L& l, int aID) { return l.GetByID(aID); }), "TCustomPromptGroup"));
  groups.DefineProperty(OfClass(
      Indexed<L, std::string>("ByName", [](L& l, const std::string& aName) { return l.GetByName(aName); }),
      "TCustomPromptGroup"));
  groups.DefineProperty(Indexed<L, int>("GroupCaption", [](L& l, int aID) { return l.GetGroupCaption(aID); }));
}

// ---- configuration questions ----

void DeclareDefAnswer(ScriptDeclarations& d) {
  using A = TPromptConfigQuestionDefAnswer;
  ScriptClassDef& answer = d.DeclareClass<A>("TPromptConfigQuestionDefAnswer", kRoot);
  answer.DefineMethod(ScriptConstructor<A, int, std::string, std::string, std::string, bool>(
      "aAnswerID: integer; aText: string; aNotation: string; aKIVUSubMenuCaption: string; aChecked: boolean"));
  answer.DefineMethod(Method("Assign", "aItem: TPromptConfigQuestionDefAnswer", [](A& a, A* aFrom) {
    if (aFrom && aFrom != &a) {
      a.SetAnswerID(aFrom->AnswerID());
      a.SetText(aFrom->Text());
      a.SetNotation(aFrom->Notation());
      a.SetKIVUSubMenuCaption(aFrom->KIVUSubMenuCaption());
      a.SetChecked(aFrom->Checked());
    }
  }));
  answer.DefineProperty(KIVU_RO(A, AnswerID));
  answer.DefineProperty(KIVU_RO(A, Text));
  answer.DefineProperty(KIVU_RO(A, Notation));
  answer.DefineProperty(KIVU_RO(A, KIVUSubMenuCaption));
  answer.DefineProperty(KIVU_RO(A, Checked));
}

void DeclareDefAnswers(ScriptDeclarations& d) {
  using L = TPromptConfigQuestionDefAnswers;
  ScriptClassDef& answers = d.DeclareClass<L>("TPromptConfigQuestionDefAnswers", "");
  answers.DefineMethod(OfClass(
      Method("Add", "aAnswerID: integer; aText: string; aNotation: string; aKIVUSubMenu: string; aChecked: boolean",
             [](L& l, int aID, std::string aText, std::string aNotation, std::string aSubMenu, bool aChecked) {
               return l.Add(aID, std::move(aText), std::move(aNotation), std::move(aSubMenu), aChecked);
             }),
      "TPromptConfigQuestionDefAnswer"));
  answers.DefineMethod(AssignFrom<L>("aItems: TPromptConfigQuestionDefAnswers"));
  answers.DefineMethod(OfClass(Method("ByID", "aAnswerID: integer", [](L& l, int aID) { return l.ByID(aID); }),
                               "TPromptConfigQuestionDefAnswer"));
  answers.DefineMethod(Method("ValidID", "aAnswerID: integer", [](L& l, int aID) { return l.ValidID(aID); }));
  answers.DefineMethod(
      Method("CheckStateValid", "aChecked: Boolean", [](L& l, bool aChecked) { return l.CheckStateValid(aChecked); }));
  answers.DefineMethod(OfClass(
      Method("ByChecked", "aChecked: Boolean", [](L& l, bool aChecked) { return l.ByChecked(aChecked); }),
      "TPromptConfigQuestionDefAnswer"));
  answers.DefineProperty(KIVU_RW(int, L, DefaultAnswerID));
  answers.DefineProperty(OfClass(KIVU_RO(L, DefaultAnswer), "TPromptConfigQuestionDefAnswer"));
}

void DeclareQuestion(ScriptDeclarations& d) {
  using Q = TPromptConfigQuestionDef;
  ScriptClassDef& question = d.DeclareClass<Q>("TPromptConfigQuestionDef", kRoot);
  question.DefineMethod(ScriptConstructor<Q>());
  question.DefineMethod(Destroy<Q>());
  question.DefineMethod(AssignFrom<Q>("aItem: TPromptConfigQuestionDef"));
  question.DefineProperty(KIVU_RO(Q, QuestionID));
  question.DefineProperty(KIVU_RO(Q, Name));
  question.DefineProperty(KIVU_RO(Q, Question));
  question.DefineProperty(KIVU_RO(Q, KIVUMenuCaption));
  question.DefineProperty(KIVU_RO(Q, HasDescription));
  question.DefineProperty(KIVU_RO(Q, Description));
  question.DefineProperty(OfClass(Get<Q>("Answers", [](Q& q) { return &q.Answers(); }), "TPromptConfigQuestionDefAnswers"));
  question.DefineProperty(KIVU_RW(bool, Q, Visible));
  question.DefineProperty(KIVU_RO(Q, IncludeInKIVU));
  question.DefineProperty(KIVU_RO(Q, KIVUMenuType));
  question.DefineProperty(KIVU_RO(Q, KIVUDefaultBoolAnswer));
}

void DeclareQuestions(ScriptDeclarations& d) {
  using L = TPromptConfigQuestionDefs;
  ScriptClassDef& questions = d.DeclareClass<L>("TPromptConfigQuestionDefs", "");
  questions.DefineMethod(OfClass(Method("Add", "", [](L& l) { return l.Add(); }), "TPromptConfigQuestionDef"));
  questions.DefineMethod(AssignFrom<L>("aItems: TPromptConfigQuestionDefs"));
  questions.DefineMethod(Method("HasQuestions", "", [](L& l) { return l.HasQuestions(); }));
  questions.DefineMethod(Method("KIVUVisibleCount", "", [](L& l) { return l.KIVUVisibleCount(); }));
  questions.DefineProperty(KIVU_RO(L, Active));
  questions.DefineProperty(
      OfClass(Indexed<L, int>("ByID", [](L& l, int aID) { return l.GetByID(aID); }), "TPromptConfigQuestionDef"));
  questions.DefineProperty(OfClass(
      Indexed<L, int>("KIVUVisibleItem", [](L& l, int aIndex) { return l.GetKIVUVisibleItem(aIndex); }),
      "TPromptConfigQuestionDef"));
}

// ---- the manager ----

void DeclareDefMgr(ScriptDeclarations& d) {
  using M = TCustomPromptDefMgr;
  ScriptClassDef& mgr = d.DeclareClass<M>("TCustomPromptDefMgr", kRoot);
  mgr.DefineMethod(ScriptConstructor<M>());
  mgr.DefineMethod(Destroy<M>());
  mgr.DefineMethod(AssignFrom<M>("aConfig: TCustomPromptDefMgr"));
  mgr.DefineMethod(Method("Clear", "", [](M& m) { m.Clear(); }));
  mgr.DefineMethod(Method("ScriptContains", "aSearchStr: string",
                          [](M& m, const std::string& aText) { return m.ScriptContains(aText); }));
  mgr.DefineProperty(KIVU_RO(M, HasCustomInput));
  mgr.DefineProperty(KIVU_RW(std::string, M, GroupCaption));
  mgr.DefineProperty(OfClass(Get<M>("PromptDefs", [](M& m) { return &m.PromptDefs(); }), "TCustomPromptDefs"));
  mgr.DefineProperty(OfClass(Get<M>("Groups", [](M& m) { return &m.Groups(); }), "TCustomPromptGroups"));
  mgr.DefineProperty(OfClass(Get<M>("Questions", [](M& m) { return &m.Questions(); }), "TPromptConfigQuestionDefs"));
  mgr.DefineProperty(KIVU_RW(bool, M, ShowGroupCaption));
  mgr.DefineProperty(KIVU_RO(M, HasScript));
  mgr.DefineProperty(KIVU_RW(std::string, M, StorageSection));
}

#undef KIVU_RO
#undef KIVU_RW
#undef KIVU_RW_ENUM

const std::vector<TScriptClassRow>& PromptCustomDefineRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TPlanAnalysisAct", kRoot}, DeclareAnalysisAct},
      {{"TPlanAnalysisActs", ""}, DeclareAnalysisActs},
      {{"TPensionPromptAnalysisNote", kRoot}, DeclareAnalysisNote},
      {{"TPensionPromptAnalysisNotes", ""}, DeclareAnalysisNotes},
      {{"TCustomPromptDef", kRoot}, DeclarePromptDef},
      {{"TCustomPromptDefs", ""}, DeclarePromptDefs},
      {{"TCustomPromptGroup", kRoot}, DeclareGroup},
      {{"TCustomPromptGroups", ""}, DeclareGroups},
      {{"TPromptConfigQuestionDefAnswer", kRoot}, DeclareDefAnswer},
      {{"TPromptConfigQuestionDefAnswers", ""}, DeclareDefAnswers},
      {{"TPromptConfigQuestionDef", kRoot}, DeclareQuestion},
      {{"TPromptConfigQuestionDefs", ""}, DeclareQuestions},
      {{"TCustomPromptDefMgr", kRoot}, DeclareDefMgr},
  };
  return rows;
}

// Null gives 0; another value converts to an integer (a text that is no
// number is the conversion's error) and is kept when it is an ordinal.
int OrdinalOrZero(const ScriptValue& aValue, int aCount) {
  if (aValue.IsEmptyOrNull()) return 0;
  const std::int64_t v = aValue.AsInt64();
  return v >= 0 && v < aCount ? static_cast<int>(v) : 0;
}

// A set of editor types as its bit mask.
int EditorTypeMask(std::initializer_list<TCustomEditorType> aTypes) {
  std::uint32_t mask = 0;
  for (TCustomEditorType t : aTypes) mask |= 1u << static_cast<int>(t);
  return static_cast<int>(mask);
}

void DeclareLibraryMembers(ScriptDeclarations& d) {
  d.DeclareFunction(ScriptFunction("GetContribMethod", "aVar: variant", [](const ScriptValue& aVar) {
    return static_cast<TCustomContribMethod>(OrdinalOrZero(aVar, 2));
  }));
  d.DeclareFunction(ScriptFunction("GetCashAssumKind", "aVar: variant", [](const ScriptValue& aVar) {
    return static_cast<TDBCashAssumKind>(OrdinalOrZero(aVar, 4));
  }));
  d.DeclareFunction(ScriptFunction("CUSTOM_FIELD_BALANCE_MIN", "", [] { return CUSTOM_FIELD_BALANCE_MIN; }));
  d.DeclareFunction(ScriptFunction("CUSTOM_FIELD_BALANCE_MAX", "", [] { return CUSTOM_FIELD_BALANCE_MAX; }));
  d.DeclareFunction(ScriptFunction("CUSTOM_FIELD_SS_INCOME_MIN", "", [] { return CUSTOM_FIELD_SS_INCOME_MIN; }));
  d.DeclareFunction(ScriptFunction("CUSTOM_FIELD_SS_INCOME_MAX", "", [] { return CUSTOM_FIELD_SS_INCOME_MAX; }));

  const char* editors[] = {"cetComboBox", "cetCheckbox",      "cetInteger",      "cetFloat",
                           "cetLabel",    "cetNotation",      "cetDateEdit",     "cetPrintNotation",
                           "cetRateOfReturn", "cetActBalance", "cetContrib",     "cetSSIncome"};
  for (int i = 0; i < 12; ++i) d.DeclareConstant(editors[i], ScriptValue(i));
  d.DeclareConstant("ccmPercent", ScriptValue(0));
  d.DeclareConstant("ccmDollar", ScriptValue(1));
  const char* kinds[] = {"cakNote", "cakBullet", "cakNumbered", "cakFootnote"};
  for (int i = 0; i < 4; ++i) d.DeclareConstant(kinds[i], ScriptValue(i));
  d.DeclareConstant("CUSTOM_FIELD_BALANCE_NUM_DECIMALS", ScriptValue(0));
  d.DeclareConstant("CUSTOM_FIELD_BALANCE_DISPLAY_FORMAT", ScriptValue("$,0"));
  d.DeclareConstant("CUSTOM_FIELD_BALANCE_WIDTH", ScriptValue(70));
  d.DeclareConstant("CUSTOM_FIELD_SS_INCOME_NUM_DECIMALS", ScriptValue(0));
  d.DeclareConstant("CUSTOM_FIELD_SS_INCOME_DISPLAY_FORMAT", ScriptValue("$,0"));
  d.DeclareConstant("CUSTOM_FIELD_SS_INCOME_WIDTH", ScriptValue(50));
  d.DeclareConstant("CUSTOM_FIELD_MEMO_HEIGHT", ScriptValue(72));
  // The types whose editors take a width, and those that offer a maximum.
  d.DeclareConstant("PROMPT_TYPE_WIDTH_EDITOR", ScriptValue(EditorTypeMask(
                                                    {cetComboBox, cetInteger, cetFloat, cetNotation, cetDateEdit,
                                                     cetRateOfReturn})));
  d.DeclareConstant("PROMPT_TYPE_ALLOW_MAX_VALUE_SELECTION",
                    ScriptValue(EditorTypeMask({cetInteger, cetFloat, cetActBalance})));
}

}  // namespace

std::vector<TScriptClassInfo> PromptCustomDefineLibraryClasses() { return ClassInfosOf(PromptCustomDefineRows()); }

void DeclarePromptCustomDefineLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, PromptCustomDefineRows());
  DeclareLibraryMembers(aDecl);
}

void RegisterPromptCustomDefineLibrary() {
  RegisterScriptLibrary({"PromptCustomDefine", false, DeclarePromptCustomDefineLibrary});
}

}  // namespace kivu
