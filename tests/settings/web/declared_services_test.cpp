// The declared services, their records and the event sink.
#include <gtest/gtest.h>

#include "settings/web/bin_message.h"
#include "settings/web/declared_services.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "settings/web/web_test_env.h"
#include "settings/web/wire_field_names.h"

namespace kivu {
namespace {

using testing::DecodeFakeRequest;
using testing::FakeResponse;
using testing::FieldNames;
using testing::TFakeReply;
using testing::TFakeWebServer;

// Records what a strict-order serializer is told.
class TStrictRecorder : public TROSerializer {
public:
  bool StrictOrder() const override { return true; }
  void ChangeClass(const std::string& aClassName) override { Told.push_back("<" + aClassName + ">"); }
  void Write(const std::string& aName, const std::string&, const TWireValue&) override { Told.push_back(aName); }
  TWireValue Read(const std::string&, const std::string&) override { return {}; }
  std::vector<std::string> Told;
};

TEST(DeclaredRecords, WireOrders) {
  EXPECT_EQ(FieldNames(TClassStudent().ToWire()),
            (std::vector<std::string>{"Class_ID", "Client_ID", "EMail", "Notes", "Phone", "State", "StudentName",
                                      "Student_ID", "KIVUVersion", "KIVUYears"}));
  EXPECT_EQ(FieldNames(TTrainingClass2().ToWire()),
            (std::vector<std::string>{"Brief", "ClassNo", "Created", "Prerequisite", "SortOrder", "Title",
                                      "TrainingClassID", "TrainingClassType", "Updated", "Visible"}));
  TStrictRecorder strict;
  TTrainingClass2().WriteComplex(strict);
  EXPECT_EQ(strict.Told, (std::vector<std::string>{"<TTrainingClass>", "TrainingClassID", "Created", "Updated",
                                                   "Title", "Visible", "Prerequisite", "Brief", "ClassNo",
                                                   "SortOrder", "<TTrainingClass2>", "TrainingClassType"}));
  // The identifier's wire type differs between the class records and the event.
  const auto typeOf = [](const TROComplexType& aRecord) { return aRecord.FieldValue("TrainingClassID").Kind; };
  EXPECT_EQ(typeOf(TTrainingClass()), TWireKind::wkInt64);
  EXPECT_EQ(typeOf(TTrainingClass2()), TWireKind::wkInt64);
  EXPECT_EQ(typeOf(TTrainingEvent()), TWireKind::wkInt32);
  TTrainingClass2 c;
  c.SetTrainingClassType(tctKIVUOnline);
  EXPECT_EQ(c.ToWire().Fields[7].second, WireEnum("TTrainingClassType", "tctKIVUOnline"));
}

TEST(DeclaredRecords, AssignBetweenBaseAndDerivedClass) {
  TTrainingClass base;
  base.SetTrainingClassID(1234567890123);
  base.SetTitle("Intro");
  base.SetSortOrder(3);
  TTrainingClass2 derived;
  derived.SetTrainingClassType(tctKIVUOnline);
  derived.Assign(base);
  EXPECT_EQ(derived.TrainingClassID(), 1234567890123);
  EXPECT_EQ(derived.Title(), "Intro");
  EXPECT_EQ(derived.SortOrder(), 3);
  EXPECT_EQ(derived.TrainingClassType(), tctKIVUOnline);
  derived.SetBrief("All about it");
  TTrainingClass back;
  back.Assign(derived);
  EXPECT_EQ(back.Brief(), "All about it");
  EXPECT_EQ(back.ToWire().Fields.size(), 9u);
  TTrainingEvent unrelated;
  unrelated.SetTitle("kept");
  unrelated.Assign(base);
  EXPECT_EQ(unrelated.Title(), "kept");
}

TEST(DeclaredRecords, BadRepliesGiveTheCodecError) {
  TTrainingClass2 good;
  TWireValue unknownMember = good.ToWire();
  unknownMember.Fields[7].second = WireEnum("TTrainingClassType", "tctSomethingNew");
  TWireValue wrongType = good.ToWire();
  wrongType.Fields[6].second = WireInt32(5);  // TrainingClassID is an Int64
  TWireValue wrongName = good.ToWire();
  wrongName.Fields[0].first = "Brieff";
  TWireValue caseOnly = good.ToWire();
  caseOnly.Fields[7].second = WireEnum("TTrainingClassType", "TCTKIVU");
  for (const TWireValue& bad : {unknownMember, wrongType, wrongName, caseOnly}) {
    TTrainingClass2 c;
    EXPECT_THROW(c.FromWire(bad), EROCodecError);
  }
}

TEST(DeclaredServices, DeclarationsHoldTheOperationsAsDeclared) {
  EXPECT_EQ(OperationNames("ClientSupport"),
            (std::vector<std::string>{"GetSupportNames", "SupportLogin", "SupportLogout", "UploadData", "Ping"}));
  int operations = 0, procedures = 0;
  for (const char* service : {"ClientSupport", "Marketing", "KIVUNews", "KIVUTraining", "WebAction"})
    for (const std::string& name : OperationNames(service)) {
      ++operations;
      procedures += FindOperationDecl(service, name)->IsFunction ? 0 : 1;
    }
  EXPECT_EQ(operations, 28);
  EXPECT_EQ(procedures, 17);
  EXPECT_EQ(FindOperationDecl("Marketing", "AddUpdateMarketingItem")->Outputs.at(0).Name, "ErrorMsg");
  EXPECT_EQ(FindOperationDecl("Marketing", "LogMarketingEvent")->Inputs.at(0).Name, "aVersionID");
  EXPECT_EQ(FindOperationDecl("KIVUNews", "DeleteNewsItem")->Inputs.at(1).Name, "aNewItemID");
}

class DeclaredServicesExchange : public testing::WebTestEnv {};

TEST_F(DeclaredServicesExchange, NamesAndOrdersTravelAsDeclared) {
  std::string reply;
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
  UseHttpsServer(server);
  TKIVUServerComm comm;
  const auto proxy = [&](const char* aID) {
    return ROTypeRegistry().CreateProxy(aID, comm.ROMessage(), comm.ROChannel());
  };
  const auto lastRequest = [&] { return DecodeFakeRequest(server.Requests().back()); };

  reply = FakeResponse({});
  for (const char* op : {"SupportLogout", "Ping"}) {
    EXPECT_TRUE(proxy(IClientSupport::kInterfaceID)->Call(op, {}).empty());
    const TROMessageData request = lastRequest();
    EXPECT_EQ(request.LibraryName, "KIVURegLib");
    EXPECT_EQ(request.InterfaceName, "ClientSupport");
    EXPECT_EQ(request.MessageName, op);
    EXPECT_TRUE(request.Values.empty());
    EXPECT_EQ(server.Requests().back(), TROBinMessage().Encode(request));  // nothing else in the bytes
  }
  EXPECT_TRUE(proxy(IKIVUTraining::kInterfaceID)->Call("DeleteTrainingClassPriorToToday", {WireText("X1")}).empty());
  EXPECT_EQ(lastRequest().Values.size(), 1u);

  reply = FakeResponse({{"aSessionID", WireInt32(77)}, {"aErrorMsg", WireText("")}});
  const auto logged = proxy(IWebAction::kInterfaceID)
                          ->Call("LogWebAction", {WireText("view"), WireText("a@example.invalid"), WireText("d"),
                                                  WireText(""), WireInt32(5)});
  EXPECT_EQ(logged.at(0), WireInt32(77));
  reply = FakeResponse({{"aErrorMsg", WireText("")}, {"aSessionID", WireInt32(77)}});
  EXPECT_THROW(proxy(IWebAction::kInterfaceID)
                   ->Call("LogWebAction", {WireText("v"), WireText(""), WireText(""), WireText(""), WireInt32(0)}),
               EROCodecError);

  TCustomerQuoteArray quotes;
  quotes.Add()->SetQuote("Great");
  reply = FakeResponse({{"Result", WireBoolean(true)}, {"aQuotes", quotes.ToWire()}, {"aErrorMsg", WireText("")}});
  const auto all = proxy(IWebAction::kInterfaceID)->Call("GetAllQuotes", {WireText("X1")});
  EXPECT_EQ(lastRequest().MessageName, "GetAllQuotes");
  auto received = WireOut<TCustomerQuoteArray>(all.at(1));
  EXPECT_EQ(received->Items(0)->Quote(), "Great");

  reply = FakeResponse({{"Result", WireBoolean(true)}, {"ErrorMsg", WireText("")}});
  proxy(IMarketing::kInterfaceID)->Call("DeleteMarketingItem", {WireText("12.1"), WireInt32(4)});
  EXPECT_EQ(lastRequest().Values.at(0).first, "VersionID");
  EXPECT_EQ(lastRequest().Values.at(1), (TWireField{"aID", WireInt32(4)}));
  reply = FakeResponse({{"aErrorMsg", WireText("")}});
  proxy(IKIVUNews::kInterfaceID)->Call("DeleteNewsItem", {WireText("c"), WireInt32(9)});
  EXPECT_EQ(lastRequest().Values.at(1).first, "aNewItemID");
  // An identifier input is an Integer even where the record holds an Int64.
  EXPECT_THROW(proxy(IKIVUNews::kInterfaceID)->Call("DeleteNewsItem", {WireText("c"), WireInt64(9)}), EROCodecError);
  // Registered, but no factory: only the registry makes these proxies.
  EXPECT_EQ(ROTypeRegistry().EnumNamespace("TTrainingClassType"), "KIVURegLib");
  EXPECT_TRUE(ROTypeRegistry().HasEventInvoker("AcquireClientData"));
}

class TDataTarget : public TROEventTarget, public IAcquireClientData {
public:
  explicit TDataTarget(TROEventReceiver& aReceiver, bool aRetain) : FReceiver(aReceiver), FRetain(aRetain) {}
  void DownloadData(const std::string& aCompanyName, const std::string& aClientName, TDateTime aEXEDateTime,
                    const TROBinaryBlock& aClientData) override {
    Received = {aCompanyName, aClientName, std::to_string(static_cast<int>(aEXEDateTime)), *aClientData};
    Block = aClientData;
    if (FRetain) FReceiver.RetainObject(aClientData);
  }
  std::vector<std::string> Received;
  std::weak_ptr<std::string> Block;

private:
  TROEventReceiver& FReceiver;
  bool FRetain;
};

TEST(DeclaredEventSink, InvokerChecksTheTargetAndDisposesTheBlock) {
  TROMessageData event;
  event.Values = {{"aCompanyName", WireText("Acme")},
                  {"aClientName", WireText("Doe")},
                  {"aEXEDateTime", WireDateTime(45000)},
                  {"aClientData", WireBinary("DATA")}};
  TAcquireClientData_Invoker invoker;
  TROEventReceiver receiver;
  TROEventTarget plain;
  try {
    invoker.Invoke_DownloadData(receiver, event, plain);
    FAIL();
  } catch (const EROInterfaceCastError& e) {
    EXPECT_STREQ(e.what(),
                 "Critical error in TAcquireClientData_Invoker.Invoke_DownloadData: __Target does not support "
                 "IAcquireClientData interface");
  }
  for (const bool retain : {false, true}) {
    TDataTarget target(receiver, retain);
    invoker.Invoke_DownloadData(receiver, event, target);
    EXPECT_EQ(target.Received, (std::vector<std::string>{"Acme", "Doe", "45000", "DATA"}));
    EXPECT_EQ(target.Block.expired(), !retain);
  }
  std::swap(event.Values[0], event.Values[1]);
  TDataTarget target(receiver, false);
  EXPECT_THROW(invoker.Invoke_DownloadData(receiver, event, target), EROCodecError);
}

}  // namespace
}  // namespace kivu
