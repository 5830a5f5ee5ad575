#pragma once

// Menu commands that act on the active function window. The application keeps one action per
// command for every window's menu bar and routes each to the active window's controller.
enum class MenuCommand {
    New,
    Open,
    // The editor's sessions.
    SaveSession,
    OpenSession,
    Close,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    // The editor's own commands.
    ReturnToOrigin,
    FadeIn,
    FadeOut,
    Mute,
    InsertSilence,
    Split,
    AddSplitMarksAtSilences,
    StartRecording,
    StopRecording,
    StartPlaying,
    StopPlaying,
    Export,
    // The editor pane's split marks and edit channel, for the keyboard.
    NextSplitMark,
    PreviousSplitMark,
    DeleteSplitMark,
    LeftChannel,
    RightChannel,
    BothChannels,
    // The editor's effects.
    Amplify,
    Normalize,
    ReduceNoise,
    RepeatLastEffect,
    // The editor's View menu.
    SplitsAndTags,
};
