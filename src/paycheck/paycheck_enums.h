#pragma once
// The enumerations of a paycheck, shared by the paycheck object, its data
// module and the calculator's pages. Stored as ordinals: ReadPaycheckEnum
// maps an ordinal outside an enumeration to its default.
namespace kivu {

enum TPayContribConfig : int { pccEmployer, pccPercent, pccDollar };
enum TQualifiedPlanValueMethod : int { qpvmContrib, qpvmTHP, qpvmChangeInPay };
enum TPaycheckChangeInPayLine : int { pciplTSAPreTax, pciplTSARoth, pcipl457PreTax, pcipl457Roth, pciplGrossIncome };
enum TPaycheckQuickMaxIncContrb : int { pqmiccPreTax, pqmiccEvenInc, pqmiccRothOnly, pqmiccProportional };
enum TPaycheckQuickMaxPropIncOption : int { pqmpicPreTax, pqmpicBoth, pqmpicRoth };
enum TFICARateMethod : int { frmUseERValues, frmUseCustomValues };
enum TFICACalcMethod : int { fcmPaycheckIncome, fcmAverage, fcmUseYTDIncome };
enum TPaycheckMedicareCalcMethod : int { pmcmPercent, pcmcDollar };
enum TStateMethod : int { smERState, smUseCustomState };
enum TSummerPayMethod : int { spmInactive, spmERValues, spmCustomValues };
enum TPayFedWithholdChange : int { pfwcPreTax, pfwcRoth, pfwcTHP };
enum TPaycheckIllustrationType : int {
  pitCurrent,
  pitMaximum,
  pitProposed1,
  pitProposed2,
  pitWholeYear,
  pitPartialYear
};
inline constexpr int kPaycheckIllustrationCount = 6;
enum TPaycheckRetireAct : int { praTSAPreTax, praTSARoth, pra457PreTax, pra457Roth };
inline constexpr int kPaycheckRetireActCount = 4;
enum TPaycheckPromptType : int { pptHeader, pptNormal, pptIndent, pptSubHeader };
enum TPaycehckSubPromptType : int { psptHeader, psptValue, psptFooter };

// A stored ordinal as a member of an enumeration whose last member is aLast;
// anything outside 0..aLast reads as aDefault (the first member unless given).
template <class T>
T ReadPaycheckEnum(int aStored, T aLast, T aDefault = static_cast<T>(0)) {
  return aStored >= 0 && aStored <= static_cast<int>(aLast) ? static_cast<T>(aStored) : aDefault;
}

// The calculator window's settings that all of its paychecks share.
struct TPaycheckConfig {
  TFICACalcMethod FICACalcMethod = fcmPaycheckIncome;
};

}  // namespace kivu
