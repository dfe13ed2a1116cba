#pragma once
// The records, arrays and enumerations of the services the program declares
// but never calls. Field indexes follow the declared order of the records'
// declaration rows.
#include "shared/enum_info.h"
#include "settings/web/complex_type.h"
#include "settings/web/ro_array.h"

namespace kivu {

enum TTrainingClassListType { tcltAll, tcltWindows, tcltOnline };
enum TTrainingClassType { tctKIVU, tctKIVUOnline };
enum TTrainingMeetingType { tmtOnSite, tmtLiveMeeting };
KIVU_DECLARE_ENUM_INFO(TTrainingClassListType)
KIVU_DECLARE_ENUM_INFO(TTrainingClassType)
KIVU_DECLARE_ENUM_INFO(TTrainingMeetingType)

class TNewsItem : public TROComplexType {
public:
  TNewsItem() : TROComplexType("TNewsItem") {}
  KIVU_RO_INT32(0, NewsID)
  KIVU_RO_DATETIME(1, Created)
  KIVU_RO_DATETIME(2, Updated)
  KIVU_RO_DATETIME(3, NewsDate)
  KIVU_RO_TEXT(4, Title)
  KIVU_RO_TEXT(5, Brief)
  KIVU_RO_TEXT(6, FullStory)
  KIVU_RO_BOOLEAN(7, Visible)
};

class TCustomerQuote : public TROComplexType {
public:
  TCustomerQuote() : TROComplexType("TCustomerQuote") {}
  KIVU_RO_INT32(0, QuoteID)
  KIVU_RO_BOOLEAN(1, Visible)
  KIVU_RO_DATETIME(2, Created)
  KIVU_RO_DATETIME(3, Updated)
  KIVU_RO_TEXT(4, Quote)
  KIVU_RO_TEXT(5, Person)
  KIVU_RO_INT32(6, Weight)
  KIVU_RO_TEXT(7, Company)
  KIVU_RO_TEXT(8, Source)
};

class TMarketingItem : public TROComplexType {
public:
  TMarketingItem() : TROComplexType("TMarketingItem") {}
  KIVU_RO_INT64(0, Marketing_ID)
  KIVU_RO_DATETIME(1, Created)
  KIVU_RO_DATETIME(2, Updated)
  KIVU_RO_TEXT(3, Descrip)
  KIVU_RO_TEXT(4, RedirectPath)
  KIVU_RO_BOOLEAN(5, SetCookie)
  KIVU_RO_TEXT(6, CookieValue)
  KIVU_RO_INT32(7, CookieDays)
  KIVU_RO_BOOLEAN(8, ItemActive)
};

class TTrainingClass : public TROComplexType {
public:
  TTrainingClass() : TROComplexType("TTrainingClass") {}
  KIVU_RO_INT64(0, TrainingClassID)
  KIVU_RO_DATETIME(1, Created)
  KIVU_RO_DATETIME(2, Updated)
  KIVU_RO_TEXT(3, Title)
  KIVU_RO_BOOLEAN(4, Visible)
  KIVU_RO_TEXT(5, Prerequisite)
  KIVU_RO_TEXT(6, Brief)
  KIVU_RO_TEXT(7, ClassNo)
  KIVU_RO_INT32(8, SortOrder)

protected:
  explicit TTrainingClass(const std::string& aDerivedName) : TROComplexType(aDerivedName) {}
};

class TTrainingClass2 : public TTrainingClass {
public:
  TTrainingClass2() : TTrainingClass("TTrainingClass2") {}
  KIVU_RO_ENUM(9, TTrainingClassType, TrainingClassType)
};

class TTrainingEvent : public TROComplexType {
public:
  TTrainingEvent() : TROComplexType("TTrainingEvent") {}
  KIVU_RO_INT32(0, TrainingID)
  KIVU_RO_DATETIME(1, Created)
  KIVU_RO_DATETIME(2, Updated)
  KIVU_RO_DATETIME(3, EventDate)
  KIVU_RO_TEXT(4, Location)
  KIVU_RO_DOUBLE(5, Price)
  KIVU_RO_INT32(6, MaxCount)
  KIVU_RO_BOOLEAN(7, Visible)
  KIVU_RO_ENUM(8, TTrainingMeetingType, MeetingType)
  KIVU_RO_TEXT(9, TimeZone)
  KIVU_RO_TEXT(10, Title)
  KIVU_RO_INT32(11, TrainingClassID)
  KIVU_RO_TEXT(12, Details)
  KIVU_RO_BOOLEAN(13, ShowOnWebSite)
};

class TClassStudent : public TROComplexType {
public:
  TClassStudent() : TROComplexType("TClassStudent") {}
  KIVU_RO_TEXT(0, Student_ID)
  KIVU_RO_INT32(1, Class_ID)
  KIVU_RO_TEXT(2, StudentName)
  KIVU_RO_TEXT(3, EMail)
  KIVU_RO_INT32(4, KIVUYears)
  KIVU_RO_TEXT(5, KIVUVersion)
  KIVU_RO_TEXT(6, State)
  KIVU_RO_TEXT(7, Phone)
  KIVU_RO_TEXT(8, Notes)
  KIVU_RO_INT32(9, Client_ID)
};

#define KIVU_RO_RECORD_ARRAY(aArray, aElement)                 \
  class aArray : public TROArray<aElement> {                   \
  public:                                                      \
    aArray() : TROArray(#aArray) {}                            \
  };                                                           \
  using aArray##Enumerator = TROArrayEnumerator<aElement>;

KIVU_RO_RECORD_ARRAY(TNewsItemArray, TNewsItem)
KIVU_RO_RECORD_ARRAY(TCustomerQuoteArray, TCustomerQuote)
KIVU_RO_RECORD_ARRAY(TMarketingItemArray, TMarketingItem)
KIVU_RO_RECORD_ARRAY(TTrainingClassArray, TTrainingClass)
KIVU_RO_RECORD_ARRAY(TTrainingClass2Array, TTrainingClass2)
KIVU_RO_RECORD_ARRAY(TTrainingEventArray, TTrainingEvent)
KIVU_RO_RECORD_ARRAY(TClassStudentArray, TClassStudent)

}  // namespace kivu
