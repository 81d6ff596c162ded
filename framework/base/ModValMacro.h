// The live-tweak macro (see ModVal.h). Its name is short, so include this last, and only while tuning.
#pragma once

#include "framework/base/ModVal.h"

#define MODVAL_TAG_TEXT(counter, line) "\1\1\1\1\1LIVEMODVAL" __FILE__ #counter "," #line
#define MODVAL_TAG(counter, line) MODVAL_TAG_TEXT(counter, line)
#define M(value) ::Fw::ModVal::Get(MODVAL_TAG(__COUNTER__, __LINE__), value)
