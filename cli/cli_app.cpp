/*
 * Picks the command named by the first argument and hands it the remaining ones, or prints the
 * help. run_cli is the way in; it returns the exit status the command gives and adds two outcomes
 * of its own, refused input and an unknown command. The help is a fixed text followed by two lists
 * read from the runner table and the class registry when it is printed, so those names follow the
 * tables while the rest is kept by hand. Results and messages go to the two streams passed in,
 * which keeps the dispatch independent of the process's own output.
 */
#include "cli_app.h"

#include <ostream>

#include "arguments.h"
#include "behaviour_registry.h"
#include "call_command.h"
#include "platform/registry.h"
#include "run_command.h"
#include "storage_commands.h"
#include "workbench/runners.h"

namespace cli {
namespace {

// A raw string, printed character for character: the backslashes at the ends of example lines and
// the "\n" in the text reach the reader as written and don't join or break lines. Only a closing
// parenthesis followed by the delimiter word and a quote ends it, so quotes and parentheses need
// no escaping. The last line must remain the "Runners" heading, since print_help writes the runner
// names straight after it. Limits, option names and exit statuses are typed in here and must be
// changed together with the code that applies them, such as kMaxReadBytes for the 1 GiB of a
// values file.
constexpr std::string_view kHelp = R"help(hypotest-cli: the analysis workbench from the command line

Usage:
  hypotest-cli run RUNNER [--alpha TEXT] [--culture TAG] [--set FIELD=TEXT]...
                          [--values-file NAME=PATH]...
                          [--column NAME=FILE#COLUMN]... [--open NAME]
                          [--save-result] [--method] [--apa]
                          [--language CODE] [--data-folder DIR]
                          [--pdf FILE] [--svg-plots FOLDER]
                          [--categorical NAME]... [NAME=VALUES]...
  hypotest-cli save NAME [--set FIELD=TEXT]... [--values-file NAME=PATH]...
                         [--data-folder DIR] [ROWNAME=VALUES]...
  hypotest-cli list [--data-folder DIR]
  hypotest-cli agree [--data-folder DIR]
  hypotest-cli export FILE.xlsx|FILE.csv [--in-culture] [--culture TAG]
                         [--open NAME] [--values-file NAME=PATH]...
                         [--data-folder DIR] [ROWNAME=VALUES]...
  hypotest-cli call CLASS [--culture TAG] [--seed N] [--system-language NAME]
                          [--setting KEY=VALUE]... [--set FIELD=VALUE]...
                          OPERATION... [--show FIELD]...
  hypotest-cli --help

Every command but call works on the app's data folder: the files the app saves and
reopens, and a small settings file of the command-line workbench
("hypotest-cli.settings": the result counter and the agreement). Commands
that change the folder take its lock (the file ".hypotest-lock"), as the app
does, so that saves of several programs at once lose nothing; one that cannot
have it within 10 seconds fails with exit 1. Opening and listing saved sets
take it shared, so no save changes a set while it is read. A save cut off
by a crash is finished by the next command, so a set reads wholly old or
wholly new; temporary files a killed save left are removed. Files of the
folder are read up to 1 GiB (the saved-names list up to 16 MiB); a settings
file that cannot be read is never replaced (exit 1).
A values file, a saved set or a grid file that would need more memory than
the device has free (its MemAvailable, or HYPOTEST_AVAILABLE_MEMORY=BYTES when
set) is not read: the message names it, its size and the memory it would
need (exit 1).

run
  Makes the workbench as the app's workbench screen does, adds one data-set
  row for every NAME=VALUES (or --values-file NAME=PATH, whose whole file is
  the values text) and selects it, in the order given, then runs RUNNER once
  and prints the whole result text followed by a line feed.

  RUNNER            one of the runners listed at the end of this help
  NAME=VALUES       a data set: its name, "=", its number list (numbers in
                    the English (United States) form separated by single
                    spaces; 999999999999 marks a missing value; a comma
                    only groups thousands, so "4,55" is not read). The
                    pieces of a data set that do not read are named on
                    standard error; the report counts them as missing
  --values-file NAME=PATH
                    a data set whose number list is the content of PATH
                    (a file, a pipe; at most 1 GiB: a longer input is
                    refused with exit 1, a folder is a usage error). A
                    file of 1 MiB or more is parsed where it lies on disk
                    and not kept in memory beside its numbers; if it is
                    written to or cut short during the run, the run stops
                    with exit 1 and reports nothing
  --column NAME=FILE#COLUMN
  --column NAME=FILE#SHEET#COLUMN
                    a data set made of one column of a data file: a
                    workbook (.xlsx, .ods; SHEET by name or number, the
                    first sheet without it), SPSS (.sav, .zsav, .por), Stata
                    (.dta), SAS (.sas7bdat) or comma-separated text (commas,
                    semicolons or tabs; a decimal point or comma; a header
                    row; quoted cells), told apart by the file's contents,
                    not its name. COLUMN is a header or variable name, else
                    its number from 1. Missing values (empty cells, "NA",
                    system-missing, declared missing such as SPSS
                    user-missing codes) count as missing in the report; a
                    formula cell gives the value the file keeps (formulas
                    are never evaluated). A text variable, a column or sheet
                    that is not there (the message lists those that are), or
                    a file that cannot be read (damaged, encrypted, a zip
                    unpacking to more than 512 MiB, more than 16384 columns
                    or 10 million cells) ends with exit 1
  --alpha TEXT      the significance option: "a=0,1", "a=0,05" (default) or
                    "a=0,01"; any other text is added as an option and
                    selected, and the verdict then shows only "(TEXT)"
  --culture TAG     how numbers print and how typed values read: en-US
                    (default), en-GB, de-DE, tr-TR, fr-FR, es-ES, it-IT,
                    ru-RU, zh-CN
  --set FIELD=TEXT  sets a typed-value field: zm, zv (Z test reference mean
                    and standard deviation), singin (sign test median),
                    at, af, bt, bf (the two-by-two cells, for Ki_kare)
  --open NAME       first reopens the data sets and the two-by-two cells
                    saved under NAME and selects every reopened data set in
                    order; the data sets and --set fields of the command
                    line come after (exit 1 when nothing is saved under NAME,
                    or a cell file of NAME is there but cannot be read)
  --save-result     after the run, saves the result text to the next
                    results_N.txt that does not exist yet and prints
                    "SAVED: results_N.txt" on standard error; past
                    results_2147483647.txt nothing is saved (exit 1), nor
                    when the run failed, the stored counter is below 1 or
                    the counter cannot be stored ("NOT SAVED: ..." with
                    the reason, exit 1)
  --method          after the report, prints on standard error one line per
                    test run: where p came from (an exact null distribution,
                    a named distribution, or a normal or chi-square
                    approximation), how a rank test ranked tied values, and,
                    when the data hold ties, the textbook figure with
                    mid-ranks and the tie correction; standard output stays
                    the report alone, and the line is never saved
  --apa             after the report (and the method line), prints on
                    standard error the results line of the run as a thesis
                    writes it: the statistic with its degrees of freedom,
                    p, the effect size with its two-sided 95% interval and
                    the verdict at the chosen level ("t(14) = 3.84,
                    p = .002, d = 1.92, 95% CI [0.68, 3.12], ..."); for a
                    rank test whose data hold ties it uses the textbook
                    tie-corrected figures and says so, and warns when their
                    verdict differs from the report's
  --language CODE   the language of the results line: de, tr, es, zh, fr,
                    ru, ar or en (default)
  --pdf FILE        after a run that completed, writes the report card as
                    an A4 PDF to FILE: the title, the data sets' names, the
                    date, the report, the method line, the results line
                    where the run has one (in --language) and the plots as
                    vector drawings, the same document the app exports.
                    Standard output stays the report alone; standard error
                    says "WRITTEN: FILE". The file is written whole or not
                    at all (a temporary file beside it, then a rename); a
                    path that cannot be written is refused with the reason
                    (exit 1), as is a run that failed
  --svg-plots FOLDER
                    the same for the plots alone: one SVG picture each,
                    plot_1.svg, plot_2.svg, ... in FOLDER (made when
                    missing); a run without plots writes none and says so
  --data-folder DIR the data folder (default: the app's data folder for this
                    user, $XDG_DATA_HOME/Hypotest/Hypotest or
                    ~/.local/share/Hypotest/Hypotest)
  --categorical NAME
                    marks the data set NAME as a category of whole-number
                    codes, as the row's "categorical" toggle in the app
                    does: MultipleLinearRegression and LogisticRegression
                    give each code but the lowest an indicator of its own
                    and add a likelihood-ratio test of each predictor; a
                    NAME that no data set has is a usage error

save
  Makes the data-set rows ROWNAME=VALUES (not selected, in the order given)
  and the --set cells, then saves them under NAME as the app's save control
  does: NAME.txt, NAME_af.txt, NAME_at.txt, NAME_bf.txt, NAME_bt.txt, and
  NAME appended to the saved-names list. The list exists once the agreement
  is accepted (see agree); before that the files are written but not listed.
  A NAME that cannot be a file name of the data folder (a "/" or "\", "..",
  a control character, longer than the folder holds), that holds "@" or "#"
  or ends in white space (the list would drop it),
  or that would write over one of the folder's own files (a results_N.txt,
  varnameskvoltest.txt, agreement.txt, myFile.txt, mySheet.csv, the settings
  file, or another save's cell file: a NAME ending in _af, _at, _bf or _bt;
  letter case aside) is refused: a message on standard error, nothing
  written, exit 1. So is a data set whose name or values hold "@" (the
  message says which), and a save whose files would pass 1 GiB (the names
  list 16 MiB), or a save of a --values-file written to while it was read.
  The new files replace the old ones of NAME only once all are written, and
  together, so a failed or killed save leaves the earlier one whole.

list
  Prints the options of the saved-names list, one a line; the list starts
  with an empty option, printed as an empty line. Before the agreement is
  accepted there is no list and nothing is printed. A data folder that is
  missing or not a folder, or a list that cannot be read, is exit 1.

agree
  Accepts the agreement: writes agreement.txt and empties the saved-names
  list (the saved files stay).

export
  Writes the data sets (those saved under --open NAME, then the ROWNAME=VALUES
  of the command line) to FILE in the data folder as the app's export
  controls do: one column for each data set, its name in the first row, one
  value a cell, a missing value (or a piece that does not read) an empty
  cell, numbers in the shortest form that reads back exactly. FILE.xlsx is a
  workbook of one sheet, "Data sets" (at most 16384 data sets of 1048575
  values each, or nothing is written); FILE.csv is comma-separated text
  (RFC 4180: commas, decimal points, CR LF line ends, a name with a comma, a
  double quote or a line break in double quotes, as is a first name starting
  with "ID", which a spreadsheet program takes for another format), or with
  --in-culture and a --culture that writes decimal commas (de-DE, tr-TR,
  ...) semicolons and decimal commas. FILE follows the rules of a save NAME
  (see save) with its extension, and is never mySheet.csv, the sheet of the
  rows' numbers; the file is replaced whole or not at all. Prints "SAVED: " and
  the file's path on standard error; no data sets, a refused name or a failed
  write is exit 1 with the reason.

call
  Makes one behaviour object of CLASS (a class of the app's screens: see the
  list at the end of this help) with in-memory services, as its screen
  would: the --set fields first, then the screen set-up, then every
  OPERATION in the order given. Prints, in the order they happened, the
  screens the operations loaded ("load: NAME"), the diagnostic log lines they
  wrote ("log: TEXT"), the links they opened ("link: URL", never opened
  here) and what an operation returned ("result: TEXT"), then
  one line "FIELD=VALUE" per --show.

  --setting KEY=VALUE  a stored setting as a fresh installation would not
                    have it, before the object is made: a whole number is
                    stored as an integer setting, anything else as a text
                    (--setting lang=3 --setting font_size=60)
  --set FIELD=VALUE  before the set-up: a number for a numeric field (in the
                    point form, whatever --culture), true or false for a
                    flag, text for a label or an input field (an input's
                    number is read by the operation, in the culture);
                    a list (a drop-down's options too) takes its items
                    separated by "|", a label list one label per item;
                    FIELD.index picks a drop-down's entry
  OPERATION         an operation name, with its arguments in parentheses cut
                    at commas where it takes any: Sahneac(workbench)
  --show FIELD      a label's or field's text, a value, "shown"/"hidden" for
                    a panel, "interactive"/"disabled" for a button, a list's
                    items joined by "|"; line feeds print as \n
  --seed N          fixes the random source (default 1)
  --system-language NAME  the device's language, as an English name
                    (default English; German, Chinese, French, ...)
  --culture TAG     as for run
  Fields and operations of the rows of an object are reached by a dotted
  path: deg_parent.0.ad (the first row's name), deg_parent.0.degis; a label
  of a list by its number (textler.2), a label's font size by
  LABEL.font_size (b1.font_size, shown only); a
  material's parameter by its name: tiles.0.thisMaterial._TL. Whole-number
  lists show joined by single spaces, other numbers in the fifteen-digit
  form.
  Resources (dil_kontrol's text tables, csv's csvFile) are the ones the app
  ships, read from the source tree's resources/ folder; a name that is no
  shipped resource is read as a file path, byte for byte.
  Exit status: 0, or 2 for an unknown class, field or operation or a value
  that does not read, with a message that lists the valid ones.

Exit status
  0  done (for run: whatever it appended, a count message included)
  1  the run failed (refused data, an unreadable typed value, unequal sizes;
     the reason follows on standard error, e.g. "hypotest-cli: zm: 'abc' is
     not a number in de-DE"), or a save, an open or a write failed
  2  usage error: a message on standard error and nothing on standard output

Examples
  hypotest-cli run Descriptivestatistics group_1='1 2 3 x 4 5'
  hypotest-cli run Ki_kare --set at=10 --set af=20 --set bt=30 --set bf=40
  hypotest-cli agree
  hypotest-cli save s1 group_1='1 2 3 4'
  hypotest-cli export s1.xlsx --open s1
  hypotest-cli run Descriptivestatistics --open s1 --save-result
  hypotest-cli call resimdegis --set resimadedigir=3 --set 'liste=a|b|c' \
      sonraki sonraki sonraki --show ekrandaki --show sira
  hypotest-cli call effect_size --culture de-DE --set girdi1=2,5 \
      --set girdi2=25 --set sinir_alt=0.5 --set sinir_ort=0.8 \
      --set sinir_ust=0.8 es_one_sample_2 --show sonuc --show yorum
  hypotest-cli call dil_kontrol --setting lang=7 --set test_ekrani=true \
      --set text_index=4 --show b1_tanim --show b1.font_size
  hypotest-cli call testsecici grupazalt yenitestara sahneyegit --show test
  hypotest-cli call csv --set csvFile=tables/t.csv DisplayGrid
  hypotest-cli call kupuret --seed 7 kirmizicubukuret 'medianhesapla(data,topmed)' \
      --show data --show topmed
  hypotest-cli call toplamakodu --set 'gelenverilerx=1 2 3 4' \
      'xverileri_cek(gelenverilerx)' hesapla_x --show tumx --show xsayilar
  hypotest-cli call TileBoard --set 'grid=#.#|###' --show tiles.1.thisMaterial._BL

Runners
)help";

// Writes to the stream it is given, because the same text serves as an answer to a request and as
// a complaint about an empty command line; run_cli decides which. It makes no object and runs no
// command: the lists need only the names held in the tables.
void print_help(std::ostream& out) {
    out << kHelp;
    // Read from the table at each call, so a runner added there appears in the help without a
    // change to the text above. The two leading spaces line the names up with the indented text of
    // the other sections.
    for (const auto& runner : workbench::runners()) out << "  " << runner.name << "\n";
    // This heading can't be part of the fixed text, because the runner names have to come between
    // the two. The leading line feed leaves an empty line after the last runner.
    out << "\nClasses for call\n";
    for (const platform::ClassInfo* info : hypotest::behaviour_registry().classes()) {
        // The same condition by which run_call refuses a class: without a make function there is
        // nothing to create. The two must change together, or the help would offer a class that
        // the call command then reports as unknown.
        if (info->make) out << "  " << info->name << "\n";
    }
}

}  // namespace

// Expects the arguments without the program's name, so that args[0] is the command. The words are
// views, and the commands receive views of the same text, so the caller must keep the text alive
// until this returns. The result is meant as the exit status of the process; nothing here ends the
// process itself, and an exception other than InputError goes on to the caller.
int run_cli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // Has to come first, since the comparisons below read args[0], which doesn't exist in an empty
    // span. The help goes to the error stream here: nobody asked for it, and a script that reads
    // standard output should find nothing there.
    if (args.empty()) {
        print_help(err);
        return kExitUsage;
    }
    // Only the first word is examined. "--help" on its own prints the help, while "run --help"
    // goes to run_command with "--help" as its first argument. A request for help counts as
    // success, so this text goes to standard output with the status for a finished command.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        print_help(out);
        return kExitOk;
    }
    // The block spans the six commands, so that input refused deep inside the argument reading,
    // for instance a values file past the size limit, ends in one place. It doesn't catch the
    // UsageError of arguments.h: a command that uses those parsers has to turn it into a message
    // and a status itself.
    try {
        // Names are compared exactly, letter case included, so "Run" matches nothing. subspan(1)
        // drops the command's name: "run Ki_kare --set at=10" reaches run_command as "Ki_kare",
        // "--set" and "at=10". With the command alone the rest is an empty span, which is valid,
        // so a missing runner or class is for the command to report.
        if (args[0] == "run") return run_command(args.subspan(1), out, err);
        // call_command takes the class name as its args[0], which works only because the word
        // "call" has been cut off. It handles its own wrong requests and returns a status for
        // them, so the handler below has no part in those.
        if (args[0] == "call") return call_command(args.subspan(1), out, err);
        if (args[0] == "save") return save_command(args.subspan(1), out, err);
        if (args[0] == "list") return list_command(args.subspan(1), out, err);
        if (args[0] == "agree") return agree_command(args.subspan(1), out, err);
        // A new command needs a line in this chain as well as its section in the help text;
        // neither is derived from the other. Each match returns at once, so control leaves the
        // block normally only when no name fitted.
        if (args[0] == "export") return export_command(args.subspan(1), out, err);
    } catch (const InputError& error) {
        // The message is complete as thrown, with the file's name and the reason, and gets only
        // the program's name in front. The hint at the help that an unknown command gets is left
        // out, because the command line itself was well formed.
        err << "hypotest-cli: " << error.message << "\n";
        // A different status from a usage error: a script can tell input that was refused, where
        // another file or more free memory may help, from a command line that has to be rewritten.
        return kExitFailedRun;
    }
    // Reached only when no command matched. An option placed before the command ends here too: in
    // "--alpha a=0,1 run" the first word is "--alpha", and that is what the message quotes.
    // Standard output is left untouched, as for an empty command line.
    err << "hypotest-cli: unknown command '" << args[0] << "'\n(see hypotest-cli --help)\n";
    return kExitUsage;
}

}  // namespace cli
