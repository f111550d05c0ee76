/*
 * Collects two times per frame and reports medians, so a few slow frames barely shift the result.
 * Nothing is sorted until a figure is asked for, and each request works through the whole history
 * again.
 */
#include "client/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace zorvic::client {

void FrameStats::Add(double frameSeconds, double logicSeconds) {
    frames_.push_back(frameSeconds);
    logic_.push_back(logicSeconds);
}

// Takes a copy because nth_element reorders it. For {1, 2, 3, 10} the middle element is 3 and the
// largest below it is 2, giving 2.5.
double FrameStats::Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    double median = values[middle];
    if (values.size() % 2 == 0) {
        median = (median +
                  *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle))) /
                 2.0;
    }
    return median;
}

double FrameStats::MedianFrameSeconds() const {
    return Median(frames_);
}
double FrameStats::MedianLogicSeconds() const {
    return Median(logic_);
}

double FrameStats::FramesPerSecond() const {
    const double frame = MedianFrameSeconds();
    // With no frames the median is 0, and so is the rate.
    return frame > 0.0 ? 1.0 / frame : 0.0;
}

double FrameStats::LogicShare() const {
    const double frame = MedianFrameSeconds();
    return frame > 0.0 ? MedianLogicSeconds() / frame : 0.0;
}

std::string FrameStats::Summary() const {
    char text[200];
    std::snprintf(
        text, sizeof text,
        "frames %zu, median frame %.2f ms (%.0f fps), median game logic %.3f ms (%.1f%% of the frame)",
        Count(), MedianFrameSeconds() * 1000.0, FramesPerSecond(), MedianLogicSeconds() * 1000.0,
        LogicShare() * 100.0);
    return text;
}

}  // namespace zorvic::client
