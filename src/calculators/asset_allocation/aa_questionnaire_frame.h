#pragma once
// The asset allocation questionnaire frame: the questionnaire's header
// page, one question per page or every question at once, the client's
// answers marked, and the scores of the chosen answers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kivu {

class TAAQuestion;
class TAAQuestionnaire;

class TframeAAQuestionnaire : public QWidget {
  Q_OBJECT
public:
  // Reads the "AssetAlloc" settings' method and answer-score option.
  explicit TframeAAQuestionnaire(QWidget* aOwner = nullptr);

  // Page 0 is the header; then one question per page, or page 1 with all.
  void LoadQuestionnaire(std::shared_ptr<const TAAQuestionnaire> aQuestionnaire, int aPage);
  // "question ID=answer ID" lines.
  void LoadClient(const std::vector<std::string>& aAnswers);
  void SaveClient(std::vector<std::string>& aAnswers, bool aClearChanged);
  void GetQuestionnaireScoring(double& aScore1, double& aScore2) const;
  bool QuestionnaireCompleted() const;
  int QuestionCount() const;
  int QuestionsAnswered() const;
  bool GridVisible() const;
  QTreeWidget* grdQandA() const { return FGrid; }
  QLabel* HeaderLabel() const { return FHeader; }
  // A letter chooses the answer at that position of the focused question.
  bool ProcessKeyStroke(int aKey);
  bool Changed() const { return FChanged; }
  bool AllQuestions() const { return FAllQuestions; }
  void SetAllQuestions(bool aValue) { FAllQuestions = aValue; }
  void SkinChanged() {}

  std::function<void()> OnStatusChanged;
  std::function<void()> OnNextPage;
  std::function<void()> OnPriorPage;

private:
  void Fill();
  void Choose(const TAAQuestion& aQuestion, int aAnswerIndex);
  const TAAQuestion* FocusedQuestion() const;
  std::vector<std::string> AnswerLines() const;

  std::shared_ptr<const TAAQuestionnaire> FQuestionnaire;
  std::map<int, int> FAnswers;  // question ID -> answer ID
  int FPage = 1;
  bool FAllQuestions = false;
  bool FShowScore = false;
  bool FChanged = false;
  bool FFilling = false;
  QLabel* FHeader;
  QTreeWidget* FGrid;
};

}  // namespace kivu
