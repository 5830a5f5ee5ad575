#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// A pattern for output names, typed or built from a menu of fields, with what it gives for the
// first output underneath: the path, shortened in the middle to fit (whole in its tool tip), or,
// in a red readable on the palette, why the pattern cannot be used. What a pattern gives is the
// controller's to say; the field tells each change. UI thread only.
class NamePatternField : public QWidget {
    Q_OBJECT
public:
    explicit NamePatternField(QWidget* parent = nullptr);

    QLineEdit* patternEdit() const { return edit_; }
    QToolButton* fieldsButton() const { return fieldsButton_; }
    QLabel* previewLabel() const { return preview_; }

    QString pattern() const;
    // Without telling: the stored pattern.
    void setPattern(const QString& pattern);
    // The fields the menu inserts, each as "{name}".
    void setFields(const QStringList& fields);
    // What an empty pattern gives, shown in the empty field.
    void setPlaceholder(const QString& text);

    void showPreview(const QString& path);
    void showError(const QString& reason);
    // False while the preview shows an error.
    bool isValid() const { return error_.isEmpty(); }
    // The whole preview: the path, or the reason.
    QString previewText() const { return error_.isEmpty() ? path_ : error_; }

signals:
    void patternChanged(const QString& pattern);

protected:
    void resizeEvent(class QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPreviewText();

    QLineEdit* edit_ = nullptr;
    QToolButton* fieldsButton_ = nullptr;
    QLabel* preview_ = nullptr;
    QString path_;
    QString error_;
};
