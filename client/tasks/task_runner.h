// The task runner: called with an activated task's conditions and action and the local store's window.
#pragma once

#include "task_file.h"

class CStoreWindowBase;

void RunTask(const CTaskCondition* conditions, int conditionCount, int actionIndex, int confirmDeletes, int spare,
             CStoreWindowBase* storeWindow);
