/*
 * Checks that the table shell::kScreenOrder and the layout files cover the screens that other code
 * opens by name. wizard_targets and link_targets collect those names, in_screen_order looks a name
 * up in the table, and has_layout looks for its QML file. The layout folder is fixed at build time
 * through HYPOTEST_LAYOUT_DIR, so the tests read the real disk and not the in-memory platform.
 */
#include "shell/screen_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "platform/memory_services.h"
#include "selector/iliskisecici.h"
#include "selector/modelseliliski.h"
#include "selector/testsecici.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace {

// Every screen a wizard's go can load, the page each finds included and
// the one its go opens before any find.
std::set<std::string> wizard_targets() {
    std::set<std::string> targets;
    for (int kind = 1; kind <= 3; ++kind) {
        for (int dependency = 1; dependency <= 2; ++dependency) {
            for (int groups = 1; groups <= 4; ++groups) {
                // An empty result means that these answers lead to no page, so it is skipped
                // instead of dereferenced.
                if (auto found = selector::testsecici::choice(groups, dependency, kind))
                    targets.emplace(found->screen_name);
            }
        }
        for (int second = 1; second <= 3; ++second) {
            if (auto found = selector::iliskisecici::choice(kind, second))
                targets.emplace(found->screen_name);
        }
    }
    for (int variables = 1; variables <= 2; ++variables) {
        for (int kind = 1; kind <= 2; ++kind) {
            for (int outcome = 1; outcome <= 2; ++outcome) {
                if (auto found = selector::modelseliliski::choice(variables, kind, outcome))
                    targets.emplace(found->screen_name);
            }
        }
    }
    platform::MemoryPlatform services;
    targets.insert(selector::testsecici(services.context()).gidilecekbolumadi);
    targets.insert(selector::iliskisecici(services.context()).gidilecekbolumadi);
    targets.insert(selector::modelseliliski(services.context()).gidilecekbolumadi);
    return targets;
}

// The screens the links between the guide pages and the workbench open.
std::set<std::string> link_targets() {
    // The set starts with the workbench screen; the loop adds the links that lead the other way,
    // from a workbench test to its guide page.
    std::set<std::string> targets{std::string(workbench::texts::kWorkbenchScreen)};
    for (const workbench::WorkbenchTest& test : workbench::workbench_tests()) {
        // Without this check a test that has no guide page would add an empty name, and the layout
        // check would then look for a file called just .qml.
        if (!test.guide_page.empty()) targets.emplace(test.guide_page);
    }
    return targets;
}

bool in_screen_order(const std::string& name) {
    return std::any_of(shell::kScreenOrder.begin(), shell::kScreenOrder.end(),
                       [&](const shell::ScreenEntry& entry) { return entry.name == name; });
}

// For ana2 the path ends in ana2.qml. A folder of that name does not count as a layout.
bool has_layout(const std::string& name) {
    return std::filesystem::is_regular_file(std::filesystem::path(HYPOTEST_LAYOUT_DIR) /
                                            (name + ".qml"));
}

// A screen that something loads by name is in the app: in the screen order
// and with a layout of that name.
TEST(ScreenOrder, EveryScreenAWizardOrALinkLoadsIsThere) {
    std::set<std::string> targets = wizard_targets();
    // merge takes over only names that are not yet in the set, so a page reached both by a wizard
    // and by a link counts once.
    targets.merge(link_targets());
    // Guards the loop below, which would pass without checking anything if the set came out empty.
    ASSERT_GE(targets.size(), 22u);
    for (const std::string& name : targets) {
        EXPECT_TRUE(in_screen_order(name)) << name;
        EXPECT_TRUE(has_layout(name)) << name;
    }
}

TEST(ScreenOrder, NamesEachScreenOnceAndStartsWithTheMainScreen) {
    std::set<std::string_view> names;
    // insert reports false for a name that is already in the set, so a repeated screen fails with
    // its name in the message.
    for (const shell::ScreenEntry& entry : shell::kScreenOrder)
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_EQ(shell::kScreenOrder.front().name, "ana2");
}

}  // namespace
