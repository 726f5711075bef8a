/*
 * Holds property values in bags that share storage until one is changed, and encodes them for the
 * file. Readers of a bag go through all(), changes go through Own(), which first makes a private
 * copy if another bag shares the vector. WriteProp and ReadProp choose the layout by the type in
 * the tag, so the two must agree on which types are fixed in size.
 */
#include "prop.h"

#include <algorithm>

namespace mapistore {

Prop Prop::Number(uint32_t tag, int64_t v) {
  Prop p;
  p.tag = tag;
  p.num = v;
  return p;
}

Prop Prop::Text(uint32_t tag, std::string s) {
  Prop p;
  p.tag = tag;
  p.bytes = std::move(s);
  return p;
}

Prop Prop::Binary(uint32_t tag, std::string b) { return Text(tag, std::move(b)); }

Prop Prop::Error(uint32_t tag, SCODE code) {
  // The cast to uint32_t stops sign extension: 0x8004010F is held in num as 2147746063, and Long()
  // narrows it back to 32 bits.
  return Number(CHANGE_PROP_TYPE(tag, PT_ERROR), static_cast<uint32_t>(code));
}

bool IsFixedSizeType(uint16_t type) {
  switch (type) {
    case PT_NULL:
    case PT_I2:
    case PT_LONG:
    case PT_R4:
    case PT_DOUBLE:
    case PT_CURRENCY:
    case PT_APPTIME:
    case PT_ERROR:
    case PT_BOOLEAN:
    case PT_I8:
    case PT_SYSTIME:
      return true;
    default:
      return false;
  }
}

bool IsStorableType(uint16_t type) {
  // An error value has a fixed size but is not storable, so ReadProp refuses a bag that contains
  // one.
  return (IsFixedSizeType(type) && type != PT_ERROR) || type == PT_STRING8 || type == PT_BINARY || type == PT_CLSID ||
         type == PT_MV_BINARY;
}

const std::vector<Prop>& PropBag::all() const {
  static const std::vector<Prop> none;
  return props_ ? *props_ : none;
}

std::vector<Prop>& PropBag::Own() {
  if (!props_)
    props_ = std::make_shared<std::vector<Prop>>();
  else if (props_.use_count() > 1)
    props_ = std::make_shared<std::vector<Prop>>(*props_);
  return *props_;
}

// The pointer is good only until the bag changes, as Set, Erase and Reserve may move or replace
// the vector.
const Prop* PropBag::Find(uint16_t id) const {
  const std::vector<Prop>& props = all();
  auto it = std::find_if(props.begin(), props.end(), [&](const Prop& p) { return p.id() == id; });
  return it == props.end() ? nullptr : &*it;
}

const Prop* PropBag::FindTag(uint32_t tag) const {
  const Prop* p = Find(static_cast<uint16_t>(tag >> 16));
  return p && p->tag == tag ? p : nullptr;
}

void PropBag::Set(Prop p) {
  std::vector<Prop>& props = Own();
  for (Prop& q : props) {
    // The match is on the identifier alone, so a value of another type replaces the old one in its
    // place and the order is kept.
    if (q.id() == p.id()) {
      q = std::move(p);
      return;
    }
  }
  props.push_back(std::move(p));
}

bool PropBag::Erase(uint16_t id) {
  // Looking first spares a shared bag the copy in Own when there is nothing to erase.
  if (!Find(id)) return false;
  std::vector<Prop>& props = Own();
  props.erase(std::find_if(props.begin(), props.end(), [&](const Prop& p) { return p.id() == id; }));
  return true;
}

std::string PropBag::Text(uint32_t tag) const {
  const Prop* p = FindTag(tag);
  return p ? p->bytes : std::string();
}

int64_t PropBag::Number(uint32_t tag, int64_t fallback) const {
  const Prop* p = FindTag(tag);
  return p ? p->num : fallback;
}

void WriteProp(ByteWriter& w, const Prop& p) {
  w.U32(p.tag);
  if (IsFixedSizeType(p.type())) {
    w.U64(static_cast<uint64_t>(p.num));
  } else if (p.type() == PT_MV_BINARY) {
    w.U32(static_cast<uint32_t>(p.multi.size()));
    for (const std::string& b : p.multi) w.Bytes(b);
  } else {
    w.Bytes(p.bytes);
  }
}

bool ReadProp(ByteReader& r, Prop& p) {
  p = Prop();
  if (!r.U32(p.tag)) return false;
  if (!IsStorableType(p.type())) return false;
  if (IsFixedSizeType(p.type())) {
    uint64_t v;
    if (!r.U64(v)) return false;
    p.num = static_cast<int64_t>(v);
    return true;
  }
  if (p.type() == PT_MV_BINARY) {
    uint32_t n;
    // Each value needs at least its 4-byte length, so 40 bytes left allow at most 10 values; the
    // test comes before resize allocates anything.
    if (!r.U32(n) || n > r.left() / 4) return false;
    p.multi.resize(n);
    for (std::string& b : p.multi)
      if (!r.Bytes(b)) return false;
    return true;
  }
  if (!r.Bytes(p.bytes)) return false;
  return p.type() != PT_CLSID || p.bytes.size() == 16;
}

void WriteBag(ByteWriter& w, const PropBag& bag) {
  w.U32(static_cast<uint32_t>(bag.all().size()));
  for (const Prop& p : bag.all()) WriteProp(w, p);
}

bool ReadBag(ByteReader& r, PropBag& bag, size_t spare) {
  bag = PropBag();
  uint32_t n;
  if (!r.U32(n) || n > r.left() / 4) return false;
  bag.Reserve(n + spare);
  for (uint32_t i = 0; i < n; ++i) {
    Prop p;
    // A repeated identifier is refused here because Set would silently replace the first value.
    if (!ReadProp(r, p) || bag.Find(p.id())) return false;
    bag.Set(std::move(p));
  }
  return true;
}

}  // namespace mapistore
