#pragma once

#include <QString>

// Progress shown as a whole percent: 0.456 reads "45%" (truncated, so 0.999 is not yet 100%).
class Float2PercentTransformer {
public:
    Float2PercentTransformer() = delete;

    static QString transformedValue(float value);
    // 45 back to 0.45.
    static float reverseTransformedValue(float value);
};
