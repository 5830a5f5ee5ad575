/*
 * Builds and drives a sliding side panel with two pages, a form for the tags and cover of one
 * segment and a table of split marks. updateEdittingID3Information() points the form at an
 * ID3Information; from then on user typing and new covers are written straight into that object
 * and announced by tagsEdited. The table reads its rows through tableModel_ from a data source set
 * from outside, and selection changes go back to that source. Deleting a mark and closing the
 * panel are only requested by signal. Opening and closing share one animation pointer, which also
 * blocks a second slide while one is running.
 */
#include "Editor/Control/SplitAndID3ViewController.h"

#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Control/SplitTableModel.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/View/ImagePreviewView.h"
#include "Editor/View/SplitAndID3BackgroundView.h"
#include "View/ViewFont.h"
#include "Window/FileChooser.h"
#include "WndController/PromptHook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Side of the square cover well, in pixels.
constexpr int kWellSize = 96;

} // namespace

// Builds the whole panel in code. With a parent view the panel belongs to it and starts hidden
// until openSplitAndID3Management(); without one it stays a top-level widget that ownedView_ lets
// the destructor delete.
SplitAndID3ViewController::SplitAndID3ViewController(QWidget* parentView) {
    backgroundView_ = new SplitAndID3BackgroundView(parentView);
    if (!parentView) ownedView_ = backgroundView_;
    backgroundView_->setObjectName(QStringLiteral("SplitAndID3ViewController"));
    // Not translated: a font name.
    backgroundView_->setFont(ViewFont::font(QStringLiteral("Lucida Grande"), 12));
    backgroundView_->setAccessibleName(tr("Splits and tags"));
    if (parentView) backgroundView_->hide();
    backgroundView_->resize(kPanelWidth, 420);

    auto* layout = new QVBoxLayout(backgroundView_);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(10);
    segmentHeader_ = new QLabel(backgroundView_);
    segmentHeader_->setObjectName(QStringLiteral("segmentHeader"));
    QFont bold = segmentHeader_->font();
    bold.setBold(true);
    segmentHeader_->setFont(bold);
    segmentHeader_->setAlignment(Qt::AlignCenter);
    layout->addWidget(segmentHeader_);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    splitAndID3Control_ = new QButtonGroup(backgroundView_);
    //: The panel's two pages: the segment's tags, and the table of split marks
    for (const QString& title : {tr("&ID3"), tr("S&plits")}) {
        auto* button = new QPushButton(title, backgroundView_);
        button->setCheckable(true);
        // Tab reaches the page switch: the table page has no other way in from the keyboard.
        button->setFocusPolicy(Qt::StrongFocus);
        segments->addWidget(button);
        // The id is the number of buttons already in the group, so the tags button gets 0 and the
        // table button 1, the values showSplitOrID3() expects. Adding a button or changing the
        // order changes the pages' numbers.
        splitAndID3Control_->addButton(button, splitAndID3Control_->buttons().size());
    }
    splitAndID3Control_->button(0)->setChecked(true);
    // idClicked comes from clicks, not from setChecked(), so the setChecked() in showSplitOrID3()
    // does not call back into it.
    connect(splitAndID3Control_, &QButtonGroup::idClicked, this,
            [this](int id) { showSplitOrID3(id); });
    layout->addLayout(segments);

    fatherView_ = new QWidget(backgroundView_);
    fatherView_->setObjectName(QStringLiteral("fatherView"));
    auto* pages = new QVBoxLayout(fatherView_);
    pages->setContentsMargins(0, 0, 0, 0);
    id3InforView_ = makeID3Page();
    splitInforView_ = makeSplitPage();
    layout->addWidget(fatherView_, 1);
    // Has to come last: it uses both pages, the cover view and the fields, which exist only after
    // the page builders have run.
    awakeFromNib();
}

// ownedView_ is null when a parent view was given, or when the panel has already been destroyed,
// and the delete then does nothing.
SplitAndID3ViewController::~SplitAndID3ViewController() {
    delete ownedView_.data();
}

// Puts both pages into the same layout and hides the table. A hidden widget takes no room there,
// so whichever page is visible fills fatherView_.
void SplitAndID3ViewController::awakeFromNib() {
    fatherView_->layout()->addWidget(id3InforView_);
    fatherView_->layout()->addWidget(splitInforView_);
    id3InforView_->show();
    splitInforView_->hide();
    backgroundView_->setDelegate(this);
    imagePreviewView_->setDelegate(this);
    // textEdited reports typing but not setText(), so filling the form in setupID3Information()
    // neither writes back into the tags nor emits tagsEdited.
    for (QLineEdit* field : fields())
        connect(field, &QLineEdit::textEdited, this,
                [this, field] { controlTextDidChange(field); });
}

// The field has no parent yet; it gets the page as parent when its row is added to the page's form
// layout.
QLineEdit* SplitAndID3ViewController::makeField(const QString& name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    return field;
}

QWidget* SplitAndID3ViewController::makeID3Page() {
    auto* page = new QWidget(fatherView_);
    page->setObjectName(QStringLiteral("id3InforView"));
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(5);
    id3Title_ = makeField(QStringLiteral("id3Title"));
    id3Artist_ = makeField(QStringLiteral("id3Artist"));
    id3Album_ = makeField(QStringLiteral("id3Album"));
    id3Composer_ = makeField(QStringLiteral("id3Composer"));
    id3Year_ = makeField(QStringLiteral("id3Year"));
    id3Genre_ = makeField(QStringLiteral("id3Genre"));
    id3Track_ = makeField(QStringLiteral("id3Track"));
    id3TrackOf_ = makeField(QStringLiteral("id3TrackOf"));
    id3Disk_ = makeField(QStringLiteral("id3Disk"));
    id3DiskOf_ = makeField(QStringLiteral("id3DiskOf"));
    id3Comments_ = makeField(QStringLiteral("id3Comments"));
    // Each label is its field's buddy; the mnemonics keep clear of the menu bar's.
    form->addRow(tr("&Title:"), id3Title_);
    form->addRow(tr("A&rtist:"), id3Artist_);
    form->addRow(tr("Al&bum:"), id3Album_);
    form->addRow(tr("Co&mposer:"), id3Composer_);
    form->addRow(tr("&Year:"), id3Year_);
    form->addRow(tr("&Genre:"), id3Genre_);
    // The export writes id3TrackOf as the number and id3Track as the total; likewise the disk.
    auto pair = [&](const QString& label, QLineEdit* number, QLineEdit* total) {
        // Builds a "number of total" row. The field passed first stands on the left: with
        // id3TrackOf_ holding 3 and id3Track_ holding 12 the row reads "3 of 12".
        auto* row = new QHBoxLayout;
        row->addWidget(number);
        //: Between a track or disc number and the total, as in "3 of 12"
        row->addWidget(new QLabel(tr("of"), page));
        row->addWidget(total);
        auto* name = new QLabel(label, page);
        // QFormLayout makes a buddy by itself only for a row whose field is a widget. This row is
        // a layout, so without this line the label's mnemonic would lead nowhere.
        name->setBuddy(number);
        form->addRow(name, row);
    };
    pair(tr("Trac&k:"), id3TrackOf_, id3Track_);
    pair(tr("&Disc:"), id3DiskOf_, id3Disk_);
    form->addRow(tr("Comme&nts:"), id3Comments_);
    const std::pair<QLineEdit*, QString> names[] = {
        {id3Title_, tr("Title")},
        {id3Artist_, tr("Artist")},
        {id3Album_, tr("Album")},
        {id3Composer_, tr("Composer")},
        {id3Year_, tr("Year")},
        {id3Genre_, tr("Genre")},
        {id3TrackOf_, tr("Track number")},
        {id3Track_, tr("Number of tracks")},
        {id3DiskOf_, tr("Disc number")},
        {id3Disk_, tr("Number of discs")},
        {id3Comments_, tr("Comments")},
    };
    // Accessible names are set one by one because the label of a paired row describes two fields,
    // and the total would otherwise have no name of its own.
    for (const auto& [field, name] : names)
        field->setAccessibleName(name);

    imagePreviewView_ = new ImagePreviewView(page);
    imagePreviewView_->setFixedSize(kWellSize, kWellSize);
    imagePreviewView_->setAccessibleName(tr("Cover picture"));
    imagePreviewView_->setAccessibleDescription(tr("Drop a picture here to make it the cover"));
    auto* choose = new QPushButton(tr("Choo&se…"), page);
    choose->setAccessibleName(tr("Choose cover"));
    choose->setObjectName(QStringLiteral("chooseThumbnailImage"));
    connect(choose, &QPushButton::clicked, this, [this] { chooseThumbnailImage(); });
    auto* cover = new QVBoxLayout;
    cover->setSpacing(6);
    cover->addWidget(imagePreviewView_);
    cover->addWidget(choose, 0, Qt::AlignLeft);
    form->addRow(tr("Cover:"), cover);
    return page;
}

QWidget* SplitAndID3ViewController::makeSplitPage() {
    auto* page = new QWidget(fatherView_);
    page->setObjectName(QStringLiteral("splitInforView"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    splitInforTableView_ = new QTableView(page);
    splitInforTableView_->setObjectName(QStringLiteral("splitInforTableView"));
    splitInforTableView_->setAccessibleName(tr("Split marks"));
    splitInforTableView_->setAccessibleDescription(
        tr("Each mark's time and title; F2 edits, Delete removes the selected mark"));
    tableModel_ = new SplitTableModel(this, splitInforTableView_);
    splitInforTableView_->setModel(tableModel_);
    splitInforTableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    splitInforTableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    splitInforTableView_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                          QAbstractItemView::EditKeyPressed);
    splitInforTableView_->verticalHeader()->hide();
    splitInforTableView_->horizontalHeader()->setSectionResizeMode(0,
                                                                   QHeaderView::ResizeToContents);
    splitInforTableView_->horizontalHeader()->setStretchLastSection(true);
    // Connected after setModel(), which gives the view a new selection model; a connection made
    // earlier would be to the wrong object. The source is looked up at each change, so it may be
    // set or replaced later.
    connect(splitInforTableView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                if (auto* source = tableModel_->dataSource())
                    source->tableViewSelectionDidChange(this);
            });
    layout->addWidget(splitInforTableView_);
    return page;
}

// The order matters: setupID3Information() fills these fields by position from an array in the
// same order. A new field needs an entry in both places and in controlTextDidChange().
std::array<QLineEdit*, 11> SplitAndID3ViewController::fields() const {
    return {id3Title_, id3Artist_,  id3Album_, id3Composer_, id3Year_,    id3Genre_,
            id3Track_, id3TrackOf_, id3Disk_,  id3DiskOf_,   id3Comments_};
}

QWidget* SplitAndID3ViewController::view() const {
    return backgroundView_;
}

void SplitAndID3ViewController::setTableDataSource(SplitTableDataSource* dataSource) {
    tableModel_->setDataSource(dataSource);
}

void SplitAndID3ViewController::reloadTableData() {
    tableModel_->reloadData();
}

// Selecting from code goes through the same selectionChanged signal as a click, so the data source
// hears of it too.
void SplitAndID3ViewController::selectTableRow(qsizetype index) {
    QItemSelectionModel* selection = splitInforTableView_->selectionModel();
    if (index < 0 || index >= tableModel_->rowCount()) {
        selection->clearSelection();
        return;
    }
    splitInforTableView_->selectRow(int(index));
}

// Gives -1 when no row is selected, which callers must check before using it as an index.
qsizetype SplitAndID3ViewController::selectedRow() const {
    const QModelIndexList rows = splitInforTableView_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// Slides the panel in until its right edge meets the pane's. In a pane 900 wide the 280 wide panel
// ends at x = 620. A call during a slide is ignored, and so is one without a parent pane.
void SplitAndID3ViewController::openSplitAndID3Management() {
    QWidget* pane = backgroundView_->parentWidget();
    if (!pane || splitAndID3ViewAnimation_) return;
    // Hidden while closed, so that Tab and a screen reader never reach fields out of sight.
    backgroundView_->show();
    const int P = pane->width(), w = backgroundView_->width();
    if (w >= P) return;
    const QRect from = backgroundView_->geometry();
    // A panel already at its open position needs no animation. The target keeps the panel's size
    // and puts its top at 0.
    if (from.x() > P - w)
        startAnimationOnViewFromFrameToFrame(backgroundView_, from,
                                             QRect(QPoint(P - w, 0), from.size()));
}

// Slides the panel out to x = the pane's width, 900 in a pane 900 wide. It stays visible during
// the slide; animationDidEnd() hides it.
void SplitAndID3ViewController::closeSplitAndID3Management() {
    QWidget* pane = backgroundView_->parentWidget();
    if (!pane || splitAndID3ViewAnimation_) return;
    const int P = pane->width(), w = backgroundView_->width();
    if (w >= P) return;
    const QRect from = backgroundView_->geometry();
    if (from.x() < P)
        startAnimationOnViewFromFrameToFrame(backgroundView_, from,
                                             QRect(QPoint(P, 0), from.size()));
}

// Moves the view by animating its geometry. The pointer stored here is what makes the open and
// close calls refuse to start until animationDidEnd() clears it.
void SplitAndID3ViewController::startAnimationOnViewFromFrameToFrame(QWidget* view,
                                                                     const QRect& from,
                                                                     const QRect& to) {
    auto* animation = new QPropertyAnimation(view, "geometry", this);
    animation->setDuration(kSlideMilliseconds);
    animation->setStartValue(from);
    animation->setEndValue(to);
    connect(animation, &QPropertyAnimation::finished, this, [this] { animationDidEnd(); });
    splitAndID3ViewAnimation_ = animation;
    // Raised so that the panel slides over its sibling widgets and not behind them.
    view->raise();
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Runs after slides in both directions. The pointer is cleared by hand because DeleteWhenStopped
// deletes the animation later, from the event loop, and until then a new slide would be refused.
void SplitAndID3ViewController::animationDidEnd() {
    splitAndID3ViewAnimation_ = nullptr;
    // The position tells which way the slide went: in a pane 900 wide, x = 900 means closed and
    // the panel is hidden, while x = 620 means open and it stays.
    if (QWidget* pane = backgroundView_->parentWidget();
        pane && backgroundView_->x() >= pane->width())
        backgroundView_->hide();
}

void SplitAndID3ViewController::escapeOnBackgroundView(QObject*) {
    emit closeRequested();
}

void SplitAndID3ViewController::focusTitle() {
    // The tags page is shown first, so that the title field is visible when it takes the focus.
    showSplitOrID3(0);
    id3Title_->setFocus(Qt::ShortcutFocusReason);
    id3Title_->selectAll();
}

// Chooses the object the form edits; null empties the form. The pointer is kept without ownership,
// so it must be replaced before the object is destroyed. Since only pointers are compared, tags
// changed elsewhere in the same object appear only after a call to setupID3Information().
void SplitAndID3ViewController::updateEdittingID3Information(ID3Information* information) {
    // The same information again keeps what is being typed.
    if (information == edittingID3Information_) return;
    edittingID3Information_ = information;
    setupID3Information();
}

QString SplitAndID3ViewController::segmentTimeText(double seconds) {
    // Tenths truncated as the ruler does, with the same tolerance for times stored a hair low.
    const long long tenths = (long long)(std::floor(std::max(0.0, seconds) * 10 + 1e-6));
    const long long whole = tenths / 10;
    const long long hours = whole / 3600, minutes = whole / 60 % 60, secs = whole % 60;
    // 3725.4 s is 37254 tenths, so whole is 3725: 1 hour, 62 % 60 = 2 minutes and 5 seconds,
    // giving "1:02:05.4".
    if (hours > 0)
        return QString::asprintf("%lld:%02lld:%02lld.%lld", hours, minutes, secs, tenths % 10);
    return QString::asprintf("%lld:%02lld.%lld", minutes, secs, tenths % 10);
}

QString
SplitAndID3ViewController::segmentHeaderText(const SplitMarkInforManager::Segment& segment) {
    if (segment.number <= 0) return {};
    // The segment numbers follow the default locale, while the times keep the fixed form of
    // segmentTimeText().
    return tr("Segment %1 of %2 \u00b7 %3 \u2013 %4")
        .arg(QLocale().toString(segment.number), QLocale().toString(segment.count))
        .arg(segmentTimeText(segment.from), segmentTimeText(segment.to));
}

void SplitAndID3ViewController::updateSegmentHeader(const SplitMarkInforManager::Segment& segment) {
    segmentHeader_->setText(segmentHeaderText(segment));
    // The same text goes to the panel's accessible description, so that a screen reader can tell
    // which segment the fields belong to.
    backgroundView_->setAccessibleDescription(segmentHeader_->text());
}

// Copies the current information into the cover view and the fields, overwriting what they show.
// Without information they are all emptied, so nothing of the previous segment remains.
void SplitAndID3ViewController::setupID3Information() {
    const ID3Information* info = edittingID3Information_;
    imagePreviewView_->setThumbnail(info ? info->thumbnailImage() : QImage());
    const QString texts[] = {
        info ? info->id3Title() : QString(),   info ? info->id3Artist() : QString(),
        info ? info->id3Album() : QString(),   info ? info->id3Composer() : QString(),
        info ? info->id3Year() : QString(),    info ? info->id3Genre() : QString(),
        info ? info->id3Track() : QString(),   info ? info->id3TrackOf() : QString(),
        info ? info->id3Disk() : QString(),    info ? info->id3DiskOf() : QString(),
        info ? info->id3Comments() : QString()};
    const auto all = fields();
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setText(texts[i]);
}

// Page 0 is the tags form; any other value shows the table. The button is set too because callers
// such as focusTitle() switch pages without a click.
void SplitAndID3ViewController::showSplitOrID3(int segment) {
    id3InforView_->setVisible(segment == 0);
    splitInforView_->setVisible(segment != 0);
    if (QAbstractButton* button = splitAndID3Control_->button(segment == 0 ? 0 : 1))
        button->setChecked(true);
}

// Stores one field's text in the information at each edit, so there is no separate save step.
// Without information the typed text goes nowhere and no signal is sent.
void SplitAndID3ViewController::controlTextDidChange(QLineEdit* field) {
    ID3Information* info = edittingID3Information_;
    if (!info || !field) return;
    using Setter = void (ID3Information::*)(const QString&);
    // Pairs each field with its setter. A field missing from this table would accept typing but
    // never store it.
    const std::pair<QLineEdit*, Setter> targets[] = {
        {id3Title_, &ID3Information::setId3Title},
        {id3Artist_, &ID3Information::setId3Artist},
        {id3Album_, &ID3Information::setId3Album},
        {id3Composer_, &ID3Information::setId3Composer},
        {id3Year_, &ID3Information::setId3Year},
        {id3Genre_, &ID3Information::setId3Genre},
        {id3Track_, &ID3Information::setId3Track},
        {id3TrackOf_, &ID3Information::setId3TrackOf},
        {id3Disk_, &ID3Information::setId3Disk},
        {id3DiskOf_, &ID3Information::setId3DiskOf},
        {id3Comments_, &ID3Information::setId3Comments},
    };
    for (const auto& [edit, setter] : targets) {
        if (edit != field) continue;
        (info->*setter)(field->text());
        emit tagsEdited();
    }
}

void SplitAndID3ViewController::chooseThumbnailImage() {
    QPointer<SplitAndID3ViewController> self(this);
    const QString path = PromptHook::chooseFile(
        QApplication::activeWindow(), tr("Choose Cover"), QString(),
        tr("Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All Files (*)"), false);
    // The panel may have gone with its window while the chooser was open.
    if (self && !path.isEmpty()) didChooseThumbnailFile(path);
}

// A chosen file takes the same way as a dropped picture: it is put into the cover view first, and
// didAcceptNewThumbnail() then reads it from there.
void SplitAndID3ViewController::didChooseThumbnailFile(const QString& path) {
    const QImage image(path);
    if (image.isNull()) return;
    imagePreviewView_->setThumbnail(image);
    didAcceptNewThumbnail();
}

// Takes the picture from the cover view, which must already hold the new one. With no information
// set, nothing is stored and tagsEdited is not emitted.
void SplitAndID3ViewController::didAcceptNewThumbnail() {
    if (!edittingID3Information_) return;
    edittingID3Information_->setThumbnailImage(imagePreviewView_->thumbnail());
    emit tagsEdited();
}

// Asks for the selected mark to be removed. The signal carries the table and not the row, so the
// receiver asks selectedRow() itself and the selection must still stand when it is emitted.
void SplitAndID3ViewController::deleteOnBackgroundView(QObject*) {
    const qsizetype row = selectedRow();
    if (row < 0 || row >= tableModel_->rowCount()) return;
    // The pointer is wrapped as SplitTableView* because the receiver reads back exactly that type;
    // a variant made from the controller's own type would not match.
    emit DeleteFromTableView(
        {{SplitMarkInforManager::kKeyOfTableView, QVariant::fromValue<SplitTableView*>(this)}});
    // The receiver is connected directly, so the mark is gone by the time the rows are read again.
    reloadTableData();
}
