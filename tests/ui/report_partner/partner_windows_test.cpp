// The upload's progress window and the login dialog on their own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/report_partner/kivu_login.h"
#include "ui/report_partner/partner_progress.h"

namespace kivu {
namespace {

TEST(PartnerUploadProgress, ShowsNAUntilAFileSizeIsSetThenThePercentSent) {
  TfrmPartnerUploadProgress window;
  EXPECT_EQ(window.windowTitle(), "Upload Progress");
  EXPECT_EQ(window.Status(), "N/A");
  EXPECT_FALSE(window.prgUploadProgress()->isVisibleTo(&window));
  EXPECT_TRUE(window.lliProgress()->isVisibleTo(&window));
  window.SetFileSize(200);
  EXPECT_EQ(window.FileSize(), 200);
  EXPECT_TRUE(window.prgUploadProgress()->isVisibleTo(&window));
  window.SetFileProgress(50);
  EXPECT_EQ(window.prgUploadProgress()->value(), 25);
  window.SetFileSize(0);
  EXPECT_EQ(window.FileSize(), 0);
  EXPECT_FALSE(window.prgUploadProgress()->isVisibleTo(&window));
  EXPECT_FALSE(window.lblUnencrypted()->isVisibleTo(&window));
  window.SetUnencrypted(true);
  EXPECT_TRUE(window.lblUnencrypted()->isVisibleTo(&window));
}

TEST(PartnerUploadProgress, CancelUploadDisablesItselfAndRaisesTheFlag) {
  TfrmPartnerUploadProgress window;
  EXPECT_FALSE(window.CancelUpload());
  window.btnCancelUpload()->click();
  EXPECT_TRUE(window.CancelUpload());
  EXPECT_FALSE(window.btnCancelUpload()->isEnabled());
}

TEST(PartnerUploadProgress, WhatTheWorkRaisesReachesTheCallerAndTheWindowGoes) {
  TfrmPartnerUploadProgress window;
  EXPECT_THROW(window.RunWhile([] { throw std::runtime_error("broken"); }), std::runtime_error);
  EXPECT_FALSE(window.isVisible());
  bool ran = false;
  window.RunWhile([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(KIVULogin, StoreLoginNameNeedsAllowStoreData) {
  TfrmKIVULogin login(nullptr, "Dorvalia Partners Website Login");
  EXPECT_EQ(login.windowTitle(), "Dorvalia Partners Website Login");
  EXPECT_EQ(login.edtPassword()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(login.chkStoreLoginName()->text(), "Store Login Name");
  login.SetStoreLoginName(true);
  EXPECT_TRUE(login.StoreLoginName());
  login.SetAllowStoreData(false);
  EXPECT_FALSE(login.StoreLoginName());
  login.show();
  EXPECT_FALSE(login.chkStoreLoginName()->isVisible());
  login.SetLoginName("pat");
  EXPECT_EQ(login.UserName(), "pat");
}

}  // namespace
}  // namespace kivu
