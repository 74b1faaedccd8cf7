// The processor time the calling thread has used. A computer player that
// stops by this clock searches the same amount on an idle and on a busy
// machine; only the wall time it takes grows with the load.
#pragma once

#include <chrono>

namespace fesko {

// Processor time of the calling thread since it started.
std::chrono::nanoseconds Rechenzeit();

} // namespace fesko
