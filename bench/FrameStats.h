#pragma once
// Percentiles of a run's frame times, shared by the frame benchmarks.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The value below which the fraction `p` of `v` lies (0.5 the median); 0 for none.
inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    const size_t k = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
    return v[k];
}

}  // namespace bench
