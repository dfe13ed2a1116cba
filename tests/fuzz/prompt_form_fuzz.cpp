// A plan's custom prompt section text with its form script: the prompts read,
// the form built offscreen from them, stored values loaded, the script run
// under a small step budget, and the values saved again. A form never holds
// more prompts than it shows at most.
#include <QApplication>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "gap/entry/frames/custom_prompt_base_form.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "script/engine/scripter.h"
#include "bindings/program_script_libraries.h"
#include "shared/ini_file.h"
#include "ui/controls/controls_script_library.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace {

// Builds, shows and draws the form of one prompt text.
void RunForm(const std::string& aText, bool aDraw) {
  using namespace kivu;
  TMemIniFile ini;
  ini.LoadFromText(aText);
  TCustomPromptDefMgr defs;
  defs.SetStorageSection("CustomPensionForm");
  defs.LoadFromINIFile(ini, false);
  TCustomPromptDataMgr values;
  values.LoadPrompts(&defs.PromptDefs());
  TfrmCustomPromptBaseForm form;
  form.OnScriptError = [](const std::string&) {};
  form.Scripter().Limits().MaxSteps = 20'000;
  form.BuildPrompts(defs.PromptDefs(), values.Prompts());
  if (form.PromptCount() > TfrmCustomPromptBaseForm::kMaxPrompts) __builtin_trap();
  form.LoadData(ini, "CustomPromptData");
  form.LoadScript(defs.GUIScript());
  form.RunScript();
  form.UpdateControls();
  if (aDraw) form.grab();
  TMemIniFile saved;
  form.SaveData(saved);
  form.close();
  form.RunScript();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "prompt_form_fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  static kivu::kui::QtUiDispatcher dispatcher;  // the form queues its start-up step
  kivu::RegisterProgramScriptLibraries();
  kivu::RegisterControlsScriptLibrary();
  // Qt keeps the font engines a window first needs for the life of the
  // process: one form of every kind, drawn, makes them before any input.
  std::string warm = "[CustomGroups]\nCount=1\n[CustomGroups0]\nGroupID=1\nName=Group\n[CustomPrompts]\nCount=13\n";
  for (int i = 0; i < 13; ++i)
    warm += "[CustomPrompts" + std::to_string(i) + "]\nName=P" + std::to_string(i) + "\nPromptType=" + std::to_string(i) +
            "\nGroupID=1\nCaption=Caption 0123456789 $%.,()\nDetails=%22a%22\n";
  RunForm(warm, true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string text(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] { RunForm(text, false); });
  // What the form queued runs (or is dropped) before the next input.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
