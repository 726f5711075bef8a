// The application framework: thin classes over the Win32 API with the framework's names.
#pragma once
#include "fx_archive.h"
#include "fx_collections.h"
#include "fx_exception.h"
#include "fx_file.h"
#include "fx_module.h"
#include "fx_object.h"
#include "fx_string.h"
#include "fx_time.h"
