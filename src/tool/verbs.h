// The verbs of mosarix-tool. Each gets its checked command line and returns
// TOOL_DONE, TOOL_FAILED or TOOL_USAGE.
#pragma once

#include "tool/invocation.h"

int newverb(const invocation& call);
int infoverb(const invocation& call);
int exportverb(const invocation& call);
int renderverb(const invocation& call);
int sheetverb(const invocation& call);
int paletteverb(const invocation& call);
int tmxverb(const invocation& call);
int importverb(const invocation& call);
