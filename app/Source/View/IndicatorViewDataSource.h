#pragma once

class IndicatorView;

// Where a level meter gets its level from.
class IndicatorViewDataSource {
public:
    virtual ~IndicatorViewDataSource() = default;
    // The level as a ratio of full scale; above 1.0 means the signal clipped.
    virtual double getCurrentIndicatorDisplayRatio(IndicatorView* view) {
        (void)view;
        return 0.0;
    }
};
