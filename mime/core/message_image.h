// The bytes of one message file, read once so that the steps of one conversion need not open it again.
#pragma once

#include <string>
#include <utility>

namespace mime {

class MessageImage {
 public:
  MessageImage() = default;
  MessageImage(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)), loaded_(true) {}

  bool Loaded() const { return loaded_; }
  bool Holds(const std::string& name) const { return loaded_ && name == name_; }
  const std::string& Name() const { return name_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string name_;
  std::string bytes_;
  bool loaded_ = false;
};

}  // namespace mime
