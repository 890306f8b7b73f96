/*
 * Asks glibc to trim its heap; with other C libraries it does nothing.
 */
#include "core/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qan {

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace qan
