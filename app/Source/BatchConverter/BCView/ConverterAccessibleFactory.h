#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader is told of the converter's painted views through Qt's accessibility
// bridge: the list of files with its rows, each row's preview button and the batch's progress
// bar. Installed once, before the first window is made.
class ConverterAccessibleFactory {
public:
    ConverterAccessibleFactory() = delete;

    static void install();
    static QAccessibleInterface* create(const QString& className, QObject* object);
};
