#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class EditWindowController;

// The export commands of `tessaro-bench editor` (tag, cover, export), kept apart from the
// editing ones. `words` is the line split at spaces, `line` the whole trimmed line; `failed` is
// set when a command could not be carried out (the script then ends with status 1).
enum class EditorCommandParse { NotMine, Ready, Malformed };
EditorCommandParse prepareEditorExportCommand(EditWindowController& window,
                                              const QStringList& words, const QString& line,
                                              std::function<void()>* action, QString* error,
                                              bool* failed);
