#include "gap/results/pages/overview_value_group.h"

#include <QGridLayout>
#include <QLabel>

namespace kivu {

TOverviewValueGroup::TOverviewValueGroup(const QString& aTitle, const QString& aName, QWidget* aParent)
    : QGroupBox(aTitle, aParent), FLayout(new QGridLayout(this)) {
  setObjectName(aName);
}

void TOverviewValueGroup::SetHeaders(const QStringList& aHeaders) {
  for (QLabel* header : FHeaders) delete header;
  FHeaders.clear();
  for (int c = 0; c < aHeaders.size(); ++c) {
    auto* header = new QLabel(aHeaders[c], this);
    FLayout->addWidget(header, 0, c + 1, Qt::AlignRight);
    FHeaders.push_back(header);
  }
}

void TOverviewValueGroup::Clear() {
  for (QLabel* label : FLabels) delete label;
  FLabels.clear();
  FRows.clear();
  FNotes.clear();
  FRowCount = 0;
}

void TOverviewValueGroup::AddRow(const std::string& aCaption, const std::vector<std::string>& aValues) {
  const int r = ++FRowCount;
  auto* caption = new QLabel(QString::fromStdString(aCaption), this);
  FLayout->addWidget(caption, r, 0);
  FLabels.push_back(caption);
  std::string line = aCaption;
  for (size_t c = 0; c < aValues.size(); ++c) {
    auto* value = new QLabel(QString::fromStdString(aValues[c]), this);
    FLayout->addWidget(value, r, static_cast<int>(c) + 1, Qt::AlignRight);
    FLabels.push_back(value);
    line += "|" + aValues[c];
  }
  FRows.push_back(line);
}

void TOverviewValueGroup::AddNote(const std::string& aText) {
  const int r = ++FRowCount;
  auto* note = new QLabel(QString::fromStdString(aText), this);
  note->setWordWrap(true);
  FLayout->addWidget(note, r, 0, 1, -1);
  FLabels.push_back(note);
  FNotes.push_back(aText);
}

std::vector<std::string> TOverviewValueGroup::Lines() const {
  std::vector<std::string> lines = FRows;
  lines.insert(lines.end(), FNotes.begin(), FNotes.end());
  return lines;
}

}  // namespace kivu
