#pragma once

#include "EditorExport.h"

#include <memory>
#include <vector>

class Workspace;

// The session commands of `tessaro-bench editor` (save, session, crash, recover). `windows`
// keeps the documents recovered beyond the first, each in an editor window of its own.
struct EditorSessionContext {
    EditWindowController& window;
    Workspace* workspace = nullptr;
    std::vector<std::unique_ptr<EditWindowController>>* windows = nullptr;
    // The line is the script's first command.
    bool firstCommand = false;
};
EditorCommandParse prepareEditorSessionCommand(EditorSessionContext context,
                                               const QStringList& words, const QString& line,
                                               std::function<void()>* action, QString* error,
                                               bool* failed);
