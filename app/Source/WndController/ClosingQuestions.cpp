/*
 * Builds the text and buttons of two prompts and leaves the asking to the caller. The number of
 * window names decides between singular and plural wording. Buttons must stay in the order of the
 * answer enums.
 */
#include "WndController/ClosingQuestions.h"

PromptHook::Question ClosingQuestions::stopExporting(const QStringList& windows) {
    return PromptHook::question(
        tr("Stop exporting?"),
        windows.size() == 1
            ? tr("The files this export has written so far are deleted.")
            : tr("%1 are exporting; the files they have written so far are deleted.")
                  .arg(listed(windows)),
        {tr("Stop Exporting"), tr("Keep Exporting")}, KeepExporting);
}

PromptHook::Question ClosingQuestions::discardChanges(const QStringList& windows) {
    return PromptHook::question(
        tr("Discard the changes in %1?").arg(listed(windows)),
        windows.size() == 1 ? tr("Save them as a session to go on with them later.")
                            : tr("Save them as sessions to go on with them later."),
        {tr("Save"), tr("Discard"), tr("Cancel")}, Cancel);
}

QString ClosingQuestions::listed(const QStringList& names) {
    // value(0) gives an empty string for an empty list, and the lone name for a list of one.
    if (names.size() < 2) return names.value(0);
    //: A list of window names: "%1" is all but the last, joined by ", ".
    return tr("%1 and %2").arg(names.mid(0, names.size() - 1).join(tr(", ")), names.back());
}
