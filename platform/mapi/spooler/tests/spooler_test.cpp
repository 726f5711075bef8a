/*
 * Tests the spooler alone, against a transport made of static functions in this process. A test
 * sets the script (messages waiting, results to return, whether calls yield), runs Step, and
 * compares the shared log, the store and the event counters. The log holds transport calls, pumps,
 * the unload and the final event in one list, so the order between them can be checked. When a
 * scripted call yields, the spooler pumps, the pump runs the test's duringYield hook, and the hook
 * can call the spooler again from inside the transport call.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "spool_fakes.h"
#include "spooler.h"

namespace {

using spooler::SentAction;
using spooltest::FakeMessage;
using spooltest::TestClock;
using spooltest::TestEvents;
using spooltest::TestStore;

// A transport driven by a script: what Poll reports, the status of each start and submission, and what
// happens while a call yields.
struct ScriptedTransport {
  std::vector<std::string>* log = nullptr;
  spooler::Spooler* spooler = nullptr;
  int id = 0;
  // Poll only reports this number; each Start takes one off.
  ULONG waiting = 0;
  // One status is used up per call; an empty queue means S_OK.
  std::deque<SCODE> receiveResults;
  std::deque<SCODE> submitResults;
  ULONG retrySeconds = 300;
  bool yieldInCalls = false;
  int depth = 0;
  // Set when a poll, start or submission begins inside another one. Notify, Idle, End and Logoff
  // do not go through Enter, because a cancel notification may properly arrive during a call.
  bool reentered = false;

  void Enter(const char* what) {
    log->push_back(what);
    if (depth > 0) reentered = true;
    ++depth;
  }
  // A module waiting on the network: yields, and stops as the answer says.
  SCODE YieldedResult(std::deque<SCODE>& results) {
    // Yields once, before the script is consulted, so a call told to stop leaves its scripted
    // result for the next one. The two answers give different endings: a cancel fails this message
    // alone, while any other non-zero answer reports nothing received.
    if (yieldInCalls) {
      SCODE answer = spooler->SpoolerYield(id);
      if (answer == MAPI_W_CANCEL_MESSAGE) return MAPI_E_USER_CANCEL;
      if (answer != S_OK) return XP_NOTHING_RECEIVED;
    }
    SCODE r = S_OK;
    if (!results.empty()) {
      r = results.front();
      results.pop_front();
    }
    return r;
  }

  // The session given to Attach is the address of the script, which is how one shared function
  // table finds its state.
  static ScriptedTransport* Of(LPXPLOGON s) { return static_cast<ScriptedTransport*>(s); }
  // Deinitialisation gets no session, so the script has to come from Current, which Make sets.
  static HRESULT Deinit(ULONG) { return Current()->Note("deinit"); }
  // Not used for the logon here: Make calls Reserve and Attach itself.
  static HRESULT Logon(IXPSupport*, ULONG_PTR, LPSTR, ULONG*, LPXPLOGON*) { return MAPI_E_NO_SUPPORT; }
  static HRESULT AddressTypes(LPXPLOGON, ULONG*, ULONG*, LPSTR**, ULONG*, LPMAPIUID**) { return S_OK; }
  static HRESULT RecipOptions(LPXPLOGON, ULONG, LPVOID*, LPVOID*, LPVOID*, LPVOID*, LPVOID*, LPVOID*) { return S_OK; }
  static HRESULT MessageOptions(LPXPLOGON, LPVOID*, LPVOID*, LPVOID*, LPVOID*, LPVOID*, LPVOID*, LPVOID*) {
    return S_OK;
  }
  static HRESULT Notify(LPXPLOGON s, ULONG* flags, ULONG_PTR ref) {
    char text[64];
    // The suffix shows that the spooler passed back the reference that Start or Submit had
    // written. A cancel of the running message reads "notify 80000000 ref".
    snprintf(text, sizeof text, "notify %08lx%s", static_cast<unsigned long>(*flags),
             ref == reinterpret_cast<ULONG_PTR>(s) ? " ref" : "");
    return Of(s)->Note(text);
  }
  static HRESULT Idle(LPXPLOGON s, ULONG) { return Of(s)->Note("idle"); }
  static HRESULT Logoff(LPXPLOGON s, ULONG) { return Of(s)->Note("logoff"); }
  static HRESULT Submit(LPXPLOGON s, ULONG, LPMESSAGE, ULONG_PTR* ref, ULONG* retry) {
    ScriptedTransport* t = Of(s);
    t->Enter("submit");
    *ref = reinterpret_cast<ULONG_PTR>(t);
    // The reference is written before this yield, because a cancel arriving inside it needs the
    // reference to name the running message.
    SCODE r = t->YieldedResult(t->submitResults);
    // A retry time is given only with a failure.
    if (r != S_OK) *retry = t->retrySeconds;
    --t->depth;
    return r;
  }
  static HRESULT End(ULONG_PTR ref, ULONG*) { return reinterpret_cast<ScriptedTransport*>(ref)->Note("end"); }
  static HRESULT Poll(LPXPLOGON s, ULONG* count) {
    ScriptedTransport* t = Of(s);
    t->Enter("poll");
    *count = t->waiting;
    --t->depth;
    return S_OK;
  }
  static HRESULT Start(LPXPLOGON s, ULONG, LPMESSAGE, ULONG_PTR* ref) {
    ScriptedTransport* t = Of(s);
    t->Enter("start");
    *ref = reinterpret_cast<ULONG_PTR>(t);
    SCODE r = t->YieldedResult(t->receiveResults);
    // The message is used up whatever the result, so the next start stands for the next message.
    // The test keeps the unsigned count from wrapping below 0.
    if (t->waiting > 0) --t->waiting;
    --t->depth;
    return r;
  }

  HRESULT Note(const char* what) {
    log->push_back(what);
    return S_OK;
  }
  static ScriptedTransport*& Current() {
    static ScriptedTransport* current = nullptr;
    return current;
  }
};

// Filled by position, so the order must follow the fields of XPProviderTable.
const XPProviderTable kScriptedTable = {
    ScriptedTransport::Deinit,       ScriptedTransport::Logon,          ScriptedTransport::AddressTypes,
    ScriptedTransport::RecipOptions, ScriptedTransport::MessageOptions, ScriptedTransport::Notify,
    ScriptedTransport::Idle,         ScriptedTransport::Logoff,         ScriptedTransport::Submit,
    ScriptedTransport::End,          ScriptedTransport::Poll,           ScriptedTransport::Start};

class SpoolerTest : public testing::Test {
 protected:
  void SetUp() override { Make(LOGON_SP_POLL | LOGON_SP_RESOLVE, 5); }

  // Builds a new spooler and empties the log, so a test can call it, or SetUp, again for a fresh
  // start. The clock, the store, the event counters and the script carry over, and a test that
  // repeats cases must reset what it compares.
  void Make(ULONG flags, uint32_t pollMinutes) {
    log.clear();
    events.log = &log;
    auto pump = [this] {
      log.push_back("pump");
      // Looked up at each pump, so a test can set the hook after the spooler exists.
      if (duringYield) duringYield();
    };
    sp = std::make_unique<spooler::Spooler>(
        spooltest::FakeSetup(clock, store, events, pump, [this] { log.push_back("unload"); }));
    transport.log = &log;
    transport.spooler = sp.get();
    ScriptedTransport::Current() = &transport;
    // Reserve gives the id that SpoolerYield needs, so it is stored before Attach makes the
    // transport usable.
    transport.id = sp->Reserve("Transport");
    sp->Attach(transport.id, &kScriptedTable, &transport, flags, pollMinutes);
  }

  int Count(const std::string& what) const {
    int n = 0;
    // Compares whole entries: "notify 80000000" does not count "notify 80000000 ref".
    for (const auto& entry : log) n += entry == what;
    return n;
  }

  TestClock clock;
  TestStore store;
  TestEvents events;
  ScriptedTransport transport;
  std::vector<std::string> log;
  std::function<void()> duringYield;
  // Declared last and so destroyed first, while the clock, store, events and log it refers to
  // still exist.
  std::unique_ptr<spooler::Spooler> sp;
};

TEST_F(SpoolerTest, PollsAtOnceThenAtTheIntervalAndOnRequest) {
  sp->Step();
  EXPECT_EQ(Count("poll"), 1);
  clock.AdvanceSeconds(4 * 60);
  sp->Step();
  EXPECT_EQ(Count("poll"), 1);
  // 240 s were too early for the five-minute interval; with these 60 s exactly 300 s have passed,
  // and the poll is due at that moment.
  clock.AdvanceSeconds(60);
  sp->Step();
  EXPECT_EQ(Count("poll"), 2);
  sp->RequestPoll();
  sp->Step();
  EXPECT_EQ(Count("poll"), 3);
}

TEST_F(SpoolerTest, PollsOnlyWhenTheTransportAskedForPollingAndIdlesWhenAsked) {
  Make(LOGON_SP_IDLE, 5);
  // Even an explicit request must not poll a transport that logged on without LOGON_SP_POLL.
  sp->RequestPoll();
  sp->Step();
  EXPECT_EQ(Count("poll"), 0);
  EXPECT_EQ(Count("idle"), 1);
  Make(LOGON_SP_POLL, 0);  // poll time 0: on request only
  sp->Step();
  EXPECT_EQ(Count("poll"), 0);
  sp->RequestPoll();
  sp->Step();
  EXPECT_EQ(Count("poll"), 1);
  EXPECT_EQ(Count("idle"), 0);
}

TEST_F(SpoolerTest, DeliversEachReceivedMessageWithItsDeliveryTime) {
  transport.waiting = 2;
  sp->Step();
  ASSERT_EQ(store.delivered.size(), 2u);
  EXPECT_TRUE(store.discarded.empty());
  EXPECT_EQ(events.received, 2);
  for (FakeMessage* m : store.delivered) {
    ASSERT_TRUE(m->Has(PR_MESSAGE_DELIVERY_TIME));
    EXPECT_EQ(m->Prop(PR_MESSAGE_DELIVERY_TIME).Value.ft.dwHighDateTime, 0x01234567u);
    EXPECT_EQ(m->Prop(PR_MESSAGE_DELIVERY_TIME).Value.ft.dwLowDateTime, 0x89ABCDEFu);
    EXPECT_EQ(m->refs(), 0u);  // the spooler let go of it
  }
  // One pair of notifications encloses the whole round, not each message, and every start is
  // followed by its end.
  std::vector<std::string> expected = {"poll", "notify 00000001", "start", "end", "start", "end", "notify 00010000"};
  EXPECT_EQ(log, expected);
}

// A message that fails, or that a cancel stopped, is discarded and reported, and the next one is started; a
// transport with nothing more to give ends the round without a failure.
TEST_F(SpoolerTest, AFailedReceptionIsDiscardedAndTheNextStartsAnEmptyOneEndsTheRound) {
  // With three waiting and the first failing, three starts give two deliveries and one failure.
  // XP_NOTHING_RECEIVED stops after one start and counts no failure, yet its unused message must
  // still be discarded.
  struct Case {
    SCODE status;
    size_t delivered;
    int failed, starts;
  } cases[] = {{MAPI_E_NETWORK_ERROR, 2, 1, 3},
               {MAPI_E_DISK_ERROR, 2, 1, 3},
               {XP_RECEIVE_CANCELLED, 2, 1, 3},
               {XP_NOTHING_RECEIVED, 0, 0, 1}};
  for (const Case& c : cases) {
    SetUp();
    transport.waiting = 3;
    transport.receiveResults = {c.status};
    sp->Step();
    EXPECT_EQ(store.delivered.size(), c.delivered) << std::hex << c.status;
    ASSERT_EQ(store.discarded.size(), 1u);
    EXPECT_EQ(store.discarded[0]->refs(), 0u);
    EXPECT_EQ(events.receiveFailed, c.failed);
    EXPECT_EQ(Count("start"), c.starts);
    // The store and the counters outlive SetUp, so the next case would otherwise add to these.
    store.discarded.clear();
    store.delivered.clear();
    events.receiveFailed = 0;
  }
}

TEST_F(SpoolerTest, NothingBeginsInATransportWhileItsCallYields) {
  transport.waiting = 1;
  transport.yieldInCalls = true;
  store.Submit("out1");
  int nested = 0;
  duringYield = [&] {
    // The hook also runs when the submission yields later; only the first yield, inside the
    // reception, tries to start work.
    if (nested++) return;
    sp->RequestPoll();
    // Makes the timed poll due as well as the requested one, so that only the running call holds
    // them back.
    clock.AdvanceSeconds(3600);
    sp->Step();
    sp->Step();
  };
  sp->Step();
  EXPECT_FALSE(transport.reentered);
  EXPECT_EQ(store.delivered.size(), 1u);
  EXPECT_EQ(events.sent, 1);  // submitted after the reception returned
  EXPECT_EQ(Count("poll"), 1);
}

TEST_F(SpoolerTest, CancelDuringAReceptionReachesTheRunningMessage) {
  transport.waiting = 1;
  transport.yieldInCalls = true;
  // The script then gets MAPI_W_CANCEL_MESSAGE from its yield and returns MAPI_E_USER_CANCEL,
  // which is why the message counts as a failed reception.
  duringYield = [&] { sp->CancelRunning(); };
  sp->Step();
  EXPECT_EQ(Count("notify 80000000 ref"), 1);
  EXPECT_TRUE(store.delivered.empty());
  EXPECT_EQ(store.discarded.size(), 1u);
  EXPECT_EQ(events.receiveFailed, 1);
}

TEST_F(SpoolerTest, LogoffDuringAReceptionWaitsForTheCallThenLogsOffAndUnloads) {
  transport.waiting = 2;
  transport.yieldInCalls = true;
  // Starts as true, so the check below also fails if the hook never ran.
  bool doneInside = true;
  duringYield = [&] {
    if (!sp->LoggedOff()) doneInside = sp->Logoff();
  };
  sp->Step();
  EXPECT_FALSE(doneInside);
  EXPECT_TRUE(sp->LoggedOff());
  EXPECT_TRUE(store.delivered.empty());
  EXPECT_EQ(store.discarded.size(), 1u);
  // Two messages wait, but only one start appears: the logoff ends the round. The running message
  // gets its end before the logoff, and the library is unloaded only after the deinitialisation.
  std::vector<std::string> expected = {"poll", "notify 00000001", "start",  "pump",   "notify 80000000 ref",
                                       "end",  "logoff",          "deinit", "unload", "logged off"};
  EXPECT_EQ(log, expected);
}

TEST_F(SpoolerTest, LogoffOutsideAnyCallIsImmediate) {
  EXPECT_TRUE(sp->Logoff());
  std::vector<std::string> expected = {"logoff", "deinit", "unload", "logged off"};
  EXPECT_EQ(log, expected);
  // The first poll is still outstanding, so this step would call the transport if it were still
  // logged on.
  sp->Step();  // nothing more reaches the transport
  EXPECT_EQ(log.size(), expected.size());
}

TEST_F(SpoolerTest, AFailedSubmissionStaysQueuedAndIsTriedAgainAfterTheRetryTime) {
  store.Submit("out1");
  transport.submitResults = {MAPI_E_NETWORK_ERROR, S_OK};
  sp->Step();
  EXPECT_EQ(events.sendFailed, 1);
  EXPECT_EQ(events.lastRetry, 300u);
  EXPECT_EQ(store.queue.size(), 1u);
  // The retry time is 300 s: at 299 s nothing may be submitted, and one second later the second
  // scripted result succeeds.
  clock.AdvanceSeconds(299);
  sp->Step();
  EXPECT_EQ(Count("submit"), 1);
  clock.AdvanceSeconds(1);
  sp->Step();
  EXPECT_EQ(Count("submit"), 2);
  EXPECT_EQ(events.sent, 1);
  EXPECT_TRUE(store.queue.empty());
}

TEST_F(SpoolerTest, AMessageIsNeverSentTwiceEvenWhenTheStoreStillListsIt) {
  store.keepSent = true;
  store.Submit("out1");
  sp->Step();
  // Long past any retry time, so only the memory of sent messages prevents a second submission.
  clock.AdvanceSeconds(3600);
  sp->Step();
  EXPECT_EQ(Count("submit"), 1);
  EXPECT_EQ(events.sent, 1);
}

TEST_F(SpoolerTest, ASentMessageIsDeletedMovedOrKeptAsItAsks) {
  struct Case {
    bool deleteAfter;
    std::string sentFolder;
    SentAction action;
  };
  // Deleting wins over a sent folder, as the first case has both. An empty folder id counts as
  // none, and the folder is passed on only for a move.
  const Case cases[] = {
      {true, "FOLDER", SentAction::Delete}, {false, "FOLDER", SentAction::MoveTo}, {false, "", SentAction::Keep}};
  for (const Case& c : cases) {
    // The id "out" is used again in each case, and a spooler that had already sent it would skip
    // it.
    SetUp();
    FakeMessage* m = store.Submit("out");
    m->SetBool(PR_DELETE_AFTER_SUBMIT, c.deleteAfter);
    m->SetBinary(PR_SENTMAIL_ENTRYID, c.sentFolder);
    sp->Step();
    ASSERT_EQ(store.finished.size(), 1u);
    EXPECT_EQ(store.finished[0].action, c.action);
    EXPECT_EQ(store.finished[0].folder, c.action == SentAction::MoveTo ? c.sentFolder : "");
    store.finished.clear();
  }
  SetUp();
  store.Submit("bare");  // neither property: kept where it is
  sp->Step();
  ASSERT_EQ(store.finished.size(), 1u);
  EXPECT_EQ(store.finished[0].action, SentAction::Keep);
}

}  // namespace
