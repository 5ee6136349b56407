#include "common/widgets/appicon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace AppIcon {

QIcon windowIcon() {
    QIcon icon;
    for (int size : Sizes) {
        const QResource raw(QStringLiteral(":/icons/raw/%1.argb").arg(size));
        if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression ||
            raw.size() != qint64(size) * size * 4)
            continue;
        // The image only looks at the resource's bytes; the pixmap copies them.
        const QImage image(raw.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace AppIcon
