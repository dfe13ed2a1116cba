// A new person starts from the adviser's defaults: birth date, retirement
// age, rates, Social Security and life-expectancy choices, the default plan.
#include "datamodules/init/person_info_init.h"

#include <algorithm>
#include <cmath>

#include "db/access/db_types.h"
#include "datamodules/init/new_row_settings.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "plans/pension_manager.h"
#include "shared/rtl/clock.h"

namespace kivu {

std::string TPersonInfoInit::Fields() {
  return
         "DOB,SALUTATION,RETIREAGE,RETIREMONTH,GENDER_ID,ANNUALINCOME,PERCENTOFINCOME,RAISES,SPOUSEDOB,SSAGE,"
         "SSMETHOD_ID,PENSIONPLAN_ID,PENSIONCUSTOMDATA,ENTEREDPLANDATE,CALCYEARSINPLAN,YEARSINPLAN,DOE,YOS,"
         "DBADDYOS,DBADDFUNDS,DCPAYOUTMETHOD_ID,DCPAYOUTRATE,DCPAYOUTSPOUSERATE,DCEEBALANCE,DCEERATE,DCERBALANCE,"
         "DCERRATE,DCEEELECTIVE,PM_PRIMARYIDX,PM_DETAILIDX,PM_PAYOUTMETHOD_ID,PM_PAYOUTRATE,PM_SIDEFUNDRATE,"
         "PM_FINALBALANCE,PM_TAXBRACKET,PM_CUSTOMPLANVALUES,SSKNOWNVALUE,DB_DROP_MONTHS,DB_DROP_RATE,"
         "DB_DROP_BALANCE_KNOWN,DB_DROP_BALANCE,DCERPERCENT,DCERMATCHPERCENT,DCERPERCENTMATCHMAX,"
         "DCERDOLLARMATCHMAX,DB_SELECTED_OPTION,DCRATE,DCBALANCE,PAYCHECKVALUE,PAYPERYEAR,RAISECHECKNO,"
         "RETIRESTARTMETHOD_ID,RETIRESTARTAGE,RETIRESTARTDATE,LIFEEXPECTMETHOD,LIFEEXPECTOFFSET,LIFEEXPECTAGE,"
         "SSSTARTMETHOD,SSVALUEMETHOD,FEDEMPLOYEETYPE_ID,FEDRETIREMENTTYPE_ID,FEDTRANSFER_ID,FEDTRANSFERDATE,"
         "SERVICEBREAKS_ID,FED40SSQUATERS,MILITARYSVCDEPMADE,FEDTSPMODEL_ID,FEDTSPBALANCE,FEDTSPPERCENT,"
         "TSPDISTACCOUNT_ID,TSPTIERMETHOD_ID,MILITARYSVC_ID,MILITARYSTARTDATE,MILITARYENDDATE,"
         "MILITARYYOSUNPURCHASED,CSRSSICKHOURSPERWEEK,CSRSSICKACCUMHOURS,DCPAYOUTPERCENT,LIFEEXPECTADJ,"
         "DCDISTSTARTMETHOD_ID,DCDISTSTARTVALUE,DBFASMETHOD,DBFASVALUE,DBKNOWNVALUE,TSPCONTRIBMETHOD_ID,"
         "FEDTSPDOLLAR,DBFASVALUES,DCTAXDISTMODEL_ID,DCTAXDISTTIERCOUNT,DCTAXDISTTIERVALUE,SSPERCENT,ENCRYPTED,"
         "EMAIL,DEARNAME,TAXTIERPRIORITYMETHOD_ID,SSPERCENTTAXABLE,CELLPHONE,WORKPHONE,WORKPHONEEXT,MIDDLE_INITIAL,"
         "CITIZENSHIP,COUNTRY_OF_RES,DBCASHACTASINCOME,DCROTHBALANCE,DCROTHPRERETIRERATE,DCROTHEEELECTIVEPERCENT,"
         "DCROTHEEELECTIVEDOLLAR,DCROTHPAYOUTMETHOD_ID,DCROTHPAYOUTRATE,DCROTHPAYOUTPERCENT,"
         "DCROTHDISTSTARTMETHOD_ID,DCROTHDISTSTARTVALUE,DCROTHDISTSTARTDATE,DCROTHTAXDISTMODEL_ID,"
         "DCROTHTAXDISTTIERCOUNT,DCROTHTAXDISTTIERVALUE,DCROTHTAXTIERPRIORITYMETHOD_ID,DCHASTRANSFER,"
         "DCTRANSFERSTARTAGE,DCTRANSFERYEARS,DCTRANSFERMETHOD_ID,DCTRANSFERDOLLAR,DCTRANSFERBRACKET,"
         "DCTRANSFERPRETRANSINC,DCTRANSFERDURINGINC,DCTARGETACT,CUSTOMPLANNAME,DCEEELECTIVEDOLLAR,"
         "DCEECONTRIBMETHOD_ID,DCEECONTRIBINCMETHOD_ID,DCEECONTRIBINCTERM,DCEECONTRIBINCPERCENT,"
         "DCEECONTRIBINCPERCENTAGE,DCEECONTRIBINCDOLLAR,DCEECONTRIBCHANGEEVENTTYPE_ID,"
         "DCEECONTRIBCHANGEEVENTDETAILS,FEDLTCI,FEDDISTSTARTMETHOD_ID,FEDDISTSTARTAGE,FEDISVAORPOSTALWORKER,"
         "FEDFERSVATITLE38WORKER,CSRSOFFSETDATE,CSRSOFFSET62SS,CSRSOFFSET62OFFSETSS,CSRSOFFSETCUSTOMSSINFLATION,"
         "CSRSOFFSETSSINFLATION,SSWEP,SSWEPYEARS,SSINCOMEYEARS,FEDCBPOOPTOUT,FERSUPPAGE62METHOD_ID,"
         "FERSUPPAGE62VALUE,DCSPOUSEANNUITYRATE,RAISEMETHOD_ID,RAISESTARTDATE,DBOVERRIDECOLA,DBCOLAINCMETHOD_ID,"
         "DBCOLAINCFREQ_ID,DBMAXCOLARATE,DBPERCENTOFCOLA,DBFIXEDCOLARATE,PAYPROJCOLA,PAYPROJACCUMROR,"
         "PAYPROJPAYOUTROR,PAYPROJ457BALANCE,PAYPROJ457ROTHBALANCE,FEDTSPUSEROTHACT,FEDTSPROTHBALANCE,"
         "FEDTSPROTHPERCENT,FEDTSPROTHDOLLAR,MILITARYYOSPURCHASED,LIFEEXPECTPERCENTILE,DCEEROTHCONTRIBMETHOD_ID,"
         "DCEEROTHELECTIVE,DCEEROTHELECTIVEDOLLAR,DCEEROTHCONTRIBINCMETHOD_ID,DCEEROTHCONTRIBINCTERM,"
         "DCEEROTHCONTRIBINCPERCENT,DCEEROTHCONTRIBINCDOLLAR,DCEEROTHCONTRIBINCPERCENTAGE,"
         "DCEEROTHCONTRIBCHANGETYPE_ID,DCEEROTHCONTRIBCHANGEDETAILS,FERSSUPPHASCOLA,SSMODELID,"
         "DBDIVORCEREDUCEMETHOD,DBDIVORCEREDUCEPERCENT,DBDIVORCEREDUCEDOLLAR,DBDivorcePercentYOS,"
         "PROFITSHARINGCLASSTSA,PROFITSHARINGCLASS457,DCPRETAXACCUMASSETTYPE_ID,DCPRETAXDISTASSETTYPE_ID,"
         "DCROTHACCUMASSETTYPE_ID,DCROTHDISTASSETTYPE_ID,TSPPRETAXANNITY_ID,TSPROTHANNITY_ID,DCPRETAXPAYOUTDOLLAR,"
         "DCROTHPAYOUTDOLLAR,DCPRETAXASSETALLOC_ID,DCROTHASSETALLOC_ID,DCPRETAXTIMEHORIZON_ID,DCROTHTIMEHORIZON_ID,"
         "SSINCLUDESURVIVOR,PM_AnnuityProduct_ID,SPOUSE_GENDER_ID, SPOUSE_LIFEEXPECTMETHOD,SPOUSE_LIFEEXPECTVALUE,"
         "FEDREDEPOSITACTIVE, FEDREDEPOSITSTARTDATE, FEDREDEPOSITENDDATE, FEDREDEPOSITREFUNDAMT,"
         " FEDREDEPOSITREFUNDDATE, FEDREDEPOSITDEPOSITDATE, FEDREDEPOSITMADE, FEDDEPOSITRORMETHOD_ID,"
         " FEDDEPOSITROR,FEDDEPOSITACTIVE, FEDDEPOSITSTARTDATE, FEDDEPOSITENDDATE, FEDDEPOSITREFUNDOWED,"
         " FEDDEPOSITREFUNDDATE, FEDDEPOSITMADE, PLANYOSMETHOD_ID, PLANYOSTHROUGHDATE, PLANYOSDATE,"
         "DCMaxContribPercentPerTax, DCPreTaxChangeContrib, DCPreTaxChangeContribYears,DCPreTaxNewContribMethod,"
         "DCPreTaxNewContribDollar,DCPreTaxNewContribPercent,DCRothChangeContrib,DCRothChangeContribYears,"
         "DCRothNewContribMethod,DCRothNewContribDollar,DCRothNewContribPercent,DCUsesGlidePath,DCGlidePath_ID,"
         "DCRothUsesGlidePath,DCRothGlidePath_ID,TSPGlidePathMethod_ID,DCEEContribIncTermMethod_ID,"
         "DCEEContribIncMaxIncPercent,DCEEContribIncMaxIncDollar,DCEEContribIncHasMaxContrib,"
         "DCEEContribIncMaxDollar,DCEEContribIncMaxPercent,DCEERothContribIncTermMethod_ID,"
         "DCEERothContribIncMaxIncDollar,DCEERothContribIncMaxIncPercent,DCEERothContribIncHasMaxContrib,"
         "DCEEROthContribIncMaxPercent,DCEERothContribIncMaxDollar,HasTSPLoan,TSPLoanRothPercent,"
         "TSPLoanPaymentValue,TSPLoanNumPayments,DCPreTaxLoan, DCPreTaxLoanNumPayments, DCPreTaxLoanPayment,"
         "DCRothLoan, DCRothLoanNumPayments, DCRothLoanPayment,DBDeferredRetire_ID, DBDeferredMethod_ID,"
         " DBSeparationAge, DBSeparationMonth,DBSeparationDate, DBDelayAge,DBDelayMonth,DBDelayDate,"
         "DBSeparationStartTime_ID,DBActCreditingMethod,DBManualAnnualCrediting,DBManualTotalCrediting,"
         "DBShowAddFunds,DBShowAddYOS,DCShowPayouStartMethod,TSPPreTaxAnnuityOtherDOB,TSPRothAnnuityOtherDOB,"
         "DCPreTaxAnnuityReduceMethod,DCPreTaxAnnuityReduceValue,DCRothAnnuityReduceMethod,"
         "DCRothAnnuityReduceValue,SSUseMinimumRaise,SSMinimumAnnualRaise,DBShowAddYOSQualifying,"
         "DBAddYOSQualifying,IncludeFedAnnualLeave,FedAnnualLeaveHours,FedAnnualLeaveHourRateMethod,"
         "FedAnnualLeaveHourRate,SSRetireReduceActive_ID,SSReductionYear,SSReductionPercent,"
         "FedATCVision100Qualified,FedATCVision100Years,FedATCVision100Months,SSFRAValuePresent,SSFRAValueFRA,"
         "SSSpecificValue,FedCBPOHiredPre2008,FedCBPOYOSBefore2008";
}

void TPersonInfoInit::Initialize(TParamTarget aDS) {
  TDefaultSetup& d = NewRowSettings<TDefaultSetup>(TDefaultSetup::SectionName);
  TPensionConfig& pc = NewRowSettings<TPensionConfig>("PENSION_CONFIG");
  auto setter = GetSetter(aDS);
  if (!setter) return;
  IParamSet& s = *setter;
  s.Prepare(aDS);
  const TDateTime today = std::trunc(Date());

  SetParamDates(s, aDS, {"DOB", "SpouseDOB"}, d.DOB());
  s.SetParam(aDS, "RetireAge", d.RetireAge());
  s.SetParam(aDS, "RetireMonth", d.RetireMonth());
  s.SetParam(aDS, "PayPerYear", std::max(d.PayPerYear(), 1));
  s.SetParam(aDS, "Raises", d.Raises());
  s.SetParamDate(aDS, "RaiseStartDate", std::trunc(IncMonth(today, 36)));
  s.SetParam(aDS, "LifeExpectMethod", static_cast<int>(d.LifeExpectMethod()));
  s.SetParam(aDS, "LIFEEXPECTOFFSET", d.LifeExpectAddYears());
  s.SetParam(aDS, "LIFEEXPECTAGE", d.LifeExpectAge());
  s.SetParam(aDS, "Lifeexpectpercentile", d.LifeExpectPercent());
  s.SetParam(aDS, "DBFASMethod", static_cast<int>(d.DBFASMethod()));
  s.SetParam(aDS, "SSStartMethod", static_cast<int>(d.SSStartMethod()));
  s.SetParam(aDS, "SSPercent", d.SSPercentOfCalc());
  s.SetParam(aDS, "SSAge", d.SSStartAge());
  s.SetParam(aDS, "SSValueMethod", static_cast<int>(d.SSValueMethod()));
  s.SetParam(aDS, "SSUseMinimumRaise", DBBoolChar(d.SSUseHistoricalMinRaises()));
  s.SetParam(aDS, "SSMinimumAnnualRaise", d.SSHistoricalMinRaises());
  s.SetParam(aDS, "TSPCONTRIBMETHOD_ID", static_cast<int>(d.TSPContribMethod()));
  SetParams(s, aDS, {"DCPayoutRate", "DCPAYOUTSPOUSERATE", "PAYPROJPAYOUTROR", "DCROTHPAYOUTRATE"}, d.RetireRate());
  SetParams(s, aDS, {"DCEERATE", "DCERRATE", "DCRATE", "PAYPROJACCUMROR", "DCROTHPRERETIRERATE"},
            d.PreRetireRate());
  SetParams(s, aDS, {"DCPAYOUTPERCENT", "DCROTHPAYOUTPERCENT"}, d.PayoutPercent());
  s.SetParam(aDS, "PAYPROJCOLA", d.Inflation());
  SetParams(s, aDS, {"DCPayoutMethod_ID", "DCROTHPAYOUTMETHOD_ID"}, static_cast<int>(d.GetGapPayoutMethod({})));
  const int plan = pc.DefaultPlanID();
  s.SetParam(aDS, "PensionPlan_ID", PensionPlanIDExists(plan, true) ? plan : FallbackPensionPlanID);
  s.SetParam(aDS, "FEDTSPMODEL_ID", TSPL2020ID);
  s.SetParamDate(aDS, "PLANYOSDATE", today);
  s.SetParamDate(aDS, "CSRSOFFSETDATE", EncodeDate(1983, 1, 1));
  SetParamDates(s, aDS, {"FEDTRANSFERDATE", "MILITARYSTARTDATE", "MILITARYENDDATE"}, EncodeDate(2000, 1, 1));
  s.SetParamDate(aDS, "RETIRESTARTDATE", 0);
  s.SetParam(aDS, "CITIZENSHIP", "U.S. Citizen");
  s.SetParam(aDS, "COUNTRY_OF_RES", "United States");
  SetParams(s, aDS,
            {"Salutation", "DCTARGETACT", "EMAIL", "DEARNAME", "CELLPHONE", "WORKPHONE", "WORKPHONEEXT",
             "MIDDLE_INITIAL", "CUSTOMPLANNAME", "ProfitSharingClassTSA", "ProfitSharingClass457"},
            "");
  SetParams(s, aDS,
            {"CalcYearsInPlan", "FED40SSQUATERS", "DBCASHACTASINCOME", "CSRSOFFSETCUSTOMSSINFLATION",
             "Ssincludesurvivor", "Fedtspuserothact"},
            "T");
  SetParams(s, aDS,
            {"MilitarySvcDepMade", "DB_DROP_Balance_Known", "FEDFERSVATitle38Worker", "Encrypted", "DCHASTRANSFER",
             "FedIsVAorPostalWorker", "FedCBPOOptOut", "FedCBPOHiredPre2008", "SSWEP", "FerssupphasCOLA",
             "DBOVERRIDECOLA", "FEDREDEPOSITACTIVE", "FEDREDEPOSITMADE", "FEDDEPOSITACTIVE", "FEDDEPOSITMADE",
             "DCPreTaxChangeContrib", "DCRothChangeContrib", "DCUsesGlidePath", "DCRothUsesGlidePath",
             "DCEEContribIncHasMaxContrib", "DCEERothContribIncHasMaxContrib", "HasTSPLoan", "DCPreTaxLoan",
             "DCRothLoan", "DBShowAddFunds", "DBShowAddYOS", "DCShowPayouStartMethod", "DBShowAddYOSQualifying",
             "IncludeFedAnnualLeave", "FedATCVision100Qualified"},
            "F");
  s.SetParam(aDS, "PM_FinalBalance", 100000);
  s.SetParam(aDS, "DCTRANSFERDOLLAR", 50000);
  s.SetParam(aDS, "CSRSOFFSET62SS", 2000);
  s.SetParam(aDS, "CSRSOFFSET62OFFSETSS", 1800);
  SetParams(s, aDS, {"PercentOfIncome", "DBPERCENTOFCOLA", "DCMaxContribPercentPerTax"}, 100);
  s.SetParam(aDS, "SSPERCENTTAXABLE", 85);
  s.SetParam(aDS, "DCTRANSFERSTARTAGE", 65);
  s.SetParam(aDS, "FedDistStartAge", 62);
  s.SetParam(aDS, "SSIncomeYears", 35);
  SetParams(s, aDS, {"DCTRANSFERBRACKET", "SSWEPYEARS"}, 30);
  s.SetParam(aDS, "PM_TaxBracket", 25);
  s.SetParam(aDS, "FedATCVision100Years", 20);
  s.SetParam(aDS, "DCTRANSFERYEARS", 10);
  SetParams(s, aDS, {"PM_PayoutRate", "PM_SideFundRate"}, 5);
  SetParams(s, aDS,
            {"DCTRANSFERPRETRANSINC", "DCTRANSFERDURINGINC", "DBCOLAINCMETHOD_ID", "DBMAXCOLARate", "DBFIXEDCOLARATE"},
            3);
  s.SetParam(aDS, "CSRSOFFSETSSINFLATION", 2.5);
  SetParams(s, aDS, {"RaisecheckNo", "DCPreTaxChangeContribYears", "DCRothChangeContribYears", "TSPLoanNumPayments"},
            1);
  s.SetParam(aDS, "SSReductionYear", -1);
  SetParams(s, aDS,
           {
   "Gender_ID", "AnnualIncome", "PaycheckValue", "RaiseMethod_ID", "DBAddFunds", "DBAddYOS",
   "PM_PayoutMethod_ID", "SSMETHOD_ID", "TSPTIERMETHOD_ID", "LifeExpectAdj", "Militaryyosunpurchased",
   "Militaryyospurchased", "DCTaxDistModel_ID", "DCTaxDistTierCount", "DCTaxDistTierValue",
   "DCDISTSTARTMETHOD_ID", "DCDISTSTARTVALUE", "DCEEBALANCE", "DCERBALANCE", "DCEEELECTIVE", "DCERPERCENT",
   "DCERMATCHPERCENT", "DCERPERCENTMATCHMAX", "DCERDOLLARMATCHMAX", "DCBALANCE", "DCEERothContribMethod_ID",
   "DCEERothElective", "DCEERothElectiveDollar", "DCEERothContribIncMethod_ID", "DCEERothContribIncTerm",
   "DCEERothContribIncPercent", "DCEERothContribIncDollar", "DCEERothContribIncPercentage",
   "DCEERothContribChangeType_ID", "DCTRANSFERMETHOD_ID", "DCSpouseAnnuityRate", "FedDistStartMethod_ID",
   "FedCBPOYOSBefore2008", "SSFRAValuePresent", "SSFRAValueFRA", "SSSpecificValue", "FERSUPPAGE62METHOD_ID",
   "FERSUPPAGE62Value", "DBCOLAINCFREQ_ID", "PAYPROJ457BALANCE", "PAYPROJ457ROTHBALANCE", "YEARSINPLAN",
   "YOS", "SSKNOWNVALUE", "RETIRESTARTMETHOD_ID", "RETIRESTARTAGE", "FEDEMPLOYEETYPE_ID",
   "FEDRETIREMENTTYPE_ID", "FEDTRANSFER_ID", "SERVICEBREAKS_ID", "FEDTSPBALANCE", "Fedtsprothbalance",
   "FEDTSPPERCENT", "Fedtsprothpercent", "FEDTSPDOLLAR", "FEDTSPRothDOLLAR", "TSPDISTACCOUNT_ID",
   "MILITARYSVC_ID", "CSRSSICKHOURSPERWEEK", "CSRSSICKACCUMHOURS", "DBFASVALUE", "DBKNOWNVALUE",
   "TAXTIERPRIORITYMETHOD_ID", "DCROTHBALANCE", "DCROTHEEELECTIVEPERCENT", "DCROTHEEELECTIVEDOLLAR",
   "DCROTHDISTSTARTMETHOD_ID", "DCROTHDISTSTARTVALUE", "DCROTHDISTSTARTDATE", "DCROTHTAXDISTMODEL_ID",
   "DCROTHTAXDISTTIERCOUNT", "DCROTHTAXDISTTIERVALUE", "DCROTHTAXTIERPRIORITYMETHOD_ID", "DCEEELECTIVEDOLLAR",
   "DCEECONTRIBMETHOD_ID", "DCEECONTRIBINCMETHOD_ID", "DCEECONTRIBINCTERM", "DCEECONTRIBINCPERCENT",
   "DCEECONTRIBINCPERCENTAGE", "DCEECONTRIBINCDOLLAR", "DCEECONTRIBCHANGEEVENTTYPE_ID",
   "Dcpretaxpayoutdollar", "Dcrothpayoutdollar", "DBDIVORCEREDUCEMETHOD", "DBDIVORCEREDUCEPERCENT",
   "DBDivorcePercentYOS", "DBDIVORCEREDUCEDOLLAR", "SSMODELID", "DCPreTaxAccumAssetType_ID",
   "DCPreTaxDistAssetType_ID", "DCRothAccumAssetType_ID", "DCRothDistAssetType_ID", "TSPPreTaxAnnity_ID",
   "TspRothAnnity_ID", "DCPreTaxAssetAlloc_ID", "DCPreTaxTimeHorizon_ID", "DCRothAssetAlloc_ID",
   "DCRothTimeHorizon_ID", "SPOUSE_LIFEEXPECTMETHOD", "SPOUSE_LIFEEXPECTVALUE", "FEDDEPOSITRORMETHOD_ID",
   "FEDDEPOSITROR", "PLANYOSMETHOD_ID", "PLANYOSTHROUGHDATE", "DCPreTaxNewContribMethod",
   "DCPreTaxNewContribDollar", "DCPreTaxNewContribPercent", "DCRothNewContribMethod",
   "DCRothNewContribDollar", "DCRothNewContribPercent", "TSPGlidePathMethod_ID",
   "DCEEContribIncTermMethod_ID", "DCEEContribIncMaxIncPercent", "DCEEContribIncMaxIncDollar",
   "DCEEContribIncMaxDollar", "DCEEContribIncMaxPercent", "DCEERothContribIncTermMethod_ID",
   "DCEERothContribIncMaxIncPercent", "DCEERothContribIncMaxIncDollar", "DCEERothContribIncMaxDollar",
   "DCEERothContribIncMaxPercent", "TSPLoanRothPercent", "TSPLoanPaymentValue", "DCPreTaxLoanNumPayments",
   "DCPreTaxLoanPayment", "DCRothLoanNumPayments", "DCRothLoanPayment", "DBDeferredRetire_ID",
   "DBDeferredMethod_ID", "DBSeparationStartTime_ID", "DBActCreditingMethod", "DBManualAnnualCrediting",
   "DBManualTotalCrediting", "DCPreTaxAnnuityReduceMethod", "DCPreTaxAnnuityReduceValue",
   "DCRothAnnuityReduceMethod", "DCRothAnnuityReduceValue", "DBAddYOSQualifying", "FedAnnualLeaveHours",
   "FedAnnualLeaveHourRateMethod", "FedAnnualLeaveHourRate", "SSRetireReduceActive_ID", "SSReductionPercent",
   "FedATCVision100Months"
           },
           0);
}

}  // namespace kivu
