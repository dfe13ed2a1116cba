#pragma once
// The batch report's live pictures as the report centre asks for them: one
// drawing per participant, picture name, tag and rectangle; later requests
// in the same printing job copy the cached picture.
#include <QRect>
#include <string>

#include "calculators/batch/images/bp_picture_source.h"
#include "reports/engine/report_graphics.h"

namespace kivu {

class TKIVUReportGraphics;

// The cache's integer key of a participant: the client id and the person,
// so a spouse never gets the client's pictures.
int BPParticipantKey(int aClientID, TBPParticipantPerson aPerson);

// A left-axis label once the axis reaches 10,000: cut before its last ","
// with "K" appended ("$250,000" → "$250K"); labels without a comma stay.
std::string BPAxisLabel(const std::string& aText, double aAxisMaximum);

class TBPChartImages {
public:
  // Without a source, the one installed at start-up.
  explicit TBPChartImages(TBPPictureSource aSource = {});

  // PreparePrint and AfterPrint empty the cache.
  void Clear();
  // Fills the request's pictures for the active participant; graphics of
  // other names are left alone, and nothing happens without a participant.
  void GetGraphics(TKIVUReportGraphics& aGraphics, const TBPChartRequest& aRequest);

  // The tag a picture is cached under: the current record of its pipeline.
  static int TagOf(const std::string& aName, const TBPChartRequest& aRequest);
  const TReportImageCache& Cache() const { return FCache; }
  // How many pictures were drawn (not copied) since creation.
  int DrawCount() const { return FDrawCount; }

private:
  TBPPictureSource FSource;
  TReportImageCache FCache;
  int FDrawCount = 0;
};

}  // namespace kivu
