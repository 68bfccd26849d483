#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every text of the workbench that a user reads, in one place.
namespace workbench::texts {

inline constexpr std::string_view kLineBreak = "\n";

inline constexpr std::string_view kDataFolderPrefix = "here:";
inline constexpr std::string_view kRowNamePrefix = "group_";
inline constexpr std::string_view kAgreementKey = "oku";

inline constexpr std::string_view kSelectedIndicator = "+";
inline constexpr std::string_view kDeselectedIndicator = "-";

// The count goes between the two halves, and each half brings its own space: 2 gives "#you must
// select 2 data set for this test!".
inline constexpr std::string_view kCountMessageStart = "#you must select ";
inline constexpr std::string_view kCountMessageEnd = " data set for this test!";
inline constexpr std::string_view kSizeMessage = "#data size must be equal";

inline constexpr std::string_view kHeaderRule = "---------";
inline constexpr std::string_view kUsedDataSets = "used data sets;";
inline constexpr std::string_view kResultsRule = "---------Results---------";
// The leading space lets a name stand directly before it, as in "x descriptives:".
inline constexpr std::string_view kDescriptivesSuffix = " descriptives:";
inline constexpr std::string_view kUsedDataSetSeparator = "-";
inline constexpr std::string_view kTestValues = "# Test Values";

inline constexpr std::string_view kSignificantDifference = "There was a significant differences.";
inline constexpr std::string_view kNoSignificantDifference =
    "There was not a significant differences.";
inline constexpr std::string_view kSignificantRelation = "There was a significant relation.";
inline constexpr std::string_view kNoSignificantRelation = "There was not a significant relation.";
inline constexpr std::string_view kNormal = "Data set is normaly distrubuted";
inline constexpr std::string_view kNotNormal = "Data set is not normaly distrubuted";

// The significance levels the verdicts know, and the layout's options.
struct AlphaLevel {
    // Written with a decimal comma, so a parser that expects a decimal point would stop at the 0.
    // The number has to come from level, found by matching this text.
    std::string_view option;
    // The threshold that belongs to the option text, 0.05 for "a=0,05". Nothing ties the two
    // together, so they must be edited as a pair.
    double level;
};
// The size is spelled out. A fourth entry without raising the 3 does not compile, while raising it
// without adding an entry leaves one with an empty option and level 0.
inline constexpr std::array<AlphaLevel, 3> kAlphaLevels = {
    AlphaLevel{"a=0,1", 0.1}, AlphaLevel{"a=0,05", 0.05}, AlphaLevel{"a=0,01", 0.01}};
// Must match one option of kAlphaLevels character for character, here the second. The compiler
// does not check this, so renaming that option means changing this too.
inline constexpr std::string_view kDefaultAlpha = "a=0,05";

inline constexpr std::string_view kDescriptivesTitle = "Descriptives";

// The test list's entries.
inline constexpr std::string_view kDescriptiveStatisticsEntry = "Descriptive statistics";
inline constexpr std::string_view kKolmogorovSmirnovEntry = "Kolmogorov Smirnov Test";
inline constexpr std::string_view kZTestEntry = "Z Test";
inline constexpr std::string_view kSignTestEntry = "Sign Test";
// List entries and report titles are separate texts: this one has spaces, while the run reports
// under kStudentTTitle, "StudentTTest". Changing one does not change the other.
inline constexpr std::string_view kStudentTEntry = "Student T Test";
inline constexpr std::string_view kPairedStudentTEntry = "Paired Student T Test";
inline constexpr std::string_view kOneWayAnovaEntry = "One Way Anova Test";
inline constexpr std::string_view kChiSquareEntry = "Chi-Square";
inline constexpr std::string_view kMannWhitneyEntry = "Mann Whitney Test";
inline constexpr std::string_view kWilcoxonSignedRankEntry = "Wilcoxon Signed Rank Test";
inline constexpr std::string_view kKruskalWallisEntry = "Kruskal Wallis Test";
inline constexpr std::string_view kPearsonEntry = "PearsonR Test";
inline constexpr std::string_view kSpearmanEntry = "Spearman Rho Test";
inline constexpr std::string_view kKendallEntry = "KendallTau Test";
inline constexpr std::string_view kRegressionEntry = "Simple Linear Regression";

// The names of the typed values beside their fields.
inline constexpr std::string_view kPopulationMeanLabel = "Population mean";
inline constexpr std::string_view kPopulationDeviationLabel = "Population standard deviation";
inline constexpr std::string_view kReferenceMedianLabel = "Reference median";
// These four labels put True before False, whereas kCellFileSuffixes starts with "_af". Pairing
// the two lists by position would swap the cells within each row.
inline constexpr std::string_view kATrueLabel = "A, True";
inline constexpr std::string_view kAFalseLabel = "A, False";
inline constexpr std::string_view kBTrueLabel = "B, True";
inline constexpr std::string_view kBFalseLabel = "B, False";

// The descriptive block of every test report. Result lines put one space
// after the label, so "n: " prints as 'n:  3'.
inline constexpr std::string_view kBlockNamePrefix = "# ";
inline constexpr std::string_view kBlockCount = "n: ";
// The two leading spaces set this label apart from a count printed before it on the same line.
inline constexpr std::string_view kBlockMissing = "  Missing: ";
inline constexpr std::string_view kBlockMean = "Mean: ";
inline constexpr std::string_view kBlockDeviation = "SD: ";
// Has no trailing space, unlike "n: ". With the one space a result line adds, it prints with a
// single gap, as in "p: 0.03".
inline constexpr std::string_view kPLabel = "p:";

// The rows of the descriptive statistics report, in report order.
inline constexpr std::string_view kCountRow = "Count/n ";
// The trailing space belongs to the label, as in the other rows of this group, and keeps it apart
// from a figure appended directly.
inline constexpr std::string_view kMissingRow = "Missing ";
inline constexpr std::string_view kMeanRow = "Mean ";
inline constexpr std::string_view kMedianRow = "Median ";
inline constexpr std::string_view kMaximumRow = "Maximum ";
inline constexpr std::string_view kMinimumRow = "Minimum ";
inline constexpr std::string_view kStandardDeviationRow = "StandardDeviation ";
inline constexpr std::string_view kVarianceRow = "Variance ";
inline constexpr std::string_view kInterquartileRow = "InterquartileRange ";
inline constexpr std::string_view kPopulationMeanRow = "PopulationMean ";
inline constexpr std::string_view kPopulationDeviationRow = "PopulationStandardDeviation ";
inline constexpr std::string_view kCorrectedDeviationRow = "CorrectedStandardDeviation ";
inline constexpr std::string_view kPopulationVarianceRow = "PopulationVariance ";
inline constexpr std::string_view kSkewnessRow = "Skewness ";

// Several-sample comparisons. The row labels are padded so that "dof"
// lines up in the report.
inline constexpr std::string_view kOneWayAnovaTitle = "OneWayAnovaTest";
inline constexpr std::string_view kKruskalWallisTitle = "KruskalWallisTest";
inline constexpr std::string_view kAnovaStatisticLabel = " F";
inline constexpr std::string_view kAnovaPLabel = " p:";
// The padding does not give equal character counts: more characters stand before "dof" here than
// in the Residual row. Lining up therefore depends on the letter widths of a proportional font,
// and padding by character count would shift it.
inline constexpr std::string_view kAnovaFitRow = " Fit           dof = ";
inline constexpr std::string_view kAnovaResidualRow = " Residual   dof = ";
inline constexpr std::string_view kAnovaTotalRow = " Total        dof = ";
// The leading space separates this from the degrees of freedom before it, as in "dof = 2 SS =
// 14.5".
inline constexpr std::string_view kAnovaSumOfSquares = " SS = ";
inline constexpr std::string_view kKruskalWallisLabel = "ks:";

// Correlation tests and simple linear regression.
inline constexpr std::string_view kPearsonTitle = "Pearson R";
inline constexpr std::string_view kSpearmanTitle = "SpearmanRhoTest";
inline constexpr std::string_view kKendallTitle = "KendallTauTest";
inline constexpr std::string_view kRegressionTitle = "LinearRegression";
// With its two companions this frames the constant term first and the slope second: 1.5 and 2 give
// "y = 1.5 + 2 x". The plus is fixed text, so a slope of -2 written with its sign reads "y = 1.5 +
// -2 x".
inline constexpr std::string_view kRegressionEquationStart = "y = ";
inline constexpr std::string_view kRegressionEquationPlus = " + ";
inline constexpr std::string_view kRegressionEquationEnd = " x";
// The percent sign stands before the figure, so 85 reads "Fit explains %85 of the variance".
inline constexpr std::string_view kRegressionExplainsStart = "Fit explains %";
inline constexpr std::string_view kRegressionExplainsEnd = " of the variance";
inline constexpr std::string_view kRegressionRSquared = "r2 : ";
inline constexpr std::string_view kRegressionFitRow = "Fit            dof = ";
inline constexpr std::string_view kRegressionResidualRow = "Residual   dof = ";
inline constexpr std::string_view kRegressionTotalRow = "Total         dof = ";
inline constexpr std::string_view kRegressionSumOfSquares = "  SS = ";
inline constexpr std::string_view kRegressionPLabel = "p:";

// One- and two-sample test titles.
inline constexpr std::string_view kZTestTitle = "ZTest";
inline constexpr std::string_view kSignTestTitle = "SignTest";
inline constexpr std::string_view kKolmogorovSmirnovTitle = "KolmogorovSmirnovTest";
// run_two_sample hands the same title to the report, the method note and both failure paths, so
// one constant names the test in each of them.
inline constexpr std::string_view kStudentTTitle = "StudentTTest";
inline constexpr std::string_view kMannWhitneyTitle = "MannWhitneyTest";
inline constexpr std::string_view kPairedStudentTTitle = "PairedStudentTTest";
inline constexpr std::string_view kWilcoxonSignedRankTitle = "WilcoxonSignedRankTest";

}  // namespace workbench::texts

// Data-set and result storage.
namespace workbench::texts {

// A save name plus this suffix can spell another file of the folder: "agreement" would give
// agreement.txt and "results_3" would give results_3.txt. The refusals kNameOfOwnFile and
// kNameOfResultFile word those clashes.
inline constexpr std::string_view kDataSetSuffix = ".txt";
// One suffix per cell of the two-by-two table. A data set named "x_af" would get the same file
// name, x_af.txt, as a cell file of "x", which is the clash kNameEndsLikeCell words. The array
// order is _af, _at, _bf, _bt, so code that goes by index depends on it.
inline constexpr std::string_view kCellFileSuffixes[] = {"_af.txt", "_at.txt", "_bf.txt",
                                                         "_bt.txt"};
// File names outlive the program run. After a change here, a list written under the old name stays
// on disk but is no longer found under the new one.
inline constexpr std::string_view kNamesFile = "varnameskvoltest.txt";
// The result number stands between prefix and suffix, so 7 gives results_7.txt. kCounterAtEnd
// spells out the last such name in full and has to follow a change to either part.
inline constexpr std::string_view kResultFilePrefix = "results_";
inline constexpr std::string_view kResultFileSuffix = ".txt";
inline constexpr std::string_view kAgreementFile = "agreement.txt";
// kSheetSaved repeats this file name inside its sentence, so both must change together.
inline constexpr std::string_view kSheetFile = "mySheet.csv";
inline constexpr std::string_view kLinesFile = "myFile.txt";
// Three lines with two line breaks; the last line ends without one.
inline constexpr std::string_view kLinesFileText = "Line1\nLine2\nLine3";
inline constexpr std::string_view kSampleSheetCell = "someData";
inline constexpr std::size_t kSampleSheetColumns = 10;
inline constexpr std::size_t kSampleSheetRows = 8;
// A text that itself holds "@" would split on reading: "x@y" comes back as the two fields "x" and
// "y". That is why the refusals below speak of this character. Changing the separator also makes
// files written earlier unreadable as fields.
inline constexpr std::string_view kFieldSeparator = "@";
inline constexpr std::string_view kResultCounterKey = "KEY_INT";
inline constexpr int kAgreementAccepted = 77;
inline constexpr std::string_view kSavedPrefix = "SAVED: ";
// The adjacent literals are joined by the compiler with nothing in between, so the space at the
// end of each piece is what keeps the words apart.
inline constexpr std::string_view kAgreementSentence =
    "I declare that I will not use the results without testing with the help of statistical "
    "package program "
    "and I will not hold the developer in any way responsible for the results I have achieved. "
    "Application user.";

// Shown in the save confirmation label when a save or a write is refused.
inline constexpr std::string_view kNotSavedStart = "NOT SAVED: ";
inline constexpr std::string_view kNameRefusedPrefix =
    "NOT SAVED: the name cannot be a file name (";
inline constexpr std::string_view kNameRefusedSuffix = ")";
inline constexpr std::string_view kNameWithDots = "the name holds \"..\"";
inline constexpr std::string_view kWriteFailedPrefix = "NOT SAVED: could not write ";
inline constexpr std::string_view kNameWithSeparator = "the name holds \"@\" or \"#\"";
inline constexpr std::string_view kNameEndsInSpace = "the name ends in white space";
inline constexpr std::string_view kNameOfOwnFile =
    "the name is that of one of the folder's own files";
inline constexpr std::string_view kNameOfResultFile = "the name is that of a result file";
inline constexpr std::string_view kNameEndsLikeCell =
    "the name ends like a cell file (\"_af\", \"_at\", \"_bf\", \"_bt\")";
// "NOT SAVED: data set 2 (x@y) holds "@", which the saved file cannot keep"
inline constexpr std::string_view kRowTextStart = "NOT SAVED: data set ";
inline constexpr std::string_view kRowTextName = " (";
inline constexpr std::string_view kRowTextEnd = ") holds \"@\", which the saved file cannot keep";
inline constexpr std::string_view kSaveTooLarge =
    "NOT SAVED: the data sets are larger than a saved file may be (1 GiB)";
inline constexpr std::string_view kNamesTooLarge =
    "NOT SAVED: the saved-names list would grow larger than a saved file may be (16 MiB)";
inline constexpr std::string_view kNamesUnreadable =
    "NOT SAVED: the saved-names list cannot be read: ";
inline constexpr std::string_view kFolderBusy =
    "NOT SAVED: the data folder is in use by another save; try again";
inline constexpr std::string_view kFolderUnlockable =
    "NOT SAVED: the data folder cannot be made or locked";
inline constexpr std::string_view kCounterAtEnd =
    "NOT SAVED: the result numbers are used up (the last is results_2147483647.txt)";
// "NOT SAVED: the data folder /home/u/.local/share/Hypotest/Hypotest cannot be
// written (Read-only file system)"
inline constexpr std::string_view kFolderUnwritableStart = "NOT SAVED: the data folder ";
inline constexpr std::string_view kFolderUnwritableMiddle = " cannot be written (";
inline constexpr std::string_view kFolderUnwritableEnd = ")";
// "NOT SAVED: the result counter (KEY_INT) is -5; result numbers start at 1"
inline constexpr std::string_view kCounterBelowOneStart = "NOT SAVED: the result counter (KEY_INT) is ";
inline constexpr std::string_view kCounterBelowOneEnd = "; result numbers start at 1";
inline constexpr std::string_view kCounterNotKept =
    "NOT SAVED: the result counter (KEY_INT) cannot be stored";
// "NOT SAVED: the values file 'big.txt' changed while it was read; save again"
inline constexpr std::string_view kSourceChangedStart = "NOT SAVED: the values file '";
inline constexpr std::string_view kSourceChangedEnd = "' changed while it was read; save again";
// The settings file of the command-line workbench, in the same folder.
inline constexpr std::string_view kCliSettingsFile = "hypotest-cli.settings";

}  // namespace workbench::texts

// The two-by-two chi-square.
namespace workbench::texts {

inline constexpr std::string_view kFillMessage = "#you must fill all inputs for this test!";
inline constexpr std::string_view kChiSquareTitle = "2x2 Chi-Square";
inline constexpr std::string_view kTotalCountOf = "Total count of ";
inline constexpr std::string_view kTotalCounts = "Total counts: ";
inline constexpr std::string_view kNameSeparator = " : ";
inline constexpr std::string_view kRowProbabilityOf = "Estimated probability of ";
inline constexpr std::string_view kColumnProbabilityOf = "Estimated probablity of ";
inline constexpr std::string_view kRowA = "A";
inline constexpr std::string_view kRowB = "B";
inline constexpr std::string_view kColumnTrue = "True";
inline constexpr std::string_view kColumnFalse = "False";
// The escapes are UTF-8 bytes, so the text does not depend on how the compiler reads the source
// file. Four bytes show as two characters, so size() is larger than the visible length. A hex
// escape takes in every hex digit after it; the space after the last one ends it.
inline constexpr std::string_view kPearsonStart = "Pearson \xCF\x87\xC2\xB2 = ";
// Continues the line begun by kPearsonStart: a statistic of 4 reads "= 4 has P = 0.0455".
inline constexpr std::string_view kHasP = " has P = ";
inline constexpr std::string_view kFisherStart = "Fisher exact test has P = ";
inline constexpr std::string_view kLogOddsStart = "Oddsratio / log(r) = ";

}  // namespace workbench::texts

// Lines under the values fields and the typed values.
namespace workbench::texts {

inline constexpr std::string_view kOneNumber = "1 number";
inline constexpr std::string_view kNumbersSuffix = " numbers";
inline constexpr std::string_view kMissingSuffix = " missing";
inline constexpr std::string_view kNotReadStart = "not read: ";
inline constexpr std::string_view kNoteSeparator = "; ";
inline constexpr std::string_view kTokenSeparator = ", ";
inline constexpr std::string_view kMoreTokens = ", ...";
inline constexpr std::size_t kTokensShown = 5;
inline constexpr std::string_view kReadsAs = " reads as ";
inline constexpr std::string_view kListsUseAPoint = ": lists use a decimal point";
inline constexpr std::string_view kWriteDecimalsWithAPoint = "write decimals with a point (4.55)";
inline constexpr std::string_view kDeviceWritesCommas = "this device writes decimals with ','";
inline constexpr std::string_view kDeviceDecimalsWith = ": this device writes decimals with ";
inline constexpr std::string_view kNeedsANumber = "needed: a number, such as ";
inline constexpr std::string_view kNeedsACount = "needed: a whole number, such as 12";
inline constexpr std::string_view kNotANumber = " is not a number; type one such as ";
inline constexpr std::string_view kNotACount = " is not a count; type a whole number such as 12";
inline constexpr double kExampleNumber = 2.5;

}  // namespace workbench::texts

// Importing a comma-separated file.
namespace workbench::texts {

inline constexpr std::string_view kImportedStart = "Imported ";
inline constexpr std::string_view kImportedOneSet = "1 data set";
inline constexpr std::string_view kImportedSetsSuffix = " data sets";
inline constexpr std::string_view kImportedFrom = " from ";
inline constexpr std::string_view kImportFailedStart = "Could not read ";
// A block pasted from a spreadsheet: tab-separated columns, one data set each.
inline constexpr std::string_view kClipboardSource = "the clipboard";
inline constexpr std::string_view kClipboardEmpty =
    "The clipboard holds no text to paste: copy the cells in the spreadsheet first.";
inline constexpr std::string_view kImportFailedSeparator = ": ";
inline constexpr std::string_view kCannotOpenStart = "Could not open ";
inline constexpr std::string_view kSentenceEnd = ".";
inline constexpr std::string_view kSheetEmpty = "the file is empty";
inline constexpr std::string_view kSheetNotText = "it is not a text file";
// Without the closing mark, separators and line breaks after the opening one count as part of the
// quoted field, so the columns beyond it cannot be told apart.
inline constexpr std::string_view kSheetOpenQuote = "a quotation mark is never closed";
inline constexpr std::string_view kSheetNoNumbers = "no column holds a number";

}  // namespace workbench::texts

// Keeping the user's work: the screen's state while the app runs, and the
// draft of the rows for the next start.
namespace workbench::texts {

inline constexpr std::string_view kStateKey = "workbench";
// The workbench's own screen, which the guide pages' links open.
inline constexpr std::string_view kWorkbenchScreen = "workbench";
// The "@" keeps it apart from every save name's files.
inline constexpr std::string_view kDraftFile = "draft@workbench.txt";
inline constexpr std::string_view kDraftQuestion = "Restore the data sets you were working on?";
// The draft follows the rows at most this often while they change.
inline constexpr int kDraftEveryFrames = 30;

}  // namespace workbench::texts

// What saving, exporting and the saved reports tell the user.
namespace workbench::texts {

// The pieces build: SAVED: 2 data sets as "x". The saved sets list opens them again.
inline constexpr std::string_view kSavedSetsStart = "SAVED: ";
inline constexpr std::string_view kOneDataSet = "1 data set";
inline constexpr std::string_view kDataSetsSuffix = " data sets";
inline constexpr std::string_view kSavedAs = " as \"";
// Closes the quotation mark opened by kSavedAs and ends the sentence; its trailing space makes
// room for the next sentence.
inline constexpr std::string_view kSavedAsEnd = "\". ";
inline constexpr std::string_view kOpenFromTheList = "The saved sets list opens them again.";
// The alternative to kOpenFromTheList while the agreement is not yet accepted and the list does
// not show the sets.
inline constexpr std::string_view kListedAfterAgreement =
    "The saved sets list shows them once you accept the agreement.";
// Ends in a colon, so the location is to follow it.
inline constexpr std::string_view kSheetSaved =
    "SAVED: the numbers as the sheet mySheet.csv, which a spreadsheet program opens. It is in "
    "this app's own folder on this device:";
// Only the opening quotation mark; the save name comes next and kReplaceEnd closes it.
inline constexpr std::string_view kReplaceStart = "\"";
inline constexpr std::string_view kReplaceEnd = "\" is saved already. Replace those data sets?";
inline constexpr std::string_view kSavedNamesBeforeAgreement =
    "Saved sets are listed here once you accept the agreement.";
inline constexpr std::string_view kReportMissingStart = "Could not open ";
inline constexpr std::string_view kReportMissingEnd = ": it is no longer there.";

}  // namespace workbench::texts

// Beside each test of the test list: how many selected data sets it takes.
namespace workbench::texts {

inline constexpr std::string_view kNeedsOne = "needs 1 data set";
inline constexpr std::string_view kNeedsTwo = "needs 2 data sets";
inline constexpr std::string_view kNeedsTwoOrMore = "needs 2 or more data sets";
// Under the run control of a test whose needs the selection does not meet:
// "This test needs 2 data sets; 1 selected."
inline constexpr std::string_view kSelectionNeedsStart = "This test ";
inline constexpr std::string_view kSelectionNeedsMiddle = "; ";
inline constexpr std::string_view kSelectionNeedsEnd = " selected.";

}  // namespace workbench::texts

// Why a run failed, for the diagnostic log and the note under the run
// control (the command-line workbench prints it on standard error).
namespace workbench::texts {

inline constexpr std::string_view kReasonSeparator = ": ";
inline constexpr std::string_view kNothingTyped = "nothing typed";
// Begins with the closing quote, so the caller supplies the opening quote and the typed text
// before it: 'abc' is not a number in x. The other reasons that start with a quote work the same
// way.
inline constexpr std::string_view kNotANumberIn = "' is not a number in ";
inline constexpr std::string_view kNoMedian = "' is no median to test against";
// The least size goes between the halves. The two-sample tests refuse with 2, which gives "a data
// set has fewer than 2 numbers".
inline constexpr std::string_view kTooFewStart = "a data set has fewer than ";
inline constexpr std::string_view kTooFewEnd = " numbers";
// Takes both sizes, as in "the data sets differ in size (3 and 5)". The paired tests need equal
// sizes because they match values by position.
inline constexpr std::string_view kSizesDifferStart = "the data sets differ in size (";
inline constexpr std::string_view kSizesDifferAnd = " and ";
inline constexpr std::string_view kSizesDifferEnd = ")";
inline constexpr std::string_view kTooFewGroups = "fewer than 2 groups";
inline constexpr std::string_view kInterquartileNeeds =
    "the interquartile range needs at least 2 numbers";
inline constexpr std::string_view kPopulationMeanNeeds =
    "the population-mean estimate needs at least 2 numbers";
// Needs one number more than the population-mean estimate above, so with exactly 2 numbers that
// estimate can be given and these cannot.
inline constexpr std::string_view kPopulationDeviationNeeds =
    "the population estimates of spread need at least 3 numbers";
inline constexpr std::string_view kEmptyCount = "no count typed";
inline constexpr std::string_view kNotAWholeNumber = "' is not a whole number";
// The bound is the largest signed 32-bit integer, written out as text, so it must follow a change
// in the type that holds the counts.
inline constexpr std::string_view kBeyondCountRange = "' is beyond 2147483647";
inline constexpr std::string_view kNegativeCount = "' is negative";

}  // namespace workbench::texts

// The notes under the run controls, beside the reasons above: a test that
// did not run for its selection, a Z test reference of 0, and run-all.
namespace workbench::texts {

inline constexpr std::string_view kNoDataSetSelected = "no data set selected";
inline constexpr std::string_view kOneDataSetSelected = "1 data set selected";
inline constexpr std::string_view kDataSetsSelected = " data sets selected";
inline constexpr std::string_view kNeededStart = "; ";
inline constexpr std::string_view kOrMore = " or more";
inline constexpr std::string_view kNeededEnd = " needed";
inline constexpr std::string_view kZeroReference = "' reads as 0, which the Z test does not take";
inline constexpr std::string_view kNoteTestsJoin = ", ";
inline constexpr std::string_view kRunAllStopped = "; the tests after it did not run";

}  // namespace workbench::texts

// The method line beside a report: where p came from, how ties were ranked
// and, when the data hold ties, the textbook figure with mid-ranks. Never
// part of the report itself.
namespace workbench::texts {

// Follows the test's title and opens the note, as in "StudentTTest: p from Student's t
// distribution with 8 degrees of freedom".
inline constexpr std::string_view kMethodTitleEnd = ": ";
inline constexpr std::string_view kMethodSentenceEnd = ". ";
inline constexpr std::string_view kMethodStandardNormal = "p from the standard normal distribution";
// Mid-p counts only half the probability of the observed W. Values equal to the median stay in n
// here, whereas the textbook sign test drops them, so the two can give different p.
inline constexpr std::string_view kMethodBinomial =
    "p from the exact binomial distribution of W (mid-p); values equal to the reference median "
    "stay in n";
inline constexpr std::string_view kMethodKolmogorovExactStart =
    "p from the exact distribution of D for n = ";
inline constexpr std::string_view kMethodKolmogorovAsymptotic =
    "p from the asymptotic Kolmogorov distribution of √n·D";
inline constexpr std::string_view kMethodStudentStart = "p from Student's t distribution with ";
// Opens a parenthesis that kMethodPearsonEnd must close after the degrees of freedom. For n pairs
// these are n - 2, so 10 pairs read "(Student's t with 8 degrees of freedom)".
inline constexpr std::string_view kMethodPearsonStart =
    "p from the exact distribution of r for independent normal pairs (Student's t with ";
inline constexpr std::string_view kMethodPearsonEnd = ")";
// F has two counts, joined by kMethodAnd: "with 2 and 12 degrees of freedom".
inline constexpr std::string_view kMethodFisherStart = "p from the F distribution with ";
inline constexpr std::string_view kMethodAnd = " and ";
inline constexpr std::string_view kMethodDegreesOfFreedom = " degrees of freedom";
// The singular form, for a count of exactly 1.
inline constexpr std::string_view kMethodDegreeOfFreedom = " degree of freedom";
inline constexpr std::string_view kMethodChiSquareStart =
    "p from the chi-square approximation with ";
inline constexpr std::string_view kMethodNoTieCorrection = ", without tie correction";
// The statistic's name goes between this and kMethodExactEnd. With ties the exact distribution no
// longer holds, which is why the closing part says so.
inline constexpr std::string_view kMethodExactStart = "p from the exact null distribution of ";
inline constexpr std::string_view kMethodExactEnd = " (mid-p), which presumes no ties";
inline constexpr std::string_view kMethodNormalApproximation =
    "p from the normal approximation, without tie or continuity correction";

// With 5 in both samples, the second sample's 5 gets rank 1 and the first's gets rank 2, where
// mid-ranks would give both 1.5. Swapping the samples can therefore change the result when they
// share values.
inline constexpr std::string_view kMethodMannWhitneyRanks =
    "Ties ranked in turn, not averaged: a value of the second sample ranks below an equal value "
    "of the first";
// Differences 0, 2 and -2 get ranks 1, 2 and 3. The textbook way drops the zero and gives the
// other two rank 1.5 each.
inline constexpr std::string_view kMethodWilcoxonRanks =
    "Tied absolute differences ranked in turn, not averaged; zero differences kept at the lowest "
    "ranks";
// Two equal lowest values get ranks 1 and 2 by their place in the data, not 1.5 each, so
// reordering tied data can change the statistic.
inline constexpr std::string_view kMethodInTurnRanks =
    "Tied values ranked in turn in data order, not averaged";
// The points (1, 5) and (1, 7) tie in the first set only and count as discordant; τ-b would count
// that pair as neither.
inline constexpr std::string_view kMethodKendallPairs =
    "A pair tied in one data set only counts as discordant, a pair tied in both as concordant";

inline constexpr std::string_view kMethodNoTies = "No ties: the ranks are the textbook ones";
// Opens a parenthesis that kMethodTextbookStart closes: "The data hold ties (4 of 10 values tied);
// the textbook figure, mid-ranks with the tie-corrected variance: ...". The wording of the counts
// in between varies with the kind of test.
inline constexpr std::string_view kMethodTiesStart = "The data hold ties (";
inline constexpr std::string_view kMethodTiedOf = " of ";
inline constexpr std::string_view kMethodTiedValues = " values tied";
// Zero differences are counted apart from tied ones because the textbook signed-rank test treats
// them differently: zeros are dropped, ties get mid-ranks.
inline constexpr std::string_view kMethodZeroDifferences = " zero differences, ";
inline constexpr std::string_view kMethodTiedDifferences = " tied absolute differences";
inline constexpr std::string_view kMethodTiedInFirst = " tied values in the first data set, ";
inline constexpr std::string_view kMethodTiedInSecond = " in the second";
inline constexpr std::string_view kMethodTextbookStart = "); the textbook figure, ";
inline constexpr std::string_view kMethodMidRanks = "mid-ranks with the tie-corrected variance";
inline constexpr std::string_view kMethodWilcoxonTextbook =
    "zero differences dropped and mid-ranks with the tie-corrected variance";
inline constexpr std::string_view kMethodKruskalTextbook = "mid-ranks with the tie correction";
inline constexpr std::string_view kMethodSpearmanTextbook =
    "the Pearson correlation of the mid-ranks";
inline constexpr std::string_view kMethodKendallTextbook = "τ-b with the tie-corrected variance";
inline constexpr std::string_view kMethodFigureStart = ": ";
inline constexpr std::string_view kMethodFigureP = ", p ";
// When every value is equal, the tie-corrected variance is zero and the statistic would divide by
// it, so this sentence stands in place of a figure.
inline constexpr std::string_view kMethodNotDefined =
    "With every value tied the textbook test is not defined";

// The degree of freedom can be fixed text because a two-by-two table has (2 - 1) × (2 - 1) = 1
// whatever its counts.
inline constexpr std::string_view kMethodChiSquareTable =
    "Pearson χ²: p from the chi-square approximation with 1 degree of freedom, without continuity "
    "correction. Fisher: p exact, from the hypergeometric distribution of the table";

// The analyses of counts: goodness of fit, McNemar, the r × c table and
// Cochran's Q.
inline constexpr std::string_view kGoodnessOfFitEntry = "Chi-Square Goodness of Fit Test";
inline constexpr std::string_view kMcNemarEntry = "McNemar Test";
inline constexpr std::string_view kIndependenceEntry = "Chi-Square Independence Test";
inline constexpr std::string_view kCochranQEntry = "Cochran Q Test";
inline constexpr std::string_view kGoodnessOfFitTitle = "ChiSquareGoodnessOfFitTest";
inline constexpr std::string_view kMcNemarTitle = "McNemarTest";
inline constexpr std::string_view kIndependenceTitle = "ChiSquareIndependenceTest";
inline constexpr std::string_view kCochranQTitle = "CochranQTest";
inline constexpr std::string_view kNeedsOneOrTwo = "needs 1 or 2 data sets";
inline constexpr std::string_view kOneOrTwo = "1 or 2";

inline constexpr std::string_view kCountsHeading = "# Counts";
inline constexpr std::string_view kCategoryStart = "category ";
inline constexpr std::string_view kObservedStart = ": observed ";
inline constexpr std::string_view kExpectedStart = ", expected ";
inline constexpr std::string_view kRowStart = "row ";
inline constexpr std::string_view kColumnStart = ", column ";
inline constexpr std::string_view kChiSquareLabel = "chi-square:";
inline constexpr std::string_view kCountDegreesLabel = "df: ";
inline constexpr std::string_view kTotalLabel = "N: ";
inline constexpr std::string_view kExactMultinomialLabel = "exact multinomial p:";
inline constexpr std::string_view kExactTableLabel = "exact p (Fisher-Freeman-Halton):";
inline constexpr std::string_view kCramersVLabel = "Cramer's V:";
inline constexpr std::string_view kPhiLabel = "phi:";
inline constexpr std::string_view kContingencyLabel = "contingency coefficient C:";
inline constexpr std::string_view kEffectWLabel = "w:";
inline constexpr std::string_view kSmallExpectedWarning =
    "Warning: an expected count is below 5; the chi-square p is an approximation";
inline constexpr std::string_view kPairedTableHeading = "# Paired table (first by second)";
inline constexpr std::string_view kBothYes = "1 and 1: ";
inline constexpr std::string_view kFirstOnly = "1 then 0 (b): ";
inline constexpr std::string_view kSecondOnly = "0 then 1 (c): ";
inline constexpr std::string_view kBothNo = "0 and 0: ";
inline constexpr std::string_view kCorrectedLabel = "chi-square (continuity corrected):";
inline constexpr std::string_view kCorrectedPLabel = "p (continuity corrected):";
inline constexpr std::string_view kUncorrectedLabel = "chi-square (uncorrected):";
inline constexpr std::string_view kUncorrectedPLabel = "p (uncorrected):";
inline constexpr std::string_view kExactBinomialLabel = "exact binomial p:";
inline constexpr std::string_view kFirstProportion = "proportion of 1 in the first: ";
inline constexpr std::string_view kSecondProportion = "proportion of 1 in the second: ";
inline constexpr std::string_view kChangeOddsRatio = "odds ratio of the changes c / b: ";
inline constexpr std::string_view kSuccessesHeading = "# Successes (1) per data set";
inline constexpr std::string_view kOutOf = " of ";
inline constexpr std::string_view kCochranLabel = "Q:";
inline constexpr std::string_view kSubjectsLabel = "n: ";
inline constexpr std::string_view kInformativeLabel = "subjects whose values differ: ";

// The bars beside their reports.
inline constexpr std::string_view kObservedExpectedTitle = "Observed and expected counts";
inline constexpr std::string_view kTableBarsTitle = "Counts of the table, one bar per row";
inline constexpr std::string_view kPairedBarsTitle = "The paired table: second within first";
inline constexpr std::string_view kSuccessBarsTitle = "1 and 0 in each data set";
inline constexpr std::string_view kObservedSeries = "observed";
inline constexpr std::string_view kExpectedSeries = "expected";
inline constexpr std::string_view kColumnGroup = "column ";
inline constexpr std::string_view kFirstGroup = "first";
inline constexpr std::string_view kSecondGroup = "second";

// Why a run of counts stops.
inline constexpr std::string_view kNotACountStart = "the value ";
inline constexpr std::string_view kNotACountEnd = " is not a count (a whole number, 0 or more)";
inline constexpr std::string_view kNaNWord = "NaN";
inline constexpr std::string_view kInfinityWord = "Inf";
inline constexpr std::string_view kMinusInfinityWord = "-Inf";
inline constexpr std::string_view kCountNotFiniteEnd = " is not a finite number";
inline constexpr std::string_view kNotBinaryEnd = " is not 0 or 1";
inline constexpr std::string_view kInSet = " in ";
inline constexpr std::string_view kMissingInSetMiddle = " holds ";
inline constexpr std::string_view kMissingInSetEnd =
    " missing or unread value(s); counts and paired values cannot skip one";
inline constexpr std::string_view kFewerThanTwoCategories = "fewer than 2 categories";
inline constexpr std::string_view kZeroTotal = "the counts add up to 0";
inline constexpr std::string_view kSharesNotPositive =
    "an expected share is not a positive number";
inline constexpr std::string_view kLengthsDifferStart = "the data sets differ in length (";
inline constexpr std::string_view kZeroMargin = "a row or a column of the table is all zero";
inline constexpr std::string_view kNotFourCounts =
    "a single data set must hold the four counts of the paired table (1 and 1, 1 then 0, 0 then 1, 0 and 0)";
inline constexpr std::string_view kNoDiscordantPairs =
    "no pair changed (b + c = 0): the test needs at least one";
inline constexpr std::string_view kNoSubjectDiffers =
    "no subject's values differ between the data sets: Q is not defined";
inline constexpr std::string_view kMoreCellsStart = "... and ";
inline constexpr std::string_view kMoreCellsEnd = " more";
inline constexpr std::string_view kCountsTooLarge = "the counts add up beyond 2^53";

// Their method lines.
inline constexpr std::string_view kMethodExactMultinomial =
    "; exact p: every outcome no more likely than the observed one, summed over the multinomial distribution";
inline constexpr std::string_view kMethodNoExact = "; no exact p: too many outcomes to enumerate";
inline constexpr std::string_view kMethodVerdictExact =
    ". The verdict reads the exact p, as an expected count is below 5";
inline constexpr std::string_view kMethodVerdictChiSquare = ". The verdict reads the chi-square p";
inline constexpr std::string_view kMethodIndependence = "Pearson χ² without continuity correction, ";
inline constexpr std::string_view kMethodExactTable =
    "; exact p: every table with the same margins no more likely than the observed one, summed (Fisher-Freeman-Halton)";
inline constexpr std::string_view kMethodNoExactTable =
    "; no exact p: too many tables with these margins to enumerate";
inline constexpr std::string_view kMethodMcNemar =
    "p from the chi-square distribution with 1 degree of freedom, with and without continuity "
    "correction; exact p from the binomial distribution of b among the b + c discordant pairs at "
    "1/2. The verdict reads the continuity-corrected p";

}  // namespace workbench::texts

// The repeated-measures analysis of variance and Friedman's test: their list
// entries, report titles, report lines, refusals and method lines.
namespace workbench::texts {

inline constexpr std::string_view kRepeatedMeasuresAnovaEntry = "Repeated Measures Anova Test";
inline constexpr std::string_view kFriedmanEntry = "Friedman Test";
inline constexpr std::string_view kRepeatedMeasuresAnovaTitle = "RepeatedMeasuresAnovaTest";
inline constexpr std::string_view kFriedmanTitle = "FriedmanTest";

inline constexpr std::string_view kRepeatedConditionsRow = "Conditions:";
inline constexpr std::string_view kRepeatedSubjectsRow = "Subjects:";
inline constexpr std::string_view kRepeatedErrorRow = "Error:";
inline constexpr std::string_view kRepeatedSumOfSquares = " SS = ";
inline constexpr std::string_view kRepeatedDegrees = " df = ";
inline constexpr std::string_view kRepeatedMeanSquare = " MS = ";
inline constexpr std::string_view kRepeatedF = " F = ";
inline constexpr std::string_view kRepeatedP = " p = ";
inline constexpr std::string_view kPartialEtaSquaredLabel = "Partial η²:";
inline constexpr std::string_view kMauchlyLabel = "Mauchly's W:";
inline constexpr std::string_view kGreenhouseGeisserLabel = "Greenhouse-Geisser ε:";
inline constexpr std::string_view kHuynhFeldtLabel = "Huynh-Feldt ε:";
inline constexpr std::string_view kSphericityNotTestable =
    "Sphericity: not testable (fewer subjects than conditions, or no error spread)";

inline constexpr std::string_view kFriedmanDegreesLabel = "df:";
inline constexpr std::string_view kFriedmanExactLabel = "Exact p:";
inline constexpr std::string_view kFriedmanNoExact =
    "Exact p: not computed (too many subjects or conditions to enumerate)";
inline constexpr std::string_view kKendallWLabel = "Kendall's W:";
inline constexpr std::string_view kRankSumStart = "Rank sum of ";
inline constexpr std::string_view kRankSumEnd = ":";

// Why a run of either stops short.
inline constexpr std::string_view kFewerThanTwoSubjects = "fewer than 2 subjects";
inline constexpr std::string_view kMissingStart = "data set '";
inline constexpr std::string_view kMissingEnd =
    "' has missing values; each position is one subject, who needs a value under every condition";

inline constexpr std::string_view kMethodRepeatedStart = "p from the F distribution with ";
inline constexpr std::string_view kMethodRepeatedCorrections =
    "; the Greenhouse-Geisser and Huynh-Feldt p take both degrees of freedom times their ε "
    "(Huynh-Feldt in Lecoutre's form, the same as the 1976 form for one group of subjects, and "
    "taken as 1 where it exceeds 1); Mauchly's W by Box's chi-square approximation. ";
inline constexpr std::string_view kMethodVerdictUncorrected =
    "The verdict takes the uncorrected p: Mauchly's test keeps sphericity at this level";
inline constexpr std::string_view kMethodVerdictGreenhouse =
    "The verdict takes the Greenhouse-Geisser p: Mauchly's test rejects sphericity at this level";
inline constexpr std::string_view kMethodVerdictTwoConditions =
    "The verdict takes the uncorrected p: with two conditions sphericity always holds";
inline constexpr std::string_view kMethodVerdictUntestable =
    "The verdict takes the uncorrected p: sphericity could not be tested";
inline constexpr std::string_view kMethodFriedmanRanks =
    "Values ranked within each subject, ties given mid-ranks; χ²F with the tie correction, p from "
    "the chi-square approximation with ";
inline constexpr std::string_view kMethodFriedmanExact =
    ". Exact p: P(χ²F ≥ observed) over every order of each subject's ranks, ties kept; the "
    "verdict takes it";
inline constexpr std::string_view kMethodFriedmanNoExact =
    ". No exact p: its enumeration would pass the work bound; the verdict takes the chi-square p";

}  // namespace workbench::texts

// Assumption checks, Welch's tests and the comparisons of pairs of groups.
namespace workbench::texts {

inline constexpr std::string_view kNeedsOneOrMore = "needs 1 or more data sets";

inline constexpr std::string_view kShapiroWilkEntry = "Shapiro Wilk Test";
inline constexpr std::string_view kLeveneEntry = "Levene Test";
inline constexpr std::string_view kWelchTEntry = "Welch T Test";
inline constexpr std::string_view kWelchAnovaEntry = "Welch Anova Test";
inline constexpr std::string_view kTukeyHsdEntry = "Tukey HSD Test";
inline constexpr std::string_view kPairwiseWilcoxonEntry = "Pairwise Wilcoxon Test";
inline constexpr std::string_view kPairwiseSignedRankEntry = "Pairwise Signed Rank Test";
inline constexpr std::string_view kPairwisePairedTEntry = "Pairwise Paired T Test";

inline constexpr std::string_view kShapiroWilkTitle = "ShapiroWilkTest";
inline constexpr std::string_view kLeveneTitle = "LeveneTest";
inline constexpr std::string_view kWelchTTitle = "WelchTTest";
inline constexpr std::string_view kWelchAnovaTitle = "WelchAnovaTest";
inline constexpr std::string_view kTukeyHsdTitle = "TukeyHsdTest";
inline constexpr std::string_view kPairwiseWilcoxonTitle = "PairwiseWilcoxonTest";
inline constexpr std::string_view kPairwiseSignedRankTitle = "PairwiseSignedRankTest";
inline constexpr std::string_view kPairwisePairedTTitle = "PairwisePairedTTest";

// The lines of their reports. A result line puts one space after its label.
inline constexpr std::string_view kSetHeadingPrefix = "# ";
inline constexpr std::string_view kDegreesLabel = "df";
inline constexpr std::string_view kDegreesPairStart = "df ";
inline constexpr std::string_view kDegreesPairSeparator = ", ";
inline constexpr std::string_view kLeveneMeanHeading = "# Levene (deviations from the means)";
inline constexpr std::string_view kLeveneMedianHeading =
    "# Brown-Forsythe (deviations from the medians)";
inline constexpr std::string_view kMeanDifferenceLabel = "Mean difference";
inline constexpr std::string_view kIntervalStart = "Interval (";
inline constexpr std::string_view kIntervalEnd = "%): ";
inline constexpr std::string_view kPairSeparator = " - ";
inline constexpr std::string_view kDifferenceLabel = "Difference";
inline constexpr std::string_view kMeanSquareLabel = "MS within";
inline constexpr std::string_view kAdjustedPLabel = "p adj:";
inline constexpr std::string_view kHolmPLabel = "p adj (Holm):";
inline constexpr std::string_view kEqualVariances = "The variances do not differ significantly.";
inline constexpr std::string_view kUnequalVariances = "The variances differ significantly.";

// Why they refuse, after the test's title and kReasonSeparator.
inline constexpr std::string_view kShapiroWilkTooFewStart = "the test takes 3 to 5000 numbers; ";
inline constexpr std::string_view kShapiroWilkHolds = " holds ";
inline constexpr std::string_view kNotFiniteStart = "a data set holds a value that is not finite (";
inline constexpr std::string_view kNotFiniteEnd = ")";
inline constexpr std::string_view kAllEqualStart = "every value of ";
inline constexpr std::string_view kAllEqualEnd = " is the same";
inline constexpr std::string_view kEmptySet = "a data set holds no numbers";
inline constexpr std::string_view kNoSpread =
    "no spread: every group holds one value, or all values of a group are the same";
inline constexpr std::string_view kTooFewResidual =
    "too few numbers: the groups together need at least 2 more numbers than there are groups";

// Their method lines.
inline constexpr std::string_view kMethodShapiroWilk =
    "W and p by Royston's algorithm (1995); p exact for 3 numbers, Royston's normal "
    "approximation otherwise";
inline constexpr std::string_view kMethodLevene =
    "one-way analysis of variance of the absolute deviations from each group's mean (Levene) and "
    "median (Brown-Forsythe); p from the F distribution";
inline constexpr std::string_view kMethodWelchT =
    "p from Student's t distribution with the Welch-Satterthwaite degrees of freedom; each data "
    "set keeps its own variance";
inline constexpr std::string_view kMethodWelchAnova =
    "Welch's F: groups weighted by size over variance; p from the F distribution with k - 1 and "
    "Welch's degrees of freedom";
inline constexpr std::string_view kMethodTukeyHsd =
    "p adjusted for all pairs and intervals simultaneous, from the studentized range of k means "
    "with N - k degrees of freedom (Tukey-Kramer for unequal sizes)";
inline constexpr std::string_view kMethodPairwiseWilcoxon =
    "Mann-Whitney tests of each pair by the normal approximation with mid-ranks and the tie "
    "correction, no continuity correction; p adjusted by Holm's method";
inline constexpr std::string_view kMethodPairwiseSignedRank =
    "Wilcoxon signed-rank tests of each pair by the normal approximation, zero differences "
    "dropped, mid-ranks and the tie correction, no continuity correction; p adjusted by Holm's "
    "method";
inline constexpr std::string_view kMethodPairwisePairedT =
    "paired t tests of each pair, n - 1 degrees of freedom; p adjusted by Holm's method";

// The bar that offers to take back a deletion or a clearing.
inline constexpr std::string_view kDeletedRowStart = "Deleted ";
inline constexpr std::string_view kDeletedUnnamedRow = "Deleted a data set without a name";
inline constexpr std::string_view kReportCleared = "Report cleared";

}  // namespace workbench::texts

// Multiple linear and logistic regression.
namespace workbench::texts {

inline constexpr std::string_view kMultipleRegressionEntry = "Multiple Linear Regression";
inline constexpr std::string_view kLogisticRegressionEntry = "Logistic Regression";
inline constexpr std::string_view kMultipleRegressionTitle = "MultipleLinearRegression";
inline constexpr std::string_view kLogisticRegressionTitle = "LogisticRegression";

inline constexpr std::string_view kModelOutcome = "Outcome: ";
inline constexpr std::string_view kLogisticOutcomeEnd = " (1 against 0)";
inline constexpr std::string_view kModelIntercept = "Intercept";
inline constexpr std::string_view kModelLevelSign = "=";
inline constexpr std::string_view kModelEstimateSeparator = "  ";
inline constexpr std::string_view kModelT = "t: ";
inline constexpr std::string_view kModelZ = "z: ";
inline constexpr std::string_view kModelP = "  p:";
inline constexpr std::string_view kModelInterval = "% CI ";
inline constexpr std::string_view kModelOddsRatio = "Odds ratio ";
inline constexpr std::string_view kModelIntervalGap = "  ";
inline constexpr std::string_view kModelInflation = "VIF ";
// A category's generalised factor, with its columns: "GVIF 1.3086 (2 dof)".
inline constexpr std::string_view kModelGeneralisedInflation = "GVIF ";
inline constexpr std::string_view kModelDofStart = " (";
inline constexpr std::string_view kModelDofEnd = " dof)";
inline constexpr std::string_view kModelDofAnd = " and ";
inline constexpr std::string_view kModelRSquared = "R2 : ";
inline constexpr std::string_view kModelAdjustedRSquared = "Adjusted R2 : ";
inline constexpr std::string_view kModelResidualError = "Residual SE : ";
inline constexpr std::string_view kModelF = "F ";
inline constexpr std::string_view kModelLikelihoodRatioHeading =
    "Likelihood-ratio test of each predictor (the model without it):";
inline constexpr std::string_view kModelChiSquare = "  \xCF\x87\xC2\xB2 ";
inline constexpr std::string_view kModelNullDeviance = "Null deviance ";
inline constexpr std::string_view kModelResidualDeviance = "Residual deviance ";
inline constexpr std::string_view kModelAic = "AIC ";
inline constexpr std::string_view kModelLikelihoodRatio = "Likelihood-ratio \xCF\x87\xC2\xB2 ";
inline constexpr std::string_view kModelMcFadden = "McFadden R2 : ";
inline constexpr std::string_view kModelNagelkerke = "Nagelkerke R2 : ";
// "Classification at 0.5: 16 of 20 correct (80%)"
inline constexpr std::string_view kModelClassificationStart = "Classification at 0.5: ";
inline constexpr std::string_view kModelClassificationOf = " of ";
inline constexpr std::string_view kModelClassificationCorrect = " correct (";
inline constexpr std::string_view kModelClassificationEnd = "%)";
inline constexpr std::string_view kModelObservedZero = "observed 0: predicted 0 ";
inline constexpr std::string_view kModelObservedOne = "observed 1: predicted 0 ";
inline constexpr std::string_view kModelPredictedOne = ", predicted 1 ";

// Why a model is not fitted (the note under Run, the log, the command
// line's standard error).
inline constexpr std::string_view kModelNotFinite = " holds NaN or an infinity, which no model can fit";
inline constexpr std::string_view kModelOutcomeStart = "the outcome ";
inline constexpr std::string_view kModelNotBinaryMiddle = " holds ";
inline constexpr std::string_view kModelNotBinaryEnd = "; a logistic outcome holds 0 and 1 only";
inline constexpr std::string_view kModelConstantEnd =
    " holds one value only; a logistic outcome needs both 0 and 1";
inline constexpr std::string_view kModelCategoryStart = "the category ";
inline constexpr std::string_view kModelNotWholeEnd = "; its codes must be whole numbers";
inline constexpr std::string_view kModelOneLevelEnd = " holds one code only; a category needs two or more";
inline constexpr std::string_view kModelAliasedEnd =
    " is a straight-line combination of the constant and the predictors before it (its "
    "information is already in the model), so nothing is fitted; leave it out or change it";
inline constexpr std::string_view kModelCompleteAlone =
    "complete separation: ";
inline constexpr std::string_view kModelCompleteAloneEnd =
    " alone tells every 0 from every 1, so the coefficients grow without end and no fit is given";
inline constexpr std::string_view kModelCompleteTogether =
    "complete separation: the predictors together tell every 0 from every 1, so the "
    "coefficients grow without end and no fit is given";
inline constexpr std::string_view kModelQuasiStart = "quasi-complete separation: ";
inline constexpr std::string_view kModelQuasiAtLevel = " at code ";
inline constexpr std::string_view kModelQuasiLevelEnd =
    " has outcomes all alike, so its coefficient grows without end and no fit is given";
inline constexpr std::string_view kModelQuasiAloneEnd =
    " tells the 0s from the 1s but for ties at one value, so the coefficients grow without end "
    "and no fit is given";
inline constexpr std::string_view kModelQuasiTogether =
    "quasi-complete separation: the predictors together tell some outcomes exactly, so the "
    "coefficients grow without end and no fit is given";
inline constexpr std::string_view kModelNoConvergence =
    "the iterations found no maximum of the likelihood in 50 steps";

// The method lines.
inline constexpr std::string_view kMethodLeastSquares =
    "least squares by Householder QR of the centred predictors (never the normal equations), "
    "refined once on the residuals";
inline constexpr std::string_view kMethodCoefficientT =
    "p of each coefficient from Student's t distribution with ";
inline constexpr std::string_view kMethodModelF = "p of the model from the F distribution with ";
inline constexpr std::string_view kMethodTermChiSquare =
    "p of each predictor's likelihood-ratio test from the chi-square distribution with one "
    "degree of freedom for each of its columns (a category has one for each code but the lowest)";
inline constexpr std::string_view kMethodIrlsStart =
    "maximum likelihood by iteratively reweighted least squares (Householder QR in each step), "
    "stopped once the deviance changed by less than 1e-12 of itself, after ";
inline constexpr std::string_view kMethodIrlsSteps = " steps";
inline constexpr std::string_view kMethodWald =
    "p of each coefficient from the standard normal distribution (Wald z)";
inline constexpr std::string_view kMethodModelChiSquare =
    "p of the model from the chi-square distribution of the drop in deviance with ";

// The data sets exported as a workbook or as comma-separated text.
inline constexpr std::string_view kExportDefaultName = "data_sets";
inline constexpr std::string_view kWorkbookExtension = ".xlsx";
inline constexpr std::string_view kCsvExtension = ".csv";
inline constexpr std::string_view kWorkbookSheetName = "Data sets";
inline constexpr std::string_view kSetsExportedStart = "SAVED: the data sets as ";
inline constexpr std::string_view kSetsExportedEnd =
    ", which a spreadsheet program opens. It is in this app's own folder on this device:";
inline constexpr std::string_view kNoSetsToExport =
    "NOT SAVED: there are no data sets to export; add a row first.";
inline constexpr std::string_view kWorkbookColumnsStart =
    "NOT SAVED: a workbook sheet holds at most 16384 columns, one for each data set, and there "
    "are ";
inline constexpr std::string_view kWorkbookColumnsEnd = " data sets. Export them as .csv instead.";
inline constexpr std::string_view kWorkbookRowsStart = "NOT SAVED: the data set \"";
inline constexpr std::string_view kWorkbookRowsMiddle = "\" has ";
inline constexpr std::string_view kWorkbookRowsEnd =
    " values, and a workbook sheet holds at most 1048575 under the name. Export it as .csv "
    "instead.";
inline constexpr std::string_view kWorkbookNotMade = "NOT SAVED: the workbook could not be made.";
inline constexpr std::string_view kWorkbookNameStart = "NOT SAVED: the name of data set ";
inline constexpr std::string_view kWorkbookNameEnd =
    " is longer than the 32767 characters a workbook cell holds. Export it as .csv instead.";
inline constexpr std::string_view kExportOverSheet =
    "NOT SAVED: mySheet.csv is the sheet of the rows' numbers; give the export another name.";
// The import's preview: the words it writes while the screen has given it
// none of its language (ImportPreview::give_words, in this order).
inline constexpr std::array<std::string_view, 12> kImportPreviewWords = {
    "1 number",
    "{0} numbers",
    "{0} missing",
    "not read: {0}",
    "row {0}: '{1}'",
    "and {0} more",
    "Could not read {0}: {1}",
    "Could not open {0}.",
    "Tick at least one column to take.",
    "labels: {0}",
    "This sheet holds no columns.",
    "{0}; {1}",
};
inline constexpr std::string_view kValueLabelJoin = " = ";

}  // namespace workbench::texts
