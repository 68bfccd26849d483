#include "document_exports.h"

// A build without Qt draws no documents.
namespace cli {

bool documents_available() {
    return false;
}

bool write_documents(const workbench::kod&, const DocumentRequest&,
                     std::optional<workbench::ApaLine>, std::ostream&) {
    return false;
}

}  // namespace cli
