// A fresh store directory per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "store.h"

class StoreDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The caller owns the store. A second writable open is refused while it lives, so reset it
  // before reopening.
  std::unique_ptr<mapistore::Store> OpenStore(bool writable = true);
  std::string DataFile() const { return dir_ + "/STORE.DAT"; }
  std::string dir_;
};

mapistore::MessageContent SimpleMessage(const std::string& subject);
