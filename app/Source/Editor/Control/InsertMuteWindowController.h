#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The small dialog that asks how much silence to insert, typed either as hours, minutes,
// seconds and a fraction, or as seconds and a fraction. A fraction field holds the digits after
// the decimal point ("25" is 0.25 s). The result, timeLength, is in seconds and 0 when the
// dialog was cancelled or the input rejected; every opening starts from 3 s in the hours style.
// UI thread only.
class InsertMuteWindowController : public QObject {
    Q_OBJECT
public:
    explicit InsertMuteWindowController(QObject* parent = nullptr);
    ~InsertMuteWindowController() override;

    // Shows the dialog as a sheet (window-modal) on `parentWindow` and returns when it closes;
    // then read timeLength. Without a parent the dialog is application-modal.
    void showInsertMuteDialog(QWidget* parentWindow);
    // The same without blocking: `done` gets timeLength when the dialog closes. Nothing happens
    // while the dialog is already up.
    void beginInsertMuteDialog(QWidget* parentWindow, std::function<void(double)> done);

    void chooseHouMinSecStyle();
    void chooseOnlySecondStyle();
    void apply();
    void cancel();
    void closeInsertMuteDialog();
    void updateState();
    void clearTimeContents();
    bool isAllTimeContentsValid() const;
    static bool isAllNumbersOf(const QString& text);

    bool isHouMinSecStyle() const { return isHouMinSecStyle_; }
    double timeLength() const { return timeLength_; }

    // Null once an owner window has taken the dialog down with it.
    QDialog* window() const { return window_; }
    QRadioButton* houMinSecStyle() const { return houMinSecStyle_; }
    QRadioButton* onlySecondStyle() const { return onlySecondStyle_; }
    QLineEdit* hour() const { return hour_; }
    QLineEdit* minite() const { return minite_; }
    QLineEdit* second() const { return second_; }
    QLineEdit* fraction() const { return fraction_; }
    QLineEdit* anotherSecond() const { return anotherSecond_; }
    QLineEdit* anotherFraction() const { return anotherFraction_; }
    QPushButton* applyButton() const { return applyButton_; }

private:
    void windowDidLoad();
    void awakeFromNib();
    bool prepareSheet(QWidget* parentWindow);
    double lengthOfTypedTime() const;
    void focusFirstField();

    // Owned; while shown as a sheet the owner window is its Qt parent and takes it along if it
    // goes first, hence the guard (and the widgets below die with it).
    QPointer<QDialog> window_;
    QRadioButton* houMinSecStyle_ = nullptr;
    QRadioButton* onlySecondStyle_ = nullptr;
    QLineEdit* hour_ = nullptr;
    QLineEdit* minite_ = nullptr;
    QLineEdit* second_ = nullptr;
    QLineEdit* fraction_ = nullptr;
    QLineEdit* anotherSecond_ = nullptr;
    QLineEdit* anotherFraction_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    bool isHouMinSecStyle_ = true;
    double timeLength_ = 0; // seconds
    std::function<void(double)> done_;
};
