#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The dot indicator of a media carousel: one dot per page, the current one filled. Its layout
// (CurrentMediaIndicator.qml) reports its size through setSize() and draws the row `bolinhasVazias`
// from `bolinhas`, `dotSize` and `gap`, at half opacity.
class currentMediaIndicator : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CurrentMediaIndicator)
    QML_UNCREATABLE("The carousel owns its indicator.")
    Q_PROPERTY(int valorMaximo READ valorMaximo WRITE setValorMaximo NOTIFY valorMaximoChanged)
    Q_PROPERTY(int valor READ valor WRITE setValor NOTIFY valorChanged)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY gapChanged)
    Q_PROPERTY(QString gapDinamico READ gapDinamico WRITE setGapDinamico NOTIFY gapDinamicoChanged)
    Q_PROPERTY(QList<bool> bolinhas READ bolinhas NOTIFY bolinhasChanged)
    Q_PROPERTY(qreal dotSize READ dotSize NOTIFY dotSizeChanged)
    Q_PROPERTY(qreal top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(qreal alpha READ alpha CONSTANT)
public:
    static constexpr const char *kSeJuntemNoMeio = "seJuntemNoMeio";
    static constexpr const char *kSeEspalhem = "seEspalhem";

    // The size of each dot and the spacing of the row, for n dots in a box of width x height.
    struct DotLayout
    {
        qreal size = 0;
        qreal gap = 0;
        bool operator==(const DotLayout &o) const { return size == o.size && gap == o.gap; }
    };
    // "seJuntemNoMeio": dots of W / (2n + 1), at most H, spaced by their size (the row gathers in
    // the middle). "seEspalhem": the same size, but dots that would be taller than H are H and
    // spread over the width. Any other mode keeps `gap` and fits n dots in the width, at most H.
    static DotLayout dotLayout(int n, qreal width, qreal height, qreal gap, const QString &mode);
    // The fill of each dot after a rebuild: dots up to and including valor; no dot at all for a
    // single page (or none).
    static QList<bool> rebuiltFill(int n, int valor);

    explicit currentMediaIndicator(QObject *parent = nullptr);

    int valorMaximo() const { return m_valorMaximo; }
    // The number of pages; a value below 0 is ignored, any other rebuilds the dots.
    void setValorMaximo(int value);
    int valor() const { return m_valor; }
    // The current page, from 0; a value below 0 is ignored, any other fills only its dot.
    void setValor(int value);
    qreal gap() const { return m_gap; }
    void setGap(qreal gap);
    QString gapDinamico() const { return m_gapDinamico; }
    // Stored, then the dots are rebuilt.
    void setGapDinamico(const QString &mode);

    QList<bool> bolinhas() const { return m_bolinhas; }
    qreal dotSize() const { return m_dotSize; }
    // The distance from the top of the carousel, set by the feeds.
    qreal top() const { return m_top; }
    void setTop(qreal top);
    qreal alpha() const { return 0.5; }

    // The indicator's box; the dots are sized again in it.
    Q_INVOKABLE void setSize(qreal width, qreal height);

signals:
    void valorMaximoChanged();
    void valorChanged();
    void gapChanged();
    void gapDinamicoChanged();
    void bolinhasChanged();
    void dotSizeChanged();
    void topChanged();

private:
    void atualizaTudo();
    void applyLayout();
    void setBolinhas(const QList<bool> &fill);

    int m_valorMaximo = -1;
    int m_valor = -1;
    qreal m_gap = 40;
    QString m_gapDinamico = QString::fromLatin1(kSeJuntemNoMeio);
    QList<bool> m_bolinhas;
    qreal m_dotSize = 0;
    qreal m_top = 0;
    qreal m_width = 0;
    qreal m_height = 0;
};
