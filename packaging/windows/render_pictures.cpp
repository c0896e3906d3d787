// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG pictures as PNGs, pixel for pixel as the program draws them, for a build
// without Qt's SVG module (the Windows build): the apparatus both ways round, the force diagram on
// white, and the icon at its sizes.
// Usage: zerbanik_render_pictures FOLDER
#include "assets/pictures.h"
#include "assets/vector_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: zerbanik_render_pictures FOLDER\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step: no display
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    bool saved = ApparatusPicture(false).save(folder.filePath(QStringLiteral("apparatus.png")));
    saved = ApparatusPicture(true).save(folder.filePath(QStringLiteral("apparatus_reversed.png"))) && saved;
    QImage diagram(170, 260, QImage::Format_RGB32);
    diagram.fill(Qt::white);
    DrawForceDiagram(diagram, QRectF(0, 0, 170, 260));
    saved = diagram.save(folder.filePath(QStringLiteral("force_diagram.png"))) && saved;
    QSvgRenderer icon(QStringLiteral(":/pictures/zerbanik.svg"));
    for (int size : kProgramIconSizes)
        saved = SquareImageOf(icon, size).save(folder.filePath(QStringLiteral("zerbanik_%1.png").arg(size))) && saved;
    if (!saved)
        std::fprintf(stderr, "zerbanik_render_pictures: cannot write into %s\n", argv[1]);
    return saved ? 0 : 1;
}
