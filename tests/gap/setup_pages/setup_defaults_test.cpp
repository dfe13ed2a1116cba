#include "gap/setup_pages/setup_defaults.h"

#include <QCheckBox>

#include "gap_core/input/person_page_rules.h"
#include "gap/setup_pages/gap_setup_page_fixture.h"
#include "gap/setup_pages/setup_pension.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/check_list_box.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using SetupDefaults = test::GapSetupPageTest;

bool Enter(kui::ValueEdit& aEdit, const std::string& aText) {
  aEdit.setText(QString::fromStdString(aText));
  return aEdit.PostEditValue();
}

TEST_F(SetupDefaults, ClearingTheBirthDateStoresNoDate) {
  Defaults().SetUseNullDOB(false);
  Defaults().SetDOB(EncodeDate(1970, 5, 5));
  {
    auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
    EXPECT_EQ(page.dteDOB()->Value(), EncodeDate(1970, 5, 5));
    EXPECT_TRUE(Enter(*page.dteDOB(), ""));
    page.SaveSettings();
  }
  EXPECT_TRUE(Defaults().UseNullDOB());
  EXPECT_DOUBLE_EQ(Defaults().DOB(), 0);
  const std::string text = Stored();
  CloseAll();
  Reopen(text);
  EXPECT_TRUE(Defaults().UseNullDOB());
  auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
  EXPECT_TRUE(page.dteDOB()->IsEmpty());
}

TEST_F(SetupDefaults, OffersTheUnsavedMethodsOfAnOpenCalculatorPage) {
  auto& calculator = Open<TfrmSetupPension>("TfrmSetupPension");
  kui::CheckListBox& methods = *calculator.clbxPayoutMethods();
  for (int i = 0; i < methods.count(); ++i) methods.SetChecked(i, i == rpmInterest || i == rpmPercentOfAct);
  auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
  kui::ImageComboBox& list = *page.icbPayoutMethod();
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.itemText(0).toStdString(), "Retain Principal");
  EXPECT_EQ(list.itemText(1).toStdString(), "Percent of Account");
  // The stored "Use Funds as Needed" is not offered: the lowest offered method is chosen.
  EXPECT_EQ(list.Value(), rpmInterest);
  // The saved methods still hold all eleven until the calculator page is saved.
  EXPECT_EQ(Pension().ActivePayoutMethods().Count(), 11);
  methods.SetChecked(rpmAnnuitize, true);
  page.ActivatePage();
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.Value(), rpmInterest);
}

TEST_F(SetupDefaults, TheFilingStatusesAreThoseOfTheFederalTablesDefaultYear) {
  Defaults().SetFedStatus("Single");
  {
    auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
    kui::ImageComboBox& list = *page.icbFedStatus();
    ASSERT_TRUE(list.isEnabled());
    // Publication 15-T (2026): the three filing statuses of the 2020 and later Form W-4.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(0).toStdString(), "Head of Household");
    EXPECT_EQ(list.itemText(1).toStdString(), "Single");
    EXPECT_EQ(list.itemText(2).toStdString(), "Married");
    EXPECT_EQ(list.currentText().toStdString(), "Single");
    list.setCurrentIndex(0);
    page.SaveSettings();
    EXPECT_EQ(Defaults().FedStatus(), "Head of Household");
  }
  CloseAll();
  Defaults().SetFedStatus("Widowed");  // not in the list: the first status shows
  auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
  EXPECT_EQ(page.icbFedStatus()->currentText().toStdString(), "Head of Household");
}

TEST_F(SetupDefaults, BirthDateRangesFollowTheClock) {
  ScopedFixedClock clock(EncodeDate(2027, 1, 2));
  auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
  kui::DateEdit& child = *page.dteChildDOB();
  EXPECT_TRUE(Enter(child, DateToStr(EncodeDate(2027, 1, 1))));
  EXPECT_TRUE(Enter(child, DateToStr(EncodeDate(2027, 12, 31))));
  EXPECT_FALSE(Enter(child, DateToStr(EncodeDate(2028, 1, 1))));
  EXPECT_TRUE(Enter(child, DateToStr(EncodeDate(1920, 1, 1))));
  EXPECT_FALSE(Enter(child, DateToStr(EncodeDate(1919, 12, 31))));
  kui::DateEdit& dob = *page.dteDOB();
  EXPECT_TRUE(Enter(dob, DateToStr(EncodeDate(1921, 1, 1))));
  EXPECT_FALSE(Enter(dob, DateToStr(EncodeDate(1920, 12, 31))));
  EXPECT_EQ(dob.Value(), EncodeDate(1921, 1, 1));
  EXPECT_TRUE(Enter(dob, DateToStr(EncodeDate(2010, 1, 1))));
  EXPECT_FALSE(Enter(dob, DateToStr(EncodeDate(2010, 1, 2))));
  // The Person page takes the same range.
  EXPECT_DOUBLE_EQ(PersonDOBMin(), EncodeDate(1921, 1, 1));
  EXPECT_DOUBLE_EQ(PersonDOBMax(), EncodeDate(2010, 1, 1));
  page.SaveSettings();
  EXPECT_DOUBLE_EQ(Defaults().ChildDOB(), EncodeDate(1920, 1, 1));
  EXPECT_DOUBLE_EQ(Defaults().DOB(), EncodeDate(2010, 1, 1));
}

TEST_F(SetupDefaults, TheLifeExpectancyEditorFollowsTheMethod) {
  Reopen("[Default]\nLifeExpectMethod=2\nLifeExpectValue=90\n");
  auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
  EXPECT_EQ(page.spnLifeExpectAge()->Value(), 90);
  EXPECT_TRUE(page.lciLifeExpectAge()->isVisible());
  EXPECT_FALSE(page.lciLifeExpectAddYears()->isVisible());
  EXPECT_FALSE(page.lciLifeExpectPercent()->isVisible());
  page.icbLifeExpectMethod()->SetValue(static_cast<int>(lemPercentile));
  EXPECT_FALSE(page.lciLifeExpectAge()->isVisible());
  EXPECT_TRUE(page.lciLifeExpectPercent()->isVisible());
  page.icbLifeExpectMethod()->SetValue(static_cast<int>(lemIRSTables));
  EXPECT_FALSE(page.lciLifeExpectAge()->isVisible());
  EXPECT_FALSE(page.lciLifeExpectAddYears()->isVisible());
  EXPECT_FALSE(page.lciLifeExpectPercent()->isVisible());
}

TEST_F(SetupDefaults, OutOfRangeStoredValuesShowTheDefaultsAndSavedValuesComeBack) {
  Reopen("[Default]\nRetireMonth=13\nSSStartAge=75\nGapPayoutMethod=11\n");
  {
    auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
    EXPECT_EQ(page.icbRetireMonth()->currentText().toStdString(), "June");
    EXPECT_EQ(page.spnSSStartAge()->Value(), 67);
    EXPECT_EQ(page.icbPayoutMethod()->Value(), rpmAsNeeded);
    page.icbRetireMonth()->SetValue(11);
    page.icbPayoutMethod()->SetValue(static_cast<int>(rpmOnlyRMD));
    EXPECT_TRUE(Enter(*page.spnRetireAge(), "62"));
    EXPECT_FALSE(Enter(*page.spnRetireAge(), "86"));
    EXPECT_TRUE(Enter(*page.curInflation(), "2.5"));
    page.SaveSettings();
  }
  EXPECT_EQ(Defaults().RetireMonth(), 12);
  const std::string text = Stored();
  CloseAll();
  Reopen(text);
  auto& page = Open<TfrmSetupDefaults>("TfrmSetupDefaults");
  EXPECT_EQ(page.icbRetireMonth()->currentText().toStdString(), "December");
  EXPECT_EQ(page.icbPayoutMethod()->Value(), rpmOnlyRMD);
  EXPECT_EQ(page.spnRetireAge()->Value(), 62);
  EXPECT_EQ(page.curInflation()->Value(), 2.5);
}

}  // namespace
}  // namespace kivu
