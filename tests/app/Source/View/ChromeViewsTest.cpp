/*
 * Checks the title bar by rendering it into an image and reading the pixels, and the recording
 * cover by sending mouse and key events to a shown window and counting the clicks that reach a
 * button beneath it.
 */
#include "View/RecordingBackView.h"
#include "View/ThemeColors.h"
#include "View/WndTitleBackView.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Leaves out DrawWindowBackground, so pixels the view doesn't paint keep the transparent fill. The
// rounded corner check depends on that.
QImage render(QWidget& w) {
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

TEST(WndTitleBackViewTest, UntitledShowsOnlyTheRoundedBar) {
    for (const QPalette& palette : {ThemeColors::lightPalette(), ThemeColors::darkPalette()}) {
        WndTitleBackView view;
        view.setPalette(palette);
        view.resize(300, 22);
        const QImage img = render(view);
        EXPECT_LT(qAlpha(img.pixel(0, 0)), 255); // rounded corner
        for (int x = 3; x < 297; ++x)
            ASSERT_EQ(img.pixel(x, 11), palette.color(QPalette::Button).rgb()) << x;
    }
}

TEST(WndTitleBackViewTest, TitleIsCentredAcrossAndInTheTopStrip) {
    // The same 12.5 centre is expected at both heights. A title centred in the full height would
    // pass at 22 but sit near 30 in the 60 pixel bar.
    for (int height : {22, 60}) {
        SCOPED_TRACE(height);
        WndTitleBackView view;
        view.setPalette(ThemeColors::darkPalette()); // light text on a dark bar
        view.resize(300, height);
        view.setWndTitle(QStringLiteral("Audio Recorder"));
        const QImage img = render(view);
        // Grows into the bounding box of the light text, as uniting with a null rectangle gives
        // the other one.
        QRect bright;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qRed(img.pixel(x, y)) > 160) bright |= QRect(x, y, 1, 1);
        ASSERT_FALSE(bright.isEmpty());
        EXPECT_NEAR(bright.center().x(), 150, 3);
        EXPECT_LT(bright.bottom(), 25);
        EXPECT_NEAR((bright.top() + bright.bottom()) / 2.0, 12.5, 3);
    }
}

TEST(RecordingBackViewTest, CoverKeepsClicksAndKeysFromTheControlsUnderIt) {
    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("Record"), &window);
    button->setGeometry(0, 0, 200, 100);
    auto* cover = new RecordingBackView(&window);
    cover->setGeometry(window.rect());
    // Hidden at first so that the button can take the focus, which the cover must then take away
    // when shown.
    cover->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);
    button->setFocus();

    // Events go in through the window, as the pointer and keyboard would send them.
    QWindow* handle = window.windowHandle();
    cover->show();
    EXPECT_EQ(QApplication::focusWidget(), cover);
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(100, 50));
    QTest::keyClick(handle, Qt::Key_Space);
    // Space would press a focused button, so Tab followed by another Space proves that the focus
    // can't be moved back under the cover.
    QTest::keyClick(handle, Qt::Key_Tab);
    QTest::keyClick(handle, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 0);

    // The same click now counts, which shows that the point does hit the button and that the zero
    // above was the cover's doing.
    cover->hide();
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
