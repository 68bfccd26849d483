#include "workbench/apa_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_app.h"
#include "guide/languages.h"
#include "guide/text_table.h"
#include "platform/disk_resources.h"
#include "support/workbench_fixture.h"
#include "workbench/kod.h"

namespace {

// The lines as `hypotest-cli run … --apa` prints them after the report.
std::string apa_lines(std::vector<std::string_view> args) {
    args.insert(args.begin(), "run");
    args.push_back("--apa");
    std::ostringstream out, err;
    EXPECT_EQ(cli::run_cli(args, out, err), 0) << err.str();
    return err.str();
}

constexpr std::string_view kA = "a=5.1 4.8 6.2 5.9 5.5 6.8 5.0 6.1";
constexpr std::string_view kB = "b=4.2 4.9 5.0 3.8 4.4 5.2 4.1 4.6";

// References, with the data above as a and b in R:
//   t.test(a, b, var.equal = TRUE); effectsize::cohens_d(a, b)
//   t.test(a, b, paired = TRUE); cohens_d(a, b, paired = TRUE)
//   wilcox.test(a, b, exact = FALSE, correct = FALSE); rank_biserial(a, b)
//   cor.test(a, b)
//   v <- c(a, b, 3, 4, 5, 4, 3, 6); g <- factor(rep(1:3, c(8, 8, 6)))
//   summary(aov(v ~ g)); eta_squared(aov(v ~ g), alternative = "two.sided")
//   t2 <- matrix(c(20, 10, 8, 22), nrow = 2); chisq.test(t2, correct = FALSE)
//   phi(t2, adjust = FALSE, alternative = "two.sided"); oddsratio(t2)
//   wilcox.test(x, y, paired = TRUE, exact = FALSE, correct = FALSE) and
//   rank_biserial(x, y, paired = TRUE) with x = 5:10, y = c(5, 4, 4, 5, 6, 7)
TEST(ApaLine, StatesEachTestAsRAndEffectsizeFindIt) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view lines;
    };
    const Case cases[] = {
        {{"StudentTTest", kA, kB},
         "t(14) = 3.84, p = .002, d = 1.92, 95% CI [0.69, 3.11], significant at α = .05.\n"},
        {{"PairedStudentTTest", kA, kB},
         "t(7) = 5.04, p = .002, d_z = 1.78, 95% CI [0.61, 2.91], significant at α = .05.\n"},
        // The data hold one tie: the textbook U (R's W) and its p.
        {{"MannWhitneyTest", kA, kB},
         "U = 58.5, p = .005, r_rb = .83, 95% CI [.54, .94], significant at α = .05.\n"
         "The rank figures are the textbook ones (mid-ranks with the tie correction), as R "
         "reports them, not the report's. R gives this p with wilcox.test(…, correct = FALSE); "
         "by default it also applies a continuity correction.\n"},
        // A zero difference: dropped, as R drops it (V = 15 over five pairs).
        {{"WilcoxonSignedRankTest", "x=5 6 7 8 9 10", "y=5 4 4 5 6 7"},
         "W = 15.0, p = .034, r_rb = 1.00, 95% CI [1.00, 1.00], significant at α = .05.\n"
         "The rank figures are the textbook ones (mid-ranks with the tie correction), as R "
         "reports them, not the report's. R gives this p with wilcox.test(…, correct = FALSE); "
         "by default it also applies a continuity correction.\n"},
        {{"PearsonRTest", kA, kB},
         "r(6) = .44, p = .271, 95% CI [−.38, .87], not significant at α = .05.\n"},
        {{"OneWayAnovaTest", kA, kB, "c=3 4 5 4 3 6"},
         "F(2, 19) = 7.29, p = .004, η² = .43, 95% CI [.07, .65], significant at α = .05.\n"
         "The intervals are two-sided 95% intervals (R's effectsize package gives one-sided "
         "ones for η², φ and V by default).\n"},
        {{"Ki_kare", "--set", "at=20", "--set", "af=8", "--set", "bt=10", "--set", "bf=22"},
         "χ²(1, N = 60) = 9.64, p = .002, φ = .40, 95% CI [.15, .65], OR = 5.50, 95% CI "
         "[1.81, 16.68], significant at α = .05.\n"
         "The intervals are two-sided 95% intervals (R's effectsize package gives one-sided "
         "ones for η², φ and V by default).\n"},
        // The analyses of counts and of repeated measures, in R:
        //   effectsize::cohens_w(c(35, 28, 22, 35), alternative = "two.sided")
        //   cramers_v(matrix(c(35, 18, 25, 15, 32, 25), 3), adjust = FALSE,
        //             alternative = "two.sided")
        //   mcnemar.test(matrix(c(20, 15, 5, 10), 2)); the odds ratio b / c with
        //   exp(log(5/15) + c(-1, 1) * qnorm(.975) * sqrt(1/5 + 1/15))
        //   summary(aov(y ~ c + Error(s/c))) and F_to_eta2(57.05, 2, 8,
        //   alternative = "two.sided") for the three conditions below;
        //   eta_squared(aov_ez("s", "y", d, within = "c"), generalized = TRUE,
        //   alternative = "two.sided") for η²G
        {{"ChiSquareGoodnessOfFitTest", "menus=35 28 22 35"},
         "χ²(3, N = 120) = 3.93, p = .269, w = 0.18, 95% CI [0.00, 0.33], not significant at "
         "α = .05.\n"
         "The intervals are two-sided 95% intervals (R's effectsize package gives one-sided "
         "ones for η², φ and V by default).\n"},
        {{"ChiSquareIndependenceTest", "science=35 15", "arts=18 32", "business=25 25"},
         "χ²(2, N = 150) = 11.70, p = .003, V = .28, 95% CI [.10, .43], significant at α = .05.\n"
         "The intervals are two-sided 95% intervals (R's effectsize package gives one-sided "
         "ones for η², φ and V by default).\n"},
        {{"McNemarTest", "table=20 5 15 10"},
         "χ²(1, N = 50) = 4.05, p = .044, OR = 0.33, 95% CI [0.12, 0.92], significant at α = "
         ".05.\n"},
        {{"RepeatedMeasuresAnovaTest", "a=5 6 7 8 6", "b=7 8 8 9 9", "c=9 9 10 12 11"},
         "F(2, 8) = 57.05, p < .001, ηp² = .93, 95% CI [.76, .97], η²G = .71, 95% CI [.15, .87], "
         "significant at α = .05.\n"
         "The intervals are two-sided 95% intervals (R's effectsize package gives one-sided "
         "ones for η², φ and V by default).\n"},
        // The verdict follows the chosen level.
        {{"PearsonRTest", kA, kB, "--alpha", "a=0,1"},
         "r(6) = .44, p = .271, 95% CI [−.38, .87], not significant at α = .10.\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(apa_lines(c.args), c.lines) << c.args.front();
}

constexpr std::string_view kC = "c=3 4 5 4 3 6 2.5 3.3";
constexpr std::string_view kNoncentralNote =
    "The intervals are two-sided 95% intervals (R's effectsize package gives one-sided ones for "
    "η², φ and V by default).\n";
constexpr std::string_view kRankPNote =
    "The p is the one R gives by default for these data, not the report's.\n";

// The analyses added beside the fifteen. References in R, with a, b and k
// the data above (kA, kB, kC), g <- factor(rep(1:3, each = 8)), v <- c(a, b, k):
TEST(ApaLine, StatesTheLaterAnalysesAsRFindsThem) {
    struct Case {
        std::vector<std::string_view> args;
        std::string lines;
    };
    const std::string y = "y=3 5 4 7 8 9 8 11 12 10", x1 = "x1=1 2 3 4 5 6 7 8 9 10",
                      x2 = "x2=2 1 3 2 5 4 6 5 7 9";
    const Case cases[] = {
        // summary(lm(y ~ x1 + x2)); F_to_eta2(43.37, 2, 7, alternative = "two.sided")
        {{"MultipleLinearRegression", y, x1, x2},
         "F(2, 7) = 43.37, p < .001, R² = .93, 95% CI [.70, .97], R²adj = .90, significant at α = "
         ".05.\n" +
             std::string(kNoncentralNote)},
        // summary(lm(y ~ x1)); F_to_eta2(50.22, 1, 8, alternative = "two.sided")
        {{"LinearRegression", x1, y},
         "F(1, 8) = 50.22, p < .001, R² = .86, 95% CI [.55, .94], significant at α = .05.\n" +
             std::string(kNoncentralNote)},
        // m <- glm(pass ~ hours, family = binomial); m$null.deviance - m$deviance;
        // performance::r2_nagelkerke(m)
        {{"LogisticRegression", "pass=0 0 1 0 1 1 0 1 1 1", "hours=1 2 3 4 5 6 7 8 9 10"},
         "χ²(1, N = 10) = 3.66, p = .056, Nagelkerke R² = .41, not significant at α = .05.\n"},
        // shapiro.test(a); shapiro.test(b)
        {{"ShapiroWilkTest", kA, kB},
         "a: W = .95, p = .734, not significant at α = .05. b: W = .97, p = .881, not significant "
         "at α = .05.\n"},
        // car::leveneTest(v ~ g, center = mean); leveneTest(v ~ g, center = median)
        {{"LeveneTest", kA, kB, kC},
         "Levene F(2, 21) = 2.60, p = .098, not significant at α = .05. Brown–Forsythe F(2, 21) = "
         "2.41, p = .115, not significant at α = .05.\n"},
        // t.test(a, b); effectsize::cohens_d(a, b, pooled_sd = FALSE), and the
        // same with b's first six values
        {{"WelchTTest", kA, kB},
         "t(12.55) = 3.84, p = .002, d = 1.92, 95% CI [0.67, 3.13], significant at α = .05.\n"},
        {{"WelchTTest", kA, "b=4.2 4.9 5.0 3.8 4.4 5.2"},
         "t(11.96) = 3.32, p = .006, d = 1.76, 95% CI [0.48, 2.99], significant at α = .05.\n"},
        // w <- oneway.test(v ~ g); F_to_eta2(w$statistic, w$parameter[1],
        // w$parameter[2], alternative = "two.sided")
        {{"WelchAnovaTest", kA, kB, kC},
         "F(2, 12.80) = 9.80, p = .003, η² = .61, 95% CI [.16, .79], significant at α = .05.\n" +
             std::string(kNoncentralNote)},
        // TukeyHSD(aov(v ~ g)): the 95% intervals whatever the level
        {{"TukeyHsdTest", kA, kB, kC, "--alpha", "a=0,1"},
         "b–a: M_diff = −1.15, 95% CI [−2.20, −0.10], p_adj = .030, significant at α = .10. c–a: "
         "M_diff = −1.82, 95% CI [−2.87, −0.78], p_adj = .001, significant at α = .10. c–b: M_diff "
         "= −0.68, 95% CI [−1.72, 0.37], p_adj = .259, not significant at α = .10.\n"},
        // pairwise.wilcox.test(v, g, p.adjust.method = "holm", exact = FALSE, correct = FALSE)
        {{"PairwiseWilcoxonTest", kA, kB, kC},
         "b–a: W = 5.5, p_Holm = .016, significant at α = .05. c–a: W = 6.5, p_Holm = .016, "
         "significant at α = .05. c–b: W = 16.5, p_Holm = .103, not significant at α = .05.\n"
         "R's pairwise.wilcox.test gives these p with exact = FALSE and correct = FALSE; by "
         "default it takes exact p where there are no ties and a continuity correction.\n"},
        // pairwise.t.test(v, g, p.adjust.method = "holm", paired = TRUE)
        {{"PairwisePairedTTest", kA, kB, kC},
         "b–a: t = −5.04, p_Holm = .003, significant at α = .05. c–a: t = −6.49, p_Holm = .001, "
         "significant at α = .05. c–b: t = −2.15, p_Holm = .068, not significant at α = .05.\n"},
        // X <- cbind(t1, t2, t3); r <- rowSums(X); Q <- 2 * (3 * sum(colSums(X)^2) -
        // sum(r)^2) / (3 * sum(r) - sum(r^2)); pchisq(Q, 2, lower.tail = FALSE); Q / (6 * 2)
        {{"CochranQTest", "t1=1 1 0 1 0 1", "t2=0 1 0 0 0 1", "t3=1 1 1 1 0 1"},
         "Q(2, N = 6) = 4.67, p = .097, η²Q = .39, not significant at α = .05.\n"},
        // friedman.test(m); effectsize::kendalls_w(m, ci = NULL), m the three columns
        {{"FriedmanTest", "a=5 6 7 8 6", "b=7 8 8 9 9", "c=9 9 10 12 11"},
         "χ²(2, N = 5) = 10.00, p = .007, W = 1.00, significant at α = .05.\n"
         "The p is the one R gives by default for these data, not the report's. Kendall's W has "
         "no interval here: R's effectsize package finds one by bootstrap, which changes from run "
         "to run.\n"},
        // Mauchly's test rejects sphericity: the Greenhouse-Geisser degrees of
        // freedom. afex::aov_ez("id", "y", d, within = "cond"); eta_squared(that,
        // alternative = "two.sided") and with generalized = TRUE
        {{"RepeatedMeasuresAnovaTest", "a=5 6 7 8 6 4", "b=7 8 8 9 9 12", "c=9 9 10 12 11 30"},
         "F(1.01, 5.06) = 3.89, p = .105, ε = .51, ηp² = .44, 95% CI [.00, .71], η²G = .32, 95% "
         "CI [.00, .63], not significant at α = .05.\n" +
             std::string(kNoncentralNote)},
    };
    for (const Case& c : cases) EXPECT_EQ(apa_lines(c.args), c.lines) << c.args.front();
}

// Without ties a rank test's line takes R's default p: an exact tail where
// the report takes the mid-p, so the verdicts can part.
TEST(ApaLine, RankTestsWithoutTiesStateRsDefaultP) {
    struct Case {
        std::vector<std::string_view> args;
        std::string lines;
    };
    const Case cases[] = {
        // wilcox.test(x, y): W = 4, p = 0.05195; the report's mid-p is 0.0411
        {{"MannWhitneyTest", "x=1.1 2.3 3.2 4.5 5.9", "y=2.2 6.1 7.3 8.4 9.6 10.2"},
         "Careful: at α = .05 the report's verdict and the textbook test's differ; the line "
         "follows the textbook test.\n"
         "U = 4.0, p = .052, r_rb = −.73, 95% CI [−.93, −.22], not significant at α = .05.\n" +
             std::string(kRankPNote)},
        // wilcox.test(a, b, paired = TRUE): V = 35, p = 0.01563
        {{"WilcoxonSignedRankTest", kA, kB},
         "W = 35.0, p = .016, r_rb = .94, 95% CI [.76, .99], significant at α = .05.\n" +
             std::string(kRankPNote)},
        // cor.test(a, b, method = "spearman"); cor.test(a, b, method = "kendall")
        {{"SpearmanRhoTest", kA, kB},
         "rₛ(6) = .50, p = .216, not significant at α = .05.\n" + std::string(kRankPNote)},
        {{"KendallTauTest", kA, kB},
         "τ = .43, p = .179, not significant at α = .05.\n" + std::string(kRankPNote)},
        // binom.test(4, 4): p = 0.125; the report's mid-p 0.0625 is below .10
        {{"SignTest", "a=5 6 7 8", "--set", "singin=1", "--alpha", "a=0,1"},
         "Careful: at α = .10 the report's verdict and the textbook test's differ; the line "
         "follows the textbook test.\n"
         "W = 4, n = 4, p = .125, not significant at α = .10.\n" +
             std::string(kRankPNote)},
        // The two values at the median leave n: binom.test(4, 4) again.
        {{"SignTest", "a=1 5 6 7 8 1", "--set", "singin=1"},
         "W = 4, n = 4, p = .125, not significant at α = .05.\n"
         "The values equal to the reference median are left out of n (as binom.test in R leaves "
         "them out); the report keeps them. " +
             std::string(kRankPNote)},
        // Not a rank test, but its report counts the exact distribution only
        // to 31 values: ks.test((-17:17) / 10, "pnorm") gives the exact 0.9835
        // where the report's asymptotic p is 0.991.
        {{"KolmogorovSmirnovTest",
          "x=-1.7 -1.6 -1.5 -1.4 -1.3 -1.2 -1.1 -1 -0.9 -0.8 -0.7 -0.6 -0.5 -0.4 -0.3 -0.2 -0.1 0 "
          "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7"},
         "D = .07, p = .984, not significant at α = .05.\n" + std::string(kRankPNote)},
        // A repeated value: R takes the asymptotic p, as ks.test(c(0.1, -0.5,
        // 1.2, 0.3, 0.8, -1.1, 0.4, 0.4), "pnorm") does: 0.5124.
        {{"KolmogorovSmirnovTest", "x=0.1 -0.5 1.2 0.3 0.8 -1.1 0.4 0.4"},
         "D = .29, p = .512, not significant at α = .05.\n" + std::string(kRankPNote)},
        // A subject with ties: friedman.test's tie-corrected chi-square.
        {{"FriedmanTest", "a=5 6 7 8 6", "b=7 6 8 9 9", "c=9 9 10 12 11"},
         "χ²(2, N = 5) = 9.58, p = .008, W = .96, significant at α = .05.\n"
         "The rank figures are the textbook ones (mid-ranks with the tie correction), as R "
         "reports them, not the report's. Kendall's W has no interval here: R's effectsize "
         "package finds one by bootstrap, which changes from run to run.\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(apa_lines(c.args), c.lines) << c.args.front();
}

// Every value tied: the report's exact p calls it significant, the textbook
// test is not defined; the card warns above the line.
TEST(ApaLine, WarnsWhenTheReportAndTheTextbookTestDisagree) {
    EXPECT_EQ(apa_lines({"MannWhitneyTest", "a=5 5 5 5", "b=5 5 5 5"}),
              "Careful: at α = .05 the report's verdict and the textbook test's differ; the line "
              "follows the textbook test.\n"
              "U = 8.0, p cannot be computed from these data, r_rb = .00, 95% CI [−.69, .69], not "
              "significant at α = .05.\n"
              "The rank figures are the textbook ones (mid-ranks with the tie correction), as R "
              "reports them, not the report's. R gives this p with wilcox.test(…, correct = "
              "FALSE); by default it also applies a continuity correction.\n");
}

// Zero variance in both groups: t is infinite, d is not a number.
TEST(ApaLine, SaysWhatCannotBeComputed) {
    const std::string lines = apa_lines({"StudentTTest", "a=1 1 1", "b=2 2 2"});
    EXPECT_NE(lines.find("d cannot be computed from these data"), std::string::npos) << lines;
}

// One test in every language, as its guide pages write results: the decimal
// mark, the leading zero, the separators and the interval's label.
TEST(ApaLine, SpeaksEveryLanguage) {
    struct Case {
        std::string_view code;
        std::string_view line;
    };
    const Case cases[] = {
        {"en", "t(14) = 3.84, p = .002, d = 1.92, 95% CI [0.69, 3.11], significant at α = .05."},
        {"de", "t(14) = 3,84, p = ,002, d = 1,92, 95-%-KI [0,69; 3,11], signifikant bei α = ,05."},
        {"tr", "t(14) = 3,84, p = ,002, d = 1,92, %95 GA [0,69; 3,11], α = ,05 düzeyinde anlamlı."},
        {"es", "t(14) = 3.84, p = .002, d = 1.92, IC 95 % [0.69, 3.11], significativo con α = .05."},
        {"zh", "t(14) = 3.84，p = .002，d = 1.92，95% CI [0.69, 3.11]，在 α = .05 水平上显著。"},
        {"fr",
         "t(14) = 3,84, p = ,002, d = 1,92, IC à 95 % [0,69 ; 3,11], significatif au seuil α = ,05."},
        {"ru", "t(14) = 3,84; p = 0,002; d = 1,92; 95% ДИ [0,69; 3,11]; значимо при α = 0,05."},
        {"ar",
         "t(14) = 3.84, p = .002, d = 1.92, 95% CI [0.69, 3.11], دالّ إحصائيًا عند α = .05."},
    };
    ASSERT_EQ(std::size(cases), guide::kLanguages.size());
    for (const Case& c : cases) {
        EXPECT_EQ(apa_lines({"StudentTTest", kA, kB, "--language", c.code}),
                  std::string(c.line) + "\n")
            << c.code;
    }
}

// Corrected degrees of freedom are fractions: where the decimal mark is a
// comma they are cut as the interval's bounds are.
TEST(ApaLine, SpeaksEveryLanguageWithCorrectedDegreesOfFreedom) {
    struct Case {
        std::string_view code;
        std::string_view line;
    };
    const Case cases[] = {
        {"en",
         "F(1.01, 5.06) = 3.89, p = .105, ε = .51, ηp² = .44, 95% CI [.00, .71], η²G = .32, "
         "95% CI [.00, .63], not significant at α = .05."},
        {"de",
         "F(1,01; 5,06) = 3,89, p = ,105, ε = ,51, ηp² = ,44, 95-%-KI [,00; ,71], η²G = ,32, "
         "95-%-KI [,00; ,63], nicht signifikant bei α = ,05."},
        {"tr",
         "F(1,01; 5,06) = 3,89, p = ,105, ε = ,51, ηp² = ,44, %95 GA [,00; ,71], η²G = ,32, "
         "%95 GA [,00; ,63], α = ,05 düzeyinde anlamlı değil."},
        {"es",
         "F(1.01, 5.06) = 3.89, p = .105, ε = .51, ηp² = .44, IC 95 % [.00, .71], η²G = .32, "
         "IC 95 % [.00, .63], no significativo con α = .05."},
        {"zh",
         "F(1.01, 5.06) = 3.89，p = .105，ε = .51，ηp² = .44，95% CI [.00, .71]，η²G = .32，"
         "95% CI [.00, .63]，在 α = .05 水平上不显著。"},
        {"fr",
         "F(1,01 ; 5,06) = 3,89, p = ,105, ε = ,51, ηp² = ,44, IC à 95 % [,00 ; ,71], η²G = "
         ",32, IC à 95 % [,00 ; ,63], non significatif au seuil α = ,05."},
        {"ru",
         "F(1,01; 5,06) = 3,89; p = 0,105; ε = 0,51; ηp² = 0,44; 95% ДИ [0,00; 0,71]; η²G = "
         "0,32; 95% ДИ [0,00; 0,63]; незначимо при α = 0,05."},
        {"ar",
         "F(1.01, 5.06) = 3.89, p = .105, ε = .51, ηp² = .44, 95% CI [.00, .71], η²G = .32, "
         "95% CI [.00, .63], غير دالّ إحصائيًا عند α = .05."},
    };
    ASSERT_EQ(std::size(cases), guide::kLanguages.size());
    for (const Case& c : cases) {
        const std::string lines =
            apa_lines({"RepeatedMeasuresAnovaTest", "a=5 6 7 8 6 4", "b=7 8 8 9 9 12",
                       "c=9 9 10 12 11 30", "--language", c.code});
        EXPECT_EQ(lines.substr(0, lines.find('\n')), c.line) << c.code;
    }
}

TEST(ApaLine, EveryTableHoldsACompleteStyle) {
    const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    for (const guide::LanguageRow& language : guide::kLanguages) {
        const std::optional<std::string> table = resources.read(language.table);
        ASSERT_TRUE(table) << language.code;
        int found = 0;
        for (std::string_view record : guide::table_records(*table)) {
            const std::vector<std::string_view> fields = guide::record_fields(record);
            if (fields.empty() || fields.front() != "apa_line") continue;
            ++found;
            const std::optional<workbench::ApaStyle> style = workbench::apa_style(fields);
            ASSERT_TRUE(style) << language.code;
            for (std::string_view verdict : {style->significant, style->not_significant,
                                             style->verdicts_differ})
                EXPECT_NE(verdict.find("{1}"), std::string_view::npos) << language.code;
            EXPECT_NE(style->interval.find("{2}"), std::string_view::npos) << language.code;
            EXPECT_TRUE(style->decimal_mark == "." || style->decimal_mark == ",")
                << language.code;
        }
        EXPECT_EQ(found, 1) << language.code;
    }
}

}  // namespace

namespace {

// The screen gives the style of its language; the line follows the last
// run and goes with the report.
TEST(ApaLine, TheWorkbenchKeepsTheLineOfItsLastRun) {
    const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    const std::optional<std::string> table = resources.read("text/0.txt");
    ASSERT_TRUE(table);
    std::string fields;
    for (std::string_view record : guide::table_records(*table)) {
        const std::vector<std::string_view> parts = guide::record_fields(record);
        if (parts.empty() || parts.front() != "apa_line") continue;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (i > 1) fields += '@';
            fields += parts[i];
        }
    }
    testing_support::WorkbenchScreen screen;
    workbench::kod& k = screen.kod();
    k.give_results_style(fields);
    screen.add_selected("a", kA.substr(2));
    screen.add_selected("b", kB.substr(2));
    ASSERT_EQ(k.StudentTTest(), workbench::RunStatus::Completed);
    k.frame_end();
    EXPECT_EQ(k.results_line.text(),
              "t(14) = 3,84, p = ,002, d = 1,92, 95-%-KI [0,69; 3,11], signifikant bei α = ,05.");
    k.copy_results_line();
    EXPECT_EQ(screen.platform().system.clipboard, k.results_line.text());
    k.sonucsil();
    k.frame_end();
    EXPECT_EQ(k.results_line.text(), "");
}

}  // namespace
