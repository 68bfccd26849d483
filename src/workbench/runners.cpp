#include "workbench/runners.h"

#include <array>

namespace workbench {
namespace {

constexpr std::array kRunners = {
    RunnerEntry{"Descriptivestatistics", &kod::Descriptivestatistics},
    // one-sample tests
    RunnerEntry{"ZTest", &kod::ZTest},
    RunnerEntry{"SignTest", &kod::SignTest},
    RunnerEntry{"KolmogorovSmirnovTest", &kod::KolmogorovSmirnovTest},

    // two-sample comparisons
    RunnerEntry{"StudentTTest", &kod::StudentTTest},
    RunnerEntry{"MannWhitneyTest", &kod::MannWhitneyTest},
    RunnerEntry{"PairedStudentTTest", &kod::PairedStudentTTest},
    RunnerEntry{"WilcoxonSignedRankTest", &kod::WilcoxonSignedRankTest},

    // several-sample comparisons
    RunnerEntry{"OneWayAnovaTest", &kod::OneWayAnovaTest},
    RunnerEntry{"KruskalWallisTest", &kod::KruskalWallisTest},

    // correlation tests and regression
    RunnerEntry{"PearsonRTest", &kod::PearsonRTest},
    RunnerEntry{"SpearmanRhoTest", &kod::SpearmanRhoTest},
    RunnerEntry{"KendallTauTest", &kod::KendallTauTest},
    RunnerEntry{"LinearRegression", &kod::LinearRegression},

    // run-all
    RunnerEntry{"tum", &kod::tum},

    // two-by-two chi-square
    RunnerEntry{"Ki_kare", &kod::Ki_kare},

};

constexpr std::array kInputFields = {
    InputFieldEntry{"zm", &kod::zm},         InputFieldEntry{"zv", &kod::zv},
    InputFieldEntry{"singin", &kod::singin}, InputFieldEntry{"at", &kod::at},
    InputFieldEntry{"af", &kod::af},         InputFieldEntry{"bt", &kod::bt},
    InputFieldEntry{"bf", &kod::bf},
};

}  // namespace

std::span<const RunnerEntry> runners() {
    return kRunners;
}

const RunnerEntry* find_runner(std::string_view name) {
    for (const RunnerEntry& entry : kRunners) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::span<const InputFieldEntry> input_fields() {
    return kInputFields;
}

platform::InputField* find_input_field(kod& workbench, std::string_view name) {
    for (const InputFieldEntry& entry : kInputFields) {
        if (entry.name == name) return &(workbench.*entry.field);
    }
    return nullptr;
}

}  // namespace workbench
