#pragma once

#include <cstddef>
#include <string_view>

// Every text of the effect-size calculator that a user reads, in one place.
namespace effectsize::texts {

// Result labels: each ends in "= " so that the value follows after a space.
// Some write their formula in a notation of their own (the Cochran label's
// df+1 is the factor as entered); they are shown as they stand.
inline constexpr std::string_view kOneSampleLabel = "d=t/sqrt(n)= ";
inline constexpr std::string_view kBinomialLabel = "g=|P_o-P_h|= ";
inline constexpr std::string_view kOneChiSquareLabel = "es=Ch2/(N*df)= ";
inline constexpr std::string_view kStudentLabel = "d=t*sqrt(N1+N2/N1*N2)= ";
inline constexpr std::string_view kMannWhitneyLabel = "n2=Z2/(N-1)= ";
inline constexpr std::string_view kPhiLabel = "Phi=sqrt(X2/N)= ";
inline constexpr std::string_view kChiSquareManyLabel = "w=sqrt(X2/n)= ";
inline constexpr std::string_view kPairedLabel = "d=t/sqrt(N)= ";
inline constexpr std::string_view kWilcoxonLabel = "r=Z/sqrt(N)= ";
inline constexpr std::string_view kMcNemarLabel = "g=|P_o-P_h|= ";
inline constexpr std::string_view kAnovaLabel = "n2=BGSS/TSS= ";
inline constexpr std::string_view kKruskalLabel = "n2=X2/(N-1)= ";
inline constexpr std::string_view kRepeatedAnovaLabel = "n2=Partialn2= ";
inline constexpr std::string_view kFriedmanLabel = "Kendal's W= ";
inline constexpr std::string_view kCochranLabel = "n2=(Q/(N*(df+1)))= ";
inline constexpr std::string_view kSumsOfSquaresLabel = "n2=(SSBT/(SST-SSBS))= ";

// Bands.
inline constexpr std::string_view kSmall = "small";
inline constexpr std::string_view kMedium = "medium";
inline constexpr std::string_view kLarge = "large";

// The quantity each input of a guide page's calculator reads, as its label.
inline constexpr std::string_view kT = "t";
inline constexpr std::string_view kSmallN = "n";
inline constexpr std::string_view kN = "N";
// The signed-rank test's r divides by the number of pairs.
inline constexpr std::string_view kPairs = "n (pairs)";
inline constexpr std::string_view kN1 = "N1";
inline constexpr std::string_view kN2 = "N2";
inline constexpr std::string_view kObservedProportion = "P_o";
inline constexpr std::string_view kHypothesisedProportion = "P_h";
inline constexpr std::string_view kZ = "Z";
inline constexpr std::string_view kChiSquare = "X2";
inline constexpr std::string_view kH = "H";
inline constexpr std::string_view kBetweenSquares = "BGSS";
inline constexpr std::string_view kTotalSquares = "TSS";
inline constexpr std::string_view kPartialEtaSquared = "Partial n2";
inline constexpr std::string_view kConditionSquares = "SSBT";
inline constexpr std::string_view kAllSquares = "SST";
inline constexpr std::string_view kSubjectSquares = "SSBS";
inline constexpr std::string_view kKendallW = "W";
inline constexpr std::string_view kQ = "Q";
inline constexpr std::string_view kConditionsLessOne = "k-1";
inline constexpr std::string_view kR = "r";
inline constexpr std::string_view kRho = "\xCF\x81";  // ρ

// The note under the calculate button, until the layout gives it in the
// page's language: {0} the input's quantity, {1} its text as typed, {2} a
// number written as the inputs are read.
inline constexpr std::string_view kEmptyInputWords = "{0}: nothing typed";
inline constexpr std::string_view kUnreadInputWords =
    "{0}: \xE2\x80\x9C{1}\xE2\x80\x9D is not a number; write it like {2}";
inline constexpr double kExampleNumber = 1.5;
// An input without a quantity's name is named by its field.
inline constexpr std::string_view kInputFieldStart = "girdi";
// How much of a typed text the note quotes.
inline constexpr std::size_t kTypedShown = 40;

// Diagnostic log.
inline constexpr std::string_view kNotANumberStart = "effect_size: '";
inline constexpr std::string_view kNotANumberEnd = "' is not a number";

}  // namespace effectsize::texts
