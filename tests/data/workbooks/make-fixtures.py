#!/usr/bin/python3
"""Writes the workbook fixtures of the import tests with openpyxl and odfpy
(Debian's python3-openpyxl and python3-odf), so that the reader is checked
against files another program wrote, and the hostile archives built around
them. Run from this folder: python3 make-fixtures.py"""
import io
import zipfile

import openpyxl
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableCell, TableRow
from odf.text import P

ROWS = [("score", "group", "note"), (12.5, 1, "ok"), (14, 2, None), (None, 1, "absent"),
        ("NA", 2, None), (9.25, 1, None), (11, 2, "two words")]


def xlsx():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Scores"
    for row in ROWS:
        sheet.append(row)
    sheet["B8"] = "=B7*3"  # a formula: its value is cached below, never evaluated
    other = book.create_sheet("Second")
    other.append(["x"])
    other.append([3.5])
    book.save("scores.xlsx")
    # openpyxl writes no cached value for a formula; spreadsheet programs do.
    with zipfile.ZipFile("scores.xlsx") as source:
        parts = {name: source.read(name) for name in source.namelist()}
    sheet_xml = parts["xl/worksheets/sheet1.xml"].decode()
    sheet_xml = sheet_xml.replace("<f>B7*3</f><v></v>", "<f>B7*3</f><v>6</v>")
    sheet_xml = sheet_xml.replace("<f>B7*3</f><v />", "<f>B7*3</f><v>6</v>")
    if "<v>6</v>" not in sheet_xml:
        sheet_xml = sheet_xml.replace("<f>B7*3</f>", "<f>B7*3</f><v>6</v>")
    parts["xl/worksheets/sheet1.xml"] = sheet_xml.encode()
    with zipfile.ZipFile("scores.xlsx", "w", zipfile.ZIP_DEFLATED) as target:
        for name, data in parts.items():
            target.writestr(name, data)


def shared_strings():
    # scores.xlsx with its header in a shared-strings part, one of them in
    # two formatted runs, as spreadsheet programs save texts.
    with zipfile.ZipFile("scores.xlsx") as source:
        parts = {name: source.read(name) for name in source.namelist()}
    sheet_xml = parts["xl/worksheets/sheet1.xml"].decode()
    sheet_xml = sheet_xml.replace('<c r="A1" t="inlineStr"><is><t>score</t></is></c>',
                                  '<c r="A1" t="s"><v>0</v></c>')
    sheet_xml = sheet_xml.replace('<c r="B1" t="inlineStr"><is><t>group</t></is></c>',
                                  '<c r="B1" t="s"><v>1</v></c>')
    parts["xl/worksheets/sheet1.xml"] = sheet_xml.encode()
    parts["xl/sharedStrings.xml"] = (
        b'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2">'
        b'<si><t>score</t></si><si><r><t>gro</t></r><r><rPr><b/></rPr><t>up</t></r>'
        b'<rPh><t>x</t></rPh></si></sst>')
    with zipfile.ZipFile("shared_strings.xlsx", "w", zipfile.ZIP_DEFLATED) as target:
        for name, data in parts.items():
            target.writestr(name, data)


def ods():
    document = OpenDocumentSpreadsheet()
    table = Table(name="Scores")
    for row in ROWS:
        table_row = TableRow()
        for value in row:
            if value is None:
                cell = TableCell()
            elif isinstance(value, str):
                cell = TableCell(valuetype="string")
                cell.addElement(P(text=value))
            else:
                cell = TableCell(valuetype="float", value=value)
                cell.addElement(P(text=str(value)))
            table_row.addElement(cell)
        table.addElement(table_row)
    # A formula with its cached value, then a thousand empty columns repeated.
    table_row = TableRow()
    table_row.addElement(TableCell())
    cell = TableCell(valuetype="float", value=6, formula="of:=[.B7]*3")
    cell.addElement(P(text="6"))
    table_row.addElement(cell)
    table_row.addElement(TableCell(numbercolumnsrepeated=1000))
    table.addElement(table_row)
    document.spreadsheet.addElement(table)
    document.save("scores.ods")


def zip_bomb():
    # 4 MiB of zeros that pack into a few kilobytes.
    with zipfile.ZipFile("bomb.xlsx", "w", zipfile.ZIP_DEFLATED) as target:
        target.writestr("xl/workbook.xml", b"<workbook>" + b" " * (4 << 20) + b"</workbook>")


def encrypted():
    # The archive of scores.xlsx with every entry flagged encrypted, as a
    # password-protected archive's headers are.
    data = bytearray(open("scores.xlsx", "rb").read())
    for signature, flag_offset in ((b"PK\x03\x04", 6), (b"PK\x01\x02", 8)):
        at = data.find(signature)
        while at >= 0:
            data[at + flag_offset] |= 1
            at = data.find(signature, at + 4)
    open("encrypted.xlsx", "wb").write(bytes(data))


def too_wide():
    # One non-empty cell repeated a million times across the row.
    content = ('<?xml version="1.0"?><office:document-content '
               'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
               'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"><office:body>'
               '<office:spreadsheet><table:table table:name="Wide"><table:table-row>'
               '<table:table-cell office:value-type="float" office:value="1" '
               'table:number-columns-repeated="1000000"/></table:table-row></table:table>'
               '</office:spreadsheet></office:body></office:document-content>')
    with zipfile.ZipFile("wide.ods", "w", zipfile.ZIP_DEFLATED) as target:
        target.writestr("mimetype", "application/vnd.oasis.opendocument.spreadsheet")
        target.writestr("content.xml", content)


xlsx()
shared_strings()
ods()
zip_bomb()
encrypted()
too_wide()
data = open("scores.xlsx", "rb").read()
open("truncated.xlsx", "wb").write(data[: len(data) // 2])
