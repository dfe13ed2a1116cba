#pragma once
// TfrmDebugWindow: a diagnostic window over a data module's data sets. It
// lists them by name, shows the chosen one's rows and saves them to a file.
// Secret columns (passwords) are neither shown nor saved.
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/base_form.h"

class QListWidget;
class QMenu;
class QTableWidget;

namespace kivu {

class TDBDataSet;

// A data set placed under a window, so the debug window's search of its
// owner finds it.
class TDataSetComponent : public QObject {
  Q_OBJECT
public:
  TDataSetComponent(QObject* aOwner, const QString& aName, TDBDataSet& aDataSet);
  TDBDataSet& DataSet() const { return FDataSet; }

private:
  TDBDataSet& FDataSet;
};

using TNamedDataSets = std::vector<std::pair<std::string, TDBDataSet*>>;

class TfrmDebugWindow : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmDebugWindow(QWidget* aOwner);

  // The list filled from the module's data sets, the last first.
  void SetDataSets(const TNamedDataSets& aDataSets);
  // When the list is still empty: the owner's components searched for data sets.
  void AfterShow() override;
  QStringList ListedNames() const;
  TDBDataSet* SelectedDataSet() const;
  void SelectItem(int aIndex);
  // The list's pop-up menu; false when no data set is selected.
  bool PopupDataSetMenu(const QPoint& aGlobalPos);
  // "Save to File": the save dialog, then the rows without secret columns.
  void SaveToFile();

  QListWidget* lbxDataSets = nullptr;
  QTableWidget* grdData = nullptr;
  QMenu* pumDataSets = nullptr;

private:
  void AddDataSet(const QString& aName, TDBDataSet* aDataSet);
  void SearchComponents(QObject* aComponent, const QString& aPath);
  void ShowRows();
};

}  // namespace kivu
