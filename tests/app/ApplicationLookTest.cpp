#include "ApplicationLook.h"
#include "View/NSBoxForBack.h"
#include "View/StatusLineLabel.h"
#include "View/ThemeColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace {

using Look = DesktopAppearance::Look;

// The strongest contrast between `background` and the pixels of column x from top to bottom.
double edgeContrast(const QImage& shot, int x, int top, int bottom, const QColor& background) {
    double best = 1;
    for (int y = top; y <= bottom; ++y)
        best = std::max(best, ThemeColors::contrastRatio(shot.pixelColor(x, y), background));
    return best;
}

// Fusion outlines an unchecked box and an empty field in the window colour made darker, which
// on a dark window is the window's own colour: drawn for real, each outline must show.
TEST(ApplicationLook, UncheckedBoxesAndEmptyFieldsShowTheirOutlineInEveryLook) {
    const QPalette saved = QApplication::palette();
    for (const auto& [name, look] : {std::pair{"light", Look::Light}, std::pair{"dark", Look::Dark},
                                     std::pair{"high contrast", Look::HighContrast}}) {
        ApplicationLook::apply(look);
        EXPECT_EQ(ApplicationLook::current(), look);
        QWidget pane;
        pane.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&pane);
        auto* box = new QCheckBox(QStringLiteral("Box"), &pane);
        auto* field = new QLineEdit(&pane);
        layout->addWidget(box);
        layout->addWidget(field);
        pane.resize(200, 100);
        pane.show();
        QApplication::processEvents();
        const QImage shot = pane.grab().toImage();
        const QColor window = pane.palette().color(QPalette::Window);

        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                .translated(box->pos());
        ASSERT_TRUE(shot.rect().contains(indicator)) << name;
        const QColor inside = shot.pixelColor(indicator.center());
        const double onWindow = std::max(
            edgeContrast(shot, indicator.left(), indicator.top() + 2, indicator.bottom() - 2, window),
            edgeContrast(shot, indicator.left() + 1, indicator.top() + 2, indicator.bottom() - 2,
                         window));
        const double onBox = std::max(
            edgeContrast(shot, indicator.left(), indicator.top() + 2, indicator.bottom() - 2, inside),
            edgeContrast(shot, indicator.left() + 1, indicator.top() + 2, indicator.bottom() - 2,
                         inside));
        EXPECT_GE(onWindow, ThemeColors::kGraphicsContrast - 0.1) << name << " box on window";
        EXPECT_GE(onBox, ThemeColors::kGraphicsContrast - 0.1) << name << " box on its inside";

        const QRect frame = field->geometry();
        EXPECT_GE(std::max(edgeContrast(shot, frame.left(), frame.top() + 3, frame.bottom() - 3, window),
                           edgeContrast(shot, frame.left() + 1, frame.top() + 3, frame.bottom() - 3,
                                        window)),
                  ThemeColors::kGraphicsContrast - 0.1)
            << name << " field on window";
        // The box's text keeps the window's text colour, not the outline's grey.
        EXPECT_EQ(box->palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::WindowText))
            << name;
    }
    QApplication::setPalette(saved);
}

// A live change of the desktop's look reaches the colours views chose for themselves.
TEST(ApplicationLook, AChangedLookRecoloursWhatViewsChoseThemselves) {
    const QPalette saved = QApplication::palette();
    ApplicationLook::apply(Look::Light);
    QWidget window;
    auto* state = new StatusLineLabel(&window);
    state->showStatus(QStringLiteral("Could not start recording"), true);
    auto* box = new NSBoxForBack(&window);
    box->resize(100, 60);
    window.resize(200, 100);
    window.show();
    QApplication::processEvents();
    const QColor onLight = state->palette().color(QPalette::WindowText);
    EXPECT_EQ(onLight, StatusLineLabel::statusColor(ThemeColors::lightPalette(), true));
    const QImage lightBox = box->grab().toImage();

    ApplicationLook::apply(Look::Dark);
    QApplication::processEvents();
    EXPECT_EQ(state->palette().color(QPalette::WindowText),
              StatusLineLabel::statusColor(ThemeColors::darkPalette(), true));
    EXPECT_NE(state->palette().color(QPalette::WindowText), onLight);
    // The frame drawn once per size is drawn again for the new palette.
    EXPECT_NE(box->grab().toImage(), lightBox);
    QApplication::setPalette(saved);
}

} // namespace
