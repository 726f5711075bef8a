/*
 * Gives each test an empty directory of its own under the system's temporary path, opens stores in
 * it and builds a small sample message.
 */
#include "store_fixture.h"

#include <cstdio>
#include <filesystem>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

using namespace mapistore;

void StoreDirTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ = (std::filesystem::temp_directory_path() /
          (std::string("mapistore_") + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name()))
             .string();
  // A run that ended before TearDown may have left files under the same name.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

void StoreDirTest::TearDown() { std::filesystem::remove_all(dir_); }

std::unique_ptr<Store> StoreDirTest::OpenStore(bool writable) {
  std::unique_ptr<Store> s;
  SCODE sc = Store::Open(dir_, writable, s);
  // A store opened with a damage warning also fails here, though it is still returned.
  EXPECT_EQ(sc, S_OK);
  return s;
}

MessageContent SimpleMessage(const std::string& subject) {
  MessageContent m;
  m.props.Set(Prop::Text(PR_SUBJECT, subject));
  m.props.Set(Prop::Text(PR_BODY, std::string(300, 'b')));
  m.props.Set(Prop::Number(PR_PRIORITY, 1));
  return m;
}
