/*
 * Builds the questions asked before editor windows close and adapts their wording to the number of
 * windows. Nothing is shown here: the caller gets a question to put to the user and reads the
 * answer as a button index, so the buttons must keep the order of the enums.
 */
#include "WndController/ClosingQuestions.h"

PromptHook::Question ClosingQuestions::stopExporting(const QStringList& windows) {
    return PromptHook::question(
        QStringLiteral("Stop exporting?"),
        windows.size() == 1
            ? QStringLiteral("The files this export has written so far are deleted.")
            : QStringLiteral("%1 are exporting; the files they have written so far are deleted.")
                  .arg(listed(windows)),
        {QStringLiteral("Stop Exporting"), QStringLiteral("Keep Exporting")}, KeepExporting);
}

PromptHook::Question ClosingQuestions::discardChanges(const QStringList& windows) {
    return PromptHook::question(
        QStringLiteral("Discard the changes in %1?").arg(listed(windows)),
        windows.size() == 1 ? QStringLiteral("Save them as a session to go on with them later.")
                            : QStringLiteral("Save them as sessions to go on with them later."),
        {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")}, Cancel);
}

QString ClosingQuestions::listed(const QStringList& names) {
    // value(0) gives an empty string for an empty list, where first() would be invalid.
    if (names.size() < 2) return names.value(0);
    // For A, B and C, the first two are joined to "A, B", then " and C" follows.
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           names.back();
}
