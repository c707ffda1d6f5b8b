#include "masks/MaskFailureLatch.h"

namespace letrano::scan {

bool MaskFailureLatch::failed(const std::string& picture) {
    return m_reported.insert(picture).second;
}

void MaskFailureLatch::loaded(const std::string& picture) { m_reported.erase(picture); }

} // namespace letrano::scan
