// FrameStats: per-frame timings of a run (whole frame, game logic) and their
// medians, printed when a timed run ends.
#pragma once

#include <string>
#include <vector>

namespace zorvic::client {

class FrameStats {
public:
    void Add(double frameSeconds, double logicSeconds);
    std::size_t Count() const { return frames_.size(); }
    double MedianFrameSeconds() const;
    double MedianLogicSeconds() const;
    double FramesPerSecond() const;  // from the median frame
    double LogicShare() const;       // median logic / median frame, 0..1
    std::string Summary() const;

private:
    static double Median(std::vector<double> values);
    std::vector<double> frames_;
    std::vector<double> logic_;
};

}  // namespace zorvic::client
