#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The windows' questions and file choosers go through this one replaceable hook, so that a
// script answers them without a modal loop. Without a replacement they are modal dialogs.
// UI thread only.
class PromptHook {
public:
    PromptHook() = delete;

    struct Question {
        QString text;
        QString informativeText;
        // Left to right; the first is the default.
        QStringList buttons;
        // Answered when the question is dismissed (Escape, closing it).
        int cancelButton = -1;
    };
    // The index of the button chosen.
    using Ask = std::function<int(QWidget* parent, const Question& question)>;
    // A path, or empty when the user declined. `save`: a new file may be named.
    using ChooseFile =
        std::function<QString(QWidget* parent, const QString& caption, const QString& startPath,
                              const QString& filter, bool save)>;

    static int ask(QWidget* parent, const Question& question);
    static QString chooseFile(QWidget* parent, const QString& caption, const QString& startPath,
                              const QString& filter, bool save);
    // An empty function brings the dialogs back.
    static void setAsk(Ask ask);
    static void setChooseFile(ChooseFile chooseFile);
};
