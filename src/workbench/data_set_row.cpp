/*
 * Builds the row's toggle over its already constructed fields, then sets the values text.
 */
#include "workbench/data_set_row.h"

namespace workbench {

DataSetRow::DataSetRow(const RowTemplate& from, const platform::ObjectDirectory& objects)
    : toggle(fields.veri, fields.ad, objects, from.indicator_text) {
    fields.veri.set_text(from.values_text);
}

}  // namespace workbench
