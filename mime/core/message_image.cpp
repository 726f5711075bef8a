#include "message_image.h"

#include "mime_file.h"

#include <cerrno>

bool MessageImage::Load(const std::string& name, int* error) {
    loaded_ = false;
    name_ = name;
    bytes_.clear();
    StdioMimeFile file;
    if (!file.Open(name, error)) return false;
    bytes_.resize(file.Length());
    long got = bytes_.empty() ? 0 : file.Read(&bytes_[0], static_cast<long>(bytes_.size()));
    if (got != static_cast<long>(bytes_.size())) {
        *error = errno != 0 ? errno : EIO;
        bytes_.clear();
        return false;
    }
    loaded_ = true;
    return true;
}
