/*
 * Trims glibc's heap on request; without glibc the call does nothing.
 */
#include "platform/MemoireLibre.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void RendreMemoireLibre()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace platform
