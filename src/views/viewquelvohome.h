#pragma once

#include <QHash>
#include <QPointer>
#include <QSharedPointer>

#include "components/home/homemodels.h"
#include "platform/view.h"

class HTTPServiceOrvani;
class RendererListBlogueirasPost;

// The network's home screen: the grid of the latest posts, whose tiles open their post in the
// photo or the video feed and mark their blogger as a favourite, and the smart banner at the bottom
// while the screen is active, with room kept for it under the grid.
class ViewQuelvoHome : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(TileModel *listaDeUltimosPosts READ listaDeUltimosPosts CONSTANT)
    Q_PROPERTY(bool lblMensagem2Visible READ lblMensagem2Visible NOTIFY lblMensagem2Changed)
    Q_PROPERTY(QString lblMensagem2 READ lblMensagem2 NOTIFY lblMensagem2Changed)
    Q_PROPERTY(bool isVideo READ isVideo WRITE setIsVideo NOTIFY isVideoChanged)
    Q_PROPERTY(bool meucontroleAdMobActive READ meucontroleAdMobActive NOTIFY meucontroleAdMobActiveChanged)
    // The height of the spacer under the grid.
    Q_PROPERTY(qreal getAdCoenficiente READ getAdCoenficiente NOTIFY meucontroleAdMobActiveChanged)
public:
    explicit ViewQuelvoHome(QObject *parent = nullptr);
    ~ViewQuelvoHome() override;

    TileModel *listaDeUltimosPosts() const { return m_tiles; }
    bool lblMensagem2Visible() const { return m_lblMensagem2Visible; }
    QString lblMensagem2() const { return m_lblMensagem2; }
    bool isVideo() const { return m_isVideo; }
    void setIsVideo(bool on);
    bool meucontroleAdMobActive() const { return m_meucontroleAdMobActive; }
    // 0.9 of the standard banner's pixel height over the density ratio while the banner shows, else 0.
    qreal getAdCoenficiente() const;
    qreal densityRatio() const { return m_densityRatio; }
    HTTPServiceOrvani *ListarNoticias() const { return m_listarNoticias.data(); }

    // The set-up: the action-bar skin, the back button, the grid request and the banner.
    Q_INVOKABLE void view1_creationCompleteHandler();
    Q_INVOKABLE void managePopupProcessandoVisibility(bool visible);
    // The grid request, with a search term when it is not empty.
    Q_INVOKABLE void refreshListOfBloguers(const QString &term = QString());
    // A tap on the tile at row (its picture or its name) opens its post in the feed of its kind.
    Q_INVOKABLE void tile_clickHandler(int row);
    // A tap on the star of the tile at row.
    Q_INVOKABLE void imgEstrela_clickHandler(int row);

    // A tile's favourite answer: the star of the tile with that post id.
    void showTileFavourite(const QString &tileId, const QString &favoritada);

signals:
    void lblMensagem2Changed();
    void isVideoChanged();
    void meucontroleAdMobActiveChanged();

protected:
    void creationComplete() override;
    void activated() override;
    void deactivated() override;

private:
    void listAnswer(const QVariant &answer);
    void setAdMobActive(bool on);

    TileModel *m_tiles;
    QSharedPointer<HTTPServiceOrvani> m_listarNoticias;
    QHash<QString, QPointer<RendererListBlogueirasPost>> m_stars; // by post id
    bool m_lblMensagem2Visible = false;
    QString m_lblMensagem2;
    bool m_isVideo = false;
    bool m_meucontroleAdMobActive = false;
    qreal m_densityRatio = 1;
};
