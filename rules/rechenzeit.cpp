/*
 * Joins the seconds and nanoseconds of the thread's CPU clock into one duration.
 */
#include "rechenzeit.h"

#include <ctime>

namespace fesko {

std::chrono::nanoseconds Rechenzeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds{t.tv_sec} + std::chrono::nanoseconds{t.tv_nsec};
}

} // namespace fesko
