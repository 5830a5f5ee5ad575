/*
 * Keeps one process-wide pointer to the converter window and reaches the panes by asking that
 * window on every call, so no pane pointer is stored here. The pointer is not owned: it has to be
 * set back to null when the window goes, or the pane getters would call into a dead object. The
 * two text helpers stand apart from it and keep no state.
 */
#include "BatchConverter/Controller/BCHelperFunc.h"

#include "BatchConverter/Controller/AudioConvertWindowController.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
AudioConvertWindowController* g_convertWindowController = nullptr;
}

AudioConvertWindowController* BCHelperFunc::convertWindowController() {
    return g_convertWindowController;
}

void BCHelperFunc::setConvertWindowController(AudioConvertWindowController* controller) {
    g_convertWindowController = controller;
}

BCSourceViewController* BCHelperFunc::sourceViewController() {
    return g_convertWindowController ? g_convertWindowController->sourceViewController() : nullptr;
}

BCFormatViewController* BCHelperFunc::formatViewController() {
    return g_convertWindowController ? g_convertWindowController->formatViewController() : nullptr;
}

BCConvertViewController* BCHelperFunc::convertViewController() {
    return g_convertWindowController ? g_convertWindowController->convertViewController() : nullptr;
}

void BCHelperFunc::drawTitleAtRectWithStringFontSize(QPainter& painter, const QRectF& rect,
                                                     const QString& text, int fontSize) {
    QFont font = painter.font();
    font.setPixelSize(fontSize); // the sizes are given in screen points of 1/96 inch
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Measured with the same font that is drawn, so the shortened text fits the width of the
    // rectangle.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, rect.width());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

QString BCHelperFunc::timeStrFromSecond(float seconds) {
    const int s = static_cast<int>(seconds);
    // The fraction is cut, not rounded: 3725.9 becomes 3725 and gives 01:02:05.
    return QString::asprintf("%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
}
