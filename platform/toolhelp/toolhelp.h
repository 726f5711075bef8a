// Task notifications over Win32 processes: a module registers a callback and is told, with the exit code,
// when a task it started ends; and the end of the calling task. Win32 has no system-wide task notifications, so the
// tasks to watch are named with TaskWatch and the notifications are delivered by TaskPoll on the calling thread, from
// the waiting loop, as the 16-bit system delivered them while the task yielded.
#pragma once

#include <windows.h>

namespace toolhelp {

constexpr WORD NFY_EXITTASK = 5;
constexpr WORD NF_NORMAL = 0;

// Return FALSE to let other callbacks see the notification too. For NFY_EXITTASK, data is the exit code.
typedef BOOL(CALLBACK* LPFNNOTIFYCALLBACK)(WORD id, DWORD data);

// One callback per registering task (thread); task 0 means the calling one.
BOOL NotifyRegister(DWORD task, LPFNNOTIFYCALLBACK callback, WORD flags);
BOOL NotifyUnRegister(DWORD task);

// The task that is ending while its NFY_EXITTASK notification is delivered, else 0.
DWORD TaskFindHandle();

// Watches a process the caller started (the handle stays the caller's); its end is notified once.
void TaskWatch(HANDLE process, DWORD processId);
// Delivers the notifications of the watched processes that have ended; waits up to milliseconds for one
// to end, or for a message in the calling thread's queue.
void TaskPoll(DWORD milliseconds);

// TerminateApp's flag: no error box. Win32 has no such box, so the flag is the only form.
constexpr WORD NO_UAE_BOX = 0x0002;
// The exit code of a task ended by TerminateApp.
constexpr UINT TERMINATED_TASK_EXIT_CODE = 1;

// Ends the task at once: task 0 or the calling one (a task is a thread) ends the process, with its libraries'
// detach notifications. Any other task is left running.
void TerminateApp(DWORD task, WORD flags);

}  // namespace toolhelp
