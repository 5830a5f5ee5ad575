#pragma once

#include "Editor/Control/EditWindowController.h"

#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

// One of the editor window's controls, found by its object name as a user's script would.
template <class T = QPushButton>
T* editorControl(const EditWindowController& window, const char* name) {
    T* control = window.window()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}
