#include "quelvotest.h"

#include <QColor>
#include <QDirIterator>
#include <QRegularExpression>

// Layouts take their colours from the theme facade: no layout but the facade itself holds a colour
// literal. A flag keeps its own colours.
class TestLayoutColours : public QObject
{
    Q_OBJECT
private slots:
    void noColourLiteralInALayout_data();
    void noColourLiteralInALayout();
};

void TestLayoutColours::noColourLiteralInALayout_data()
{
    QTest::addColumn<QString>("file");
    const QDir root(QStringLiteral(QUELVO_TEST_DATA "/../../qml"));
    QVERIFY(root.exists(QStringLiteral("utils/Theme.qml")));
    QDirIterator it(root.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        const QString path = root.relativeFilePath(it.next());
        if (path != QLatin1String("utils/Theme.qml")) {
            QTest::newRow(qPrintable(path)) << root.filePath(path);
            ++count;
        }
    }
    QVERIFY(count > 30);
}

void TestLayoutColours::noColourLiteralInALayout()
{
    QFETCH(QString, file);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const bool flag = QFileInfo(file).baseName().startsWith(QLatin1String("vd_icone_flag_"));

    // "#rgb" to "#aarrggbb", a colour made from numbers or from a text, or a colour name given to a
    // colour property.
    static const QRegularExpression hex(QStringLiteral(R"(["']#[0-9A-Fa-f]{3,8}["'])"));
    // A colour derived from a theme colour (Qt.rgba(wash.r, wash.g, wash.b, 0.2)) is no literal.
    static const QRegularExpression made(
        QStringLiteral(R"(\bQt\.((rgba|rgb|hsla|hsva|hsl|hsv)\s*\(\s*[-+\d.]|color\s*\(\s*["']))"));
    static const QRegularExpression named(QStringLiteral(R"(\w*[cC]olor\s*:\s*["']([A-Za-z]+)["'])"));
    static const QRegularExpression transparent(QStringLiteral(R"(["']transparent["'])"));
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString where = QStringLiteral("%1: %2").arg(i + 1).arg(line.trimmed());
        if ((!flag && line.contains(hex)) || line.contains(made) || line.contains(transparent)) {
            found << where;
            continue;
        }
        const QRegularExpressionMatch m = named.match(line);
        if (m.hasMatch() && QColor::isValidColorName(m.captured(1)))
            found << where;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n    "))));
}

QUELVO_TEST_MAIN(TestLayoutColours)
#include "tst_layoutcolours.moc"
