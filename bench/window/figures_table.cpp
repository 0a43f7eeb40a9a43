/*
 * Reduces each figure's samples to a median and a nearest-rank 90th percentile, keeps the rows in
 * the order they were added, and derives ratios of medians between named rows for a fixed-width
 * report. A ratio must be added after both rows it names.
 */
#include "figures_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace selvane::bench {

Summary Summarise(std::vector<double> samples)
{
    Summary summary;
    summary.trials = samples.size();
    // With no samples the summary keeps zero trials and a median and p90 of zero.
    if (samples.empty())
        return summary;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    summary.median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    // Nearest rank on the sorted copy: with 7 samples ceil(6.3) = 7 picks the largest; with 12
    // samples ceil(10.8) = 11 picks samples[10].
    const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(n)));
    summary.p90 = samples[std::max<std::size_t>(rank, 1) - 1];
    return summary;
}

void FiguresTable::Add(std::string figure, std::string unit, const std::vector<double> &samples)
{
    m_rows.push_back({std::move(figure), std::move(unit), Summarise(samples)});
}

const FiguresTable::Row *FiguresTable::Find(const std::string &figure) const
{
    // When several rows share a name, the first one added is returned.
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &r) { return r.figure == figure; });
    return row == m_rows.end() ? nullptr : &*row;
}

void FiguresTable::AddRatio(std::string label, const std::string &figure, const std::string &baseline)
{
    const Row *over = Find(figure);
    const Row *under = Find(baseline);
    // The ratio is NaN when either row is absent, the figure has no trials, or the baseline median
    // is not positive, so it never divides by zero.
    const bool measured = over && under && over->summary.trials > 0 && under->summary.median > 0;
    m_ratios.push_back({std::move(label), measured ? over->summary.median / under->summary.median : NAN});
}

void FiguresTable::Print(std::ostream &out) const
{
    char line[256];
    std::snprintf(line, sizeof line, "%-52s %6s %10s %10s %7s\n", "figure", "unit", "median", "p90", "trials");
    out << line;
    for (const Row &row : m_rows) {
        std::snprintf(line, sizeof line, "%-52s %6s %10.1f %10.1f %7zu\n", row.figure.c_str(), row.unit.c_str(),
                      row.summary.median, row.summary.p90, row.summary.trials);
        out << line;
    }
    out << '\n';
    for (const Ratio &ratio : m_ratios) {
        std::snprintf(line, sizeof line, "%-62s %6.2fx\n", ratio.label.c_str(), ratio.value);
        out << line;
    }
}

}  // namespace selvane::bench
