// What the store's readers read: its data file or, for checks and the fuzz target, an image in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store_file.h"

namespace mapistore {

class Source {
 public:
  virtual ~Source() = default;
  virtual uint64_t size() const = 0;
  // False when the range is not all there or cannot be read.
  virtual bool Read(uint64_t at, size_t n, std::string& out) const = 0;
  // Many small ranges at once (StoreFile::ReadEach).
  virtual bool ReadEach(const std::vector<ByteRange>& ranges,
                        const std::function<void(size_t, const char*)>& take) const {
    bool all = true;
    std::string bytes;
    for (size_t i = 0; i < ranges.size(); ++i) {
      if (Read(ranges[i].at, ranges[i].size, bytes))
        take(i, bytes.data());
      else
        all = false;
    }
    return all;
  }
};

class ImageSource : public Source {
 public:
  explicit ImageSource(const std::string& image) : image_(image) {}
  uint64_t size() const override { return image_.size(); }
  bool Read(uint64_t at, size_t n, std::string& out) const override {
    if (at > image_.size() || n > image_.size() - at) return false;
    out.assign(image_, static_cast<size_t>(at), n);
    return true;
  }

 private:
  const std::string& image_;
};

class FileSource : public Source {
 public:
  explicit FileSource(const StoreFile& f) : f_(f) {}
  uint64_t size() const override { return f_.size(); }
  bool Read(uint64_t at, size_t n, std::string& out) const override {
    return at <= f_.size() && n <= f_.size() - at && f_.ReadAt(at, n, out);
  }
  bool ReadEach(const std::vector<ByteRange>& ranges,
                const std::function<void(size_t, const char*)>& take) const override {
    return f_.ReadEach(ranges, take);
  }

 private:
  const StoreFile& f_;
};

}  // namespace mapistore
