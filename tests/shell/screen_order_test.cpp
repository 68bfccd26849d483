#include "shell/screen_catalogue.h"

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
    return shell::screen_named(name) != nullptr;
}

// A guide page is made from the one guide-page layout; every other screen
// has a layout of its own name.
bool has_layout(const std::string& name) {
    const std::filesystem::path screens(HYPOTEST_LAYOUT_DIR);
    const shell::ScreenRow* row = shell::screen_named(name);
    if (row && row->kind == shell::ScreenKind::guide_page)
        return std::filesystem::is_regular_file(screens.parent_path() / "guide" / "GuidePage.qml");
    return std::filesystem::is_regular_file(screens / (name + ".qml"));
}

// A screen that something loads by name is in the app: in the screen order
// and with a layout.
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
    for (const shell::ScreenRow& entry : shell::kScreens)
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_EQ(shell::kScreens.front().name, "ana2");
}

// Each row can be opened and offered: its layout is there, a guide page has
// a record and a group of the index, and no two menu entries share a field.
// A layout without a row would be a screen that nothing numbers or offers.
TEST(ScreenOrder, EveryRowHasItsLayoutAndEveryLayoutItsRow) {
    std::set<int> menu_fields;
    for (const shell::ScreenRow& row : shell::kScreens) {
        const std::string name(row.name);
        EXPECT_TRUE(has_layout(name)) << name;
        if (row.kind == shell::ScreenKind::guide_page) {
            EXPECT_EQ(row.record, row.name);
            EXPECT_GT(row.group, 0) << name;
            EXPECT_EQ(row.menu_field, 0) << name;
        }
        if (row.menu_field > 0) {
            EXPECT_TRUE(menu_fields.insert(row.menu_field).second) << name;
            // Every entry of the main menu stands under one of its headings.
            EXPECT_GE(row.group, shell::kChooseATest) << name;
            EXPECT_LE(row.group, shell::kMore) << name;
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(HYPOTEST_LAYOUT_DIR)) {
        if (file.path().extension() == ".qml") {
            EXPECT_TRUE(in_screen_order(file.path().stem().string())) << file.path();
        }
    }
}

// The menu's headings and its entries' captions are fields of its record
// that no entry and no heading share; the wizards lead the menu.
TEST(ScreenOrder, MenuGroupsHeadTheirEntriesFromTheirOwnFields) {
    std::set<int> fields{shell::kChooseATest, shell::kLearn, shell::kRun, shell::kPractise,
                         shell::kMore, shell::kMenuSettingsHeading};
    EXPECT_EQ(fields.size(), 6u);
    std::set<int> groups_used;
    for (const shell::ScreenRow& row : shell::kScreens) {
        if (row.menu_field == 0) continue;
        EXPECT_FALSE(fields.count(row.menu_field)) << row.name;
        groups_used.insert(row.group);
    }
    EXPECT_EQ(groups_used, (std::set<int>{shell::kChooseATest, shell::kLearn, shell::kRun,
                                          shell::kPractise, shell::kMore}));
    for (std::string_view wizard : {"wizard_difference", "wizard_relationship", "wizard_model"})
        EXPECT_EQ(shell::screen_named(wizard)->group, shell::kChooseATest) << wizard;
    EXPECT_EQ(shell::screen_named("workbench")->group, shell::kRun);
    EXPECT_EQ(shell::screen_named("tiles")->group, shell::kMore);
}

}  // namespace
