#pragma once
// The gap windows' print options: the vertical spacing of gap reports (written
// straight into the gap settings), which Pension Max reports to print and,
// for the full gap analysis, whether to print all scenarios. The controls
// belong to the owner widget; PrepareLayout puts them into the options group
// the printable window hands over. The window may free that group (it builds
// a new one for every print); the controls then come back to the owner.
#include <QObject>
#include <QPointer>

#include "ui/framework/layout_control.h"

class QCheckBox;
class QRadioButton;
class QWidget;

namespace kivu {

class TPensionConfig;

namespace kui {
class ImageComboBox;
}  // namespace kui

class TBaseGapPrintConfig : public QObject {
  Q_OBJECT
public:
  // aConfig: the gap settings the spacing is read from and written to.
  TBaseGapPrintConfig(QWidget* aOwner, TPensionConfig& aConfig);
  virtual void PrepareLayout(kui::LayoutGroup& aParentGroup) = 0;
  virtual void UpdateControls();

  bool AllowClientPensionMaxRpt = false;
  bool AllowSpousePensionMaxRpt = false;
  bool PrintClientPensionMaxRpt() const;
  bool PrintSpousePensionMaxRpt() const;

  kui::ImageComboBox* VerticalSpacing() const { return FVerticalSpacing; }
  QRadioButton* ClientButton() const { return FClient; }
  QRadioButton* SpouseButton() const { return FSpouse; }
  QRadioButton* BothButton() const { return FBoth; }
  kui::LayoutGroup* PensionMaxGroup() const { return FPensionMaxGroup; }

protected:
  void AddVerticalSpacingItem(kui::LayoutGroup& aParentGroup);
  void AddPensionMaxGroup(kui::LayoutGroup& aParentGroup);
  // The controls go back to the owner when the layout holding them goes.
  void HoldUntilLayoutGoes(kui::LayoutGroup& aParentGroup, QWidget* aControl);

private:
  QPointer<QWidget> FOwner;
  TPensionConfig& FConfig;
  kui::ImageComboBox* FVerticalSpacing;
  QRadioButton* FClient;
  QRadioButton* FSpouse;
  QRadioButton* FBoth;
  QPointer<kui::LayoutGroup> FPensionMaxGroup;  // freed with the layout
};

class TQuickGapPrintConfig : public TBaseGapPrintConfig {
  Q_OBJECT
public:
  using TBaseGapPrintConfig::TBaseGapPrintConfig;
  void PrepareLayout(kui::LayoutGroup& aParentGroup) override;
};

class TGapAnalysisPrintConfig : public TBaseGapPrintConfig {
  Q_OBJECT
public:
  TGapAnalysisPrintConfig(QWidget* aOwner, TPensionConfig& aConfig);
  void PrepareLayout(kui::LayoutGroup& aParentGroup) override;
  void UpdateControls() override;

  bool AllowPrintScenarios = false;
  bool PrintAllScenarios() const;
  QCheckBox* ScenariosBox() const { return FScenarios; }
  kui::LayoutItem* ScenariosItem() const { return FScenariosItem; }

private:
  QCheckBox* FScenarios;
  QPointer<kui::LayoutItem> FScenariosItem;  // freed with the layout
};

}  // namespace kivu
