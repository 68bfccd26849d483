/*
 * Recognises SPSS, Stata and SAS files by their bytes and reads them from memory through ReadStat.
 * During the parse, one group of callbacks serves bytes from a MemoryFile, while the other gathers
 * variables, values and labels in a shared Reading. A variable has to arrive before its values,
 * because on_value looks up the column by index. Value labels are gathered by set name and joined
 * to the columns once the parse is over.
 */
#include "workbench/statistics_file.h"

#include <readstat.h>

#include <algorithm>
#include <charconv>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace workbench {
namespace {

// The file as ReadStat reads it: from memory, through its I/O handlers.
struct MemoryFile {
    // A view, not a copy: the caller's bytes must stay alive throughout the parse.
    std::string_view bytes;
    // Never beyond the end of the bytes; read_memory relies on this when it subtracts to get what
    // is left.
    std::size_t position = 0;
};

// The bytes are already at hand, so opening and closing merely report success, and the path is
// ignored.
int open_memory(const char*, void*) { return 0; }
int close_memory(void*) { return 0; }

readstat_off_t seek_memory(readstat_off_t offset, readstat_io_flags_t whence, void* context) {
    auto* file = static_cast<MemoryFile*>(context);
    readstat_off_t base = 0;
    if (whence == READSTAT_SEEK_CUR) base = static_cast<readstat_off_t>(file->position);
    if (whence == READSTAT_SEEK_END) base = static_cast<readstat_off_t>(file->bytes.size());
    const readstat_off_t target = base + offset;
    // The end itself is a valid target, from which reads give 0 bytes. In a file of 100 bytes, -8
    // from the end leads to 92, while +1 from the end is refused and leaves the position as it
    // was.
    if (target < 0 || target > static_cast<readstat_off_t>(file->bytes.size())) return -1;
    file->position = static_cast<std::size_t>(target);
    return target;
}

ssize_t read_memory(void* buffer, std::size_t count, void* context) {
    auto* file = static_cast<MemoryFile*>(context);
    const std::size_t left = file->bytes.size() - file->position;
    // A read near the end is cut short: at position 96 of 100, a request for 8 bytes gives 4.
    const std::size_t taken = std::min(count, left);
    // The library asks for nothing at times, with no buffer to put it in.
    if (taken == 0) return 0;
    std::memcpy(buffer, file->bytes.data() + file->position, taken);
    file->position += taken;
    return static_cast<ssize_t>(taken);
}

readstat_error_t update_memory(long, readstat_progress_handler, void*, void*) {
    return READSTAT_OK;
}

// What the handlers gather while the file is parsed.
struct Reading {
    std::size_t max_cells = 0;
    // Counts the values delivered so far, text and missing ones included.
    std::size_t cells = 0;
    // Set by a handler before it aborts, to be reported in place of the library's own message.
    std::string problem;
    ImportedTable table;
    // Must stay as long as table.columns, since both are read with the same index after the parse.
    std::vector<std::string> label_sets;  // per column: the name of its value labels
    // The most bytes a value-label name may take; 0 where the reader ends
    // every name.
    std::size_t label_name_width = 0;
    // Keyed by set name, because several variables can share one set of labels.
    std::map<std::string, std::vector<std::pair<double, std::string>>> labels;
};

Reading& reading_of(void* context) { return *static_cast<Reading*>(context); }

// The product is formed in double because two ints can overflow: 100000 rows of 50000 variables
// make 5 billion, more than a 32-bit int holds.
int on_metadata(readstat_metadata_t* metadata, void* context) {
    Reading& reading = reading_of(context);
    const int rows = readstat_get_row_count(metadata);
    const int columns = readstat_get_var_count(metadata);
    // A row count of -1 means the file does not say; the values then count
    // against the bound as they come.
    if (columns > 0 && rows > 0 &&
        static_cast<double>(rows) * columns > static_cast<double>(reading.max_cells)) {
        reading.problem = "the file holds " + std::to_string(rows) + " rows of " +
                          std::to_string(columns) + " variables, more than can be read";
        return READSTAT_HANDLER_ABORT;
    }
    return READSTAT_HANDLER_OK;
}

int on_variable(int index, readstat_variable_t* variable, const char* value_labels, void* context) {
    Reading& reading = reading_of(context);
    // Variables must come in order without gaps, so that a column's position equals its variable
    // index. An abort here sets no problem, so the library's error message is the one reported.
    if (index != static_cast<int>(reading.table.columns.size())) return READSTAT_HANDLER_ABORT;
    ImportedColumn& column = reading.table.columns.emplace_back();
    const char* name = readstat_variable_get_name(variable);
    const char* label = readstat_variable_get_label(variable);
    column.name = name ? name : "";
    column.label = label ? label : "";
    // Decides where on_value puts the cells: in values for a numeric variable, in texts for any
    // other.
    column.numeric = readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_NUMERIC;
    // Each branch adds exactly one entry, an empty one when the variable has no labels.
    if (!value_labels) {
        reading.label_sets.emplace_back();
    } else if (reading.label_name_width > 0) {
        // A Stata file's names are handed over as they stand in the file,
        // where a name of the full width has no end mark.
        reading.label_sets.emplace_back(value_labels, strnlen(value_labels, reading.label_name_width));
    } else {
        reading.label_sets.emplace_back(value_labels);
    }
    return READSTAT_HANDLER_OK;
}

// Gives none for a string value, which has no numeric form here.
std::optional<double> number_of(readstat_value_t value) {
    switch (readstat_value_type(value)) {
        case READSTAT_TYPE_INT8: return readstat_int8_value(value);
        case READSTAT_TYPE_INT16: return readstat_int16_value(value);
        case READSTAT_TYPE_INT32: return readstat_int32_value(value);
        case READSTAT_TYPE_FLOAT: return readstat_float_value(value);
        case READSTAT_TYPE_DOUBLE: return readstat_double_value(value);
        default: return std::nullopt;
    }
}

// The row number is ignored: values are appended as they arrive, so each call must add exactly one
// entry to keep the rows aligned.
int on_value(int, readstat_variable_t* variable, readstat_value_t value, void* context) {
    Reading& reading = reading_of(context);
    const int index = readstat_variable_get_index(variable);
    if (index < 0 || static_cast<std::size_t>(index) >= reading.table.columns.size())
        return READSTAT_HANDLER_ABORT;
    ImportedColumn& column = reading.table.columns[static_cast<std::size_t>(index)];
    // Bounds files that do not state their row count. With a limit of 10, the tenth value is
    // accepted and the eleventh aborts.
    if (++reading.cells > reading.max_cells) {
        reading.problem = "the file holds more values than can be read";
        return READSTAT_HANDLER_ABORT;
    }
    if (!column.numeric) {
        const char* text = readstat_string_value(value);
        column.texts.emplace_back(text ? text : "");
        return READSTAT_HANDLER_OK;
    }
    // Comes before the conversion because a code declared missing, such as 99, would otherwise
    // pass as an ordinary number.
    if (readstat_value_is_missing(value, variable)) {
        column.values.emplace_back(std::nullopt);
        return READSTAT_HANDLER_OK;
    }
    std::optional<double> number = number_of(value);
    // NaN and infinity are stored as missing, so a value that is present is always finite.
    if (number && !std::isfinite(*number)) number.reset();
    column.values.push_back(number);
    return READSTAT_HANDLER_OK;
}

int on_value_label(const char* set, readstat_value_t value, const char* label, void* context) {
    Reading& reading = reading_of(context);
    const std::optional<double> code = number_of(value);
    // Labels of text codes are skipped without stopping the parse.
    if (!set || !label || !code) return READSTAT_HANDLER_OK;
    reading.labels[set].emplace_back(*code, label);
    return READSTAT_HANDLER_OK;
}

using Parse = readstat_error_t (*)(readstat_parser_t*, const char*, void*);

Parse parse_of(StatisticsFormat format) {
    switch (format) {
        case StatisticsFormat::Spss: return readstat_parse_sav;
        case StatisticsFormat::SpssPortable: return readstat_parse_por;
        case StatisticsFormat::Stata: return readstat_parse_dta;
        case StatisticsFormat::Sas: return readstat_parse_sas7bdat;
    }
    return readstat_parse_sav;
}

// Frees the parser on each way out of read_statistics_file, early returns included.
struct ParserDeleter {
    void operator()(readstat_parser_t* parser) const { readstat_parser_free(parser); }
};

constexpr std::array<unsigned char, 32> kSasMagic = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xc2, 0xea, 0x81, 0x60, 0xb3, 0x14, 0x11, 0xcf, 0xbd, 0x92,
    0x08, 0x00, 0x09, 0xc7, 0x31, 0x8c, 0x18, 0x1f, 0x10, 0x11};

// The width of a value-label name in a Stata file of this release: 9 bytes
// before release 110, 33 up to 117, 129 from 118 on.
std::size_t stata_label_name_width(std::string_view bytes) {
    // Stays 0 when no release can be read, which ends in the narrowest width, 9.
    int release = 0;
    if (bytes.starts_with("<stata_dta>")) {
        const std::size_t at = bytes.substr(0, 200).find("<release>");
        if (at != std::string_view::npos) {
            // Skips the nine characters of the tag and takes three digits: "<release>118" gives
            // 118, hence 129 bytes.
            const std::string_view digits = bytes.substr(at + 9, 3);
            std::from_chars(digits.data(), digits.data() + digits.size(), release);
        }
    } else if (!bytes.empty()) {
        release = static_cast<unsigned char>(bytes[0]);
    }
    // Tested from the highest release down: 115 fails the first test, passes the second and gets
    // 33.
    if (release >= 118) return 129;
    if (release >= 110) return 33;
    return 9;
}

}  // namespace

// The exact signatures are tried first and the looser search for a name last. That search covers
// 600 bytes, enough for the 200 + 256 = 456 that come before the name.
std::optional<StatisticsFormat> statistics_format_of(std::string_view bytes) {
    if (bytes.starts_with("$FL2") || bytes.starts_with("$FL3")) return StatisticsFormat::Spss;
    if (bytes.starts_with("<stata_dta>")) return StatisticsFormat::Stata;
    // Stata's older releases begin with their release number (104 to 115)
    // and a byte-order mark.
    if (bytes.size() >= 4) {
        // The numbers 104 to 115 are also the letters "h" to "s" in ASCII, so the next two bytes
        // must match as well, or ordinary text could pass as Stata.
        const auto release = static_cast<unsigned char>(bytes[0]);
        const auto order = static_cast<unsigned char>(bytes[1]);
        if (release >= 104 && release <= 115 && (order == 1 || order == 2) && bytes[2] == 1)
            return StatisticsFormat::Stata;
    }
    // The bytes are compared as unsigned because char may be signed, and values from 0x80 up would
    // then never match.
    if (bytes.size() >= kSasMagic.size() &&
        std::equal(kSasMagic.begin(), kSasMagic.end(), bytes.begin(),
                   [](unsigned char m, char b) { return m == static_cast<unsigned char>(b); }))
        return StatisticsFormat::Sas;
    // A portable file names itself after its 200-byte splash strings and
    // the 256-byte character table.
    if (bytes.substr(0, 600).find("SPSSPORT") != std::string_view::npos)
        return StatisticsFormat::SpssPortable;
    return std::nullopt;
}

ImportedTable read_statistics_file(std::string_view bytes, StatisticsFormat format,
                                   std::size_t max_cells) {
    Reading reading;
    reading.max_cells = max_cells;
    // Has to be set before the parse, during which on_variable reads it.
    if (format == StatisticsFormat::Stata) reading.label_name_width = stata_label_name_width(bytes);
    // Declared before the parser and so destroyed after it, which keeps the pointer given to the
    // parser valid for its whole life.
    MemoryFile file{bytes, 0};
    std::unique_ptr<readstat_parser_t, ParserDeleter> parser(readstat_parser_init());
    if (!parser) return {{}, "the reader could not start"};
    readstat_set_open_handler(parser.get(), open_memory);
    readstat_set_close_handler(parser.get(), close_memory);
    readstat_set_seek_handler(parser.get(), seek_memory);
    readstat_set_read_handler(parser.get(), read_memory);
    readstat_set_update_handler(parser.get(), update_memory);
    // The I/O handlers receive the MemoryFile and the others the Reading passed to the parse call.
    // Each casts its context unchecked, so the two must not be swapped.
    readstat_set_io_ctx(parser.get(), &file);
    readstat_set_metadata_handler(parser.get(), on_metadata);
    readstat_set_variable_handler(parser.get(), on_variable);
    readstat_set_value_handler(parser.get(), on_value);
    readstat_set_value_label_handler(parser.get(), on_value_label);
    const readstat_error_t error = parse_of(format)(parser.get(), "", &reading);
    // Tested before the error code, since an aborting handler also makes the parse fail and the
    // general message would hide the reason. Columns gathered up to then are dropped.
    if (!reading.problem.empty()) return {{}, reading.problem};
    if (error != READSTAT_OK) {
        const char* message = readstat_error_message(error);
        return {{}, std::string("the file cannot be read (") + (message ? message : "unknown") + ")"};
    }
    if (reading.table.columns.empty()) return {{}, "the file holds no variables"};
    // Joined after the parse, so it does not matter whether labels arrive before or after their
    // variables. The labels are copied, not moved, because another column may use the same set.
    for (std::size_t i = 0; i < reading.table.columns.size(); ++i) {
        auto found = reading.labels.find(reading.label_sets[i]);
        if (found != reading.labels.end()) reading.table.columns[i].value_labels = found->second;
    }
    // The table is a member of a local, not a local itself, so without the move it would be
    // copied.
    return std::move(reading.table);
}

}  // namespace workbench
