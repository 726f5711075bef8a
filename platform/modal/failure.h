// How the seam ends a test that meets a box its script does not expect.
#pragma once
#include <string>

namespace modal {

// Names what came up and what the script expected next, then calls the failure handler.
void ReportUnexpected(char kind, const std::string& subject);
void ReportFailure(const std::string& message);

}  // namespace modal
