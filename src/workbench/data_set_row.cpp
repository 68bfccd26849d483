#include "workbench/data_set_row.h"

namespace workbench {

// An empty template text leaves the field as it starts, empty, without a
// text of its own: a set of many rows opened makes no text to throw away.
DataSetRow::DataSetRow(const RowTemplate& from, const platform::ObjectDirectory& objects)
    : toggle(fields.veri, fields.ad, objects, from.indicator_text) {
    if (!from.values_text.empty()) fields.veri.set_text(from.values_text);
}

}  // namespace workbench
