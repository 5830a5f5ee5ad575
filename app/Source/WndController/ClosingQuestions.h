#pragma once

#include "WndController/PromptHook.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The questions asked before editor documents go away, worded once for closing one window and for
// Quit, which asks once for all of them. The windows asked about are named ("Audio Edit Window 1
// and Audio Edit Window 3"), by the stop-exporting question only when there are several. Answers
// are button indices, as PromptHook::ask returns them.
class ClosingQuestions {
    Q_DECLARE_TR_FUNCTIONS(ClosingQuestions)
public:
    ClosingQuestions() = delete;

    enum StopAnswer { StopExporting = 0, KeepExporting = 1 };
    enum DiscardAnswer { Save = 0, Discard = 1, Cancel = 2 };

    // Stopping deletes the files the running exports have written.
    static PromptHook::Question stopExporting(const QStringList& windows);
    static PromptHook::Question discardChanges(const QStringList& windows);
    // "A", "A and B", "A, B and C".
    static QString listed(const QStringList& names);
};
