#include "bindings/model/pension_types_events.h"
#include "bindings/model/pension_types_test_fixture.h"

namespace kivu {
namespace {

// A program object that publishes both event types, as the quick-change
// panel and the pension viewer would.
class TEventSource : public TKIVUObject {
public:
  TGapDataChangedEvent OnDataChanged;
  TPensionViewerDataChangedEvent OnViewerChanged;
};

TEST_F(PensionTypesScript, DispatcherHandsSetsToTheScriptAsBitMasks) {
  RegisterScriptLibrary({"PensionTypesTestEvents", false, [](ScriptDeclarations& d) {
                           ScriptClassDef& c = d.DeclareClass<TEventSource>("TEventSource", "TObject");
                           c.DefineProperty(PensionTypesEvent("OnDataChanged", &TEventSource::OnDataChanged));
                           c.DefineProperty(PensionTypesEvent("OnViewerChanged", &TEventSource::OnViewerChanged));
                         }});
  S.AddLibrary("PensionTypesTestEvents");
  TEventSource source;
  S.AddObject("Source", &source);
  S.SetSourceCode(
      "var gv_Seen: string;\n"
      "procedure GapChanged(Sender: TObject; aDataChanged, aIndex: integer);\n"
      "begin gv_Seen := IntToStr(aDataChanged) + '/' + IntToStr(aIndex); end;\n"
      "procedure ViewerChanged(Sender: TObject; aAction, aDataType: integer);\n"
      "begin if Sender = Source then gv_Seen := IntToStr(aAction) + '/' + IntToStr(aDataType); end;\n"
      "procedure Attach; begin Source.OnDataChanged := 'GapChanged'; Source.OnViewerChanged := 'ViewerChanged'; end;\n"
      "procedure Detach; begin Source.OnDataChanged := ''; end;");
  S.ExecuteSubroutine("Attach");
  source.OnDataChanged(&source, TGapQuickChangeDataSet{gqcdRetireAge, gqcdDCContrib}, 3);
  EXPECT_EQ(S.GetGlobal("gv_Seen").AsString(), "36/3");
  source.OnViewerChanged(&source, pcvaAssignFromClass, DC_CONFIG_VALUES);
  EXPECT_EQ(S.GetGlobal("gv_Seen").AsString(), "2/12");
  S.ExecuteSubroutine("Detach");
  EXPECT_FALSE(source.OnDataChanged);
}

}  // namespace
}  // namespace kivu
