#pragma once

#include <string>

#include "texts.h"

namespace documents {

// The headings of a report document and its plots' titles: English by
// default (the command line), the screen's language in the app.
struct DocumentWords {
    std::string title{texts::kTitle};
    std::string data_sets{texts::kDataSets};
    std::string date{texts::kDate};
    std::string report{texts::kReport};
    std::string method{texts::kMethod};
    std::string results_line{texts::kResultsLine};
    std::string plots{texts::kPlots};
    std::string no_data_sets{texts::kNoDataSets};
    std::string histogram{texts::kHistogram};
    std::string means{texts::kMeans};
    std::string scatter{texts::kScatter};
    std::string table_bars{texts::kTableBars};
    std::string profile{texts::kProfile};
    std::string quantiles{texts::kQuantiles};
    std::string residuals{texts::kResiduals};
    std::string probability{texts::kProbability};
};

}  // namespace documents
