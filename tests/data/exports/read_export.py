#!/usr/bin/python3
"""Reads a data-set export with other software than ours and prints its cells.

read_export.py xlsx FILE   the first sheet through openpyxl
read_export.py csv SEP FILE   the file through Python's csv module (SEP the
                              separator), UTF-8, as RFC 4180 reads it

One line per row, its cells joined by a tab: "n:" and the number's shortest
repr for a numeric cell, "s:" and the text (line breaks, tabs and
backslashes escaped) for a text, "e:" for an empty cell. The first line is
"sheet:" and the sheet's name for a workbook.
"""
import csv
import sys


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def cell_text(value):
    if value is None or value == "":
        return "e:"
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return "n:" + repr(float(value))
    return "s:" + escaped(str(value))


def main():
    kind = sys.argv[1]
    if kind == "xlsx":
        import openpyxl

        book = openpyxl.load_workbook(sys.argv[2])
        sheet = book.worksheets[0]
        print("sheet:" + sheet.title)
        for row in sheet.iter_rows(values_only=True):
            print("\t".join(cell_text(value) for value in row))
    else:
        with open(sys.argv[3], newline="", encoding="utf-8") as file:
            for row in csv.reader(file, delimiter=sys.argv[2], strict=True):
                print("\t".join(cell_text(value) for value in row))


if __name__ == "__main__":
    main()
