// Draws an SVG drawing into a PNG picture at a whole multiple of the drawing's own size (its view
// box). The build turns the theme's drawings into the pictures that the theme's paths name.
//   quelvo_svg2png DRAWING.svg PICTURE.png SCALE

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    const int scale = args.size() == 4 ? args.at(3).toInt() : 0;
    if (scale < 1) {
        err << "usage: quelvo_svg2png DRAWING.svg PICTURE.png SCALE\n";
        return 2;
    }
    QSvgRenderer drawing(args.at(1));
    if (!drawing.isValid()) {
        err << "quelvo_svg2png: not a drawing: " << args.at(1) << '\n';
        return 1;
    }
    const QSize size = (drawing.viewBoxF().size() * scale).toSize();
    if (size.isEmpty()) {
        err << "quelvo_svg2png: the drawing has no view box: " << args.at(1) << '\n';
        return 1;
    }
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    painter.end();
    QDir().mkpath(QFileInfo(args.at(2)).absolutePath());
    if (!picture.save(args.at(2), "PNG")) {
        err << "quelvo_svg2png: cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
