// chopIndex.h — running sums over the paragraphs (their lengths, their heights) that answer
// "where does paragraph i start" and "which paragraph holds this position" in log time, so an
// edit in a long text costs no walk over all its paragraphs.
#pragma once
#include <cstddef>
#include <vector>
using std::size_t;

class chopIndex {
public:
    void reset(const std::vector<double> &values);
    int size() const { return int(vals.size()); }
    double value(int i) const { return vals[size_t(i)]; }
    void set(int i, double v);
    void rebuild() { reset(std::vector<double>(vals)); } // the sums again from the values, exactly
    double prefix(int i) const;                          // sum of values [0, i)
    double total() const { return prefix(size()); }
    // The first index whose running sum (inclusive) reaches x; size() - 1 when none does.
    int find(double x) const;

private:
    std::vector<double> vals, tree;
};
