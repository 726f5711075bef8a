#include "entry_chains.h"

#include <cstring>

#include "mapi_interfaces.h"

CChainNode::CChainNode(uintptr_t value, CChainNode** owner) : owner_(owner), value_(value) {
  CChainNode* last = *owner_;
  while (last && last->next_) last = last->next_;
  if (last) {
    last->next_ = this;
    previous_ = last;
  } else {
    *owner_ = this;
  }
}

CChainNode::~CChainNode() {
  if (previous_)
    previous_->next_ = next_;
  else
    *owner_ = next_;
  if (next_) next_->previous_ = previous_;
}

void CChainNode::EmptyChain(CChainNode** head) {
  while (*head) delete *head;
}

CChainNode* CChainNode::Find(CChainNode* head, uintptr_t value) {
  for (CChainNode* node = head; node; node = node->next_)
    if (node->value_ == value) return node;
  return nullptr;
}

namespace {

uintptr_t CopyOf(const SBinary& id) {
  auto* copy = new SBinary{id.cb, new BYTE[id.cb ? id.cb : 1]};
  if (id.cb) std::memcpy(copy->lpb, id.lpb, id.cb);
  return reinterpret_cast<uintptr_t>(copy);
}

}  // namespace

CDeletedEntryNode::CDeletedEntryNode(const SBinary& id, CChainNode** owner) : CChainNode(CopyOf(id), owner) {}

CDeletedEntryNode::~CDeletedEntryNode() {
  auto* copy = reinterpret_cast<SBinary*>(value());
  delete[] copy->lpb;
  delete copy;
}

CPendingUserNode::CPendingUserNode(IMailUser* user, CChainNode** owner, const SBinary* originalId)
    : CChainNode(reinterpret_cast<uintptr_t>(user), owner) {
  if (originalId) {
    originalId_.assign(originalId->lpb, originalId->lpb + originalId->cb);
    hasOriginalId_ = true;
  }
}

CPendingUserNode::~CPendingUserNode() { user()->Release(); }

SBinary CPendingUserNode::OriginalId() const {
  return {static_cast<ULONG>(originalId_.size()), const_cast<BYTE*>(originalId_.data())};
}
