// The app's first start on a device whose language is the process locale, as
// a phone's system language: its CTest entries run this program under
// LC_ALL=de_DE.UTF-8, zh_CN.UTF-8 and C.UTF-8 (a language without a table).
// A locale that cannot be set fails the test.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <clocale>
#include <optional>

#include "app_harness.h"
#include "guide/texts.h"

namespace {

struct Device {
    const char* locale;
    QLocale::Language language;
    int starts_in;
};

constexpr Device kDevices[] = {{"de_DE.UTF-8", QLocale::German, 0},
                               {"zh_CN.UTF-8", QLocale::Chinese, 3},
                               {"C.UTF-8", QLocale::C, 7}};

// The main menu's line under its title and the one-sample t test page's
// first heading, as the tables write them.
struct Shown {
    int language;
    const char* lead;
    const char* heading;
};

constexpr Shown kShown[] = {
    {0,
     "Wählen Sie einen Hypothesentest, lesen Sie, wie er funktioniert, und rechnen Sie ihn mit "
     "Ihren eigenen Zahlen.",
     "Einstichproben-t-Test"},
    {3, "选择一种假设检验，了解它的原理，并用你自己的数据进行检验。", "单样本 t 检验"},
    {7, "Pick a hypothesis test, read how it works, and run it on your own numbers.",
     "One-sample t test"}};

const Shown& shown_in(int language) {
    for (const Shown& shown : kShown)
        if (shown.language == language) return shown;
    return kShown[2];
}

class FirstStart : public app_testing::AppTest {
  protected:
    std::optional<int> stored_language() {
        return session().settings().get_int(guide::texts::kLanguageKey);
    }
};

TEST_F(FirstStart, OpensInTheDevicesLanguageUntilTheUserChoosesOne) {
    const QByteArray locale = qgetenv("LC_ALL");
    const Device* device = nullptr;
    for (const Device& known : kDevices)
        if (locale == known.locale) device = &known;
    ASSERT_NE(device, nullptr) << "run under LC_ALL=de_DE.UTF-8, zh_CN.UTF-8 or C.UTF-8, not '"
                               << locale.toStdString() << "'";
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr)
        << device->locale << " is not installed (scripts/install-deps makes it)";
    ASSERT_EQ(QLocale::system().language(), device->language) << device->locale;

    // The first screen, the main menu, in the device's language, and stored.
    EXPECT_EQ(text_of("lead"), QString::fromUtf8(shown_in(device->starts_in).lead));
    EXPECT_EQ(stored_language(), device->starts_in);
    EXPECT_EQ(session().language().number(), device->starts_in);
    ASSERT_TRUE(opens_screen("1_par", [&] { host().load("1_par"); }));
    EXPECT_EQ(text_of("b1_tanim"), QString::fromUtf8(shown_in(device->starts_in).heading));

    // A language the user picks holds at the next start on the same device.
    const int chosen = device->starts_in == 7 ? 0 : 7;
    tap("language_" + QString::number(chosen));
    restart();
    EXPECT_EQ(text_of("lead"), QString::fromUtf8(shown_in(chosen).lead));
    EXPECT_EQ(stored_language(), chosen);

    // A stored number without a table opens in English and is replaced.
    session().settings().set_int(guide::texts::kLanguageKey, 99);
    restart();
    EXPECT_EQ(text_of("lead"), QString::fromUtf8(shown_in(7).lead));
    EXPECT_EQ(stored_language(), 7);
}

}  // namespace
