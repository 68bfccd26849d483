#pragma once

#include <string_view>

// The documents' own words, in English; the app hands the screen's language
// in their place (DocumentWords).
namespace documents::texts {

inline constexpr std::string_view kTitle = "Hypotest report";
inline constexpr std::string_view kDataSets = "Data sets";
inline constexpr std::string_view kDate = "Date";
inline constexpr std::string_view kReport = "Report";
inline constexpr std::string_view kMethod = "Method";
inline constexpr std::string_view kResultsLine = "Results line (APA style)";
inline constexpr std::string_view kPlots = "Plots";
inline constexpr std::string_view kNoDataSets = "none";
inline constexpr std::string_view kHistogram = "Histogram and box plot";
inline constexpr std::string_view kMeans = "Means with their 95% intervals";
inline constexpr std::string_view kScatter = "Scatter plot";
inline constexpr std::string_view kTableBars = "The four counts";
inline constexpr std::string_view kProfile = "Profile: condition means and subjects";
inline constexpr std::string_view kQuantiles = "Normal quantile plot";
inline constexpr std::string_view kResiduals = "Residuals against fitted values";
inline constexpr std::string_view kProbability = "Outcomes and fitted probability";
// The table of the rich-text copy: a report line that pairs no label with
// a value stands across both cells.
inline constexpr std::string_view kLabelHeading = "Label";
inline constexpr std::string_view kValueHeading = "Value";

// What a refused write says, the path and the reason after it.
inline constexpr std::string_view kCannotWrite = "cannot write ";
inline constexpr std::string_view kCannotMakeFolder = "cannot make the folder ";

// What the app's exports say under their controls when the screen's
// language gives no words of its own ("{0}" the files or the reason).
inline constexpr std::string_view kSaved = "Saved: {0}";
inline constexpr std::string_view kNotSaved = "Not saved: {0}";
inline constexpr std::string_view kNoPlots = "This report has no plots to save.";
inline constexpr std::string_view kCopiedAsTable = "Copied as a table";

}  // namespace documents::texts
