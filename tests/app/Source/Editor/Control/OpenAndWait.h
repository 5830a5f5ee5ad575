#pragma once

#include "Editor/Control/EditWindowController.h"

#include <QEventLoop>
#include <QString>

// As if chosen in the Open dialog: waits for the decoding worker to hand back. True when the
// file went into the document.
inline bool openAndWait(EditWindowController& window, const QString& path) {
    QEventLoop loop;
    bool accepted = false, finished = false;
    window.opening()->openActionThread(path, [&](bool ok) {
        accepted = ok;
        finished = true;
        loop.quit();
    });
    if (!finished) loop.exec();
    return accepted;
}
