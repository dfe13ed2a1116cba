#include "gap/scenarios/frames/quick_tool_page.h"

#include <QVBoxLayout>

namespace kivu {

TfrmGAQuickToolPage::TfrmGAQuickToolPage(QWidget* aOwner, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs)
    : QWidget(aOwner), FPenData(aPenData), FRetireCalcs(aRetireCalcs) {
  setObjectName(QStringLiteral("frmGAQuickToolPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FCalcPageParent = new QWidget(this);
  FCalcPageParent->setObjectName(QStringLiteral("pnlCalcPage"));
  auto* hostLayout = new QVBoxLayout(FCalcPageParent);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FCalcPageParent, 1);
}

}  // namespace kivu
