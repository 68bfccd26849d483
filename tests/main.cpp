#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <locale>
#include <stdexcept>

// HYPOTEST_TEST_LOCALE runs the suite under that process locale, so the
// number code is seen not to depend on it. A locale that cannot be set is a
// failure, never a silent skip.
int main(int argc, char** argv) {
    if (const char* name = std::getenv("HYPOTEST_TEST_LOCALE"); name && *name) {
        if (!std::setlocale(LC_ALL, name)) {
            std::cerr << "cannot set the locale " << name << "\n";
            return 1;
        }
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            std::cerr << "cannot make the C++ locale " << name << "\n";
            return 1;
        }
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
