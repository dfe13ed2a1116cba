// Named configurations in CONFIGINFO, on a copy of a current-schema database.
#include <gtest/gtest.h>

#include <sstream>

#include "db/schema/current_schema_template.h"
#include "db/access/db_access.h"
#include "datamodules/kivu_configs_dm.h"
#include "shared/ini_file.h"

namespace kivu::test {
namespace {

// A configuration of one text value, enough to see what reaches the row.
class TNoteConfig : public TBaseKIVUConfig {
public:
  using TBaseKIVUConfig::TBaseKIVUConfig;
  void LoadSettings(TMemIniFile& aIni) override { Note = aIni.ReadString("Main", "Note", ""); }
  void SaveSettings(TMemIniFile& aIni) override { aIni.WriteString("Main", "Note", Note); }
  std::string Note;
};

class KIVUConfigsDM : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FDM = std::make_unique<TdmKIVUConfigs>(*FDB);
  }
  std::unique_ptr<TdmKIVUConfigs> FDM;
};

TEST_F(KIVUConfigsDM, ANewConfigurationTakesTheGeneratorsKeyAndKeepsItsCreationOnUpdate) {
  TBaseKIVUConfigs<TNoteConfig> list(tcitContribAnalysis);
  TNoteConfig* config = list.Add(list.NewID(), "  Default  ");
  EXPECT_EQ(config->ConfigID(), -20000);
  EXPECT_EQ(config->Name(), "Default") << "names are trimmed";
  config->Note = "first";
  FDM->SaveConfig(tcitContribAnalysis, *config);
  ASSERT_GT(config->ConfigID(), 0);
  const std::string id = std::to_string(config->ConfigID());
  EXPECT_EQ(Count("CONFIGINFO"), 1);
  EXPECT_EQ(CellText("select CONFIG_TYPE_ID from CONFIGINFO where CONFIG_ID=" + id), "1");
  const std::string created = CellText("select CREATED_DATETIME from CONFIGINFO where CONFIG_ID=" + id);
  EXPECT_NE(created, "<null>");
  EXPECT_NE(CellText("select UPDATED_DATETIME from CONFIGINFO where CONFIG_ID=" + id), "<null>");

  config->Note = "second";
  FDM->SaveConfig(tcitContribAnalysis, *config);
  EXPECT_EQ(Count("CONFIGINFO"), 1);
  EXPECT_EQ(CellText("select CREATED_DATETIME from CONFIGINFO where CONFIG_ID=" + id), created);
  EXPECT_EQ(CellText("select CONFIG_TYPE_ID from CONFIGINFO where CONFIG_ID=" + id), "1");

  TNoteConfig loaded(config->ConfigID(), "Default");
  FDM->LoadConfig(loaded);
  EXPECT_EQ(loaded.Note, "second");

  TKIVUConfigItems items(tcitContribAnalysis);
  items.Add(-1, "stale");
  FDM->LoadConfigList(items);
  ASSERT_EQ(items.Count(), 1) << "the list is emptied first";
  EXPECT_EQ(items.Items(0)->Name(), "Default");
  FDM->RenameConfig(config->ConfigID(), " Renamed ");
  FDM->LoadConfigList(items);
  EXPECT_EQ(items.Items(0)->Name(), "Renamed");
  FDM->DeleteConfig(config->ConfigID());
  FDM->DeleteConfig(999);  // no row: no error
  EXPECT_EQ(Count("CONFIGINFO"), 0);
}

TEST_F(KIVUConfigsDM, NamesAreUniqueWithinAKindWhateverTheirCase) {
  TNoteConfig gap(-10000, "Default"), contrib(-20000, "Default");
  FDM->SaveConfig(tcitBatchGap, gap);
  FDM->SaveConfig(tcitContribAnalysis, contrib);  // another kind may share the name
  EXPECT_EQ(Count("CONFIGINFO"), 2);

  // Refused before any SQL: the temporary ID stays and no row is written.
  TNoteConfig twin(-10001, "DEFAULT ");
  EXPECT_THROW(FDM->SaveConfig(tcitBatchGap, twin), EKIVUException);
  EXPECT_EQ(twin.ConfigID(), -10001);
  EXPECT_EQ(Count("CONFIGINFO"), 2);
  TNoteConfig longName(-10002, std::string(51, 'x'));
  EXPECT_THROW(FDM->SaveConfig(tcitBatchGap, longName), EKIVUException);
  EXPECT_EQ(longName.ConfigID(), -10002);
  TNoteConfig other(-10003, "Other");
  FDM->SaveConfig(tcitBatchGap, other);
  EXPECT_THROW(FDM->RenameConfig(other.ConfigID(), "default"), EKIVUException);
  EXPECT_EQ(CellText("select CONFIG_NAME from CONFIGINFO where CONFIG_ID=" + std::to_string(other.ConfigID())),
            "Other");

  // A failed insert (the constraint, past the program's own check) keeps the
  // temporary ID, so the row it never got is not named.
  FDB->ExecuteSQL("create exception E_TEST_REFUSED 'refused'", true);
  FDB->ExecuteSQL("create trigger T_TEST_REFUSE for CONFIGINFO before insert as begin "
                  "if (new.CONFIG_NAME = 'Refused') then exception E_TEST_REFUSED; end",
                  true);
  TNoteConfig refused(-10004, "Refused");
  EXPECT_ANY_THROW(FDM->SaveConfig(tcitBatchGap, refused));
  EXPECT_EQ(refused.ConfigID(), -10004);
  EXPECT_EQ(CellText("select count(*) from CONFIGINFO where CONFIG_NAME='Refused'"), "0");
}

TEST_F(KIVUConfigsDM, AnAbsentConfigurationCannotBeLoaded) {
  TNoteConfig absent(-10000, "Gone");
  absent.Note = "kept";
  try {
    FDM->LoadConfig(absent);
    FAIL() << "loaded a configuration with no row";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to load KIVU Config #-10000");
  }
  EXPECT_EQ(absent.Note, "kept");
}

TEST(KIVUConfigItems, TemporaryIDsAndLookUps) {
  TKIVUConfigItems items(tcitBatchGap);
  EXPECT_EQ(items.NewID(), -10000);
  items.Add(-10001, "Only");
  EXPECT_EQ(items.NewID(), -10000);
  items.Add(-10000, "Default");
  EXPECT_EQ(items.NewID(), -10002);
  items.Add(7, "Default");
  EXPECT_EQ(items.IndexByName("default"), 2) << "the later of two equal names";
  EXPECT_EQ(items.ByID(99), nullptr);
  EXPECT_EQ(items.ByName("none"), nullptr);
  items.DeleteByID(99);
  items.Delete(std::string("not there"));  // an absent name changes nothing
  EXPECT_EQ(items.Count(), 3);
  items.Delete(std::string("Only"));
  EXPECT_EQ(items.Count(), 2);
  TKIVUConfigItems copy(tcitContribAnalysis);
  copy.Assign(items);
  EXPECT_EQ(copy.ConfigType(), tcitBatchGap);
  EXPECT_EQ(copy.ConfigID(), 0);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(1)->ConfigID(), 7);
  TKIVUConfigItems contrib(tcitContribAnalysis);
  EXPECT_EQ(contrib.NewID(), -20000);
  contrib.Add(1, "beta");
  contrib.Add(2, "Alpha");
  contrib.SortByName();
  EXPECT_EQ(contrib.Items(0)->Name(), "Alpha");
}

}  // namespace
}  // namespace kivu::test
