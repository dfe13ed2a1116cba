// The Batch Processing program's contribution analysis of one group of 25
// generated clients printed to PDF at 10 reports a file, in the real main
// window through the report centre: the numbered files hold the printed
// participants in order, rows that cannot load leave only themselves out,
// and each participant's report is archived for that participant.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <set>

#include "calculators/batch/model/bp_printing_config.h"
#include "shell/main/batch_processing_session.h"

namespace kivu::test {
namespace {

class BatchFilesProgram : public BatchProcessingSession {
protected:
  TBatchClientOptions Options() const override {
    TBatchClientOptions options;
    options.ClientCount = 25;
    options.GroupCount = 1;
    options.SpousePercent = 0;  // one report per client
    return options;
  }
  // The contribution analysis of the group in client id order, 10 reports
  // a file, printed to "base.pdf" in aFolder.
  // The dialogs the print asked.
  QStringList PrintGroup(const QString& aFolder, int aExpectedCount, bool aArchive, int aMessages = 0) {
    TfrmChildBatchPaycheck* window = OpenBatch();
    if (!window) return {};
    window->lrbContribAnalysis()->click();
    window->lrbGroup()->click();
    window->SetGroupIDs(Population.GroupIds);
    window->icbSortOrder()->setCurrentIndex(window->icbSortOrder()->findData(bpsoID));
    window->PrintConfig().SetClientsPerFileMethod(bprocManyPerFile);
    window->PrintConfig().SetReportsPerFile(10);
    window->RefreshCounts();
    Pump(10);
    EXPECT_EQ(window->PaycheckCount(), aExpectedCount);
    TfrmKIVUPrint* centre = RequestPrint(*window);
    auto* archive = centre ? centre->findChild<QCheckBox*>("chkSaveToArchive") : nullptr;
    EXPECT_NE(archive, nullptr);
    if (!archive) return {};
    CheckOnly(*centre, "1521");
    archive->setChecked(aArchive);
    return PrintToPdfIn(*centre, aFolder, "base.pdf", aMessages);
  }
  // The ids of the clients whose names a file's text holds.
  std::vector<int> ParticipantsIn(const QString& aFile) const {
    const QString text = PdfText(aFile);
    std::vector<int> ids;
    for (const TGeneratedClient& client : Population.Clients)
      if (text.contains(QString::fromStdString(client.Firstname + " " + client.Lastname))) ids.push_back(client.ClientId);
    return ids;
  }
  std::int64_t ArchiveRecords(int aClientID) {
    auto c = FMaster->DBAccess().CreateCursor(nullptr, "select count(*) from ReportArchive where Client_Id=:id");
    c->ParamByName("id").SetAsInteger(aClientID);
    c->Open();
    return c->Fields(0).AsInteger();
  }
};

std::vector<int> Range(int aFirst, int aLast, std::set<int> aSkip = {}) {
  std::vector<int> ids;
  for (int i = aFirst; i <= aLast; ++i)
    if (!aSkip.count(i)) ids.push_back(i);
  return ids;
}

TEST_F(BatchFilesProgram, TwentyFiveReportsAtTenAFileMakeThreeNumberedFilesEachParticipantArchivedForItself) {
  TBPPrintingConfig* printing = GetConfig()->Get<TBPPrintingConfig>("BP_PRINTING");
  ASSERT_NE(printing, nullptr);
  printing->ArchiveParticipantReports = true;
  const QString folder = EmptyFolder("BatchFiles");
  PrintGroup(folder, 25, true);
  printing->ArchiveParticipantReports = false;
  EXPECT_EQ(PdfFiles(folder), QStringList({"base.pdf", "base_2.pdf", "base_3.pdf"}));
  EXPECT_EQ(ParticipantsIn(folder + "/base.pdf"), Range(1, 10));
  EXPECT_EQ(ParticipantsIn(folder + "/base_2.pdf"), Range(11, 20));
  EXPECT_EQ(ParticipantsIn(folder + "/base_3.pdf"), Range(21, 25));
  for (const TGeneratedClient& client : Population.Clients)
    EXPECT_EQ(ArchiveRecords(client.ClientId), 1) << client.ClientId;
}

TEST_F(BatchFilesProgram, RowsThatCannotLoadAreLeftOutAndEveryFileIsWrittenOnce) {
  // Clients 10 and 25 lose their employer file: loading skips them.
  FMaster->DBAccess().ExecuteSQL("update PaycheckInfo set Employer_Id = null where Person_Id in "
      "(select Person_Id from PersonInfo where Client_Id in (10, 25))", true);
  const QString folder = EmptyFolder("BatchFilesSkipped");
  // The run says where its log is, and the log names both.
  const QStringList shown = PrintGroup(folder, 25, false, 1);
  EXPECT_TRUE(shown.join("\n").contains("A log was generated during report generation")) << shown.join("; ").toStdString();
  EXPECT_EQ(PdfFiles(folder), QStringList({"base.pdf", "base_2.pdf", "base_3.pdf"}));
  EXPECT_EQ(ParticipantsIn(folder + "/base.pdf"), Range(1, 11, {10}));
  EXPECT_EQ(ParticipantsIn(folder + "/base_2.pdf"), Range(12, 21));
  EXPECT_EQ(ParticipantsIn(folder + "/base_3.pdf"), Range(22, 24));
  for (const TGeneratedClient& client : Population.Clients) EXPECT_EQ(ArchiveRecords(client.ClientId), 0);
  TfrmChildBatchPaycheck* window = qobject_cast<TfrmChildBatchPaycheck*>(FMaster->ActiveCalculator());
  ASSERT_NE(window, nullptr);
  const QString log = window->memReportGenLog()->toPlainText();
  for (int id : {10, 25}) {
    const TGeneratedClient& client = Population.Clients[static_cast<std::size_t>(id - 1)];
    EXPECT_TRUE(log.contains(QString::fromStdString(client.Firstname + " " + client.Lastname + " [ID: " +
                                                    std::to_string(id) + "]: Removed because an Employer File")))
        << log.toStdString();
  }
}

}  // namespace
}  // namespace kivu::test
