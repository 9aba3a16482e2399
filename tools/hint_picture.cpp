/*
 * Paints each view into an image of its own, then copies both onto one canvas and saves it.
 */
#include "hint_picture.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include "frontend/board_look.h"
#include "ui/board_picture.h"

namespace vullo {

namespace {

QImage boardImage(const BoardView& view) {
    ui::BoardPicture picture(hintPictureScale, QColor(ui::toQRgb(frontend::windowFace)));
    picture.paint(view);
    return picture.workImage();
}

}  // namespace

bool writeHintPicture(const HintViews& views, const std::string& path) {
    const int side = frontend::boardSide(views.named.dim);
    const int s = hintPictureScale;
    QImage out(hintPictureWidth(views.named.dim) * s, side * s, QImage::Format_RGB32);
    // From here the painter counts in board pixels, so the offsets below need no scaling.
    out.setDevicePixelRatio(s);
    out.fill(QColor(ui::toQRgb(frontend::windowFace)));
    {
        // The same density on both sides: the boards' pixels are copied as they are.
        QPainter p(&out);
        p.drawImage(QPoint(0, 0), boardImage(views.named));
        p.drawImage(QPoint(side + hintPictureGap, 0), boardImage(views.applied));
    }
    // The painter's block has closed, so the drawing is finished before the image is saved.
    return out.save(QString::fromStdString(path), "PNG");
}

}  // namespace vullo
