// The Social Security Details page offscreen: the message for a person
// whose Social Security is not calculated, the texts, values and earnings
// of a calculated estimate, and switching to a person without earnings.
#include "gap/results/pages/ss_details.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>

#include "gap_core/results/db_option_household.h"
#include "gap_core/results/ss_details_texts.h"
#include "pension/social_security_act.h"
#include "pension/ss_calc_details.h"
#include "model/social_security/ss_annual_earnings.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class SSDetailsPageTest : public ::testing::Test {
protected:
  DBOptionHousehold H;  // Ann born 1966, Bob born 1967
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmSSDetails* Page = nullptr;

  TSocialSecurityAct& SS(TClientSpouse aCS) {
    return static_cast<TRetirePerson&>(H.Calcs->Persons(aCS)).SocialSecurity();
  }
  void Calculated(TClientSpouse aCS) {
    SS(aCS).SetStartMethod(sssmRetireAge);
    SS(aCS).SetValueMethod(ssvmCalculate);
  }
  void Create() {
    Owned = TfrmSSDetails::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Page = static_cast<TfrmSSDetails*>(Owned.get());
    Page->AfterCreate();
  }
  void Show(TClientSpouse aCS) {
    Page->SetWorkingWith(aCS);
    Page->UpdateDisplay(pasDisplay);
  }
};

TEST_F(SSDetailsPageTest, ClassValues) {
  const TDBCalcFrameClass& c = TfrmSSDetails::Class();
  EXPECT_EQ(c.ClassPageName(), "Social Security Details");
  EXPECT_EQ(c.ClassDescrip(), "Social Security Details");
  EXPECT_EQ(c.ClassPageOrder(), 9002);
  EXPECT_EQ(c.ClassPageType(), gptSSDetails);
  EXPECT_EQ(c.CalcReportPageName(), "");
  EXPECT_EQ(c.ImageBaseName(cis16x16), "OVERVIEW");
  EXPECT_TRUE(c.GetShowPage(csSpouse, pasDisplay, H.Calcs.get()));
}

TEST_F(SSDetailsPageTest, APersonWhoseSocialSecurityIsNotCalculatedSeesTheMessage) {
  Create();
  struct Case {
    TSSStartMethod Start;
    TSSValueMethod Value;
  };
  for (const Case& c : {Case{sssmNone, ssvmCalculate}, Case{sssmRetireAge, ssvmSpecificValue},
                        Case{sssmRetireAge, ssvmFRAToday}}) {
    SS(csClient).SetStartMethod(c.Start);
    SS(csClient).SetValueMethod(c.Value);
    Show(csClient);
    EXPECT_FALSE(Page->DetailsAvailable());
    EXPECT_FALSE(Page->liNoCalcs()->isHidden());
    EXPECT_TRUE(Page->lgSimpleDisplay()->isHidden());
    EXPECT_FALSE(Page->Dirty());
  }
}

TEST_F(SSDetailsPageTest, ACalculatedEstimateShowsItsTextsValuesAndEarnings) {
  Calculated(csClient);
  Create();
  Show(csClient);
  ASSERT_TRUE(Page->DetailsAvailable());
  EXPECT_TRUE(Page->liNoCalcs()->isHidden());
  EXPECT_FALSE(Page->lgSimpleDisplay()->isHidden());
  const TSSCalcDetails& d = *Page->Details();
  EXPECT_TRUE(Page->liBenefit()->text().startsWith("Your estimated monthly benefit amount")) << Page->liBenefit()->text().toStdString();
  EXPECT_EQ(Page->liCOLA()->text(),
            QString::fromStdString(Format("COLA used prior to retirement: <b>%0.2f%%</b>", {d.FCOLA})));
  EXPECT_EQ(Page->liPIAValue()->text(), QString::fromStdString(Format("<b>PIA: %.0m</b>", {d.FPIAValue})));
  EXPECT_EQ(Page->liFRAHeader()->text(), QString::fromStdString("<b>" + d.FFRAShortDescrip + "</b>"));
  EXPECT_EQ(Page->liAge70Value()->text(), QString::fromStdString(d.FAge70ValueFormatted));
  const int years = d.Earnings().Count();
  ASSERT_GT(years, 0);
  ASSERT_EQ(Page->gtvWorkHistory()->rowCount(), years);
  EXPECT_EQ(Page->gtvWorkHistory()->item(0, 0)->text(), QString::number(d.Earnings().Item(0).FYear));
  EXPECT_TRUE(Page->gtvWorkHistory()->item(0, 1)->text().startsWith("$"));
  EXPECT_EQ(Page->liAIMEValue()->text(), QString::fromStdString(Format("<b>AIME: %.0m</b>", {d.FAIMEValue})));
  EXPECT_FALSE(Page->liAIMENote()->text().isEmpty());
  EXPECT_EQ(Page->gtvWorkHistory()->horizontalHeaderItem(1)->text(), "Earnings");
  EXPECT_EQ(Page->gtvWorkHistory()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(SSDetailsPageTest, AnEmptyEarningsListNeverShowsTheLastPersonsEarnings) {
  Calculated(csClient);
  Calculated(csSpouse);
  Create();
  Show(csClient);
  ASSERT_GT(Page->gtvWorkHistory()->rowCount(), 0);
  ASSERT_FALSE(Page->liAIMEValue()->text().isEmpty());
  // The spouse has an estimate of her own.
  Show(csSpouse);
  EXPECT_EQ(Page->gtvWorkHistory()->rowCount(), Page->Details()->Earnings().Count());
  EXPECT_NE(Page->gtvWorkHistory()->item(0, 0)->text(), "");
  // A list without entries empties the grid and the AIME texts.
  TSSAnnualEarnings none(nullptr);
  TSSDetailsTexts texts = SSDetailsTexts(*Page->Details());
  texts.AIMEValue = texts.AIMENote = "stale";
  Page->ShowEarnings(none, texts);
  EXPECT_EQ(Page->gtvWorkHistory()->rowCount(), 0);
  EXPECT_TRUE(Page->liAIMEValue()->text().isEmpty());
  EXPECT_TRUE(Page->liAIMENote()->text().isEmpty());
  // An unentered year (-1) shows in brackets.
  TSSAnnualEarnings some(nullptr);
  some.Add(2001, Currency(-1));
  Page->ShowEarnings(some, texts);
  ASSERT_EQ(Page->gtvWorkHistory()->rowCount(), 1);
  EXPECT_EQ(Page->gtvWorkHistory()->item(0, 1)->text(), "($1)");
}

}  // namespace
}  // namespace kivu
