/*
 * Keeps two lists under one mutex: a callback per task, and a duplicated handle per watched
 * process. TaskPoll waits for a process to end or a message to arrive, then removes ended
 * processes one at a time and tells the callbacks. While they run, TaskFindHandle returns the id
 * of the process that ended.
 */
#include "toolhelp.h"

#include <mutex>
#include <vector>

namespace toolhelp {
namespace {

struct Registration {
  DWORD task;
  LPFNNOTIFYCALLBACK callback;
};

struct Watched {
  HANDLE process;
  DWORD processId;
};

std::mutex lock;
std::vector<Registration> registrations;
std::vector<Watched> watched;
DWORD ending = 0;

DWORD TaskOf(DWORD task) { return task != 0 ? task : GetCurrentThreadId(); }

}  // namespace

BOOL NotifyRegister(DWORD task, LPFNNOTIFYCALLBACK callback, WORD) {
  std::lock_guard<std::mutex> guard(lock);
  task = TaskOf(task);
  for (const Registration& r : registrations) {
    // A second registration for the same task is refused and the first callback stays.
    if (r.task == task) return FALSE;
  }
  registrations.push_back({task, callback});
  return TRUE;
}

BOOL NotifyUnRegister(DWORD task) {
  std::lock_guard<std::mutex> guard(lock);
  task = TaskOf(task);
  for (size_t i = 0; i < registrations.size(); ++i) {
    if (registrations[i].task == task) {
      registrations.erase(registrations.begin() + static_cast<long>(i));
      return TRUE;
    }
  }
  return FALSE;
}

DWORD TaskFindHandle() { return ending; }

void TaskWatch(HANDLE process, DWORD processId) {
  HANDLE copy = nullptr;
  // The copy stays valid after the caller closes its own handle. It carries the rights to wait and
  // to read the exit code; if duplication fails, the process is not watched.
  if (!DuplicateHandle(GetCurrentProcess(), process, GetCurrentProcess(), &copy,
                       SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, 0))
    return;
  std::lock_guard<std::mutex> guard(lock);
  watched.push_back({copy, processId});
}

void TaskPoll(DWORD milliseconds) {
  std::vector<HANDLE> handles;
  {
    std::lock_guard<std::mutex> guard(lock);
    for (const Watched& w : watched) handles.push_back(w.process);
  }
  // The wait takes at most MAXIMUM_WAIT_OBJECTS - 1 handles; with more, it is skipped and the loop
  // below just polls.
  if (handles.size() < MAXIMUM_WAIT_OBJECTS)
    MsgWaitForMultipleObjects(DWORD(handles.size()), handles.empty() ? nullptr : handles.data(), FALSE, milliseconds,
                              QS_ALLINPUT);
  for (;;) {
    Watched ended = {nullptr, 0};
    std::vector<Registration> callbacks;
    {
      std::lock_guard<std::mutex> guard(lock);
      for (size_t i = 0; i < watched.size(); ++i) {
        if (WaitForSingleObject(watched[i].process, 0) == WAIT_OBJECT_0) {
          ended = watched[i];
          watched.erase(watched.begin() + static_cast<long>(i));
          break;
        }
      }
      // Callbacks run from this copy with the mutex released, so they can register, unregister or
      // watch without deadlock.
      callbacks = registrations;
    }
    if (ended.process == nullptr) return;
    DWORD code = 0;
    GetExitCodeProcess(ended.process, &code);
    CloseHandle(ended.process);
    ending = ended.processId;
    for (const Registration& r : callbacks) {
      if (r.callback(NFY_EXITTASK, code)) break;
    }
    ending = 0;
  }
}

void TerminateApp(DWORD task, WORD) {
  if (TaskOf(task) == GetCurrentThreadId()) ExitProcess(TERMINATED_TASK_EXIT_CODE);
}

}  // namespace toolhelp
