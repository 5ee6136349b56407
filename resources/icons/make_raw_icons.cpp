// Build step: decodes the window icon's PNG sizes into raw premultiplied
// ARGB32 pixels, the form the program's window icon takes in memory, so the
// program builds the icon at start-up without decoding (and without looking
// through Qt's image format plugins).
//   make_raw_icons OUTDIR PNG...      writes OUTDIR/<width>.argb for each PNG
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR PNG...\n", argv[0]);
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString png = QString::fromLocal8Bit(argv[i]);
        QImage image(png, "PNG");
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "%s: not a square PNG\n", argv[i]);
            return 1;
        }
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QFile out(QStringLiteral("%1/%2.argb").arg(outDir).arg(image.width()));
        if (!out.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(out.fileName()),
                         qPrintable(out.errorString()));
            return 1;
        }
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const char *>(image.constScanLine(y));
            if (out.write(line, qint64(image.width()) * 4) != qint64(image.width()) * 4)
                return 1;
        }
        if (!out.flush())
            return 1;
    }
    return 0;
}
