/*
 * Converts a fraction to whole percent text, and a percent number back to a fraction.
 */
#include "BatchConverter/BCControl/Float2PercentTransformer.h"

QString Float2PercentTransformer::transformedValue(float value) {
    return QStringLiteral("%1%").arg(static_cast<int>(value * 100.0f));
}

float Float2PercentTransformer::reverseTransformedValue(float value) {
    return value * 0.01f;
}
