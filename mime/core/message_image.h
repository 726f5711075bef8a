// The bytes of one message file, read once so that the steps of one conversion need not open it again.
#pragma once

#include <cstdint>
#include <string>

class MessageImage {
public:
    // False with the errno of the failure; the image is then empty.
    bool Load(const std::string& name, int* error);
    bool Loaded() const { return loaded_; }
    bool Holds(const std::string& name) const { return loaded_ && name == name_; }
    const std::string& Name() const { return name_; }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
    bool loaded_ = false;
};
