#pragma once
// The paycheck window's client with an employer file, as the adviser picks
// one in the page's employer box: without it the window's settings and the
// person switches stay disabled.
#include <gtest/gtest.h>

#include "calculators/paycheck/input/paycheck_data_frame.h"
#include "calculators/paycheck/window/pay_calc_window.h"
#include "db/access/db_access.h"
#include "datamodules/employer_dm.h"

namespace kivu::test {

inline void AssignTestEmployer(TfrmPayCalc& aWindow, int aEmployerID = 1) {
  if (aWindow.ActiveEmployer()) return;
  if (!GetEmployerDM().EmployerIDExists(aEmployerID))
    GetEmployerDM().DBAccess().ExecuteSQL("insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME) values (" +
                                              std::to_string(aEmployerID) + ", 'District')",
                                          true);
  aWindow.EmployerFileChanged(aEmployerID);  // the employer list now holds it
  aWindow.DataFrame().OnAssignNewEmployerFile(&aWindow.DataFrame(), csClient, aEmployerID);
  EXPECT_NE(aWindow.ActiveEmployer(), nullptr);
}

}  // namespace kivu::test
