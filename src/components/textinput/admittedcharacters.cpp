#include "admittedcharacters.h"

namespace AdmittedCharacters {

const QString &defaultSet()
{
    static const QString set = QStringLiteral(" ")                                    // the space only
                               + QStringLiteral("0123456789")                         // digits
                               + QStringLiteral("abcdefghijklmnopqrstuvwxyz")         // plain letters
                               + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")         //
                               + QString::fromUtf16(u"\u00e7\u00c7")                  // ç Ç
                               + QString::fromUtf16(u"\u00e1\u00e9\u00ed\u00f3\u00fa" // á é í ó ú
                                                    u"\u00c1\u00c9\u00cd\u00d3\u00da" // Á É Í Ó Ú
                                                    u"\u00e0\u00e8\u00ec\u00f2\u00f9" // à è ì ò ù
                                                    u"\u00c0\u00c8\u00cc\u00d2\u00d9" // À È Ì Ò Ù
                                                    u"\u00e2\u00ea\u00ee\u00f4\u00fb" // â ê î ô û
                                                    u"\u00c2\u00ca\u00ce\u00d4\u00db" // Â Ê Î Ô Û
                                                    u"\u00e3\u00f5\u00c3\u00d5")      // ã õ Ã Õ
                               + QStringLiteral("+-*()_@$,.;:!?/");                   // signs
    return set;
}

QString clean(const QString &text, const QString &set)
{
    QString out = QStringLiteral("");
    out.reserve(text.size());
    for (const QChar c : text) {
        if (set.contains(c))
            out.append(c);
    }
    return out;
}

int cleanedPosition(const QString &text, int position, const QString &set)
{
    const int end = qBound(0, position, int(text.size()));
    int kept = 0;
    for (int i = 0; i < end; ++i) {
        if (set.contains(text.at(i)))
            ++kept;
    }
    return kept;
}

} // namespace AdmittedCharacters

RestrictedCharsValidator::RestrictedCharsValidator(QObject *parent) : QValidator(parent) {}

void RestrictedCharsValidator::setAdmittedSet(const QString &set)
{
    if (set == m_set)
        return;
    m_set = set;
    emit changed();
}

QValidator::State RestrictedCharsValidator::validate(QString &input, int &pos) const
{
    const QString set = admittedSet();
    pos = AdmittedCharacters::cleanedPosition(input, pos, set);
    input = AdmittedCharacters::clean(input, set);
    return Acceptable;
}
