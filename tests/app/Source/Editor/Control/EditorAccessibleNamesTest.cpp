#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/AudioExportController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/SplitAndID3ViewController.h"
#include "Editor/View/EffectSettingsDialog.h"
#include "Editor/View/SpectrogramSettingsView.h"
#include "WndController/HelpWndController.h"

#include "Fixtures.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a screen reader would say for each control the keyboard can reach in `root`: a control
// it cannot name is listed by its class and object name.
QStringList unnamedControls(QWidget* root) {
    QStringList unnamed;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
        // A spin box's or combo box's own parts: the box itself is what a reader names.
        if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
            qobject_cast<QComboBox*>(widget->parentWidget()) ||
            qobject_cast<QComboBox*>(widget->parentWidget() ? widget->parentWidget()->parentWidget()
                                                            : nullptr))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QString::fromLatin1(widget->metaObject()->className()) + " " +
                           widget->objectName();
    }
    return unnamed;
}

} // namespace

// The editor's dialogs and panel, each as the user meets it.
TEST(EditorAccessibleNames, EveryControlTheKeyboardReachesHasAName) {
    testsupport::TempDir dir;
    AudioDataManager store(QString::fromStdString(dir.path().string()));
    EditWindowController window(QStringLiteral("EditWindowController"), &store);
    EffectSettingsDialog amplify(EditEffect{EditEffect::Kind::Gain});
    EffectSettingsDialog normalise(EditEffect{EditEffect::Kind::NormalizePeak});
    EffectSettingsDialog noise(EditEffect{EditEffect::Kind::ReduceNoise});
    SpectrogramSettingsView spectrogram;
    HelpWndController help;
    QAction open(QStringLiteral("&Open..."));
    open.setShortcut(QKeySequence::Open);
    help.showKeyboardShortcuts({&open}, nullptr);

    const std::pair<const char*, QWidget*> roots[] = {
        {"Splits & Tags panel",
         window.audioEditViewController()->splitAndID3ViewController()->view()},
        {"export settings", window.audioExportController()->settingsDialog()},
        {"Amplify", &amplify},
        {"Normalise", &normalise},
        {"Reduce Noise", &noise},
        {"spectrogram settings", &spectrogram},
        {"keyboard shortcuts", help.shortcutsWindow()},
    };
    for (const auto& [name, root] : roots) {
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(unnamedControls(root).join(", ").toStdString(), "") << name;
    }
}
