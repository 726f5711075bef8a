// Tables over the store that follow it: a folder's contents and a folder's hierarchy. Each change of the
// store reaches the table at once and its records go to the sink before the changing call returns.
#pragma once

#include <functional>
#include <set>

#include "table.h"

namespace mapistore {

// The default columns: contents start with PR_ENTRYID and hold the message list's columns.
std::vector<uint32_t> ContentsColumns();
std::vector<uint32_t> HierarchyColumns();

PropBag MessageRow(const Store& store, const MessageState& m);
PropBag FolderRow(const Store& store, uint64_t folder, int depth);

class LiveTable final : private StoreListener {
 public:
  using Sink = std::function<void(const std::vector<TableEvent>&)>;
  enum class Kind { Contents, Hierarchy, DeepHierarchy };

  LiveTable(Store& store, Kind kind, uint64_t folder);
  ~LiveTable();
  LiveTable(const LiveTable&) = delete;
  LiveTable& operator=(const LiveTable&) = delete;

  Table& table() { return table_; }
  void set_sink(Sink sink) { sink_ = std::move(sink); }

 private:
  void OnFolderChange(Change change, uint64_t folder_id, uint64_t parent_id) override;
  void OnMessageChange(Change change, uint64_t message_id, uint64_t folder_id) override;
  std::vector<TableRow> Rows() const;
  void Send(const std::vector<TableEvent>& events);

  Store& store_;
  Kind kind_;
  uint64_t folder_;
  Table table_;
  Sink sink_;
};

}  // namespace mapistore
