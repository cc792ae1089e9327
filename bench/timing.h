// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks measure with: the CPU time of the calling thread, and
// the median of a series of figures.

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// The calling thread's CPU time, in milliseconds: on a shared machine, wall
// times of short work mostly measure the other processes.
inline double ThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The middle figure (of an even count, the upper of the two); 0 of none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace bench
