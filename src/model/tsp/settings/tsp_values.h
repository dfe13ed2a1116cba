#pragma once
// One month or one year of TSP fund returns, in percent.
#include <memory>
#include <vector>

#include "model/model_enums.h"

namespace kivu {

struct TTSPValues {
  double FSRate = 0;
  bool FHasSRate = false;
  double FIRate = 0;
  bool FHasIRate = false;
  double FCRate = 0;
  double FFRate = 0;
  double FGRate = 0;
  int FDate = 0;  // day number
  int FYear = 0;  // the year of FDate

  double GetRate(TGFCSIFundType aFundType) const;
  // S and I have shorter histories; G, F and C always have a rate.
  bool HasRate(TGFCSIFundType aFundType) const;
};

class TTSPValuesList {
public:
  TTSPValues* Add();
  TTSPValues* Add(int aDate, double aGRate, double aFRate, double aCRate, double aSRate, double aIRate, bool aHasS,
                  bool aHasI);
  void Sort();
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TTSPValues& operator[](int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  TTSPValues& operator[](int aIndex) { return *FItems.at(static_cast<std::size_t>(aIndex)); }

private:
  std::vector<std::unique_ptr<TTSPValues>> FItems;
};

}  // namespace kivu
