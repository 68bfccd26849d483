#include "workbench/selection_fit.h"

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

std::string selection_needs_text(std::optional<Requirement> requirement, std::size_t selected) {
    if (!requirement || selection_fits(*requirement, selected)) return {};
    std::string text(texts::kSelectionNeedsStart);
    text += needs_of(*requirement);
    text += texts::kSelectionNeedsMiddle;
    text += std::to_string(selected);
    text += texts::kSelectionNeedsEnd;
    return text;
}

// The test whose panel shows, against the selection as it stands; set only
// when it changes, so that the note does not announce a change every frame.
void kod::explain_selection() {
    std::string text;
    for (const WorkbenchTest& test : workbench_tests()) {
        if (test_panel_at(position_of(test)).is_shown()) {
            text = selection_needs_text(test.data_sets, ad.size());
            break;
        }
    }
    if (text != selection_needs.text()) selection_needs.set_text(std::move(text));
}

}  // namespace workbench
