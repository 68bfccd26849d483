/*
 * Collects the screen names that the wizards' static choice functions give over their answer
 * ranges, adds each fresh wizard's starting target, and compares the set with the guide pages in
 * the screen catalogue.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/memory_services.h"
#include "selector/iliskisecici.h"
#include "selector/modelseliliski.h"
#include "selector/testsecici.h"
#include "shell/screen_catalogue.h"

namespace {

// Together the three wizards open every guide page and nothing else, the
// pages their go opens before any find included.
TEST(WizardTargets, AreExactlyTheGuidePages) {
    // A set, because several answer combinations may lead to the same page.
    std::set<std::string> reached;
    for (int kind = 1; kind <= 3; ++kind) {
        for (int dependency = 1; dependency <= 2; ++dependency) {
            // Each result is dereferenced directly, so these ranges may hold only combinations
            // that yield a page.
            for (int groups = 1; groups <= 3; ++groups)
                reached.emplace(
                    selector::testsecici::choice(groups, dependency, kind)->screen_name);
        }
        for (int second = 1; second <= 3; ++second)
            reached.emplace(selector::iliskisecici::choice(kind, second)->screen_name);
    }
    for (int variables = 1; variables <= 2; ++variables) {
        for (int kind = 1; kind <= 2; ++kind) {
            for (int outcome = 1; outcome <= 2; ++outcome)
                reached.emplace(
                    selector::modelseliliski::choice(variables, kind, outcome)->screen_name);
        }
    }
    platform::MemoryPlatform p;
    // Read straight after construction, so this is the field's initial value.
    reached.insert(selector::testsecici(p.context()).gidilecekbolumadi);
    reached.insert(selector::iliskisecici(p.context()).gidilecekbolumadi);
    reached.insert(selector::modelseliliski(p.context()).gidilecekbolumadi);

    std::set<std::string> pages;
    for (const shell::ScreenRow& screen : shell::kScreens)
        if (screen.kind == shell::ScreenKind::guide_page) pages.emplace(screen.name);
    // Equality fails both ways: on a guide page left unreached and on a target that is no guide
    // page.
    EXPECT_EQ(reached, pages);
}

}  // namespace
