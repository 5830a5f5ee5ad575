#pragma once

#include "EditorExport.h"

#include <QStringList>

#include <functional>

class EditWindowController;

// The effect commands of `tessaro-bench editor` (gain, normalize, noise, repeat), kept apart
// from the editing ones; see EditorEffects.cpp.
EditorCommandParse prepareEditorEffectCommand(EditWindowController& window,
                                              const QStringList& words,
                                              std::function<void()>* action, QString* error);
