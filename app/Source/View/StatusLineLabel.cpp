/*
 * A label that carries a state text and its severity together. showStatus() stores the severity
 * before it picks the colour, because applyColor() reads problem_, also later when a palette
 * change makes it run again.
 */
#include "View/StatusLineLabel.h"

#include "View/ThemeColors.h"

#include <QAccessible>
#include <QEvent>

StatusLineLabel::StatusLineLabel(QWidget* parent) : QLabel(parent) {
    setAccessibleName(tr("Status"));
}

// Candidates run from bright to dark and the first readable one wins. On a window of grey 239 the
// bright green reaches about 1.6:1, the next about 4.6:1, so that one is used.
QColor StatusLineLabel::statusColor(const QPalette& palette, bool problem) {
    const QColor window = palette.color(QPalette::Window);
    if (problem)
        return ThemeColors::readableOn(
            window, {QColor(255, 120, 110), QColor(180, 20, 10), QColor(140, 0, 0)},
            ThemeColors::kTextContrast);
    return ThemeColors::readableOn(window,
                                   {QColor(77, 217, 77), QColor(0, 125, 0), QColor(0, 90, 0)},
                                   ThemeColors::kTextContrast);
}

void StatusLineLabel::showStatus(const QString& text, bool problem) {
    problem_ = problem;
    setText(text);
    setAccessibleDescription(text);
    applyColor();
    QAccessibleEvent event(this, problem ? QAccessible::Alert : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void StatusLineLabel::applyColor() {
    // setPalette() sends a PaletteChange to this same label at once; without the flag
    // changeEvent() would call back in here endlessly.
    applying_ = true;
    QPalette own = palette();
    // From the window colour the label is shown on, whatever colour it was given last time.
    own.setColor(QPalette::WindowText,
                 statusColor(parentWidget() ? parentWidget()->palette() : own, problem_));
    setPalette(own);
    applying_ = false;
}

void StatusLineLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (!applying_ && (event->type() == QEvent::PaletteChange ||
                       event->type() == QEvent::ApplicationPaletteChange))
        applyColor();
}
