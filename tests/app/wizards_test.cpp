// The three test-selection wizards in the running app: each walked with its
// step buttons, every step naming the test at once, and the go control
// loading the guide page of the test named.
#include <QAccessible>
#include <QSet>
#include <functional>
#include <vector>

#include "app_harness.h"

namespace {

using app_testing::AppTest;

// One tap of a walk and what the wizard shows after it.
struct Step {
    const char* button;
    const char* answer;  // objectName of the answer label the tap changes
    const char* shown;   // that label's text afterwards
    const char* test;    // the chosen test's name afterwards
    const char* target;  // the screen the go control loads afterwards
};

class WizardTest : public AppTest {
  protected:
    void open(const QString& wizard) {
        ASSERT_TRUE(opens_screen(wizard, [&] { host().load(wizard.toStdString()); }));
    }

    // A caption's text as the user sees it: nothing when it is hidden.
    QString caption_shown(const QString& name) { return visible(name) ? text_of(name) : QString(); }

    QString target() {
        app::BehaviourBridge* wizard = behaviour("wizard");
        return wizard ? wizard->value("gidilecekbolumadi").toString() : QString();
    }

    void walk(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.button);
            tap(step.button);
            EXPECT_EQ(text_of(step.answer), step.shown);
            EXPECT_EQ(text_of("test"), step.test);
            EXPECT_EQ(target(), step.target);
            EXPECT_TRUE(visible("sahneyegit"));
        }
    }

    // Runs `go` and checks that the host loads `name`: the screen opens when
    // its layout is there; without one the host says so and the wizard stays.
    void expect_loads(const QString& name, const std::function<void()>& go) {
        const QString wizard = host().currentScreen();
        if (app::ScreenHost::screen_exists(name)) {
            EXPECT_TRUE(opens_screen(name, go)) << name.toStdString();
            return;
        }
        const QString missing = "no screen named '" + name + "'";
        go();
        EXPECT_TRUE(QTest::qWaitFor([&] { return host().logLines().contains(missing); }, 2000))
            << missing.toStdString();
        let_frames_pass();
        EXPECT_EQ(host().currentScreen(), wizard);
    }
};

// The answers it opens with decide a test: it is named at once, with its
// page and the go control, before any tap.
TEST_F(WizardTest, DifferenceWizardOpensWithItsAnswersAndTheirTest) {
    open("wizard_difference");
    EXPECT_EQ(text_of("title"), "Which test compares my groups?");
    EXPECT_EQ(text_of("grup"), "2");
    EXPECT_EQ(text_of("bagimsiz"), "independent");
    EXPECT_EQ(text_of("para"), "parametric");
    EXPECT_EQ(text_of("test"), "Independet Samples t test");
    EXPECT_EQ(text_of("testCaption"), "Your test:");
    EXPECT_TRUE(visible("testCaption"));
    EXPECT_TRUE(visible("pageTitle"));
    EXPECT_TRUE(visible("sahneyegit"));
    EXPECT_EQ(target(), "2_par");
    EXPECT_TRUE(visible("cokgrup"));
    EXPECT_FALSE(visible("tekmetin"));
    EXPECT_EQ(text_of("yenitestara"), "Find the test");
    EXPECT_EQ(text_of("grupartir"), "More");
    // A wizard is a place to come back to.
    EXPECT_EQ(session().settings().get_text("son_sahne"), "wizard_difference");
}

// The captions follow the stored language; the answers and the test names
// are the wizard's own and stay as they are.
TEST_F(WizardTest, CaptionsComeFromTheTableOfTheStoredLanguage) {
    session().settings().set_int("lang", 0);
    open("wizard_difference");
    EXPECT_EQ(text_of("title"), "Welcher Test vergleicht meine Gruppen?");
    EXPECT_EQ(text_of("grupartir"), "Mehr");
    EXPECT_EQ(text_of("yenitestara"), "Test finden");
    QAccessible::setActive(true);
    QAccessibleInterface* back = QAccessible::queryAccessibleInterface(find("back"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(QAccessible::Name), "Zurück");
    tap("parametriklikartir");
    EXPECT_EQ(text_of("testCaption"), "Ihr Test:");
    EXPECT_EQ(text_of("test"), "Mann Whitney U Test");
    EXPECT_EQ(text_of("para"), "non-parametric");
}

// In every language the wizard's answer keeps its own test name and shows,
// under it, the title of the guide page it leads to as that page shows it,
// after the language's caption; the title follows the answer.
TEST_F(WizardTest, TheAnswerNamesItsGuidePageInEveryLanguage) {
    struct Walk {
        const char* wizard;
        std::vector<const char*> steps;
        const char* test;
        const char* page;
    };
    const std::vector<Walk> walks = {
        {"wizard_difference", {"bagimsizlikdegis"}, "Paired Samples t test", "2b_par"},
        {"wizard_relationship", {"parametriklikartir"}, "Spearman's correlation", "il_nonpar"},
        {"wizard_model", {"grupartir", "parametriklikdegis", "parametriklik2degis"},
         "Logistic Regression", "il_loj 1"},
    };
    for (int language = 0; language < 8; ++language) {
        session().settings().set_int("lang", language);
        for (const Walk& walk : walks) {
            SCOPED_TRACE(std::string(walk.wizard) + " in language " + std::to_string(language));
            open(walk.wizard);
            // The answers it opens with name a page, the find the same one,
            // the steps another one.
            EXPECT_TRUE(visible("pageTitle"));
            const QString first = text_of("pageTitle");
            tap("yenitestara");
            EXPECT_EQ(text_of("pageTitle"), first);
            for (const char* step : walk.steps) tap(step);
            EXPECT_EQ(text_of("test"), walk.test);
            EXPECT_TRUE(visible("pageTitle"));
            const QString shown = text_of("pageTitle");
            EXPECT_NE(shown, first);
            ASSERT_TRUE(opens_screen(walk.page, [&] { tap("sahneyegit"); }));
            const QString title = text_of("b1_tanim");
            ASSERT_FALSE(title.isEmpty());
            EXPECT_TRUE(shown.endsWith(" " + title)) << shown.toStdString();
            EXPECT_GT(shown.size(), title.size() + 2) << "no caption before the title";
        }
    }
}

// The answers' words stay the wizard's own; under each, the word of the
// current language, except where it is the same word (English).
TEST_F(WizardTest, TheAnswersWordsHaveTheirCaptionInTheLanguage) {
    struct Caption {
        int language;
        const char* independent;  // under "independent", before any step
        const char* categoric;    // under "categoric", one step back
    };
    const std::vector<Caption> captions = {
        {0, "Unabhängig", "Kategorial"},         {1, "Bağımsız", "Kategorik"},
        {2, "Independientes", "Categóricos"},    {3, "独立", "分类"},
        {4, "Indépendants", "Catégorielles"},    {5, "Независимые", "Категориальные"},
        {6, "مستقلة", "فئوية"},                  {7, "", ""},
    };
    for (const Caption& caption : captions) {
        SCOPED_TRACE("language " + std::to_string(caption.language));
        session().settings().set_int("lang", caption.language);
        open("wizard_difference");
        EXPECT_EQ(text_of("bagimsiz"), "independent");
        EXPECT_EQ(caption_shown("bagimsiz_caption"), QString::fromUtf8(caption.independent));
        tap("parametriklikazalt");
        EXPECT_EQ(text_of("para"), "categoric");
        EXPECT_EQ(caption_shown("para_caption"), QString::fromUtf8(caption.categoric));
        // The number of groups is no word.
        EXPECT_FALSE(visible("grup_caption"));
    }
    // The other two wizards, in German: each answer's caption follows it.
    session().settings().set_int("lang", 0);
    open("wizard_relationship");
    EXPECT_EQ(text_of("para_caption"), "Parametrisch");
    tap("parametriklik2azalt");
    EXPECT_EQ(text_of("para2"), "categoric");
    EXPECT_EQ(text_of("para2_caption"), "Kategorial");
    tap("parametriklikazalt");
    tap("parametriklikazalt");
    EXPECT_EQ(text_of("para_caption"), "Nichtparametrisch");
    open("wizard_model");
    EXPECT_EQ(text_of("para2_caption"), "Stetig");
    tap("parametriklikdegis");
    EXPECT_EQ(text_of("para"), "categoric");
    EXPECT_EQ(text_of("para_caption"), "Kategorial");
    // The difference wizard's answer in German on a phone, for the pictures.
    open("wizard_difference");
    tap("parametriklikartir");
    EXPECT_EQ(text_of("test"), "Mann Whitney U Test");
    EXPECT_EQ(text_of("pageTitle"), QString::fromUtf8("Anleitungsseite: Mann-Whitney-U-Test"));
    scroll_into_view("para");
    save_picture("wizard_difference-de-360x640.png");
}

TEST_F(WizardTest, DifferenceWizardStepsToCochransQAndGoesToItsPage) {
    open("wizard_difference");
    walk({
        {"grupartir", "grup", "3", "One Way ANOVA", "3_par"},
    });
    EXPECT_TRUE(visible("testCaption"));
    EXPECT_EQ(text_of("testCaption"), "Your test:");
    walk({
        {"bagimsizlikdegis", "bagimsiz", "dependent", "Repeated ANOVA", "3b_par"},
        {"parametriklikartir", "para", "non-parametric", "Friedman Test", "3b_nonpar"},
        {"parametriklikartir", "para", "categoric", "Cochran's Q Test", "3b_kar"},
        {"grupartir", "grup", "4", "Cochran's Q Test", "3b_kar"},
    });
    expect_loads("3b_kar", [&] { tap("sahneyegit"); });
}

TEST_F(WizardTest, DifferenceWizardWithOneGroupAsksNoDependency) {
    open("wizard_difference");
    walk({
        {"grupazalt", "grup", "1", "One Samples t test", "1_par"},
        {"grupazalt", "grup", "1", "One Samples t test", "1_par"},
        {"parametriklikazalt", "para", "categoric", "One Sample Chi-Square Test", "1_kat"},
        {"parametriklikazalt", "para", "non-parametric", "Binomial Test", "1_nonpar"},
    });
    EXPECT_FALSE(visible("cokgrup"));
    EXPECT_TRUE(visible("tekmetin"));
    EXPECT_FALSE(text_of("oneGroupText").isEmpty());
    walk({
        {"grupartir", "grup", "2", "Mann Whitney U Test", "2_nonpar"},
        {"bagimsizlikdegis", "bagimsiz", "dependent", "Wilcoxon Test", "2b_nonpar"},
    });
    EXPECT_TRUE(visible("cokgrup"));
    EXPECT_FALSE(visible("tekmetin"));
    expect_loads("2b_nonpar", [&] { tap("sahneyegit"); });
}

TEST_F(WizardTest, FindButtonNamesTheTestForTheAnswersAsTheyStand) {
    open("wizard_difference");
    tap("yenitestara");
    EXPECT_EQ(text_of("test"), "Independet Samples t test");
    EXPECT_TRUE(visible("sahneyegit"));
    expect_loads("2_par", [&] { tap("sahneyegit"); });
}

TEST_F(WizardTest, RelationshipWizardStepsThroughTheMeasures) {
    open("wizard_relationship");
    EXPECT_EQ(text_of("title"), "Which measure relates my variables?");
    EXPECT_EQ(text_of("para"), "parametric");
    EXPECT_EQ(text_of("para2"), "parametric");
    EXPECT_EQ(text_of("test"), "Pearson Correlation");
    EXPECT_TRUE(visible("gotusu"));
    walk({
        {"parametriklikartir", "para", "non-parametric", "Spearman's correlation", "il_nonpar"},
        {"parametriklik2azalt", "para2", "categoric", "Eta Squared", "3_kat"},
        {"parametriklikartir", "para", "categoric", "Phi, Cramer's V or Contingency Coefficient",
         "3_kat"},
        {"parametriklikartir", "para", "parametric", "Eta Squared", "3_kat"},
        {"parametriklik2artir", "para2", "parametric", "Pearson Correlation", "il_par"},
    });
    expect_loads("il_par", [&] { tap("sahneyegit"); });
}

TEST_F(WizardTest, ModelWizardStepsToLogisticRegressionWithCategoricalPredictors) {
    open("wizard_model");
    EXPECT_EQ(text_of("title"), "Which regression model fits my data?");
    EXPECT_EQ(text_of("grup"), "1");
    EXPECT_EQ(text_of("para"), "continuous");
    EXPECT_EQ(text_of("para2"), "continuous");
    EXPECT_EQ(text_of("test"), "Simple Linear Regression");
    EXPECT_TRUE(visible("gotusu"));
    walk({
        {"parametriklikdegis", "para", "categoric", "Simple Linear Regression", "il_bas_reg"},
        {"parametriklik2degis", "para2", "categoric", "Logistic Regression", "il_loj"},
        {"grupartir", "grup", "2", "Logistic Regression", "il_loj 1"},
        {"parametriklikdegis", "para", "continuous", "Logistic Regression", "il_loj"},
        {"parametriklikdegis", "para", "categoric", "Logistic Regression", "il_loj 1"},
    });
    expect_loads("il_loj 1", [&] { tap("sahneyegit"); });
}

TEST_F(WizardTest, ModelWizardWithOneContinuousOutcome) {
    open("wizard_model");
    walk({
        {"grupazalt", "grup", "1", "Simple Linear Regression", "il_bas_reg"},
        {"grupartir", "grup", "2", "Multiple Linear Regression", "il_mul_reg"},
        {"parametriklikdegis", "para", "categoric", "Multiple Linear Regression", "il_mul_reg"},
    });
    expect_loads("il_mul_reg", [&] { tap("sahneyegit"); });
}

// The go control is there from the start: one tap opens the page of the
// test the first answers decide (the model wizard's too, whose go before any
// find would load another screen).
TEST_F(WizardTest, GoWithoutAStepLoadsThePageOfTheFirstAnswers) {
    const std::vector<std::pair<QString, QString>> wizards = {{"wizard_difference", "2_par"},
                                                              {"wizard_relationship", "il_par"},
                                                              {"wizard_model", "il_bas_reg"}};
    for (const auto& [wizard, first] : wizards) {
        SCOPED_TRACE(wizard.toStdString());
        open(wizard);
        EXPECT_TRUE(visible("gotusu"));
        expect_loads(first, [&] { tap("sahneyegit"); });
    }
}

// A target whose layout the app does not ship leaves the wizard open and
// usable, and says so in the log.
TEST_F(WizardTest, GoToAScreenWithoutALayoutStaysOnTheWizard) {
    open("wizard_difference");
    tap("yenitestara");
    app::BehaviourBridge* selector = behaviour("wizard");
    ASSERT_NE(selector, nullptr);
    selector->set("gidilecekbolumadi", "no_such_page");
    ASSERT_FALSE(app::ScreenHost::screen_exists("no_such_page"));
    expect_loads("no_such_page", [&] { tap("sahneyegit"); });
    EXPECT_EQ(host().logLines().last(), "no screen named 'no_such_page'");
    tap("grupartir");
    EXPECT_EQ(text_of("test"), "One Way ANOVA");
}

TEST_F(WizardTest, MainMenuEntriesOpenTheWizards) {
    const std::vector<std::pair<QString, QString>> entries = {
        {"wizard_difference", "Which test compares my groups?"},
        {"wizard_relationship", "Which measure relates my variables?"},
        {"wizard_model", "Which regression model fits my data?"}};
    for (const auto& [wizard, caption] : entries) {
        SCOPED_TRACE(wizard.toStdString());
        EXPECT_EQ(text_of("menu_" + wizard), caption);
        ASSERT_TRUE(opens_screen(wizard, [&] { tap("menu_" + wizard); }));
        EXPECT_EQ(text_of("title"), caption);
        ASSERT_TRUE(opens_screen("ana2", [&] { tap("back"); }));
    }
}

TEST_F(WizardTest, BackControlAndBackKeyLeaveForTheMainMenu) {
    open("wizard_model");
    ASSERT_TRUE(opens_screen("ana2", [&] { tap("back"); }));
    open("wizard_relationship");
    ASSERT_TRUE(opens_screen("ana2", [&] { hold_back_key(); }));
    EXPECT_EQ(session().settings().get_text("son_sahne"), "ana2");
}

// A phone and a tablet: nothing runs past the window's right edge, so no
// sideways scrolling, and every control is large enough to touch.
TEST_F(WizardTest, WizardsFitAPhoneAndATabletAndTheirControlsCanBeTouched) {
    for (const QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        session().window()->resize(size);
        for (const char* wizard : {"wizard_difference", "wizard_relationship", "wizard_model"}) {
            SCOPED_TRACE(std::string(wizard) + " at " + std::to_string(size.width()));
            open(wizard);
            tap("yenitestara");
            QTest::qWait(50);
            QStringList outside, small;
            std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
                if (!item->isVisible() || item->width() <= 0) return;
                const QPointF left = item->mapToItem(nullptr, QPointF(0, 0));
                const QString label = item->objectName().isEmpty()
                                          ? QString(item->metaObject()->className())
                                          : item->objectName();
                // Texts and controls; the style's shadows may reach past them.
                const bool shown = item->inherits("QQuickText") || item->inherits("QQuickControl");
                if (shown && (left.x() < -0.5 || left.x() + item->width() > size.width() + 0.5))
                    outside << label;
                if (item->inherits("QQuickAbstractButton") &&
                    (item->height() < 48 || item->width() < 48))
                    small << label;
                for (QQuickItem* child : item->childItems()) check(child);
            };
            check(screen());
            EXPECT_EQ(outside, QStringList{});
            EXPECT_EQ(small, QStringList{});
        }
    }
}

// By keyboard alone on a phone: Tab reaches every control of the wizard,
// each in view as it takes the focus, and Enter on a step button steps and
// names the test.
TEST_F(WizardTest, TabReachesEveryControlInViewAndEnterSteps) {
    open("wizard_difference");
    QQuickWindow* window = session().window();
    window->requestActivate();
    auto* back = qobject_cast<QQuickItem*>(find("back"));
    ASSERT_NE(back, nullptr);
    back->forceActiveFocus(Qt::TabFocusReason);
    auto* scroller = qobject_cast<QQuickItem*>(find("scroller"));
    ASSERT_NE(scroller, nullptr);
    QSet<QString> reached;
    QStringList hidden;
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::qWait(20);
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        if (focused == back) break;
        reached << focused->objectName();
        const QRectF shown =
            scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
        const QRectF control =
            focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
        if (scroller->isAncestorOf(focused) && !shown.contains(control))
            hidden << focused->objectName();
    }
    EXPECT_EQ(hidden, QStringList{});
    for (const char* control : {"grupazalt", "grupartir", "bagimsizlikdegis", "parametriklikazalt",
                                "parametriklikartir", "yenitestara"})
        EXPECT_TRUE(reached.contains(control)) << control << " is never reached";

    auto* more = qobject_cast<QQuickItem*>(find("grupartir"));
    ASSERT_NE(more, nullptr);
    more->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(text_of("grup"), "3");
    EXPECT_EQ(text_of("test"), "One Way ANOVA");
    // The go control, shown by the find, is reached too.
    auto* go = qobject_cast<QQuickItem*>(find("sahneyegit"));
    ASSERT_NE(go, nullptr);
    bool go_reached = false;
    for (int step = 0; step < 20 && !go_reached; ++step) {
        QTest::keyClick(window, Qt::Key_Tab);
        go_reached = window->activeFocusItem() == go;
    }
    EXPECT_TRUE(go_reached);
}

// At half as large again on a phone, every text of each wizard fits within
// the window and within its own box.
TEST_F(WizardTest, LargerTextFitsOnAPhone) {
    session().settings().set_int("font_size", 135);
    // The longest answers and names each wizard shows.
    const std::vector<std::pair<QString, QStringList>> walks = {
        {"wizard_difference", {"grupartir", "bagimsizlikdegis", "parametriklikartir"}},
        {"wizard_relationship", {"parametriklikazalt", "parametriklik2azalt"}},
        {"wizard_model", {"parametriklikdegis", "parametriklik2degis"}}};
    for (const auto& [wizard, steps] : walks) {
        SCOPED_TRACE(wizard.toStdString());
        open(wizard);
        for (const QString& step : steps) tap(step);
        QTest::qWait(50);
        const double window_width = session().window()->width();
        QStringList clipped;
        std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
                const double painted = item->property("contentWidth").toDouble();
                const double left = item->mapToScene(QPointF(0, 0)).x();
                if (item->property("truncated").toBool() || painted > item->width() + 1 ||
                    left < 0 || left + std::min(painted, item->width()) > window_width + 1)
                    clipped
                        << item->property("text").toString().left(30) +
                               QString(" %1 in %2 at %3").arg(painted).arg(item->width()).arg(left);
            }
            for (QQuickItem* child : item->childItems()) check(child);
        };
        check(screen());
        EXPECT_EQ(clipped, QStringList{});
    }
}

}  // namespace
