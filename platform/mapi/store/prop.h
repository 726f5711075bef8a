// Property values as the store keeps them, apart from any MAPI buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bytes.h"
#include "mapi_status.h"
#include "mapi_tags.h"

namespace mapistore {

struct Prop {
  uint32_t tag = 0;
  int64_t num = 0;                 // the eight value bytes of the fixed-size types
  std::string bytes;               // PT_STRING8 (no terminator), PT_BINARY, PT_CLSID
  std::vector<std::string> multi;  // PT_MV_BINARY

  uint16_t id() const { return static_cast<uint16_t>(tag >> 16); }
  uint16_t type() const { return static_cast<uint16_t>(tag & 0xFFFF); }
  int32_t Long() const { return static_cast<int32_t>(num); }

  static Prop Number(uint32_t tag, int64_t v);
  static Prop Text(uint32_t tag, std::string s);
  static Prop Binary(uint32_t tag, std::string b);
  static Prop Error(uint32_t tag, SCODE code);  // PT_ERROR under the tag's identifier

  bool operator==(const Prop& o) const { return tag == o.tag && num == o.num && bytes == o.bytes && multi == o.multi; }
};

// Types the store keeps; any other type is refused with MAPI_E_UNEXPECTED_TYPE.
bool IsStorableType(uint16_t type);
bool IsFixedSizeType(uint16_t type);

// Properties of one object, in the order they were first set. One property per identifier. Copies share the
// properties until one of them changes (tables hold the store's summaries this way).
class PropBag {
 public:
  const Prop* Find(uint16_t id) const;
  const Prop* FindTag(uint32_t tag) const;  // identifier and type both match
  void Set(Prop p);                         // replaces the value with the same identifier
  bool Erase(uint16_t id);
  void Reserve(size_t n) { Own().reserve(n); }
  const std::vector<Prop>& all() const;
  bool operator==(const PropBag& o) const { return all() == o.all(); }
  bool empty() const { return all().empty(); }

  std::string Text(uint32_t tag) const;  // empty when missing or of another type
  int64_t Number(uint32_t tag, int64_t fallback = 0) const;

 private:
  std::vector<Prop>& Own();  // the properties, no longer shared

  std::shared_ptr<std::vector<Prop>> props_;
};

void WriteProp(ByteWriter& w, const Prop& p);
bool ReadProp(ByteReader& r, Prop& p);
void WriteBag(ByteWriter& w, const PropBag& bag);
// `spare`: room for that many more properties.
bool ReadBag(ByteReader& r, PropBag& bag, size_t spare = 0);

}  // namespace mapistore
