// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon as a square PNG of the given size, for the icon theme.
// Usage: zerbanik_render_icon SVG SIZE PNG
#include "assets/vector_pictures.h"

#include <QGuiApplication>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: zerbanik_render_icon SVG SIZE PNG\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step: no display
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (!svg.isValid() || size <= 0) {
        std::fprintf(stderr, "zerbanik_render_icon: cannot render %s at %s px\n", argv[1], argv[2]);
        return 1;
    }
    return SquareImageOf(svg, size).save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
