#include "paycheck/print_data/pay_print_dm.h"

#include "paycheck/paycheck.h"
#include "shared/text_utils.h"

namespace kivu {

TdmPayPrint::TdmPayPrint(const TPaycheckCalcs& aPaychecks, TFed1040Calcs& aFederal, TPaySetup* aSetup)
    : FPaychecks(aPaychecks), FFederal(aFederal), FPaySetup(aSetup ? aSetup : PaycheckSetup()) {
  // Without registered settings (a module made before start-up) the
  // defaults hold.
  if (!FPaySetup) {
    FOwnSetup = std::make_unique<TPaySetup>();
    FPaySetup = FOwnSetup.get();
  }
  for (const report::PipelineDecl& decl : Declarations()) {
    auto pipeline = std::make_unique<report::JitPipeline>(decl.Name);
    for (const report::FieldDef& field : decl.Fields) pipeline->AddField(field);
    FPipelines.push_back(std::move(pipeline));
  }
  InstallFieldHandlers();
  Pipeline("plPaycheckConfig")->SetRecordCount(1);
  Pipeline("pl1040Data")->SetRecordCount(1);
}

TdmPayPrint::~TdmPayPrint() = default;

TPaycheck& TdmPayPrint::PaycheckOf(TClientSpouse aCS, TPaycheckIllustrationType aType) const {
  return *FPaychecks[static_cast<std::size_t>(aCS * kPaycheckIllustrationCount + aType)];
}

TPaycheck& TdmPayPrint::PaycheckOf(TPaycheckIllustrationType aType) const { return PaycheckOf(FActivePerson, aType); }

TPaySetup& TdmPayPrint::Setup() const { return *FPaySetup; }

}  // namespace kivu
