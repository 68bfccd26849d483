/*
 * Rebuilds a plain-text report as an HTML table of two columns. Each line that is not blank is
 * trimmed and either spans both columns, as a heading or as text, or is cut into words and
 * regrouped into label and value rows. The words are views into the report's text, which must
 * outlive them; labels and values are joined into strings of their own.
 */
#include "report_table.h"

#include <string>
#include <vector>

#include "platform/text.h"

namespace documents {
namespace {

struct Pair {
    std::string label;
    std::string value;
};

QString escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// A number as the report prints it (in its culture), or an interval
// "[low,high]".
bool is_value(std::string_view word, const platform::NumberCulture& culture) {
    // The opening bracket alone decides; what follows it is not parsed.
    if (word.starts_with('[')) return true;
    return culture.parse(word).has_value() ||
           platform::NumberCulture::invariant().parse(word).has_value();
}

// "p:0.001" as "p:" and "0.001", the way "p: 0.001" reads.
std::vector<std::string_view> with_labels_apart(std::vector<std::string_view> words,
                                                const platform::NumberCulture& culture) {
    std::vector<std::string_view> apart;
    for (std::string_view word : words) {
        const std::size_t colon = word.find(':');
        // The colon needs text before it and a value after it, so "a:b" stays one word.
        if (colon != std::string_view::npos && colon > 0 && colon + 1 < word.size() &&
            is_value(word.substr(colon + 1), culture)) {
            apart.push_back(word.substr(0, colon + 1));
            apart.push_back(word.substr(colon + 1));
        } else {
            apart.push_back(word);
        }
    }
    return apart;
}

// The label-and-value pairs of a line, in order; none when the line holds
// text that is no such pair (a sentence, a name, a value without a label).
std::vector<Pair> pairs_of(std::string_view line, const platform::NumberCulture& culture) {
    const std::vector<std::string_view> words = with_labels_apart(words_of(line), culture);
    std::vector<Pair> pairs;
    std::string label;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A number with no label before it starts one: "3 groups: 5" gives the label "3 groups:"
        // and the value 5. A line holding just a number therefore ends as an unfinished label, not
        // as a pair.
        if (!is_value(words[i], culture) || label.empty()) {
            label += (label.empty() ? "" : " ") + std::string(words[i]);
            continue;
        }
        std::string value(words[i]);
        // An estimate and its error: "{0} ± {1}".
        if (i + 2 < words.size() && words[i + 1] == "±") {
            value += " ± " + std::string(words[i + 2]);
            i += 2;
        }
        // What the value is of, in brackets after it: "0.8832 (5 dof)".
        if (i + 1 < words.size() && words[i + 1].starts_with('(')) {
            // For "0.8832 (5 dof)" the search runs from "(5" to "dof)" and the value takes both
            // words. Without a closing bracket it stops at the last word, the value stays as it
            // was, and the bracketed words go on to the next label.
            std::size_t end = i + 1;
            while (end + 1 < words.size() && !words[end].ends_with(')')) ++end;
            if (words[end].ends_with(')')) {
                for (std::size_t k = i + 1; k <= end; ++k) value += " " + std::string(words[k]);
                i = end;
            }
        }
        // The label is moved from here, so the clear below is what makes it reliably empty for the
        // next pair.
        pairs.push_back({std::move(label), std::move(value)});
        label.clear();
    }
    // Words left after the last value void the whole line, earlier pairs too: "p: 0.03
    // significant" returns none, so that its text stays together.
    if (!label.empty()) return {};
    return pairs;
}

bool is_heading(std::string_view line) {
    return line.starts_with('#') || line.starts_with("---");
}

QString row_across(std::string_view text, bool heading) {
    const QString cell = heading ? QStringLiteral("th") : QStringLiteral("td");
    return QStringLiteral("<tr><%1 colspan=\"2\" align=\"left\">").arg(cell) + escaped(text) +
           QStringLiteral("</%1></tr>").arg(cell);
}

}  // namespace

// Report text passes through escaped on its way into a cell, so a "<" in it shows as a character
// and cannot break the table.
QString report_table_html(std::string_view report, const platform::NumberCulture& culture) {
    QString html = QStringLiteral(
        "<meta charset=\"utf-8\"><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    for (std::string_view line : platform::split_at(report, '\n')) {
        const std::string_view trimmed = platform::trim(line);
        if (trimmed.empty()) continue;
        if (is_heading(trimmed)) {
            html += row_across(trimmed, true);
            continue;
        }
        const std::vector<Pair> pairs = pairs_of(trimmed, culture);
        // With no pairs the line is kept as a single cell, so unrecognised text still reaches the
        // table; the loop below then has nothing to add.
        if (pairs.empty()) html += row_across(trimmed, false);
        for (const Pair& pair : pairs) {
            html += QStringLiteral("<tr><td>") + escaped(pair.label) + QStringLiteral("</td><td>") +
                    escaped(pair.value) + QStringLiteral("</td></tr>");
        }
    }
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace documents
