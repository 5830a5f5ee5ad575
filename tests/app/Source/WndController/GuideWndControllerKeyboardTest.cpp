/*
 * Works the launcher's three tiles from the keyboard and through Qt's accessibility interface,
 * without any mouse event. Each test hands the controller a recording delegate, so opening a
 * function shows up as a number in a list, and the final comparison checks which functions opened,
 * in what order and how often. The first test needs an active window because it depends on focus;
 * the second never shows the window.
 */
#include "WndController/GuideWndController.h"
#include "View/GuideFunctionItemView.h"

#include <QAccessible>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The numbers match the index of each tile in the first test's array. Repeats are kept, so a key
// that opened a function twice would fail the comparison.
struct Chosen : GuideWndControllerDelegate {
    std::vector<int> functions;
    void audioEditorIntoInterface() override { functions.push_back(0); }
    void audioRecorderIntoInterface() override { functions.push_back(1); }
    void batchConverterIntoInterface() override { functions.push_back(2); }
};

// The launcher without a mouse: the first tile has the focus, the arrows move it, Enter or
// Space opens the focused tile's function, and each title's mnemonic opens its own.
TEST(GuideWndControllerKeyboard, ArrowsMoveBetweenTilesEnterAndMnemonicsOpenThem) {
    Chosen chosen;
    GuideWndController launcher(&chosen);
    QWidget* window = launcher.window();
    window->show();
    // Focus checks need an active window. Exposure is accepted too, since some platforms show a
    // window without activating it; setActiveWindow then makes it active for the application.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window) || QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    GuideFunctionItemView* tiles[] = {launcher.guideItemAudioEdit(), launcher.guideItemAudioRecord(),
                                      launcher.guideItemBatchConverter()};
    EXPECT_TRUE(tiles[0]->hasFocus());
    EXPECT_TRUE(tiles[0]->tagMouseIn()); // the focused tile is lit as under the pointer

    QTest::keyClick(tiles[0], Qt::Key_Down);
    EXPECT_TRUE(tiles[1]->hasFocus());
    EXPECT_FALSE(tiles[0]->tagMouseIn());
    QTest::keyClick(tiles[1], Qt::Key_Return);
    QTest::keyClick(tiles[1], Qt::Key_Down);
    QTest::keyClick(tiles[2], Qt::Key_Space);
    QTest::keyClick(tiles[2], Qt::Key_Up);
    EXPECT_TRUE(tiles[1]->hasFocus());
    // The mnemonics go to the window while the recorder tile has the focus, so the functions they
    // open can't come from the focused tile. Return gave 1 and Space 2; Alt+A adds 0 and Alt+B
    // adds 2.
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(chosen.functions, (std::vector<int>{1, 2, 0, 2}));
}

TEST(GuideWndControllerKeyboard, TilesAreNamedButtonsWithTheirTipAsDescription) {
    Chosen chosen;
    GuideWndController launcher(&chosen);
    const std::pair<GuideFunctionItemView*, const char*> tiles[] = {
        {launcher.guideItemAudioEdit(), "Audio Editor"},
        {launcher.guideItemAudioRecord(), "Audio Recorder"},
        {launcher.guideItemBatchConverter(), "Batch Files Converter"}};
    for (const auto& [tile, name] : tiles) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(tile);
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(a->role(), QAccessible::Button) << name;
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(name));
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << name;
        ASSERT_TRUE(a->actionInterface()) << name;
        EXPECT_TRUE(a->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    QAccessible::queryAccessibleInterface(launcher.guideItemAudioRecord())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chosen.functions, std::vector<int>{1});
}

} // namespace
