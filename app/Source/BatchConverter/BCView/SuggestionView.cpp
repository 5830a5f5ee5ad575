#include "BatchConverter/BCView/SuggestionView.h"

#include "BatchConverter/BCView/ConverterColors.h"

#include <QPainter>

SuggestionView::SuggestionView(QWidget* parent) : QWidget(parent) {
    // Drops and clicks belong to the list underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SuggestionView::setIsDraggedIn(bool draggedIn) {
    isDraggedIn_ = draggedIn;
    update();
}

void SuggestionView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = ConverterColors::suggestion(palette(), isDraggedIn_);
    QPen pen(colour, 4, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({10.0 / 4, 20.0 / 4}); // Qt counts dashes in pen widths
    p.setPen(pen);
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
    p.setPen(colour);
    QFont f = font();
    f.setPointSizeF(14);
    p.setFont(f);
    p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
               tr("Drop audio or video files here\nor press Add Files"));
}
