#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include "calculators/asset_allocation/model/aa_model.h"
#include "calculators/asset_allocation/aa_questionnaire_frame.h"

namespace kivu {
namespace {

std::shared_ptr<TAAQuestionnaire> ThreeQuestions() {
  auto q = std::make_shared<TAAQuestionnaire>(5, "Three");
  q->FReportData.FHeader = {"Read this first."};
  for (int i = 1; i <= 3; ++i) {
    TAAQuestion* question = q->FQuestions.Add(i, std::to_string(i) + ".", "Question " + std::to_string(i), i);
    for (int k = 0; k < 3; ++k) question->FAnswers.Add(i * 10 + k, "Answer", k, 10 * k, k);
  }
  return q;
}

TEST(AAQuestionnaireFrame, TheHeaderPageThenOneQuestionPerPage) {
  TframeAAQuestionnaire frame;
  int changes = 0;
  frame.OnStatusChanged = [&] { ++changes; };
  frame.LoadQuestionnaire(ThreeQuestions(), 0);
  EXPECT_FALSE(frame.GridVisible());
  EXPECT_EQ(frame.HeaderLabel()->text().toStdString(), "Read this first.");
  EXPECT_TRUE(frame.QuestionnaireCompleted());
  EXPECT_FALSE(frame.ProcessKeyStroke('A'));

  frame.LoadQuestionnaire(ThreeQuestions(), 2);
  EXPECT_TRUE(frame.GridVisible());
  EXPECT_FALSE(frame.QuestionnaireCompleted());
  EXPECT_FALSE(frame.ProcessKeyStroke('D'));  // no fourth answer
  EXPECT_FALSE(frame.ProcessKeyStroke('1'));
  EXPECT_TRUE(frame.ProcessKeyStroke('c'));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(frame.QuestionnaireCompleted());
  EXPECT_TRUE(frame.Changed());
  double s1 = 0, s2 = 0;
  frame.GetQuestionnaireScoring(s1, s2);
  EXPECT_DOUBLE_EQ(s1, 2);
  EXPECT_DOUBLE_EQ(s2, 20);
  std::vector<std::string> lines;
  frame.SaveClient(lines, true);
  EXPECT_EQ(lines, std::vector<std::string>{"2=22"});
  EXPECT_FALSE(frame.Changed());
}

TEST(AAQuestionnaireFrame, AllQuestionsCompleteOnlyWhenEveryOneIsAnswered) {
  TframeAAQuestionnaire frame;
  frame.SetAllQuestions(true);
  const auto q = ThreeQuestions();
  frame.LoadQuestionnaire(q, 1);
  frame.LoadClient({"1=10", "3=31", "junk", "x=1"});
  EXPECT_EQ(frame.grdQandA()->topLevelItemCount(), 3);
  EXPECT_EQ(frame.QuestionsAnswered(), 2);
  EXPECT_FALSE(frame.QuestionnaireCompleted());
  frame.grdQandA()->setCurrentItem(frame.grdQandA()->topLevelItem(1));
  EXPECT_TRUE(frame.ProcessKeyStroke('B'));
  EXPECT_EQ(frame.QuestionsAnswered(), 3);
  EXPECT_TRUE(frame.QuestionnaireCompleted());
  EXPECT_EQ(frame.grdQandA()->topLevelItem(1)->child(1)->checkState(0), Qt::Checked);
}

}  // namespace
}  // namespace kivu
