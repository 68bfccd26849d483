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

inline constexpr std::string_view kCountMessageStart = "#you must select ";
inline constexpr std::string_view kCountMessageEnd = " data set for this test!";
inline constexpr std::string_view kSizeMessage = "#data size must be equal";

inline constexpr std::string_view kHeaderRule = "---------";
inline constexpr std::string_view kUsedDataSets = "used data sets;";
inline constexpr std::string_view kResultsRule = "---------Results---------";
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
    std::string_view option;
    double level;
};
inline constexpr std::array<AlphaLevel, 3> kAlphaLevels = {
    AlphaLevel{"a=0,1", 0.1}, AlphaLevel{"a=0,05", 0.05}, AlphaLevel{"a=0,01", 0.01}};
inline constexpr std::string_view kDefaultAlpha = "a=0,05";

inline constexpr std::string_view kDescriptivesTitle = "Descriptives";

// The test list's entries.
inline constexpr std::string_view kDescriptiveStatisticsEntry = "Descriptive statistics";
inline constexpr std::string_view kKolmogorovSmirnovEntry = "Kolmogorov Smirnov Test";
inline constexpr std::string_view kZTestEntry = "Z Test";
inline constexpr std::string_view kSignTestEntry = "Sign Test";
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
inline constexpr std::string_view kATrueLabel = "A, True";
inline constexpr std::string_view kAFalseLabel = "A, False";
inline constexpr std::string_view kBTrueLabel = "B, True";
inline constexpr std::string_view kBFalseLabel = "B, False";

// The descriptive block of every test report. Result lines put one space
// after the label, so "n: " prints as 'n:  3'.
inline constexpr std::string_view kBlockNamePrefix = "# ";
inline constexpr std::string_view kBlockCount = "n: ";
inline constexpr std::string_view kBlockMissing = "  Missing: ";
inline constexpr std::string_view kBlockMean = "Mean: ";
inline constexpr std::string_view kBlockDeviation = "SD: ";
inline constexpr std::string_view kPLabel = "p:";

// The rows of the descriptive statistics report, in report order.
inline constexpr std::string_view kCountRow = "Count/n ";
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
inline constexpr std::string_view kAnovaFitRow = " Fit           dof = ";
inline constexpr std::string_view kAnovaResidualRow = " Residual   dof = ";
inline constexpr std::string_view kAnovaTotalRow = " Total        dof = ";
inline constexpr std::string_view kAnovaSumOfSquares = " SS = ";
inline constexpr std::string_view kKruskalWallisLabel = "ks:";

// Correlation tests and simple linear regression.
inline constexpr std::string_view kPearsonTitle = "Pearson R";
inline constexpr std::string_view kSpearmanTitle = "SpearmanRhoTest";
inline constexpr std::string_view kKendallTitle = "KendallTauTest";
inline constexpr std::string_view kRegressionTitle = "LinearRegression";
inline constexpr std::string_view kRegressionEquationStart = "y = ";
inline constexpr std::string_view kRegressionEquationPlus = " + ";
inline constexpr std::string_view kRegressionEquationEnd = " x";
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
inline constexpr std::string_view kStudentTTitle = "StudentTTest";
inline constexpr std::string_view kMannWhitneyTitle = "MannWhitneyTest";
inline constexpr std::string_view kPairedStudentTTitle = "PairedStudentTTest";
inline constexpr std::string_view kWilcoxonSignedRankTitle = "WilcoxonSignedRankTest";

}  // namespace workbench::texts

// Data-set and result storage.
namespace workbench::texts {

inline constexpr std::string_view kDataSetSuffix = ".txt";
inline constexpr std::string_view kCellFileSuffixes[] = {"_af.txt", "_at.txt", "_bf.txt",
                                                         "_bt.txt"};
inline constexpr std::string_view kNamesFile = "varnameskvoltest.txt";
inline constexpr std::string_view kResultFilePrefix = "results_";
inline constexpr std::string_view kResultFileSuffix = ".txt";
inline constexpr std::string_view kAgreementFile = "agreement.txt";
inline constexpr std::string_view kSheetFile = "mySheet.csv";
inline constexpr std::string_view kLinesFile = "myFile.txt";
inline constexpr std::string_view kLinesFileText = "Line1\nLine2\nLine3";
inline constexpr std::string_view kSampleSheetCell = "someData";
inline constexpr std::size_t kSampleSheetColumns = 10;
inline constexpr std::size_t kSampleSheetRows = 8;
inline constexpr std::string_view kFieldSeparator = "@";
inline constexpr std::string_view kResultCounterKey = "KEY_INT";
inline constexpr int kAgreementAccepted = 77;
inline constexpr std::string_view kSavedPrefix = "SAVED: ";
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
inline constexpr std::string_view kPearsonStart = "Pearson \xCF\x87\xC2\xB2 = ";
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
inline constexpr std::string_view kImportFailedSeparator = ": ";
inline constexpr std::string_view kCannotOpenStart = "Could not open ";
inline constexpr std::string_view kSentenceEnd = ".";
inline constexpr std::string_view kSheetEmpty = "the file is empty";
inline constexpr std::string_view kSheetNotText = "it is not a text file";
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

inline constexpr std::string_view kSavedSetsStart = "SAVED: ";
inline constexpr std::string_view kOneDataSet = "1 data set";
inline constexpr std::string_view kDataSetsSuffix = " data sets";
inline constexpr std::string_view kSavedAs = " as \"";
inline constexpr std::string_view kSavedAsEnd = "\". ";
inline constexpr std::string_view kOpenFromTheList = "The saved sets list opens them again.";
inline constexpr std::string_view kListedAfterAgreement =
    "The saved sets list shows them once you accept the agreement.";
inline constexpr std::string_view kSheetSaved =
    "SAVED: the numbers as the sheet mySheet.csv, which a spreadsheet program opens. It is in "
    "this app's own folder on this device:";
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
inline constexpr std::string_view kNotANumberIn = "' is not a number in ";
inline constexpr std::string_view kNoMedian = "' is no median to test against";
inline constexpr std::string_view kTooFewStart = "a data set has fewer than ";
inline constexpr std::string_view kTooFewEnd = " numbers";
inline constexpr std::string_view kSizesDifferStart = "the data sets differ in size (";
inline constexpr std::string_view kSizesDifferAnd = " and ";
inline constexpr std::string_view kSizesDifferEnd = ")";
inline constexpr std::string_view kTooFewGroups = "fewer than 2 groups";
inline constexpr std::string_view kInterquartileNeeds =
    "the interquartile range needs at least 2 numbers";
inline constexpr std::string_view kPopulationMeanNeeds =
    "the population-mean estimate needs at least 2 numbers";
inline constexpr std::string_view kPopulationDeviationNeeds =
    "the population estimates of spread need at least 3 numbers";
inline constexpr std::string_view kEmptyCount = "no count typed";
inline constexpr std::string_view kNotAWholeNumber = "' is not a whole number";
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

inline constexpr std::string_view kMethodTitleEnd = ": ";
inline constexpr std::string_view kMethodSentenceEnd = ". ";
inline constexpr std::string_view kMethodStandardNormal = "p from the standard normal distribution";
inline constexpr std::string_view kMethodBinomial =
    "p from the exact binomial distribution of W (mid-p); values equal to the reference median "
    "stay in n";
inline constexpr std::string_view kMethodKolmogorovExactStart =
    "p from the exact distribution of D for n = ";
inline constexpr std::string_view kMethodKolmogorovAsymptotic =
    "p from the asymptotic Kolmogorov distribution of √n·D";
inline constexpr std::string_view kMethodStudentStart = "p from Student's t distribution with ";
inline constexpr std::string_view kMethodPearsonStart =
    "p from the exact distribution of r for independent normal pairs (Student's t with ";
inline constexpr std::string_view kMethodPearsonEnd = ")";
inline constexpr std::string_view kMethodFisherStart = "p from the F distribution with ";
inline constexpr std::string_view kMethodAnd = " and ";
inline constexpr std::string_view kMethodDegreesOfFreedom = " degrees of freedom";
inline constexpr std::string_view kMethodDegreeOfFreedom = " degree of freedom";
inline constexpr std::string_view kMethodChiSquareStart =
    "p from the chi-square approximation with ";
inline constexpr std::string_view kMethodNoTieCorrection = ", without tie correction";
inline constexpr std::string_view kMethodExactStart = "p from the exact null distribution of ";
inline constexpr std::string_view kMethodExactEnd = " (mid-p), which presumes no ties";
inline constexpr std::string_view kMethodNormalApproximation =
    "p from the normal approximation, without tie or continuity correction";

inline constexpr std::string_view kMethodMannWhitneyRanks =
    "Ties ranked in turn, not averaged: a value of the second sample ranks below an equal value "
    "of the first";
inline constexpr std::string_view kMethodWilcoxonRanks =
    "Tied absolute differences ranked in turn, not averaged; zero differences kept at the lowest "
    "ranks";
inline constexpr std::string_view kMethodInTurnRanks =
    "Tied values ranked in turn in data order, not averaged";
inline constexpr std::string_view kMethodKendallPairs =
    "A pair tied in one data set only counts as discordant, a pair tied in both as concordant";

inline constexpr std::string_view kMethodNoTies = "No ties: the ranks are the textbook ones";
inline constexpr std::string_view kMethodTiesStart = "The data hold ties (";
inline constexpr std::string_view kMethodTiedOf = " of ";
inline constexpr std::string_view kMethodTiedValues = " values tied";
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
inline constexpr std::string_view kMethodNotDefined =
    "With every value tied the textbook test is not defined";

inline constexpr std::string_view kMethodChiSquareTable =
    "Pearson χ²: p from the chi-square approximation with 1 degree of freedom, without continuity "
    "correction. Fisher: p exact, from the hypergeometric distribution of the table";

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

}  // namespace workbench::texts
