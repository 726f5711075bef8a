// The lines of the store's damage report: what a damaged span of the data file cost.
#pragma once

#include <cstdint>
#include <string>

#include "record_format.h"
#include "store_ops.h"

namespace mapistore {

std::string KeptFileLine(const std::string& kept_path);
std::string DamagedFileLine(const std::string& path);
std::string DamagedHeaderLine();
std::string LostSpanLine(const Found& span);
// Follows the line of a damaged save: whether an earlier version of the message is kept.
std::string MessageFateText(bool earlier_version_kept);
std::string DamagedFrameLine(const Found& record);
std::string UnreadableRecordLine(uint64_t at);
std::string UnreadableEndLine(uint64_t at, uint64_t file_size);
std::string PlaceholderLine(uint64_t folder, const std::string& name);
std::string UnappliedLine(const Op& op, uint64_t at);
// `subject` may be empty; `lost`: it is not written again.
std::string DamagedContentLine(uint64_t message, const std::string& subject, uint64_t at, bool lost);
std::string DamagedSummaryLine(uint64_t message, uint64_t at);

}  // namespace mapistore
