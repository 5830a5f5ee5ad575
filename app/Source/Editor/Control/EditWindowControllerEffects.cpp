// The window's Effect commands and their toolbar group; the effects themselves are
// EditWindowEffects'.
#include "Editor/Control/EditWindowController.h"

#include "Editor/Control/EditWindowEffects.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <array>
#include <utility>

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
        if (const auto outcome = effects_->repeatLastEffect(); !outcome.applied)
            showStateMessage(QStringLiteral("Repeat last effect: %1").arg(outcome.reason));
        else if (!outcome.note.isEmpty())
            showStateMessage(effects_->lastEffect()->name() + QStringLiteral(": ") + outcome.note);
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
        {MenuCommand::Amplify, "Amplify"},
        {MenuCommand::Normalize, "Normalise"},
        {MenuCommand::ReduceNoise, "Noise"},
        {MenuCommand::RepeatLastEffect, "Repeat"},
    }};
    const char* names[] = {"amplify", "normalize", "reduceNoise", "repeatLastEffect"};
    const char* tips[] = {"Amplify...", "Normalise...", "Reduce Noise...", "Repeat Last Effect"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(QLatin1String(buttons[i].second), group);
        button->setObjectName(QLatin1String(names[i]));
        button->setToolTip(QLatin1String(tips[i]));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 14);
        const MenuCommand command = buttons[i].first;
        connect(button, &QPushButton::clicked, this, [this, command] {
            if (validateMenuCommand(command)) performMenuCommand(command);
        });
        // The buttons follow the menus' answers, at the same moments.
        connect(this, &FunctionWndController::menuValidationChanged, button,
                [this, button, command] { button->setEnabled(validateMenuCommand(command)); });
        button->setEnabled(false);
        row->addWidget(button);
    }
    return group;
}
