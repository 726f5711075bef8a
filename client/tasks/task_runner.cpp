#include "task_runner.h"

// No task kind is carried out yet.
void RunTask(const CTaskCondition*, int, int, int, int, CStoreWindowBase*) {}
