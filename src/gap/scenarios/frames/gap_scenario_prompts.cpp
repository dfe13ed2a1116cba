// The plan prompts of the scenario editor: per person a "Current" form that
// makes the value labels and a "Proposed" form that makes the editors and
// runs the plan's prompt script; the rows live in the person's plan-prompt group.
#include <QLabel>
#include <QToolButton>

#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap/scenarios/frames/scenario_custom_gui.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "pension/pension_account.h"
#include "pension/retire_person/retire_person.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan/pension_plan.h"
#include "ui/framework/layout_control.h"

namespace kivu {
namespace {

int Idx(TClientSpouse aCS) { return aCS == csSpouse ? 1 : 0; }
int Col(TScenarioPromptColumn aColumn) { return aColumn == TScenarioPromptColumn::Proposed ? 1 : 0; }

}  // namespace

TfrmScenarioCustomGUI* TfrmGapScenarios::PromptForm(TScenarioPromptColumn aColumn, TClientSpouse aCS) const {
  return FCustomPromptOwner[Col(aColumn)][Idx(aCS)];
}

std::string TfrmGapScenarios::PromptScriptError(TClientSpouse aCS) const {
  auto* label = qobject_cast<QLabel*>(Control(std::string("lli") + ScenarioPersonName(aCS) + "PromptScriptError"));
  return label && !label->isHidden() ? label->text().toStdString() : std::string();
}

void TfrmGapScenarios::ShowPromptScriptError(TClientSpouse aCS, const std::string& aMessage) {
  const std::string name = std::string("lli") + ScenarioPersonName(aCS) + "PromptScriptError";
  auto* label = qobject_cast<QLabel*>(Control(name));
  if (!label) {
    auto* group = dynamic_cast<kui::LayoutGroup*>(
        FLayout->findElement(QString::fromStdString(ScenarioRow(aCS, "PlanPrompts"))));
    if (!group) return;
    label = new QLabel;
    label->setObjectName(QString::fromStdString(name));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #C00000"));
    FControls[name] = label;
    group->addItem(QString::fromStdString(name), {}, label)->setCaptionVisible(false);
  }
  label->setText(QString::fromStdString("The plan's prompt script failed: " + aMessage));
  label->show();
  if (kui::LayoutItem* item = FLayout->itemForControl(label)) item->setVisible(true);
}

void TfrmGapScenarios::ClearPersonCustomPrompts(TClientSpouse aCS) {
  for (int i = 0; i < FCustomPrompts.Count(); ++i) {
    TRetireScenarioCustomPrompt* prompt = FCustomPrompts.Items(i);
    if (prompt->CS() != aCS || !prompt->ParentGroup) continue;
    prompt->ParentGroup->setVisible(false);
    // The forms free the prompt controls; the reset button is the window's.
    if (prompt->ResetBtn) prompt->ResetBtn->deleteLater();
  }
  FCustomPrompts.Clear(aCS);
  for (TScenarioPromptColumn column : {TScenarioPromptColumn::Current, TScenarioPromptColumn::Proposed})
    if (TfrmScenarioCustomGUI* form = PromptForm(column, aCS)) form->ClearPrompts();
  if (kui::LayoutElement* group = FLayout->findElement(QString::fromStdString(ScenarioRow(aCS, "PlanPrompts"))))
    group->setVisible(false);
  if (QWidget* error = Control(std::string("lli") + ScenarioPersonName(aCS) + "PromptScriptError"))
    if (kui::LayoutItem* item = FLayout->itemForControl(error)) item->setVisible(false);
}

void TfrmGapScenarios::CreatePersonCustomPrompts(TClientSpouse aCS) {
  TRetirePerson* person = FScenarioConfig ? FScenarioConfig->Person(aCS) : nullptr;
  TPensionAccount* pension = person ? person->Pension() : nullptr;
  if (!pension || !pension->Plan()) return;
  const TCustomPromptDefs& defs = pension->Plan()->Custom().PromptDefs();
  TCustomPromptDatas& datas = pension->Custom().Prompts();
  auto* group = dynamic_cast<kui::LayoutGroup*>(
      FLayout->findElement(QString::fromStdString(ScenarioRow(aCS, "PlanPrompts"))));
  if (!group) return;

  for (TScenarioPromptColumn column : {TScenarioPromptColumn::Current, TScenarioPromptColumn::Proposed}) {
    TfrmScenarioCustomGUI*& form = FCustomPromptOwner[Col(column)][Idx(aCS)];
    if (form) {
      form->Reset();
    } else {
      form = new TfrmScenarioCustomGUI(this, column);
      form->setObjectName(QString::fromStdString(TfrmScenarioCustomGUI::FormName(aCS, column)));
      form->hide();
      form->AddScriptObject("Person", person);
      form->OnDataChanged = [this](TfrmCustomPromptBaseForm*) {
        if (FLoading == 0) ScenarioDataChanged();
      };
      form->OnDataBeingModifed = [](TfrmCustomPromptBaseForm*) {};
      // A plan's script comes from the plan definition: its failure is the
      // prompt rows' data error, shown beside them, never a message loop or a crash.
      form->OnScriptError = [this, aCS](const std::string& aMessage) { ShowPromptScriptError(aCS, aMessage); };
      form->OnSetControlVisible = [this](TfrmCustomPromptBaseForm*, QWidget* aControl, bool aVisible) {
        if (kui::LayoutItem* item = FLayout->itemForControl(aControl)) item->setVisible(aVisible);
      };
    }
    form->SetProductID(pension->PlanID());
    form->BuildPrompts(defs, datas, aCS);
  }
  group->setVisible(!defs.IsEmpty());

  TfrmScenarioCustomGUI* proposed = PromptForm(TScenarioPromptColumn::Proposed, aCS);
  TfrmScenarioCustomGUI* current = PromptForm(TScenarioPromptColumn::Current, aCS);
  const std::string p = ScenarioPersonName(aCS);
  int row = 0;
  for (const TCustomPromptDef* def : defs) {
    if (def->PromptType() == cetPrintNotation || !def->ShowInScenarioEditor()) continue;
    TScriptControl* control = proposed->PromptControl(def->Name());
    TScriptControl* label = current->PromptControl(def->Name());
    if (!control) continue;
    TRetireScenarioCustomPrompt* prompt = FCustomPrompts.Add(SCENARIO_DB_CUSTOM_FIELD[Idx(aCS)], *def);
    const QString name = QString::fromStdString(p + "Prompt" + std::to_string(++row));
    prompt->ParentGroup = group->addGroup("lg" + name, {}, kui::LayoutGroup::Orientation::Horizontal);
    prompt->ParentGroup->setShowBorder(false);
    QWidget* editor = dynamic_cast<QWidget*>(control);
    prompt->Control = control;
    prompt->ControlItem = prompt->ParentGroup->addItem("li" + name, QString::fromStdString(def->CustomScenarioPrompt()),
                                                       editor);
    prompt->ControlItem->setAlignmentConstraint(QStringLiteral("acEditors"));
    editor->show();
    QToolButton* reset = NewResetButton("btnChange" + name);
    prompt->ResetBtn = reset;
    prompt->ResetBtnItem = prompt->ParentGroup->addItem("liChange" + name, {}, reset);
    prompt->ResetBtnItem->setCaptionVisible(false);
    prompt->ResetBtnItem->setVisible(false);
    if (auto* labelWidget = dynamic_cast<QWidget*>(label)) {
      prompt->ValueLabel = label;
      prompt->ValueLabelItem = prompt->ParentGroup->addItem("lli" + name + "Value", {}, labelWidget);
      prompt->ValueLabelItem->setCaptionVisible(false);
      prompt->ValueLabelItem->setAlignmentConstraint(QStringLiteral("acLabels"));
      labelWidget->show();
    }
  }
  const std::string& script = pension->Plan()->Custom().GUIScript();
  if (!script.empty()) {
    for (TfrmScenarioCustomGUI* form : {current, proposed}) {
      // A failing script is the row's data error, reported by the form; the editor goes on.
      form->LoadScript(script);
      form->RunScript();
    }
  }
}

}  // namespace kivu
