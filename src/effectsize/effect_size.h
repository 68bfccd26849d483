#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/screen_context.h"

namespace effectsize {

// The effect-size calculator of a guide page: up to four typed inputs, the
// result and its band. Each placement binds its calculate button to one of
// the operations below and sets the three thresholds.
class effect_size {
  public:
    explicit effect_size(platform::ScreenContext& context);

    platform::InputField girdi1;
    platform::InputField girdi2;
    platform::InputField girdi3;
    platform::InputField girdi4;
    platform::TextLabel sonuc;
    platform::TextLabel yorum;
    double sinir_alt = 0;
    double sinir_ort = 0;
    double sinir_ust = 0;
    double hesap = 0;

    // The quantity each input reads ("t", "N1"), which the note names it by;
    // the layout gives them with the placement. An input without one is
    // named by its field.
    std::vector<std::string> input_names;
    // The note's sentences in the page's language, from the layout: {0}
    // stands for the input's quantity, {1} for its text as typed and {2} for
    // a number in the form the inputs are read in.
    platform::TextLabel empty_input_words;
    platform::TextLabel unread_input_words;
    // Under the calculate button: a line for each input the last tap could
    // not read; empty after a calculation.
    platform::TextLabel input_note;
    // The inputs that note names, for the layout to mark.
    bool girdi1_marked = false;
    bool girdi2_marked = false;
    bool girdi3_marked = false;
    bool girdi4_marked = false;

    void hesapla();
    void es_one_sample_2();
    void es_binom_2();
    void es_one_ki_3();
    void es_stundet_3();
    void es_man_2();
    void es_ki_kare2();
    void es_ki_kare_coklu2();
    void es_paired_2();
    void es_wilks_2();
    void es_mcnemar_2();
    void es_anova_2();
    void es_kruskal_2();
    void es_ranova_1();
    void es_friedman_1();
    void es_cochran_3();
    void es_kikare_yeni_3();

    using Inputs = std::array<double, 4>;
    struct Formula {
        std::string_view label;
        std::size_t inputs;
        double (*value)(const Inputs&);
        bool rounded;
    };

  private:
    void calculate(const Formula& formula);
    std::optional<Inputs> read_inputs(std::size_t count);
    void band();
    // The note and the marks from unread_, in the current words.
    void explain();
    std::string name_of(std::size_t input) const;

    platform::ScreenContext& context_;
    // Each input of the last tap that did not read, with its text then.
    std::vector<std::pair<std::size_t, std::string>> unread_;
};

// The operations by the names a layout binds them by, with the number of
// inputs each reads.
struct Operation {
    std::string_view name;
    void (effect_size::*run)();
    std::size_t inputs;
};

std::span<const Operation> operations();
const Operation* find_operation(std::string_view name);

}  // namespace effectsize
