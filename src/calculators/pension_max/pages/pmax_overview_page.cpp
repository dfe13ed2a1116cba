#include "calculators/pension_max/pages/pmax_overview_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/pages/pmax_page_widgets.h"
#include "pension/db_act_options.h"
#include "shared/rtl/format.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

using namespace pmax_pages;

const TframePMaxCalcBaseClass& TframePMaxCalcOverview::Class() {
  static const TframePMaxCalcBaseClassOf<TframePMaxCalcOverview> c("TframePMaxCalcOverview");
  return c;
}

TframePMaxCalcOverview::TframePMaxCalcOverview(QWidget* aOwner, TdmPMaxCalcs* aDMCalcs, TdmPMaxPrinting* admPrinting,
                                               TMemIniFile* aData)
    : TframePMaxCalcBase(aOwner, aDMCalcs, admPrinting, aData), FdsOverview(std::make_unique<TPMaxOverviewDS>()) {
  setObjectName("framePMaxCalcOverview");
  auto* layout = new QVBoxLayout(this);
  auto* incomes = new QGridLayout;
  incomes->addWidget(new QLabel("Monthly", this), 0, 1);
  incomes->addWidget(new QLabel("Annually", this), 0, 2);
  incomes->addWidget(new QLabel("Client's Income", this), 1, 0);
  incomes->addWidget(new QLabel("Spouse's Income", this), 2, 0);
  const char* names[] = {"lblClientMonthly", "lblSpouseMonthly", "lblClientAnnually", "lblSpouseAnnually"};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel("N/A", this);
    l->setObjectName(names[i]);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    incomes->addWidget(l, 1 + i % 2, 1 + i / 2);
    FIncomeLabels.push_back(l);
  }
  layout->addLayout(incomes);
  FGrid = new kui::GridView(this);
  FGrid->setObjectName("bndvwOptions");
  // The bands show by the rules of UpdateCalcs, not by their columns.
  FGrid->setAutoBandVisibility(false);
  kui::GridBand& name = *FGrid->rootBand().addBand("");
  kui::GridBand& both = *FGrid->rootBand().addBand("Both Alive");
  FSpouseBand = FGrid->rootBand().addBand("Spouse as Survivor");
  FPoliciesBand = FGrid->rootBand().addBand("Life Insurance Policies");
  AddColumn(*FGrid, name, "clmOptionName", "Option Name", TPMaxOverviewDS::kOptionName).Width = 160;
  AddMoneyColumn(*FGrid, both, "clmMonthlyIncome", "Monthly Income", TPMaxOverviewDS::kMonthlyIncome);
  AddMoneyColumn(*FGrid, both, "clmMonthlyCost", "Initial Monthly Cost", TPMaxOverviewDS::kMonthlyCost);
  kui::GridColumn& lifetime =
      AddMoneyColumn(*FGrid, both, "clmLifetimeCost", "Lifetime Cost", TPMaxOverviewDS::kLifetimeCost);
  lifetime.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Value.IsEmpty() || aCell.Value.IsNull()) return QString("N/A");
    return std::nullopt;
  };
  FIncomeColumn = &AddMoneyColumn(*FGrid, *FSpouseBand, "clmSpouseIncome", "Income", TPMaxOverviewDS::kSpouseIncome);
  FLifeInsColumn = &AddMoneyColumn(*FGrid, *FSpouseBand, "clmLifeIns", "Life Insurance", TPMaxOverviewDS::kLifeIns);
  FTotalColumn =
      &AddMoneyColumn(*FGrid, *FPoliciesBand, "clmTotalInsurance", "Total Insurance", TPMaxOverviewDS::kTotalInsurance);
  for (int k = 0; k < TPMaxOverviewDS::kMaxTermColumns; ++k) {
    kui::GridColumn& c = AddMoneyColumn(*FGrid, *FPoliciesBand, QString("clmTermPolicy%1").arg(k), "",
                                        TPMaxOverviewDS::kFirstTermPolicy + k);
    c.Visible = false;
    FTermPolicyColumns.push_back(&c);
  }
  SetReadOnlyGrid(*FGrid);
  FModel = kui::GridModel::provider(*FdsOverview, FGrid->columns());
  FGrid->setGridModel(FModel.get());
  layout->addWidget(FGrid, 1);
}

TframePMaxCalcOverview::~TframePMaxCalcOverview() { FGrid->setGridModel(nullptr); }

void TframePMaxCalcOverview::UpdateCalcs() {
  TPMaxPerson* person = ActivePerson();
  const bool useTerm = person && person->PensionMax().UseTermPolicies();
  if (person && person->Option1 && person->Option2) {
    const TDBActBaseOption& o1 = *person->Option1;
    const auto money = [](Currency aValue) { return Q(Format("%.0m", {aValue})); };
    FIncomeLabels[0]->setText(money(o1.MonthlyValue()));
    FIncomeLabels[1]->setText(money(o1.SpouseValue()));
    FIncomeLabels[2]->setText(money(o1.AnnualValue()));
    FIncomeLabels[3]->setText(money(Currency::FromRaw(o1.SpouseValue().Raw() * 12)));
    FPoliciesBand->setVisible(useTerm);
    FTotalColumn->Visible = true;
    const int wanted = useTerm ? std::min(person->Options().MaxTermPolicies(), TPMaxOverviewDS::kMaxTermColumns) : 0;
    const std::string& wholeLife = person->PensionMax().WholeLifePolicyName;
    FLifeInsColumn->Caption = wholeLife.empty() ? QString("Life Insurance") : Q(wholeLife);
    for (int k = 0; k < TPMaxOverviewDS::kMaxTermColumns; ++k) FGrid->setColumnVisible(*FTermPolicyColumns[k], k < wanted);
    FTermColumnsShown = wanted;
    if (wanted > 0) {
      FSpouseBand->setCaption("");
      const TPenMaxTermPolicies& policies = person->PensionMax().TermPolicies();
      for (int k = 0; k < wanted; ++k) {
        kui::GridColumn& c = *FTermPolicyColumns[static_cast<std::size_t>(k)];
        c.Caption = k < policies.Count() ? Q(policies.Items(k)->Name) : QString();
        FPoliciesBand->addColumn(c);
      }
      for (int k = wanted; k < TPMaxOverviewDS::kMaxTermColumns; ++k) FPoliciesBand->addColumn(*FTermPolicyColumns[k]);
      // The whole-life column and the total follow the term columns.
      FPoliciesBand->addColumn(*FLifeInsColumn);
      FPoliciesBand->addColumn(*FTotalColumn);
      FIncomeColumn->Caption = "Spouse Income";
    } else {
      FSpouseBand->setCaption("Spouse as Survivor");
      FIncomeColumn->Caption = "Income";
      FSpouseBand->addColumn(*FLifeInsColumn);
    }
    FGrid->applyLayout();
    FdsOverview->SetOptions(&person->Options());
  } else {
    for (QLabel* l : FIncomeLabels) l->setText("N/A");
    FdsOverview->SetOptions(nullptr);
  }
  QTimer::singleShot(0, FGrid, [grid = FGrid] { grid->bestFit(); });
}

}  // namespace kivu
