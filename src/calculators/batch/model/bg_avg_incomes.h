#pragma once
// The chart points of a participant gap report: for each averaged month of
// retirement the need, the age and the income of each account kind shown
// (Social Security, the defined-benefit income, the pre-tax and Roth
// accounts), with the shortfall; and when the first shortfall comes.
namespace kivu {

class TBatchGapValues;
class TBatchGapReportLayout;
class TRetireCalcs;

void CalcAvgMonthlyIncomes(const TBatchGapReportLayout& aLayout, TRetireCalcs& aCalcs, bool aHasRoth,
                           TBatchGapValues& aValues);

}  // namespace kivu
