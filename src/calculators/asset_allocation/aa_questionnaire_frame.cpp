#include "calculators/asset_allocation/aa_questionnaire_frame.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "calculators/asset_allocation/model/aa_model.h"
#include "calculators/asset_allocation/store/asset_alloc_config.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr int kQuestionRole = Qt::UserRole;
constexpr int kAnswerRole = Qt::UserRole + 1;

std::string JoinLines(const TAAStrings& aLines) {
  std::string text;
  for (size_t i = 0; i < aLines.size(); ++i) text += (i ? "\n" : "") + aLines[i];
  return text;
}

}  // namespace

TframeAAQuestionnaire::TframeAAQuestionnaire(QWidget* aOwner)
    : QWidget(aOwner), FHeader(new QLabel(this)), FGrid(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("frameAAQuestionnaire"));
  if (TAssetAllocConfig* config = GetAssetAllocConfig()) {
    FAllQuestions = config->QuestionnaireMethod() == aaqmAllQuestions;
    FShowScore = config->ShowAnswersScore();
  }
  FHeader->setWordWrap(true);
  FHeader->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  FGrid->setObjectName(QStringLiteral("grdQandA"));
  FGrid->setHeaderHidden(true);
  FGrid->setRootIsDecorated(false);
  FGrid->setItemsExpandable(false);
  FGrid->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(FHeader);
  layout->addWidget(FGrid, 1);
  connect(FGrid, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* aItem, int) {
    if (!aItem || !aItem->parent() || !FQuestionnaire) return;
    const TAAQuestion* q = FQuestionnaire->FQuestions.GetByID(aItem->parent()->data(0, kQuestionRole).toInt());
    if (q) Choose(*q, aItem->parent()->indexOfChild(aItem));
  });
  connect(FGrid, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* aItem, int) {
    if (aItem && aItem->parent() && !FAllQuestions && OnNextPage) OnNextPage();
  });
}

void TframeAAQuestionnaire::LoadQuestionnaire(std::shared_ptr<const TAAQuestionnaire> aQuestionnaire, int aPage) {
  if (aQuestionnaire != FQuestionnaire) FAnswers.clear();
  FQuestionnaire = std::move(aQuestionnaire);
  FPage = aPage;
  Fill();
}

void TframeAAQuestionnaire::LoadClient(const std::vector<std::string>& aAnswers) {
  FAnswers.clear();
  for (const std::string& line : aAnswers) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const int question = StrToIntDef(line.substr(0, eq), -1);
    const int answer = StrToIntDef(line.substr(eq + 1), -1);
    if (question >= 0 && answer >= 0) FAnswers[question] = answer;
  }
  Fill();
}

std::vector<std::string> TframeAAQuestionnaire::AnswerLines() const {
  std::vector<std::string> lines;
  for (const auto& [question, answer] : FAnswers) lines.push_back(Format("%d=%d", {question, answer}));
  return lines;
}

void TframeAAQuestionnaire::SaveClient(std::vector<std::string>& aAnswers, bool aClearChanged) {
  aAnswers = AnswerLines();
  if (aClearChanged) FChanged = false;
}

void TframeAAQuestionnaire::GetQuestionnaireScoring(double& aScore1, double& aScore2) const {
  aScore1 = 0;
  aScore2 = 0;
  if (FQuestionnaire) FQuestionnaire->FQuestions.GetScore(AnswerLines(), aScore1, aScore2);
}

int TframeAAQuestionnaire::QuestionCount() const { return FQuestionnaire ? FQuestionnaire->FQuestions.Count() : 0; }

int TframeAAQuestionnaire::QuestionsAnswered() const {
  int answered = 0;
  if (FQuestionnaire)
    for (const TAAQuestion* q : FQuestionnaire->FQuestions)
      if (FAnswers.count(q->FID)) ++answered;
  return answered;
}

bool TframeAAQuestionnaire::QuestionnaireCompleted() const {
  if (FPage == 0) return true;
  if (!FQuestionnaire) return false;
  if (FAllQuestions) return QuestionsAnswered() == QuestionCount();
  const int index = FPage - 1;
  if (index < 0 || index >= QuestionCount()) return false;
  return FAnswers.count(FQuestionnaire->FQuestions[index]->FID) > 0;
}

bool TframeAAQuestionnaire::GridVisible() const { return !FGrid->isHidden(); }

const TAAQuestion* TframeAAQuestionnaire::FocusedQuestion() const {
  if (!FQuestionnaire || FPage == 0) return nullptr;
  QTreeWidgetItem* item = FGrid->currentItem();
  if (item && item->parent()) item = item->parent();
  if (item) return FQuestionnaire->FQuestions.GetByID(item->data(0, kQuestionRole).toInt());
  if (FGrid->topLevelItemCount() > 0)
    return FQuestionnaire->FQuestions.GetByID(FGrid->topLevelItem(0)->data(0, kQuestionRole).toInt());
  return nullptr;
}

bool TframeAAQuestionnaire::ProcessKeyStroke(int aKey) {
  int position = -1;
  if (aKey >= 'A' && aKey <= 'Z') position = aKey - 'A';
  else if (aKey >= 'a' && aKey <= 'z') position = aKey - 'a';
  if (position < 0) return false;
  const TAAQuestion* q = FocusedQuestion();
  if (!q || position >= q->FAnswers.Count()) return false;
  Choose(*q, position);
  return true;
}

void TframeAAQuestionnaire::Choose(const TAAQuestion& aQuestion, int aAnswerIndex) {
  if (aAnswerIndex < 0 || aAnswerIndex >= aQuestion.FAnswers.Count()) return;
  FAnswers[aQuestion.FID] = aQuestion.FAnswers[aAnswerIndex]->FID;
  FChanged = true;
  Fill();
  if (OnStatusChanged) OnStatusChanged();
}

void TframeAAQuestionnaire::Fill() {
  if (FFilling) return;
  FFilling = true;
  const int focusedID = FocusedQuestion() ? FocusedQuestion()->FID : -1;
  FGrid->clear();
  const bool headerPage = FPage == 0 && FQuestionnaire;
  FHeader->setText(headerPage ? QString::fromStdString(JoinLines(FQuestionnaire->FReportData.FHeader)) : QString());
  FHeader->setVisible(headerPage);
  FGrid->setVisible(!headerPage && FQuestionnaire);
  if (FQuestionnaire && !headerPage) {
    const TAAQuestions& questions = FQuestionnaire->FQuestions;
    const int first = FAllQuestions ? 0 : FPage - 1;
    const int last = FAllQuestions ? questions.Count() - 1 : FPage - 1;
    QTreeWidgetItem* focus = nullptr;
    for (int i = std::max(first, 0); i <= last && i < questions.Count(); ++i) {
      const TAAQuestion* q = questions[i];
      std::string caption = q->FHeader.empty() ? std::string() : q->FHeader + "\n";
      if (!q->FHeaderText.empty()) caption += q->FHeaderText + "\n";
      caption += Trim(q->FNumber + " " + q->FText);
      auto* item = new QTreeWidgetItem(FGrid, QStringList(QString::fromStdString(caption)));
      item->setData(0, kQuestionRole, q->FID);
      item->setFlags(Qt::ItemIsEnabled);
      QFont bold = item->font(0);
      bold.setBold(true);
      item->setFont(0, bold);
      const auto chosen = FAnswers.find(q->FID);
      for (int k = 0; k < q->FAnswers.Count(); ++k) {
        const TAAAnswer* a = q->FAnswers[k];
        std::string text = std::string(1, static_cast<char>('A' + std::min(k, 25))) + ". " + a->FText;
        if (FShowScore) text += " (" + TrimmedValue(a->FValue1, 4) + ")";
        auto* answer = new QTreeWidgetItem(item, QStringList(QString::fromStdString(text)));
        answer->setData(0, kAnswerRole, a->FID);
        answer->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        answer->setCheckState(0, chosen != FAnswers.end() && chosen->second == a->FID ? Qt::Checked : Qt::Unchecked);
      }
      if (q->FID == focusedID) focus = item;
    }
    FGrid->expandAll();
    if (focus) FGrid->setCurrentItem(focus);
  }
  FFilling = false;
}

}  // namespace kivu
