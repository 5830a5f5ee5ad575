#pragma once

#include "Editor/Model/DocumentStatus.h"

class QString;
class QWidget;

// What the editor window's coordinators (playback, recording, opening) may ask of the window
// that owns them: the document's status, the refreshes around an edit, and telling the user.
// Selection and lines they read from the pane they are handed. UI thread only.
class EditDocumentHost {
public:
    virtual ~EditDocumentHost() = default;

    virtual DocumentStatus operationStatus() const = 0;
    virtual void setOperationStatus(DocumentStatus status) = 0;
    // Seconds: the left channel's length.
    virtual double lengthOfDataSource() const = 0;

    // The four refreshes registered before and after a change of the edit lists.
    virtual void registerRefreshForUndo() = 0;
    // The zoom slider follows a new length.
    virtual void updateResizeRatio() = 0;
    // The time text follows the edit line.
    virtual void updateCurremtTime() = 0;
    // Buttons and commands that need audio follow the length.
    virtual void updateDataSourceLengthValidation() = 0;
    // What the menus and buttons offer may have changed.
    virtual void availabilityChanged() = 0;

    // The splits and tags panel closes before playing or recording.
    virtual void closeSplitAndID3Panel() = 0;
    // Nothing can be heard or recorded; said once per window.
    virtual void reportNoSoundServer() = 0;
    // A message in the window's state line (a recording that stopped on a write error).
    virtual void showStateMessage(const QString& text) = 0;
    // The window dialogs are attached to.
    virtual QWidget* documentWindow() const = 0;
};
