#pragma once
// The new-layout dialog of both layout editors: the new layout's name and
// where its first settings come from: an existing layout of the kind or,
// for contribution-analysis layouts, one of the built-in presets.
#include <string>

#include "calculators/batch/model/bp_report_layout.h"
#include "datamodules/kivu_configs_dm.h"
#include "ui/framework/base_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kivu {
namespace kui {
class ImageComboBox;
}

class TfrmNewBPConfig : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmNewBPConfig(QWidget* aOwner = nullptr);

  // The layouts of the kind; Assign also sets the kind.
  TKIVUConfigItems& Configs() { return FConfigs; }
  std::string LayoutName() const;
  void SetLayoutName(const std::string& aName);
  // The ConfigID chosen in the copy-from list of the dialog's kind (0: none).
  int SourceLayoutID() const;
  TBPReportDefaultType BPDefaultLayout() const;
  // False only for a contribution-analysis list with "Default Settings".
  bool CopyFrom() const;

  QLineEdit* edtLayoutName() const { return FName; }
  QGroupBox* grpInitialSettings() const { return FInitial; }
  QRadioButton* rbDefaultSettings() const { return FDefault; }
  QRadioButton* rbCurrentLayout() const { return FCurrent; }
  kui::ImageComboBox* icbDefaultLayouts() const { return FDefaultKinds; }
  kui::ImageComboBox* icbCurrentLayouts() const { return FCurrentLayouts; }
  QWidget* CopyFromItem() const { return FCopyItem; }
  kui::ImageComboBox* icbCopyFrom() const { return FCopyList; }
  QPushButton* btnOK() const { return FOK; }
  QPushButton* btnCancel() const { return FCancel; }

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  // Shows the part of the dialog's kind and fills its copy-from list.
  void PrepareDisplay();
  void UpdateEnabling();
  kui::ImageComboBox* SourceList() const;

  TKIVUConfigItems FConfigs{tcitBatchGap};
  QLineEdit* FName = nullptr;
  QGroupBox* FInitial = nullptr;
  QRadioButton *FDefault = nullptr, *FCurrent = nullptr;
  kui::ImageComboBox *FDefaultKinds = nullptr, *FCurrentLayouts = nullptr, *FCopyList = nullptr;
  QWidget* FCopyItem = nullptr;
  QPushButton *FOK = nullptr, *FCancel = nullptr;
};

}  // namespace kivu
