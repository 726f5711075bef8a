// The address book dialog's two pending lists: doubly linked chains whose nodes unlink themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "mapi_early.h"

class CChainNode {
 public:
  // Appends the node at the end of the chain that *owner heads.
  CChainNode(uintptr_t value, CChainNode** owner);
  virtual ~CChainNode();  // unlinks the node
  CChainNode(const CChainNode&) = delete;
  CChainNode& operator=(const CChainNode&) = delete;

  CChainNode* next() const { return next_; }
  uintptr_t value() const { return value_; }

  static void EmptyChain(CChainNode** head);
  static CChainNode* Find(CChainNode* head, uintptr_t value);

 private:
  CChainNode** owner_;
  CChainNode* previous_ = nullptr;
  CChainNode* next_ = nullptr;
  uintptr_t value_;
};

// A queued deletion: a private copy of the entry's identifier.
class CDeletedEntryNode : public CChainNode {
 public:
  CDeletedEntryNode(const SBinary& id, CChainNode** owner);
  ~CDeletedEntryNode() override;
  const SBinary& id() const { return *reinterpret_cast<const SBinary*>(value()); }
};

// An open mail user whose changes wait for OK. One opened from an existing entry keeps that entry's
// identifier, so that deleting it after an edit still deletes the entry.
class CPendingUserNode : public CChainNode {
 public:
  CPendingUserNode(IMailUser* user, CChainNode** owner, const SBinary* originalId = nullptr);
  ~CPendingUserNode() override;
  IMailUser* user() const { return reinterpret_cast<IMailUser*>(value()); }
  bool HasOriginalId() const { return hasOriginalId_; }
  SBinary OriginalId() const;

 private:
  std::vector<BYTE> originalId_;
  bool hasOriginalId_ = false;
};
