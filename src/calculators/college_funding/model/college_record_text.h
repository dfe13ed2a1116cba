#pragma once
// The college funding record of a client as INI text: the general inputs in
// "Main", then one "Student<n>" section per student. Numbers are written in
// the fixed form ("." decimals), dates as whole day numbers.
#include <string>

namespace kivu {

class TCollegeFundingCalc;

// The longest record text read, and the most students.
inline constexpr std::size_t kMaxCollegeRecordBytes = 1 << 20;
inline constexpr int kMaxCollegeStudents = 100;

std::string BuildCollegeRecordText(const TCollegeFundingCalc& aCalc);
// Sets the model's inputs from the text (a missing key reads as its
// default); the students get IDs 0, 1, …, and a record without students gets
// one new student. A text longer than kMaxCollegeRecordBytes raises
// EKIVUException and changes nothing.
void LoadCollegeRecordText(TCollegeFundingCalc& aCalc, const std::string& aText);

}  // namespace kivu
