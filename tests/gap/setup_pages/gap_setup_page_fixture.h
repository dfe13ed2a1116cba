#pragma once
// The gap settings pages as the settings editor makes them: registered by
// the program's own registration, created from the registry by class name,
// loaded from the adviser's settings and saved back into them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gap_core/register_gap_settings.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "gap/windows/gap_setup_forms.h"
#include "plans/container/builtin_tax_data.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/setup_form.h"

namespace kivu::test {

class GapSetupPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    RegisterGapSetupForms();
    RegisterBuiltInTaxTableData();
    FreeConfig();
    Reopen("");
  }
  void TearDown() override {
    FOpen.clear();
    FreeConfig();
  }

  // The adviser's settings read anew from the text (empty: the defaults).
  static void Reopen(const std::string& aText) {
    FreeConfig();
    if (!aText.empty()) GetConfig()->LoadFromText(aText);
    GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    GetConfig()->Get<TDefaultSetup>(TDefaultSetup::SectionName);
  }
  // What the settings hold, as the program stores them.
  static std::string Stored() { return GetConfig()->SaveToText(); }
  static TPensionConfig& Pension() { return *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG"); }
  static TDefaultSetup& Defaults() { return *GetConfig()->Get<TDefaultSetup>(TDefaultSetup::SectionName); }

  // A page of the class registered under aClassName, loaded and shown as
  // the settings editor shows it; changes it reports land in Changed.
  template <class T>
  T& Open(const std::string& aClassName) {
    const TSetupFormClass* cls = FindSetupFormClass(aClassName);
    EXPECT_NE(cls, nullptr) << aClassName;
    std::unique_ptr<TfrmSetupBase> page = cls->Create(nullptr);
    auto* typed = dynamic_cast<T*>(page.get());
    EXPECT_NE(typed, nullptr);
    page->SetSetupScreens(&FScreens);
    FScreens.push_back(page.get());
    page->OnSetupDataChanged = [this](TfrmSetupBase*, const TSetupChangedDataSet& aChanged) {
      Changed = Changed + aChanged;
    };
    page->resize(700, 900);
    page->LoadSettings();
    page->show();
    page->ActivatePage();
    FOpen.push_back(std::move(page));
    return *typed;
  }
  void CloseAll() {
    FScreens.clear();
    FOpen.clear();
  }

  TSetupChangedDataSet Changed;
  kui::ScriptedDialogs Dialogs;

private:
  TfrmSetupBaseList FScreens;
  std::vector<std::unique_ptr<TfrmSetupBase>> FOpen;
};

}  // namespace kivu::test
