/*
 * Connects the editor window's view mode and spectrogram settings to the pane's two channel views.
 * The constructor gives the views their sources, builds the actions, then applies the stored
 * settings and the stored mode. A user's choice enters through setViewMode or setSettings, which
 * write it to the user defaults and pass it on through showViewMode or apply. The settings dialog
 * is made on first use: showSettings fills it from settings_, and each edit comes back as a whole
 * settings value through setSettings. The pane must outlive this object, since the destructor
 * still detaches the sources from its views.
 */
#include "Editor/Control/EditWindowSpectrogram.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/SpectrogramStore.h"
#include "Control/UserDefaultControl.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/ChannelSpectrogramSource.h"
#include "Editor/View/AudioSpectrogramView.h"
#include "Editor/View/FrequencyRulerView.h"
#include "Editor/View/SpectrogramSettingsView.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// makeActions reads kModes, kModeNames and kModeTitles with one index, and viewModeAction finds an
// action by the mode's place here. The three tables must therefore keep the same order and length,
// which is also the size of modeActions_.
constexpr EditorViewMode kModes[] = {EditorViewMode::Waveform, EditorViewMode::Spectrogram,
                                     EditorViewMode::Both};
// Not translated: the actions' object names.
const char* const kModeNames[] = {"Waveform", "Spectrogram", "Both"};
// Only marked for translation here; tr() in makeActions looks them up at run time. The context
// given must stay equal to the class name, or the lookup finds nothing and the English text is
// shown.
const char* const kModeTitles[] = {QT_TRANSLATE_NOOP("EditWindowSpectrogram", "&Waveform"),
                                   QT_TRANSLATE_NOOP("EditWindowSpectrogram", "&Spectrogram"),
                                   QT_TRANSLATE_NOOP("EditWindowSpectrogram", "&Both")};
// In the order of the titles makeSettingsDialog passes to setChoices: the chosen index picks the
// entry here, so index 1 is both "Logarithmic" and Kind::Logarithmic. kColorMaps follows the same
// rule.
constexpr SpectrogramScale::Kind kScales[] = {SpectrogramScale::Kind::Linear,
                                              SpectrogramScale::Kind::Logarithmic,
                                              SpectrogramScale::Kind::Mel};
constexpr SpectrogramColorMap::Kind kColorMaps[] = {SpectrogramColorMap::Kind::Viridis,
                                                    SpectrogramColorMap::Kind::Magma,
                                                    SpectrogramColorMap::Kind::Grey};

// Position of the first equal element, or N when there is none: Mel in kScales gives 2, a value
// not listed would give 3. A caller that uses the result as an index must pass a value that is in
// the table.
template <typename T, size_t N> int indexOf(const T (&values)[N], const T& value) {
    return int(std::find(std::begin(values), std::end(values), value) - std::begin(values));
}

} // namespace

EditWindowSpectrogram::EditWindowSpectrogram(AudioEditViewController& pane,
                                             const AudioEditController& left,
                                             const AudioEditController& right,
                                             AudioDataManager* store, QMainWindow* window)
    : pane_(pane), window_(window),
      leftSource_(std::make_unique<ChannelSpectrogramSource>(left, store)),
      rightSource_(std::make_unique<ChannelSpectrogramSource>(right, store)),
      settings_(SpectrogramSettings::fromUserDefaults()) {
    // The views get plain pointers while this object owns the sources, which is why the destructor
    // takes them back.
    pane_.leftSpectrogramView()->setDataSource(leftSource_.get());
    pane_.rightSpectrogramView()->setDataSource(rightSource_.get());
    if (store)
        // Emitted on the store's thread: queued to this one.
        connect(&store->spectrograms(), &SpectrogramStore::precomputed, this, [this] {
            pane_.leftSpectrogramView()->update();
            pane_.rightSpectrogramView()->update();
        });
    // Has to come before showViewMode, which checks one of these actions.
    makeActions();
    if (window_) {
        // The window is the label's parent and deletes it. As a permanent widget it is not covered
        // by the status bar's temporary messages.
        readout_ = new QLabel(window_);
        readout_->setObjectName(QStringLiteral("spectrogramReadout"));
        window_->statusBar()->addPermanentWidget(readout_);
        connect(&pane_, &AudioEditViewController::spectrogramReadoutChanged, readout_,
                &QLabel::setText);
    }
    // Called directly, because setSettings returns early for settings equal to settings_ and the
    // loaded ones would not reach the views.
    apply();
    // Stays in force when the stored name is not a known mode, as editorViewModeOfName then leaves
    // the variable alone.
    EditorViewMode mode = EditorViewMode::Waveform;
    editorViewModeOfName(UserDefaultControl::preferenceValueForKeyDefault(
                             UserDefaultControl::kEditorViewModeKey, QString())
                             .toString(),
                         mode);
    // Not setViewMode, which would write the preference back merely because a window opened.
    showViewMode(mode);
}

EditWindowSpectrogram::~EditWindowSpectrogram() {
    // The views may paint while the window goes; they must not reach the sources.
    pane_.leftSpectrogramView()->setDataSource(nullptr);
    pane_.rightSpectrogramView()->setDataSource(nullptr);
    // The window is the dialog's parent and may have deleted it already; the QPointer is null
    // then, and deleting null does nothing.
    delete settingsDialog_.data();
}

void EditWindowSpectrogram::makeActions() {
    modeGroup_ = new QActionGroup(this);
    modeGroup_->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        auto* action = new QAction(tr(kModeTitles[i]), this);
        action->setCheckable(true);
        action->setObjectName(QStringLiteral("view") + QString::fromLatin1(kModeNames[i]));
        modeGroup_->addAction(action);
        const EditorViewMode mode = kModes[i];
        // Listens to triggered, not toggled: setChecked in showViewMode emits only toggled, so
        // showing a mode from code neither comes back here nor changes the stored preference.
        connect(action, &QAction::triggered, this, [this, mode] { setViewMode(mode); });
        modeActions_[i] = action;
    }
    settingsAction_ = new QAction(tr("Spectrogram S&ettings…"), this);
    settingsAction_->setObjectName(QStringLiteral("spectrogramSettingsAction"));
    connect(settingsAction_, &QAction::triggered, this, &EditWindowSpectrogram::showSettings);
    // Without a window the actions still exist and work; only the toolbar is left out.
    if (window_) {
        toolBar_ = new QToolBar(tr("View"), window_);
        toolBar_->setObjectName(QStringLiteral("viewModeToolBar"));
        toolBar_->setMovable(false);
        for (QAction* action : modeActions_)
            toolBar_->addAction(action);
        window_->addToolBar(Qt::TopToolBarArea, toolBar_);
    }
}

QAction* EditWindowSpectrogram::viewModeAction(EditorViewMode mode) const {
    return modeActions_[indexOf(kModes, mode)];
}

void EditWindowSpectrogram::installViewMenu() {
    if (!window_) return;
    QMenuBar* bar = window_->menuBar();
    // insertMenu and addMenu do not take ownership of a menu, so the bar is made its parent. Each
    // call of this method adds another View menu.
    auto* menu = new QMenu(tr("&View"), bar);
    menu->setObjectName(QStringLiteral("viewMenu"));
    for (QAction* action : modeActions_)
        menu->addAction(action);
    menu->addSeparator();
    menu->addAction(settingsAction_);
    // Read before the new menu goes in, so back() is the menu that was last until now: File, Edit,
    // Help becomes File, Edit, View, Help.
    const QList<QAction*> menus = bar->actions();
    if (menus.isEmpty())
        bar->addMenu(menu);
    else
        bar->insertMenu(menus.back(), menu);
}

void EditWindowSpectrogram::setViewMode(EditorViewMode mode) {
    showViewMode(mode);
    UserDefaultControl::setPreferenceValueForKey(nameOfEditorViewMode(mode),
                                                 UserDefaultControl::kEditorViewModeKey);
}

void EditWindowSpectrogram::showViewMode(EditorViewMode mode) {
    viewMode_ = mode;
    // The group is exclusive, so checking this action unchecks the one before it.
    viewModeAction(mode)->setChecked(true);
    pane_.setViewMode(mode);
    // Keeps the last spectrogram reading from staying in the status line when no spectrogram is
    // shown.
    if (readout_ && mode == EditorViewMode::Waveform) readout_->clear();
}

void EditWindowSpectrogram::setSettings(const SpectrogramSettings& settings) {
    // Clamped before the comparison, so a value out of range that clamps to the current one counts
    // as no change and is neither saved nor applied.
    const SpectrogramSettings clamped = settings.clamped();
    if (clamped == settings_) return;
    settings_ = clamped;
    settings_.saveToUserDefaults();
    apply();
}

void EditWindowSpectrogram::apply() {
    // The sources take the new window size and scale before the views are told of the change
    // below, so that what a view then asks for already follows the new settings.
    for (ChannelSpectrogramSource* source : {leftSource_.get(), rightSource_.get()}) {
        source->setWindowSize(settings_.windowSize);
        source->setScale(settings_.scale);
    }
    const auto colors =
        SpectrogramColorMap::levelColors(settings_.colorMap, settings_.floorDb, settings_.gainDb);
    for (AudioSpectrogramView* view : {pane_.leftSpectrogramView(), pane_.rightSpectrogramView()}) {
        view->setLevelColors(colors);
        view->spectrogramChanged();
    }
    // The ruler's ticks are placed with the same scale the sources were given, which keeps the
    // labels in line with the picture.
    const SpectrogramScale scale(settings_.scale);
    std::vector<std::vector<FrequencyRulerView::Tick>> sets;
    for (const auto& frequencies : scale.tickSets()) {
        sets.emplace_back();
        for (double hz : frequencies)
            sets.back().push_back(
                {scale.positionOfFrequency(hz), SpectrogramScale::labelOfFrequency(hz)});
    }
    pane_.frequencyRulerView()->setTickSets(std::move(sets));
}

void EditWindowSpectrogram::makeSettingsDialog() {
    // Closing only hides the dialog, so showSettings finds it again; if the window deletes it, the
    // QPointer becomes null and a new one is made.
    settingsDialog_ = new QDialog(window_);
    settingsDialog_->setObjectName(QStringLiteral("spectrogramSettings"));
    settingsDialog_->setWindowTitle(tr("Spectrogram Settings"));
    // Wide enough for its title.
    settingsDialog_->setMinimumWidth(360);
    auto* view = new SpectrogramSettingsView(settingsDialog_);
    QStringList sizes;
    for (int size : SpectrogramSettings::kWindowSizes)
        sizes << QString::number(size);
    //: Frequency scales of the spectrogram
    view->setChoices(sizes, {tr("Linear"), tr("Logarithmic"), tr("Mel", "frequency scale")},
                     //: Colour maps; Viridis and Magma are the maps' proper names
                     {tr("Viridis"), tr("Magma"), tr("Grey (for printing)")});
    view->setRanges(SpectrogramSettings::kLowestFloor, SpectrogramSettings::kHighestFloor,
                    SpectrogramSettings::kMaxGain);
    connect(view, &SpectrogramSettingsView::edited, this, [this, view] {
        // Starts from the current settings, so whatever the dialog does not set keeps its value.
        SpectrogramSettings s = settings_;
        // A combo box without a selection gives -1; the window size then stays as it was, whereas
        // the scale and colour map below fall back to their first entry.
        const int size = view->windowSizeButton()->currentIndex();
        if (size >= 0 && size < int(std::size(SpectrogramSettings::kWindowSizes)))
            s.windowSize = SpectrogramSettings::kWindowSizes[size];
        s.scale = kScales[std::clamp(view->scaleButton()->currentIndex(), 0, 2)];
        s.colorMap = kColorMaps[std::clamp(view->colorMapButton()->currentIndex(), 0, 2)];
        s.floorDb = view->floorBox()->value();
        s.gainDb = view->gainBox()->value();
        setSettings(s);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, settingsDialog_);
    connect(buttons, &QDialogButtonBox::rejected, settingsDialog_, &QDialog::close);
    auto* layout = new QVBoxLayout(settingsDialog_);
    layout->addWidget(view);
    layout->addWidget(buttons);
}

void EditWindowSpectrogram::showSettings() {
    if (!settingsDialog_) makeSettingsDialog();
    auto* view = settingsDialog_->findChild<SpectrogramSettingsView*>();
    // Filled in on each showing, since setSettings may have changed the settings without the
    // dialog being told.
    const int size = indexOf(SpectrogramSettings::kWindowSizes, settings_.windowSize);
    view->setValues(size, indexOf(kScales, settings_.scale),
                    indexOf(kColorMaps, settings_.colorMap), settings_.floorDb, settings_.gainDb);
    settingsDialog_->show();
    // The dialog is not modal and may already be open behind another window, where show alone
    // would not bring it forward.
    settingsDialog_->raise();
    settingsDialog_->activateWindow();
}
