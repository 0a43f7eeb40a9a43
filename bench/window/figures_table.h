#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace selvane::bench {

// Median and 90th percentile (nearest rank) of a figure's trials.
struct Summary {
    double median = 0;
    double p90 = 0;
    std::size_t trials = 0;
};
Summary Summarise(std::vector<double> samples);

// The run's result: one row per figure, then the ratios of medians.
class FiguresTable {
public:
    void Add(std::string figure, std::string unit, const std::vector<double> &samples);
    void AddRatio(std::string label, const std::string &figure, const std::string &baseline);
    void Print(std::ostream &out) const;

private:
    struct Row {
        std::string figure;
        std::string unit;
        Summary summary;
    };
    struct Ratio {
        std::string label;
        double value;
    };
    const Row *Find(const std::string &figure) const;

    std::vector<Row> m_rows;
    std::vector<Ratio> m_ratios;
};

}  // namespace selvane::bench
