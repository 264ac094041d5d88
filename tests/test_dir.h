// The temporary folder of tests/support, under its older name.
#pragma once

#include "support/test_dir.h"
