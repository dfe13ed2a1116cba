#include "gap/input/pages/plan_questions_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "pension/pension_account.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/custom/custom_prompt_storage.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"
#include "ui/framework/layout_control.h"

namespace kivu {

namespace {

constexpr const char* kQuestionID = "questionID";

const TPromptConfigQuestionDefs* QuestionsOf(const TPensionAccount* aAct) {
  return aAct && aAct->Plan() ? &aAct->Plan()->Custom().Questions() : nullptr;
}

}  // namespace

TPlanQuestionsMenu::TPlanQuestionsMenu(QWidget* aPage, kui::LayoutGroup* aHeader, std::function<void()> aChanged)
    : QObject(aPage), FHeader(aHeader), FChanged(std::move(aChanged)) {
  FButton = new QToolButton(aPage);
  FButton->setObjectName(QStringLiteral("btnConfigQuestions"));
  FButton->setText(QStringLiteral("Plan Configuration"));
  FMenu = new QMenu(aPage);
  FMenu->setObjectName(QStringLiteral("pumConfigQuestions"));
  connect(FMenu, &QMenu::aboutToShow, this, [this] { PrepareForPopup(); });
  connect(FButton, &QToolButton::clicked, this, [this] {
    if (FMenu->isVisible()) return;
    // Below the button, right-aligned to it.
    const QPoint at = FButton->mapToGlobal(QPoint(FButton->width(), FButton->height()));
    FMenu->popup(QPoint(at.x() - FMenu->sizeHint().width(), at.y()));
  });
  FHeader->addItem("liConfigQuestions", "", FButton)->setCaptionVisible(false);
  FHeader->layoutControl()->item("liConfigQuestions")->setVisible(false);
}

bool TPlanQuestionsMenu::ButtonShown() const { return FHeader->layoutControl()->item("liConfigQuestions")->isVisible(); }

void TPlanQuestionsMenu::UpdateConfigQuestionsMenu(TPensionAccount* aAct) {
  FAct = aAct;
  FMenu->clear();
  for (QObject* child : FMenu->children())
    if (auto* sub = qobject_cast<QMenu*>(child)) sub->deleteLater();
  kui::LayoutItem* item = FHeader->layoutControl()->item("liConfigQuestions");
  item->setVisible(false);
  const TPromptConfigQuestionDefs* questions = QuestionsOf(aAct);
  if (!questions || (!questions->Active() && questions->KIVUVisibleCount() == 0)) return;
  item->setVisible(true);
  for (int i = 0; i < questions->KIVUVisibleCount(); ++i) {
    const TPromptConfigQuestionDef* q = questions->GetKIVUVisibleItem(i);
    if (!q || !q->Visible()) continue;
    const QString caption = QString::fromStdString(q->KIVUMenuCaption().empty() ? q->Question() : q->KIVUMenuCaption());
    if (q->KIVUMenuType() == tmtSubmenu) {
      QMenu* sub = FMenu->addMenu(caption);
      sub->setObjectName(QStringLiteral("pumQuestion_%1").arg(q->QuestionID()));
      sub->setProperty(kQuestionID, q->QuestionID());
      auto* group = new QActionGroup(sub);
      group->setExclusive(true);
      for (const TPromptConfigQuestionDefAnswer* a : q->Answers()) {
        QAction* action = sub->addAction(QString::fromStdString(a->Text()));
        action->setCheckable(true);
        action->setData(a->ID());
        group->addAction(action);
        const int questionID = q->QuestionID();
        connect(action, &QAction::triggered, this, [this, action, questionID] { AnswerClicked(action, questionID); });
      }
      connect(sub, &QMenu::aboutToShow, this, [this] { PrepareForPopup(); });
    } else {
      QAction* action = FMenu->addAction(caption);
      action->setCheckable(true);
      action->setData(q->QuestionID());
      connect(action, &QAction::triggered, this, [this, action] { PlainClicked(action); });
    }
  }
}

void TPlanQuestionsMenu::PrepareForPopup() {
  const TPromptConfigQuestionDefs* questions = QuestionsOf(FAct);
  if (!questions) return;
  const TCustomQuestionAnswerValues& answers = FAct->Custom().Answers();
  for (QAction* action : FMenu->actions()) {
    if (QMenu* sub = action->menu()) {
      const int id = sub->property(kQuestionID).toInt();
      const TPromptConfigQuestionDef* q = questions->GetByID(id);
      if (!q) continue;
      const TCustomQuestionAnswerValue* value = answers.GetByQuestionID(id);
      const int inForce =
          value && q->Answers().ValidID(value->AnswerID()) ? value->AnswerID() : q->DefaultAnswerID();
      for (QAction* a : sub->actions()) a->setChecked(a->data().toInt() == inForce);
      continue;
    }
    const int id = action->data().toInt();
    const TPromptConfigQuestionDef* q = questions->GetByID(id);
    if (!q) continue;
    const TCustomQuestionAnswerValue* value = answers.GetByQuestionID(id);
    const TPromptConfigQuestionDefAnswer* def = q->DefaultAnswer();
    action->setChecked(value ? value->Checked() : def && def->Checked());
  }
}

void TPlanQuestionsMenu::PlainClicked(QAction* aAction) {
  const TPromptConfigQuestionDefs* questions = QuestionsOf(FAct);
  const TPromptConfigQuestionDef* q = questions ? questions->GetByID(aAction->data().toInt()) : nullptr;
  if (!q) return;
  TCustomQuestionAnswerValue* value = FAct->Custom().Answers().Add(q);
  if (value->Checked() == aAction->isChecked()) return;
  value->SetChecked(aAction->isChecked());
  Changed();
}

void TPlanQuestionsMenu::AnswerClicked(QAction* aAction, int aQuestionID) {
  const TPromptConfigQuestionDefs* questions = QuestionsOf(FAct);
  const TPromptConfigQuestionDef* q = questions ? questions->GetByID(aQuestionID) : nullptr;
  if (!q) return;
  const int answer = aAction->data().toInt();
  TCustomQuestionAnswerValues& answers = FAct->Custom().Answers();
  // The default answer of a question never answered changes nothing.
  if (!answers.GetByQuestionID(aQuestionID) && answer == q->DefaultAnswerID()) return;
  TCustomQuestionAnswerValue* value = answers.Add(q);
  if (value->AnswerID() == answer) return;
  value->SetAnswerID(answer);
  Changed();
}

void TPlanQuestionsMenu::Changed() {
  FAct->ConfigChanged();
  if (FChanged) FChanged();
}

void TPlanQuestionsMenu::LoadConfigQuestions(const TMemIniFile& aIni) {
  const TPromptConfigQuestionDefs* questions = QuestionsOf(FAct);
  if (!questions || FMenu->actions().isEmpty()) return;
  const std::string section = PensionQuestionsSection(FAct->PlanID());
  if (!aIni.SectionExists(section)) return;
  ReadAnswersSection(aIni, section, *questions, FAct->Custom().Answers());
  FAct->ConfigChanged();
}

void TPlanQuestionsMenu::SaveConfigQuestions(TMemIniFile& aIni) const {
  const TPromptConfigQuestionDefs* questions = QuestionsOf(FAct);
  if (!questions) return;
  // Only answers to questions the plan still asks.
  TCustomQuestionAnswerValues kept;
  for (const TCustomQuestionAnswerValue* a : FAct->Custom().Answers())
    if (const TPromptConfigQuestionDef* q = questions->GetByID(a->QuestionID()); q && q == a->Question())
      kept.Add(q)->SetAnswerID(a->AnswerID());
  WriteAnswersSection(aIni, PensionQuestionsSection(FAct->PlanID()), kept);
}

}  // namespace kivu
