// The logged build (mosarix-logged, for measuring scripts and window tests)
// writes one line to the error output for every input it hands on and every
// frame it presents; the ordinary build writes nothing.
#pragma once

namespace sdlhost {

#ifdef MOSARIX_HOST_LOG
inline constexpr bool HOST_LOG = true;
#else
inline constexpr bool HOST_LOG = false;
#endif

// "input WHAT A B" or "present RECTS BYTES MS" (MS: milliseconds since SDL
// started), one line, written at once.
void loginput(const char* what, long a, long b);
void logpresent(long rects, long bytes);

} // namespace sdlhost
