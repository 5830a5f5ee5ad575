#pragma once

#include <QAccessibleWidget>

class AudioEditView;

// The waveform pane as a screen reader sees it: a focusable graphic named "Waveform" whose
// description and value are the pane's state, read fresh at every query.
class AudioEditViewAccessible : public QAccessibleWidget {
public:
    explicit AudioEditViewAccessible(AudioEditView* view);

    QString text(QAccessible::Text t) const override;

    // Installs the factory once per process.
    static void install();

private:
    AudioEditView* view() const;
};
