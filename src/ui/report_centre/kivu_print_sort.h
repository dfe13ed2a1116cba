#pragma once
// TfrmKIVUPrintSort: "Edit Report Sort Order", where the adviser sets the
// order in which one calculator category's reports are listed and printed.
#include <QTableWidget>

#include "reports/centre/default_report_lists.h"
#include "reports/records/report_catalogue.h"
#include "settings/report_configs.h"
#include "ui/framework/base_form.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace kivu {

class TKIVUReportCategory;

// The report list: a drag is taken only from itself and onto another row.
class TReportSortGrid : public QTableWidget {
  Q_OBJECT
public:
  using QTableWidget::QTableWidget;
  bool AcceptsDrag(const QObject* aSource, int aTargetRow) const;
  std::function<void(int aTargetRow)> OnDropRow;

protected:
  void dragEnterEvent(QDragEnterEvent* aEvent) override;
  void dragMoveEvent(QDragMoveEvent* aEvent) override;
  void dropEvent(QDropEvent* aEvent) override;
};

class TfrmKIVUPrintSort : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmKIVUPrintSort(QWidget* aOwner = nullptr);

  TKIVUCalculatorReports& Reports() { return FReports; }
  const TCalculatorReportConfigs& Configs() const { return FConfigs; }
  const TReportListDataSource& DataSource() const { return FDataSource; }

  void AfterShow() override;
  void SelectCalculator(int aIndex);
  void SelectCategory(int aIndex);
  void MoveUp();
  void MoveDown();
  // The focused record moved to the row (a drop).
  void MoveFocusedTo(int aRow);
  void UpdateControls();

  QComboBox* comCalculators = nullptr;
  QLabel* lliCalculator = nullptr;
  QWidget* lygCategory = nullptr;
  QComboBox* comCategories = nullptr;
  TReportSortGrid* grdReports = nullptr;
  QToolButton* sbtnUp = nullptr;
  QToolButton* sbtnDown = nullptr;

private:
  TKIVUCalculatorReport* CurrentCalculator() const;
  std::string CurrentCategoryKey() const;
  TKIVUReportCategory* CurrentCategory() const;
  void RefreshGrid(int aFocus);
  void StoreOrder();

  TKIVUCalculatorReports FReports;
  TCalculatorReportConfigs FConfigs;
  TReportListDataSource FDataSource;
};

}  // namespace kivu
