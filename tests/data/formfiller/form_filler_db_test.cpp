// The client database side of the exchange, on copies of a current-schema
// database: clients of the form-filling program written in one transaction,
// clients read in full for sending, and the open client sent to a form.
#include <gtest/gtest.h>

#include <map>

#include "data/formfiller/copy_client_to_form.h"
#include "data/formfiller/form_filler_clients.h"
#include "data/formfiller/form_filler_interfaces.h"
#include "data/formfiller/type_converter.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"

namespace kivu::test {
namespace {

// A form session that keeps its fields; Execute fails when asked to.
class RecordingForm : public IFormFillerForm {
public:
  void InitializeData() override {
    if (FailInit) throw EFormFillerError("no session");
  }
  void SetHostName(const std::string& aValue) override { Host = aValue; }
  void SetAllowedForms(const std::string&) override {}
  void SetAllowSaveBacks(bool aValue) override { SaveBacks = aValue; }
  void SetField(const std::string& aName, const std::string& aValue) override { Fields[aName] = aValue; }
  void Execute() override {
    if (FailExecute) throw EFormFillerError("the forms are busy");
    Executed = true;
  }
  bool FailInit = false, FailExecute = false, Executed = false, SaveBacks = true;
  std::string Host;
  std::map<std::string, std::string> Fields;
};

TKIVUFullClient Imported(const std::string& aLast, const std::string& aFirst, bool aSpouse) {
  TKIVUFullClient c;
  c.ClientHH().Lastname = aLast;
  c.ClientHH().Firstname = aFirst;
  c.ClientHH().SSN = "123456789";
  c.ClientHH().MaritalStatus = aSpouse ? 0 : 1;
  c.PersonHH().Dob = EncodeDate(1964, 2, 29);
  c.PersonHH().Email = "a@b.c";
  c.PersonHH().GenderId = 1;
  if (aSpouse) {
    c.ClientHH().SpouseName = "Lee";
    c.ClientHH().SpouseLastname = aLast;
    TFFPerson& s = c.AddSpouse();
    s.MiddleInitial = "Q";
  }
  return c;
}

class FormFillerDB : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD) values (7, 'adviser7', 'x')", true);
  }
  std::int64_t Int(const std::string& aSQL) { return std::stoll(CellText(aSQL)); }
};

TEST_F(FormFillerDB, ClientsArriveWithTheAdviserDefaultsAndTheirSpouse) {
  const TKIVUFullClient a = Imported("Ames", "Dana", true), b = Imported("Bell", "Cy", false);
  std::vector<std::string> progress;
  const std::vector<TFFClient> added = AddFormFillerClientsToDB(*FDB, 7, {&a, &b}, [&](int k, int n) {
    progress.push_back(std::to_string(k) + "/" + std::to_string(n));
  });
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(progress, (std::vector<std::string>{"1/2", "2/2"}));
  const std::string id = std::to_string(added[0].ClientId);
  EXPECT_GT(added[0].ClientId, 0);
  EXPECT_NE(added[0].ClientId, added[1].ClientId);
  EXPECT_EQ(CellText("select Encrypted from ClientInfo where Client_Id = " + id), "F");
  EXPECT_EQ(Int("select Agent_Id from ClientInfo where Client_Id = " + id), 7);
  EXPECT_EQ(CellText("select SpouseName from ClientInfo where Client_Id = " + id), "Lee");
  EXPECT_EQ(Int("select count(*) from PersonInfo where Client_Id = " + id), 2);
  EXPECT_EQ(CellText("select Middle_Initial from PersonInfo where Person_Type_Id = 1 and Client_Id = " + id), "Q");
  EXPECT_EQ(CellText("select Email from PersonInfo where Person_Type_Id = 0 and Client_Id = " + id), "a@b.c");
  // The new person's defaults: a retirement age and a pension plan.
  EXPECT_GT(Int("select RetireAge from PersonInfo where Person_Type_Id = 0 and Client_Id = " + id), 0);
  EXPECT_NE(CellText("select PensionPlan_Id from PersonInfo where Person_Type_Id = 0 and Client_Id = " + id),
            "<null>");
  EXPECT_EQ(Int("select count(*) from PersonInfo where Client_Id = " + std::to_string(added[1].ClientId)), 1);

  // Read back in full and sent again: the record carries the new client ID.
  const TKIVUFullClient full = GetFullClient(*FDB, added[0]);
  ASSERT_NE(full.Spouse(), nullptr);
  EXPECT_EQ(full.PersonHH().Dob, EncodeDate(1964, 2, 29));
  EXPECT_NE(TTypeConverter().ConvertToXML(full).find("<CLIENT_ID>" + id + "</CLIENT_ID>"), std::string::npos);
}

TEST_F(FormFillerDB, AFailedInsertLeavesNothingOfTheRun) {
  const std::int64_t before = Count("ClientInfo");
  TKIVUFullClient good = Imported("Ames", "Dana", false);
  TKIVUFullClient bad = Imported("Bell", "Cy", false);
  bad.ClientHH().State = std::string(4000, 'X');  // longer than the column
  EXPECT_ANY_THROW(AddFormFillerClientsToDB(*FDB, 7, {&good, &bad}));
  EXPECT_EQ(Count("ClientInfo"), before);
  EXPECT_EQ(Int("select count(*) from PersonInfo where Email = 'a@b.c'"), 0);
}

TEST_F(FormFillerDB, TheClientListMatchesNamesWithoutRegardToCase) {
  const TKIVUFullClient a = Imported("McArthur", "Dana", false);
  AddFormFillerClientsToDB(*FDB, 7, {&a});
  TKIVUClientsDataSource list(LoadProgramClients(*FDB));
  EXPECT_TRUE(list.CheckName("MCARTHUR", "dana"));
  EXPECT_FALSE(list.CheckName("McArthur", "Dan"));
  const int row = list.RecordCount() - 1;
  EXPECT_EQ(list.GetValue(row, TKIVUClientsDataSource::ciSSN).AsString(), SSNDisplayText("123456789"));
  EXPECT_NE(list.GetValue(row, TKIVUClientsDataSource::ciSSN).AsString(), "123456789");
  EXPECT_FALSE(list.GetChecked(row));
  list.SetValue(row, TKIVUClientsDataSource::ciChecked, true);
  EXPECT_EQ(list.CheckedCount(), 1);
}

TEST_F(FormFillerDB, TheOpenClientGoesToAFormFieldByField) {
  const TKIVUFullClient a = Imported("Ames", "Dana", true);
  const std::int64_t id = AddFormFillerClientsToDB(*FDB, 7, {&a})[0].ClientId;
  const std::string ids = std::to_string(id);
  FDB->ExecuteSQL("update ClientInfo set Address = '12 Elm St' || ascii_char(13) || ascii_char(10) || 'Apt 4', "
                  "Marital_Status = 1 where Client_Id = " + ids, true);
  FDB->ExecuteSQL("insert into EmployerInfo (Employer_Id, Employer_Name, Address, City, State, Zipcode) values "
                  "(900, 'Harbor Schools', '1 Dock Rd' || ascii_char(10) || 'Suite 9', 'Bath', 'ME', '04530')", true);
  FDB->ExecuteSQL("insert into PaycheckInfo (Paycheck_Id, Person_Id, Employer_Id) select 900, Person_Id, 900 from "
                  "PersonInfo where Person_Type_Id = 0 and Client_Id = " + ids, true);
  TdmMaster master(*FDB);
  master.SetAgentID(7);
  master.LoadFile(id);
  RecordingForm form;
  const TCopyToFormResult result = CopyClientToFormFillers(master, form);
  ASSERT_TRUE(result.Ok) << result.Message;
  EXPECT_TRUE(form.Executed);
  EXPECT_EQ(form.Host, "Larvenne");
  EXPECT_FALSE(form.SaveBacks);
  EXPECT_EQ(form.Fields["DataPersistence"], "1");
  EXPECT_EQ(form.Fields["client_id"], ids);
  EXPECT_EQ(form.Fields["ClientSex"], "M");
  EXPECT_EQ(form.Fields["SpouseSex"], "F");
  EXPECT_EQ(form.Fields["MarStat"], "S");
  EXPECT_EQ(form.Fields["ClientAddress"], "12 Elm St");
  EXPECT_EQ(form.Fields["ClientApt"], "Apt 4");
  EXPECT_EQ(form.Fields["ClientEmployerName"], "Harbor Schools");
  EXPECT_EQ(form.Fields["ClientEmployerAddress"], "1 Dock Rd");
  EXPECT_EQ(form.Fields["ClientEmployerSuite"], "Suite 9");
  EXPECT_EQ(form.Fields["ClientEmployerZip"], "04530");
  EXPECT_EQ(form.Fields["SpouseEmployerName"], "") << "no paycheck, no employer";
  EXPECT_EQ(form.Fields["ClientSSN"], SSNDisplayText("123456789")) << "as the data sets show it";
  EXPECT_EQ(form.Fields["SpouseMi"], "Q");

  RecordingForm busy;
  busy.FailExecute = true;
  EXPECT_EQ(CopyClientToFormFillers(master, busy).Message,
            "There was an error executing Form Filler connection: the forms are busy");
  RecordingForm none;
  none.FailInit = true;
  EXPECT_EQ(CopyClientToFormFillers(master, none).Message, "Exception occurred initializing data: no session");
  EXPECT_TRUE(none.Fields.empty());
}

}  // namespace
}  // namespace kivu::test
