// The window's Effect commands and their toolbar group; the effects themselves are
// EditWindowEffects'.
#include "Editor/Control/EditWindowController.h"

#include "Editor/Control/EditWindowEffects.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <array>
#include <utility>

// Tells effect commands from all others, says whether they can run, and runs them through
// effects_. The return value of both command methods means "this is an effect command", while
// availability travels separately, so the general menu code knows when to carry on with its own
// cases. The toolbar group built here goes back through that general menu code, and its buttons
// follow menuValidationChanged.
bool EditWindowController::validateEffectCommand(MenuCommand command, bool* available) const {
    switch (command) {
    case MenuCommand::Amplify:
    case MenuCommand::Normalize:
    case MenuCommand::ReduceNoise:
        *available = effects_ && effects_->canApplyEffect() && !isOpeningFile();
        return true;
    case MenuCommand::RepeatLastEffect:
        *available = effects_ && effects_->canRepeatLastEffect() && !isOpeningFile();
        return true;
    default:
        return false;
    }
}

bool EditWindowController::performEffectCommand(MenuCommand command) {
    bool available = false;
    if (!validateEffectCommand(command, &available)) return false;
    // Still true although nothing ran: the command belongs here, and the caller must not pass it
    // on.
    if (!available) return true;
    switch (command) {
    case MenuCommand::Amplify:
        effects_->runEffectDialog(EditEffect::Kind::Gain);
        break;
    case MenuCommand::Normalize:
        effects_->runEffectDialog(EditEffect::Kind::NormalizePeak);
        break;
    case MenuCommand::ReduceNoise:
        effects_->runEffectDialog(EditEffect::Kind::ReduceNoise);
        break;
    case MenuCommand::RepeatLastEffect:
        // Repeating shows no dialog, so a refusal is told as a state message with its reason. A
        // repeat that worked speaks up only if it has a note, set after the effect's title.
        if (const auto outcome = effects_->repeatLastEffect(); !outcome.applied)
            showStateMessage(tr("Repeat last effect: %1").arg(outcome.reason));
        else if (!outcome.note.isEmpty())
            //: An effect's name, then a note on how it was applied
            showStateMessage(tr("%1: %2").arg(effects_->lastEffect()->title(), outcome.note));
        break;
    default:
        break;
    }
    return true;
}

QWidget* EditWindowController::makeEffectGroup(QWidget* parent) {
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const std::array<std::pair<MenuCommand, const char*>, 4> buttons = {{
        {MenuCommand::Amplify, QT_TR_NOOP("Amplify")},
        {MenuCommand::Normalize, QT_TR_NOOP("Normalise")},
        {MenuCommand::ReduceNoise, QT_TR_NOOP("Noise")},
        {MenuCommand::RepeatLastEffect, QT_TR_NOOP("Repeat")},
    }};
    // Names and tips are matched to buttons by index, so a new button needs an entry at the same
    // place in all three arrays.
    const char* names[] = {"amplify", "normalize", "reduceNoise", "repeatLastEffect"};
    const char* tips[] = {QT_TR_NOOP("Amplify..."), QT_TR_NOOP("Normalise..."),
                          QT_TR_NOOP("Reduce Noise..."), QT_TR_NOOP("Repeat Last Effect")};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(tr(buttons[i].second), group);
        button->setObjectName(QLatin1String(names[i]));
        button->setToolTip(tr(tips[i]));
        button->setAccessibleName(tr(tips[i]));
        button->setFocusPolicy(Qt::NoFocus);
        // The width comes from the translated text: a label 50 pixels wide gives a minimum of 64.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 14);
        const MenuCommand command = buttons[i].first;
        // Validated again at the click, as the state may have changed since the button was last
        // enabled.
        connect(button, &QPushButton::clicked, this, [this, command] {
            if (validateMenuCommand(command)) performMenuCommand(command);
        });
        // The buttons follow the menus' answers, at the same moments.
        connect(this, &FunctionWndController::menuValidationChanged, button,
                [this, button, command] { button->setEnabled(validateMenuCommand(command)); });
        // Disabled until the first menuValidationChanged brings an answer.
        button->setEnabled(false);
        row->addWidget(button);
    }
    return group;
}
