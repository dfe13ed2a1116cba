// A new gap-analysis row and a new savings account start from the adviser's
// default rates, inflation and payout method.
#include "datamodules/init/gap_info_init.h"

#include "db/access/db_types.h"
#include "datamodules/init/new_row_settings.h"
#include "gap_core/settings/default_setup.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

const char* Flag(bool aValue) { return DBBoolChar(aValue); }

}  // namespace

TDefaultSetup& DefaultSetupForNewRows() { return NewRowSettings<TDefaultSetup>(TDefaultSetup::SectionName); }

std::string TPensionInfoInit::Fields() {
  return "INFLATION,PRERETSIDEFUNDINT,POSTRETSIDEFUNDINT,SPOUSESETUP_ID,MONTHSTOWAIT,CLIENT_NEED,FIRSTRETIRENEED,"
         "BOTHRETIRENEED,LASTSURVIVORNEED,SAVINGSACTIVE,KNOWNINCOMEACTIVE,CASHINFUSIONACTIVE,LIFEEXPECTBALANCE,"
         "SPOUSEMETHOD_ID,INCOMENEEDSMETHOD_ID,INCOMEMODEL_ID,INCOMEADJPERCENT,INCMONTHLYSAVINGS,PRERETIREINFLATION,"
         "RETIREINCOMEMETHOD_ID,FEDTAXMETHOD_ID,FEDTAXMODEL_ID,FEDTAXCUSTOMTABLE_ID,FEDTAXDEDUCTIONS,STATETAXMETHOD_ID,"
         "STATETAXCUSTOMTABLE_ID,STATETAXRATE,STATETAXDEDUCTIONS,NEEDAFTERTAXCLIENT,NEEDAFTERTAXFIRST,NEEDAFTERTAXBOTH,"
         "NEEDAFTERTAXSURVIVOR,RESTRICTEDFUNDSDISTMETHOD_ID,RESTRICTEDFUNDSTAXMETHOD_ID,FEDSTCAPITALGAINSBRACKET,"
         "CUSTOMVALUES,TAXNEUTRALINCOMENEEDSMETHOD_ID,NEEDDOLLARCLIENT,NEEDDOLLARFIRST,NEEDDOLLARBOTH,"
         "NEEDDOLLARSURVIVOR,SIDEFUNDTAXDISTMODEL_ID,SIDEFUNDTAXDISTTIERCOUNT,SIDEFUNDTAXDISTTIERVALUE,"
         "MARGINALTAXBRACKET,SETTINGS,ONEINFLATION,INPUTMODE,RETIREBUDGET,USEDEFAULTACCUMRATE,DEFAULTACCUMRATE,"
         "USEDEFAULTDISTMETHOD,DEFAULTDISTMETHOD_ID,USEDEFAULTDISTRATE,DEFAULTPAYOUTRATE,DEFAULTPAYOUTPERCENT,"
         "DEFAULTANNUITYRATE,USESLUSHFUND,SLUSHFUNDTHRESHOLD,SLUSHFUNDROR,TRACKASSETTYPES,DEFAULTPAYOUTDOLLAR,"
         "DEFAULTASSETALLOC_ID,DEFAULTTIMEHORIZON_ID,CREATED_DATETIME,UPDATED_DATETIME,UseIncomeBuckets,IncomeBuckets,"
         "SelectedProgram_ID,UsesGlidePath,GlidePath_ID,SideFundUsesGlidePath,SideFundGlidePath_ID,"
         "TaxWisePriorityMethodID,TaxWiseBracketThresh,TaxRateFactor,QuickGapUseFlatTax,FlatTaxPercent,"
         "TaxRateFactorYear,AdjustTaxThresholdWithRate,DefaultAnnuityReduceMethod,DefaultAnnuityReduceValue,"
         "HandleExcessIncome_ID";
}

void TPensionInfoInit::Initialize(TParamTarget aDS) {
  TDefaultSetup& d = DefaultSetupForNewRows();
  auto setter = GetSetter(aDS);
  if (!setter) return;
  IParamSet& s = *setter;
  s.Prepare(aDS);
  SetParams(s, aDS, {"OneInflation", "PRERETIREINFLATION", "Inflation"}, d.Inflation());
  s.SetParam(aDS, "PRERETSIDEFUNDINT", d.PreRetireRate());
  s.SetParam(aDS, "POSTRETSIDEFUNDINT", d.RetireRate());
  s.SetParam(aDS, "SPOUSESETUP_ID", 0);
  s.SetParam(aDS, "MONTHSTOWAIT", 12);
  SetParams(s, aDS, {"CLIENT_NEED", "FIRSTRETIRENEED", "BOTHRETIRENEED", "LASTSURVIVORNEED"}, d.PercentOfIncome());
  SetParams(s, aDS, {"SAVINGSACTIVE", "KNOWNINCOMEACTIVE", "CASHINFUSIONACTIVE"}, "T");
  SetParams(s, aDS, {"LIFEEXPECTBALANCE", "SPOUSEMETHOD_ID"}, std::int64_t{0});
  s.SetParam(aDS, "INCOMENEEDSMETHOD_ID", static_cast<int>(d.GapAnalysisTaxMethod()));
  SetParams(s, aDS, {"INCOMEMODEL_ID", "INCOMEADJPERCENT"}, std::int64_t{0});
  s.SetParam(aDS, "INCMONTHLYSAVINGS", Flag(d.AnnuallyIncAddSavings()));
  SetParams(s, aDS, {"RETIREINCOMEMETHOD_ID", "FEDTAXMETHOD_ID", "FEDTAXMODEL_ID", "FEDTAXCUSTOMTABLE_ID"},
         std::int64_t{0});
  s.SetParam(aDS, "FEDTAXDEDUCTIONS", d.Fed1040Deduct().ToDouble());
  SetParams(s, aDS,
         {"STATETAXMETHOD_ID", "STATETAXCUSTOMTABLE_ID", "NEEDAFTERTAXCLIENT", "NEEDAFTERTAXFIRST", "NEEDAFTERTAXBOTH",
          "NEEDAFTERTAXSURVIVOR", "FedStCapitalGainsBracket", "STATETAXRATE", "RESTRICTEDFUNDSDISTMETHOD_ID",
          "RESTRICTEDFUNDSTAXMETHOD_ID", "STATETAXDEDUCTIONS", "TAXNEUTRALINCOMENEEDSMETHOD_ID"},
         std::int64_t{0});
  SetParams(s, aDS, {"NEEDDOLLARCLIENT", "NEEDDOLLARFIRST", "NEEDDOLLARBOTH", "NEEDDOLLARSURVIVOR"}, std::int64_t{5000});
  SetParams(s, aDS, {"SideFundTaxDistModel_ID", "SideFundTaxDistTierCount"}, std::int64_t{0});
  SetParams(s, aDS, {"SideFundTaxDistTierValue", "MarginalTaxBracket"}, std::int64_t{25});
  s.SetParam(aDS, "InputMode", 0);
  s.SetParam(aDS, "UseDefaultDistMethod", "F");
  s.SetParam(aDS, "DefaultDistMethod_ID", 2);
  s.SetParam(aDS, "UseDefaultAccumRate", Flag(d.UseDefaultAccumRate()));
  s.SetParam(aDS, "DEFAULTACCUMRATE", d.DefaultAccumRate());
  s.SetParam(aDS, "UseDefaultDistRate", "F");
  s.SetParam(aDS, "DefaultPayoutRate", d.RetireRate());
  s.SetParam(aDS, "DefaultPayoutPercent", d.PayoutPercent());
  s.SetParam(aDS, "DefaultPayoutDollar", 0);
  s.SetParam(aDS, "USESLUSHFUND", Flag(d.UseSlushFund()));
  s.SetParam(aDS, "SLUSHFUNDTHRESHOLD", d.SlushFundThreshhold());
  s.SetParam(aDS, "SLushFundROR", d.SlushFundROR());
  SetParams(s, aDS, {"TrackAssetTypes", "UseIncomeBuckets"}, "F");
  SetParams(s, aDS, {"DefaultTimeHorizon_ID", "DefaultAssetAlloc_ID", "SelectedProgram_ID"}, std::int64_t{0});
  SetParams(s, aDS, {"UsesGlidePath", "SideFundUsesGlidePath"}, "F");
  s.SetParam(aDS, "TaxWisePriorityMethodID", 1);
  s.SetParam(aDS, "TaxWiseBracketThresh", d.TaxWiseBracketTreshold());
  s.SetParam(aDS, "TaxRateFactor", 5);
  s.SetParam(aDS, "TaxRateFactorYear", 1);
  s.SetParam(aDS, "AdjustTaxThresholdWithRate", "T");
  s.SetParam(aDS, "QuickGapUseFlatTax", Flag(d.QuickGapUsesFlatTax()));
  s.SetParam(aDS, "FlatTaxPercent", d.GapFlatTax());
  SetParams(s, aDS,
         {"DefaultAnnuityReduceMethod", "DefaultAnnuityReduceValue", "DefaultAnnuityRate", "HandleExcessIncome_ID"},
         std::int64_t{0});
}

std::string TSavingsInfoInit::Fields() {
  return "CLIENTSPOUSE_ID,ACT_TYPE,FUND_NAME,FUNDTYPE,BALANCE,DEPTYPE,DEPPERYEAR,DEPVALUE,DEPINCPERCENT,PRERETIREINT,"
         "POSTRETIREINT,DISTMETHOD_ID,DISTSTARTMETHOD_ID,DISTSTARTVALUE,PAYOUTPERCENT,TAXMETHOD_ID,TAXMODEL_ID,"
         "TAXCOSTBASIS,TAXDISTMODEL_ID,TAXDISTVALUE,TAXTIERPRIORITYMETHOD_ID,DEPINCMETHOD_ID,DEPINCDOLLAR,HASTRANSFER,"
         "TRANSFERSTARTAGE,TRANSFERYEARS,TRANSFERMETHOD_ID,TRANSFERDOLLAR,TRANSFERBRACKET,TRANSFERPRETRANSINC,"
         "TRANSFERDURINGINC,TARGETACT,LIMITCLASS_ID,DEPINCTERM,DETAILCUSTOMIZE_ID,DETAILCUSTOMIZEDATA,DEPINCPERCENTAGE,"
         "RMDMETHOD_ID,YEARINHERITED,ACCUMASSETTYPE_ID,DISTASSETTYPE_ID,PAYOUTDOLLAR,ASSETALLOC_ID,TIMEHORIZON_ID,"
         "RETIRETRANSFER_ID,RETIRETRANSFERDOLLAR,RETIRETRANSFERPERCENT,RETIRETRANSFEROCCURS_ID,"
         "RetireTransferHasCustomTaxRate,RetireTransferCustomTaxRate,RetireTxStartAge,RetireTxNumYears,"
         "RetireTransferDate,MaxActBalanceCOLA,RetireTransSourceUniqueName,ChangeContrib,ChangeContribYears, "
         "NewContribMethod, NewContribDollar,NewContribPercent,UsesGlidePath,GlidePath_ID,ContribIncTermMethod_ID,"
         "ContribIncMaxInc,ContribIncHasMaxContrib,ContribIncMax,\n"
         "SecureActDistStartMethod_ID,SecureActDistMethod_ID,SecureActDistYears,\n"
         "AnnuityReduceMethod,AnnuityReduceValue,ActActive,SavingsActType_ID,AssociatedRothAct,DeceasedBirthYear";
}

void TSavingsInfoInit::Initialize(TParamTarget aDS) {
  TDefaultSetup& d = DefaultSetupForNewRows();
  auto setter = GetSetter(aDS);
  if (!setter) return;
  IParamSet& s = *setter;
  s.Prepare(aDS);
  s.SetParam(aDS, "Fund_Name", "Unnamed");
  s.SetParam(aDS, "Depperyear", 12);
  s.SetParam(aDS, "Preretireint", d.PreRetireRate());
  s.SetParam(aDS, "Postretireint", d.RetireRate());
  // A savings account cannot be paid out as a TSP annuity.
  s.SetParam(aDS, "Distmethod_Id", static_cast<int>(d.GetGapPayoutMethod(TRetirePayoutMethodSet{rpmTSPAnnuity})));
  s.SetParam(aDS, "Yearinherited", static_cast<int>(YearOf(Date())));
  SetParams(s, aDS, {"Hastransfer", "RetireTransferHasCustomTaxRate", "ChangeContrib", "UsesGlidePath",
                  "ContribIncHasMaxContrib"},
         "F");
  s.SetParam(aDS, "ActActive", "T");
  s.SetParam(aDS, "Transferstartage", 70);
  s.SetParam(aDS, "Transferyears", 5);
  s.SetParam(aDS, "TimeHorizon_ID", 40);
  s.SetParam(aDS, "RetireTxStartAge", 60);
  s.SetParam(aDS, "RetireTxNumYears", 5);
  s.SetParam(aDS, "ChangeContribYears", 1);
  SetParams(s, aDS, {"Targetact", "Detailcustomizedata"}, "");
  SetParams(s, aDS,
         {"Clientspouse_Id", "Act_Type", "Fundtype", "Balance", "Deptype", "Depvalue", "Depincpercent",
          "Diststartmethod_Id", "Diststartvalue", "Payoutpercent", "Taxmethod_Id", "Taxmodel_Id", "Taxcostbasis",
          "Taxdistmodel_Id", "Taxdistvalue", "Taxtierprioritymethod_Id", "RmdMethod_ID", "SECUREACTDISTSTARTMETHOD_ID",
          "SECUREACTDISTMETHOD_ID", "Depincmethod_Id", "Depincdollar", "Transfermethod_Id", "Transferdollar",
          "Transferbracket", "Transferpretransinc", "Transferduringinc", "Limitclass_Id", "SavingsActType_ID",
          "Depincterm", "Detailcustomize_Id", "Depincpercentage", "AccumAssetType_Id", "DistAssetType_Id",
          "Payoutdollar", "AssetAlloc_ID", "RetireTransfer_ID", "RetireTransferCustomTaxRate", "RetireTransferDollar",
          "RetireTransferPercent", "RetireTransferOccurs_Id", "MaxActBalanceCOLA", "NewContribMethod",
          "NewContribDollar", "NewContribPercent", "ContribIncTermMethod_ID", "ContribIncMaxInc", "ContribIncMax",
          "AnnuityReduceMethod", "AnnuityReduceValue", "DeceasedBirthYear"},
         std::int64_t{0});
}

}  // namespace kivu
