#pragma once
// Whom a report names as its adviser ("Prepared by" on the cover, the adviser
// stamp, the PDF's author): the adviser the client belongs to, else the
// profile of the adviser using the program, else the full name of the system
// account the program runs under. Without any name the reports leave the
// adviser out.
#include <string>

namespace kivu {

struct TAdviserName {
  std::string FirstName, LastName;
  bool Empty() const;
};

struct TReportAdviser {
  std::string FirstName, LastName;
  // The name is the program user's own: the profile's designations and
  // contacts go with it. Another adviser's name goes alone.
  bool OwnProfile = true;
  std::string Name() const;
};

// aClientAdviser: the names of the client's adviser when that is another
// adviser than the one logged in (empty otherwise).
TReportAdviser ChooseReportAdviser(const TAdviserName& aClientAdviser, const TAdviserName& aProfile,
                                   const std::string& aAccountFullName);

// "Ann Marie Lee" gives "Ann Marie" and "Lee"; one word is a last name.
TAdviserName SplitFullName(const std::string& aFullName);

}  // namespace kivu
