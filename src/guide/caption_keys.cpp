/*
 * Maps readable caption keys of the form "record.key" to numbered fields of named caption records,
 * and back again. Each record is a constant list of keys in which a key's place, counted from 1,
 * is its field number. One table pairs every list with its record name, and both directions of
 * translation go through the same lookup by name in that table. The order inside a list therefore
 * carries meaning: inserting, removing or moving a key renumbers the fields after it, while
 * appending leaves the existing numbers alone. Everything is constant data, so no call has to come
 * before another.
 */
#include "guide/caption_keys.h"

#include <algorithm>
#include <array>

namespace guide {

namespace {

using Keys = std::string_view;

// The entries are keyed by the screen they open; then the group headings and
// the heading of the language and text-size card.
constexpr std::array<Keys, 19> kMenu = {"title",
                                        "lead",
                                        "wizard_difference",
                                        "wizard_relationship",
                                        "wizard_model",
                                        "guide_index",
                                        "critical_values",
                                        "workbench",
                                        "slides",
                                        "cube_bars",
                                        "sums_of_squares",
                                        "tiles",
                                        "quit",
                                        "choose_test",
                                        "learn",
                                        "run",
                                        "practise",
                                        "more",
                                        "settings"};

// The size written in the type has to follow the list. Too many keys for it do not compile, but
// too few compile quietly and leave empty keys at the end, which still count as fields: 24 here
// with these 23 keys would make field 24 exist with an empty name. The three wizard lists share
// some key names at different places; "kind_help" is field 12 here, 9 in kWizardRelationship and
// 10 in kWizardModel, so a field number means nothing without its record.
constexpr std::array<Keys, 23> kWizardDifference = {"title",
                                                    "how_to",
                                                    "groups_question",
                                                    "groups_help",
                                                    "groups_fewer",
                                                    "groups_more",
                                                    "dependency_question",
                                                    "dependency_help",
                                                    "dependency_switch",
                                                    "one_group",
                                                    "kind_question",
                                                    "kind_help",
                                                    "kind_back",
                                                    "kind_on",
                                                    "find",
                                                    "your_test",
                                                    "go",
                                                    "word_independent",
                                                    "word_dependent",
                                                    "word_parametric",
                                                    "word_non_parametric",
                                                    "word_categoric",
                                                    "guide_page"};

// The two questions have parallel keys: question, back and on are fields 3 to 5 for the first and
// 6 to 8 for the second. The same "word_parametric" that is field 20 in kWizardDifference is field
// 13 here.
constexpr std::array<Keys, 16> kWizardRelationship = {
    "title",           "how_to",      "first_question",  "first_back",          "first_on",
    "second_question", "second_back", "second_on",       "kind_help",           "find",
    "your_measure",    "go",          "word_parametric", "word_non_parametric", "word_categoric",
    "guide_page"};

// This list has the length of kWizardRelationship, 16, but not its layout. Field 13 is "go" here
// and "word_parametric" there, so a number used with the wrong one of the two records still finds
// a key and raises no error.
constexpr std::array<Keys, 16> kWizardModel = {"title",
                                               "how_to",
                                               "predictors_question",
                                               "predictors_fewer",
                                               "predictors_more",
                                               "predictor_kind_question",
                                               "predictor_kind_switch",
                                               "outcome_question",
                                               "outcome_switch",
                                               "kind_help",
                                               "find",
                                               "your_model",
                                               "go",
                                               "word_continuous",
                                               "word_categoric",
                                               "guide_page"};

// The headings, then one entry a guide page, keyed by the page's screen name.
constexpr std::array<Keys, 29> kGuideIndex = {"title",
                                              "how_to",
                                              "one_sample",
                                              "two_independent",
                                              "two_dependent",
                                              "several_independent",
                                              "several_dependent",
                                              "relationships",
                                              "1_par",
                                              "1_nonpar",
                                              "1_kat",
                                              "2_par",
                                              "2_nonpar",
                                              "2_kat",
                                              "2b_par",
                                              "2b_nonpar",
                                              "2b_kat",
                                              "3_par",
                                              "3_nonpar",
                                              "3_kat",
                                              "3b_par",
                                              "3b_nonpar",
                                              "3b_kar",
                                              "il_par",
                                              "il_nonpar",
                                              "il_bas_reg",
                                              "il_loj",
                                              "il_loj 1",
                                              "il_mul_reg"};

// The three f headings, fields 5 to 7, are followed by a single "f_reading", field 11, and only
// the t and chi-square tables have a corner key. The groups are thus uneven, and a field number
// cannot be worked out from a table's position among the headings.
constexpr std::array<Keys, 14> kCriticalValues = {
    "title",       "lead",        "t_heading", "chi_square_heading", "f10_heading",
    "f05_heading", "f01_heading", "z_heading", "t_reading",          "chi_square_reading",
    "f_reading",   "z_reading",   "t_corner",  "chi_square_corner"};

// "main_menu" stands last, as field 17, apart from the other navigation keys such as "back", field
// 7. Moving it up beside them would shift the number of every key it passed.
constexpr std::array<Keys, 17> kGuideControls = {
    "workbench_link", "guide_page_link", "enlarge",       "reduce",
    "rate_app",       "languages",       "back",          "calculator",
    "calculate",      "result",          "band",          "filled_from_report",
    "nothing_typed",  "not_a_number",    "advertisement", "screen_problem",
    "main_menu"};

// The numbered keys run without a gap, "example_1" to "example_8" as fields 40 to 47 and the two
// exercises as 48 and 49. A ninth example placed after the eighth would push "exercise_1" to 49
// and renumber everything down to "two_modes", field 55.
constexpr std::array<Keys, 55> kCubeBars = {"title",
                                            "how_to",
                                            "red",
                                            "blue",
                                            "whole_sample",
                                            "count",
                                            "mean",
                                            "standard_deviation",
                                            "median",
                                            "mode",
                                            "smallest",
                                            "largest",
                                            "range",
                                            "sum",
                                            "categories",
                                            "bars",
                                            "last_count",
                                            "share",
                                            "category_mode",
                                            "values",
                                            "all_values",
                                            "red_values",
                                            "blue_values",
                                            "last_addition",
                                            "add_bars",
                                            "random_red",
                                            "random_blue",
                                            "random_bar",
                                            "value",
                                            "drop_height",
                                            "add_red",
                                            "add_blue",
                                            "count_categories",
                                            "count_red",
                                            "count_blue",
                                            "count_random",
                                            "fixed_steps",
                                            "next_step",
                                            "worked_examples",
                                            "example_1",
                                            "example_2",
                                            "example_3",
                                            "example_4",
                                            "example_5",
                                            "example_6",
                                            "example_7",
                                            "example_8",
                                            "exercise_1",
                                            "exercise_2",
                                            "clear",
                                            "drawing",
                                            "statistics",
                                            "corn",
                                            "aubergine",
                                            "two_modes"};

// The x and y keys mirror each other: "x_sum" to "x_variance" are fields 18 to 22 and "y_sum" to
// "y_variance" are 23 to 27, so a y field is its x partner plus five. A key added to one group
// alone breaks that distance. The messages about how a list was typed are not a block by
// themselves; "lengths_differ" is field 35, while "empty_list" to "read_before" are 41 to 45.
constexpr std::array<Keys, 45> kSumsOfSquares = {
    "title",         "how_to",        "x_heading",     "y_heading",      "list_hint",
    "read",          "count",         "sum",           "sum_of_squares", "mean",
    "corrected_sum", "variance",      "work_out",      "show_result",    "show_step",
    "work_out_list", "n_symbol",      "x_sum",         "x_squares",      "x_mean",
    "x_ss",          "x_variance",    "y_sum",         "y_squares",      "y_mean",
    "y_ss",          "y_variance",    "pair_heading",  "cross_products", "sp_formula",
    "correlation",   "r_formula",     "work_out_sp_r", "sp_r_read",      "lengths_differ",
    "summaries",     "summary_x",     "summary_y",     "summary_note",   "back",
    "empty_list",    "leading_space", "two_spaces",    "not_a_number",   "read_before"};

// The four corners are fields 5 to 8, top before bottom and left before right.
constexpr std::array<Keys, 11> kTiles = {"title",    "how_to",    "grid",        "square",
                                         "top_left", "top_right", "bottom_left", "bottom_right",
                                         "inverted", "roundness", "back"};

// Singular and plural keys are separate fields and easily confused: "means" is 17 and "mean" 19,
// "residuals" is 21 and "residual" 23. Lookup compares whole keys, so neither is found in place of
// the other.
constexpr std::array<Keys, 35> kWorkbenchPlots = {"plots",
                                                  "method",
                                                  "histogram",
                                                  "box_plot",
                                                  "scatter",
                                                  "table_bars",
                                                  "value_axis",
                                                  "count_axis",
                                                  "x_axis",
                                                  "y_axis",
                                                  "bins_note",
                                                  "box_note",
                                                  "sample_note",
                                                  "empty",
                                                  "cells_not_counts",
                                                  "fitted_line",
                                                  "means",
                                                  "means_note",
                                                  "mean",
                                                  "median",
                                                  "residuals",
                                                  "fitted_value",
                                                  "residual",
                                                  "fitted_probability",
                                                  "first_predictor",
                                                  "outcome",
                                                  "model_sample_note",
                                                  "bars_observed_expected",
                                                  "bars_table",
                                                  "bars_paired",
                                                  "bars_successes",
                                                  "observed",
                                                  "expected",
                                                  "bars_left_out",
                                                  "column"};

// "sample_note" and "value_axis" also occur in kWorkbenchPlots, as fields 13 and 7; here they are
// 3 and 4. The two records are looked up separately, so a change to one list does not carry over
// to the other.
constexpr std::array<Keys, 4> kWorkbenchProfile = {"caption", "note", "sample_note", "value_axis"};

// The offers' captions, then the phrases the workbench fills with names and
// figures, then the normal quantile plot's captions.
constexpr std::array<Keys, 14> kAssumptionChecks = {"check",
                                                    "compare_pairs",
                                                    "normal",
                                                    "not_normal",
                                                    "normality_not_checked",
                                                    "equal_variances",
                                                    "unequal_variances",
                                                    "variances_not_checked",
                                                    "differences",
                                                    "checked_at",
                                                    "quantile_plot",
                                                    "normal_quantiles",
                                                    "sorted_values",
                                                    "quartile_line"};

// The slides' own keys, fields 6 to 8, sit between the navigation and the plot labels. A fourth
// slide put next to them would move "value_axis" from 9 to 10 and each label after it by one as
// well.
constexpr std::array<Keys, 14> kSlides = {
    "title",          "previous",     "next",           "back",          "home",
    "slide_1",        "slide_2",      "slide_3",        "value_axis",    "count_axis",
    "statistic_axis", "density_axis", "lower_critical", "upper_critical"};

// "smallest" and "largest" are fields 2 and 3 here but 11 and 12 in kCubeBars, which is why a key
// is only complete with its record in front: "text_size.smallest" and "cube_bars.smallest" name
// different captions.
constexpr std::array<Keys, 4> kTextSize = {"size", "smallest", "largest", "percent"};

// The list is not grouped by subject throughout. The "needs_" keys are fields 50 to 53 and again
// 56 and 57, with the two question keys between them. Sorting related keys together would change
// the numbers in between. Where a control has a second key ending in "_name", the two need not be
// neighbours either: "saved_reports" is field 26 and "saved_reports_name" 62.
constexpr std::array<Keys, 77> kWorkbench = {"title",
                                             "data_sets",
                                             "import",
                                             "import_file",
                                             "add_row",
                                             "selected",
                                             "name",
                                             "name_of",
                                             "values_of",
                                             "select",
                                             "deselect",
                                             "delete",
                                             "test",
                                             "choose_test",
                                             "test_of",
                                             "level_of",
                                             "run",
                                             "run_test",
                                             "run_all",
                                             "clear",
                                             "result",
                                             "copy",
                                             "copy_report",
                                             "report",
                                             "report_hint",
                                             "saved_reports",
                                             "saved_report",
                                             "save_and_open",
                                             "save_name",
                                             "save_sets",
                                             "replace",
                                             "keep",
                                             "saved_sets",
                                             "list",
                                             "open",
                                             "save_result",
                                             "export_sheet",
                                             "open_folder",
                                             "restore",
                                             "discard",
                                             "agreement",
                                             "agreement_text",
                                             "accept",
                                             "how_to",
                                             "how_to_text",
                                             "got_it",
                                             "dialog_problem",
                                             "csv_files",
                                             "all_files",
                                             "needs_one",
                                             "needs_two",
                                             "needs_two_or_more",
                                             "needs_sentence",
                                             "draft_question",
                                             "replace_question",
                                             "needs_one_or_more",
                                             "needs_one_or_two",
                                             "values_hint",
                                             "undo",
                                             "undo_name",
                                             "choose_report",
                                             "saved_reports_name",
                                             "paste",
                                             "paste_name",
                                             "categorical",
                                             "categorical_name",
                                             "copied",
                                             "copied_name",
                                             "running",
                                             "reading_file",
                                             "tests_done",
                                             "cancel",
                                             "cancel_name",
                                             "progress_name",
                                             "results_heading",
                                             "copy_line",
                                             "copy_line_name"};

// How the language writes a results line (read by the workbench, which
// writes the line itself).
constexpr std::array<Keys, 16> kApaLine = {"decimal_mark",   "leading_zero",   "join",
                                           "interval",       "significant",    "not_significant",
                                           "ties_note",      "verdicts_differ", "cannot_compute",
                                           "interval_note",  "end",
                                           "rank_p_note",    "continuity_note", "sign_ties_note",
                                           "bootstrap_note", "pairwise_note"};

// The data sets' exports beside the sheet: each control's caption and the
// name a screen reader says, then the choice of the culture's form.
constexpr std::array<Keys, 5> kDataExports = {"export_xlsx", "export_xlsx_name", "export_csv",
                                              "export_csv_name", "culture_csv"};
// The report card's exports: the controls and what they say, then the
// headings and plot titles of the documents they write.
constexpr std::array<Keys, 29> kReportExports = {
    "heading",
    "pdf",
    "png",
    "svg",
    "copy_table",
    "pdf_name",
    "png_name",
    "svg_name",
    "copy_table_name",
    "saved",
    "not_saved",
    "no_plots",
    "copied",
    "doc_title",
    "doc_data_sets",
    "doc_date",
    "doc_report",
    "doc_method",
    "doc_results_line",
    "doc_plots",
    "doc_none",
    "doc_histogram",
    "doc_means",
    "doc_scatter",
    "doc_table_bars",
    "doc_profile",
    "doc_quantiles",
    "doc_residuals",
    "doc_probability",
};
// The effect size's band under the workbench's results line and the caption
// of the link to the guide page (read by the band object, which writes the
// band's words itself); then the band's heading.
constexpr std::array<Keys, 13> kResultsCard = {
    "guide_with_effect", "guide_only",   "small",         "medium",       "large",
    "negligible_effect", "small_effect", "medium_effect", "large_effect", "summary",
    "description",       "cut",          "heading"};

// The import's preview: its captions and the file dialog's filters, then
// the words the preview writes itself (ImportPreview::give_words, from
// "one_number" on).
constexpr std::array<Keys, 24> kImportPreview = {
    "heading",      "data_files",  "spreadsheets", "statistics_files", "sheet",
    "sheet_name",   "pick_hint",   "pick_name",    "take",             "take_name",
    "cancel",       "cancel_name", "one_number",   "numbers",          "missing",
    "not_read",     "cell",        "more",         "refused",          "unopened",
    "none_picked",  "value_labels", "empty_sheet", "join"};

// A list can be reached only once it has an entry here, and the name in the entry is what counts,
// not the name of the array: kMenu answers to "ana2", and a lookup of "menu" finds nothing. The
// array's length is deduced from the entries, so unlike the key lists it needs no number kept in
// step. Names have to stay distinct, because the lookup stops at the first match and a second
// entry of the same name would never be reached. The order of entries does not affect lookups, but
// it is the order caption_records() hands out.
constexpr std::array kRecords = {
    CaptionRecord{"ana2", kMenu},
    CaptionRecord{"wizard_difference", kWizardDifference},
    CaptionRecord{"wizard_relationship", kWizardRelationship},
    CaptionRecord{"wizard_model", kWizardModel},
    CaptionRecord{"guide_index", kGuideIndex},
    CaptionRecord{"critical_values", kCriticalValues},
    CaptionRecord{"guide_controls", kGuideControls},
    CaptionRecord{"cube_bars", kCubeBars},
    CaptionRecord{"sums_of_squares", kSumsOfSquares},
    CaptionRecord{"tiles", kTiles},
    CaptionRecord{"workbench_plots", kWorkbenchPlots},
    CaptionRecord{"slides", kSlides},
    CaptionRecord{"text_size", kTextSize},
    CaptionRecord{"workbench", kWorkbench},
    CaptionRecord{"workbench_profile", kWorkbenchProfile},
    CaptionRecord{"assumption_checks", kAssumptionChecks},
    CaptionRecord{"apa_line", kApaLine},
    CaptionRecord{"data_exports", kDataExports},
    CaptionRecord{"report_exports", kReportExports},
    CaptionRecord{"results_card", kResultsCard},
    CaptionRecord{"import_preview", kImportPreview},
};

}  // namespace

// Gives every record in table order, for callers that walk them all instead of asking for one by
// name.
std::span<const CaptionRecord> caption_records() {
    // The span only refers to kRecords and copies nothing. The table is a constant at namespace
    // scope, so the view stays valid for the whole run of the program.
    return kRecords;
}

// The one lookup by record name, on which caption_field and caption_key both rest. The name must
// match exactly, including case. The pointer returned leads into the constant table, so the caller
// neither frees it nor has to worry about its lifetime, but must test it for null.
const CaptionRecord* caption_record(std::string_view record) {
    // The loop variable has to be a reference. With a copy, the address returned below would be
    // that of a local that is gone once the function returns.
    for (const CaptionRecord& named : kRecords)
        if (named.record == record) return &named;
    // An unknown or empty name ends here; no entry has an empty name.
    return nullptr;
}

// Turns a full key into its record and field number. "workbench.run" splits into "workbench" and
// "run"; "run" is at index 16 of kWorkbench, so the field is 17. A key with no dot, an unknown
// record or an unknown field all give an empty optional, and the caller cannot tell from the
// result which of them it was.
std::optional<CaptionField> caption_field(std::string_view key) {
    // The split is at the first dot, so a record's name can never contain one. A dot further on
    // would count as part of the field's key: "slides.a.b" looks for "a.b" in "slides".
    const std::size_t dot = key.find('.');
    // Without this test the code would go on with npos as the position: the substr below would
    // take the whole key as the record name, and dot + 1 would wrap round to 0, so that the whole
    // key would be searched for as the field too.
    if (dot == std::string_view::npos) return std::nullopt;
    // For a key that starts with a dot the record name is empty, which matches no entry and is
    // turned away by the next line.
    const CaptionRecord* record = caption_record(key.substr(0, dot));
    // This has to come before the search, which reads the keys through the pointer.
    if (!record) return std::nullopt;
    // The comparison is exact, so odd spellings count as they stand: "guide_index.il_loj 1" needs
    // its space, and "3b_kar" is not found as "3b_kat". A key ending in its dot is no error for
    // substr, since dot + 1 then equals the length and gives an empty view; the search simply
    // looks for an empty key. If a list held the same key twice, the search would always give the
    // first, and the second could be reached by number only.
    const auto found = std::find(record->keys.begin(), record->keys.end(), key.substr(dot + 1));
    // The end position must be turned away before the subtraction below, which would otherwise
    // give a field one past the last, such as 5 for the four keys of "text_size".
    if (found == record->keys.end()) return std::nullopt;
    // The distance from the start counts from 0 and fields count from 1, hence the added one:
    // "results_card.summary" is at index 9 and becomes field 10. The record's name is taken from
    // the table entry and not from the caller's key, whose text may not live as long.
    return CaptionField{record->record, static_cast<int>(found - record->keys.begin()) + 1};
}

// The reverse of caption_field: record "workbench" and field 17 give "workbench.run", which
// caption_field turns back into the same pair. Anything that names no field gives an empty string,
// which cannot be mistaken for a key because a built key always has at least its dot.
std::string caption_key(std::string_view record, int field) {
    const CaptionRecord* named = caption_record(record);
    // The order of the three tests matters. The null test protects the use of named in the last
    // one. The test for less than 1 is needed for 0, which would pass the comparison with the size
    // and then wrap round to a huge index when one is subtracted below. The last field itself is
    // allowed: for "text_size" 4 passes and 5 does not.
    if (!named || field < 1 || static_cast<std::size_t>(field) > named->keys.size()) return {};
    // The caller's record text can be used as it is, since the lookup has just matched it exactly
    // with the table's name.
    std::string key(record);
    key += '.';
    // Back from counting from 1 to counting from 0; the test above has already limited the index
    // to 0 up to size - 1, as the subscript does no checking that can be relied on.
    key += named->keys[static_cast<std::size_t>(field) - 1];
    return key;
}

// One more than the number of keys, not the number of keys itself: "workbench" with its 77 keys
// gives 78.
std::size_t caption_labels(const CaptionRecord& record) {
    // Since fields count from 1, this is also the first number past the last valid field, so
    // passing the result to caption_key as a field gives an empty string. It follows the list's
    // length, so a key added to a list raises it without a change here.
    return record.keys.size() + 1;
}

}  // namespace guide
