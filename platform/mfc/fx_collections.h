// The framework's collections: lists with positions, growable arrays and maps. One template each; the
// named classes are their instances.
#pragma once
#include <windows.h>

#include <map>
#include <vector>

#include "fx_object.h"
#include "fx_string.h"

struct FxPosition;
typedef FxPosition* POSITION;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))

// A doubly linked list; a POSITION is a node and stays valid until that node is removed.
template <typename T, typename Arg = T>
class FxList : public CObject {
  struct Node {
    Node* next;
    Node* prev;
    T value;
  };
  static Node* N(POSITION pos) { return reinterpret_cast<Node*>(pos); }
  static POSITION P(Node* node) { return reinterpret_cast<POSITION>(node); }

 public:
  FxList() = default;
  FxList(const FxList&) = delete;
  FxList& operator=(const FxList&) = delete;
  ~FxList() override { RemoveAll(); }

  int GetCount() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }

  T& GetHead() { return head_->value; }
  const T& GetHead() const { return head_->value; }
  T& GetTail() { return tail_->value; }
  const T& GetTail() const { return tail_->value; }

  T RemoveHead() { return Take(head_); }
  T RemoveTail() { return Take(tail_); }
  POSITION AddHead(Arg value) { return InsertBefore(P(head_), value); }
  POSITION AddTail(Arg value) { return InsertAfter(P(tail_), value); }
  void AddTail(const FxList& other) {
    for (Node* node = other.head_; node; node = node->next) AddTail(node->value);
  }
  void RemoveAll() {
    while (head_) Take(head_);
  }

  POSITION GetHeadPosition() const { return P(head_); }
  POSITION GetTailPosition() const { return P(tail_); }
  // The value at pos; pos moves on to the next (previous) node, or null past the end.
  T& GetNext(POSITION& pos) const {
    Node* node = N(pos);
    pos = P(node->next);
    return node->value;
  }
  T& GetPrev(POSITION& pos) const {
    Node* node = N(pos);
    pos = P(node->prev);
    return node->value;
  }
  T& GetAt(POSITION pos) { return N(pos)->value; }
  const T& GetAt(POSITION pos) const { return N(pos)->value; }
  void SetAt(POSITION pos, Arg value) { N(pos)->value = value; }
  void RemoveAt(POSITION pos) { Take(N(pos)); }

  // A null position inserts at the end that the name points away from.
  POSITION InsertBefore(POSITION pos, Arg value) {
    Node* at = N(pos) ? N(pos) : head_;
    Node* node = new Node{at, at ? at->prev : nullptr, value};
    Link(node);
    return P(node);
  }
  POSITION InsertAfter(POSITION pos, Arg value) {
    Node* at = N(pos) ? N(pos) : tail_;
    Node* node = new Node{at ? at->next : nullptr, at, value};
    Link(node);
    return P(node);
  }

  POSITION Find(Arg value, POSITION startAfter = nullptr) const {
    for (Node* node = startAfter ? N(startAfter)->next : head_; node; node = node->next)
      if (node->value == value) return P(node);
    return nullptr;
  }
  POSITION FindIndex(int index) const {
    if (index < 0) return nullptr;
    Node* node = head_;
    while (node && index-- > 0) node = node->next;
    return P(node);
  }

 private:
  void Link(Node* node) {
    (node->prev ? node->prev->next : head_) = node;
    (node->next ? node->next->prev : tail_) = node;
    ++count_;
  }
  T Take(Node* node) {
    (node->prev ? node->prev->next : head_) = node->next;
    (node->next ? node->next->prev : tail_) = node->prev;
    --count_;
    T value = node->value;
    delete node;
    return value;
  }

  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  int count_ = 0;
};

// A growable array; indexes outside it are the caller's fault, as in the framework.
template <typename T, typename Arg = T>
class FxArray : public CObject {
 public:
  int GetSize() const { return static_cast<int>(items_.size()); }
  int GetUpperBound() const { return GetSize() - 1; }
  void SetSize(int size, int growBy = -1) { items_.resize(size > 0 ? size : 0); }
  void FreeExtra() { items_.shrink_to_fit(); }
  void RemoveAll() { items_.clear(); }

  T GetAt(int index) const { return items_[index]; }
  void SetAt(int index, Arg value) { items_[index] = value; }
  T& ElementAt(int index) { return items_[index]; }
  T& operator[](int index) { return items_[index]; }
  T operator[](int index) const { return items_[index]; }
  const T* GetData() const { return items_.data(); }
  T* GetData() { return items_.data(); }

  void SetAtGrow(int index, Arg value) {
    if (index >= GetSize()) SetSize(index + 1);
    items_[index] = value;
  }
  int Add(Arg value) {
    items_.push_back(value);
    return GetUpperBound();
  }
  void InsertAt(int index, Arg value, int count = 1) {
    if (index > GetSize()) SetSize(index);
    items_.insert(items_.begin() + index, count, value);
  }
  void RemoveAt(int index, int count = 1) { items_.erase(items_.begin() + index, items_.begin() + index + count); }

 private:
  std::vector<T> items_;
};

// A map from keys to values. Iteration visits the keys in their sorted order.
template <typename Key, typename KeyArg, typename Value, typename ValueArg = Value>
class FxMap : public CObject {
  using Items = std::map<Key, Value>;

 public:
  int GetCount() const { return static_cast<int>(items_.size()); }
  BOOL IsEmpty() const { return items_.empty(); }

  BOOL Lookup(KeyArg key, Value& value) const {
    auto found = items_.find(key);
    if (found == items_.end()) return FALSE;
    value = found->second;
    return TRUE;
  }
  Value& operator[](KeyArg key) { return items_[key]; }
  void SetAt(KeyArg key, ValueArg value) { items_[key] = value; }
  BOOL RemoveKey(KeyArg key) { return items_.erase(key) != 0; }
  void RemoveAll() { items_.clear(); }

  // A position is the key that comes next; removing the key just returned while walking is allowed.
  POSITION GetStartPosition() const { return items_.empty() ? nullptr : Encode(items_.begin()); }
  void GetNextAssoc(POSITION& pos, Key& key, Value& value) const {
    auto at = items_.find(*reinterpret_cast<const Key*>(pos));
    key = at->first;
    value = at->second;
    ++at;
    pos = at == items_.end() ? nullptr : Encode(at);
  }

 private:
  static POSITION Encode(typename Items::const_iterator at) {
    return reinterpret_cast<POSITION>(const_cast<Key*>(&at->first));
  }
  Items items_;
};

class CObList : public FxList<CObject*> {
  DECLARE_DYNAMIC(CObList)
};
class CPtrList : public FxList<void*> {
  DECLARE_DYNAMIC(CPtrList)
};
class CStringList : public FxList<CString, const char*> {
  DECLARE_DYNAMIC(CStringList)
};
class CObArray : public FxArray<CObject*> {
  DECLARE_DYNAMIC(CObArray)
};
class CPtrArray : public FxArray<void*> {
  DECLARE_DYNAMIC(CPtrArray)
};
class CStringArray : public FxArray<CString, const char*> {
  DECLARE_DYNAMIC(CStringArray)
};
class CByteArray : public FxArray<BYTE> {
  DECLARE_DYNAMIC(CByteArray)
};
class CWordArray : public FxArray<WORD> {
  DECLARE_DYNAMIC(CWordArray)
};
class CDWordArray : public FxArray<DWORD> {
  DECLARE_DYNAMIC(CDWordArray)
};
class CUIntArray : public FxArray<UINT> {
  DECLARE_DYNAMIC(CUIntArray)
};
class CMapStringToPtr : public FxMap<CString, const char*, void*> {
  DECLARE_DYNAMIC(CMapStringToPtr)
};
class CMapStringToOb : public FxMap<CString, const char*, CObject*> {
  DECLARE_DYNAMIC(CMapStringToOb)
};
class CMapStringToString : public FxMap<CString, const char*, CString, const char*> {
  DECLARE_DYNAMIC(CMapStringToString)
};
class CMapPtrToPtr : public FxMap<void*, void*, void*> {
  DECLARE_DYNAMIC(CMapPtrToPtr)
};
class CMapWordToPtr : public FxMap<WORD, WORD, void*> {
  DECLARE_DYNAMIC(CMapWordToPtr)
};
class CMapWordToOb : public FxMap<WORD, WORD, CObject*> {
  DECLARE_DYNAMIC(CMapWordToOb)
};
