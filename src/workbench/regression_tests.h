#pragma once

#include <vector>

#include "workbench/kod.h"

namespace workbench {

// The first selected data set is the outcome, every further one a
// predictor; a row marked categorical enters by its codes.
RunStatus run_multiple_regression(kod& workbench);
RunStatus run_logistic_regression(kod& workbench);

// Of each selected data set, in selection order: whether its row is marked
// categorical. All false when the selection lists were set apart from the
// rows (their owners are then not known).
std::vector<bool> categorical_selection(const kod& workbench);

}  // namespace workbench
