/*
 * Matches the number of selected data sets against what a test takes, and words the note shown
 * when the two disagree. The note comes from the screen's own words once kod::give_needs_words has
 * stored them, and from the built-in texts until then. kod::explain_selection picks the test whose
 * panel is shown and refreshes the note; the toggles call it after changing the lists, and
 * kod::frame_end calls it again.
 */
#include "workbench/selection_fit.h"

#include "platform/text.h"
#include "workbench/kod.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {

std::string_view needs_of(Requirement requirement) {
    switch (requirement) {
        case Requirement::ExactlyOne:
            return texts::kNeedsOne;
        case Requirement::ExactlyTwo:
            return texts::kNeedsTwo;
        case Requirement::TwoOrMore:
            return texts::kNeedsTwoOrMore;
        case Requirement::OneOrMore:
            return texts::kNeedsOneOrMore;
        case Requirement::OneOrTwo:
            return texts::kNeedsOneOrTwo;
    }
    return {};
}

// These positions must follow the order in which give_needs_words fills needs_words. The sentence
// sits last, at 5, so no requirement may map to it.
std::size_t needs_word_of(Requirement requirement) {
    switch (requirement) {
        case Requirement::ExactlyOne:
            return 0;
        case Requirement::ExactlyTwo:
            return 1;
        case Requirement::TwoOrMore:
            return 2;
        case Requirement::OneOrMore:
            return 3;
        case Requirement::OneOrTwo:
            return 4;
    }
    return 0;
}

bool selection_fits(Requirement requirement, std::size_t selected) {
    switch (requirement) {
        case Requirement::ExactlyOne:
            return selected == 1;
        case Requirement::ExactlyTwo:
            return selected == 2;
        case Requirement::TwoOrMore:
            return selected >= 2;
        case Requirement::OneOrMore:
            return selected >= 1;
        case Requirement::OneOrTwo:
            return selected == 1 || selected == 2;
    }
    return false;
}

std::string selection_needs_text(std::optional<Requirement> requirement, std::size_t selected,
                                 std::span<const std::string> words) {
    if (!requirement || selection_fits(*requirement, selected)) return {};
    // Any other number of words, such as the empty default, falls through to the built-in texts.
    // With six words, ExactlyTwo and one set selected, words[1] fills {0} and "1" fills {1} of the
    // sentence in words[5].
    if (words.size() == kNeedsWords) {
        const std::string count = std::to_string(selected);
        const std::string_view need = words[needs_word_of(*requirement)];
        const std::string_view values[] = {need, count};
        return platform::fill_in(words[kNeedsWords - 1], values);
    }
    std::string text(texts::kSelectionNeedsStart);
    text += needs_of(*requirement);
    text += texts::kSelectionNeedsMiddle;
    text += std::to_string(selected);
    text += texts::kSelectionNeedsEnd;
    return text;
}

void kod::give_needs_words(std::string one, std::string two, std::string two_or_more,
                           std::string one_or_more, std::string one_or_two, std::string sentence) {
    needs_words = {std::move(one),         std::move(two),        std::move(two_or_more),
                   std::move(one_or_more), std::move(one_or_two), std::move(sentence)};
    // Each entry holds its own copy of the need, so new words have to be copied in here; an entry
    // without needs_word keeps its text.
    for (TestEntry& entry : tests)
        if (entry.needs_word) entry.needs = needs_words[*entry.needs_word];
    explain_selection();
}

// The test whose panel shows, against the selection as it stands; set only
// when it changes, so that the note does not announce a change every frame.
void kod::explain_selection() {
    std::string text;
    for (const WorkbenchTest& test : workbench_tests()) {
        // The first shown panel decides. When none is shown the text stays empty, which clears an
        // earlier note.
        if (test_panel_at(position_of(test)).is_shown()) {
            text = selection_needs_text(test.data_sets, ad.size(), needs_words);
            break;
        }
    }
    if (text != selection_needs.text()) selection_needs.set_text(std::move(text));
}

}  // namespace workbench
