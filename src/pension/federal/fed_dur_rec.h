#pragma once
// Federal service time: years, months and days where every month has 30 days
// and every year 12 months. The same record also holds a calendar date mapped
// onto that scheme (February's last day and any 31st become day 30), so that
// the service between two dates is a plain part-wise difference.
#include <cstdint>
#include <string>

#include "shared/rtl/datetime.h"

namespace kivu {

struct TFedDurRec {
  std::int32_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;

  static TFedDurRec Create(std::int32_t aYear, std::uint16_t aMonth, std::uint16_t aDay);
  // Decimal years to whole years, months and (rounded) days.
  static TFedDurRec Create(double aYears);
  static TFedDurRec Zero() { return {}; }
  // The date record of a calendar date or of a year, month and day.
  static TFedDurRec FromDate(TDateTime aDate);
  static TFedDurRec FromYMD(int aYear, int aMonth, int aDay);
  // Service from the start to the end date record, both days counted.
  static TFedDurRec ServiceBetween(const TFedDurRec& aEnd, const TFedDurRec& aStart);
  static TFedDurRec ServiceBetween(TDateTime aEnd, TDateTime aStart) {
    return ServiceBetween(FromDate(aEnd), FromDate(aStart));
  }

  // Days into 0..29 and months into 0..11, carrying upwards; years never wrap.
  void Normalize();
  void SetDate(TDateTime aDate) { *this = FromDate(aDate); }
  void SetYMD(int aYear, int aMonth, int aDay) { *this = FromYMD(aYear, aMonth, aDay); }
  // The calendar date of a date record (day 30 of February is no date).
  TDateTime Date() const;

  double ToFloat() const { return year + month / 12.0 + day / 360.0; }
  // Whole years and months as decimal years, the days dropped.
  double YearsAndMonths() const { return year + month / 12.0; }
  bool IsZero() const { return year == 0 && month == 0 && day == 0; }

  // "2y 0m 0d" style with every part.
  std::string Text() const;
  explicit operator std::string() const { return Text(); }
  // Leading zero parts left out; "None" for a zero duration.
  std::string GetShortText() const;
  // Style 0: "5y 3m 2d"; style 1: "5 Years 3 Months 2 Days".
  std::string GetDescription(int aStyle) const;

  friend bool operator==(const TFedDurRec& a, const TFedDurRec& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
  }
};

TFedDurRec operator+(const TFedDurRec& aLeft, const TFedDurRec& aRight);
// Left minus right with borrowing by 30 days and 12 months.
TFedDurRec operator-(const TFedDurRec& aLeft, const TFedDurRec& aRight);
// Each part scaled by the factor, the fractions carried downwards.
TFedDurRec operator*(const TFedDurRec& aLeft, double aRight);

}  // namespace kivu
