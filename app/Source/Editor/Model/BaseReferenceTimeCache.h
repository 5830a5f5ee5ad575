#pragma once

#include <QString>

class BaseReferenceListItem;

// Where one item lies on its list's timeline (seconds). Entries are rebuilt wholesale by the
// list after every change; they never outlive the rebuild that made them.
class BaseReferenceTimeCache {
public:
    BaseReferenceTimeCache() = default;
    BaseReferenceTimeCache(BaseReferenceListItem* listItem, double listStartPoint,
                           double listEndPoint)
        : listItem_(listItem), listStartPoint_(listStartPoint), listEndPoint_(listEndPoint) {}

    BaseReferenceListItem* listItem() const { return listItem_; }
    void setListItem(BaseReferenceListItem* item) { listItem_ = item; }
    double listStartPoint() const { return listStartPoint_; }
    void setListStartPoint(double time) { listStartPoint_ = time; }
    double listEndPoint() const { return listEndPoint_; }
    void setListEndPoint(double time) { listEndPoint_ = time; }

    QString description() const;

private:
    BaseReferenceListItem* listItem_ = nullptr;
    double listStartPoint_ = 0.0;
    double listEndPoint_ = 0.0;
};
