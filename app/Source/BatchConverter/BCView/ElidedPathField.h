#pragma once

#include <QLineEdit>
#include <QString>

// A read-only field for a folder path: text() stays the full path, while the field shows it
// with the home folder as "~" and, when it does not fit, shortened in the middle, so both the
// start and the folder's own name stay in sight. The full path is its tool tip.
class ElidedPathField : public QLineEdit {
    Q_OBJECT
public:
    explicit ElidedPathField(QWidget* parent = nullptr);

    // `path` with a leading home folder (as given or with links resolved) written as "~".
    static QString displayPath(const QString& path, const QString& home);
    // What the field shows now, at its current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;
};
