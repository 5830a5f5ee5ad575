#pragma once

// What an editor document is doing. The window's commands, its coordinators, the pane and the
// views all read this one status; only recording, playback and export change it.
enum class DocumentStatus { Recording, Playing, Idle, Exporting };
