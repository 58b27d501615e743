#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "components/controls/controle_de_interacao.h"
#include "drawnbutton.h"

class AppEvent;
struct PostRecord;

// The bar under a post: its title, time and blog name, the blog's picture (network edition), and
// the like, comment, save and see-post buttons. Likes and saves go through its own interaction
// controller; the comment and see-post buttons open the comment screen and the post page with the
// post's data. Every footer follows the app events "acabei_de_curtir", "acabei_de_comentar" and
// "acabei_de_salvar" about its post, whoever dispatched them, so all footers of a post agree.
//
// A like counts once per footer: only when the footer's liked flag goes from false to true, so a
// repeated event or a resend never counts a user twice. A save sets the saved flag.
//
// How a screen places one:
//   - own it as a child and give it to the layout as a CONSTANT property, say `footer`;
//   - in the layout: FooterVelisaDurvane { controller: view.footer } at the bottom of the screen
//     (it takes its parent's width and its own height; show or hide that item as the screen needs);
//   - fill it from the shown post with showPost(), or from the navigation data the screen was
//     opened with with readNavigationData(); navigationData() gives the same eleven values back
//     for the screen opened next (the other feed). The single property setters work as well.
// The layout calls creationComplete() once it is built and iconRowCompleted() with the icon
// row's width; values written before that stay.
class footerVelisaDurvane : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FooterVelisaDurvane)
    Q_PROPERTY(double curtidas READ curtidas WRITE setCurtidas NOTIFY countsChanged)
    Q_PROPERTY(double comentarios READ comentarios WRITE setComentarios NOTIFY countsChanged)
    Q_PROPERTY(bool eu_curti READ eu_curti WRITE setEu_curti NOTIFY flagsChanged)
    Q_PROPERTY(bool eu_comentei READ eu_comentei WRITE setEu_comentei NOTIFY flagsChanged)
    Q_PROPERTY(bool eu_salvei READ eu_salvei WRITE setEu_salvei NOTIFY flagsChanged)
    Q_PROPERTY(QString id_elemento READ id_elemento WRITE setId_elemento NOTIFY identityChanged)
    Q_PROPERTY(QString tipo_elemento READ tipo_elemento WRITE setTipo_elemento NOTIFY identityChanged)
    Q_PROPERTY(QString id_blogueira READ id_blogueira WRITE setId_blogueira NOTIFY identityChanged)
    Q_PROPERTY(QString nome_blog READ nome_blog WRITE setNome_blog NOTIFY textsChanged)
    Q_PROPERTY(QString titulo READ titulo WRITE setTitulo NOTIFY textsChanged)
    Q_PROPERTY(QString txt_tempo READ txt_tempo WRITE setTxt_tempo NOTIFY textsChanged)
    Q_PROPERTY(QString imgBlog READ imgBlog WRITE setImgBlog NOTIFY textsChanged)
    Q_PROPERTY(
        bool escondeGrupoDoTitulo READ escondeGrupoDoTitulo WRITE setEscondeGrupoDoTitulo NOTIFY grupoDoTituloChanged)
    Q_PROPERTY(bool grupoDoTituloCollapsed READ grupoDoTituloCollapsed NOTIFY grupoDoTituloChanged)
    Q_PROPERTY(qreal _meuTamanho READ meuTamanho NOTIFY meuTamanhoChanged)
    Q_PROPERTY(bool footerQuelvoVisible READ footerQuelvoVisible CONSTANT)
    Q_PROPERTY(bool imgBloggVisible READ imgBloggVisible WRITE setImgBloggVisible NOTIFY imgBloggChanged)
    Q_PROPERTY(QImage blogPicture READ blogPicture NOTIFY imgBloggChanged)
    Q_PROPERTY(Controle_de_interacao *meuControle_de_interacao READ meuControle_de_interacao CONSTANT)
    Q_PROPERTY(CoracaoDrawnButton *btn_coracao READ btn_coracao CONSTANT)
    Q_PROPERTY(BalaoDrawnButton *btn_balao READ btn_balao CONSTANT)
    Q_PROPERTY(EstrelaDrawnButton *btn_estrela READ btn_estrela CONSTANT)
    Q_PROPERTY(VerPostDrawnButton *btn_ver_post READ btn_ver_post CONSTANT)
public:
    // The buttons' size: their share of the reference length, and the size before it is known.
    static constexpr qreal kButtonShare = 0.185;
    static constexpr qreal kFirstButtonSize = 90;

    explicit footerVelisaDurvane(QObject *parent = nullptr);
    ~footerVelisaDurvane() override;

    // Counts: kept as text, read back as numbers.
    double curtidas() const;
    void setCurtidas(double value);
    double comentarios() const;
    void setComentarios(double value);
    QString curtidasText() const { return m_curtidas; }
    QString comentariosText() const { return m_comentarios; }

    bool eu_curti() const { return m_eu_curti; }
    void setEu_curti(bool value);
    bool eu_comentei() const { return m_eu_comentei; }
    void setEu_comentei(bool value);
    bool eu_salvei() const { return m_eu_salvei; }
    void setEu_salvei(bool value);

    QString id_elemento() const { return m_id_elemento; }
    // Also points the blog picture at the post's address.
    void setId_elemento(const QString &value);
    QString tipo_elemento() const { return m_tipo_elemento; }
    void setTipo_elemento(const QString &value);
    QString id_blogueira() const { return m_id_blogueira; }
    void setId_blogueira(const QString &value);
    // "undefined" reads as "".
    QString nome_blog() const { return m_nome_blog; }
    void setNome_blog(const QString &value);
    QString titulo() const { return m_titulo; }
    void setTitulo(const QString &value);
    QString txt_tempo() const { return m_txt_tempo; }
    void setTxt_tempo(const QString &value);
    QString imgBlog() const { return m_imgBlog; }
    void setImgBlog(const QString &value);

    bool escondeGrupoDoTitulo() const { return m_escondeGrupoDoTitulo; }
    // Collapses the title group whatever the value; true also takes it out of the layout.
    void setEscondeGrupoDoTitulo(bool value);
    bool grupoDoTituloCollapsed() const { return m_grupoDoTituloCollapsed; }

    qreal meuTamanho() const { return m_meuTamanho; }
    bool footerQuelvoVisible() const;
    // The blog picture shown and in the layout (never in the personality edition).
    bool imgBloggVisible() const { return m_imgBloggVisible; }
    void setImgBloggVisible(bool visible);
    QImage blogPicture() const { return m_blogPicture; }
    // The address the blog picture is loading or showing (empty when none).
    QUrl blogPictureUrl() const { return m_blogPictureUrl; }

    // The blog picture's address: the post's img_blog, or none in the personality edition.
    QString getUrlDaFotoDaBlog() const;
    // Where the blog picture is looked for when the post's fails: the blogger's picture on the
    // content server (its scheme, host and root).
    QUrl fallbackBlogPictureUrl() const;

    Controle_de_interacao *meuControle_de_interacao() const { return m_controle.data(); }
    CoracaoDrawnButton *btn_coracao() const { return m_btnCoracao; }
    BalaoDrawnButton *btn_balao() const { return m_btnBalao; }
    EstrelaDrawnButton *btn_estrela() const { return m_btnEstrela; }
    VerPostDrawnButton *btn_ver_post() const { return m_btnVerPost; }

    // The eleven values of a post, as the feeds write them: counts as numbers, flags from "1".
    void showPost(const PostRecord &post);
    // The eleven values of navigation data: flags set by true or "1", counts as numbers.
    void readNavigationData(const QVariantMap &data);
    // The eleven values as navigation data (counts as numbers, flags as flags).
    QVariantMap navigationData() const;

    // The layout is built: listen to the app events, set the captions, the edition's parts and the
    // blog picture.
    Q_INVOKABLE void creationComplete();
    // The icon row is built, this wide: the buttons' size, once.
    Q_INVOKABLE void iconRowCompleted(qreal rowWidth);

    // The three app-event handlers.
    void curtiramEmAlgumaTela(const AppEvent &event);
    void cometaramEmAlgumaTela(const AppEvent &event);
    void salvaramEmAlgumaTela(const AppEvent &event);

signals:
    void countsChanged();
    void flagsChanged();
    void identityChanged();
    void textsChanged();
    void grupoDoTituloChanged();
    void meuTamanhoChanged();
    void imgBloggChanged();

private:
    bool matches(const AppEvent &event) const;
    void coracaoClicked();
    void balaoClicked();
    void verPostClicked();
    void ownCurtir();
    void ownComentar();
    void ownSalvar();
    QVariantMap commentScreenData() const;
    void loadBlogPicture(const QUrl &url, bool fallback);
    void setBlogPicture(const QImage &picture);

    QSharedPointer<Controle_de_interacao> m_controle;
    CoracaoDrawnButton *m_btnCoracao;
    BalaoDrawnButton *m_btnBalao;
    EstrelaDrawnButton *m_btnEstrela;
    VerPostDrawnButton *m_btnVerPost;
    QObject *m_appListeners;          // context of the app-event listeners
    QObject *m_pictureLoad = nullptr; // context of the picture load in flight

    QString m_curtidas;
    QString m_comentarios;
    bool m_eu_curti = false;
    bool m_eu_comentei = false;
    bool m_eu_salvei = false;
    QString m_id_elemento;
    QString m_tipo_elemento;
    QString m_id_blogueira;
    QString m_nome_blog;
    QString m_titulo;
    QString m_txt_tempo;
    QString m_imgBlog;
    bool m_escondeGrupoDoTitulo = false;
    bool m_grupoDoTituloCollapsed = false;
    qreal m_meuTamanho = kFirstButtonSize;
    bool m_sized = false;
    bool m_started = false;
    bool m_imgBloggVisible = true;
    QImage m_blogPicture;
    QUrl m_blogPictureUrl;
};
