// chopIndex.cpp — a Fenwick tree of paragraph values.
#include "text/chopIndex.h"
#include <algorithm>

// Builds the tree in one pass: each node adds its finished sum to its parent i + lowbit(i). The
// tree is 1-based; tree[0] is unused.
void chopIndex::reset(const std::vector<double> &values) {
    vals = values;
    tree.assign(vals.size() + 1, 0.0);
    for (size_t i = 1; i <= vals.size(); ++i) {
        tree[i] += vals[i - 1];
        // ~i + 1 is the two's complement of i, so i & (~i + 1) is its lowest set bit; for i = 6
        // that is 2, so j = 8.
        const size_t j = i + (i & (~i + 1));
        if (j <= vals.size()) tree[j] += tree[i];
    }
}

void chopIndex::set(int i, double v) {
    const double d = v - vals[size_t(i)];
    // An unchanged value skips the walk up the tree.
    if (d == 0) return;
    vals[size_t(i)] = v;
    for (size_t k = size_t(i) + 1; k < tree.size(); k += k & (~k + 1))
        tree[k] += d;
}

double chopIndex::prefix(int i) const {
    double s = 0;
    // For i = 6 this adds tree[6] (values 4 and 5) and tree[4] (values 0 to 3).
    for (size_t k = size_t(i); k > 0; k -= k & (~k + 1))
        s += tree[k];
    return s;
}

int chopIndex::find(double x) const {
    if (vals.empty()) return -1;
    size_t pos = 0;
    size_t step = 1;
    while (step * 2 < tree.size())
        step *= 2;
    double acc = 0;
    for (; step > 0; step /= 2) {
        const size_t next = pos + step;
        // Takes a block only while the sum stays below x, so pos ends as the index of the first
        // value that reaches x; for values 3, 5, 2 and x = 4 it ends at 1.
        if (next < tree.size() && acc + tree[next] < x) {
            pos = next;
            acc += tree[next];
        }
    }
    // When x is past the total, pos equals size() and is held to the last index.
    return int(std::min(pos, vals.size() - 1));
}
