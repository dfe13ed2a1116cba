#pragma once
// A captioned group of the overview page holding rows of a caption and one
// or more right-aligned values under optional column headers, rebuilt on
// every display, with optional word-wrapped note lines under the rows.
#include <QGroupBox>
#include <QStringList>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;

namespace kivu {

class TOverviewValueGroup : public QGroupBox {
  Q_OBJECT
public:
  TOverviewValueGroup(const QString& aTitle, const QString& aName, QWidget* aParent);

  // Column headers over the values; none leaves the values under the captions.
  void SetHeaders(const QStringList& aHeaders);
  void Clear();
  void AddRow(const std::string& aCaption, const std::vector<std::string>& aValues);
  void AddNote(const std::string& aText);
  bool Empty() const { return FLabels.empty(); }
  // Each row as "caption|value|value", each note as it stands (after the rows).
  std::vector<std::string> Lines() const;

private:
  QGridLayout* FLayout;
  std::vector<QLabel*> FHeaders;
  std::vector<QLabel*> FLabels;
  std::vector<std::string> FRows;
  std::vector<std::string> FNotes;
  int FRowCount = 0;
};

}  // namespace kivu
