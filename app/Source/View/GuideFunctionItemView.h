#pragma once

#include <QFont>
#include <QMap>
#include <QString>
#include <QWidget>

class GuideFunctionItemViewDelegate;
class QShortcut;

// One launcher tile: an icon, a title and a one-line tip over a background that lights up
// while the pointer is over the tile or it has the focus. A click, Enter or Space opens the
// tile's function, and so does the mnemonic of its title ("&Audio Editor": Alt+A); the arrow
// keys move between tiles.
class GuideFunctionItemView : public QWidget {
    Q_OBJECT
public:
    static const QString kImageNameKey;
    static const QString kTitleKey;
    static const QString kTipKey;

    explicit GuideFunctionItemView(QWidget* parent = nullptr);

    // 0 Audio Editor, 1 Audio Recorder, 2 Batch Files Converter; negative draws nothing.
    int guideType() const { return guideType_; }
    void setGuideType(int type);

    bool tagMouseIn() const { return tagMouseIn_; }
    void setTagMouseIn(bool in);

    // Image name, title and tip under kImageNameKey, kTitleKey, kTipKey; empty shows only
    // the background.
    const QMap<QString, QString>& dicDrawInfo() const { return dicDrawInfo_; }
    void setDicDrawInfo(const QMap<QString, QString>& info);

    GuideFunctionItemViewDelegate* delegate() const { return delegate_; }
    void setDelegate(GuideFunctionItemViewDelegate* delegate) { delegate_ = delegate; }

    void mouseUp();
    void intoAudioEditorInterface();
    void intoAudioRecorderInterface();
    void intoBatchConverterInterface();

    // Lights the tile and answers true when `globalPos` lies on it; otherwise changes nothing.
    bool acceptMouseMoved(const QPointF& globalPos);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The title as drawn and named: without its mnemonic's "&".
    QString shownTitle() const;
    static constexpr int kTextLeft = 70; // where the title and the tip start
    // The grey of the title or the tip on the tile's picture, plain or under the mouse; chosen
    // for 4.5:1 against the lightest part of the picture behind the text.
    static QColor textColor(bool title, bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static QFont titleFont();
    static QFont tipFont();

    int guideType_ = -1;
    bool tagMouseIn_ = false;
    QMap<QString, QString> dicDrawInfo_;
    GuideFunctionItemViewDelegate* delegate_ = nullptr;
    QShortcut* shortcut_ = nullptr;
};
