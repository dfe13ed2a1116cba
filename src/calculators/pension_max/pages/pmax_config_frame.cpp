#include "calculators/pension_max/pages/pmax_config_frame.h"

#include <QComboBox>
#include <QFormLayout>
#include <QTimer>

#include "gap_core/settings/pension_max_config.h"
#include "settings/config.h"

namespace kivu {

TPensionMaxConfig* FindPMaxConfig() {
  TConfig* config = GetConfig();
  return config ? config->Get<TPensionMaxConfig>(TPensionMaxConfig::SectionName) : nullptr;
}

TframePMaxConfig::TframePMaxConfig(QWidget* aOwner) : QWidget(aOwner), FPMaxConfig(FindPMaxConfig()) {
  setObjectName("framePMaxConfig");
  if (!FPMaxConfig) {
    FOwnConfig = std::make_unique<TPensionMaxConfig>();
    FPMaxConfig = FOwnConfig.get();
  }
  auto* form = new QFormLayout(this);
  FCashFlowDisplayValues = new QComboBox(this);
  FCashFlowDisplayValues->setObjectName("icbCashFlowDisplayValues");
  FCashFlowDisplayValues->addItem("Annual", static_cast<int>(pmcfitAnnual));
  FCashFlowDisplayValues->addItem("Average Monthly", static_cast<int>(pmcfitAvgMonthly));
  form->addRow("Grid Cash Flow Display Values", FCashFlowDisplayValues);
  LoadConfig();
  connect(FCashFlowDisplayValues, &QComboBox::currentIndexChanged, this, [this] { EditValueChanged(); });
  QTimer::singleShot(0, this, [this] { FUpdating = false; });
}

TframePMaxConfig::~TframePMaxConfig() = default;

void TframePMaxConfig::LoadConfig() {
  ++FLoadingConfig;
  FCashFlowDisplayValues->setCurrentIndex(FCashFlowDisplayValues->findData(static_cast<int>(FPMaxConfig->GridCashFlowIncomeType)));
  --FLoadingConfig;
}

void TframePMaxConfig::SaveConfig() {
  const QVariant v = FCashFlowDisplayValues->currentData();
  FPMaxConfig->GridCashFlowIncomeType = static_cast<TPenMaxCashFlowIncomeType>(v.isValid() ? v.toInt() : 0);
}

void TframePMaxConfig::EditValueChanged() {
  if (FLoadingConfig > 0) return;
  const QVariant v = FCashFlowDisplayValues->currentData();
  const auto value = static_cast<TPenMaxCashFlowIncomeType>(v.isValid() ? v.toInt() : 0);
  if (value == FPMaxConfig->GridCashFlowIncomeType) return;
  FPMaxConfig->GridCashFlowIncomeType = value;
  if (OnConfigChanged) OnConfigChanged(this);
}

int TframePMaxConfig::RequiredWidth() const { return sizeHint().width(); }

}  // namespace kivu
